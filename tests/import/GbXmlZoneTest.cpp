// A gbXML room as a zone: the systems its condition type asks for, its gains, its air tightness,
// and the values the zone refuses.
#include "FixtureFiles.h"
#include "GbXmlFixture.h"

#include "envelope/Wall.h"
#include "model/ElementType.h"
#include "model/TERVAKError.h"
#include "model/ValidationMessages.h"
#include "services/Heating.h"
#include "services/IntGain.h"

#include <gtest/gtest.h>

#include <map>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;
namespace T = ElementType;

constexpr const char* kNoLeakage =
    "<IMPORTMELDING: Lekkasjetall er ikke gitt i importfilen; beholder standardverdien>";
constexpr const char* kNoCondition =
    "<IMPORTMELDING: 'conditionType' er ikke gitt i importfilen; antar at rommet er oppvarmet>";

// One room of `children` and `attributes`, imported with the building's air tightness 2.
CZone& ImportRoom(CGbXmlFixture& f, std::string_view children, std::string_view attributes) {
    const std::string building =
        "<Building id=\"b1\"><InfiltrationFlow><BlowerDoorValue>2</BlowerDoorValue></InfiltrationFlow>" +
        Space("s1", "<Name>Rom</Name>" + std::string(children), attributes) + "</Building>";
    EXPECT_EQ(f.ImportBody(Campus(building)), 1);
    return f.ZoneNamed("Rom");
}

