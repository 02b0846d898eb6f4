// Room heating and local cooling as inputs: defaults by building category, validation, heating's
// global changes, standard values, copies and measures.
#include "RoomUnitTestSupport.h"

#include "model/ValidationMessages.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// Building categories with different set points, 21 °C and 19 °C, so a default that ignored the
// category would fail in one of the rounds.
constexpr int kOffice = 3;
constexpr int kSportsHall = 9;

// The findings of validating `unit`: message id and value (0 error, 1 warning).
std::vector<std::pair<int, int>> Findings(CInputPage& unit) {
    // The findings keep the order in which Validate adds them, so the tests compare their number
    // and order as well as their content.
    CErrorList errors;
    unit.Validate(errors, 0);
    std::vector<std::pair<int, int>> findings;
    for (const auto& error : errors) {
        findings.emplace_back(error->GetMessageId(), error->GetValue());
    }
    return findings;
}

TEST(RoomUnitEditing, NewElementsTakeTheirDefaults) {
    for (const int category : {kOffice, kSportsHall}) {
        SCOPED_TRACE(category);
        CUnitZone<CHeating> h(category);
        // Read from the same project as the element, so the expected values follow the category of
        // this round.
        const CNormHeatingValues norm = h.f.project.GetNormHeatingValues();
        const CHeatingValues& v = h.unit.GetValues();
        EXPECT_EQ(v.setPointOn, category == kOffice ? 21.0f : 19.0f);
        EXPECT_EQ(v.setPointOff, norm.setPointOff);
        EXPECT_EQ(v.schedule, norm.schedule);
        // The summer schedule starts out equal to the ordinary one; it is not empty and not all
        // day.
        EXPECT_EQ(v.summerSchedule, norm.schedule);
        // In order: capacity, convective share, the water-borne flag, supply and return
        // temperature, and specific pump power.
        EXPECT_EQ(v.unit, (CRoomUnitValues{50.0f, 0.5f, 0, 38.0f, 32.0f, 0.5f}));
    }
    // Without a zone there is no category to take a schedule from, so each entry of the day is on.
    CHeating detached;
    CDaySchedule allDay;
    allDay.fill(1);
    EXPECT_EQ(detached.GetValues().schedule, allDay);
    // Copied into a value because the temporary element is gone at the end of this statement.
    const CCoolingValues cooling = CCooling().GetValues();
    EXPECT_EQ(cooling.setPoint, 22.0f);
    // Local cooling starts as water-borne, unlike heating, and its supply of 13 °C lies below its
    // return of 17 °C.
    EXPECT_EQ(cooling.unit, (CRoomUnitValues{40.0f, 0.5f, 1, 13.0f, 17.0f, 0.6f}));
    EXPECT_EQ(cooling.schedule, allDay);
    EXPECT_EQ(cooling.monthWindow, 0);
}

