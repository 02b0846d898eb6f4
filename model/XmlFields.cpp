// model/XmlFields.cpp: the attribute readers and writers that every element's XML uses.
#include "model/XmlFields.h"

#include "model/Calendar.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "platform/Time.h"
#include "ui/NumberText.h"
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
std::optional<std::string> FindValue(const XmlElem& element, std::string_view name) {
    if (const int index = element.IndexOfAttributeByName(name); index >= 0) {
        return element.GetAttributes()[static_cast<std::size_t>(index)]->GetValue();
    }
    for (const auto& attribute : element.GetAttributes()) {
        const std::string qualified = attribute->GetName();
        if (!qualified.starts_with("xmlns") && qualified.find(':') != std::string::npos &&
            LocalPart(qualified) == name) {
            return attribute->GetValue();
        }
    }
    return std::nullopt;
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

std::string ReadXmlLowerString(const XmlElem& element, std::string_view name) {
    return LowerCase(ReadXmlString(element, name));
}

int ReadXmlFloat(const CXmlReadContext& context, const XmlElem& element, std::string_view name, float& out,
                 float minimum, float maximum, XmlUnit unit) {
    const std::optional<std::string> value = FindValue(element, name);
    if (!value) {
        return kXmlAbsent;
    }
    const std::string text = WithDecimalPoint(std::string(SkipBlanks(*value)));
    const std::optional<float> number = LeadingFloat(text);
    const bool noNumber =
        number == 0.0f && (text.empty() || std::string_view("0-.").find(text[0]) == std::string_view::npos);
    const float converted = number ? context.units.Convert(*number, unit) : 0.0f;
    if (!number || noNumber || !(converted >= minimum && converted <= maximum)) {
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

std::int64_t ReadXmlInt64(const XmlElem& element, std::string_view name) {
    const std::optional<std::string> value = FindValue(element, name);
    return value ? ReadLeadingInteger(SkipBlanks(*value)).value : 0;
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

float ReadXmlContentFloat(const CGbXmlUnits& units, const XmlElem& element, int index, XmlUnit unit) {
    const XmlTextItem* item = element.GetTextItem(index);
    if (item == nullptr) {
        return 0.0f;
    }
    return units.Convert(LeadingFloat(item->GetText()).value_or(0.0f), unit);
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
