// Delete with its questions, one-level undo with its refusals, and the element shown after a
// removal, on the real document and views.
#include "envelope/ConstrPage.h"
#include "evaluation/EvaluationSim.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "shell/CommandIds.h"
#include "ui/Edit.h"

#include "EditingFixture.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
namespace T = ElementType;

// Runs delete, cut and undo on a small project: zone Z1 with facade F1, its window V1 and roof T1,
// then zone Z2. A deleted element moves to the document's single undo slot, where it stays alive
// until undo puts it back or another delete takes its place. The tests therefore compare the slot,
// the current element, the page shown, the tree selection and the set of ids after each command.
// Many clear the modified flag first, so that its later value comes from the command under test.
constexpr const char* kChildrenWarning = "\nAdvarsel: underelementer vil også bli slettet.";
constexpr const char* kMeasureWarning = "\nAdvarsel: tiltak vil også bli påvirket av dette.";

class DeleteUndoTest : public EditingTest {
protected:
    // Each Add needs the parent created before it. Members are initialised in the order they are
    // declared, so that order must keep z1 before facade and roof, and facade before window.
    DeleteUndoTest()
        : z1(Add(Project(), kCmdInsertZone, "Z1")), facade(Add(z1, kCmdInsertWall, "F1")),
          window(Add(facade, kCmdInsertWindow, "V1")), roof(Add(z1, kCmdInsertRoof, "T1")),
          z2(Add(Project(), kCmdInsertZone, "Z2")) {}

    // Deletes `element` after the question, answered Yes: the question's text.
    std::string Delete(CInputPage& element) {
        Choose(element);
        // Counting first keeps an older message from being returned when this delete shows none;
        // the result is then empty.
        const std::size_t before = test.Messages().size();
        EXPECT_TRUE(Run(kCmdDelete));
        return test.Messages().size() > before ? test.Messages().back() : "";
    }

    CInputPage& z1;
    CInputPage& facade;
    CInputPage& window;
    CInputPage& roof;
    CInputPage& z2;
};

