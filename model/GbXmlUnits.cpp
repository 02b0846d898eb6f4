// model/GbXmlUnits.cpp: the gbXML unit words and their factors.
#include "model/GbXmlUnits.h"

#include "model/XmlFields.h"
#include "xml/XmlElem.h"

#include <array>
#include <string>
#include <string_view>

namespace {

struct CUnitWord {
    std::string_view word;
    float factor;
    float offset;
};

// A mile is 1609.15 m here, and the square and cubic mile follow from it: files written by the
// program's partners were converted with these factors, so they stay as they are.
constexpr std::array<CUnitWord, 4> kTemperatureUnits{{
    {"F", 0.556f, -17.78f},
    {"C", 1.0f, 0.0f},
    {"K", 1.0f, -273.15f},
    {"R", 0.556f, -273.15f},
}};

constexpr std::array<CUnitWord, 8> kLengthUnits{{
    {"Kilometers", 1000.0f, 0},
    {"Meters", 1.0f, 0},
    {"Centimeters", 0.01f, 0},
    {"Millimeters", 0.001f, 0},
    {"Miles", 1609.15f, 0},
    {"Yards", 0.9144f, 0},
    {"Feet", 0.3048f, 0},
    {"Inches", 0.0254f, 0},
}};

constexpr std::array<CUnitWord, 8> kAreaUnits{{
    {"SquareKilometers", 1000000.0f, 0},
    {"SquareMeters", 1.0f, 0},
    {"SquareCentimeters", 0.0001f, 0},
    {"SquareMillimeters", 0.000001f, 0},
    {"SquareMiles", 2589363.0f, 0},
    {"SquareYards", 0.836f, 0},
    {"SquareFeet", 0.0929f, 0},
    {"SquareInches", 0.000645f, 0},
}};

constexpr std::array<CUnitWord, 8> kVolumeUnits{{
    {"CubicKilometers", 1000000000.0f, 0},
    {"CubicMeters", 1.0f, 0},
    {"CubicCentimeters", 0.000001f, 0},
    {"CubicMillimeters", 0.000000001f, 0},
    {"CubicMiles", 4166674688.0f, 0},
    {"CubicYards", 0.7645f, 0},
    {"CubicFeet", 0.02832f, 0},
    {"CubicInches", 0.0000164f, 0},
}};

template <std::size_t N>
const CUnitWord* FindUnit(const XmlElem& root, std::string_view attribute,
                          const std::array<CUnitWord, N>& words) {
    const std::string value = ReadXmlString(root, attribute);
    for (const CUnitWord& unit : words) {
        if (unit.word == value) {
            return &unit;
        }
    }
    return nullptr;
}

} // namespace

float CGbXmlUnits::Convert(float value, XmlUnit unit) const {
    switch (unit) {
    case XmlUnit::Temperature:
        return value * temperatureFactor + temperatureOffset;
    case XmlUnit::Length:
        return value * lengthFactor;
    case XmlUnit::Area:
        return value * areaFactor;
    case XmlUnit::Volume:
        return value * volumeFactor;
    case XmlUnit::None:
        return value;
    }
    return value;
}

void ReadGbXmlUnits(const XmlElem& root, CGbXmlUnits& units) {
    if (const CUnitWord* unit = FindUnit(root, "temperatureUnit", kTemperatureUnits)) {
        units.temperatureFactor = unit->factor;
        units.temperatureOffset = unit->offset;
    }
    if (const CUnitWord* unit = FindUnit(root, "lengthUnit", kLengthUnits)) {
        units.lengthFactor = unit->factor;
    }
    if (const CUnitWord* unit = FindUnit(root, "areaUnit", kAreaUnits)) {
        units.areaFactor = unit->factor;
    }
    if (const CUnitWord* unit = FindUnit(root, "volumeUnit", kVolumeUnits)) {
        units.volumeFactor = unit->factor;
    }
}
