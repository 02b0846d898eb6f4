// envelope/RoofGbXml.cpp: a roof of a gbXML file with its skylights.
#include "envelope/Roof.h"

#include "model/GbXmlFields.h"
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
    return ImportGbXmlWithOpenings(
        surface, units, [this, &units](const XmlElem& geometry) { ImportGbXmlGeometry(geometry, units); },
        kNoSize, kSkylights, {});
}

void CRoof::ImportGbXmlGeometry(const XmlElem& geometry, const CGbXmlUnits& units) {
    ImportGbXmlDirection(geometry, units, kDirectionRange, direction);
    const XmlElem* tilt = FindGbXmlChild(geometry, "tilt");
    std::optional<float> read = tilt != nullptr ? ReadGbXmlFloat(units, *tilt, XmlUnit::None, kAnyAngle) : std::nullopt;
    if (read && *read > 90.0f) {
        read = 180.0f - *read;
    }
    if (read && kInclinationRange.Contains(*read)) {
        inclination = *read;
    } else {
        NoteGbXmlDefault(*this, tilt, kNoTilt);
    }
}
