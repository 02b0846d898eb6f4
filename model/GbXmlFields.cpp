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
constexpr const char* kOutOfRange =
    "Verdien '%s' for %s i importfilen er utenfor gyldig område; beholder standardverdien";
constexpr const char* kAreaOutOfRange =
    "Arealet %s m² (høyde × bredde) i importfilen er utenfor gyldig område; beholder standardverdien";
constexpr std::string_view kNotesLeftOut = "\r\n<IMPORTMELDING: Flere importmeldinger er utelatt>";

// At most this much of a number as written is quoted in a note.
constexpr std::size_t kQuotedLength = 40;

// The text the element gives, without the white space around it; empty when it gives none.
std::string GivenText(const XmlElem* element) {
    const XmlTextItem* text = element != nullptr ? element->GetTextItem(0) : nullptr;
    if (text == nullptr) {
        return {};
    }
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::string given = text->GetText();
    const std::size_t first = given.find_first_not_of(kWhiteSpace);
    return first == std::string::npos ? std::string()
                                      : given.substr(first, given.find_last_not_of(kWhiteSpace) - first + 1);
}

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

void NoteGbXmlDefault(CInputPage& element, const XmlElem* given, std::string_view missing) {
    const std::string text = GivenText(given);
    if (text.empty()) {
        if (!missing.empty()) {
            AddImportNote(element, missing);
        }
        return;
    }
    NoteGbXmlOutOfRange(element, text, GetXmlLocalName(*given));
}

void NoteGbXmlOutOfRange(CInputPage& element, std::string_view written, std::string_view name) {
    std::string quoted(written.substr(0, kQuotedLength));
    if (written.size() > kQuotedLength) {
        quoted += "...";
    }
    AddImportNote(element, FormatString(kOutOfRange, quoted.c_str(), std::string(name).c_str()));
}

std::optional<float> CGbXmlRectangle::Area(CXmlRange range) const {
    if (!height || !width || !(*height > 0.0f) || !(*width > 0.0f)) {
        return std::nullopt;
    }
    const float area = *height * *width;
    return std::isfinite(area) && range.Contains(area) ? std::optional<float>(area) : std::nullopt;
}

void CGbXmlRectangle::NoteNoArea(CInputPage& element, CXmlRange range, std::string_view missing) const {
    if (GivenText(heightElement).empty() || GivenText(widthElement).empty()) {
        AddImportNote(element, missing);
    } else if (!height || !(*height > 0.0f)) {
        NoteGbXmlDefault(element, heightElement, missing);
    } else if (!width || !(*width > 0.0f)) {
        NoteGbXmlDefault(element, widthElement, missing);
    } else if (!Area(range)) {
        const float area = *height * *width;
        AddImportNote(element, FormatString(kAreaOutOfRange, FormatDecimalComma("%g", area).c_str()));
    }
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
            rectangle.heightElement = child.get();
        } else if (name == "width") {
            rectangle.width = ReadGbXmlFloat(units, *child, XmlUnit::Length, kAnyLength);
            rectangle.widthElement = child.get();
        }
    }
    return rectangle;
}

CGbXmlRectangle ReadGbXmlRectangleOf(const CGbXmlUnits& units, const XmlElem& owner) {
    const XmlElem* geometry = FindGbXmlChild(owner, "rectangulargeometry");
    return geometry != nullptr ? ReadGbXmlRectangle(units, *geometry) : CGbXmlRectangle{};
}

void AddImportNote(CInputPage& element, std::string_view note) {
    const std::string& comment = element.GetComment();
    if (comment.size() < kMostNoteBytes) {
        element.SetComment(comment + "\r\n<IMPORTMELDING: " + std::string(note) + ">");
    } else if (!comment.ends_with(kNotesLeftOut)) {
        element.SetComment(comment + std::string(kNotesLeftOut));
    }
}
