// Room heating and local cooling in project XML: the attributes written, what their presence
// switches on, the schedules (a night period, an empty schedule), the ranges the pages accept,
// and a refused value.
#include "RoomUnitTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

using CAttributes = std::vector<std::pair<std::string, std::string>>;

// The pairs keep the element's own order, so comparing them with an expected list checks the order
// and number of attributes as well as their texts.
CAttributes Attributes(const XmlElem& element) {
    CAttributes attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), ReadXmlString(element, attribute->GetName()));
    }
    return attributes;
}

// The attributes after the common four.
CAttributes OwnAttributes(const XmlElem& element) {
    // Needs an element with at least the four common attributes, since the copy starts at the
    // fifth without looking at the count.
    const CAttributes all = Attributes(element);
    return CAttributes(all.begin() + 4, all.end());
}

// Reads `element` as a new child of the zone of `z`: the reader's result and the element made.
template <class Unit> std::pair<int, Unit*> ReadChild(CUnitZone<Unit>& z, const XmlElem& element) {
    CXmlReadContext context = z.f.Reader();
    const int result = ReadXmlChild(z.zone, element, context);
    // Takes whatever child is last in the zone, on the assumption that a successful read appended
    // one. After a refused read that is an older child, or null where its type is not `Unit`, so
    // callers check the result before using the pointer. The zone keeps ownership.
    return {result, dynamic_cast<Unit*>(z.zone.GetChildren().back().get())};
}

// Writes the zone's unit and reads the text back as a second unit of the same zone. The reference
// belongs to that zone and is valid as long as `z`.
template <class Unit> Unit& RoundTrip(CUnitZone<Unit>& z) {
    const std::unique_ptr<XmlElem> element = z.unit.WriteXml();
    auto [result, read] = ReadChild(z, *element);
    EXPECT_EQ(result, 1);
    // Guards the callers' comparisons: if the last child were still the original unit, they would
    // compare it with itself and pass whatever the reader did.
    EXPECT_NE(read, &z.unit);
    return *read;
}

// The XML document lives only for the read; the element returned belongs to the zone of `z`.
template <class Unit> std::pair<int, Unit*> ReadText(CUnitZone<Unit>& z, const std::string& text) {
    XmlDoc xml;
    xml.LoadText(text);
    return ReadChild(z, *xml.GetRoot());
}

TEST(RoomUnitXml, HeatingWritesItsAttributesInOrder) {
    CUnitZone<CHeating> h;
    h.unit.SetName("Radiator");
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        // In order: capacity, convective share, the water-borne flag, supply and return
        // temperature, and spp. The flag has no attribute of its own; it shows in the presence of
        // the last three.
        v.unit = {62.25f, 0.355f, 1, 45.0f, 35.5f, 0.75f};
        v.setPointOn = 21.25f;
        v.setPointOff = 18.0f;
        v.schedule = Period(7.5f, 17.0f);
        v.summerStrategy = 1;
        v.summerSchedule = CDaySchedule{};
        // Months count from 0, so 10 is written as November and 2 as Mars. The first month may
        // come after the last, which gives a period over the new year.
        v.firstSummerMonth = 10;
        v.lastSummerMonth = 2;
    });
    const std::unique_ptr<XmlElem> element = h.unit.WriteXml();
    EXPECT_EQ(element->GetName(), "heating");
    // The summer set points 20.0 and 16.0 are not set above, so they pin what a new element starts
    // with. Temperatures are written with at least one decimal and hours with two, but further
    // digits are kept, as in 21.25 and 0.355.
    const CAttributes expected{
        {"capacity", "62.25"},
        {"convective_share", "0.355"},
        {"supply_water_temp", "45.0"},
        {"return_water_temp", "35.5"},
        {"spp", "0.75"},
        {"setpoint_temp_on", "21.25"},
        {"setpoint_temp_off", "18.0"},
        {"on_time", "7.50"},
        {"off_time", "17.00"},
        {"setpoint_temp_on_summer", "20.0"},
        {"setpoint_temp_off_summer", "16.0"},
        {"on_time_summer", "24.00"},
        {"off_time_summer", "24.00"},
        {"first_summer_month", "November"},
        {"last_summer_month", "Mars"},
    };
    EXPECT_EQ(OwnAttributes(*element), expected);
    EXPECT_EQ(h.unit.WriteXmlV7(), nullptr);

    // Without water the supply, return and spp attributes go, and without the summer strategy its
    // six go: 15 - 3 - 6 leaves the 6 counted below.
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        v.unit.waterBorne = 0;
        v.summerStrategy = 0;
    });
    EXPECT_EQ(OwnAttributes(*h.unit.WriteXml()).size(), 6u);
}

