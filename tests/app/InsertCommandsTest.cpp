// The insert commands on the real document and views: where each new element goes, and where
// each command is offered.
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "shell/CommandIds.h"

#include "EditingFixture.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
namespace T = ElementType;

// The commands that make an element below a zone, a facade or a roof.
constexpr int kZoneChildCommands[] = {
    kCmdInsertWall,    kCmdInsertRoof,    kCmdInsertFloor, kCmdInsertPartition,    kCmdInsertZoneConnection,
    kCmdInsertCellar,  kCmdInsertCav,     kCmdInsertVav,   kCmdInsertWindowAiring, kCmdInsertInternalGains,
    kCmdInsertHeating, kCmdInsertCooling, kCmdInsertDoor,  kCmdInsertWindow};
// The commands that make an element below the project.
constexpr int kProjectCommands[] = {kCmdInsertZone,         kCmdInsertSolarPanel,  kCmdInsertMeasure,
                                    kCmdInsertSummerRun,    kCmdInsertWinterRun,   kCmdInsertYearRun,
                                    kCmdInsertEvaluation,   kCmdInsertEnergyLabel, kCmdInsertPassiveHouse,
                                    kCmdInsertProfitability};

using InsertCommandsTest = EditingTest;

// With the climate page current there is no zone around it, so the commands for zone children have
// nowhere to put an element, while a zone can still go below the project.
TEST_F(InsertCommandsTest, AFreshProjectTakesAZoneAfterItsEnergySupplyAndOffersNoZoneChild) {
    ASSERT_EQ(Current(), Document().GetClimate());
    for (int command : kZoneChildCommands) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(IsEnabled(command));
        // Running a command that is not offered must return false, and the modified check after
        // the loop shows that these refused runs left the project as it was.
        EXPECT_FALSE(Run(command));
    }
    EXPECT_TRUE(IsEnabled(kCmdInsertZone));
    EXPECT_FALSE(Document().IsModified());

    ASSERT_TRUE(Run(kCmdInsertZone));
    // The two children are the energy supply and the new zone. The climate page was current a
    // moment ago, but it is not in the project's child list.
    ASSERT_EQ(Project().GetChildren().size(), 2u);
    EXPECT_EQ(ChildAt(Project(), 0).GetType(), T::Energy);
    CInputPage& zone = ChildAt(Project(), 1);
    EXPECT_EQ(zone.GetType(), T::Zone);
    EXPECT_EQ(Current(), &zone);
    EXPECT_EQ(Shown(), &zone);
    // The page view, the tree selection and the document's current element are compared
    // separately, because an insert has to move all three together.
    EXPECT_EQ(Tree().GetSelectedItem(), zone.GetTreeItem());
    EXPECT_TRUE(Document().IsModified());
}

// Each case starts from the house as the cases before it left it.
TEST_F(InsertCommandsTest, NewElementsGoRightAfterTheChildHoldingTheCurrentElement) {
    // More siblings are added after Z1 and F1, so that for these two "right after" and "at the
    // end" are different places and a wrong choice between them shows.
    CInputPage& z1 = Add(Project(), kCmdInsertZone, "Z1");
    CInputPage& z2 = Add(Project(), kCmdInsertZone, "Z2");
    CInputPage& f1 = Add(z1, kCmdInsertWall, "F1");
    CInputPage& window = Add(f1, kCmdInsertWindow, "V1");
    Add(z1, kCmdInsertWall, "F2");
    CInputPage& roof = Add(z1, kCmdInsertRoof, "T1");
    CInputPage& skylight = Add(roof, kCmdInsertWindow, "V2");
    struct Case {
        const char* name;
        // The element chosen before the command runs. It may lie deeper than the new element's
        // parent: with the window V1 current, a new facade goes into Z1, two levels up.
        CInputPage& current;
        int command;
        CInputPage& parent;
        const CInputPage* after; // null: at the end
    };
    const Case cases[] = {
        {"a roof in the current zone", z1, kCmdInsertRoof, z1, nullptr},
        {"a zone after the current zone", z1, kCmdInsertZone, Project(), &z1},
        {"a facade beside a window's facade", window, kCmdInsertWall, z1, &f1},
        {"a window beside a skylight", skylight, kCmdInsertWindow, roof, &skylight},
        {"a door beside a facade's window", window, kCmdInsertDoor, f1, &window},
        {"a zone after the zone of a window", window, kCmdInsertZone, Project(), &z1},
        {"a run at the end", window, kCmdInsertYearRun, Project(), nullptr},
        {"a measure after the zone of a window", window, kCmdInsertMeasure, Project(), &z1},
        {"a solar panel at the end", z2, kCmdInsertSolarPanel, Project(), nullptr},
    };
    // The elements made here are not removed, so positions must be worked out afresh in each
    // round. Reordering the cases changes which siblings are there, but not the rule being
    // checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.current);
        ASSERT_TRUE(Run(c.command));
        // A successful insert makes the new element current, which is how the test gets hold of
        // it.
        CInputPage& made = *Current();
        EXPECT_EQ(made.GetParent(), &c.parent);
        // Computed after the insert. The index of `after` is still valid then, because the new
        // element lands behind it: with F1 at index 0 the new facade is expected at 1, and F2
        // moves to 2. At the end, the size already counts the new element, so its index is the
        // size minus one.
        const int expected =
            c.after != nullptr ? IndexOf(*c.after) + 1 : static_cast<int>(c.parent.GetChildren().size()) - 1;
        EXPECT_EQ(IndexOf(made), expected);
        EXPECT_EQ(Tree().GetParentItem(made.GetTreeItem()), c.parent.GetTreeItem());
        // The tree keeps its own order, so it is compared with the model's child list. This needs
        // an element before the new one: a case that put its element first would ask for child -1.
        EXPECT_EQ(Tree().GetPrevSiblingItem(made.GetTreeItem()),
                  ChildAt(c.parent, IndexOf(made) - 1).GetTreeItem());
    }
}

