// model/GbXmlFields.cpp: children, numbers and notes of the gbXML readers.
#include "model/GbXmlFields.h"

#include "model/InputPage.h"
#include "platform/Numbers.h"
#include "ui/NumberText.h"
#include "xml/XmlElem.h"

#include <cmath>

const XmlElem* FindGbXmlChild(const XmlElem& element, std::string_view name) {
    for (const auto& child : element.GetChildren()) {
        if (child != nullptr && GetXmlElementName(*child) == name) {
            return child.get();
        }
    }
    return nullptr;
}

namespace {

constexpr const char* kUnknownUnit = "Ukjent enhet '%s' for %s i importfilen; verdien er tatt som den står";

} // namespace

// A number too large for a float is none: it is not read as the 0 that text without a number gives.
std::optional<float> ReadGbXmlFloat(const CGbXmlUnits& units, const XmlElem& element, XmlUnit unit,
                                    CXmlRange range, CInputPage* noteTo) {
    const XmlTextItem* text = element.GetTextItem(0);
    const float written = text != nullptr ? NarrowToFloat(ReadLeadingDecimal(text->GetText()).value) : 0.0f;
    const std::string word = unit == XmlUnit::None ? std::string() : ReadXmlString(element, "unit");
    const std::optional<CGbXmlUnitWord> own = word.empty() ? std::nullopt : FindGbXmlUnitWord(unit, word);
    float value = written;
    if (word.empty()) {
        value = units.Convert(written, unit);
    } else if (own) {
        value = written * own->factor + own->offset;
    }
    if (!std::isfinite(written) || !std::isfinite(value) || !range.Contains(value)) {
        return std::nullopt;
    }
    if (!word.empty() && !own && noteTo != nullptr) {
        AddImportNote(*noteTo, FormatString(kUnknownUnit, word.c_str(), GetXmlLocalName(element).c_str()));
    }
    return value;
}

std::optional<float> CGbXmlRectangle::Area(CXmlRange range) const {
    if (!height || !width || !(*height > 0.0f) || !(*width > 0.0f)) {
        return std::nullopt;
    }
    const float area = *height * *width;
    return std::isfinite(area) && range.Contains(area) ? std::optional<float>(area) : std::nullopt;
}

CGbXmlRectangle ReadGbXmlRectangle(const CGbXmlUnits& units, const XmlElem& geometry) {
    constexpr CXmlRange kAnyLength{-HUGE_VALF, HUGE_VALF};
    CGbXmlRectangle rectangle;
    for (const auto& child : geometry.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string name = GetXmlElementName(*child);
        if (name == "height") {
            rectangle.height = ReadGbXmlFloat(units, *child, XmlUnit::Length, kAnyLength);
        } else if (name == "width") {
            rectangle.width = ReadGbXmlFloat(units, *child, XmlUnit::Length, kAnyLength);
        }
    }
    return rectangle;
}

void AddImportNote(CInputPage& element, std::string_view note) {
    element.SetComment(element.GetComment() + "\r\n<IMPORTMELDING: " + std::string(note) + ">");
}
