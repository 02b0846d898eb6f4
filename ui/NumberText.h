// ui/NumberText.h: reading numbers from typed texts and from the texts of files: the number at
// the start of a text, as the C library's conversions read it but decimal only, and the one rule
// by which a field or a file's value is taken as a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The number at the start of `text` after any white space: optional sign, digits with one
// optional '.', optional exponent. `length` is how many bytes it took (0: no number, value 0).
// Too large a value reads as ±infinity, too small a one as 0. Hexadecimal forms, "inf" and
// "nan" are no numbers here.
struct CLeadingNumber {
    double value = 0;
    std::size_t length = 0;
};
CLeadingNumber ReadLeadingDecimal(std::string_view text);

// The decimal integer at the start of `text` after any white space (optional sign, digits).
// `overflow` is set when it does not fit 64 bits (the value is then the nearest limit).
struct CLeadingInteger {
    std::int64_t value = 0;
    std::size_t length = 0;
    bool overflow = false;
};
CLeadingInteger ReadLeadingInteger(std::string_view text);

// `text` without its leading blanks and tabs.
std::string_view SkipBlanks(std::string_view text);

// The one rule for a number that a user types or a file gives as text. The text holds one
// number when, after blanks (every Unicode space), it begins with a sign, digits with a decimal
// comma or point and an exponent, and what follows is nothing but blanks and signs, or text in
// which a letter comes before any digit: a unit ("12,5 m²", "0,18 W/m2K", "20 °C"). When a digit
// follows the first number before any letter, whatever stands between ("1 200", "1'200", "1_5",
// "1.200,5", "2,5,1", "1/2", "5-7", "2x3", "0x10"), the text holds several: any one value read
// from it would be another number than the one written. A digit is any character Unicode counts
// as a number ("1½", "5 ²", "1 ٢٠٠", "1 𝟐"); the number itself is of ASCII digits only, so a
// text of another script's digits alone ("٣") holds none.
enum class NumberTextKind { None, One, Several };

struct CNumberText {
    NumberTextKind kind = NumberTextKind::None;
    double value = 0;            // One: the number (±infinity or 0 beyond what a double holds)
    bool followedByText = false; // One: text other than blanks follows it
    std::size_t end = 0;         // One: where the number ends in the text [bytes]
};
CNumberText ReadNumberText(std::string_view text);

// What a field the user types into holds as a number: its text, but "0" for a lone minus sign (a
// negative number begun and left), which the fields have always taken as 0. A file's "-" is no
// number.
std::string_view TypedNumberText(std::string_view text);

// A text that holds one number, a unit after it or not: its value when a double holds it.
std::optional<double> ReadOneNumber(std::string_view text);

// The same narrowed to a float, when a float holds it (a value too small for one reads as 0).
std::optional<float> ReadOneFloat(std::string_view text);

// The same for a whole-number field: nothing also for a value with a fraction or beyond 64 bits.
// Whole is decided on the digits as written, never on a rounded value: a fraction of zeros
// ("2,0") and an exponent that leaves no fraction ("1e3", "2,5e1") are whole.
std::optional<std::int64_t> ReadOneInteger(std::string_view text);

// Whether `text` holds one number whose digits leave a fraction ("2,5", "25e-1"), which a
// whole-number field refuses as such.
bool HoldsFraction(std::string_view text);
