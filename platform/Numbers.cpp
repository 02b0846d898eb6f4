// platform/Numbers.cpp: C-locale formatting, format checks and decimal parsing.
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdarg>
#include <cstdio>
#include <vector>

// Turns numbers into text with printf formats and text into numbers with std::from_chars.
// FormatDecimalComma builds on FormatNumber, which passes a format on to FormatString only when
// IsSingleNumberFormat accepts it. In the other direction ParseDecimal trims the text, turns
// commas into points and has IsPlainDecimal check the shape before it converts. The parsers answer
// bad input with an empty optional, and no function here keeps state between calls.
std::string FormatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    return text;
}

std::string FormatStringV(const char* format, va_list args) {
    va_list copy;
    // The first vsnprintf uses up `args`, so a second pass needs its own copy, which every return
    // path must end.
    va_copy(copy, args);
    char small[256];
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    if (needed < 0) {
        va_end(copy);
        return {};
    }
    // `needed` leaves out the terminating zero: 255 characters still fit in `small`, 256 go to the
    // larger buffer.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        va_end(copy);
        return std::string(small, static_cast<std::size_t>(needed));
    }
    std::vector<char> large(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, copy);
    va_end(copy);
    return std::string(large.data(), static_cast<std::size_t>(needed));
}

namespace {

// Skips at most two digits; false when there were more.
bool SkipShortNumber(std::string_view f, std::size_t& i) {
    std::size_t digits = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
        ++i;
        ++digits;
    }
    return digits <= 2;
}

} // namespace

bool IsSingleNumberFormat(std::string_view f) {
    int conversions = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            continue;
        }
        ++i;
        if (i < f.size() && f[i] == '%') {
            continue;
        }
        while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) {
            ++i;
        }
        // Three digits, as in "%100f", are refused, which bounds the length of the result.
        if (!SkipShortNumber(f, i)) {
            return false;
        }
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (!SkipShortNumber(f, i)) {
                return false;
            }
        }
        // A '%' at the end of the text fails here, and so does '*', which would take an argument
        // that FormatNumber never passes.
        if (i >= f.size() || std::string_view("feEgG").find(f[i]) == std::string_view::npos) {
            return false;
        }
        ++conversions;
    }
    // "%.1f %%" counts one conversion; "%f %f" counts two and would read a second, missing
    // argument.
    return conversions == 1;
}

// A negative value that the format shows as zero loses its sign: "-0" tells a reader nothing.
std::string FormatNumber(std::string_view format, double value) {
    // The copy also supplies the terminating zero that a string_view need not have.
    const std::string f = IsSingleNumberFormat(format) ? std::string(format) : std::string("%g");
    // signbit also catches -0.0, which `value < 0` would miss. With "%.1f", -0.04 is compared as
    // "0.0" and loses its sign, while -0.06 compares as "0.1" and comes out as "-0.1".
    if (std::signbit(value)) {
        std::string zero = FormatString(f.c_str(), 0.0);
        if (FormatString(f.c_str(), -value) == zero) {
            return zero;
        }
    }
    return FormatString(f.c_str(), value);
}

std::string WithDecimalComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string WithDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string FormatDecimalComma(std::string_view format, double value) {
    return WithDecimalComma(FormatNumber(format, value));
}

namespace {

std::string_view Trim(std::string_view s) {
    // isspace is undefined for negative char values, hence the cast.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

namespace {

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
    }
    return i;
}

// Sign, digits with one optional separator (at least one digit), optional exponent: the only
// shape accepted, so that hexadecimal forms, "inf" and "nan" never reach the converter.
bool IsPlainDecimal(std::string_view s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const std::size_t intEnd = SkipDigits(s, i);
    std::size_t fracEnd = intEnd;
    if (fracEnd < s.size() && s[fracEnd] == '.') {
        fracEnd = SkipDigits(s, fracEnd + 1);
    }
    // With no digit before the point, ".5" passes because `fracEnd` is 2, but "." stops at 1 and
    // is refused; "5." passes on its integer digits.
    if (intEnd == i && fracEnd <= intEnd + 1) {
        return false;
    }
    i = fracEnd;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        const std::size_t expEnd = SkipDigits(s, i);
        if (expEnd == i) {
            return false;
        }
        i = expEnd;
    }
    // Anything left over refuses the text: "1.234,5" arrives as "1.234.5" and stops at the second
    // point.
    return i == s.size();
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    const std::string s = WithDecimalPoint(std::string(Trim(text)));
    if (!IsPlainDecimal(s)) {
        return std::nullopt;
    }
    // from_chars takes a minus sign but no plus. Reading s[0] is valid because the accepted shape
    // has at least one digit.
    const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, s.data() + s.size(), value);
    // A well-shaped number can still be out of range, such as "1e999".
    if (error != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInteger(std::string_view text) {
    const std::string_view s = Trim(text);
    const char* begin = s.data();
    if (!s.empty() && s.front() == '+') {
        ++begin;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(begin, s.data() + s.size(), value);
    // Blank text and a lone '+' leave nothing to convert; "3.5" stops at the point and is refused
    // too.
    if (begin == s.data() + s.size() || error != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

float NarrowToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // NaN fails both comparisons and stays NaN through the cast.
    if (value > kMax || value < -kMax) {
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value > 0 ? 1 : -1));
    }
    return static_cast<float>(value);
}
