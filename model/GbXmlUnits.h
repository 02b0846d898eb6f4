// model/GbXmlUnits.h: the unit factors of gbXML files, and the unit kinds the XML readers convert by.
#pragma once

#include <optional>
#include <string_view>

class XmlElem;

// What a number read from XML measures; the gbXML readers convert by it into the program's
// units, the project-XML readers pass None. The file's root gives units for the first four; the
// others are known only from a value's own "unit" attribute.
enum class XmlUnit {
    Temperature,   // [°C]
    Length,        // [m]
    Area,          // [m²]
    Volume,        // [m³]
    PowerPerArea,  // [W/m²]
    HeatPerPerson, // [W]
    Persons,       // a count of persons
    AreaPerPerson, // [m²]
    UValue,        // [W/(m²K)]
    Density,       // [kg/m³]
    SpecificHeat,  // [J/(kg K)]
    None,
};

// Program-wide state, reached through CAppContext::State<CGbXmlUnits>(): the factors of the
// gbXML file imported last. Every import starts them again at "no conversion", so that a file
// without a unit is never read in the units of the file before it.
struct CGbXmlUnits {
    float temperatureFactor = 1; // [°C per file unit]
    float temperatureOffset = 0; // [°C]
    float lengthFactor = 1;      // [m per file unit]
    float areaFactor = 1;        // [m² per file unit]
    float volumeFactor = 1;      // [m³ per file unit]

    // `value` in the program's unit: temperatures × factor + offset, lengths, areas and volumes
    // × their factor; the other kinds unchanged.
    float Convert(float value, XmlUnit unit) const;
};

// A unit word of the gbXML schema: value × factor + offset is the value in the program's unit.
struct CGbXmlUnitWord {
    float factor = 1;
    float offset = 0;
};

// The word `word` of a value of kind `unit` as the schema names it (matched exactly); nothing for
// a word the schema has not for that kind, and for the kind None.
std::optional<CGbXmlUnitWord> FindGbXmlUnitWord(XmlUnit unit, std::string_view word);

// Sets the factors from the root's "temperatureUnit", "lengthUnit", "areaUnit" and
// "volumeUnit"; an absent attribute, or a word that names no known unit (matched exactly),
// leaves its factor as it was.
void ReadGbXmlUnits(const XmlElem& root, CGbXmlUnits& units);
