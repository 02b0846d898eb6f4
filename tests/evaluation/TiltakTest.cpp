// The measure: its copies and their targets, the zone connection's pair, applying and withdrawing by
// status, the overlap checks and the combined measure.
#include "TiltakFixture.h"

#include "envelope/ZoneConnection.h"
#include "evaluation/EnergyMark.h"
#include "evaluation/EvaluationSim.h"
#include "evaluation/PassivSim.h"
#include "model/ElementType.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"
#include "simulation/YearSimulation.h"

#include <gtest/gtest.h>

namespace measure_test {
namespace TERVAK_TEST_UNIT {
namespace {

TEST(Tiltak, CopiesAreNamedLinkedAndShownBelowTheMeasure) {
    CMeasureFixture f;
    CTiltak& measure = f.AddMeasure("Tiltak");
    CInputPage& window = f.Find("Vindu 1");
    CInputPage* copy = measure.AddAffectedObject(window, "Vindu 1 (Sone 1, Fasade sør)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNameText(), "Vindu 1 (Sone 1, Fasade sør)");
    EXPECT_EQ(copy->GetType(), ElementType::Window);
    EXPECT_EQ(copy->GetParent(), &measure);
    EXPECT_EQ(copy->GetMeasure(), &window);
    EXPECT_EQ(window.GetMeasureCopies(), std::vector<CInputPage*>{copy});
    EXPECT_EQ(measure.FindAffectedObject(window), copy);
    EXPECT_EQ(measure.AddAffectedObject(window, "igjen"), copy);

    CInputPage& zone = f.Find("Sone 1");
    CInputPage* zoneCopy = measure.AddAffectedObject(zone, "Sone 1");
    ASSERT_NE(zoneCopy, nullptr);
    EXPECT_FALSE(zoneCopy->HasChildren());
    ASSERT_NE(measure.AddAffectedObject(f.Find("Gulv"), "Gulv (Sone 1)"), nullptr);
    EXPECT_EQ(f.view.inserted,
              (std::vector<std::string>{"Vindu 1 (Sone 1, Fasade sør)", "Sone 1", "Gulv (Sone 1)"}));
    EXPECT_TRUE(f.document.IsModified());

    measure.RemoveAffectedObject(window);
    EXPECT_EQ(measure.FindAffectedObject(window), nullptr);
    EXPECT_TRUE(window.GetMeasureCopies().empty());
    EXPECT_EQ(f.view.removed, std::vector<std::string>{"Vindu 1 (Sone 1, Fasade sør)"});
}

// The two copies of a connection pair after every way a measure comes back.
void ExpectPairedConnectionCopies(CMeasureFixture& f, const CTiltak& measure) {
    auto& k1 = static_cast<CZoneConnection&>(f.Find("K1"));
    auto* first = dynamic_cast<CZoneConnection*>(measure.FindAffectedObject(k1));
    auto* second = dynamic_cast<CZoneConnection*>(measure.FindAffectedObject(*k1.GetTwin()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetNameText(), "K1(Sone 2)");
    EXPECT_EQ(first->GetTwin(), second);
    EXPECT_EQ(second->GetTwin(), first);
}

TEST(Tiltak, ZoneConnectionBringsItsPartnerAndThePairComesBackFromEveryFormat) {
    CMeasureFixture f;
    CTiltak& measure = f.AddMeasure("Sonekobling");
    measure.AddAffectedObject(f.Find("K1"), "K1 (Sone 1)");
    ASSERT_EQ(measure.GetChildren().size(), 2u);
    ExpectPairedConnectionCopies(f, measure);
    {
        SCOPED_TRACE("project XML");
        CMeasureFixture g(false);
        ASSERT_EQ(g.ReadProject(f.ProjectXml()), 1) << ::testing::PrintToString(g.Messages());
        ExpectPairedConnectionCopies(g, static_cast<CTiltak&>(g.Find("Sonekobling")));
    }
    {
        SCOPED_TRACE("archive");
        CMeasureFixture g(false);
        g.LoadProject(CMeasureFixture::Archive(f.Project()));
        ExpectPairedConnectionCopies(g, static_cast<CTiltak&>(g.Find("Sonekobling")));
    }
    {
        SCOPED_TRACE("clipboard");
        const std::string clipboard = measure.GetClipboardText();
        std::string_view text = clipboard;
        text.remove_prefix(text.find('\n') + 1);
        CTiltak& pasted = f.AddMeasure("");
        ASSERT_TRUE(pasted.ReadText(text));
        EXPECT_TRUE(text.empty());
        ASSERT_EQ(pasted.GetChildren().size(), 2u);
        ExpectPairedConnectionCopies(f, pasted);
    }
}

TEST(Tiltak, StatusTakesOnlyEvaluatedAndAccepted) {
    CMeasureFixture f;
    CTiltak& measure = f.AddMeasure("Tiltak");
    EXPECT_EQ(measure.GetStatus(), CTiltak::kEvaluated);
    for (const int value : {1, 2, -1, 0, 1}) {
        const int before = measure.GetStatus();
        measure.SetStatus(value);
        EXPECT_EQ(measure.GetStatus(), value == 0 || value == 1 ? value : before) << value;
    }
}

// Every element the measure page offers, and both sides of the zone connection, get a copy
// with a name and comment of its own.
CTiltak& MeasureOnEveryTarget(CMeasureFixture& f, std::vector<CInputPage*>& targets) {
    f.Project().CollectMeasureTargets(targets);
    auto& connection = static_cast<CZoneConnection&>(f.Find("K1"));
    targets.push_back(&connection);
    targets.push_back(connection.GetTwin());
    CTiltak& measure = f.AddMeasure("Alt");
    for (CInputPage* target : targets) {
        CInputPage* copy = measure.AddAffectedObject(*target, target->GetNameText() + " (tiltak)");
        if (copy != nullptr) {
            copy->SetComment("endret");
        }
    }
    return measure;
}

TEST(Tiltak, ApplyThenRestoreLeavesEveryTargetByteForByteAsItWas) {
    CMeasureFixture f;
    std::vector<CInputPage*> targets;
    CTiltak& measure = MeasureOnEveryTarget(f, targets);
    ASSERT_EQ(targets.size(), 21u);
    std::vector<Bytes> before;
    for (CInputPage* target : targets) {
        before.push_back(CMeasureFixture::Archive(*target));
    }
    measure.ApplyToModelObjects();
    EXPECT_FALSE(f.Project().HoldsMeasureValues()) << "a measure under evaluation applies nothing";

    measure.SetStatus(CTiltak::kAccepted);
    measure.ApplyToModelObjects();
    EXPECT_TRUE(f.Project().HoldsMeasureValues());
    for (CInputPage* target : targets) {
        SCOPED_TRACE(target->GetNameText());
        EXPECT_EQ(target->GetComment(), "endret");
    }
    measure.RestoreModelObjects();
    EXPECT_FALSE(f.Project().HoldsMeasureValues());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(targets[i]->GetNameText());
        EXPECT_EQ(CMeasureFixture::Archive(*targets[i]), before[i]);
    }
}

TEST(Tiltak, EveryRunKindAppliesTheAcceptedMeasureOnlyAndWithdrawsItAtTheEnd) {
    using CMakeRun = CSimPage& (*)(CMeasureFixture&);
    const std::pair<const char*, CMakeRun> kinds[] = {
        {"sommer",
         [](CMeasureFixture& f) -> CSimPage& { return CSummerSim::Create(&f.document, f.Project()); }},
        {"vinter",
         [](CMeasureFixture& f) -> CSimPage& { return CWinterSim::Create(&f.document, f.Project()); }},
        {"år",
         [](CMeasureFixture& f) -> CSimPage& { return CYearSimulation::Create(&f.document, f.Project()); }},
        {"energimerke",
         [](CMeasureFixture& f) -> CSimPage& { return CEnergyMark::Create(&f.document, f.Project()); }},
        {"evaluering",
         [](CMeasureFixture& f) -> CSimPage& { return CEvaluationSim::Create(&f.document, f.Project()); }},
        {"passivhus",
         [](CMeasureFixture& f) -> CSimPage& { return CPassivSim::Create(&f.document, f.Project()); }},
    };
    for (const auto& [kind, makeRun] : kinds) {
        for (const int status : {CTiltak::kEvaluated, CTiltak::kAccepted}) {
            SCOPED_TRACE(std::string(kind) +
                         (status == CTiltak::kAccepted ? " akseptert" : " under vurdering"));
            CMeasureFixture f;
            CTiltak& measure = f.AddMeasure("Vegg");
            measure.AddAffectedObject(f.Find("Fasade sør"), "Ny vegg");
            measure.SetStatus(status);
            makeRun(f).Start(f.host);
            ASSERT_NE(f.host.running, nullptr) << ::testing::PrintToString(f.Messages());
            ASSERT_NE(f.host.running->Step(1), 0) << ::testing::PrintToString(f.Messages());
            EXPECT_EQ(f.Project().HoldsMeasureValues(), status == CTiltak::kAccepted);
            f.host.cancelAfter = 0;
            EXPECT_EQ(f.host.running->Step(1), 0);
            EXPECT_FALSE(f.Project().HoldsMeasureValues());
            EXPECT_EQ(f.Find("Fasade sør").GetParent()->GetNameText(), "Sone 1");
        }
    }
}

TEST(Tiltak, OverlapsAreFoundByTargetAndCompatibilityByKeyText) {
    CMeasureFixture f;
    CTiltak& wall = f.AddMeasure("Vegg");
    CTiltak& both = f.AddMeasure("Vegg og vindu");
    CTiltak& window = f.AddMeasure("Vindu");
    wall.AddAffectedObject(f.Find("Fasade sør"), "a");
    both.AddAffectedObject(f.Find("Fasade sør"), "b");
    both.AddAffectedObject(f.Find("Vindu 1"), "c");
    window.AddAffectedObject(f.Find("Vindu 1"), "d");
    EXPECT_TRUE(wall.SharesAffectedObject(both));
    EXPECT_FALSE(wall.SharesAffectedObject(window));
    EXPECT_FALSE(both.SharesObjectWithAcceptedMeasure());
    EXPECT_TRUE(both.IsCompatibleWithAcceptedMeasures());

    wall.SetStatus(CTiltak::kAccepted);
    EXPECT_TRUE(both.SharesObjectWithAcceptedMeasure());
    EXPECT_FALSE(window.SharesObjectWithAcceptedMeasure());
    EXPECT_FALSE(wall.SharesObjectWithAcceptedMeasure()) << "a measure does not overlap itself";
    EXPECT_FALSE(both.IsCompatibleWithAcceptedMeasures());
    EXPECT_TRUE(window.IsCompatibleWithAcceptedMeasures());
    EXPECT_TRUE(wall.IsCompatibleWithAcceptedMeasures());
}

TEST(Tiltak, CombinedMeasureSumsCostsAndWeighsLifespansByInvestment) {
    struct CCase {
        float investments[2];
        float lifespans[2];
        float lifespan;
    };
    for (const CCase& c :
         {CCase{{10000.0f, 30000.0f}, {15.0f, 25.0f}, 22.5f}, CCase{{0.0f, 0.0f}, {10.0f, 20.0f}, 15.0f},
          CCase{{1000.0f, -1000.0f}, {10.0f, 30.0f}, 20.0f}}) {
        SCOPED_TRACE(c.lifespan);
        CMeasureFixture f(false);
        CTiltak& a = f.AddMeasure("A");
        CTiltak& b = f.AddMeasure("B");
        a.SetCosts(c.investments[0], 100.0f, c.lifespans[0]);
        b.SetCosts(c.investments[1], -300.0f, c.lifespans[1]);
        const std::vector<CTiltak*> accepted{&a, &b};
        const CTiltak combined(accepted);
        EXPECT_EQ(combined.GetNameText(), "Aksepterte tiltak");
        EXPECT_EQ(combined.GetParent(), nullptr);
        EXPECT_FALSE(combined.HasChildren());
        EXPECT_EQ(combined.GetInvestment(), c.investments[0] + c.investments[1]);
        EXPECT_EQ(combined.GetMaintenance(), -200.0f);
        EXPECT_FLOAT_EQ(combined.GetLifespan(), c.lifespan);
    }
}

TEST(Tiltak, ValidationChecksTheCopiesForTheProfitabilityRunAndWhileAccepted) {
    CMeasureFixture f;
    CTiltak& measure = f.AddMeasure("");
    measure.AddAffectedObject(f.Find("Ovner"), "");
    CErrorList errors;
    EXPECT_NE(measure.Validate(errors, 0), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front()->GetValue(), 1) << "a warning";
    errors.clear();
    measure.Validate(errors, CTiltak::kProfitabilityCheck);
    EXPECT_GT(errors.size(), 1u) << "the nameless heating copy";
    errors.clear();
    measure.SetStatus(CTiltak::kAccepted);
    measure.Validate(errors, 0);
    EXPECT_GT(errors.size(), 1u);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace measure_test
