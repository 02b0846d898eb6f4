// The variable-air-volume element in project XML: what it writes, what reads back, and the
// attributes that set the input groups' flags or stop the reading.
#include "VavTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// Reads a "ventilation" element of type "vav" with `attributes` below the fixture's zone with the
// reader the zone finds for it: the result. The new element is the zone's last child.
int ReadVav(CVavFixture& f, const std::string& attributes) {
    // The type is given in capitals here although the element writes "vav", so these reads also
    // depend on the type being matched in any case. The attributes go in verbatim, so an empty
    // string is fine.
    return ReadZoneChild(f, "<ventilation type=\"VAV\" " + attributes + "/>");
}

// Call this only after a read that returned 1. The fixture's own element is a CVAV in the same
// zone, so after a failed read the cast could succeed on that one and the test would compare the
// wrong object. A last child of another class makes the reference cast throw std::bad_cast.
const CVAV& LastRead(CVavFixture& f) {
    return dynamic_cast<const CVAV&>(*f.zone.GetChildren().back());
}

// The copy is read into the same zone as its source, so both exist side by side for comparison.
// The returned reference points to a child of the fixture's zone and must not outlive the fixture.
const CVAV& RoundTrip(CVavFixture& f) {
    const std::unique_ptr<XmlElem> element = f.vav.WriteXml();
    CXmlReadContext context(f.test.Context());
    EXPECT_EQ(ReadXmlChild(f.zone, *element, context), 1);
    return LastRead(f);
}

} // namespace

TEST(VAVXml, EveryGroupReadsBackWhole) {
    CVavFixture f;
    // Inputs away from their defaults matter here: an attribute that was lost on the way would
    // read back as a default or a cleared flag and show up as a difference.
    FillInputs(f);
    const CVAV& read = RoundTrip(f);
    EXPECT_EQ(read.GetValues(), f.vav.GetValues());
    EXPECT_EQ(read.GetHeatPump(), f.vav.GetHeatPump());
    // Unlike the clipboard text, the XML carries the contamination risk.
    EXPECT_EQ(read.GetContaminationRisk(), 1);
    EXPECT_EQ(read.GetComment(), "første\nandre");
    EXPECT_EQ(read.GetStoredKey(), f.vav.GetStoredKey());
    EXPECT_EQ(f.vav.WriteXmlV7(), nullptr);
    EXPECT_TRUE(f.Messages().empty());
}