TEST_F(InsertCommandsTest, EachCommandIsOfferedOnlyWhereItsElementHasAPlace) {
    CInputPage& z1 = Add(Project(), kCmdInsertZone, "Z1");
    CInputPage& roof = Add(z1, kCmdInsertRoof, "T1");
    CInputPage& skylight = Add(roof, kCmdInsertWindow, "V1");
    CInputPage& facade = Add(z1, kCmdInsertWall, "F1");
    // The door stands two levels below the zone, which lets the cases show that the limit on
    // heating is found from deeper elements as well as from the zone itself.
    CInputPage& door = Add(facade, kCmdInsertDoor, "D1");
    CInputPage& heating = Add(z1, kCmdInsertHeating, "O1");
    Add(z1, kCmdInsertVav, "VAV1");
    Add(z1, kCmdInsertCooling, "K1");
    // The run is inserted from Z1 but belongs below the project, so it serves as a place with no
    // zone around it.
    CInputPage& run = Add(z1, kCmdInsertYearRun, "År");
    struct Case {
        const char* name;
        CInputPage& current;
        int command;
        bool enabled;
    };
    const Case cases[] = {
        {"no zone connection with one zone", z1, kCmdInsertZoneConnection, false},
        {"no door at a skylight", skylight, kCmdInsertDoor, false},
        {"a window at a skylight", skylight, kCmdInsertWindow, true},
        {"a window at a door", door, kCmdInsertWindow, true},
        {"a door at a door", door, kCmdInsertDoor, true},
        {"no door at a roof", roof, kCmdInsertDoor, false},
        {"no window at a zone", z1, kCmdInsertWindow, false},
        {"no second heating", z1, kCmdInsertHeating, false},
        {"no second heating below the zone", door, kCmdInsertHeating, false},
        {"no second VAV", heating, kCmdInsertVav, false},
        {"no second cooling", facade, kCmdInsertCooling, false},
        {"a second CAV", z1, kCmdInsertCav, true},
        {"no zone child at a run", run, kCmdInsertWall, false},
        {"no zone child at the energy supply", *Project().GetEnergySupply(), kCmdInsertWall, false},
        {"no zone child at the project", Project(), kCmdInsertRoof, false},
        {"a zone at a run", run, kCmdInsertZone, true},
        {"a profitability run while there is none", run, kCmdInsertProfitability, true},
    };
    // These cases only ask whether a command is offered and run none, so unlike the placement
    // cases they do not build on each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.current);
        EXPECT_EQ(IsEnabled(c.command), c.enabled);
    }

    // The new zone is now current. It has no heating, VAV or cooling of its own, so those commands
    // are offered again: the limit is one for each zone, not one for the project.
    CInputPage& z2 = Add(Project(), kCmdInsertZone, "Z2");
    for (int command : {kCmdInsertHeating, kCmdInsertVav, kCmdInsertCooling, kCmdInsertZoneConnection}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(IsEnabled(command));
    }
    // The same question as the first case, with the opposite answer, because there is now a second
    // zone to connect to.
    Choose(z1);
    EXPECT_TRUE(IsEnabled(kCmdInsertZoneConnection));
    // The profitability run goes below the project although it is added from Z2, and having one
    // there withdraws the command.
    Add(z2, kCmdInsertProfitability, "L");
    EXPECT_FALSE(IsEnabled(kCmdInsertProfitability));
}

