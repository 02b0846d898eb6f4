// ui/NumberText.cpp: leading decimal numbers and integers of texts, and the rule that takes a
// text as one number.
#include "ui/NumberText.h"

#include "platform/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) {
        ++i;
    }
    return i;
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    return i;
}

// Where the exponent part starting at `i` ends, or `i` when there is no complete one.
std::size_t ExponentEnd(std::string_view s, std::size_t i) {
    if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) {
        return i;
    }
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        ++j;
    }
    const std::size_t end = SkipDigits(s, j);
    return end == j ? i : end;
}

// A value that from_chars reports out of range: infinity when the magnitude is large, else 0.
double OutOfRange(std::string_view number, bool negative) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const bool negativeExponent =
        e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    const bool large = !negativeExponent && mantissa.find_first_of("123456789") != std::string_view::npos;
    const double magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// The digits of a number (no sign) with their separator, whichever it is, read as a point.
double ConvertDigits(std::string_view number, std::size_t separator, bool negative) {
    std::string withPoint;
    if (separator != std::string_view::npos && number[separator] != '.') {
        withPoint.assign(number);
        withPoint[separator] = '.';
        number = withPoint;
    }
    double value = 0;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        return OutOfRange(number, negative);
    }
    return negative ? -value : value;
}

// A number that starts at `start`: its value and where it ends.
struct CScannedNumber {
    double value = 0;
    std::size_t end = 0;
};

// Sign, digits with one optional decimal separator (one of `separators`), optional exponent;
// nothing when no digit comes before the exponent.
std::optional<CScannedNumber> ScanDecimal(std::string_view text, std::size_t start,
                                          std::string_view separators) {
    std::size_t i = start;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    std::size_t end = SkipDigits(text, i);
    const bool intDigits = end > digitsStart;
    bool fracDigits = false;
    std::size_t separator = std::string_view::npos;
    if (end < text.size() && separators.find(text[end]) != std::string_view::npos) {
        const std::size_t fracEnd = SkipDigits(text, end + 1);
        fracDigits = fracEnd > end + 1;
        if (intDigits || fracDigits) {
            separator = end - digitsStart;
            end = fracEnd;
        }
    }
    if (!intDigits && !fracDigits) {
        return std::nullopt;
    }
    end = ExponentEnd(text, end);
    return CScannedNumber{ConvertDigits(text.substr(digitsStart, end - digitsStart), separator, negative),
                          end};
}

// The UTF-8 spaces that write thousands apart as a blank would: no-break, thin and narrow
// no-break space.
constexpr std::string_view kWideBlanks[] = {"\u00A0", "\u2009", "\u202F"};

// The bytes of the blank at `i`: ASCII white space or a wide blank; 0 for none.
std::size_t BlankLength(std::string_view s, std::size_t i) {
    if (i >= s.size()) {
        return 0;
    }
    if (std::isspace(static_cast<unsigned char>(s[i]))) {
        return 1;
    }
    for (const std::string_view blank : kWideBlanks) {
        if (s.substr(i).starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

std::size_t SkipBlankRun(std::string_view s, std::size_t i) {
    for (std::size_t length = BlankLength(s, i); length > 0; length = BlankLength(s, i)) {
        i += length;
    }
    return i;
}

// What may stand between two numbers that a reader could take for one: separators of
// decimals or thousands, a fraction's slash, a sign or a range's dash, a product's or a
// hexadecimal number's x.
constexpr std::string_view kJoiners[] = {",", ".", "/", "+", "-", "x", "X", "*", "\u00D7"};

// The bytes of the joiner or blank at `i`; 0 for none.
std::size_t JoinerLength(std::string_view s, std::size_t i) {
    for (const std::string_view joiner : kJoiners) {
        if (s.substr(i).starts_with(joiner)) {
            return joiner.size();
        }
    }
    return BlankLength(s, i);
}

// Whether a digit comes at `i` after nothing but joiners and blanks.
bool AnotherNumberAt(std::string_view s, std::size_t i) {
    for (std::size_t length = JoinerLength(s, i); length > 0; length = JoinerLength(s, i)) {
        i += length;
    }
    return i < s.size() && IsDigit(s[i]);
}

} // namespace

std::string_view TypedNumberText(std::string_view text) {
    const std::size_t sign = SkipBlankRun(text, 0);
    const bool loneMinus = sign < text.size() && text[sign] == '-' && SkipBlankRun(text, sign + 1) == text.size();
    return loneMinus ? std::string_view("0") : text;
}

CLeadingNumber ReadLeadingDecimal(std::string_view text) {
    const std::optional<CScannedNumber> number = ScanDecimal(text, SkipSpace(text), ".");
    return number ? CLeadingNumber{number->value, number->end} : CLeadingNumber{};
}

CLeadingInteger ReadLeadingInteger(std::string_view text) {
    const std::size_t start = SkipSpace(text);
    std::size_t i = start;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t end = SkipDigits(text, i);
    if (end == i) {
        return {};
    }
    // Parse with the sign so that the lowest 64-bit value still fits.
    std::string digits = negative ? "-" : "";
    digits.append(text.substr(i, end - i));
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        return {negative ? std::numeric_limits<std::int64_t>::min()
                         : std::numeric_limits<std::int64_t>::max(),
                end, true};
    }
    return {value, end, false};
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

CNumberText ReadNumberText(std::string_view text) {
    const std::optional<CScannedNumber> number = ScanDecimal(text, SkipBlankRun(text, 0), ".,");
    if (!number) {
        return {};
    }
    const std::size_t rest = SkipBlankRun(text, number->end);
    if (AnotherNumberAt(text, rest)) {
        return {NumberTextKind::Several};
    }
    return {NumberTextKind::One, number->value, rest < text.size(), number->end};
}

std::optional<double> ReadOneNumber(std::string_view text) {
    const CNumberText number = ReadNumberText(text);
    if (number.kind != NumberTextKind::One || !std::isfinite(number.value)) {
        return std::nullopt;
    }
    return number.value;
}

std::optional<float> ReadOneFloat(std::string_view text) {
    const std::optional<double> value = ReadOneNumber(text);
    const float narrowed = value ? NarrowToFloat(*value) : 0.0f;
    return value && std::isfinite(narrowed) ? std::optional<float>(narrowed) : std::nullopt;
}

// The digits before any separator are read exactly where they give the whole value; a value
// that an exponent makes whole is read from the double.
std::optional<std::int64_t> ReadOneInteger(std::string_view text) {
    const std::optional<double> value = ReadOneNumber(text);
    if (!value || std::trunc(*value) != *value) {
        return std::nullopt;
    }
    const CLeadingInteger digits = ReadLeadingInteger(text.substr(SkipBlankRun(text, 0)));
    if (!digits.overflow && static_cast<double>(digits.value) == *value) {
        return digits.value;
    }
    constexpr double kBeyond = 9223372036854775808.0; // 2^63
    if (*value >= -kBeyond && *value < kBeyond) {
        return static_cast<std::int64_t>(*value);
    }
    return std::nullopt;
}
