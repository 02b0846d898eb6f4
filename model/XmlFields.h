// model/XmlFields.h: reading and writing the attributes of elements in project XML.
#pragma once

#include "model/GbXmlUnits.h"
#include "model/XmlRange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CTime;
class CXmlReadContext;
class XmlElem;

// Results of the number, boolean and date readers. A caller treats kXmlBadValue as the end of
// its read (the message has been shown) and kXmlAbsent as leaving its default in place.
inline constexpr int kXmlRead = 0;
inline constexpr int kXmlBadValue = 1;
inline constexpr int kXmlAbsent = 2;

// Attribute names are matched exactly; an attribute that carries a namespace prefix ("ns0:id")
// answers to its name without the prefix when no attribute has the name itself. Texts are UTF-8
// in the model and in the files, so they pass unchanged; whole values are read, however long.

// The text of the attribute, empty when it is absent.
std::string ReadXmlString(const XmlElem& element, std::string_view name);
// The text of a comment, which may span lines: a line break written as such in the file (older
// exports wrote a multi-line comment so) is a line break, where every other attribute reads a
// blank. Empty when it is absent.
std::string ReadXmlComment(const XmlElem& element, std::string_view name);
// The text of the attribute with the letters A to Z in lower case, for the words of choices and
// flags.
std::string ReadXmlLowerString(const XmlElem& element, std::string_view name);

// A number read by the one rule of typed numbers (ReadOneFloat: a decimal point or comma, a
// unit after it ignored). A value that holds no number (a word, "−5" with its minus sign, an
// empty value) or several ("1 200", "2,5,1") is bad with a message that quotes it; one outside
// [minimum, maximum] once it is converted to the program's unit (the limits are in the
// program's unit), or beyond a float, is bad with the range message. A bad value leaves `out`
// unchanged; a good one sets `out` to the converted value.
int ReadXmlFloat(const CXmlReadContext& context, const XmlElem& element, std::string_view name, float& out,
                 float minimum, float maximum, XmlUnit unit);
inline int ReadXmlFloat(const CXmlReadContext& context, const XmlElem& element, std::string_view name,
                        float& out, CXmlRange range, XmlUnit unit) {
    return ReadXmlFloat(context, element, name, out, range.minimum, range.maximum, unit);
}

// "yes"/"true" give 1, "no"/"false" give 0 (any letter case, leading blanks and tabs skipped);
// any other text is bad: the message is shown and `out` stays.
int ReadXmlBool(const CXmlReadContext& context, const XmlElem& element, std::string_view name, int& out);

// A whole number read by the one rule of typed numbers (ReadOneInteger); an empty or blank value
// reads as 0. A value that holds no number ("abc", "-"), several numbers, a fraction or one
// beyond 64 bits is bad: a message quotes it and `out` stays.
int ReadXmlInt64(const CXmlReadContext& context, const XmlElem& element, std::string_view name,
                 std::int64_t& out);

// A whole number (a count, a year, a municipality's number) as ReadXmlInt64 reads it that must
// lie in [minimum, maximum], else the range message; a fraction or a text is refused, quoted,
// rather than cut.
int ReadXmlCount(const CXmlReadContext& context, const XmlElem& element, std::string_view name, int& out,
                 int minimum, int maximum);

// "dd.mm" (anything after the month's digits ignored) of a valid day of a 365-day year gives
// midnight of that day in 2012; no '.' or an invalid day or month is bad.
int ReadXmlDate(const CXmlReadContext& context, const XmlElem& element, std::string_view name, CTime& out);

// The element's text item `index`; empty when it has none.
std::string ReadXmlContentText(const XmlElem& element, int index);
// The number of the element's text item `index` (ReadOneFloat: a comma or a point, a unit after
// it; no range test) in the program's unit; nothing when it has no such text, or one that holds
// no number or several.
std::optional<float> ReadXmlContentFloat(const CGbXmlUnits& units, const XmlElem& element, int index,
                                         XmlUnit unit);

// The element's name without line feeds, carriage returns and blanks at its ends and without a
// namespace prefix ("ns0:Campus" gives "Campus"), as written.
std::string GetXmlLocalName(const XmlElem& element);
// The same in lower case: the name the readers compare.
std::string GetXmlElementName(const XmlElem& element);

// Writers: each appends one attribute.
// `format` is a printf format with one floating conversion ("%.1f"). A value that "%.Nf" would
// not give back exactly gets as many more decimals as it needs to read back as the same float,
// unless a CExactXmlNumbers lives.
void WriteXmlFloat(XmlElem& element, std::string_view name, float value, const char* format);

// While one lives on the thread, WriteXmlFloat writes every number with exactly the decimals of
// its format: the version-7 export keeps the formats of the older programs that read it.
class CExactXmlNumbers {
public:
    CExactXmlNumbers();
    ~CExactXmlNumbers();
    CExactXmlNumbers(const CExactXmlNumbers&) = delete;
    CExactXmlNumbers& operator=(const CExactXmlNumbers&) = delete;

private:
    bool outerExact;
};
// "yes" for a nonzero flag, else "no".
void WriteXmlBool(XmlElem& element, std::string_view name, int flag);
void WriteXmlInt64(XmlElem& element, std::string_view name, std::int64_t value);
void WriteXmlString(XmlElem& element, std::string_view name, std::string_view text);
// "%02d.%02d" of the day and month.
void WriteXmlDate(XmlElem& element, std::string_view name, CTime time);
