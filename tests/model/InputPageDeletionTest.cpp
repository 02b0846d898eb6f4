// Deletion and undo, measure copies and their model elements, destruction of elements, and the
// input check that removals run once per batch.
#include "TestElements.h"

#include "model/ElementType.h"
#include "model/InputCheckBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

// Destroyed elements are looked up by id because their pointers can no longer be used. Tests must
// therefore note an id before the element goes.
bool WasDestroyed(const CLoggingDocument& document, int id) {
    return std::find(document.destroyedIds.begin(), document.destroyedIds.end(), id) != document.destroyedIds.end();
}

// A project with one zone of five walls (the third with a window), shown in a tree view, and two
// measures.
struct CProjectWithMeasures : CProjectDocument {
    CFakeView view;
    // Members are initialised in declaration order after the base, so the project exists here and
    // its children are the zone, then the two measures.
    CInputPage& zone = AddElement(project, ElementType::Zone, "Sone");
    CInputPage& measure1 = AddElement(project, ElementType::Measure, "Tiltak 1");
    CInputPage& measure2 = AddElement(project, ElementType::Measure, "Tiltak 2");
    std::vector<CInputPage*> walls;

    CProjectWithMeasures() {
        for (const char* name : {"V1", "V2", "V3", "V4", "V5"}) {
            walls.push_back(&AddElement(zone, ElementType::Wall, name));
        }
        AddElement(*walls[2], ElementType::Window, "Vindu");
        document.SetSelectInputView(&view);
        // One call gives the finished subtree its tree items. An element added later has none
        // until its branch is inserted again, as CopyOf does.
        view.InsertElement(project, false);
    }

    // A copy of `model` held by `measure`.
    CInputPage& CopyOf(CInputPage& model, CInputPage& measure) {
        CInputPage& copy = AddElement(measure, model.GetType(), model.GetNameText() + " (kopi)");
        EXPECT_EQ(copy.LinkToModel(&model), 1);
        // Removing and reinserting the measure's branch gives the new copy a tree item. The
        // measure's item may change, so tests ask for it afresh.
        view.DeleteElement(measure);
        view.InsertElement(measure, false);
        return copy;
    }

    // Reads the shown tree rather than the child list, so that a test can check that both agree.
    std::vector<std::string> ZoneTree() const { return view.tree.ChildTexts(zone.GetTreeItem()); }
};

const std::vector<std::string> kFiveWalls{"V1", "V2", "V3", "V4", "V5"};

TEST(InputPageDeletion, DeleteThenUndeleteRestoresTheElementAtItsPlace) {
    CProjectWithMeasures p;
    CInputPage& third = *p.walls[2];
    CInputPage& window = *third.GetChildren().front();
    // The slot is filled before Delete, so the wall is already held when it leaves the tree.
    // Delete does not need the slot: other tests delete and undelete without it.
    p.document.HoldDeleted(third);
    third.Delete();
    EXPECT_EQ(ChildNames(p.zone), (std::vector<std::string>{"V1", "V2", "V4", "V5"}));
    EXPECT_EQ(p.ZoneTree(), (std::vector<std::string>{"V1", "V2", "V4", "V5"}));
    // The deleted mark reaches the whole subtree, although only the wall itself is detached from
    // its parent.
    EXPECT_EQ(third.IsDeleted(), 1);
    EXPECT_EQ(window.IsDeleted(), 1);
    EXPECT_EQ(window.GetParent(), &third); // the subtree stays together
    EXPECT_EQ(p.project.FindById(third.GetId()), nullptr);
    // The detached wall still knows the zone it came from, which is where Undelete puts it back.
    EXPECT_EQ(third.GetPrevious(), &p.zone);

    ASSERT_EQ(p.document.TakeDeleted(), &third);
    third.Undelete();
    EXPECT_EQ(ChildNames(p.zone), kFiveWalls);
    EXPECT_EQ(p.ZoneTree(), kFiveWalls);
    EXPECT_EQ(p.view.tree.ChildTexts(third.GetTreeItem()), (std::vector<std::string>{"Vindu"}));
    // Undo also selects the restored element in the view.
    EXPECT_EQ(p.view.selected, third.GetTreeItem());
    EXPECT_EQ(third.IsDeleted(), 0);
    EXPECT_EQ(window.IsDeleted(), 0);
    EXPECT_EQ(p.project.FindById(window.GetId()), &window);
}

