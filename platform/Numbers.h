// platform/Numbers.h: number formatting and parsing in the C locale, with the decimal comma.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

// printf-style formatting into a string of any length. Numbers always use the C locale: the
// programs never switch LC_NUMERIC away from "C".
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for a variadic caller's arguments.
std::string FormatStringV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// True when `format` is a printf format with exactly one floating conversion (%f, %e, %g, %E, %G,
// with flags, width and precision of at most two digits each) and otherwise only text and "%%".
// Formats that come from files are checked with it before they are used.
bool IsSingleNumberFormat(std::string_view format);

// `value` formatted with a format that holds one floating conversion; every '.' of the result
// then becomes ',' (shown numbers use the decimal comma; a '.' of the format's own text turns
// too). A format that fails `IsSingleNumberFormat` formats with "%g". A value that rounds to
// zero shows no minus sign ("0", "0,0"), also negative zero.
std::string FormatDecimalComma(std::string_view format, double value);

// The same without the comma replacement.
std::string FormatNumber(std::string_view format, double value);

// Every '.' of `text` replaced by ','.
std::string WithDecimalComma(std::string text);

// Every ',' of `text` replaced by '.': a shown or typed number as the C locale reads it.
std::string WithDecimalPoint(std::string text);

// A decimal number typed or read from text: optional blanks around it, an optional sign, digits
// with a '.' or ',' as decimal separator, an optional exponent. Hexadecimal forms, "inf", "nan"
// and trailing garbage are refused.
std::optional<double> ParseDecimal(std::string_view text);

// The float nearest to `value`; infinity of the same sign beyond the float range (a plain cast
// would be undefined there), so that range checks on the result refuse it.
float NarrowToFloat(double value);

// A decimal integer with optional blanks and sign; overflow of 32 bits is refused.
std::optional<int> ParseInteger(std::string_view text);
