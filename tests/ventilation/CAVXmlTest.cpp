// The constant-air-volume element in project XML: what each system type writes, what reads back,
// and the attributes that set the input groups' flags or stop the reading.
#include "CavTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// Reads `attributes` of a "ventilation" element below the fixture's zone with the reader the
// zone finds for it: the result. The new element is the zone's last child.
int ReadVentilation(CCavFixture& f, const std::string& attributes) {
    return ReadZoneChild(f, "<ventilation " + attributes + "/>");
}

// The cast to a reference throws std::bad_cast if the last child is of another class, so a wrong
// element fails the test. After a reading that added nothing, the last child is whatever stood
// there before, so check the result of the reading first.
const CCAV& LastRead(CCavFixture& f) {
    return dynamic_cast<const CCAV&>(*f.zone.GetChildren().back());
}

// Writes `cav` and reads it back into a new element of the fixture's zone.
const CCAV& RoundTrip(CCavFixture& f, CCAV& cav) {
    // The element tree goes straight to the reader and never becomes XML text, so escaping and
    // parsing play no part in a round trip.
    const std::unique_ptr<XmlElem> element = cav.WriteXml();
    CXmlReadContext context(f.test.Context());
    // A fatal ASSERT cannot stand here, since it returns without a value and this function returns
    // a reference.
    EXPECT_EQ(ReadXmlChild(f.zone, *element, context), 1);
    return LastRead(f);
}

} // namespace

// Inputs away from their defaults make a lost attribute show: the new element would keep its
// default and the comparison of all values would fail.
TEST(CAVXml, BalancedSystemReadsBackWhole) {
    CCavFixture f;
    FillInputs(f);
    const CCAV& read = RoundTrip(f, f.cav);
    EXPECT_EQ(read.GetValues(), f.cav.GetValues());
    EXPECT_EQ(read.GetHeatPump(), f.cav.GetHeatPump());
    EXPECT_EQ(read.GetContaminationRisk(), 1);
    EXPECT_EQ(read.GetNameText(), "Aggregat");
    EXPECT_EQ(read.GetComment(), "første\nandre");
    EXPECT_EQ(read.GetStoredKey(), f.cav.GetStoredKey());
    // A value refused by the reader would show a message box, so an empty log means that each
    // attribute written was accepted.
    EXPECT_TRUE(f.Messages().empty());
}

// Each type writes its own attributes; extract-only and natural ventilation write no operating
// time, so they read back with the project's schedule of a new element.
TEST(CAVXml, EachTypeWritesItsAttributes) {
    // The comparison below is of ordered lists, so the names are put together in the order in
    // which the element writes them.
    const std::vector<std::string> base{"id", "name", "comment", "measure_id", "type"};
    const std::vector<std::string> extract{"extract_air_on", "extract_air_off", "extract_air_holiday"};
    struct Case {
        int type;
        int variable;
        std::vector<std::string> attributes;
    };
    // The lists grow from shared pieces: all start with `base`, and the two balanced ones differ
    // only in the supply temperature names between the fan positions and the common tail.
    std::vector<std::string> balanced = base;
    balanced.insert(balanced.end(), {"supply_air_on", "supply_air_off", "supply_air_holiday"});
    balanced.insert(balanced.end(), extract.begin(), extract.end());
    balanced.insert(balanced.end(), {"sfp_on", "sfp_off", "position_supply_fan", "position_extract_fan"});
    std::vector<std::string> constant = balanced;
    constant.insert(constant.end(), {"supply_temp"});
    std::vector<std::string> variable = balanced;
    variable.insert(variable.end(),
                    {"max_supply_temp", "min_supply_temp", "high_extract_temp", "low_extract_temp"});
    // The loop goes over pointers so that the tail is appended to the two lists themselves and not
    // to copies.
    for (std::vector<std::string>* names : {&constant, &variable}) {
        names->insert(names->end(), {"start_time", "end_time", "heating_coil_cap", "delta_t_heating_coil",
                                     "spp_heating_coil", "cooling_coil_cap", "delta_t_cooling_coil",
                                     "spp_cooling_coil", "efficiency_heat_exchanger", "contamination_risk"});
    }
    std::vector<std::string> extractOnly = base;
    extractOnly.insert(extractOnly.end(), extract.begin(), extract.end());
    extractOnly.insert(extractOnly.end(), {"sfp_on", "sfp_off", "contamination_risk"});
    std::vector<std::string> natural = base;
    natural.insert(natural.end(), extract.begin(), extract.end());
    natural.insert(natural.end(), {"contamination_risk"});
    const Case cases[] = {{CavType::kBalanced, 0, constant},
                          {CavType::kBalanced, 1, variable},
                          {CavType::kExtract, 0, extractOnly},
                          {CavType::kNatural, 0, natural}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.variable);
        CCavFixture f;
        f.Edit([&c](CCavValues& v) {
            v.type = c.type;
            v.variableSupplyTemp = c.variable;
            // 08:00-16:00 has to differ from the schedule of a new element; otherwise the types
            // that write no operating time would seem to read it back.
            FillSchedule(v.operatingSchedule, 8.0f, 16.0f);
        });
        EXPECT_EQ(AttributeNames(*f.cav.WriteXml()), c.attributes);
        const CDaySchedule own = f.cav.GetValues().operatingSchedule;
        const CDaySchedule read = RoundTrip(f, f.cav).GetValues().operatingSchedule;
        // Comparing two booleans checks both directions: a balanced system must give its schedule
        // back, and the other two must not.
        EXPECT_EQ(read == own, c.type == CavType::kBalanced);
    }
}

