// xml/XmlAttrValues.cpp: numbers and binary data in attribute values.
#include "xml/XmlAttr.h"

#include "platform/Numbers.h"
#include "xml/Base64.h"
#include "xml/XmlNumberText.h"

#include <cstdarg>

// Converts attribute values to and from numbers and binary data. Each getter reads the unescaped
// text anew, as no number is kept beside it. Each setter makes the text first and stores it
// through SetValue, which escapes it and drops any written line breaks.
int XmlAttr::GetInt() const { return TextToInt(GetValue()); }

std::uint32_t XmlAttr::GetUInt() const { return TextToUInt(GetValue()); }

std::int64_t XmlAttr::GetInt64() const { return TextToInt64(GetValue()); }

std::uint64_t XmlAttr::GetUInt64() const { return TextToUInt64(GetValue()); }

double XmlAttr::GetDouble() const { return TextToDouble(GetValue()); }

void XmlAttr::SetInt(int number) { SetValue(NumberText(number)); }

void XmlAttr::SetUInt(std::uint32_t number) { SetValue(NumberText(number)); }

void XmlAttr::SetInt64(std::int64_t number) { SetValue(NumberText(number)); }

void XmlAttr::SetUInt64(std::uint64_t number) { SetValue(NumberText(number)); }

void XmlAttr::SetFloatFormatted(double number, std::string_view format) { SetValue(FormatNumber(format, number)); }

// The printed result is escaped as a whole, so arguments must be passed unescaped.
void XmlAttr::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    SetValue(FormatStringV(format, args));
    va_end(args);
}

std::size_t XmlAttr::SetBinary(std::span<const std::uint8_t> data) {
    SetValue(EncodeBase64Value(data));
    // Counts the stored characters, not the bytes given: 54 bytes become 72 characters and a "__",
    // so 74.
    return value.size();
}

std::vector<std::uint8_t> XmlAttr::GetBinary() const { return DecodeBase64Value(GetValue()); }