TEST(InputPageDeletion, UndeletePastTheEndOfAShorterListAppends) {
    CProjectWithMeasures p;
    CInputPage& fifth = *p.walls[4];
    fifth.Delete();
    // The fifth wall left index 4. With two more walls destroyed the list holds only V3 and V4, so
    // that index is past the end and the wall must be appended.
    p.zone.RemoveChild(p.walls[0]);
    p.zone.RemoveChild(p.walls[1]);
    fifth.Undelete();
    EXPECT_EQ(ChildNames(p.zone), (std::vector<std::string>{"V3", "V4", "V5"}));
}

TEST(InputPageDeletion, DiscardingTheUndoSlotDestroysTheElementAndItsMeasureCopies) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[1];
    // Ids are kept instead of references because both copies are destroyed when the slot is
    // discarded.
    const int copy1 = p.CopyOf(wall, p.measure1).GetId();
    const int copy2 = p.CopyOf(wall, p.measure2).GetId();
    EXPECT_TRUE(p.zone.HasReferencesInSubtree());

    p.document.HoldDeleted(wall);
    wall.Delete();
    // Delete already takes the copies out of their measures and out of the shown tree; they are
    // destroyed only when the slot is discarded.
    EXPECT_TRUE(p.measure1.GetChildren().empty());
    EXPECT_TRUE(p.measure2.GetChildren().empty());
    EXPECT_TRUE(p.view.tree.ChildTexts(p.measure1.GetTreeItem()).empty());

    const int wallId = wall.GetId();
    p.document.DiscardDeleted();
    for (const int id : {wallId, copy1, copy2}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(WasDestroyed(p.document, id));
    }
    EXPECT_EQ(p.document.GetDeleted(), nullptr);
    EXPECT_EQ(ChildNames(p.zone), (std::vector<std::string>{"V1", "V3", "V4", "V5"}));
}

// A copy below another copy of the same element goes with the outer copy.
TEST(InputPageDeletion, DiscardingDestroysNestedCopiesOnce) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[0];
    CInputPage& outer = p.CopyOf(wall, p.measure1);
    // The inner copy sits below the outer one and has the same model, so it can be reached both as
    // a child and as a copy. A count of exactly one for each id proves that neither path destroys
    // it again. The window linked to a wall also shows that the types need not match.
    CInputPage& inner = AddElement(outer, ElementType::Window, "Indre kopi");
    ASSERT_EQ(inner.LinkToModel(&wall), 1);
    const int outerId = outer.GetId();
    const int innerId = inner.GetId();
    p.document.HoldDeleted(wall);
    wall.Delete();
    p.document.DiscardDeleted();
    EXPECT_EQ(std::count(p.document.destroyedIds.begin(), p.document.destroyedIds.end(), outerId), 1);
    EXPECT_EQ(std::count(p.document.destroyedIds.begin(), p.document.destroyedIds.end(), innerId), 1);
    EXPECT_TRUE(p.measure1.GetChildren().empty());
}

TEST(InputPageDeletion, UndoPutsTheCopiesOfEveryMeasureBack) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[3];
    // The roof comes first so that the copy stands at index 1, and undo has to restore its place
    // and not merely its presence.
    AddElement(p.measure1, ElementType::Roof, "Før kopien");
    CInputPage& copy1 = p.CopyOf(wall, p.measure1);
    CInputPage& copy2 = p.CopyOf(wall, p.measure2);
    wall.Delete();
    EXPECT_EQ(copy1.IsDeleted(), 1);
    EXPECT_EQ(ChildNames(p.measure1), (std::vector<std::string>{"Før kopien"}));
    wall.Undelete();
    EXPECT_EQ(ChildNames(p.measure1), (std::vector<std::string>{"Før kopien", "V4 (kopi)"}));
    EXPECT_EQ(ChildNames(p.measure2), (std::vector<std::string>{"V4 (kopi)"}));
    EXPECT_EQ(p.view.tree.ChildTexts(p.measure1.GetTreeItem()), ChildNames(p.measure1));
    EXPECT_EQ(copy1.IsDeleted(), 0);
    EXPECT_EQ(copy2.GetMeasure(), &wall);
    // The model lists its copies in the order they were linked, and undo keeps that order.
    EXPECT_EQ(wall.GetMeasureCopies(), (std::vector<CInputPage*>{&copy1, &copy2}));
}