// The water must cool on its way through the rooms when heating, warm when cooling; without a
// water-borne system the temperatures do not count.
TEST(RoomUnitEditing, ValidationNamesAndWaterTemperatures) {
    // One name and one set of water inputs, given to both a heating and a cooling element, with
    // the findings expected from each.
    struct Case {
        const char* name;
        int water;
        float supply;
        float returnTemp;
        std::vector<std::pair<int, int>> heating;
        std::vector<std::pair<int, int>> cooling;
    };
    const std::pair<int, int> heatingTemps{90501, 0};
    const std::pair<int, int> coolingTemps{90503, 0};
    // The same 40/30 °C suits heating and fails cooling; 14/18 °C does the reverse. At 30/30 °C
    // both fail, so equal temperatures are not enough. With the flag at 0 the same 30/30 °C gives
    // no finding, while an empty name still gives its warning.
    const Case cases[] = {
        {"Anlegg", 1, 40.0f, 30.0f, {}, {coolingTemps}},
        {"Anlegg", 1, 30.0f, 30.0f, {heatingTemps}, {coolingTemps}},
        {"Anlegg", 1, 14.0f, 18.0f, {heatingTemps}, {}},
        {"Anlegg", 0, 30.0f, 30.0f, {}, {}},
        {"", 0, 30.0f, 30.0f, {{90500, 1}}, {{90502, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supply);
        CUnitZone<CHeating> h;
        CUnitZone<CCooling> k;
        h.unit.SetName(c.name);
        k.unit.SetName(c.name);
        CHeatingValues hv = h.unit.GetValues();
        CCoolingValues kv = k.unit.GetValues();
        hv.unit.waterBorne = kv.unit.waterBorne = c.water;
        hv.unit.supplyTemp = kv.unit.supplyTemp = c.supply;
        hv.unit.returnTemp = kv.unit.returnTemp = c.returnTemp;
        h.unit.SetValues(hv);
        k.unit.SetValues(kv);
        EXPECT_EQ(Findings(h.unit), c.heating);
        EXPECT_EQ(Findings(k.unit), c.cooling);
    }
    EXPECT_EQ(GetValidationMessageText(90501), "Turtemperaturen må være høyere enn returtemperaturen");
    // The text comes back as a template: the %s is still in it and is not filled in by this call.
    EXPECT_EQ(GetValidationMessageText(90502), "Kjøleanlegg uten navn. %s");
}

// 21 °C in and 19 °C outside operating time: a change from 19 to 18 finds and replaces one.
TEST(RoomUnitEditing, HeatingGlobalChanges) {
    CUnitZone<CHeating> h;
    // The summer set point gets the same 19 °C as the one outside operating time. It is there to
    // show that the search passes over it, since a count of 2 would mean that it was taken too.
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        v.setPointOn = 21.0f;
        v.setPointOff = 19.0f;
        v.summerSetPointOn = 19.0f;
        v.schedule = Period(7, 17);
    });
    // Asked of the zone, which passes the question on to its elements. The second argument chooses
    // the input: 2 a set point, 3 the capacity, 4 the operating time. Counting changes nothing, as
    // the next line checks.
    EXPECT_EQ(h.zone.CountValue(0, 2, nullptr, nullptr, 19.0f, 18.0f, 0, 0), 1);
    EXPECT_EQ(h.unit.GetValues().setPointOff, 19.0f);
    EXPECT_EQ(h.zone.ReplaceValue(0, 2, nullptr, nullptr, 19.0f, 18.0f, 0, 0), 1);
    EXPECT_EQ(h.unit.GetValues().setPointOff, 18.0f);
    EXPECT_EQ(h.unit.GetValues().setPointOn, 21.0f);
    EXPECT_EQ(h.unit.GetValues().summerSetPointOn, 19.0f);

    EXPECT_EQ(h.unit.CountValue(0, 3, nullptr, nullptr, 50.0f, 60.0f, 0, 0), 1);
    EXPECT_EQ(h.unit.ReplaceValue(0, 3, nullptr, nullptr, 50.0f, 60.0f, 0, 0), 1);
    EXPECT_EQ(h.unit.GetValues().unit.capacity, 60.0f);
    // Operating times use both pairs of numbers: old and new start, then old and new end. The
    // schedule is 07:00 to 17:00, so a search for a start at 8 finds nothing although the end
    // fits; 7 and 17 fit together and become 06:00 to 20:00.
    EXPECT_EQ(h.unit.CountValue(0, 4, nullptr, nullptr, 8.0f, 6.0f, 17.0f, 20.0f), 0);
    EXPECT_EQ(h.unit.ReplaceValue(0, 4, nullptr, nullptr, 7.0f, 6.0f, 17.0f, 20.0f), 1);
    EXPECT_EQ(h.unit.GetValues().schedule, Period(6, 20));
    // The set point of 21 °C is there to be found, but neither this first argument nor the second
    // argument 1 below selects it.
    EXPECT_EQ(h.unit.CountValue(5, 2, nullptr, nullptr, 21.0f, 18.0f, 0, 0), 0);
    EXPECT_EQ(h.unit.CountValue(0, 1, nullptr, nullptr, 21.0f, 18.0f, 0, 0), 0);

    CUnitZone<CCooling> c;
    // Cooling takes no part in the set point change, even though its set point is exactly the 22
    // °C searched for.
    EXPECT_EQ(c.unit.ReplaceValue(0, 2, nullptr, nullptr, 22.0f, 18.0f, 0, 0), 0);
    EXPECT_EQ(c.unit.GetValues().setPoint, 22.0f);
}

