// ui/NumberText.cpp: leading decimal numbers and integers of typed texts.
#include "ui/NumberText.h"

#include <cctype>
#include <charconv>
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

} // namespace

CLeadingNumber ReadLeadingDecimal(std::string_view text) {
    const std::size_t start = SkipSpace(text);
    std::size_t i = start;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    std::size_t end = SkipDigits(text, i);
    const bool intDigits = end > digitsStart;
    bool fracDigits = false;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = SkipDigits(text, end + 1);
        fracDigits = fracEnd > end + 1;
        end = (intDigits || fracDigits) ? fracEnd : end;
    }
    if (!intDigits && !fracDigits) {
        return {};
    }
    end = ExponentEnd(text, end);
    const std::string_view number = text.substr(digitsStart, end - digitsStart);
    double value = 0;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        return {OutOfRange(number, negative), end};
    }
    return {negative ? -value : value, end};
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
