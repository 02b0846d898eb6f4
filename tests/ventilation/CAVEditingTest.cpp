// Editing the constant-air-volume element: its validation, copies, standard values, global changes
// and measures.
#include "CavTestSupport.h"

#include "ValidationFindings.h"
#include "model/ValidationMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// Exercises the input side of a CCAV without stepping it through a quarter hour: what Validate
// reports, what clones carry over, and what SetStandardValues, ReplaceValue and ApplyMeasure
// overwrite or leave alone. The tests start from a new CCavFixture, one per case where they loop,
// and often compare whole value blocks or finding lists, so an unexpected side effect fails too.
// Call order matters in places: CountValue has to run before ReplaceValue uses up the matches, and
// UndoMeasure gives back what the element held before the first ApplyMeasure.
constexpr int kVentilationGroup = 4; // the global changes of ventilation

} // namespace

// The first case leaves the fixture untouched and expects no findings, so whatever a later case
// reports comes from its own change.
TEST(CAVEditing, ValidationFindings) {
    struct Case {
        const char* name;
        std::function<void(CCAV&)> change;
        std::vector<CFinding> findings;
    };
    const auto edit = [](std::function<void(CCavValues&)> change) {
        // The change is captured by value: the returned function is stored in the table and called
        // after edit's parameter is gone.
        return [change](CCAV& cav) {
            CCavValues values = cav.GetValues();
            change(values);
            cav.SetValues(values);
        };
    };
    const auto heatPump = [](int type, float cop) {
        return [type, cop](CCAV& cav) {
            CCavValues values = cav.GetValues();
            values.type = type;
            cav.SetValues(values);
            CExtractHeatPump pump;
            pump.present = 1;
            pump.efficiency = cop;
            cav.SetHeatPump(pump);
        };
    };
    const Case cases[] = {
        {"valid", [](CCAV&) {}, {}},
        {"no name", [](CCAV& cav) { cav.SetName(""); }, {{62160, 1}}},
        {"equal extract temperatures",
         edit([](CCavValues& v) {
             // The supply set point runs linearly between these two extract temperatures, so equal
             // ones leave a span of 0 to interpolate over.
             v.variableSupplyTemp = 1;
             v.highExtractTemp = v.lowExtractTemp = 22.0f;
         }),
         {{62163, 0}}},
        {"equal limits of an extract-only system",
         edit([](CCavValues& v) {
             // Without a supply side there is no set point to control, so neither equal pair is
             // reported.
             v.type = CavType::kExtract;
             v.variableSupplyTemp = 1;
             v.highExtractTemp = v.lowExtractTemp = 22.0f;
             v.minSupplyTemp = v.maxSupplyTemp = 17.0f;
         }),
         {}},
        {"supply limits reversed",
         edit([](CCavValues& v) {
             v.variableSupplyTemp = 1;
             v.minSupplyTemp = 20.0f;
         }),
         {{62164, 0}}},
        {"constant supply temperature",
         edit([](CCavValues& v) {
             // Both pairs are reversed here (high 10 below low 21, minimum 30 above maximum 19),
             // but with variableSupplyTemp off neither is reported.
             v.highExtractTemp = 10.0f;
             v.minSupplyTemp = 30.0f;
         }),
         {}},
        {"night cooling 07-17",
         edit([](CCavValues& v) {
             v.nightCoolingOn = 1;
             FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
         }),
         {}},
        {"night cooling from midnight",
         edit([](CCavValues& v) {
             v.nightCoolingOn = 1;
             // Slots 0 to 67 operate and the evening from 17:00 is free, yet the finding is
             // expected: free time after operation alone does not satisfy the check.
             FillSchedule(v.operatingSchedule, 0.0f, 17.0f);
         }),
         {{17, 0}}},
        {"night cooling all day",
         edit([](CCavValues& v) {
             v.nightCoolingOn = 1;
             v.operatingSchedule.fill(1);
         }),
         {{17, 0}}},
        {"night cooling never",
         edit([](CCavValues& v) {
             v.nightCoolingOn = 1;
             // With no operating slot there is no end of operation, the moment at which night
             // cooling is armed.
             v.operatingSchedule.fill(0);
         }),
         {{17, 0}}},
        {"heat pump of COP 1", heatPump(CavType::kExtract, 1.0f), {{90700, 0}}},
        {"heat pump of COP 1.1", heatPump(CavType::kBalanced, 1.1f), {}},
        {"natural ventilation has no heat pump", heatPump(CavType::kNatural, 0.5f), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        c.change(f.cav);
        CErrorList errors;
        EXPECT_EQ(f.cav.Validate(errors, 0), c.findings.empty() ? 0 : 1);
        EXPECT_EQ(Findings(errors), c.findings);
        // The same list is passed again: the findings are in it already, so nothing is added and
        // the result is 0 although the inputs are unchanged. The return value tells of new
        // findings, not of valid inputs.
        EXPECT_EQ(f.cav.Validate(errors, 0), 0);
        EXPECT_EQ(Findings(errors), c.findings);
        for (const CFinding& finding : c.findings) {
            EXPECT_FALSE(GetValidationMessageText(finding.id).empty()) << finding.id;
        }
    }
    // The limit itself is excluded, which is why COP 1 is reported above and 1.1 is not. The %s is
    // still unfilled in the returned text.
    EXPECT_EQ(GetValidationMessageText(VentilationMessage::kHeatPumpCop.id),
              "Effektfaktoren (COP) for avtrekksvarmepumpen må være større enn 1 i: %s");
}

// A copy has every input of its model and none of its run; without a parent to own it there is none.
TEST(CAVEditing, ClonesCopyEveryInput) {
    CCavFixture f;
    // Values unlike the fixture's, such as 12 instead of 10, so that a copy left with its defaults
    // cannot pass.
    f.Edit([](CCavValues& v) {
        v.type = CavType::kExtract;
        v.extractAirOn = 12.0f;
        v.nightCoolingHoliday = 1;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    f.cav.SetHeatPump(pump);
    f.cav.SetContaminationRisk(1);
    f.cav.SetComment("Kommentar");

    auto* detached = dynamic_cast<CCAV*>(f.cav.Clone(nullptr, 0, 1, 0));
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetDocument(), nullptr);
    EXPECT_EQ(detached->GetParent(), &f.zone);
    // The original's id goes in as the last argument, yet the copy must come out with an id of its
    // own and as the zone's second child.
    auto* other = dynamic_cast<CCAV*>(f.cav.CloneInto(&f.document, &f.zone, f.cav.GetId()));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(f.zone.GetChildIndex(other), 1);
    EXPECT_NE(other->GetId(), f.cav.GetId());
    for (const CCAV* copy : {detached, other}) {
        EXPECT_EQ(copy->GetValues(), f.cav.GetValues());
        EXPECT_EQ(copy->GetHeatPump(), f.cav.GetHeatPump());
        EXPECT_EQ(copy->GetContaminationRisk(), 1);
        EXPECT_EQ(copy->GetNameText(), "Aggregat");
        EXPECT_EQ(copy->GetComment(), "Kommentar");
    }
    EXPECT_EQ(f.cav.Clone(nullptr, 1, 0, 0), nullptr);
    EXPECT_EQ(f.cav.CloneInto(&f.document, nullptr, -1), nullptr);
}

// The category's schedule all year; the flows stay. A dwelling ventilates all day, which leaves
// night cooling no time.
TEST(CAVEditing, StandardValuesTakeTheCategorysSchedule) {
    struct Case {
        int category;
        float hours;
        std::vector<CFinding> findings;
    };
    for (const Case& c : {Case{3, 12.0f, {}}, Case{0, 24.0f, {{17, 0}}}}) {
        SCOPED_TRACE(c.category);
        CCavFixture f(c.category);
        // The schedule and the months must be reset, while the flow must survive, as must
        // nightCoolingOn, which causes finding 17 once the schedule fills 24 hours.
        f.Edit([](CCavValues& v) {
            v.supplyAirOn = 4.5f;
            FillSchedule(v.operatingSchedule, 1.0f, 2.0f);
            v.operatingMonthsOn = 1;
            v.nightCoolingOn = 1;
        });
        f.cav.SetStandardValues();
        const CCavValues& v = f.cav.GetValues();
        EXPECT_EQ(v.operatingSchedule, f.project.GetNormFanSchedule());
        EXPECT_FLOAT_EQ(GetScheduleHours(v.operatingSchedule), c.hours);
        EXPECT_EQ(v.operatingMonthsOn, 0);
        EXPECT_EQ(v.supplyAirOn, 4.5f);
        CErrorList errors;
        f.cav.Validate(errors, 0);
        EXPECT_EQ(Findings(errors), c.findings);
    }
}

// Each field equal to the old value counts once and takes the new one, whatever the type.
TEST(CAVEditing, GlobalChangesOfTheVentilationGroup) {
    struct Case {
        const char* name;
        int type;
        int selector;
        float oldValue;
        float newValue;
        int count;
        std::function<bool(const CCavValues&)> changed;
    };
    // The counts follow from the fixture: 10 matches the two operating flows but not the
    // night-cooling flows, which are 10 too; 3 matches supply and extract both outside operation
    // and on holidays, so 4; SFP 2.0 matches once, since sfpOff is already 1.5.
    const Case cases[] = {
        {"flows", CavType::kBalanced, 0, 10.0f, 8.0f, 2,
         [](const CCavValues& v) {
             return v.supplyAirOn == 8.0f && v.extractAirOn == 8.0f && v.supplyAirOff == 3.0f;
         }},
        {"supply flows of natural ventilation", CavType::kNatural, 0, 3.0f, 2.0f, 4,
         [](const CCavValues& v) { return v.supplyAirHoliday == 2.0f && v.extractAirOff == 2.0f; }},
        {"recovery", CavType::kBalanced, 1, 0.7f, 0.8f, 1,
         [](const CCavValues& v) { return v.efficiencyHeatExchanger == 0.8f; }},
        {"supply temperature", CavType::kBalanced, 2, 19.0f, 18.0f, 1,
         [](const CCavValues& v) { return v.supplyTemp == 18.0f; }},
        {"fan power", CavType::kBalanced, 3, 2.0f, 1.5f, 1,
         [](const CCavValues& v) { return v.sfpOn == 1.5f && v.sfpOff == 1.5f; }},
        {"no match", CavType::kBalanced, 1, 0.75f, 0.8f, 0,
         [](const CCavValues& v) { return v.efficiencyHeatExchanger == 0.7f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        f.Edit([&c](CCavValues& v) { v.type = c.type; });
        EXPECT_EQ(f.cav.CountValue(kVentilationGroup, c.selector, nullptr, nullptr, c.oldValue, c.newValue,
                                   0.0f, 0.0f),
                  c.count);
        EXPECT_EQ(f.cav.ReplaceValue(kVentilationGroup, c.selector, nullptr, nullptr, c.oldValue, c.newValue,
                                     0.0f, 0.0f),
                  c.count);
        EXPECT_TRUE(c.changed(f.cav.GetValues()));
        EXPECT_FALSE(f.document.IsModified());
    }
    CCavFixture f;
    // The flow change that counted 2 above counts 0 under another group number.
    EXPECT_EQ(f.cav.CountValue(1, 0, nullptr, nullptr, 10.0f, 8.0f, 0.0f, 0.0f), 0);
}

// The operating time matches as one whole period.
TEST(CAVEditing, GlobalChangeOfTheOperatingTime) {
    CCavFixture f;
    f.Edit([](CCavValues& v) { FillSchedule(v.operatingSchedule, 7.0f, 17.0f); });
    // The numbers are old and new start, then old and new end: 07-17 becomes 06-18, and the whole
    // schedule counts as one match.
    EXPECT_EQ(f.cav.CountValue(kVentilationGroup, 4, nullptr, nullptr, 7.0f, 6.0f, 17.0f, 18.0f), 1);
    EXPECT_EQ(f.cav.ReplaceValue(kVentilationGroup, 4, nullptr, nullptr, 7.0f, 6.0f, 17.0f, 18.0f), 1);
    EXPECT_EQ(ScheduleMatchesPeriod(f.cav.GetValues().operatingSchedule, 6.0f, 18.0f), 1);

    f.Edit([](CCavValues& v) {
        FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
        // Slot 68 is 17:00-17:15 (68 / 4 = 17), so operation now ends a quarter hour later and the
        // period no longer matches exactly.
        v.operatingSchedule[68] = 1;
    });
    EXPECT_EQ(f.cav.CountValue(kVentilationGroup, 4, nullptr, nullptr, 7.0f, 6.0f, 17.0f, 18.0f), 0);
    EXPECT_EQ(f.cav.ReplaceValue(kVentilationGroup, 4, nullptr, nullptr, 7.0f, 6.0f, 17.0f, 18.0f), 0);
    EXPECT_EQ(f.cav.GetValues().operatingSchedule[68], 1);
}

// A measure's copy of type 1 makes the balanced system extract-only for the run; undoing it
// brings everything back, the contamination risk never changes hands. A second measure before the
// undo still gives back the element's own inputs.
TEST(CAVEditing, MeasuresReplaceTheInputsForTheRun) {
    CCavFixture f;
    f.cav.SetContaminationRisk(1);
    // A copy, because ApplyMeasure overwrites the element's values and the comparison after the
    // undo needs the old ones.
    const CCavValues own = f.cav.GetValues();
    auto* copy = dynamic_cast<CCAV*>(f.cav.Clone(&f.project, 0, 1, 0));
    ASSERT_NE(copy, nullptr);
    copy->SetName("Tiltak");
    CCavValues measured = own;
    measured.type = CavType::kExtract;
    measured.extractAirOn = 6.0f;
    copy->SetValues(measured);
    CExtractHeatPump pump;
    pump.present = 1;
    copy->SetHeatPump(pump);
    copy->SetContaminationRisk(0);

    f.cav.ApplyMeasure(*copy);
    EXPECT_EQ(f.cav.GetValues(), measured);
    EXPECT_EQ(f.cav.GetHeatPump().present, 1);
    EXPECT_EQ(f.cav.GetContaminationRisk(), 1);
    EXPECT_EQ(f.cav.GetNameText(), "Tiltak");
    // The element now holds the measure's inputs; saving them at this second call would make the
    // undo restore kExtract instead of the balanced system.
    f.cav.ApplyMeasure(*copy);
    f.cav.UndoMeasure();
    EXPECT_EQ(f.cav.GetValues(), own);
    EXPECT_EQ(f.cav.GetHeatPump(), CExtractHeatPump{});
    EXPECT_EQ(f.cav.GetContaminationRisk(), 1);
    // With nothing left to undo, the call must leave the inputs alone.
    f.cav.UndoMeasure();
    EXPECT_EQ(f.cav.GetValues(), own);
}

} // namespace TERVAK_TEST_UNIT
