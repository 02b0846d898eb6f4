// ui/NumberRefusal.cpp: the messages that refuse a text as a field's number.
#include "ui/NumberRefusal.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TrimText.h"
#include "ui/NumberText.h"

namespace {

// Words the refusals of a text as a number. NotANumberMessage decides whether and why a typed text
// is refused, ImportFieldMessage only formats a refusal already decided, and both shorten the text
// through QuotedValueText.
constexpr std::size_t kQuotedCharacters = 40;

constexpr const char* kImportFieldMessage = "En feil oppsto ved lesing av linje %d i importfilen: Verdien "
                                            "'%s' for \"%s\" er ikke %s i området %s - %s";

} // namespace

std::string QuotedValueText(std::string_view text) {
    const std::string trimmed = TrimWhiteSpace(text);
    // Trimmed first, so outer blanks do not count: 40 characters stay whole, 41 become 40 and the
    // ellipsis.
    if (Utf8Length(trimmed) <= kQuotedCharacters) {
        return trimmed;
    }
    return Utf8Left(trimmed, kQuotedCharacters) + "…";
}

// The quoted text keeps its points: the message quotes what was typed, not a number.
std::optional<std::string> NotANumberMessage(std::string_view text, std::string_view fieldName, bool whole) {
    const bool named = !fieldName.empty();
    const char* format = nullptr;
    // No number and several numbers share this message. With `whole` set, "2,5" goes on to the
    // fraction message, while "2,0" passes.
    if (ReadNumberText(text).kind != NumberTextKind::One) {
        format = named ? kNotOneNumberMessage : kNotOneNumberUnnamedMessage;
    } else if (whole && HoldsFraction(text)) {
        format = named ? kNotWholeNumberMessage : kNotWholeNumberUnnamedMessage;
    } else {
        return std::nullopt;
    }
    const std::string quoted = QuotedValueText(text);
    // The named formats take two strings, the unnamed ones only the text.
    return named ? FormatString(format, quoted.c_str(), std::string(fieldName).c_str())
                 : FormatString(format, quoted.c_str());
}

std::string ImportFieldMessage(int line, std::string_view text, std::string_view fieldName, double lowest,
                               double highest, bool whole) {
    // The arguments must keep the order of the placeholders in kImportFieldMessage.
    return FormatString(kImportFieldMessage, line, QuotedValueText(text).c_str(),
                        std::string(fieldName).c_str(), whole ? "et helt tall" : "ett tall",
                        FormatDecimalComma("%g", lowest).c_str(), FormatDecimalComma("%g", highest).c_str());
}
