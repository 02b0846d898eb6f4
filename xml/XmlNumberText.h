// xml/XmlNumberText.h: numbers in attribute and profile texts, written as the C library prints
// them and read as its conversions read them (atoi, "%u", "%I64i", "%I64u", atof), but defined
// for every text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// Each reads the number at the start of the text after any white space: an optional sign and
// decimal digits (a text that does not start so reads 0). Values past the type's range saturate
// at its bounds. The unsigned forms take a negative number as the C library's "%u" does: "-1"
// reads as the largest value.
int TextToInt(std::string_view text);
std::int64_t TextToInt64(std::string_view text);
std::uint32_t TextToUInt(std::string_view text);
std::uint64_t TextToUInt64(std::string_view text);
// The decimal number at the start (sign, digits with one '.', exponent), as atof reads it;
// hexadecimal forms, "inf" and "nan" read 0, a magnitude past the double range infinity.
double TextToDouble(std::string_view text);

// The conversion above for the number type.
template <class Number>
Number TextToNumber(std::string_view text) {
    if constexpr (std::is_same_v<Number, int>) {
        return TextToInt(text);
    } else if constexpr (std::is_same_v<Number, std::int64_t>) {
        return TextToInt64(text);
    } else if constexpr (std::is_same_v<Number, std::uint32_t>) {
        return TextToUInt(text);
    } else if constexpr (std::is_same_v<Number, std::uint64_t>) {
        return TextToUInt64(text);
    } else {
        static_assert(std::is_same_v<Number, double>);
        return TextToDouble(text);
    }
}

// The number as the C library prints it in the C locale: "%i", "%u", 64-bit "%lld" and "%llu",
// and "%f".
std::string NumberText(int number);
std::string NumberText(std::uint32_t number);
std::string NumberText(std::int64_t number);
std::string NumberText(std::uint64_t number);
std::string NumberText(double number);
