// envelope/RoofGbXml.cpp: a roof of a gbXML file with its skylights.
#include "envelope/Roof.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "model/GbXmlRoom.h"
#include "xml/XmlElem.h"

#include <array>
#include <cmath>

namespace {

constexpr std::string_view kNoTilt = "Takvinkelen er ikke gitt i importfilen";
constexpr std::string_view kNoSize = "Data for arealet til takelementet mangler i importfilen";
constexpr std::array<std::string_view, 2> kSkylights{"FixedSkylight", "OperableSkylight"};

// A tilt is checked once it is an inclination.
constexpr CXmlRange kAnyAngle{-HUGE_VALF, HUGE_VALF};

} // namespace

int CRoof::ImportGbXml(const XmlElem& surface, std::string_view, const CGbXmlSurfaceContext& context) {
    const CGbXmlUnits& units = context.units;
    // The room is asked which way the outline faces only where the rectangle leaves it a value.
    const auto readGeometry = [this, &units, &context](const XmlElem& geometry,
                                                       const CGbXmlOutline& outline) {
        const bool given =
            FindGbXmlChild(geometry, "azimuth") != nullptr && FindGbXmlChild(geometry, "tilt") != nullptr;
        ImportGbXmlGeometry(geometry, units, given ? CGbXmlFacing{} : FacingOutOf(outline, context.room, true));
    };
    return ImportGbXmlWithOpenings(surface, context, readGeometry, kNoSize, kSkylights, {});
}

// The outline's tilt stands in for the rectangle's where the rectangle gives none; a tilt past
// vertical, which only the rectangle can give since an outline is turned to face up, is folded.
void CRoof::ImportGbXmlGeometry(const XmlElem& geometry, const CGbXmlUnits& units,
                                const CGbXmlFacing& outline) {
    ImportGbXmlDirection(geometry, units, kDirectionRange, outline, true, direction);
    const XmlElem* tilt = FindGbXmlChild(geometry, "tilt");
    std::optional<float> read;
    if (tilt != nullptr) {
        read = ReadGbXmlFloat(units, *tilt, XmlUnit::None, kAnyAngle);
    } else if (outline.tilt) {
        read = static_cast<float>(*outline.tilt);
    }
    if (read && *read > 90.0f) {
        read = 180.0f - *read;
    }
    if (read && kInclinationRange.Contains(*read)) {
        inclination = *read;
    } else {
        NoteGbXmlDefault(*this, tilt, kNoTilt);
    }
}