TEST(RoomUnitXml, CoolingWritesItsAttributesInOrder) {
    CUnitZone<CCooling> c;
    // Only the control, schedule and month window are changed. Capacity, share, water
    // temperatures, spp and set point in the expected list are therefore the values of a new
    // cooling element, and months 3 and 8 come out as April and September.
    c.Change<CCoolingValues>([](CCoolingValues& v) {
        v.operativeControl = 1;
        v.schedule = Period(22.0f, 6.0f);
        v.monthWindow = 1;
        v.startMonth = 3;
        v.stopMonth = 8;
    });
    const std::unique_ptr<XmlElem> element = c.unit.WriteXml();
    EXPECT_EQ(element->GetName(), "cooling");
    const CAttributes expected{
        {"capacity", "40.0"},
        {"convective_share", "0.50"},
        {"supply_water_temp", "13.0"},
        {"return_water_temp", "17.0"},
        {"spp", "0.60"},
        {"temperature_reg", "op_temperature"},
        {"setpoint_temp", "22.0"},
        {"on_time", "22.00"},
        {"off_time", "6.00"},
        {"first_operating_month", "April"},
        {"last_operating_month", "September"},
        {"no_cooling_holiday", "false"},
    };
    EXPECT_EQ(OwnAttributes(*element), expected);
    EXPECT_EQ(c.unit.WriteXmlV7(), nullptr);
}

// A period over midnight keeps its real hours; an empty schedule is 24.00/24.00 and reads back
// empty; equal other hours are the whole day.
TEST(RoomUnitXml, SchedulesKeepNightPeriodsAndEmptySchedules) {
    struct Case {
        const char* name;
        CDaySchedule schedule;
        const char* on;
        const char* off;
    };
    // The whole day and the empty schedule both end at 24.00; only the on time, 0.00 or 24.00,
    // tells them apart.
    const Case cases[] = {
        {"22:00-06:00", Period(22, 6), "22.00", "6.00"},
        {"empty", CDaySchedule{}, "24.00", "24.00"},
        {"all day", Period(0, 24), "0.00", "24.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitZone<CHeating> h;
        // The summer schedule is written only with the summer strategy on; without this,
        // `off_time_summer` would be missing and the summer schedule could not come back.
        h.Change<CHeatingValues>([](CHeatingValues& v) { v.summerStrategy = 1; });
        CHeatingValues v = h.unit.GetValues();
        v.schedule = c.schedule;
        v.summerSchedule = c.schedule;
        h.unit.SetValues(v);
        const std::unique_ptr<XmlElem> element = h.unit.WriteXml();
        EXPECT_EQ(ReadXmlString(*element, "on_time"), c.on);
        EXPECT_EQ(ReadXmlString(*element, "off_time_summer"), c.off);
        const CHeatingValues& read = RoundTrip(h).GetValues();
        EXPECT_EQ(read.schedule, c.schedule);
        EXPECT_EQ(read.summerSchedule, c.schedule);

        CUnitZone<CCooling> cooling;
        CCoolingValues cv = cooling.unit.GetValues();
        cv.schedule = c.schedule;
        cooling.unit.SetValues(cv);
        EXPECT_EQ(RoundTrip(cooling).GetValues().schedule, c.schedule);
    }
}

// Every value the pages accept reads back; just past a bound is refused with the range message.
TEST(RoomUnitXml, ReadersTakeThePagesRanges) {
    CUnitZone<CHeating> h;
    // Puts each value on one end of its range. Water and summer strategy must both be on, or their
    // attributes would not be written and those bounds would go untested.
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        v.unit = {100000.0f, 1.0f, 1, 100.0f, -20.0f, 10.0f};
        v.setPointOn = 100.0f;
        v.setPointOff = -20.0f;
        v.summerStrategy = 1;
        v.summerSetPointOn = -20.0f;
        v.summerSetPointOff = 100.0f;
    });
    EXPECT_EQ(RoundTrip(h).GetValues(), h.unit.GetValues());

    CUnitZone<CCooling> c;
    c.Change<CCoolingValues>([](CCoolingValues& v) {
        // The convective share and spp take their lower ends here, as the heating above took the
        // upper ones.
        v.unit = {100000.0f, 0.0f, 1, -50.0f, 100.0f, 0.0f};
        v.setPoint = -50.0f;
    });
    EXPECT_EQ(RoundTrip(c).GetValues(), c.unit.GetValues());

    struct Case {
        const char* tag;
        const char* attribute;
        const char* value;
        const char* range;
    };
    // Attributes use a decimal point, the message a decimal comma. Each value lies just outside
    // one bound; near 100000 a float moves in steps of 1/128, so 100000.1 is still read as above
    // the limit.
    const Case cases[] = {
        {"heating", "capacity", "100000.1", "0,00 - 100000,00"},
        {"heating", "supply_water_temp", "-20.1", "-20,00 - 100,00"},
        {"heating", "setpoint_temp_off_summer", "100.1", "-20,00 - 100,00"},
        {"heating", "off_time", "24.1", "0,00 - 24,00"},
        {"cooling", "return_water_temp", "-50.1", "-50,00 - 100,00"},
        {"cooling", "setpoint_temp", "100.1", "-50,00 - 100,00"},
        {"cooling", "convective_share", "1.01", "0,00 - 1,00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.attribute);
        // A new fixture for each case keeps earlier messages out of the exact list compared below.
        // Its heating unit does not matter for the cooling cases, as the tag of the text decides
        // what is read.
        CUnitZone<CHeating> z;
        const std::string text =
            std::string("<") + k.tag + " name=\"Anlegg\" " + k.attribute + "=\"" + k.value + "\"/>";
        XmlDoc xml;
        xml.LoadText(text);
        CXmlReadContext context = z.f.Reader();
        EXPECT_EQ(ReadXmlChild(z.zone, *xml.GetRoot(), context), 0);
        EXPECT_EQ(z.f.Messages(), std::vector<std::string>{std::string("Feil ved lesing av xml-fil: Tillatt "
                                                                       "intervall for variabelen '") +
                                                           k.attribute + "' (" + k.tag + ") er: " + k.range});
    }
}

