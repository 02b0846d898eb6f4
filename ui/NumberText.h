// ui/NumberText.h: reading the number at the start of a typed text, as the C library's
// conversions read it, but decimal only.
#pragma once

#include <cstddef>
#include <cstdint>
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
