// The unit factors of gbXML files: the words of a root, what a missing or unknown word keeps,
// and the range test made in the program's unit.
#include "model/GbXmlUnits.h"
#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/TestContext.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// An empty list gives a root without attributes, standing for a file that names no units. The
// caller owns the root; the tests dereference the temporary inside the call, where it lives until
// the full expression ends.
std::unique_ptr<XmlElem> RootWith(std::initializer_list<std::pair<const char*, const char*>> attributes) {
    auto root = std::make_unique<XmlElem>("gbXML");
    for (const auto& [name, value] : attributes) {
        root->AddAttributeNamed(name, value);
    }
    return root;
}

TEST(GbXmlUnits, EachWordSetsItsFactor) {
    struct Case {
        const char* attribute;
        const char* word;
        XmlUnit unit;
        // Ten shows factor and offset together: for F, 10 * 0.556 - 17.78 gives -12.22.
        float tenConverted; // 10 file units in the program's unit
    };
    const Case cases[] = {
        {"temperatureUnit", "F", XmlUnit::Temperature, 10 * 0.556f - 17.78f},
        {"temperatureUnit", "K", XmlUnit::Temperature, 10 - 273.15f},
        {"temperatureUnit", "R", XmlUnit::Temperature, 10 * 0.556f - 273.15f},
        {"temperatureUnit", "C", XmlUnit::Temperature, 10},
        {"lengthUnit", "Feet", XmlUnit::Length, 3.048f},
        {"lengthUnit", "Miles", XmlUnit::Length, 16091.5f},
        {"lengthUnit", "Millimeters", XmlUnit::Length, 0.01f},
        {"lengthUnit", "Kilometers", XmlUnit::Length, 10000},
        {"areaUnit", "SquareFeet", XmlUnit::Area, 0.929f},
        {"areaUnit", "SquareMiles", XmlUnit::Area, 25893630},
        {"volumeUnit", "CubicFeet", XmlUnit::Volume, 0.2832f},
        {"volumeUnit", "CubicMiles", XmlUnit::Volume, 41666746880.0f},
        {"volumeUnit", "CubicInches", XmlUnit::Volume, 0.000164f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // A factor outlives the read that set it, so each case needs fresh units, or an earlier
        // word of the same kind could hide a failing one.
        CGbXmlUnits units;
        ReadGbXmlUnits(*RootWith({{c.attribute, c.word}}), units);
        EXPECT_FLOAT_EQ(units.Convert(10, c.unit), c.tenConverted);
        EXPECT_EQ(units.Convert(10, XmlUnit::None), 10);
    }
}

TEST(GbXmlUnits, MissingAndUnknownWordsKeepTheFactorsOfTheLastImport) {
    CGbXmlUnits units;
    ReadGbXmlUnits(*RootWith({}), units);
    EXPECT_EQ(units.Convert(20, XmlUnit::Temperature), 20);
    ReadGbXmlUnits(*RootWith({{"temperatureUnit", "F"}, {"lengthUnit", "Feet"}}), units);
    // Matching is case-sensitive, so "f" is as unknown as "Furlongs" and both keep the earlier
    // factors, while the area word in the same root still takes effect. 50 then gives 27.8 - 17.78
    // = 10.02.
    ReadGbXmlUnits(
        *RootWith({{"temperatureUnit", "f"}, {"lengthUnit", "Furlongs"}, {"areaUnit", "SquareFeet"}}), units);
    EXPECT_FLOAT_EQ(units.Convert(50, XmlUnit::Temperature), 50 * 0.556f - 17.78f);
    EXPECT_FLOAT_EQ(units.Convert(10, XmlUnit::Length), 3.048f);
    EXPECT_FLOAT_EQ(units.Convert(10, XmlUnit::Area), 0.929f);
    EXPECT_EQ(units.Convert(10, XmlUnit::Volume), 10);
}

// A limit is given in the program's unit, so a value in another unit is checked once converted.
TEST(GbXmlUnits, RangesApplyToTheConvertedValue) {
    CTestContext test;
    // The units go into the context's shared state because the float reader below is handed only
    // the context and must find them there.
    ReadGbXmlUnits(*RootWith({{"temperatureUnit", "F"}, {"lengthUnit", "Millimeters"}}),
                   test.Context().State<CGbXmlUnits>());
    const CXmlReadContext context(test.Context());
    XmlElem space("Space");
    space.AddAttributeNamed("temperature", "68");
    space.AddAttributeNamed("height", "2500");
    float temperature = 0;
    float height = 0;
    // The raw 68 lies outside -40 to 40, so this read succeeds only if conversion comes first: 68
    // * 0.556 - 17.78 = 20.03.
    EXPECT_EQ(ReadXmlFloat(context, space, "temperature", temperature, -40, 40, XmlUnit::Temperature),
              kXmlRead);
    EXPECT_NEAR(temperature, 20.03f, 0.01f);
    EXPECT_EQ(ReadXmlFloat(context, space, "height", height, 0, 10, XmlUnit::Length), kXmlRead);
    EXPECT_FLOAT_EQ(height, 2.5f);
    // 2500 mm is 2.5, inside 0 to 10 above but over the limit of 2 here. The one logged message
    // belongs to this refusal; the two good reads add none.
    EXPECT_EQ(ReadXmlFloat(context, space, "height", height, 0, 2, XmlUnit::Length), kXmlBadValue);
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
