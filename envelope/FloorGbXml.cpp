// envelope/FloorGbXml.cpp: a floor of a gbXML file, on the ground or over outdoor air.
#include "envelope/Floor.h"

#include "model/GbXmlFields.h"
#include "xml/XmlElem.h"

namespace {

constexpr std::string_view kNoArea = "Arealet til gulvet er ikke gitt i importfilen";

} // namespace

int CFloor::ImportGbXml(const XmlElem& surface, std::string_view surfaceType, const CGbXmlUnits& units) {
    int result = ReadGbXmlSurfaceHeader(surface);
    inputs.floorType = surfaceType == "RaisedFloor" ? FloorType::kOutdoorAir : FloorType::kGround;
    if (const XmlElem* geometry = FindGbXmlChild(surface, "rectangulargeometry")) {
        result = ImportGbXmlArea(*geometry, units, kNoArea);
    }
    return result;
}
