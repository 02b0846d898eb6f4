// xml/XmlAttr.h: an attribute of an element: name and value, both kept in escaped form.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XmlElem;

class XmlAttr {
public:
    // Raw name and value are kept unchanged (already escaped); others are escaped first.
    explicit XmlAttr(std::string_view name = {}, std::string_view value = {}, bool raw = false,
                     bool transient = false);

    // Stores the name, then removes trailing blanks (not tabs).
    void SetName(std::string_view text, bool raw = false);
    void SetValue(std::string_view text, bool raw = false);
    // The stored (escaped) text when raw, else the text with its references replaced.
    std::string GetName(bool raw = false) const;
    std::string GetValue(bool raw = false) const;
    // The value with its references replaced, but each line break that the file wrote in it as
    // such (which the value reads as a blank) kept as a line break ("\n"). A reader asks for it
    // where a value may span lines.
    std::string GetValueWithLineBreaks() const;
    // Set by the parser: the escaped value with each line break written in it as "&#10;"; empty
    // when it had none. Any later change of the value drops it.
    void SetWrittenLineBreaks(std::string escaped) { withLineBreaks = std::move(escaped); }

    XmlElem* GetParent() const { return parent; }
    // Returns the previous element.
    XmlElem* SetParent(XmlElem* element);
    void SetTransient(bool flag) { transient = flag; }
    bool IsTransient() const { return transient; }

    // Takes the other attribute's element, flag, name and value as stored.
    void Assign(const XmlAttr& other);
    // A copy from the unescaped name and value, escaped again; no element, flag clear.
    std::unique_ptr<XmlAttr> Clone() const;
    // 0 when names and values are equal as stored, 1 otherwise.
    int Compare(const XmlAttr& other) const;

    // Typed values and binary data (XmlAttrValues.cpp). Numbers are read from the unescaped value
    // as XmlNumberText.h describes and written as the C library prints them ("%i", "%u", 64-bit
    // "%lld" and "%llu", "%f"), in the C locale, then stored escaped.

    int GetInt() const;
    std::uint32_t GetUInt() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUInt64() const;
    double GetDouble() const;
    void SetInt(int number);
    void SetUInt(std::uint32_t number);
    void SetInt64(std::int64_t number);
    void SetUInt64(std::uint64_t number);
    void SetFloat(double number) { SetFloatFormatted(number, "%f"); }
    // A format that is not one floating conversion (IsSingleNumberFormat) formats with "%g".
    void SetFloatFormatted(double number, std::string_view format);
    // The value printed printf-style.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Stores the data as Base64 with every line break written as "__" (nothing needs escaping
    // then); returns the length of the stored text.
    std::size_t SetBinary(std::span<const std::uint8_t> data);
    // The value decoded again; empty for an empty value.
    std::vector<std::uint8_t> GetBinary() const;

private:
    std::string name;           // escaped
    std::string value;          // escaped
    std::string withLineBreaks; // escaped; empty unless the file wrote line breaks in the value
    XmlElem* parent = nullptr;  // link: the owning element
    bool transient = false;
};