// Water-borne and the summer strategy follow the presence of their first attribute; months and
// schedules need both of theirs; the choices read their exact words.
TEST(RoomUnitXml, PresenceSwitchesTheOptions) {
    CUnitZone<CHeating> h;
    // Each option gets an incomplete or a complete set: a return temperature without supply, a
    // summer off set point without on, an on time without off, but both summer hours and both
    // summer months. The lone temperatures are still stored though their options stay off, while
    // the lone hour is dropped. Month names are read without regard to capitals: "juni" gives 5.
    auto [heatingResult, heating] =
        ReadText(h, "<heating return_water_temp=\"30\" setpoint_temp_off_summer=\"12\" on_time=\"8\" "
                    "first_summer_month=\"juni\" last_summer_month=\"August\" on_time_summer=\"3\" "
                    "off_time_summer=\"4\"/>");
    // Stops the test here on a refused read, before the pointer is used.
    ASSERT_EQ(heatingResult, 1);
    const CHeatingValues& hv = heating->GetValues();
    EXPECT_EQ(hv.unit.waterBorne, 0);
    EXPECT_EQ(hv.unit.returnTemp, 30.0f);
    EXPECT_EQ(hv.summerStrategy, 0);
    EXPECT_EQ(hv.summerSetPointOff, 12.0f);
    EXPECT_EQ(hv.schedule, h.unit.GetValues().schedule); // the category's, kept
    EXPECT_EQ(hv.summerSchedule, Period(3, 4));
    EXPECT_EQ(hv.firstSummerMonth, 5);
    EXPECT_EQ(hv.lastSummerMonth, 7);

    CUnitZone<CCooling> c;
    // Near misses: "OP_temperature" differs only in capitals and "yes" is not "true", so both
    // choices stay 0.
    auto [coolingResult, cooling] =
        ReadText(c, "<cooling supply_water_temp=\"10\" temperature_reg=\"OP_temperature\" "
                    "no_cooling_holiday=\"yes\" first_operating_month=\"Mai\"/>");
    ASSERT_EQ(coolingResult, 1);
    const CCoolingValues& cv = cooling->GetValues();
    EXPECT_EQ(cv.unit.waterBorne, 1);
    EXPECT_EQ(cv.unit.supplyTemp, 10.0f);
    EXPECT_EQ(cv.operativeControl, 0);
    EXPECT_EQ(cv.noCoolingOnHolidays, 0);
    EXPECT_EQ(cv.monthWindow, 0);
    // Mai would be 4; a first month without a last leaves the starting value 3 in place.
    EXPECT_EQ(cv.startMonth, 3);

    // Reads one more cooling element into the same zone; the last child is again the new one.
    auto [secondResult, second] =
        ReadText(c, "<cooling no_cooling_holiday=\"true\" first_operating_month=\"Mai\" "
                    "last_operating_month=\"Ukjent\" temperature_reg=\"op_temperature\"/>");
    ASSERT_EQ(secondResult, 1);
    EXPECT_EQ(second->GetValues().unit.waterBorne, 0);
    EXPECT_EQ(second->GetValues().operativeControl, 1);
    EXPECT_EQ(second->GetValues().noCoolingOnHolidays, 1);
    // The window depends on both attributes being there, not on their names being known, so
    // "Ukjent" still switches it on.
    EXPECT_EQ(second->GetValues().monthWindow, 1);
    EXPECT_EQ(second->GetValues().startMonth, 4);
    EXPECT_EQ(second->GetValues().stopMonth, 0); // no such month: January
}

} // namespace

} // namespace TERVAK_TEST_UNIT
