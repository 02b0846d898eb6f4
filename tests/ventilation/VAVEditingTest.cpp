// Editing the variable-air-volume element: its validation, copies, standard values, global
// changes and measures.
#include "ValidationFindings.h"
#include "VavTestSupport.h"

#include "model/ValidationMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// CountValue and ReplaceValue take this as their first argument. Group 1, tried at the end of the
// global changes test, finds nothing for the same selector and value.
constexpr int kVentilationGroup = 4; // the global changes of ventilation

} // namespace

// A case changes a fresh fixture in one respect, so a finding can only come from that change. Both
// the number Validate returns and the list of findings are compared.
TEST(VAVEditing, ValidationFindings) {
    struct Case {
        const char* name;
        std::function<void(CVavValues&)> change;
        // An empty list stands for valid inputs, for which Validate must return 0.
        std::vector<CFinding> findings;
    };
    const Case cases[] = {
        {"valid", [](CVavValues&) {}, {}},
        {"no name", nullptr, {{62159, 1}}},
        {"supply as warm as the room", [](CVavValues& v) { v.supplyTemp = 23.0f; }, {{62161, 0}}},
        {"without temperature control",
         [](CVavValues& v) {
             // The same 23 °C gives finding 62161 in the case before. With temperature control off
             // it is accepted, so the comparison with the room temperature depends on that switch.
             v.supplyTemp = 23.0f;
             v.tempControlOn = 0;
         },
         {}},
        {"summer set point above the room",
         [](CVavValues& v) {
             // The summer value is compared with the room temperature only while its switch is on.
             // The next case sets the same 24 °C without the switch and expects no finding.
             v.supplyTempSummer = 24.0f;
             v.summerSupplyTempOn = 1;
         },
         {{62161, 0}}},
        {"summer set point not in use", [](CVavValues& v) { v.supplyTempSummer = 24.0f; }, {}},
        {"equal flows", [](CVavValues& v) { v.minAirflow = v.maxAirflow = 7.0f; }, {}},
        {"minimum above maximum",
         [](CVavValues& v) {
             // Equal flows pass in the case before, so only a minimum strictly above the maximum
             // is refused.
             v.minAirflow = 8.0f;
             v.maxAirflow = 7.0f;
         },
         {{34, 0}}},
        {"night cooling 07-17",
         [](CVavValues& v) {
             v.nightCoolingOn = 1;
             FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
         },
         {}},
        {"night cooling from midnight",
         [](CVavValues& v) {
             v.nightCoolingOn = 1;
             // Hours are left free after 17:00, yet an operating period starting at midnight gives
             // the same finding as a full day. The 07-17 period, with free hours on both sides,
             // passes.
             FillSchedule(v.operatingSchedule, 0.0f, 17.0f);
         },
         {{17, 0}}},
        {"night cooling all day",
         [](CVavValues& v) {
             v.nightCoolingOn = 1;
             v.operatingSchedule.fill(1);
         },
         {{17, 0}}},
        {"night cooling never",
         [](CVavValues& v) {
             v.nightCoolingOn = 1;
             // An empty schedule is refused as well: without any operating hours there is no end
             // of operation for a night to follow.
             v.operatingSchedule.fill(0);
         },
         {{17, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        // A null change marks the case that empties the name. The name is set on the element
        // itself and cannot be reached through Edit, which hands out only a CVavValues.
        if (c.change) {
            f.Edit(c.change);
        } else {
            f.vav.SetName("");
        }
        CErrorList errors;
        // No case expects more than one finding, so the expected return value is 0 or 1.
        EXPECT_EQ(f.vav.Validate(errors, 0), c.findings.empty() ? 0 : 1);
        EXPECT_EQ(Findings(errors), c.findings);
        // An id must also lead to a text, or the user would get a finding without an explanation.
        for (const CFinding& finding : c.findings) {
            EXPECT_FALSE(GetValidationMessageText(finding.id).empty()) << finding.id;
        }
    }
    // The heat pump is held apart from CVavValues, so this check stands outside the table and
    // needs its own fixture.
    CVavFixture f;
    CExtractHeatPump pump;
    pump.present = 1;
    pump.efficiency = 1.0f;
    f.vav.SetHeatPump(pump);
    CErrorList errors;
    EXPECT_EQ(f.vav.Validate(errors, 0), 1);
    EXPECT_EQ(Findings(errors), (std::vector<CFinding>{{90700, 0}}));
    // The text is compared as the template, with its %s still unfilled.
    EXPECT_EQ(GetValidationMessageText(62161),
              "Tilluftstemperaturen må være lavere enn temperaturen luftmengden reguleres etter (i %s)");
}

// A copy has every input of its model, the contamination risk included; without a parent to own
// it there is none.
TEST(VAVEditing, ClonesCopyEveryInput) {
    CVavFixture f;
    FillInputs(f);
    auto* detached = dynamic_cast<CVAV*>(f.vav.Clone(nullptr, 0, 1, 0));
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetDocument(), nullptr);
    EXPECT_EQ(detached->GetValues(), f.vav.GetValues());
    EXPECT_EQ(detached->GetHeatPump(), f.vav.GetHeatPump());
    EXPECT_EQ(detached->GetContaminationRisk(), 1);
    EXPECT_EQ(detached->GetComment(), f.vav.GetComment());
    auto* into = dynamic_cast<CVAV*>(f.vav.CloneInto(&f.document, &f.zone, -1));
    ASSERT_NE(into, nullptr);
    EXPECT_EQ(into->GetValues(), f.vav.GetValues());
    // Only the second argument differs from the first call, 1 instead of 0, and with the same null
    // owner there is no copy.
    EXPECT_EQ(f.vav.Clone(nullptr, 1, 1, 0), nullptr);
    EXPECT_EQ(f.vav.CloneInto(&f.document, nullptr, -1), nullptr);
}

// The office's schedule 06:00-18:00 replaces the element's; the flows stay.
TEST(VAVEditing, StandardValuesTakeTheCategorysSchedule) {
    CVavFixture f;
    // Both values are moved away from the fixture's first, or the test could not tell a replaced
    // value from one left alone: 07-17 differs from the standard 06-18, and 14 from the usual
    // maximum of 10.
    f.Edit([](CVavValues& v) {
        FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
        v.maxAirflow = 14.0f;
    });
    f.vav.SetStandardValues();
    EXPECT_EQ(ScheduleMatchesPeriod(f.vav.GetValues().operatingSchedule, 6.0f, 18.0f), 1);
    EXPECT_EQ(f.vav.GetValues().maxAirflow, 14.0f);
}

TEST(VAVEditing, GlobalChangesOfTheVentilationGroup) {
    struct Case {
        const char* name;
        int selector;
        float oldValue;
        // Only the operating time uses the second pair: old and new values are then start and end
        // hours. The other selectors pass 0 here.
        float oldValue2;
        float newValue;
        float newValue2;
        // Counts matching values, not elements: 3.0 stands in both the outside and the holiday
        // flow, which gives 2.
        int count;
        std::function<bool(const CVavValues&)> changed;
    };
    const Case cases[] = {
        {"flows", 0, 3.0f, 0.0f, 4.0f, 0.0f, 2,
         [](const CVavValues& v) {
             // The minimum flow of 7 does not match the old value 3 and must stay.
             return v.airflowOutside == 4.0f && v.airflowHoliday == 4.0f && v.minAirflow == 7.0f;
         }},
        {"recovery", 1, 0.7f, 0.0f, 0.8f, 0.0f, 1,
         [](const CVavValues& v) { return v.efficiencyHeatExchanger == 0.8f; }},
        {"supply temperature", 2, 19.0f, 0.0f, 18.0f, 0.0f, 1,
         [](const CVavValues& v) { return v.supplyTemp == 18.0f; }},
        {"fan power", 3, 1.5f, 0.0f, 1.2f, 0.0f, 1,
         [](const CVavValues& v) { return v.sfpOn == 2.0f && v.sfpOff == 1.2f; }},
        {"operating time", 4, 6.0f, 18.0f, 7.0f, 17.0f, 1,
         [](const CVavValues& v) { return ScheduleMatchesPeriod(v.operatingSchedule, 7.0f, 17.0f) == 1; }},
        {"no match", 4, 7.0f, 17.0f, 8.0f, 16.0f, 0,
         [](const CVavValues& v) { return ScheduleMatchesPeriod(v.operatingSchedule, 6.0f, 18.0f) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        // Counting comes first and must change nothing: had it already put in the new value,
        // ReplaceValue would no longer find the old one and would return 0.
        EXPECT_EQ(f.vav.CountValue(kVentilationGroup, c.selector, nullptr, nullptr, c.oldValue, c.newValue,
                                   c.oldValue2, c.newValue2),
                  c.count);
        EXPECT_EQ(f.vav.ReplaceValue(kVentilationGroup, c.selector, nullptr, nullptr, c.oldValue, c.newValue,
                                     c.oldValue2, c.newValue2),
                  c.count);
        EXPECT_TRUE(c.changed(f.vav.GetValues()));
        EXPECT_FALSE(f.document.IsModified());
    }
    CVavFixture f;
    EXPECT_EQ(f.vav.CountValue(1, 0, nullptr, nullptr, 3.0f, 4.0f, 0.0f, 0.0f), 0);
}

// A measure's copy with night cooling turns it on for the run; undoing restores every input, the
// contamination risk never changes hands. A second measure before the undo still gives back the
// element's own inputs.
TEST(VAVEditing, MeasuresReplaceTheInputsForTheRun) {
    CVavFixture f;
    f.vav.SetContaminationRisk(1);
    // Taken before the measure is applied, since ApplyMeasure overwrites the element's values.
    const CVavValues own = f.vav.GetValues();
    auto* copy = dynamic_cast<CVAV*>(f.vav.Clone(&f.project, 0, 1, 0));
    ASSERT_NE(copy, nullptr);
    copy->SetName("Tiltak");
    CVavValues measured = own;
    measured.nightCoolingOn = 1;
    measured.maxAirflow = 14.0f;
    copy->SetValues(measured);
    CExtractHeatPump pump;
    pump.present = 1;
    copy->SetHeatPump(pump);
    // Set to the opposite of the element's 1, so that the check after ApplyMeasure shows the
    // copy's value is not taken over.
    copy->SetContaminationRisk(0);

    f.vav.ApplyMeasure(*copy);
    EXPECT_EQ(f.vav.GetValues(), measured);
    EXPECT_EQ(f.vav.GetHeatPump().present, 1);
    EXPECT_EQ(f.vav.GetContaminationRisk(), 1);
    EXPECT_EQ(f.vav.GetNameText(), "Tiltak");
    // The element now holds the measure's inputs. If this second call saved them as the ones to
    // restore, UndoMeasure would give back the measured values instead of the element's own.
    f.vav.ApplyMeasure(*copy);
    f.vav.UndoMeasure();
    EXPECT_EQ(f.vav.GetValues(), own);
    // The element had no heat pump before the measure, so undoing must bring back the default one.
    EXPECT_EQ(f.vav.GetHeatPump(), CExtractHeatPump{});
}

} // namespace TERVAK_TEST_UNIT