// Each element visits only its own copies; the deleted parent's subtree carries the rest.
TEST(InputPageDeletion, DeletingAParentDetachesTheCopiesOfItsDescendants) {
    CProjectWithMeasures p;
    // The copied window lies two levels below the zone that is deleted, so its copy is found only
    // if deletion works through the whole subtree.
    CInputPage& window = *p.walls[2]->GetChildren().front();
    CInputPage& copy = p.CopyOf(window, p.measure1);
    EXPECT_TRUE(p.zone.HasReferencesInSubtree());
    // The question covers an element's own subtree only: the copied window is below the third
    // wall, not the second.
    EXPECT_FALSE(p.walls[1]->HasReferencesInSubtree());
    const int copyId = copy.GetId();
    p.document.HoldDeleted(p.zone);
    p.zone.Delete();
    EXPECT_EQ(copy.IsDeleted(), 1);
    EXPECT_TRUE(p.measure1.GetChildren().empty());
    p.document.DiscardDeleted();
    EXPECT_TRUE(WasDestroyed(p.document, copyId));
}

TEST(InputPageDeletion, ACopyDestroyedWithItsMeasureLeavesItsModelElement) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[0];
    p.CopyOf(wall, p.measure1);
    // Destroying the measure destroys its copy, which must first strike itself off the wall's
    // list. Otherwise the Delete below would follow a pointer to a destroyed element.
    p.project.RemoveChild(&p.measure1);
    EXPECT_TRUE(wall.GetMeasureCopies().empty());
    EXPECT_FALSE(wall.HasReferencesInSubtree());
    wall.Delete();
    EXPECT_TRUE(p.measure2.GetChildren().empty());
    wall.Undelete();
    EXPECT_EQ(ChildNames(p.zone), kFiveWalls);
}

TEST(InputPageDeletion, DestroyingALiveModelElementUnlinksItsCopies) {
    CProjectWithMeasures p;
    CInputPage& copy = p.CopyOf(*p.walls[0], p.measure1);
    // RemoveChild destroys the wall at once, without the deleted state that undo needs. The copy
    // stays in its measure and merely loses its link.
    p.zone.RemoveChild(p.walls[0]);
    EXPECT_EQ(copy.GetMeasure(), nullptr);
    EXPECT_EQ(ChildNames(p.measure1), (std::vector<std::string>{"V1 (kopi)"}));
}

TEST(InputPageDeletion, ResolvingMeasureLinksTwiceListsEachCopyOnce) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[2];
    CInputPage& copy = p.CopyOf(wall, p.measure1);
    EXPECT_EQ(copy.GetLinkKey(), "fasade#" + std::to_string(wall.GetId()));
    // The link already exists from CopyOf, so each further resolve could add the copy to the
    // wall's list again.
    p.project.ResolveMeasureLink();
    p.project.ResolveMeasureLink();
    EXPECT_EQ(wall.GetMeasureCopies(), (std::vector<CInputPage*>{&copy}));
    EXPECT_EQ(copy.GetMeasure(), &wall);
    // The XML variant returns 1 when every key was found and reports nothing.
    EXPECT_EQ(p.project.ResolveMeasureLinkXml(), 1);
    EXPECT_TRUE(p.document.GetMessages().empty());
}

TEST(InputPageDeletion, AnXmlMeasureKeyThatNamesNoElementStopsTheRead) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[2];
    CInputPage& copy = p.CopyOf(wall, p.measure1);
    // The key is noted while the wall exists. The copy keeps this text after the wall is
    // destroyed, and the XML check uses it to name the missing element.
    const std::string key = copy.GetLinkKey();
    p.zone.RemoveChild(&wall);
    EXPECT_EQ(copy.GetMeasureId(), key);
    p.project.ResolveMeasureLink(); // silent
    EXPECT_TRUE(p.document.GetMessages().empty());
    EXPECT_EQ(p.project.ResolveMeasureLinkXml(), 0);
    EXPECT_EQ(p.document.GetMessages(),
              (std::vector<std::string>{"Feil ved lesing av xml-fil: Referanse til ukjent tiltak (" + key + ")"}));
}

// Links that would make deleting or destroying reach an element twice are refused.
TEST(InputPageDeletion, ACopyCannotStandForItselfItsRelativesOrARing) {
    CProjectWithMeasures p;
    CInputPage& window = *p.walls[2]->GetChildren().front();
    CInputPage& copy = p.CopyOf(*p.walls[0], p.measure1);
    // In the parent and child cases, deleting the outer element would reach the inner one through
    // the child list and again as a copy. In the ring, the first wall would stand for its own
    // copy, so following the links would never end.
    const struct {
        const char* what;
        CInputPage* element;
        CInputPage* model;
    } refused[] = {
        {"itself", p.walls[2], p.walls[2]},
        {"its parent", &window, p.walls[2]},
        {"its child", p.walls[2], &window},
        {"a ring through a copy", p.walls[0], &copy},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.element->LinkToModel(c.model), 0);
        EXPECT_EQ(c.element->GetMeasure(), nullptr);
        // The model's list is checked as well as the element's link, since a refusal that left one
        // side set would be just as harmful.
        EXPECT_TRUE(std::find(c.model->GetMeasureCopies().begin(), c.model->GetMeasureCopies().end(),
                              c.element) == c.model->GetMeasureCopies().end());
    }
    // Refusing the ring must leave the existing link in the other direction as it was.
    EXPECT_EQ(copy.GetMeasure(), p.walls[0]);
}

