// envelope/DoorGbXml.cpp: a door opening of a gbXML wall and the U-value of its construction.
#include "envelope/Door.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "xml/XmlElem.h"

namespace {

// Reads a door opening's area and construction reference, then takes the U-value from the
// construction whose id equals that reference. ImportGbXml has to run first, because
// ApplyGbXmlConstruction compares against the reference it stores. A value that cannot be read
// leaves the door's current one in place.
constexpr std::string_view kNoSize = "Høyde eller bredde for døren mangler i importfilen";
constexpr std::string_view kNoUValue = "U-verdi for døren mangler i importfilen";

} // namespace

int CDoor::ImportGbXml(const XmlElem& opening, const CGbXmlUnits& units) {
    const int result = ReadGbXmlHeader(opening);
    gbXmlConstruction = ReadXmlString(opening, "constructionIdRef");
    if (const std::optional<float> read = ReadGbXmlAreaOrNote(units, opening, *this, kAreaRange, kNoSize)) {
        area = *read;
    }
    return result;
}

// A construction matches only a reference that was given.
int CDoor::ApplyGbXmlConstruction(const XmlElem& element) {
    if (gbXmlConstruction.empty() || ReadXmlString(element, "id") != gbXmlConstruction) {
        return 1;
    }
    const XmlElem* uValue = FindGbXmlChild(element, "u-value");
    const std::optional<float> read =
        uValue != nullptr ? ReadGbXmlFloat(CGbXmlUnits{}, *uValue, XmlUnit::UValue, kUValueRange, this)
                          : std::nullopt;
    if (read) {
        // Value and flag change together, so the U-value read counts as the user's own; without a
        // readable one both stay as they were.
        data.uValue = *read;
        data.ownUValue = 1;
    } else {
        NoteGbXmlDefault(*this, uValue, kNoUValue);
    }
    return 1;
}