TEST_F(InsertCommandsTest, AMeasureCopyTakesNoElementButTheProjectLevelOnes) {
    CInputPage& zone = Add(Project(), kCmdInsertZone, "Z1");
    CInputPage& facade = Add(zone, kCmdInsertWall, "F1");
    // The cast is unchecked and relies on the measure command making a CTiltak.
    auto& measure = static_cast<CTiltak&>(Add(Project(), kCmdInsertMeasure, "Tiltak"));
    CInputPage* copy = measure.AddAffectedObject(facade, "Ny fasade");
    ASSERT_NE(copy, nullptr);
    Choose(*copy);
    // The copy is of a facade, where doors and windows would otherwise be offered. Being a
    // measure's copy therefore overrides what its kind allows.
    for (int command : kZoneChildCommands) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(IsEnabled(command));
    }
    for (int command : {kCmdDelete, kCmdCut, kCmdCopy, kCmdPaste}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(IsEnabled(command));
    }
    // These elements go below the project, so a current element that takes no children does not
    // stand in their way.
    for (int command : kProjectCommands) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(IsEnabled(command));
    }
    // The measure itself can be deleted, so the refusal above is tied to the copy and not to
    // everything about a measure.
    Choose(measure);
    EXPECT_TRUE(IsEnabled(kCmdDelete));
}

TEST_F(InsertCommandsTest, EveryCommandMakesItsKindShownSelectedAndCurrent) {
    CInputPage& z1 = Add(Project(), kCmdInsertZone, "Z1");
    // Without a second zone the zone connection case would be refused and stop the test.
    Add(Project(), kCmdInsertZone, "Z2");
    CInputPage& facade = Add(z1, kCmdInsertWall, "F1");
    struct Case {
        int command;
        int type;
        // Doors and windows need the facade, since a zone does not take them directly. The
        // project-level commands work from inside a zone, so they use Z1.
        CInputPage& at;
    };
    const Case cases[] = {
        {kCmdInsertZone, T::Zone, z1},
        {kCmdInsertWall, T::Wall, z1},
        {kCmdInsertRoof, T::Roof, z1},
        {kCmdInsertFloor, T::Floor, z1},
        {kCmdInsertPartition, T::Partition, z1},
        {kCmdInsertZoneConnection, T::ZoneConnection, z1},
        {kCmdInsertCellar, T::Cellar, z1},
        {kCmdInsertDoor, T::Door, facade},
        {kCmdInsertWindow, T::Window, facade},
        {kCmdInsertCav, T::Cav, z1},
        {kCmdInsertVav, T::Vav, z1},
        {kCmdInsertWindowAiring, T::WindowAiring, z1},
        {kCmdInsertInternalGains, T::IntGain, z1},
        {kCmdInsertHeating, T::Heating, z1},
        {kCmdInsertCooling, T::Cooling, z1},
        {kCmdInsertSolarPanel, T::SolarPanel, z1},
        {kCmdInsertMeasure, T::Measure, z1},
        {kCmdInsertSummerRun, T::SummerSim, z1},
        {kCmdInsertWinterRun, T::WinterSim, z1},
        {kCmdInsertYearRun, T::YearSim, z1},
        {kCmdInsertEvaluation, T::EvaluationSim, z1},
        {kCmdInsertEnergyLabel, T::EnergyMark, z1},
        {kCmdInsertPassiveHouse, T::PassivSim, z1},
        {kCmdInsertProfitability, T::ProfitSim, z1},
    };
    // Elements pile up from case to case. Heating, VAV, cooling and profitability may therefore
    // appear only once in the table, as a second one would be refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The previous case left its own element current, and a run, for example, offers no zone
        // children, so the starting place is chosen again each time.
        Choose(c.at);
        // Cleared after the choice and just before the command, so that the flag checked below can
        // only come from this insert and not from an earlier one.
        Document().SetModifiedFlag(false);
        const std::size_t elements = AllIds().size();
        ASSERT_TRUE(Run(c.command));
        CInputPage* made = Current();
        // If the current element had not moved, the checks below would examine the starting
        // element instead of a new one.
        ASSERT_NE(made, &c.at);
        EXPECT_EQ(made->GetType(), c.type);
        EXPECT_EQ(Shown(), made);
        EXPECT_EQ(Tree().GetSelectedItem(), made->GetTreeItem());
        EXPECT_TRUE(Document().IsModified());
        // The zone connection makes its twin in the other zone.
        EXPECT_EQ(AllIds().size(), elements + (c.type == T::ZoneConnection ? 2u : 1u));
        // Checked after each insert, so the trace names the command that first repeats an id, the
        // connection's twin included.
        EXPECT_TRUE(HasUniqueIds(Document()));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
