// ui/NumberRefusal.h: what a field or a file's value is told when its text is not the one number
// it must hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kNotOneNumberMessage =
    "Feil ved inntasting. Verdien '%s' for \"%s\" er ikke ett tall";
inline constexpr const char* kNotWholeNumberMessage =
    "Feil ved inntasting. Verdien '%s' for \"%s\" er ikke et helt tall";
// The same for a field without a name to give.
inline constexpr const char* kNotOneNumberUnnamedMessage = "Feil ved inntasting. Verdien '%s' er ikke ett tall";
inline constexpr const char* kNotWholeNumberUnnamedMessage =
    "Feil ved inntasting. Verdien '%s' er ikke et helt tall";

// `text` as a message quotes it: without the blanks around it, and cut after 40 characters.
std::string QuotedValueText(std::string_view text);

// Why `text` is refused for the field `fieldName` when it holds no number or several, or, for a
// `whole`-number field, one with a fraction; nothing when it holds one number, whose range the
// caller checks and names. An empty `fieldName` quotes the text without naming a field.
std::optional<std::string> NotANumberMessage(std::string_view text, std::string_view fieldName, bool whole);

// An import's stop at a field of line `line` (from 1): its name, the text it held and the range
// of what it takes, "et helt tall" for a `whole`-number field.
std::string ImportFieldMessage(int line, std::string_view text, std::string_view fieldName, double lowest,
                               double highest, bool whole);
