// ui/NumberText.cpp: leading decimal numbers and integers of texts, and the rule that takes a
// text as one number.
#include "ui/NumberText.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/UnicodeCategories.h"

#include <algorithm>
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

// Unicode's white space, and the zero-width spaces that a copied text may carry: each is a
// blank between or around numbers.
bool IsUnicodeBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// The bytes of the blank at `i`; 0 for none.
std::size_t BlankLength(std::string_view s, std::size_t i) {
    std::size_t next = i;
    return i < s.size() && IsUnicodeBlank(DecodeUtf8(s, next)) ? next - i : 0;
}

std::size_t SkipBlankRun(std::string_view s, std::size_t i) {
    for (std::size_t length = BlankLength(s, i); length > 0; length = BlankLength(s, i)) {
        i += length;
    }
    return i;
}

// Where a unit or a word may begin: a letter of any script. The x of a product or a
// hexadecimal number joins two numbers instead ("2x3", "0x10"); signs, punctuation, symbols
// and blanks do not begin a word, nor does another script's decimal separator ("1٫5").
bool IsWordLetter(char32_t c) {
    return IsUnicodeLetter(c) && c != U'x' && c != U'X';
}

// Whether a digit comes at `i` or after it before any letter: whatever stands between, the
// text then holds a second number. Any character Unicode counts as a number is a digit here: a
// fraction sign, a superscript or another script's digit after a number is as much a second
// number as an ASCII one ("1½", "5 ²", "1 ٢٠٠").
bool AnotherNumberAt(std::string_view s, std::size_t i) {
    while (i < s.size()) {
        const char32_t c = DecodeUtf8(s, i);
        if (IsUnicodeNumber(c)) {
            return true;
        }
        if (IsWordLetter(c)) {
            return false;
        }
    }
    return false;
}

// A number's digits as they are written and the whole number they make, decided on the text
// rather than on a rounded double, so that a fraction of any size is seen.
struct CWholeDigits {
    bool fraction = false;
    std::optional<std::int64_t> value; // nothing for a fraction or beyond 64 bits
};

CWholeDigits WholeNumberOfDigits(std::string_view number) {
    const bool negative = !number.empty() && number.front() == '-';
    std::size_t i = number.empty() || (number.front() != '-' && number.front() != '+') ? 0 : 1;
    std::string digits;
    std::size_t pointAt = std::string::npos;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (IsDigit(number[i])) {
            digits += number[i];
        } else {
            pointAt = digits.size();
        }
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return {false, 0};
    }
    // Where the point stands once the exponent has moved it.
    constexpr std::int64_t kFarOut = 1'000'000'000'000;
    const std::int64_t exponent = i < number.size() ? ReadLeadingInteger(number.substr(i + 1)).value : 0;
    const auto point = static_cast<std::int64_t>(pointAt == std::string::npos ? digits.size() : pointAt);
    const std::int64_t shifted = point + std::clamp(exponent, -kFarOut, kFarOut);
    if (static_cast<std::int64_t>(digits.find_last_not_of('0')) >= shifted) {
        return {true, std::nullopt};
    }
    if (shifted - static_cast<std::int64_t>(firstNonZero) > std::numeric_limits<std::int64_t>::digits10 + 1) {
        return {};
    }
    const auto end = static_cast<std::size_t>(shifted);
    std::string whole = negative ? "-" : "";
    whole.append(digits, firstNonZero, std::min(end, digits.size()) - firstNonZero);
    whole.append(end > digits.size() ? end - digits.size() : 0, '0');
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    return {false, error == std::errc() ? std::optional<std::int64_t>(value) : std::nullopt};
}

// The whole-number reading of a text that holds one number; nothing for any other text.
std::optional<CWholeDigits> WholeNumberOfText(std::string_view text) {
    const CNumberText number = ReadNumberText(text);
    if (number.kind != NumberTextKind::One) {
        return std::nullopt;
    }
    const std::size_t start = SkipBlankRun(text, 0);
    return WholeNumberOfDigits(text.substr(start, number.end - start));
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

std::optional<std::int64_t> ReadOneInteger(std::string_view text) {
    const std::optional<CWholeDigits> whole = WholeNumberOfText(text);
    return whole ? whole->value : std::nullopt;
}

bool HoldsFraction(std::string_view text) {
    const std::optional<CWholeDigits> whole = WholeNumberOfText(text);
    return whole && whole->fraction;
}
