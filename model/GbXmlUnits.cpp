// model/GbXmlUnits.cpp: the gbXML unit words and their factors: those of the root and those of a
// value's own "unit" attribute.
#include "model/GbXmlUnits.h"

#include "model/XmlFields.h"
#include "xml/XmlElem.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {

// Turns gbXML numbers into the program's units by value × factor + offset, with one table of unit
// words for each kind. WordsOf picks the table and FindGbXmlUnitWord searches it. ReadGbXmlUnits
// looks up the root's four words there and stores what it finds in the CGbXmlUnits it is given,
// which Convert then applies, so a file's root has to be read before its numbers are converted. A
// word missing from its table leaves the stored factors alone.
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

// The square foot is rounded here to 0.0929, while kAreaPerPersonUnits has 0.09290304: 1000 square
// feet give 92.9 m² by this table and 92.903 m² by that one.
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

// The words of a value's own "unit" attribute for the kinds the root gives no unit for.
constexpr std::array<CUnitWord, 2> kPowerPerAreaUnits{{
    {"WattPerSquareMeter", 1.0f, 0},
    {"WattPerSquareFoot", 10.7639104f, 0},
}};

// A person's heat gain: the schema's words per person, and its words of a power as well.
constexpr std::array<CUnitWord, 4> kHeatPerPersonUnits{{
    {"WattPerPerson", 1.0f, 0},
    {"BtuPerHourPerson", 0.29307107f, 0},
    {"Watt", 1.0f, 0},
    {"BtuPerHour", 0.29307107f, 0},
}};

// The factor changes nothing, but the entry lets a lookup tell the known word from an unknown one.
constexpr std::array<CUnitWord, 1> kPersonsUnits{{{"NumberOfPeople", 1.0f, 0}}};

constexpr std::array<CUnitWord, 2> kAreaPerPersonUnits{{
    {"SquareMPerPerson", 1.0f, 0},
    {"SquareFtPerPerson", 0.09290304f, 0},
}};

constexpr std::array<CUnitWord, 2> kUValueUnits{{
    {"WPerSquareMeterK", 1.0f, 0},
    {"BtuPerHourSquareFtF", 5.678263f, 0},
}};

// The two pound factors agree: a cubic foot holds 1728 cubic inches, and 16.018463 × 1728 is about
// 27679.9.
constexpr std::array<CUnitWord, 4> kDensityUnits{{
    {"KgPerCubicM", 1.0f, 0},
    {"GramsPerCubicCm", 1000.0f, 0},
    {"LbsPerCubicFt", 16.018463f, 0},
    {"LbsPerCubicIn", 27679.905f, 0},
}};

constexpr std::array<CUnitWord, 2> kSpecificHeatUnits{{
    {"JPerKgK", 1.0f, 0},
    {"BTUPerLbF", 4186.8f, 0},
}};

// The tables differ in length, so they are handed out as spans. These stay valid after the return
// because the arrays live as long as the program.
std::span<const CUnitWord> WordsOf(XmlUnit unit) {
    switch (unit) {
    case XmlUnit::Temperature:
        return kTemperatureUnits;
    case XmlUnit::Length:
        return kLengthUnits;
    case XmlUnit::Area:
        return kAreaUnits;
    case XmlUnit::Volume:
        return kVolumeUnits;
    case XmlUnit::PowerPerArea:
        return kPowerPerAreaUnits;
    case XmlUnit::HeatPerPerson:
        return kHeatPerPersonUnits;
    case XmlUnit::Persons:
        return kPersonsUnits;
    case XmlUnit::AreaPerPerson:
        return kAreaPerPersonUnits;
    case XmlUnit::UValue:
        return kUValueUnits;
    case XmlUnit::Density:
        return kDensityUnits;
    case XmlUnit::SpecificHeat:
        return kSpecificHeatUnits;
    // An empty span makes the search find nothing for this kind, whatever the word.
    case XmlUnit::None:
        return {};
    }
    return {};
}

} // namespace

// Only temperatures need an offset, as their scales have different zeros: with F stored, 68 gives
// 68 × 0.556 − 17.78 = 20.03 °C. The offset makes this right for temperatures but not for
// temperature differences.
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
    // The root has no unit for these kinds, so there is no stored factor to apply; a value's own
    // unit word has to be looked up with FindGbXmlUnitWord instead.
    case XmlUnit::PowerPerArea:
    case XmlUnit::HeatPerPerson:
    case XmlUnit::Persons:
    case XmlUnit::AreaPerPerson:
    case XmlUnit::UValue:
    case XmlUnit::Density:
    case XmlUnit::SpecificHeat:
    case XmlUnit::None:
        return value;
    }
    return value;
}

// The comparison heeds case, so "feet" finds nothing where "Feet" gives 0.3048. The result is a
// copy of the table's numbers.
std::optional<CGbXmlUnitWord> FindGbXmlUnitWord(XmlUnit unit, std::string_view word) {
    for (const CUnitWord& known : WordsOf(unit)) {
        if (known.word == word) {
            return CGbXmlUnitWord{known.factor, known.offset};
        }
    }
    return std::nullopt;
}

void ReadGbXmlUnits(const XmlElem& root, CGbXmlUnits& units) {
    const auto word = [&root](std::string_view attribute, XmlUnit unit) {
        return FindGbXmlUnitWord(unit, ReadXmlString(root, attribute));
    };
    if (const auto unit = word("temperatureUnit", XmlUnit::Temperature)) {
        // Factor and offset change together, since an offset left from another scale would shift
        // every temperature: going from K to C must bring it back from −273.15 to 0.
        units.temperatureFactor = unit->factor;
        units.temperatureOffset = unit->offset;
    }
    // The offset is dropped here and below because it is 0 throughout the length, area and volume
    // tables.
    if (const auto unit = word("lengthUnit", XmlUnit::Length)) {
        units.lengthFactor = unit->factor;
    }
    if (const auto unit = word("areaUnit", XmlUnit::Area)) {
        units.areaFactor = unit->factor;
    }
    if (const auto unit = word("volumeUnit", XmlUnit::Volume)) {
        units.volumeFactor = unit->factor;
    }
}