TEST(RoomUnitEditing, StandardValues) {
    CUnitZone<CHeating> h;
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        v.summerStrategy = 1;
        v.setPointOn = 25.0f;
        v.schedule = Period(1, 2);
        v.unit.capacity = 70.0f;
    });
    // Resets how the heating is run, meaning its strategy, set point and schedule, and leaves the
    // size of the plant alone: the capacity stays at 70.
    h.unit.SetStandardValues();
    const CNormHeatingValues norm = h.f.project.GetNormHeatingValues();
    EXPECT_EQ(h.unit.GetValues().summerStrategy, 0);
    EXPECT_EQ(h.unit.GetValues().setPointOn, norm.setPointOn);
    EXPECT_EQ(h.unit.GetValues().schedule, norm.schedule);
    EXPECT_EQ(h.unit.GetValues().unit.capacity, 70.0f);

    CUnitZone<CCooling> c;
    c.Change<CCoolingValues>([](CCoolingValues& v) {
        v.noCoolingOnHolidays = 1;
        v.setPoint = 26.0f;
        v.monthWindow = 1;
        v.schedule = Period(8, 16);
    });
    c.unit.SetStandardValues();
    // A new element without a zone serves as the standard. The plant's values were not changed
    // above, so this comparison does not tell whether cooling would reset them.
    CCoolingValues expected = CCooling().GetValues();
    EXPECT_EQ(c.unit.GetValues(), expected);
}

// Copies take every input but the 97th schedule entries; without a parent there is no copy.
TEST(RoomUnitEditing, CopiesTakeTheInputs) {
    CUnitZone<CHeating> h;
    h.unit.SetName("Gulvvarme");
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        v.summerStrategy = 1;
        v.unit.capacity = 33.0f;
        v.scheduleExtra = 1;
    });
    // With these arguments the copy goes under the element's own parent. With 1 as the second
    // argument, as further down, no copy is made.
    auto* copy = dynamic_cast<CHeating*>(h.unit.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &h.zone);
    EXPECT_EQ(copy->GetNameText(), "Gulvvarme");
    CHeatingValues expected = h.unit.GetValues();
    // The original has this entry set and the copy does not, so it is cleared here to let the
    // whole structs be compared.
    expected.scheduleExtra = 0;
    EXPECT_EQ(copy->GetValues(), expected);
    EXPECT_EQ(h.unit.Clone(nullptr, 1, 0, 0), nullptr);

    CUnitZone<CCooling> c;
    CZone& other = c.f.AddZone("Annen", 20.0f);
    c.Change<CCoolingValues>([](CCoolingValues& v) { v.setPoint = 25.0f; });
    auto* into = dynamic_cast<CCooling*>(c.unit.CloneInto(&c.f.document, &other, -1));
    ASSERT_NE(into, nullptr);
    EXPECT_EQ(into->GetParent(), &other);
    // The 97th entry was not set on this element, so its values can be compared directly.
    EXPECT_EQ(into->GetValues(), c.unit.GetValues());
}

// A measure's copy stands in for the element; the undo gives back its own inputs, also after a
// second measure.
TEST(RoomUnitEditing, MeasuresStandInAndAreUndone) {
    CUnitZone<CCooling> c;
    // A copy of the values, since the element's own change when a measure is applied.
    const CCoolingValues own = c.unit.GetValues();
    CCooling first;
    CCoolingValues v = own;
    v.setPoint = 20.0f;
    // A measure brings the 97th entry along, unlike a copy made with Clone.
    v.scheduleExtra = 1;
    first.SetValues(v);
    CCooling second;
    v.setPoint = 19.0f;
    second.SetValues(v);
    c.unit.ApplyMeasure(first);
    EXPECT_EQ(c.unit.GetValues().setPoint, 20.0f);
    EXPECT_EQ(c.unit.GetValues().scheduleExtra, 1);
    // Applied on top of the first measure with no undo in between. The element must keep the
    // inputs it had before the first one; if it saved them anew here, the undo would give back 20
    // °C instead of its own set point.
    c.unit.ApplyMeasure(second);
    c.unit.UndoMeasure();
    EXPECT_EQ(c.unit.GetValues(), own);

    CUnitZone<CHeating> h;
    const CHeatingValues heating = h.unit.GetValues();
    CHeating measure;
    // The first number is the set point in operating time, the second the one outside it.
    measure.SetSetPoints(23.0f, 20.0f);
    h.unit.ApplyMeasure(measure);
    EXPECT_EQ(h.unit.GetValues().setPointOff, 20.0f);
    h.unit.UndoMeasure();
    EXPECT_EQ(h.unit.GetValues(), heating);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
