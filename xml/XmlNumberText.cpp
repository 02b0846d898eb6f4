// xml/XmlNumberText.cpp: leading integers with saturation, leading decimal numbers, and numbers
// printed.
#include "xml/XmlNumberText.h"

#include "platform/Numbers.h"
#include "ui/NumberText.h"

#include <cctype>
#include <cinttypes>
#include <limits>

namespace {

// Reads and prints numbers without failing on any digit count. ReadDigits collects sign and
// magnitude separately in 64 bits, and Signed or Unsigned then fits them to the requested type, so
// the range rules sit in one place for both widths.
struct LeadingDigits {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false; // the magnitude does not fit 64 bits
};

LeadingDigits ReadDigits(std::string_view text) {
    LeadingDigits digits;
    std::size_t i = 0;
    // The cast matters because isspace is undefined for negative char values, which bytes above
    // 127 can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        digits.negative = text[i++] == '-';
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tested before multiplying, so the magnitude cannot wrap. At 1844674407370955161 a
        // further 5 still fits, while a 6 sets the flag, which then stays set whatever digits
        // follow.
        if (digits.magnitude > (kMax - digit) / 10) {
            digits.overflow = true;
        } else {
            digits.magnitude = digits.magnitude * 10 + digit;
        }
    }
    return digits;
}

template <class T>
T Signed(std::string_view text) {
    const LeadingDigits digits = ReadDigits(text);
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    // The lowest value also takes this path: for int, "-2147483648" has a magnitude one above the
    // maximum and returns the minimum, which is exact. Negating below therefore cannot overflow.
    if (digits.overflow || digits.magnitude > kMax) {
        return digits.negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    const auto value = static_cast<T>(digits.magnitude);
    return digits.negative ? static_cast<T>(-value) : value;
}

template <class T>
T Unsigned(std::string_view text) {
    const LeadingDigits digits = ReadDigits(text);
    // The sign is ignored here: for 32 bits, "-5000000000" gives 4294967295, whereas "-2" fits and
    // wraps to 4294967294.
    if (digits.overflow || digits.magnitude > std::numeric_limits<T>::max()) {
        return std::numeric_limits<T>::max();
    }
    const auto value = static_cast<T>(digits.magnitude);
    return digits.negative ? static_cast<T>(T{0} - value) : value; // wraps, as "%u" does
}

} // namespace

int TextToInt(std::string_view text) { return Signed<int>(text); }

std::int64_t TextToInt64(std::string_view text) { return Signed<std::int64_t>(text); }

std::uint32_t TextToUInt(std::string_view text) { return Unsigned<std::uint32_t>(text); }

std::uint64_t TextToUInt64(std::string_view text) { return Unsigned<std::uint64_t>(text); }

double TextToDouble(std::string_view text) { return ReadLeadingDecimal(text).value; }

std::string NumberText(int number) { return FormatString("%i", number); }

std::string NumberText(std::uint32_t number) { return FormatString("%" PRIu32, number); }

std::string NumberText(std::int64_t number) { return FormatString("%" PRIi64, number); }

std::string NumberText(std::uint64_t number) { return FormatString("%" PRIu64, number); }

// Six decimals are printed, so 0.5 gives "0.500000" and 0.0000001 gives "0.000000"; smaller
// fractions do not survive a round trip.
std::string NumberText(double number) { return FormatString("%f", number); }
