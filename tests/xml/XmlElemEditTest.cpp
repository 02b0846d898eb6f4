// Editing elements: children by index, borrowed and transient children, unloading, copies,
// comparison, merging and sorting.
#include "XmlTestFiles.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

// The element belongs to the caller until it is moved into a parent, and has no parent of its own
// before that.
std::unique_ptr<XmlElem> Named(std::string_view name) {
    auto element = std::make_unique<XmlElem>();
    element->SetName(name);
    return element;
}

// An element with one child for each letter of `names`.
std::unique_ptr<XmlElem> WithChildren(std::string_view names) {
    auto parent = Named("p");
    for (const char c : names) {
        // AddChild takes over the element, so the temporary made here lives on in the parent.
        parent->AddChild(Named(std::string(1, c)));
    }
    return parent;
}

std::string ChildNames(const XmlElem& element) {
    std::string names;
    for (const auto& child : element.GetChildren()) {
        // An unloaded child leaves a null entry in the list. It is shown as "_", so a test can
        // tell an empty slot from a missing one.
        names += child ? child->GetName() : "_";
    }
    return names;
}

TEST(XmlElemEdit, MovesInsertsAndRemovesChildrenByIndex) {
    struct Case {
        int from;
        int to;
        const char* result;
    };
    // The target index counts after the child has been taken out. Moving 0 to 2 takes A from ABC,
    // which leaves BC, and puts it at index 2, giving BCA. Moving a child onto itself is valid and
    // changes nothing, while index 3 is past the end on either side.
    const Case cases[] = {{0, 2, "BCA"}, {0, 1, "BAC"}, {2, 0, "CAB"}, {1, 1, "ABC"}, {0, 3, "ABC"}, {3, 0, "ABC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        auto parent = WithChildren("ABC");
        const bool valid = c.from < 3 && c.to < 3;
        EXPECT_EQ(parent->MoveChild(c.from, c.to) != nullptr, valid);
        EXPECT_EQ(ChildNames(*parent), c.result);
    }
    auto parent = WithChildren("AC");
    EXPECT_EQ(parent->InsertChildAt(1, Named("B"))->GetParent(), parent.get());
    // An index beyond the end appends the child instead of failing.
    parent->InsertChildAt(9, Named("D"));
    EXPECT_EQ(ChildNames(*parent), "ABCD");
    // The return value is the number of children left. Index 4 removes nothing from four children,
    // so the answer is still 4, and the next call brings it down to 3.
    EXPECT_EQ(parent->RemoveChildAt(4), 4);
    EXPECT_EQ(parent->RemoveChildAt(0), 3);
    // An element is not its own child, and for one that is not found the answer is -1 instead of a
    // count.
    EXPECT_EQ(parent->RemoveChild(parent.get()), -1);
    EXPECT_EQ(parent->IndexOfChildByName("D"), 2);
    EXPECT_EQ(parent->FindChild("x"), nullptr);
    // With the create flag set, a missing child is built from the given XML text, and the last
    // argument marks it as transient. Without the flag the same search returns null and adds
    // nothing.
    EXPECT_EQ(parent->FindChild("x", true, "<x id=\"1\"/>", true)->FindAttribute("id")->GetValue(), "1");
    EXPECT_TRUE(parent->GetChild(3)->IsTransient());
    EXPECT_EQ(ChildNames(*parent), "BCDx");
}

TEST(XmlElemEdit, DetachAndReplaceHandChildrenToTheCaller) {
    auto parent = WithChildren("ABC");
    // The caller now owns B, and its parent link is cleared so that it can go into another parent.
    std::unique_ptr<XmlElem> b = parent->DetachChildAt(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetName(), "B");
    EXPECT_EQ(b->GetParent(), nullptr);
    EXPECT_EQ(parent->DetachChildAt(5), nullptr);

    std::unique_ptr<XmlElem> old;
    // The replaced child is handed out through the last argument. Without that argument, as in the
    // next replacement, the caller does not get it back.
    EXPECT_TRUE(parent->ReplaceChildAt(0, std::move(b), &old));
    EXPECT_EQ(old->GetName(), "A");
    EXPECT_TRUE(parent->ReplaceChildAt(1, Named("D")));
    // Two children are left after B was detached, so index 2 is past the end. Replacing does not
    // append there, unlike InsertChildAt.
    EXPECT_FALSE(parent->ReplaceChildAt(2, Named("E")));
    EXPECT_EQ(ChildNames(*parent), "BD");
    EXPECT_EQ(parent->GetChild(0)->GetParent(), parent.get());
}

TEST(XmlElemEdit, BorrowedChildrenStayAliveWithTheirOwner) {
    auto owner = Named("owner");
    XmlElem* shared = owner->AddChild(Named("shared"));
    {
        auto view = WithChildren("AB");
        // The return value is the index where the child ended up. The same child may be borrowed
        // more than once, and index 7 is cut back to the end of the three entries, which is 3.
        EXPECT_EQ(view->InsertBorrowedChild(shared, 1), 1);
        EXPECT_EQ(view->InsertBorrowedChild(shared, 7), 3);
        EXPECT_EQ(ChildNames(*view), "AsharedBshared");
        EXPECT_EQ(view->RemoveChildAt(1), 3);
        // One of the two borrowed entries was already removed by index, so only one is left to
        // release. The view's own children stay.
        EXPECT_EQ(view->ReleaseBorrowedChildren(), 1);
        EXPECT_EQ(ChildNames(*view), "AB");
        view->InsertBorrowedChild(shared, 0);
        EXPECT_EQ(view->DetachChildAt(0), nullptr); // not the view's to hand over
        // The view must still hold a borrowed entry when it is destroyed, otherwise the end of the
        // scope would prove nothing.
        view->InsertBorrowedChild(shared, 0);
    } // the view goes, the borrowed child stays
    EXPECT_EQ(shared->GetName(), "shared");
    // Borrowing does not change the parent link, which still leads to the real owner.
    EXPECT_EQ(shared->GetParent(), owner.get());
}

TEST(XmlElemEdit, TransientSweepReachesTwoLevelsBelowTheRoot) {
    XmlDoc document;
    document.SetRoot(Named("root"));
    XmlElem* root = document.GetRoot();
    root->AddChild(Named("t1"))->SetTransient(true);
    XmlElem* child = root->AddChild(Named("child"));
    // Creates the attribute with the value 1 and marks it as transient through the last argument.
    child->FindAttribute("temp", true, "1", true);
    XmlElem* grandchild = child->AddChild(Named("t2"));
    grandchild->SetTransient(true);
    XmlElem* keep = child->AddChild(Named("keep"));
    keep->AddChild(Named("t3"))->SetTransient(true);
    keep->FindAttribute("deep", true, "1", true);

    // The three removed are t1, the attribute "temp" and t2. Both t3 and the attribute "deep"
    // belong to the grandchild "keep", one step further down than the sweep goes, so they stay
    // although they are marked.
    EXPECT_EQ(document.RemoveTransient(), 3);
    EXPECT_EQ(ChildNames(*root), "child");
    EXPECT_EQ(ChildNames(*child), "keep");
    EXPECT_EQ(child->GetAttributeCount(), 0);
    EXPECT_EQ(ChildNames(*keep), "t3");
    EXPECT_EQ(keep->GetAttributeCount(), 1);
}

TEST(XmlElemEdit, CloneIsADeepCopyThatComparesEqual) {
    XmlDoc document;
    document.LoadText("<?xml?><a x=\"1 &amp; 2\"><!--c--><b>t<![CDATA[d]]></b><e/>z</a>");
    XmlElem* a = document.GetRoot();
    a->SetTransient(true);
    const std::unique_ptr<XmlElem> copy = a->Clone(nullptr);
    EXPECT_EQ(copy->Compare(*a), 0);
    // The transient mark is not copied and does not count in the comparison, which has just found
    // the two equal.
    EXPECT_FALSE(copy->IsTransient());
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.get());
    // The position counts the child elements before the text. Both b and e precede z, which gives
    // 2, and the comment is not counted.
    EXPECT_EQ(copy->GetTextItem(0)->GetPosition(), 2);
    EXPECT_EQ(copy->GetChild(0)->GetCData()[0]->GetText(), "d");

    struct Change {
        const char* what;
        void (*apply)(XmlElem&);
    };
    // Each entry makes one small change to a fresh copy, so a part that the comparison ignores
    // shows up under its own name.
    const Change changes[] = {
        {"attribute value 1 against 10", [](XmlElem& e) { e.FindAttribute("x")->SetValue("10"); }},
        {"name", [](XmlElem& e) { e.SetName("A"); }},
        {"extra attribute", [](XmlElem& e) { e.AddAttributeNamed("y", ""); }},
        {"comment text",
         [](XmlElem& e) {
             e.RemoveCommentAt(0);
             e.AddCommentText("C", 0);
         }},
        {"grandchild text", [](XmlElem& e) { e.GetChild(0)->GetTextItem(0)->SetText("u"); }},
        {"child count", [](XmlElem& e) { e.RemoveChildAt(1); }},
        {"CDATA", [](XmlElem& e) { e.GetChild(0)->RemoveCDataAt(0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const std::unique_ptr<XmlElem> changed = a->Clone(nullptr);
        change.apply(*changed);
        // The result 1 means only that the two differ and gives no order: changing the name from a
        // to A and the value from 1 to 10 both give 1.
        EXPECT_EQ(changed->Compare(*a), 1);
    }
}

TEST(XmlElemEdit, MergeAddsWhatIsMissingAndOverwritesOnRequest) {
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        auto target = Named("t");
        target->AddAttributeNamed("b", "old");
        target->AddChild(Named("d"))->AddAttributeNamed("v", "1");
        auto source = Named("s");
        source->AddAttributeNamed("b", "new");
        source->AddAttributeNamed("n", "2");
        source->AddChild(Named("c"))->AddChild(Named("cc"));
        source->AddChild(Named("d"))->AddAttributeNamed("w", "3");

        // Children are matched by name. The child d exists on both sides, so it keeps v and gains
        // w, which makes two attributes. The child c is missing in the target and is added after d
        // with its own child.
        target->Merge(*source, overwrite);
        EXPECT_EQ(target->FindAttribute("b")->GetValue(), overwrite ? "new" : "old");
        EXPECT_EQ(target->FindAttribute("n")->GetValue(), "2");
        EXPECT_EQ(ChildNames(*target), "dc");
        EXPECT_EQ(target->GetChild(1)->GetParent(), target.get());
        EXPECT_EQ(ChildNames(*target->GetChild(1)), "cc");
        EXPECT_EQ(target->GetChild(0)->GetAttributeCount(), 2);
        // The source must keep its children and values, so what the target gained has to be copied
        // and not moved.
        EXPECT_EQ(ChildNames(*source), "cd");
        EXPECT_EQ(source->FindAttribute("b")->GetValue(), "new");
    }
}

TEST(XmlElemEdit, SortsByNameWithoutRegardToCase) {
    auto parent = Named("p");
    for (const char* name : {"zone", "Wall", "window"}) {
        parent->AddChild(Named(name));
        parent->AddAttributeNamed(name, "");
    }
    parent->SortChildren();
    parent->SortAttributes();
    EXPECT_EQ(ChildNames(*parent), "Wallwindowzone");
    EXPECT_EQ(parent->GetAttributes()[0]->GetName(), "Wall");
    EXPECT_EQ(parent->GetAttributes()[2]->GetName(), "zone");
    // The function compares in three ways, and a negative result puts the first argument in front.
    // The arguments are swapped to sort downwards: for zone and Wall it compares Wall with zone,
    // which is negative, so zone comes first.
    parent->SortChildren([](const XmlElem& a, const XmlElem& b) { return b.GetName().compare(a.GetName()); });
    EXPECT_EQ(ChildNames(*parent), "zonewindowWall");
}

// Unloading writes into the current folder: each test runs in a fresh one.
class XmlUnload : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder is remembered before the change, since it is process-wide and would
        // otherwise carry over into later tests.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
    }
    // This runs before the members are destroyed, so the process has left the temporary folder by
    // the time that object goes away.
    void TearDown() override { std::filesystem::current_path(previous); }

    xmltest::TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(XmlUnload, UnloadedChildIsReloadedBySavingAndItsFileRemoved) {
    XmlDoc document;
    document.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    document.SetRoot(WithChildren("ABCD"));
    XmlElem* d = document.GetRoot()->GetChild(3);
    // The angle brackets and the non-ASCII letter below have to survive being written to the file
    // and read back.
    d->AddAttributeNamed("area", "<12>");
    d->AddChild(Named("E"))->AddTextItemText("ø", 0);
    std::string before;
    document.WriteTo(before, true, XmlOutputKind::Memory);

    EXPECT_EQ(document.GetRoot()->UnloadChild(3), 1);
    EXPECT_TRUE(std::filesystem::exists("3.xmltmp"));
    // Asking for the child does not load it again. Callers get null for an unloaded child and must
    // be ready for that.
    EXPECT_EQ(document.GetRoot()->GetChild(3), nullptr);
    EXPECT_FALSE(document.IsValid());
    // Unloading a child that is already unloaded counts as success and leaves its file in place.
    EXPECT_EQ(document.GetRoot()->UnloadChild(3), 1);
    EXPECT_TRUE(std::filesystem::exists("3.xmltmp"));

    std::string after;
    // Writing needs the whole tree, so it brings the child back from its file first. The output
    // must be the same as before the unloading.
    document.WriteTo(after, true, XmlOutputKind::Memory);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(std::filesystem::exists("3.xmltmp"));
    EXPECT_TRUE(document.IsValid());
    // The reloaded child is a new object, so the pointer taken before the unloading must not be
    // used any more and the parent link has to be set again.
    EXPECT_EQ(document.GetRoot()->GetChild(3)->GetParent(), document.GetRoot());
}

TEST_F(XmlUnload, NamesFilesByTheIndexPathAndRefusesExistingOnes) {
    auto root = WithChildren("ABC");
    XmlElem* c = root->GetChild(2);
    c->AddChild(Named("x"));
    XmlElem* y = c->AddChild(Named("y"));
    // The path lists the index at each level below the root, each followed by a dash: C is child 2
    // and y is child 1 of C. The file name of an unloaded child is the same path without the last
    // dash.
    EXPECT_EQ(y->GetIndexPath(), "2-1-");
    EXPECT_EQ(root->GetIndexPath(), "");
    EXPECT_EQ(y->GetDepth(), 2);

    xmltest::WriteBytes("2-0.xmltmp", "someone else's");
    // A file of that name already exists, so nothing is written and the child stays in memory.
    EXPECT_EQ(c->UnloadChild(0), 0);
    EXPECT_EQ(ChildNames(*c), "xy");
    EXPECT_EQ(c->UnloadChild(1), 1);
    EXPECT_TRUE(std::filesystem::exists("2-1.xmltmp"));
    root->RemoveChildAt(2); // removing the parent deletes the file of its unloaded child
    EXPECT_FALSE(std::filesystem::exists("2-1.xmltmp"));
    EXPECT_EQ(xmltest::ReadBytes("2-0.xmltmp"), "someone else's");
}

TEST_F(XmlUnload, ReloadFailsWhenTheFileIsGoneOrBroken) {
    auto root = WithChildren("AB");
    ASSERT_EQ(root->UnloadChild(0), 1);
    ASSERT_EQ(root->UnloadChild(1), 1);
    std::filesystem::remove("0.xmltmp");
    // The element "open" is never closed, so the file exists but does not parse.
    xmltest::WriteBytes("1.xmltmp", "<B><open>");
    EXPECT_EQ(root->ReloadChild(0), 0);
    EXPECT_EQ(root->ReloadChild(1), 0);
    EXPECT_FALSE(root->IsValid());
    EXPECT_FALSE(root->ReplaceChildAt(0, Named("N")));
    EXPECT_EQ(ChildNames(*root), "_");
    // Slots without a loaded child are left out of the copy, so it has no children at all.
    EXPECT_EQ(root->Clone(nullptr)->GetChildCount(), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