// Each system is named by its kind's title, as the run's check wants every element named.
TEST(GbXmlZone, TheConditionTypeChoosesTheSystems) {
    struct Case {
        const char* attributes;
        std::vector<int> children;
        const char* note;
    };
    const Case cases[] = {
        {R"(conditionType="NaturallyVentedOnly")", {T::IntGain}, ""},
        {R"(conditionType="Unconditioned")", {T::Cav, T::IntGain}, ""},
        {R"(conditionType="Heated")", {T::Heating, T::Cav, T::IntGain}, ""},
        {R"(conditionType="Cooled")", {T::Cooling, T::Cav, T::IntGain}, ""},
        {R"(conditionType="HeatedAndCooled")", {T::Heating, T::Cooling, T::Cav, T::IntGain}, ""},
        {"", {T::Heating, T::Cav, T::IntGain}, kNoCondition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CGbXmlFixture f;
        const CZone& zone = ImportRoom(f, "<Area>20</Area>", c.attributes);
        EXPECT_EQ(CGbXmlFixture::ChildTypes(zone), c.children);
        EXPECT_EQ(zone.GetComment(), c.note);
        const std::map<int, std::string> names{{T::Heating, "Oppvarming"},
                                               {T::Cooling, "Lokal kjøling"},
                                               {T::Cav, "CAV-ventilasjon"},
                                               {T::IntGain, "Internlaster"}};
        for (const auto& child : zone.GetChildren()) {
            EXPECT_EQ(child->GetNameText(), names.at(child->GetType()));
        }
    }
}

TEST(GbXmlZone, SensiblePersonsGainsAndPowersReachEveryMonth) {
    CGbXmlFixture f;
    const CZone& zone = ImportRoom(f,
                                   "<Area>50</Area><PeopleNumber>10</PeopleNumber>"
                                   R"(<PeopleHeatGain heatGainType="Latent">40</PeopleHeatGain>)"
                                   R"(<PeopleHeatGain heatGainType="Sensible">70</PeopleHeatGain>)"
                                   "<LightPowerPerArea>8</LightPowerPerArea><EquipPowerPerArea>12</EquipPowerPerArea>",
                                   R"(conditionType="Heated")");
    const CIntGainValues& gains = CGbXmlFixture::Child<CIntGain>(zone, T::IntGain).GetValues();
    for (int month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_FLOAT_EQ(gains.personsOn[static_cast<std::size_t>(month)], 14.0f);
        EXPECT_FLOAT_EQ(gains.lightingOn[static_cast<std::size_t>(month)], 8.0f);
        EXPECT_FLOAT_EQ(gains.equipmentOn[static_cast<std::size_t>(month)], 12.0f);
    }
}

// A room without area has no persons' gain rather than an endless one; a power the internal
// gains would refuse keeps the gains' own.
TEST(GbXmlZone, GainsTheInternalGainsWouldRefuseAreNotTaken) {
    CGbXmlFixture f;
    const CIntGainValues defaults = CIntGain(&f.document, nullptr).GetValues();
    const CZone& zone = ImportRoom(f,
                                   "<Area>0</Area><PeopleNumber>10</PeopleNumber>"
                                   R"(<PeopleHeatGain heatGainType="Sensible">70</PeopleHeatGain>)"
                                   "<LightPowerPerArea>-3</LightPowerPerArea><EquipPowerPerArea>9</EquipPowerPerArea>",
                                   R"(conditionType="Heated")");
    const CIntGainValues& gains = CGbXmlFixture::Child<CIntGain>(zone, T::IntGain).GetValues();
    EXPECT_FLOAT_EQ(zone.GetValues().floorArea, 0.0f);
    EXPECT_FLOAT_EQ(gains.personsOn[6], 0.0f);
    EXPECT_EQ(gains.lightingOn, defaults.lightingOn);
    EXPECT_FLOAT_EQ(gains.equipmentOn[6], 9.0f);
}

// Each gain is taken in the unit its own "unit" attribute names, whatever the file's units; a unit
// the schema does not name leaves the value as written, with a note. The expected values are
// worked out by hand: 1 W/ft² = 10.764 W/m²; 4 persons of 250 Btu/h (73.27 W) on 1000 ft²
// (92.9 m² by the file's area unit) = 3.155 W/m²; 75 W per 200 ft² (18.58 m²) = 4.036 W/m².
TEST(GbXmlZone, GainsAreTakenInTheUnitsTheirOwnAttributesName) {
    struct Case {
        const char* room;
        float lighting;  // [W/m²]
        float equipment; // [W/m²]
        float persons;   // [W/m²]
        const char* note;
    };
    const Case cases[] = {
        {"Watt per kvadratfot", 10.764f, 13.993f, 3.155f, nullptr},
        {"Areal per person", 8.0f, 0.0f, 4.036f, nullptr},
        {"Ukjent enhet", 9.0f, 0.0f, 0.0f,
         "<IMPORTMELDING: Ukjent enhet 'WattPerSquareMetre' for LightPowerPerArea i importfilen; verdien er "
         "tatt som den st\xC3\xA5r>"},
        {"Uten enhet", 7.0f, 0.0f, 0.0f, nullptr},
    };
    CGbXmlFixture f;
    ASSERT_EQ(f.Import(import_test::ReadFixture("gbxml-enheter.xml")), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const CZone& zone = f.ZoneNamed(c.room);
        const CIntGainValues& gains = CGbXmlFixture::Child<CIntGain>(zone, T::IntGain).GetValues();
        EXPECT_NEAR(gains.lightingOn[0], c.lighting, 0.001f);
        EXPECT_NEAR(gains.equipmentOn[0], c.equipment, 0.001f);
        EXPECT_NEAR(gains.personsOn[0], c.persons, 0.001f);
        EXPECT_EQ(zone.GetComment().find("Ukjent enhet") != std::string::npos, c.note != nullptr);
        if (c.note != nullptr) {
            EXPECT_NE(zone.GetComment().find(c.note), std::string::npos);
        }
    }
}

// The design temperature in °F of a file in °C, and a U-value in Btu/(h ft² °F) (5.678 W/(m² K)
// each).
TEST(GbXmlZone, TemperaturesAndUValuesAreTakenInTheirOwnUnits) {
    CGbXmlFixture f;
    ASSERT_EQ(f.Import(import_test::ReadFixture("gbxml-enheter.xml")), 1);
    const CZone& zone = f.ZoneNamed("Watt per kvadratfot");
    EXPECT_NEAR(CGbXmlFixture::Child<CHeating>(zone, T::Heating).GetValues().setPointOn, 20.03f, 0.01f);
    CConstructionData data;
    CGbXmlFixture::Child<CWall>(zone, T::Wall).GetConstructionData(data);
    EXPECT_NEAR(data.uValue, 0.284f, 0.001f);
    EXPECT_TRUE(f.Messages().empty());
}

TEST(GbXmlZone, TheLeakageComesFromTheRoomElseTheBuildingElseTheZoneDefault) {
    struct Case {
        const char* children;
        float leakage;
        const char* note;
    };
    CGbXmlFixture defaults;
    const float zoneDefault = CZone(&defaults.document, &defaults.project).GetValues().leakageN50;
    const Case cases[] = {
        {"<InfiltrationFlow><BlowerDoorValue>0.6</BlowerDoorValue></InfiltrationFlow>", 0.6f, ""},
        {"", 2.0f, ""}, // the building's
        {"<InfiltrationFlow><Name>Målt</Name></InfiltrationFlow>", zoneDefault, kNoLeakage},
        {"<InfiltrationFlow><BlowerDoorValue/></InfiltrationFlow>", zoneDefault, kNoLeakage},
        {"<InfiltrationFlow><BlowerDoorValue>0</BlowerDoorValue></InfiltrationFlow>", zoneDefault,
         "<IMPORTMELDING: Verdien '0' for BlowerDoorValue i importfilen er utenfor gyldig område; "
         "beholder standardverdien>"},
        {"<InfiltrationFlow><BlowerDoorValue>250</BlowerDoorValue></InfiltrationFlow>", zoneDefault,
         "<IMPORTMELDING: Verdien '250' for BlowerDoorValue i importfilen er utenfor gyldig område; "
         "beholder standardverdien>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        CGbXmlFixture f;
        const CZone& zone = ImportRoom(f, c.children, R"(conditionType="NaturallyVentedOnly")");
        EXPECT_FLOAT_EQ(zone.GetValues().leakageN50, c.leakage);
        EXPECT_EQ(zone.GetComment(), c.note);
    }
}

// A room without children has no name either: it is named by its id.
TEST(GbXmlZone, ARoomWithoutChildrenTakesOnlyItsIdAndGbXmlZone) {
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(R"(<Building id="b1"><Space id="tom" zoneIdRef="z9"/></Building>)")), 1);
    ASSERT_EQ(f.Zones().size(), 1u);
    const CZone& zone = *f.Zones()[0];
    EXPECT_EQ(zone.GetStoredKey(), "tom");
    EXPECT_EQ(zone.GetGbXmlZoneRef(), "z9");
    EXPECT_EQ(zone.GetNameText(), "tom");
    EXPECT_EQ(zone.GetComment(),
              Note("Rommet har ikke noe navn i importfilen; sonen har fått id-en 'tom' som navn"));
    EXPECT_TRUE(zone.GetChildren().empty());
    EXPECT_EQ(zone.GetValues(), CZone(&f.document, &f.project).GetValues());
}