TEST(InputPageDeletion, DeletionDropsTheInputErrorsOfTheDeletedElement) {
    CProjectWithMeasures p;
    // A leading "!" makes a test element fail its input check, which gives one record for each
    // renamed wall.
    p.walls[1]->SetName("!V2");
    p.walls[3]->SetName("!V4");
    ASSERT_EQ(p.document.CheckInput(0).size(), 2u);
    p.walls[1]->Delete();
    const CErrorList& errors = p.document.GetInputErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->GetElement(), p.walls[3]);
    // Destroying an element drops its record just as deleting does, so no record is left pointing
    // at it.
    p.zone.RemoveChild(p.walls[3]);
    EXPECT_TRUE(p.document.GetInputErrors().empty());
}

// The elements of the document's input-error records, in order.
std::vector<const CInputPage*> RecordElements(CLoggingDocument& document) {
    std::vector<const CInputPage*> elements;
    for (const auto& record : document.GetInputErrors()) {
        elements.push_back(record->GetElement());
    }
    return elements;
}

// Every way elements leave the tree, alone or many at once, checks the project once; an open
// batch checks nothing until its outermost one ends.
TEST(InputPageDeletion, RemovalsCheckTheProjectOnceWhenTheOutermostBatchEnds) {
    struct Case {
        const char* name;
        std::function<void(CProjectWithMeasures&)> remove;
        // Expected number of CheckInput calls on the document, counted from the building of the
        // fixture.
        int checks;
    };
    const Case cases[] = {
        {"one wall deleted", [](CProjectWithMeasures& p) { p.walls[0]->Delete(); }, 1},
        {"a zone deleted with its walls and window", [](CProjectWithMeasures& p) { p.zone.Delete(); }, 1},
        {"a wall deleted with its copies in two measures",
         [](CProjectWithMeasures& p) {
             p.CopyOf(*p.walls[1], p.measure1);
             p.CopyOf(*p.walls[1], p.measure2);
             p.walls[1]->Delete();
         },
         1},
        {"a copy detached alone",
         [](CProjectWithMeasures& p) { p.CopyOf(*p.walls[1], p.measure1).DetachFromParent(); }, 1},
        {"a live wall destroyed", [](CProjectWithMeasures& p) { p.zone.RemoveChild(p.walls[4]); }, 1},
        {"every wall deleted in nested batches",
         [](CProjectWithMeasures& p) {
             // The outer batch ends when the lambda returns. Each inner one ends within its loop
             // round while the outer is open, so five deletions lead to a single check.
             const CInputCheckBatch outer(&p.document);
             for (CInputPage* wall : p.walls) {
                 const CInputCheckBatch inner(&p.document);
                 wall->Delete();
             }
             // Evaluated before the outer batch is destroyed, so the count must still be zero
             // here.
             EXPECT_EQ(p.document.checks, 0) << "checked while the outer batch was open";
         },
         1},
        {"a batch without a removal",
         [](CProjectWithMeasures& p) { const CInputCheckBatch batch(&p.document); }, 0},
        {"a batch on no document",
         [](CProjectWithMeasures& p) {
             // A batch without a document holds nothing back, so the deletion still makes its one
             // check.
             const CInputCheckBatch batch(nullptr);
             p.walls[0]->Delete();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case starts the count at zero. Building it adds no checks, as the
        // case without a removal shows.
        CProjectWithMeasures p;
        c.remove(p);
        EXPECT_EQ(p.document.checks, c.checks);
    }
}

// The one check at the end leaves the findings of the elements still in the tree and none of those
// that left, whether they left first or last.
TEST(InputPageDeletion, AfterTheBatchOnlyTheElementsInTheTreeHaveRecords) {
    CProjectWithMeasures p;
    for (CInputPage* wall : {p.walls[0], p.walls[2], p.walls[4]}) {
        wall->SetName("!" + wall->GetNameText());
    }
    // The window lies below the third wall, so deleting that wall must remove two of the four
    // records.
    p.walls[2]->GetChildren().front()->SetName("!Vindu");
    ASSERT_EQ(p.document.CheckInput(0).size(), 4u);
    {
        const CInputCheckBatch batch(&p.document);
        // Records of removed elements go even while the batch holds the check back; otherwise the
        // list would point at elements outside the tree until the batch ends.
        p.walls[2]->Delete();
        EXPECT_EQ(RecordElements(p.document), (std::vector<const CInputPage*>{p.walls[0], p.walls[4]}))
            << "the wall's and its window's records go at once";
        p.walls[4]->Delete();
    }
    // The batch has ended with the block above, so this list comes from the final check, which
    // finds only the first wall.
    EXPECT_EQ(RecordElements(p.document), std::vector<const CInputPage*>{p.walls[0]});
}

// A document that still reaches its project while it destroys it, as a document that frees its
// tree in place does: only its closing state keeps the elements from validating that tree.
class CClosingDocument : public CSimpleDocument {
public:
    // Borrowed pointer to the root of the tree, null when there is nothing to validate. It is kept
    // apart from the owning pointer so that a check during destruction would really walk the tree.
    CInputPage* reachable = nullptr;
    bool closingNow = false;
    int checks = 0;
    // Owns the project. As the last member it is destroyed first, while the fields that CheckInput
    // and IsClosing read still exist.
    std::unique_ptr<CInputPage> tree;

    CErrorList& CheckInput(int mode) override {
        // Counts every call, including those that find no tree to validate.
        ++checks;
        if (reachable != nullptr) {
            reachable->Validate(GetInputErrors(), mode);
        }
        return GetInputErrors();
    }
    bool IsClosing() const override { return closingNow; }
    void Close() {
        // The flag must be set before the reset, since the elements ask for it while they are
        // being destroyed. The reachable pointer is cleared only afterwards, so a check made too
        // early would be counted and would walk a half-destroyed tree.
        closingNow = true;
        tree.reset();
        reachable = nullptr;
    }
};

// An element destroyed out of a live tree re-runs the input check; closing destroys the whole
// tree without validating any of it, even where an element class destroys its children itself.
TEST(InputPageDeletion, ClosingTheDocumentNeverRevalidatesTheTree) {
    CClosingDocument document;
    document.tree = MakeElement(ElementType::Project, &document, nullptr);
    document.reachable = document.tree.get();
    auto& project = static_cast<CTestElement&>(*document.tree);
    // Makes the project destroy its children itself, so they go while the project is still partly
    // alive.
    project.releaseChildrenFirst = true;
    CInputPage& zone = AddElement(project, ElementType::Zone, "Sone");
    AddElement(zone, ElementType::Wall, "Vegg");
    CInputPage& zone2 = AddElement(project, ElementType::Zone, "Sone 2");
    AddElement(zone2, ElementType::Wall, "Vegg 2");
    project.RemoveChild(&zone);
    // Removing the zone takes its wall along, yet only one check runs. The same count after Close
    // shows that destroying the rest added none.
    EXPECT_EQ(document.checks, 1);
    document.Close();
    EXPECT_EQ(document.checks, 1);
}

// The undo slot never keeps a pointer to an element that was destroyed with its parent.
TEST(InputPageDeletion, TheUndoSlotForgetsAnElementDestroyedWithItsParent) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[1];
    p.CopyOf(*p.walls[3], p.measure1);
    p.document.HoldDeleted(wall);
    wall.Delete();
    const int wallId = wall.GetId();
    // The deleted wall is no longer in the zone's child list but is still destroyed with the zone,
    // so the slot has to be emptied or it would point at freed memory.
    p.project.RemoveChild(&p.zone);
    EXPECT_EQ(p.document.GetDeleted(), nullptr);
    EXPECT_TRUE(WasDestroyed(p.document, wallId));
    // The copy of the fourth wall survives in its measure, but its model went with the zone and
    // the link must be cleared.
    EXPECT_TRUE(p.measure1.GetChildren().front()->GetMeasure() == nullptr);
}

TEST(InputPageDeletion, ApplyingAMeasureKeepsNameAndCommentForUndo) {
    CProjectWithMeasures p;
    CInputPage& wall = *p.walls[0];
    wall.SetComment("original");
    CInputPage& copy = p.CopyOf(wall, p.measure1);
    copy.SetComment("endret");
    // Applying overwrites the wall's name and comment with the copy's. The wall keeps its former
    // values until UndoMeasure brings them back.
    wall.ApplyMeasure(copy);
    EXPECT_EQ(wall.GetNameText(), "V1 (kopi)");
    EXPECT_EQ(wall.GetComment(), "endret");
    wall.UndoMeasure();
    EXPECT_EQ(wall.GetNameText(), "V1");
    EXPECT_EQ(wall.GetComment(), "original");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