TEST_F(DeleteUndoTest, TheQuestionWarnsOfChildrenFirstThenOfMeasures) {
    // Z1 has children and is also named by the measure, while T1 is only named by it. Z1's
    // expected question holds the children warning alone, which shows that it takes precedence.
    auto& measure = static_cast<CTiltak&>(Add(Project(), kCmdInsertMeasure, "Tiltak"));
    measure.AddAffectedObject(z1, "Z1 etter tiltak");
    measure.AddAffectedObject(roof, "T1 etter tiltak");
    // The percent signs would be altered or lost if the name were used as a format string.
    z2.SetName("Sone %1 %d");
    window.SetName("");
    struct Case {
        const char* name;
        CInputPage& element;
        std::string question;
    };
    const Case cases[] = {
        {"a facade with a window", facade, "Vil du slette F1?" + std::string(kChildrenWarning)},
        {"a roof a measure refers to", roof, "Vil du slette T1?" + std::string(kMeasureWarning)},
        {"a zone with children a measure refers to", z1, "Vil du slette Z1?" + std::string(kChildrenWarning)},
        {"a plain element, its name as it stands", z2, "Vil du slette Sone %1 %d?"},
        {"an element without a name, by its kind", window, "Vil du slette Vindu?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.element);
        Document().SetModifiedFlag(false);
        const std::multiset<int> before = AllIds();
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        EXPECT_TRUE(Run(kCmdDelete));
        ASSERT_FALSE(test.MessageBox().GetLog().empty());
        const CShownMessage& shown = test.MessageBox().GetLog().back();
        EXPECT_EQ(shown.text, c.question);
        EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        // Answering No must leave every trace as it was: ids, current element, undo slot and
        // modified flag.
        EXPECT_EQ(AllIds(), before);
        EXPECT_EQ(Current(), &c.element);
        EXPECT_EQ(Document().GetUndoElement(), nullptr);
        EXPECT_FALSE(Document().IsModified());
    }
}

TEST_F(DeleteUndoTest, TheElementBeforeTheDeletedOneIsShownNext) {
    CInputPage& second = Add(facade, kCmdInsertWindow, "V2");
    struct Case {
        const char* name;
        CInputPage& deleted;
        CInputPage& next;
    };
    // The order matters. V2 goes first and leaves V1 as the facade's only child, so deleting V1
    // next has no earlier sibling to show and falls back to the parent.
    const Case cases[] = {
        {"the previous sibling", second, window},
        {"the parent after a first child", window, facade},
        {"the previous zone", z2, z1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document().SetModifiedFlag(false);
        Delete(c.deleted);
        EXPECT_EQ(Document().GetUndoElement(), &c.deleted);
        EXPECT_EQ(Current(), &c.next);
        EXPECT_EQ(Shown(), &c.next);
        EXPECT_EQ(Tree().GetSelectedItem(), c.next.GetTreeItem());
        // The deleted element can still be asked for its tree item because it lives in the undo
        // slot during its own round.
        EXPECT_FALSE(Tree().ItemExists(c.deleted.GetTreeItem()));
        EXPECT_TRUE(Document().IsModified());
    }
}

TEST_F(DeleteUndoTest, TheRootsAndTheEnergySupplyCannotBeRemoved) {
    CInputPage* fixed[] = {&Project(), Document().GetClimate(), Project().GetEnergySupply()};
    for (CInputPage* element : fixed) {
        SCOPED_TRACE(element->GetTypeTitle());
        Choose(*element);
        for (int command : {kCmdDelete, kCmdCut, kCmdCopy}) {
            EXPECT_FALSE(IsEnabled(command));
        }
        // The handlers are also called directly, past the disabled menu, and must do nothing
        // without asking.
        Document().OnDelete();
        Document().OnCut();
        EXPECT_TRUE(test.Messages().empty());
        EXPECT_EQ(Document().GetUndoElement(), nullptr);
    }
}

// The first deleted zone is destroyed by the second delete: no list may still hold it.
// A delete or cut checks the project once, however many elements leave with the one chosen: a
// zone's children, or a connection's twin in the other zone.
TEST_F(DeleteUndoTest, ADeleteOrCutChecksTheProjectOnce) {
    CInputPage& connection = Add(z1, kCmdInsertZoneConnection, "K1");
    ASSERT_EQ(z2.GetChildren().size(), 1u) << "the connection's twin";
    const struct {
        const char* name;
        CInputPage& element;
        int command;
        std::size_t zonesLeft;
        // The second case builds on the first: the delete leaves both zones and no twin in Z2,
        // then cutting Z1 leaves one zone.
        std::size_t z2ChildrenLeft;
    } cases[] = {
        {"a connection deleted with its twin", connection, kCmdDelete, 2, 0},
        {"a zone cut with its children", z1, kCmdCut, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.element);
        const unsigned checks = Document().GetInputErrors().GetCheckCount();
        // Only delete asks a question, so an answer queued for cut would be left over.
        if (c.command == kCmdDelete) {
            test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        }
        ASSERT_TRUE(Run(c.command));
        // The count is compared with its value before the command, because the earlier inserts may
        // have run checks too.
        EXPECT_EQ(Document().GetInputErrors().GetCheckCount(), checks + 1);
        EXPECT_EQ(ZonesOf(Document()).size(), c.zonesLeft);
        EXPECT_EQ(z2.GetChildren().size(), c.z2ChildrenLeft);
    }
}

TEST_F(DeleteUndoTest, OnlyTheLastDeleteIsUndoneAtItsPlace) {
    CInputPage& run = Add(z2, kCmdInsertEvaluation, "Evaluering");
    CInputPage& z3 = Add(z2, kCmdInsertZone, "Z3");
    const int z3Index = IndexOf(z3);
    // The id is saved now, since z1 must not be touched once the delete of Z3 has taken its place
    // in the slot.
    const int z1Id = z1.GetId();
    EXPECT_FALSE(IsEnabled(kCmdUndo));
    Delete(z1);
    Delete(z3);
    ASSERT_TRUE(IsEnabled(kCmdUndo));
    Document().SetModifiedFlag(false);
    ASSERT_TRUE(Run(kCmdUndo));

    EXPECT_EQ(IndexOf(z3), z3Index - 1); // Z1 before it is gone
    EXPECT_EQ(Current(), &z3);
    EXPECT_EQ(Shown(), &z3);
    EXPECT_EQ(Tree().GetSelectedItem(), z3.GetTreeItem());
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Document().GetUndoElement(), nullptr);
    EXPECT_FALSE(IsEnabled(kCmdUndo));
    EXPECT_EQ(Project().FindById(z1Id), nullptr);
    EXPECT_EQ(ZonesOf(Document()).size(), 2u);
    // The evaluation has dropped Z1 for good and lists Z3 again after the undo.
    EXPECT_EQ(static_cast<CEvaluationSim&>(run).GetSectionName(), "Z2; Z3; ");
    // Checking and storing go through the whole project once more, now that Z1 is gone.
    Document().CheckInput(0);
    EXPECT_FALSE(Document().StoreArchive().empty());
}

TEST_F(DeleteUndoTest, UndoKeepsTheElementWhileItsZoneHasANewOneOfAKindAZoneHoldsOnce) {
    struct Case {
        int command;
        std::string refusal;
    };
    const Case cases[] = {
        {kCmdInsertHeating, "Kan ikke utføre angre-kommando: Oppvarming er allerede lagt inn i sonen."},
        {kCmdInsertVav, "Kan ikke utføre angre-kommando: VAV-ventilasjon er allerede lagt inn i sonen."},
        {kCmdInsertCooling, "Kan ikke utføre angre-kommando: Kjøling er allerede lagt inn i sonen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Each round uses another kind, so the element left in Z1 by the round before does not
        // stand in the way.
        CInputPage& first = Add(z1, c.command, "første");
        Delete(first);
        CInputPage& second = Add(z1, c.command, "andre");
        const std::multiset<int> before = AllIds();
        // The command stays enabled because the parent is still there; the clash is found only
        // when undo runs, and the slot keeps its element.
        EXPECT_TRUE(IsEnabled(kCmdUndo));
        EXPECT_TRUE(Run(kCmdUndo));
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), c.refusal);
        EXPECT_EQ(Document().GetUndoElement(), &first);
        EXPECT_EQ(AllIds(), before);
        EXPECT_EQ(Current(), &second);
    }
}

