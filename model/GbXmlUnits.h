// model/GbXmlUnits.h: the unit factors of gbXML files, and the unit kinds the XML readers convert by.
#pragma once

class XmlElem;

// What a number read from XML measures; the gbXML readers convert by it into the program's
// units, the project-XML readers pass None.
enum class XmlUnit { Temperature, Length, Area, Volume, None };

// Program-wide state, reached through CAppContext::State<CGbXmlUnits>(): the factors of the
// gbXML file imported last. Every import starts them again at "no conversion", so that a file
// without a unit is never read in the units of the file before it.
struct CGbXmlUnits {
    float temperatureFactor = 1; // [°C per file unit]
    float temperatureOffset = 0; // [°C]
    float lengthFactor = 1;      // [m per file unit]
    float areaFactor = 1;        // [m² per file unit]
    float volumeFactor = 1;      // [m³ per file unit]

    // `value` in the program's unit: temperatures × factor + offset, the others × their factor.
    float Convert(float value, XmlUnit unit) const;
};

// Sets the factors from the root's "temperatureUnit", "lengthUnit", "areaUnit" and
// "volumeUnit"; an absent attribute, or a word that names no known unit (matched exactly),
// leaves its factor as it was.
void ReadGbXmlUnits(const XmlElem& root, CGbXmlUnits& units);
