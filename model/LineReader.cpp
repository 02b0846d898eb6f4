// model/LineReader.cpp: the lines of an element's clipboard text as texts and numbers.
#include "model/LineReader.h"

#include "model/InputPage.h"
#include "platform/Numbers.h"
#include "ui/NumberText.h"

#include <cmath>
#include <limits>
#include <optional>

// Reads clipboard text line by line into strings and numbers, each reader taking its line through
// Next. The ok flag latches: after a failed read Next takes no more lines and later readers give
// empty text or 0, so a caller can read a whole record and ask Ok once.
bool CLineReader::Next(std::string_view& line) {
    ok = ok && CInputPage::TakeLine(text, line);
    return ok;
}

std::string CLineReader::Text() {
    std::string_view line;
    return Next(line) ? std::string(line) : std::string();
}

float CLineReader::Float() {
    std::string_view line;
    const std::optional<double> value = Next(line) ? ParseDecimal(line) : std::nullopt;
    const float narrowed = value ? NarrowToFloat(*value) : 0.0f;
    // Tested after narrowing, since a finite double can be too large for a float.
    ok = ok && value.has_value() && std::isfinite(narrowed);
    return ok ? narrowed : 0.0f;
}

int CLineReader::Int() {
    std::string_view line;
    const std::optional<int> value = Next(line) ? ParseInteger(line) : std::nullopt;
    ok = ok && value.has_value();
    return value.value_or(0);
}

std::uint32_t CLineReader::Unsigned() {
    std::string_view line;
    if (!Next(line)) {
        return 0;
    }
    const CLeadingInteger value = ReadLeadingInteger(line);
    const bool whole = value.length == line.size() && !value.overflow;
    // The lower bound admits the signed form: "-1" passes and the cast makes it 4294967295.
    const bool inRange = value.value >= std::numeric_limits<std::int32_t>::min() &&
                         value.value <= std::numeric_limits<std::uint32_t>::max();
    ok = whole && inRange;
    return ok ? static_cast<std::uint32_t>(value.value) : 0;
}
