// model/GbXmlFields.cpp: children, numbers and notes of the gbXML readers.
#include "model/GbXmlFields.h"

#include "model/InputPage.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TrimText.h"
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
constexpr const char* kNotOneNumber =
    "Verdien '%s' for %s i importfilen er ikke ett tall; beholder standardverdien";
constexpr const char* kAreaOutOfRange =
    "Arealet %s m² (%s) i importfilen er utenfor gyldig område; beholder standardverdien";
constexpr std::string_view kFromRectangle = "høyde × bredde";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kNoteStart = "<IMPORTMELDING: ";
constexpr std::string_view kNotesLeftOut = "\r\n<IMPORTMELDING: Flere importmeldinger er utelatt>";

// At most this many letters of a number as written are quoted in a note.
constexpr std::size_t kQuotedLength = 40;
// At most this many letters of a note are kept: the names it quotes come from the file.
constexpr std::size_t kMostNoteLength = 1024;

// The text the element gives, without the white space around it; empty when it gives none.
std::string GivenText(const XmlElem* element) {
    return element != nullptr ? TrimWhiteSpace(ReadXmlContentText(*element, 0)) : std::string();
}

// At most `length` letters of `text`, with "..." after a text cut there.
std::string Quoted(std::string_view text, std::size_t length) {
    std::string quoted = Utf8Left(text, length);
    if (quoted.size() < text.size()) {
        quoted += "...";
    }
    return quoted;
}

} // namespace

// A number too large for a float is none; so is a text of several numbers, and one without a
// number, which is no 0: an azimuth "abc" or "−90" read as 0 turned an east wall north.
std::optional<float> ReadGbXmlFloat(const CGbXmlUnits& units, const XmlElem& element, XmlUnit unit,
                                    CXmlRange range, CInputPage* noteTo) {
    const XmlTextItem* text = element.GetTextItem(0);
    const CNumberText number = text != nullptr ? ReadNumberText(text->GetText()) : CNumberText{};
    if (number.kind != NumberTextKind::One) {
        return std::nullopt;
    }
    const float written = NarrowToFloat(number.value);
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

// An element given empty, where no note says the value is missing, is noted as a value that is
// not one number: the field keeps its default all the same.
void NoteGbXmlDefault(CInputPage& element, const XmlElem* given, std::string_view missing) {
    const std::string text = GivenText(given);
    if (text.empty() && (given == nullptr || !missing.empty())) {
        if (!missing.empty()) {
            AddImportNote(element, missing);
        }
        return;
    }
    if (ReadNumberText(text).kind != NumberTextKind::One) {
        AddImportNote(element, FormatString(kNotOneNumber, QuoteGbXmlNumber(text).c_str(),
                                            GetXmlLocalName(*given).c_str()));
        return;
    }
    NoteGbXmlOutOfRange(element, text, GetXmlLocalName(*given));
}

void NoteGbXmlOutOfRange(CInputPage& element, std::string_view written, std::string_view name) {
    AddImportNote(element,
                  FormatString(kOutOfRange, QuoteGbXmlNumber(written).c_str(), std::string(name).c_str()));
}

std::string QuoteGbXmlNumber(std::string_view written) {
    return Quoted(written, kQuotedLength);
}

std::string GbXmlNoteName(const XmlElem& element) {
    std::string name;
    for (const auto& child : element.GetChildren()) {
        if (child != nullptr && GetXmlElementName(*child) == "name") {
            name = ReadXmlContentText(*child, 0);
        }
    }
    const std::string id = ReadXmlString(element, "id");
    if (name.empty() || name == id) {
        return "'" + id + "'";
    }
    return id.empty() ? "'" + name + "'" : "'" + name + "' (" + id + ")";
}

std::optional<float> CGbXmlRectangle::Area(CXmlRange range) const {
    if (!height || !width || !(*height > 0.0f) || !(*width > 0.0f)) {
        return std::nullopt;
    }
    const float area = *height * *width;
    return std::isfinite(area) && range.Contains(area) ? std::optional<float>(area) : std::nullopt;
}

std::optional<float> CGbXmlRectangle::AreaOrNote(CInputPage& element, CXmlRange range,
                                                 std::string_view missing) const {
    const std::optional<float> area = Area(range);
    if (area) {
        return area;
    }
    if (GivenText(heightElement).empty() || GivenText(widthElement).empty()) {
        AddImportNote(element, missing);
    } else if (!height || !(*height > 0.0f)) {
        NoteGbXmlDefault(element, heightElement, missing);
    } else if (!width || !(*width > 0.0f)) {
        NoteGbXmlDefault(element, widthElement, missing);
    } else {
        NoteGbXmlAreaOutOfRange(element, static_cast<double>(*height * *width), kFromRectangle);
    }
    return std::nullopt;
}

void NoteGbXmlAreaOutOfRange(CInputPage& element, double area, std::string_view measuredBy) {
    AddImportNote(element, FormatString(kAreaOutOfRange, FormatDecimalComma("%g", area).c_str(),
                                        std::string(measuredBy).c_str()));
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

bool NameByKeyIfUnnamed(CInputPage& element) {
    if (!element.GetNameText().empty()) {
        return false;
    }
    element.SetName(element.GetKey());
    return true;
}

void NameGbXmlElement(CInputPage& element, std::size_t& namedByKey) {
    if (NameByKeyIfUnnamed(element)) {
        ++namedByKey;
    }
}

// The notes are counted from the first one, so that a long description of the file's own leaves
// room for them; a note that quotes a long name from the file is cut.
bool AddImportNote(CInputPage& element, std::string_view note) {
    const std::string& comment = element.GetComment();
    const std::size_t firstNote =
        comment.starts_with(kNoteStart) ? 0 : comment.find(std::string(kLineBreak) + std::string(kNoteStart));
    const std::size_t notes = firstNote == std::string::npos ? 0 : comment.size() - firstNote;
    if (notes < kMostNoteBytes) {
        const std::string lineBreak = comment.empty() ? std::string() : std::string(kLineBreak);
        element.SetComment(comment + lineBreak + std::string(kNoteStart) + Quoted(note, kMostNoteLength) +
                           ">");
        return true;
    }
    if (!comment.ends_with(kNotesLeftOut)) {
        element.SetComment(comment + std::string(kNotesLeftOut));
    }
    return false;
}
