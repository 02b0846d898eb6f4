// model/TextLineReader.h: reading the values of an element's clipboard text line by line.
#pragma once

#include "model/InputPage.h"
#include "platform/Numbers.h"
#include "ui/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Takes one line after the other from the front of a text. A missing line, or one that is not
// of the kind asked for, makes this and every later read fail; the values read are then 0.
class CTextLineReader {
public:
    explicit CTextLineReader(std::string_view& text) : text(text) {}
    bool Ok() const { return ok; }

    std::string Text() {
        std::string_view line;
        ok = ok && CInputPage::TakeLine(text, line);
        return ok ? std::string(line) : std::string();
    }
    float Float() {
        return Take<float>([](std::string_view line) -> std::optional<float> {
            const std::optional<double> value = ParseDecimal(line);
            const float narrowed = value ? NarrowToFloat(*value) : 0.0f;
            return value && std::isfinite(narrowed) ? std::optional<float>(narrowed) : std::nullopt;
        });
    }
    int Int() {
        return Take<int>([](std::string_view line) { return ParseInteger(line); });
    }
    // A value written unsigned ("%u", a month mask); the signed form of the same bits reads too.
    std::uint32_t Unsigned() {
        return Take<std::uint32_t>([](std::string_view line) -> std::optional<std::uint32_t> {
            const CLeadingInteger value = ReadLeadingInteger(line);
            const bool whole = value.length == line.size() && !value.overflow;
            const bool inRange = value.value >= std::numeric_limits<std::int32_t>::min() &&
                                 value.value <= std::numeric_limits<std::uint32_t>::max();
            return whole && inRange ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(value.value))
                                    : std::nullopt;
        });
    }
    // A whole line of a 64-bit decimal integer.
    std::int64_t Int64() {
        return Take<std::int64_t>([](std::string_view line) -> std::optional<std::int64_t> {
            const CLeadingInteger value = ReadLeadingInteger(line);
            const bool whole = !line.empty() && value.length == line.size() && !value.overflow;
            return whole ? std::optional<std::int64_t>(value.value) : std::nullopt;
        });
    }

private:
    template <class T, class Parse> T Take(Parse parse) {
        std::string_view line;
        ok = ok && CInputPage::TakeLine(text, line);
        const std::optional<T> value = ok ? parse(line) : std::nullopt;
        ok = ok && value.has_value();
        return value.value_or(T{});
    }

    std::string_view& text;
    bool ok = true;
};