TEST(CAVXml, FormatsOfTheWrittenNumbers) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.heatingCoilCap = 33.4f;
        v.supplyTemp = 18.25f;
        // Months count from zero: 4 is written as "mai" and 7 as "august".
        v.firstSummerMonth = 4;
        v.lastSummerMonth = 7;
        // With the default inputs no summer months are written, as the lists of the test above
        // show, so the flag is set here to get them.
        v.summerSupplyTempOn = 1;
    });
    const std::unique_ptr<XmlElem> element = f.cav.WriteXml();
    EXPECT_EQ(ReadXmlString(*element, "heating_coil_cap"), "33.4"); // "%.0f" and the decimal it needs
    EXPECT_EQ(ReadXmlString(*element, "supply_temp"), "18.25");
    EXPECT_EQ(ReadXmlString(*element, "first_summer_month"), "mai");
    EXPECT_EQ(ReadXmlString(*element, "last_summer_month"), "august");
    // The fan position and the contamination risk were not edited, so these two lines check how
    // the defaults are written.
    EXPECT_EQ(ReadXmlString(*element, "position_extract_fan"), "etter");
    EXPECT_EQ(ReadXmlString(*element, "contamination_risk"), "false");
    EXPECT_EQ(f.cav.WriteXmlV7(), nullptr);
}

// A night schedule keeps its real hours; an empty one is 24.00/24.00 and reads back empty.
TEST(CAVXml, SchedulesFollowTheProjectsRule) {
    struct Case {
        float on;
        float off;
        const char* start;
        const char* end;
    };
    // The first case runs past midnight, with its start later than its end; the second has quarter
    // hours, which come out as decimals: 16:45 is "16.75".
    for (const Case& c : {Case{22.0f, 6.0f, "22.00", "6.00"}, Case{7.5f, 16.75f, "7.50", "16.75"}}) {
        SCOPED_TRACE(c.start);
        CCavFixture f;
        f.Edit([&c](CCavValues& v) { FillSchedule(v.operatingSchedule, c.on, c.off); });
        const std::unique_ptr<XmlElem> element = f.cav.WriteXml();
        EXPECT_EQ(ReadXmlString(*element, "start_time"), c.start);
        EXPECT_EQ(ReadXmlString(*element, "end_time"), c.end);
        EXPECT_EQ(RoundTrip(f, f.cav).GetValues().operatingSchedule, f.cav.GetValues().operatingSchedule);
    }
    CCavFixture f;
    // With every slot zero there is no first or last operating hour to write.
    f.Edit([](CCavValues& v) { v.operatingSchedule.fill(0); });
    const std::unique_ptr<XmlElem> element = f.cav.WriteXml();
    EXPECT_EQ(ReadXmlString(*element, "start_time"), "24.00");
    EXPECT_EQ(ReadXmlString(*element, "end_time"), "24.00");
    // Zero hours shows that equal start and end times of 24.00 are not taken for operation around
    // the clock.
    EXPECT_EQ(GetScheduleHours(RoundTrip(f, f.cav).GetValues().operatingSchedule), 0.0f);
}

