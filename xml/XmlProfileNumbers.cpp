// xml/XmlProfileNumbers.cpp: numbers and binary data in profile files: the default is printed
// as the value would be, read in its place when the value is missing, and converted back.
#include "xml/XmlProfile.h"

#include "xml/Base64.h"
#include "xml/XmlNumberText.h"

namespace {

// Carries numbers and binary data through the string functions, so the rules for files, documents
// and missing keys stay in one place. GetNumber prints the default, lets GetXmlProfileString
// choose between it and the stored text, and converts the winner back; WriteNumber goes the other
// way. The public functions only fix the number type, which is deduced from their own parameter.
template <class Number>
Number GetNumber(std::string_view path, std::string_view key, Number defaultValue, std::string_view file,
                 XmlDoc* document) {
    // Only a missing or empty value brings in the default. With "abc" stored and a default of 5,
    // the result is what TextToNumber makes of "abc", and the 5 plays no part.
    return TextToNumber<Number>(GetXmlProfileString(path, key, NumberText(defaultValue), file, document));
}

template <class Number>
int WriteNumber(std::string_view path, std::string_view key, Number number, std::string_view file, XmlDoc* document) {
    // Key and value are both present here, so a number write sets the attribute and never takes
    // the removal path of SetProfileValue.
    return WriteXmlProfileString(path, key, NumberText(number), file, document);
}

} // namespace

std::uint32_t GetXmlProfileUInt(std::string_view path, std::string_view key, std::uint32_t defaultValue,
                                std::string_view file, XmlDoc* document) {
    // The type of `defaultValue` selects both the printing and the reading, so changing the
    // parameter type changes how stored text is converted.
    return GetNumber(path, key, defaultValue, file, document);
}

int GetXmlProfileInt(std::string_view path, std::string_view key, int defaultValue, std::string_view file,
                     XmlDoc* document) {
    return GetNumber(path, key, defaultValue, file, document);
}

std::int64_t GetXmlProfileInt64(std::string_view path, std::string_view key, std::int64_t defaultValue,
                                std::string_view file, XmlDoc* document) {
    return GetNumber(path, key, defaultValue, file, document);
}

std::uint64_t GetXmlProfileUInt64(std::string_view path, std::string_view key, std::uint64_t defaultValue,
                                  std::string_view file, XmlDoc* document) {
    return GetNumber(path, key, defaultValue, file, document);
}

double GetXmlProfileFloat(std::string_view path, std::string_view key, double defaultValue, std::string_view file,
                          XmlDoc* document) {
    return GetNumber(path, key, defaultValue, file, document);
}

int WriteXmlProfileUInt(std::string_view path, std::string_view key, std::uint32_t number, std::string_view file,
                        XmlDoc* document) {
    // `number` has to reach WriteNumber unsigned: as an int, 4294967295 would become -1 before it
    // is printed.
    return WriteNumber(path, key, number, file, document);
}

int WriteXmlProfileInt(std::string_view path, std::string_view key, int number, std::string_view file,
                       XmlDoc* document) {
    return WriteNumber(path, key, number, file, document);
}

int WriteXmlProfileUInt64(std::string_view path, std::string_view key, std::uint64_t number, std::string_view file,
                          XmlDoc* document) {
    return WriteNumber(path, key, number, file, document);
}

int WriteXmlProfileInt64(std::string_view path, std::string_view key, std::int64_t number, std::string_view file,
                         XmlDoc* document) {
    return WriteNumber(path, key, number, file, document);
}

int WriteXmlProfileFloat(std::string_view path, std::string_view key, double number, std::string_view file,
                         XmlDoc* document) {
    return WriteNumber(path, key, number, file, document);
}

// The whole value is decoded first and cut afterwards, so `maxBytes` limits the result and not the
// work. With 10 bytes stored and a limit of 4, the first 4 come back; with 3 stored, 3 come back,
// without padding. The default text passes through the same decoder and the same cut.
std::vector<std::uint8_t> GetXmlProfileBinary(std::string_view path, std::string_view key,
                                              std::string_view defaultText, std::size_t maxBytes,
                                              std::string_view file, XmlDoc* document) {
    std::vector<std::uint8_t> data = DecodeBase64Value(GetXmlProfileString(path, key, defaultText, file, document));
    if (data.size() > maxBytes) {
        data.resize(maxBytes);
    }
    return data;
}

int WriteXmlProfileBinary(std::string_view path, std::string_view key, std::span<const std::uint8_t> data,
                          std::string_view file, XmlDoc* document) {
    // Should the encoded text be empty, the attribute is still set, but a later read treats it as
    // missing and decodes the default.
    return WriteXmlProfileString(path, key, EncodeBase64Value(data), file, document);
}