// The office's element: temperature control, both water-borne coils, recovery with frost
// protection; the months and the groups that are off are not written.
TEST(VAVXml, AttributesInTheirOrderAndFormats) {
    CVavFixture f;
    const std::unique_ptr<XmlElem> element = f.vav.WriteXml();
    std::vector<std::string> names = AttributeNames(*element);
    // The four names ahead of "type" are left out of the comparison. If their number changes, this
    // offset has to change with it.
    names.erase(names.begin(), names.begin() + 4);
    const std::vector<std::string> expected{"type",
                                            "room_temp",
                                            "max_airflow",
                                            "min_airflow",
                                            "airflow_outside",
                                            "airflow_holiday",
                                            "sfp_on",
                                            "sfp_off",
                                            "position_supply_fan",
                                            "position_extract_fan",
                                            "supply_temp",
                                            "start_time",
                                            "end_time",
                                            "heating_coil_cap",
                                            "delta_t_heating_coil",
                                            "spp_heating_coil",
                                            "cooling_coil_cap",
                                            "delta_t_cooling_coil",
                                            "spp_cooling_coil",
                                            "efficiency_heat_exchanger",
                                            "frost_protect_temp",
                                            "contamination_risk"};
    // Comparing the whole list checks the order and also that nothing else is written, such as
    // summer months or night cooling.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadXmlString(*element, "type"), "vav");
    EXPECT_EQ(ReadXmlString(*element, "room_temp"), "23.0");
    EXPECT_EQ(ReadXmlString(*element, "max_airflow"), "10.00");
    EXPECT_EQ(ReadXmlString(*element, "position_supply_fan"), "etter");
    // The schedule is written as its two times rather than slot by slot. The number of decimals
    // differs by attribute: one for the room temperature, two for flows and times, none for the
    // coil capacity.
    EXPECT_EQ(ReadXmlString(*element, "start_time"), "6.00");
    EXPECT_EQ(ReadXmlString(*element, "heating_coil_cap"), "30");

    f.Edit([](CVavValues& v) {
        v.summerSupplyTempOn = 1;
        v.co2ControlOn = 1;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    f.vav.SetHeatPump(pump);
    const std::unique_ptr<XmlElem> more = f.vav.WriteXml();
    // Months are counted from zero, so the default first summer month, 4, is written as May.
    EXPECT_EQ(ReadXmlString(*more, "first_summer_month"), "Mai");
    EXPECT_EQ(ReadXmlString(*more, "co2_level"), "800");
    names = AttributeNames(*more);
    const auto at = std::find(names.begin(), names.end(), "extract_hp_efficiency");
    // This must end the test when the name is missing, because the next check steps eight names on
    // from the iterator.
    ASSERT_NE(at, names.end());
    EXPECT_EQ(
        std::vector<std::string>(at, at + 8),
        (std::vector<std::string>{"extract_hp_efficiency", "extract_hp_loss_factor_room_heating",
                                  "extract_hp_loss_factor_tap_water", "extract_hp_loss_factor_heating_coil",
                                  "extract_hp_min_temp", "extract_hp_tap_water", "extract_hp_room_heating",
                                  "extract_hp_heating_coil"}));
}

// Which attributes switch which inputs: the controls follow their set points, the fans' places
// their words in any case, the schedule needs both times, the months both names.
TEST(VAVXml, AttributesSetTheirInputs) {
    struct Case {
        const char* name;
        const char* attributes;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each sees
        // only the values that were read.
        void (*check)(const CVavValues& v);
    };
    const Case cases[] = {
        {"no set points", "",
         [](const CVavValues& v) {
             // A new office element has temperature control on, so a missing room_temp switches it
             // off rather than leaving it as it was.
             EXPECT_EQ(v.tempControlOn, 0);
             EXPECT_EQ(v.co2ControlOn, 0);
         }},
        {"both set points", "room_temp=\"24\" co2_level=\"3000\"",
         [](const CVavValues& v) {
             EXPECT_EQ(v.tempControlOn, 1);
             EXPECT_EQ(v.co2ControlOn, 1);
             EXPECT_EQ(v.co2Level, 3000.0f);
         }},
        {"fans", "position_supply_fan=\"FOR\" position_extract_fan=\"før\"",
         [](const CVavValues& v) {
             EXPECT_EQ(v.positionSupplyFan, 1);
             EXPECT_EQ(v.positionExtractFan, 0);
         }},
        {"start time alone", "start_time=\"8\"",
         [](const CVavValues& v) { EXPECT_EQ(ScheduleMatchesPeriod(v.operatingSchedule, 6.0f, 18.0f), 1); }},
        {"a night's period", "start_time=\"22\" end_time=\"6\"",
         [](const CVavValues& v) { EXPECT_EQ(ScheduleMatchesPeriod(v.operatingSchedule, 22.0f, 6.0f), 1); }},
        {"one summer month", "first_summer_month=\"juni\"",
         [](const CVavValues& v) {
             // June would be 5. Without the last month's name the given one is dropped as well,
             // and both stay at their defaults, May (4) to August (7).
             EXPECT_EQ(v.firstSummerMonth, 4);
             EXPECT_EQ(v.lastSummerMonth, 7);
         }},
        {"old sfp", "sfp=\"1.8\" sfp_on=\"1.6\"",
         [](const CVavValues& v) {
             // The single sfp value reaches sfpOff as 1.8, while the more specific sfp_on wins for
             // operating time with 1.6.
             EXPECT_EQ(v.sfpOn, 1.6f);
             EXPECT_EQ(v.sfpOff, 1.8f);
         }},
        {"night cooling off", "night_cooling_holiday=\"true\"",
         [](const CVavValues& v) {
             // The holiday flag is stored but does not switch night cooling on, and the flow stays
             // at the office's maximum of 10.
             EXPECT_EQ(v.nightCoolingOn, 0);
             EXPECT_EQ(v.nightCoolingHoliday, 1);
             EXPECT_EQ(v.airflowNightCooling, 10.0f);
         }},
        {"night flow of the page's range", "airflow_night_cooling=\"500\"",
         [](const CVavValues& v) {
             // The flow attribute alone switches night cooling on, and its value is not held to
             // the element's maximum airflow of 10.
             EXPECT_EQ(v.nightCoolingOn, 1);
             EXPECT_EQ(v.airflowNightCooling, 500.0f);
         }},
        {"no coils", "",
         [](const CVavValues& v) {
             // Missing attributes also switch off the heating coil, which a new office element has
             // on.
             EXPECT_EQ(v.heatingCoilOn, 0);
             EXPECT_EQ(v.heatExchangerOn, 0);
             EXPECT_EQ(v.reducedAirOn, 0);
         }},
        {"reduced", "reduced_ext_temp=\"-5\"",
         [](const CVavValues& v) {
             EXPECT_EQ(v.reducedAirOn, 1);
             EXPECT_EQ(v.reducedExtTemp, -5.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        // A failed read has to end the test here, since LastRead would otherwise hand the check an
        // element that was not read from these attributes.
        ASSERT_EQ(ReadVav(f, c.attributes), 1);
        c.check(LastRead(f).GetValues());
        EXPECT_TRUE(f.Messages().empty());
    }
}

// A bad number stops the reading with its message, except among the heat pump's numbers, where
// the field keeps its value and the reading goes on.
TEST(VAVXml, BadNumbersStopTheReadingButTheHeatPumpsGoOn) {
    CVavFixture f;
    EXPECT_EQ(ReadVav(f, "efficiency_heat_exchanger=\"1,5\""), 0);
    ASSERT_EQ(f.Messages().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // message's beginning and leaves the text after the attribute's name open.
    EXPECT_EQ(f.Messages()[0].rfind(std::string(kRangeMessage) + " 'efficiency_heat_exchanger'", 0), 0u);

    // Every case has its own fixture, so the message counts do not add up across them.
    CVavFixture g;
    ASSERT_EQ(ReadVav(g, "extract_hp_efficiency=\"0\" heating_coil_cap=\"20\""), 1);
    EXPECT_EQ(g.Messages().size(), 1u);
    // The refused number leaves the efficiency at its default of 3 and does not mark the heat pump
    // as present, while the coil capacity beside it is still read.
    EXPECT_EQ(LastRead(g).GetHeatPump().present, 0);
    EXPECT_EQ(LastRead(g).GetHeatPump().efficiency, 3.0f);
    EXPECT_EQ(LastRead(g).GetValues().heatingCoilCap, 20.0f);

    CVavFixture h;
    // The table above reads 3000 without a message, so the upper limit lies between that and 6000.
    EXPECT_EQ(ReadVav(h, "co2_level=\"6000\""), 0);
    EXPECT_EQ(h.Messages().size(), 1u);
}

} // namespace TERVAK_TEST_UNIT