// What the reader makes of single attributes of an element otherwise left at its defaults.
TEST(CAVXml, AttributesSetTheirGroupsFlags) {
    struct Case {
        const char* attributes;
        // Starts from the values of an untouched element, so a case names only what its attributes
        // change; an empty function means that they change nothing.
        std::function<void(CCavValues&)> expect; // changes the defaults into the expected values
    };
    // The type is matched without regard to case. A start time without an end time, or a first
    // operating month without a last one, changes nothing. In the last case "FOR" sets the supply
    // fan's position, while "foran" leaves the extract fan's as it was.
    const Case cases[] = {
        {"type=\"BALANSERT\"", [](CCavValues&) {}},
        {"type=\"avtrekk\"", [](CCavValues& v) { v.type = CavType::kExtract; }},
        {"type=\"Naturlig\" sfp=\"1.7\"",
         [](CCavValues& v) {
             v.type = CavType::kNatural;
             // `sfp` alone gives the value both in and outside operating time.
             v.sfpOn = v.sfpOff = 1.7f;
         }},
        {"type=\"balansert\" sfp=\"1.7\" sfp_off=\"1.1\"",
         [](CCavValues& v) {
             // With `sfp_off` present, `sfp` counts only for operating time: 1.7 on and 1.1 off.
             v.sfpOn = 1.7f;
             v.sfpOff = 1.1f;
         }},
        {"type=\"balansert\" max_supply_temp=\"20\" supply_temp=\"18\"",
         [](CCavValues& v) {
             // A maximum supply temperature is enough to choose variable supply temperature, even
             // beside `supply_temp`, whose 18 is still kept.
             v.variableSupplyTemp = 1;
             v.maxSupplyTemp = 20.0f;
             v.supplyTemp = 18.0f;
         }},
        {"type=\"balansert\" start_time=\"8\"", [](CCavValues&) {}},
        {"type=\"balansert\" first_operating_month=\"mai\"", [](CCavValues&) {}},
        {"type=\"balansert\" first_operating_month=\"Mai\" last_operating_month=\"may\"",
         [](CCavValues& v) {
             // Both months are given, so the flag is set. "Mai" becomes 4 whatever its case; "may"
             // is no month name the reader knows and becomes 0, the index of January, without a
             // message.
             v.operatingMonthsOn = 1;
             v.firstOperatingMonth = 4;
             v.lastOperatingMonth = 0;
         }},
        {"type=\"balansert\" first_summer_month=\"juni\" last_summer_month=\"JULI\"",
         [](CCavValues& v) {
             // The summer months are stored, but the expected values leave summerSupplyTempOn as
             // it was.
             v.firstSummerMonth = 5;
             v.lastSummerMonth = 6;
         }},
        {"type=\"balansert\" extract_air_reduced=\"4\"",
         [](CCavValues& v) {
             // One attribute of the group turns reduced airflow on; the other inputs of the group
             // keep their defaults.
             v.reducedAirOn = 1;
             v.extractAirReduced = 4.0f;
         }},
        {"type=\"balansert\" spp_cooling_coil=\"0.3\"",
         [](CCavValues& v) {
             // This case names a coil, so the common clearing below is skipped and the flags are
             // cleared here. The specific pump power is stored although the cooling coil stays
             // off, and coolingCoilWater keeps its default, unlike in the other cases.
             v.heatingCoilOn = v.heatingCoilWater = v.coolingCoilOn = 0;
             v.heatExchangerOn = 0;
             v.sppCoolingCoil = 0.3f;
         }},
        {"type=\"balansert\" room_temp_night_cooling=\"23\" night_cooling_holiday=\"TRUE\"",
         [](CCavValues& v) {
             v.nightCoolingOn = 1;
             v.roomTempNightCooling = 23.0f;
             v.nightCoolingHoliday = 1;
         }},
        {"type=\"balansert\" position_supply_fan=\"FOR\" position_extract_fan=\"foran\"",
         [](CCavValues& v) { v.positionSupplyFan = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CCavFixture f;
        // Fatal, because after a failed reading LastRead would return an older child.
        ASSERT_EQ(ReadVentilation(f, c.attributes), 1);
        // The defaults come from the fixture's own element, which stands in the same zone and
        // project as the one read, so defaults that depend on the project, such as the schedule,
        // agree.
        CCavValues expected = f.cav.GetValues();
        const std::string_view text = c.attributes;
        // Only the `spp_cooling_coil` case matches; "night_cooling" contains "cool" but not
        // "coil".
        const bool coilsGiven = text.find("coil") != std::string_view::npos;
        if (!coilsGiven) {
            // Without their attributes the coils and the exchanger are absent.
            expected.heatingCoilOn = expected.heatingCoilWater = expected.coolingCoilOn = 0;
            expected.coolingCoilWater = expected.heatExchangerOn = 0;
        }
        // Runs after the clearing, so that a case has the last word on each value.
        c.expect(expected);
        EXPECT_EQ(LastRead(f).GetValues(), expected);
        EXPECT_TRUE(f.Messages().empty());
    }
}

TEST(CAVXml, UnknownTypeStopsTheReading) {
    // A missing type, the English word, and a known name followed by a space are all refused: the
    // text is not trimmed before it is compared.
    for (const char* attributes : {"", "type=\"balanced\"", "type=\"vav \""}) {
        SCOPED_TRACE(attributes);
        CCavFixture f;
        EXPECT_EQ(ReadVentilation(f, attributes), 0);
        EXPECT_EQ(f.Messages(),
                  std::vector<std::string>{"Feil ved lesing av xml-fli: Ukjent ventilasjonstype; må "
                                           "være 'VAV', 'Balansert', 'Avtrekk' eller 'Naturlig'"});
    }
}

// A bad number stops the reading with its message, except among the heat pump's numbers, where
// the field keeps its value and the reading goes on.
TEST(CAVXml, BadNumbersStopTheReadingButTheHeatPumpsGoOn) {
    CCavFixture f;
    EXPECT_EQ(ReadVentilation(f, "type=\"balansert\" delta_t_heating_coil=\"0.5\""), 0);
    ASSERT_EQ(f.Messages().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest, such as the limits, open.
    EXPECT_EQ(f.Messages()[0].rfind(std::string(kRangeMessage) + " 'delta_t_heating_coil'", 0), 0u);

    // The refused efficiency of 0.05 gives the single message and leaves 3.0, while the minimum
    // temperature and the tap water purpose of the same element are still read.
    CCavFixture g;
    ASSERT_EQ(ReadVentilation(g, "type=\"avtrekk\" extract_hp_efficiency=\"0.05\" extract_hp_min_temp=\"-5\" "
                                 "extract_hp_tap_water=\"true\""),
              1);
    EXPECT_EQ(g.Messages().size(), 1u);
    const CExtractHeatPump& pump = LastRead(g).GetHeatPump();
    EXPECT_EQ(pump.present, 1);
    EXPECT_EQ(pump.efficiency, 3.0f);
    EXPECT_EQ(pump.minTemp, -5.0f);
    EXPECT_EQ(pump.tapWater, 1);
    // A purpose that the attributes do not name reads as 0.
    EXPECT_EQ(pump.roomHeating, 0);

    CCavFixture h;
    // A refused number does not make a heat pump present by itself; in the case above the accepted
    // attributes did.
    ASSERT_EQ(ReadVentilation(h, "type=\"avtrekk\" extract_hp_efficiency=\"0.05\""), 1);
    EXPECT_EQ(LastRead(h).GetHeatPump().present, 0);
}

} // namespace TERVAK_TEST_UNIT
