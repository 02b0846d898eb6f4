// envelope/WindowGbXml.cpp: a window opening of a gbXML wall or roof and the values of its window type.
#include "envelope/Window.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

namespace {

constexpr std::string_view kNoHeight = "Vinduets høyde mangler i importfilen";
constexpr std::string_view kNoWidth = "Vinduets bredde mangler i importfilen";
constexpr std::string_view kNoUValue = "U-verdi for vinduet mangler i importfilen";
constexpr std::string_view kNoSolarFactor = "Solfaktor for vinduet mangler i importfilen";
constexpr std::string_view kNoFrameWidth = "Tykkelse karm/ramme mangler i importfilen";
constexpr const char* kOutlineSizeOutOfRange =
    "Vinduets høyde og bredde (%s × %s m) regnet fra omrisset i "
    "importfilen er utenfor gyldig område; beholder standardverdien";

// A length the window takes, or nothing.
std::optional<float> InRange(const std::optional<float>& length, CXmlRange range) {
    return length && range.Contains(*length) ? length : std::nullopt;
}

// The outline's height up its slope, and the width that gives the window the outline's area
// [m]: the height and width of a rectangle, and for any other shape the rectangle of its height
// and area. Both kept, with a note, when one lies outside the size's range.
void TakeOutlineSize(CWindow& window, const CGbXmlOutline& outline, CWindowSize& size) {
    const double width = outline.area / outline.height;
    if (CWindow::kSizeRange.Contains(NarrowToFloat(outline.height)) &&
        CWindow::kSizeRange.Contains(NarrowToFloat(width))) {
        size.height = NarrowToFloat(outline.height);
        size.width = NarrowToFloat(width);
        return;
    }
    AddImportNote(window,
                  FormatString(kOutlineSizeOutOfRange, FormatDecimalComma("%g", outline.height).c_str(),
                               FormatDecimalComma("%g", width).c_str()));
}

} // namespace

int CWindow::ImportGbXml(const XmlElem& opening, const CGbXmlUnits& units) {
    const int result = ReadGbXmlHeader(opening);
    gbXmlWindowType = ReadXmlString(opening, "windowTypeIdRef");
    CWindowSize& size = inputs.size;
    const CGbXmlOutline outline = ReadGbXmlOutline(units, opening);
    if (outline.IsUsable()) {
        TakeOutlineSize(*this, outline, size);
        return result;
    }
    NoteUnusableGbXmlOutline(*this, outline);
    const CGbXmlRectangle rectangle = ReadGbXmlRectangleOf(units, opening);
    if (const std::optional<float> height = InRange(rectangle.height, kSizeRange)) {
        size.height = *height;
    } else {
        NoteGbXmlDefault(*this, rectangle.heightElement, kNoHeight);
    }
    if (const std::optional<float> width = InRange(rectangle.width, kSizeRange)) {
        size.width = *width;
    } else {
        NoteGbXmlDefault(*this, rectangle.widthElement, kNoWidth);
    }
    return result;
}

// A window type matches only a reference that was given; the frame's width is in the length unit
// of the file being imported.
int CWindow::ApplyGbXmlConstruction(const XmlElem& element) {
    if (gbXmlWindowType.empty() || ReadXmlString(element, "id") != gbXmlWindowType) {
        return 1;
    }
    CAppContext* context = GetAppContext();
    const CGbXmlUnits units = context != nullptr ? context->State<CGbXmlUnits>() : CGbXmlUnits{};
    const XmlElem* uValue = FindGbXmlChild(element, "u-value");
    const XmlElem* solarFactor = FindGbXmlChild(element, "solarheatgaincoeff");
    const XmlElem* frame = FindGbXmlChild(element, "frame");
    const XmlElem* frameWidth = frame != nullptr ? FindGbXmlChild(*frame, "width") : nullptr;
    if (const auto read =
            uValue ? ReadGbXmlFloat(units, *uValue, XmlUnit::UValue, kPaneUValueRange, this) : std::nullopt) {
        inputs.glazing.uValuePane = *read;
        inputs.glazing.ownWindowType = 1;
    } else {
        NoteGbXmlDefault(*this, uValue, kNoUValue);
    }
    if (const auto read =
            solarFactor ? ReadGbXmlFloat(units, *solarFactor, XmlUnit::None, kSolarFactorRange) : std::nullopt) {
        inputs.shading.constFactor = *read;
        inputs.shading.ownConstShading = 1;
    } else {
        NoteGbXmlDefault(*this, solarFactor, kNoSolarFactor);
    }
    if (const auto read =
            frameWidth ? ReadGbXmlFloat(units, *frameWidth, XmlUnit::Length, kFrameWidthRange, this) : std::nullopt) {
        inputs.size.frameWidth = *read;
        inputs.size.frameWidthGiven = 1;
    } else {
        NoteGbXmlDefault(*this, frameWidth, kNoFrameWidth);
    }
    return 1;
}