// A run refuses a zone without a name: a room the file does not name, or names with nothing, is
// named by its id, and one without an id either by the key its zone is given; the input check then
// finds the zone's name.
TEST(GbXmlZone, ARoomWithoutANameIsNamedByItsId) {
    struct Case {
        const char* name;
        std::string space;
        const char* zoneName; // null: the zone's key
        bool noted;
    };
    const Case cases[] = {
        {"a room with a name", Space("s1", "<Name>Stue</Name><Area>20</Area>"), "Stue", false},
        {"a room without a name", Space("s1", "<Area>20</Area>"), "s1", true},
        {"a room with an empty name", Space("s1", "<Name/><Area>20</Area>"), "s1", true},
        {"a room without name and id", R"(<Space conditionType="Heated"><Area>20</Area></Space>)", nullptr,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(c.space))), 1);
        ASSERT_EQ(f.Zones().size(), 1u);
        CZone& zone = *f.Zones()[0];
        const std::string expected = c.zoneName != nullptr ? std::string(c.zoneName) : zone.GetKey();
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(zone.GetNameText(), expected);
        const std::string note =
            Note("Rommet har ikke noe navn i importfilen; sonen har fått id-en '" + expected + "' som navn");
        EXPECT_EQ(zone.GetComment().find(note) != std::string::npos, c.noted) << zone.GetComment();
        CErrorList errors;
        zone.Validate(errors, 0);
        for (const auto& record : errors) {
            EXPECT_NE(record->GetMessageId(), ZoneMessage::kNoName.id);
        }
    }
}