// The roof goes into the undo slot with what its page shows, so that undo brings back the area
// typed and left in its field. A page that refuses its values keeps its element, and says why.
TEST_F(DeleteUndoTest, DeleteTakesTheShownPageFirstAndUndoBringsBackWhatWasTyped) {
    constexpr int kRoofArea = 1064;
    Choose(roof);
    CUserDriver user(test.Ui(), Frame());
    // The field is not left by hand, so the delete itself has to take the value from the page.
    user.Type(kRoofArea, "118,75");
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(Run(kCmdDelete));
    ASSERT_EQ(Document().GetUndoElement(), &roof);
    ASSERT_TRUE(Run(kCmdUndo));
    EXPECT_EQ(Shown(), &roof);
    // The stored area keeps both decimals, 118.75, although the field rounds it to 118,8.
    EXPECT_FLOAT_EQ(static_cast<CConstrPage&>(roof).GetArea(), 118.75f);
    EXPECT_EQ(user.Find<CEdit>(kRoofArea).GetWindowText(), "118,8"); // one decimal shown

    user.Type(kRoofArea, "-5");
    const std::multiset<int> before = AllIds();
    const std::size_t messages = test.Messages().size();
    EXPECT_TRUE(Run(kCmdDelete));
    // Exactly one message, and not the delete question: the refused page stops the command before
    // anything is asked, and -5 never reaches the roof.
    ASSERT_EQ(test.Messages().size(), messages + 1);
    EXPECT_EQ(test.Messages().back().find("Vil du slette"), std::string::npos) << test.Messages().back();
    EXPECT_EQ(AllIds(), before);
    EXPECT_EQ(Document().GetUndoElement(), nullptr);
    EXPECT_EQ(Shown(), &roof);
    EXPECT_FLOAT_EQ(static_cast<CConstrPage&>(roof).GetArea(), 118.75f);
}

TEST_F(DeleteUndoTest, UndoIsOfferedOnlyWhileTheParentIsInTheTree) {
    Delete(window);
    ASSERT_TRUE(IsEnabled(kCmdUndo));
    // As the list-editing dialog removes an element: outside the undo slot.
    Choose(facade);
    // The view is moved off the facade before it is removed, the same order as in the last test.
    Document().ShowAfterRemoval(std::vector<CInputPage*>{&facade});
    facade.Delete();
    EXPECT_FALSE(IsEnabled(kCmdUndo));
    const std::multiset<int> before = AllIds();
    // Called directly, undo must leave the ids alone and keep the window in the slot, since its
    // parent is out of the tree.
    Document().OnUndo();
    EXPECT_EQ(AllIds(), before);
    EXPECT_EQ(Document().GetUndoElement(), &window);

    facade.Undelete();
    // With the facade back, the same slot can be undone again without another delete.
    EXPECT_TRUE(IsEnabled(kCmdUndo));
}

TEST_F(DeleteUndoTest, ANewOrOpenedProjectStartsWithTheSlotEmpty) {
    Delete(window);
    test.MessageBox().QueueAnswer(MessageAnswer::No); // to saving the changes
    // The window in the slot belongs to the project being given up, so the slot must not outlive
    // it. The fixture's element references are not used after this.
    ASSERT_TRUE(app->OnFileNew());
    EXPECT_EQ(Document().GetUndoElement(), nullptr);
    EXPECT_FALSE(IsEnabled(kCmdUndo));
}

// Removal without the command gives the same view result as a delete: the facade comes before the
// roof in Z1, so it becomes current, shown and selected, and the document counts as modified.
TEST_F(DeleteUndoTest, AfterShowAfterRemovalAndDeleteThePreviousSiblingIsShown) {
    Choose(roof);
    Document().SetModifiedFlag(false);
    Document().ShowAfterRemoval(std::vector<CInputPage*>{&roof});
    roof.Delete();
    EXPECT_EQ(Shown(), &facade);
    EXPECT_EQ(Current(), &facade);
    EXPECT_EQ(Tree().GetSelectedItem(), facade.GetTreeItem());
    EXPECT_FALSE(Tree().ItemExists(roof.GetTreeItem()));
    EXPECT_TRUE(Document().IsModified());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
