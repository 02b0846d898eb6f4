// model/XmlFields.cpp: the attribute readers and writers that every element's XML uses.
#include "model/XmlFields.h"

#include "model/Calendar.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/TrimText.h"
#include "ui/NumberText.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"
#include "xml/XmlFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace {

// The part of a qualified name after its prefix ("ns0:id" gives "id").
std::string_view LocalPart(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The attribute named `name`, else the first whose name without its prefix is `name`: files
// written by XML libraries may qualify every name. Namespace declarations are no attributes.
const XmlAttr* FindAttribute(const XmlElem& element, std::string_view name) {
    if (const int index = element.IndexOfAttributeByName(name); index >= 0) {
        return element.GetAttributes()[static_cast<std::size_t>(index)].get();
    }
    for (const auto& attribute : element.GetAttributes()) {
        const std::string qualified = attribute->GetName();
        if (!qualified.starts_with("xmlns") && qualified.find(':') != std::string::npos &&
            LocalPart(qualified) == name) {
            return attribute.get();
        }
    }
    return nullptr;
}

std::optional<std::string> FindValue(const XmlElem& element, std::string_view name) {
    const XmlAttr* attribute = FindAttribute(element, name);
    return attribute != nullptr ? std::optional<std::string>(attribute->GetValue()) : std::nullopt;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The number at the start of `text` after white space (0 when there is none); nothing when it
// lies beyond what a float holds.
std::optional<float> LeadingFloat(std::string_view text) {
    const float value = NarrowToFloat(ReadLeadingDecimal(text).value);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The decimals N of a format "%.Nf"; nothing for any other format.
std::optional<int> FixedDecimalsOf(std::string_view format) {
    if (format.size() != 4 || !format.starts_with("%.") || format[3] != 'f' ||
        std::isdigit(static_cast<unsigned char>(format[2])) == 0) {
        return std::nullopt;
    }
    return format[2] - '0';
}

// Past this many decimals every float, the smallest included, reads back as itself.
constexpr int kMaxFixedDecimals = 60;

// Set while a CExactXmlNumbers lives on the thread.
thread_local bool exactNumbers = false;

// `value` with the decimals of `format`, or with as many more as it needs to read back as the
// same float: a computed value (an efficiency of 0.81216) must not change in a file's round trip.
std::string FormatReadingBack(const char* format, float value) {
    std::string text = FormatNumber(format, value);
    std::optional<int> decimals = FixedDecimalsOf(format);
    if (exactNumbers || !decimals || !std::isfinite(value)) {
        return text;
    }
    while (LeadingFloat(text) != value && *decimals < kMaxFixedDecimals) {
        text = FormatString("%.*f", ++*decimals, static_cast<double>(value));
    }
    return text;
}

// At most this many letters of a value are quoted in a message: the value comes from the file.
constexpr std::size_t kMostQuotedLetters = 40;

// A value that a number field cannot take as the one number written: several numbers, or a
// fraction where a whole number belongs.
void ShowNotOneNumber(const CXmlReadContext& context, const XmlElem& element, std::string_view name,
                      std::string_view value, const char* whatItIsNot) {
    std::string quoted = Utf8Left(value, kMostQuotedLetters);
    if (quoted.size() < value.size()) {
        quoted += "...";
    }
    context.ShowMessage(
        FormatString("Feil ved lesing av xml-fil: Verdien '%s' for variabelen '%s' (%s) er ikke %s",
                     quoted.c_str(), std::string(name).c_str(), element.GetName().c_str(), whatItIsNot));
}

void ShowRangeMessage(const CXmlReadContext& context, const XmlElem& element, std::string_view name,
                      float minimum, float maximum) {
    context.ShowMessage(FormatString(
        "Feil ved lesing av xml-fil: Tillatt intervall for variabelen '%s' (%s) er: %s - %s",
        std::string(name).c_str(), element.GetName().c_str(), FormatDecimalComma("%.2f", minimum).c_str(),
        FormatDecimalComma("%.2f", maximum).c_str()));
}

} // namespace

std::string ReadXmlString(const XmlElem& element, std::string_view name) {
    return FindValue(element, name).value_or(std::string());
}

std::string ReadXmlComment(const XmlElem& element, std::string_view name) {
    const XmlAttr* attribute = FindAttribute(element, name);
    return attribute != nullptr ? attribute->GetValueWithLineBreaks() : std::string();
}

std::string ReadXmlLowerString(const XmlElem& element, std::string_view name) {
    return LowerCase(ReadXmlString(element, name));
}

int ReadXmlFloat(const CXmlReadContext& context, const XmlElem& element, std::string_view name, float& out,
                 float minimum, float maximum, XmlUnit unit) {
    const std::optional<std::string> value = FindValue(element, name);
    if (!value) {
        return kXmlAbsent;
    }
    // Only a value that is one number may be told by its range; any other is quoted.
    if (ReadNumberText(*value).kind != NumberTextKind::One) {
        ShowNotOneNumber(context, element, name, *value, "ett tall");
        return kXmlBadValue;
    }
    const std::optional<float> number = ReadOneFloat(*value);
    const float converted = number ? context.units.Convert(*number, unit) : 0.0f;
    if (!number || !(converted >= minimum && converted <= maximum)) {
        ShowRangeMessage(context, element, name, minimum, maximum);
        return kXmlBadValue;
    }
    out = converted;
    return kXmlRead;
}

int ReadXmlBool(const CXmlReadContext& context, const XmlElem& element, std::string_view name, int& out) {
    const std::optional<std::string> value = FindValue(element, name);
    if (!value) {
        return kXmlAbsent;
    }
    const std::string text = LowerCase(SkipBlanks(*value));
    if (text == "yes" || text == "true" || text == "no" || text == "false") {
        out = (text == "yes" || text == "true") ? 1 : 0;
        return kXmlRead;
    }
    context.ShowMessage(
        FormatString("Feil ved lesing av xml-fil: Ugyldig verdi for variabelen '%s' (%s); lovlige "
                     "verdier er 'true', 'false', 'yes', 'no'",
                     std::string(name).c_str(), element.GetName().c_str()));
    return kXmlBadValue;
}

int ReadXmlInt64(const CXmlReadContext& context, const XmlElem& element, std::string_view name,
                 std::int64_t& out) {
    const std::optional<std::string> value = FindValue(element, name);
    if (!value) {
        return kXmlAbsent;
    }
    // Older files write an identity they do not know as an empty value.
    if (TrimWhiteSpace(*value).empty()) {
        out = 0;
        return kXmlRead;
    }
    const std::optional<std::int64_t> whole = ReadOneInteger(*value);
    if (!whole) {
        ShowNotOneNumber(context, element, name, *value, "ett heltall");
        return kXmlBadValue;
    }
    out = *whole;
    return kXmlRead;
}

int ReadXmlCount(const CXmlReadContext& context, const XmlElem& element, std::string_view name, int& out,
                 int minimum, int maximum) {
    std::int64_t whole = 0;
    const int result = ReadXmlInt64(context, element, name, whole);
    if (result != kXmlRead) {
        return result;
    }
    if (whole < minimum || whole > maximum) {
        ShowRangeMessage(context, element, name, static_cast<float>(minimum), static_cast<float>(maximum));
        return kXmlBadValue;
    }
    out = static_cast<int>(whole);
    return kXmlRead;
}

int ReadXmlDate(const CXmlReadContext& context, const XmlElem& element, std::string_view name, CTime& out) {
    const std::optional<std::string> value = FindValue(element, name);
    if (!value) {
        return kXmlAbsent;
    }
    const int dayOfYear = DayOfYearFromDate(SkipBlanks(*value));
    if (dayOfYear < 0) {
        context.ShowMessage(FormatString(
            "Feil ved lesing av xml-fil: Ugyldig dato i variabelen '%s' (%s); bruk formatet dd.mm",
            std::string(name).c_str(), element.GetName().c_str()));
        return kXmlBadValue;
    }
    out = CTime::FromLocal(2012, MonthNumberOfDay(dayOfYear), DayOfMonth(dayOfYear), 0, 0, 0);
    return kXmlRead;
}

std::string ReadXmlContentText(const XmlElem& element, int index) {
    const XmlTextItem* item = element.GetTextItem(index);
    return item == nullptr ? std::string() : item->GetText();
}

std::optional<float> ReadXmlContentFloat(const CGbXmlUnits& units, const XmlElem& element, int index,
                                         XmlUnit unit) {
    const XmlTextItem* item = element.GetTextItem(index);
    const std::optional<float> value = item != nullptr ? ReadOneFloat(item->GetText()) : std::nullopt;
    return value ? std::optional<float>(units.Convert(*value, unit)) : std::nullopt;
}

std::string GetXmlLocalName(const XmlElem& element) {
    const std::string name = element.GetName();
    constexpr std::string_view kTrimmed = "\r\n ";
    const std::size_t first = name.find_first_not_of(kTrimmed);
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = name.find_last_not_of(kTrimmed);
    return std::string(LocalPart(std::string_view(name).substr(first, last - first + 1)));
}

std::string GetXmlElementName(const XmlElem& element) {
    return LowerCase(GetXmlLocalName(element));
}

void WriteXmlFloat(XmlElem& element, std::string_view name, float value, const char* format) {
    element.AddAttributeNamed(name, FormatReadingBack(format, value));
}

CExactXmlNumbers::CExactXmlNumbers() : outerExact(exactNumbers) {
    exactNumbers = true;
}

CExactXmlNumbers::~CExactXmlNumbers() {
    exactNumbers = outerExact;
}

void WriteXmlBool(XmlElem& element, std::string_view name, int flag) {
    element.AddAttributeNamed(name, flag != 0 ? "yes" : "no");
}

void WriteXmlInt64(XmlElem& element, std::string_view name, std::int64_t value) {
    element.AddAttributeNamed(name, std::to_string(value));
}

// The model holds UTF-8; a text that is not valid UTF-8 is repaired rather than written as it is.
void WriteXmlString(XmlElem& element, std::string_view name, std::string_view text) {
    element.AddAttributeNamed(name, RepairUtf8(text));
}

void WriteXmlDate(XmlElem& element, std::string_view name, CTime time) {
    const CTimeFields fields = time.GetLocal();
    element.AddAttributeNamed(name, FormatString("%02d.%02d", fields.day, fields.month));
}