// "1 200" read as far as it looks like a number was an area of 1: a value of several numbers is
// refused with a note that quotes it, and a decimal comma is read as one.
TEST(GbXmlZone, AValueOfSeveralNumbersIsRefusedAndADecimalCommaRead) {
    CGbXmlFixture f;
    const CZone& zone = ImportRoom(f,
                                   "<Area>1 200</Area><Volume>2,5</Volume><InfiltrationFlow>"
                                   "<BlowerDoorValue>1,5,0</BlowerDoorValue></InfiltrationFlow>",
                                   R"(conditionType="NaturallyVentedOnly")");
    const CZoneValues defaults = CZone(&f.document, &f.project).GetValues();
    EXPECT_FLOAT_EQ(zone.GetValues().floorArea, defaults.floorArea);
    EXPECT_FLOAT_EQ(zone.GetValues().volume, 2.5f);
    EXPECT_FLOAT_EQ(zone.GetValues().leakageN50, defaults.leakageN50);
    EXPECT_EQ(zone.GetComment(),
              "<IMPORTMELDING: Verdien '1 200' for Area i importfilen er ikke ett tall; beholder "
              "standardverdien>\r\n<IMPORTMELDING: Verdien '1,5,0' for BlowerDoorValue i importfilen er ikke "
              "ett tall; beholder standardverdien>");
}

// Whatever stands between two groups of digits, a thousands apostrophe or underscore included, the
// value is several numbers: "1'320" square feet is not an area of one. Nor is a value without a
// number an area of 0, as "−10.3" (a minus sign U+2212) or a word was, without a note.
TEST(GbXmlZone, AnAreaThatIsNotOneNumberKeepsTheDefaultWithANote) {
    for (const char* area : {"1'320", "1_320", "abc", "\u221210.3", ""}) {
        SCOPED_TRACE(area);
        CGbXmlFixture f;
        const CZone& zone =
            ImportRoom(f, std::string("<Area>") + area + "</Area>", R"(conditionType="NaturallyVentedOnly")");
        EXPECT_FLOAT_EQ(zone.GetValues().floorArea, CZone(&f.document, &f.project).GetValues().floorArea);
        EXPECT_EQ(zone.GetComment(),
                  std::string("<IMPORTMELDING: Verdien '") + area +
                      "' for Area i importfilen er ikke ett tall; beholder standardverdien>");
    }
}

// Each refused size is noted as out of range.
TEST(GbXmlZone, SizesTheZoneWouldRefuseLeaveItsOwn) {
    CGbXmlFixture f;
    const CZone& zone = ImportRoom(f, "<Area>-40</Area><Volume>1e39</Volume><Description>Lager</Description>",
                                   R"(conditionType="NaturallyVentedOnly")");
    const CZoneValues defaults = CZone(&f.document, &f.project).GetValues();
    EXPECT_FLOAT_EQ(zone.GetValues().floorArea, defaults.floorArea);
    EXPECT_FLOAT_EQ(zone.GetValues().volume, defaults.volume);
    EXPECT_EQ(zone.GetComment(),
              "Lager\r\n<IMPORTMELDING: Verdien '-40' for Area i importfilen er utenfor "
              "gyldig område; beholder standardverdien>\r\n<IMPORTMELDING: Verdien '1e39' "
              "for Volume i importfilen er utenfor gyldig område; beholder standardverdien>");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
