// Editing the window airing: its validation, copies and measures.
#include "WindowAiringTestSupport.h"

#include "ValidationFindings.h"
#include "model/ValidationMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace airing_test;

namespace {

// Checks validation, copying and measures of a window airing against the fixture's element. Each
// validation case gets a new fixture and error list, so no finding carries over from the case
// before. Copies and measures are compared through GetValues, which takes in the whole set of
// inputs at once, with name and comment checked beside it. Order matters in the measure test:
// ApplyMeasure replaces the element's own inputs until UndoMeasure restores them.
constexpr CFinding kNoName{90900, 1};
constexpr CFinding kWinter{90901, 1};
constexpr CFinding kTempOrder{90902, 0};

} // namespace

// Any of November to March among the airing months warns; the temperature mode must not open
// below the temperature it closes at.
TEST(WindowAiringEditing, ValidationFindings) {
    struct Case {
        const char* name;
        // Holds lambdas with captures, which a plain function pointer could not.
        std::function<void(CWindowAiringValues&)> change;
        std::vector<CFinding> findings;
    };
    // Months count from 0 and both ends are included, so (4, 8) is May to September. A first month
    // after the last wraps over New Year, as (9, 1) does.
    const auto months = [](int first, int last) {
        return [first, last](CWindowAiringValues& v) {
            v.firstMonth = first;
            v.lastMonth = last;
        };
    };
    const auto temperatures = [](int mode, float start, float end) {
        return [mode, start, end](CWindowAiringValues& v) {
            v.inputMode = mode;
            v.startTemp = start;
            v.endTemp = end;
        };
    };
    // The month rows sit at the edges of the rule: (3, 9) stops at October, one month short of
    // November, and (2, 2) is March alone. Equal temperatures pass, so the start must be strictly
    // below the end to be reported.
    const Case cases[] = {
        {"May to September", months(4, 8), {}},
        {"April to October", months(3, 9), {}},
        {"October to February", months(9, 1), {kWinter}},
        {"March", months(2, 2), {kWinter}},
        {"November only", months(10, 10), {kWinter}},
        {"all year", months(0, 11), {kWinter}},
        {"start below end", temperatures(AiringMode::kTemperature, 21.0f, 24.0f), {kTempOrder}},
        {"start equal to end", temperatures(AiringMode::kTemperature, 22.0f, 22.0f), {}},
        {"start below end in another mode", temperatures(AiringMode::kOutdoor, 21.0f, 24.0f), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAiringFixture f;
        // The fixture has already named the element, so kNoName stays out of these cases.
        f.Edit(c.change);
        CErrorList errors;
        EXPECT_EQ(f.airing.Validate(errors, 0), c.findings.empty() ? 0 : 1);
        EXPECT_EQ(Findings(errors), c.findings);
        // A second call with the same list returns 0, also where the first returned 1.
        EXPECT_EQ(f.airing.Validate(errors, 0), 0);
    }
    CAiringFixture f;
    f.airing.SetName("");
    CErrorList errors;
    f.airing.Validate(errors, 0);
    EXPECT_EQ(Findings(errors), std::vector<CFinding>{kNoName});
    EXPECT_EQ(GetValidationMessageText(90900), "Vinduslufting uten navn. %s");
    EXPECT_EQ(GetValidationMessageText(90901), "Advarsle: Vinduslufting kan forekomme i vintermånedene");
    EXPECT_EQ(GetValidationMessageText(90902),
              "Temperatur for start lufting er mindre enn temperatur for avsluting");
}

// A copy has every input of its model; without a parent to own it there is none.
TEST(WindowAiringEditing, ClonesCopyEveryInput) {
    CAiringFixture f;
    FillInputs(f);
    auto* detached = dynamic_cast<CWindowAiring*>(f.airing.Clone(nullptr, 0, 1, 0));
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetDocument(), nullptr);
    EXPECT_EQ(detached->GetParent(), &f.zone);
    auto* other = dynamic_cast<CWindowAiring*>(f.airing.CloneInto(&f.document, &f.zone, f.airing.GetId()));
    ASSERT_NE(other, nullptr);
    // The copy stands directly behind its source among the zone's children.
    EXPECT_EQ(f.zone.GetChildIndex(other), f.zone.GetChildIndex(&f.airing) + 1);
    EXPECT_NE(other->GetId(), f.airing.GetId());
    for (const CWindowAiring* copy : {detached, other}) {
        EXPECT_EQ(copy->GetValues(), f.airing.GetValues());
        EXPECT_EQ(copy->GetNameText(), "Lufting");
        EXPECT_EQ(copy->GetComment(), "første\nandre");
    }
    // A null document alone does not prevent a clone, as the first call shows; here the second and
    // third arguments differ and the result is null.
    EXPECT_EQ(f.airing.Clone(nullptr, 1, 0, 0), nullptr);
    EXPECT_EQ(f.airing.CloneInto(&f.document, nullptr, -1), nullptr);
}

// Undoing a measure brings every input back, the operating flags included, also after a second
// measure before the undo.
TEST(WindowAiringEditing, MeasuresReplaceTheInputsForTheRun) {
    CAiringFixture f;
    // Held by value, so that it cannot change along with the element when the measure is applied.
    const CWindowAiringValues own = f.airing.GetValues();
    auto* copy = dynamic_cast<CWindowAiring*>(f.airing.Clone(&f.project, 0, 1, 0));
    ASSERT_NE(copy, nullptr);
    copy->SetName("Tiltak");
    CAiringFixture filled;
    FillInputs(filled);
    copy->SetValues(filled.airing.GetValues());

    f.airing.ApplyMeasure(*copy);
    EXPECT_EQ(f.airing.GetValues(), filled.airing.GetValues());
    EXPECT_EQ(f.airing.GetNameText(), "Tiltak");
    f.airing.UndoMeasure();
    EXPECT_EQ(f.airing.GetValues(), own);
    EXPECT_EQ(f.airing.GetNameText(), "Lufting");
    f.airing.ApplyMeasure(*copy);
    // The element already has the measure's inputs here. If this call saved them as the state to
    // return to, the single undo would give back the measure instead of `own`.
    f.airing.ApplyMeasure(*copy);
    f.airing.UndoMeasure();
    EXPECT_EQ(f.airing.GetValues(), own);
}

} // namespace TERVAK_TEST_UNIT
