// The element tree: its items as the elements give them, choices by the user and by code, a
// refused page, the popup.
#include "pages/PageFixture.h"

#include "model/Zone.h"
#include "shell/CommandIds.h"
#include "ui/PopupMenu.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

class SelectInputViewTest : public PageTest {
protected:
    // The 70-letter name is longer than the tree shows on insertion, which the test of long names
    // relies on. Passing false keeps the zone from being selected, so the tests start with the
    // climate page shown.
    SelectInputViewTest() : zone(CZone::Create(&document, *project, std::string(70, 'z'), 50, 125)) {
        tree.InsertElement(zone, false);
    }
    CZone& zone;
};

TEST_F(SelectInputViewTest, TheClimateComesFirstThenTheProjectEachWithItsIcons) {
    const HTREEITEM first = tree.GetRootItem();
    EXPECT_EQ(first, climate->GetTreeItem());
    EXPECT_EQ(tree.GetNextSiblingItem(first), project->GetTreeItem());
    struct Case {
        const CInputPage* element;
        int image;
    };
    // Each selected icon lies 31 places after its normal one: the energy supply has 18 and 49. Two
    // sets of 31 make the 62 images counted below.
    const Case cases[] = {{climate, 1}, {project, 0}, {energy, 18}, {&zone, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        EXPECT_EQ(tree.GetItemImage(c.element->GetTreeItem()), c.image);
        EXPECT_EQ(tree.GetItemSelectedImage(c.element->GetTreeItem()), c.image + 31);
        // The item carries the element's address as an integer, so it must match the very object
        // and not just an equal one.
        EXPECT_EQ(tree.GetItemData(c.element->GetTreeItem()), reinterpret_cast<std::uintptr_t>(c.element));
    }
    ASSERT_EQ(tree.GetImageList()->GetImageCount(), 62);
    EXPECT_EQ(tree.GetImageList()->GetImageSize(), CSize(18, 18));
    EXPECT_EQ(tree.GetBkColor(), RGB(251, 251, 253));
    // The zone follows the energy supply, its previous sibling.
    EXPECT_EQ(tree.GetNextSiblingItem(energy->GetTreeItem()), zone.GetTreeItem());
}

TEST_F(SelectInputViewTest, LongNamesAreCutUntilThePageRenamesTheItem) {
    // The cut differs by path: InsertElement kept 62 of the zone's 70 letters, while Rebuild keeps
    // 63 of the climate's 70. UpdateElementText sets the whole name.
    EXPECT_EQ(tree.GetItemText(zone.GetTreeItem()), std::string(62, 'z'));
    locations.GetLocations()[0]->SetName(std::string(70, 'k'));
    climate->SetLocation(locations.GetLocations()[0].get());
    tree.Rebuild(climate, project, &view);
    EXPECT_EQ(tree.GetItemText(climate->GetTreeItem()), std::string(63, 'k'));
    tree.UpdateElementText(zone);
    EXPECT_EQ(tree.GetItemText(zone.GetTreeItem()), std::string(70, 'z'));
}

TEST_F(SelectInputViewTest, AUsersChoiceShowsThePageAndOneByCodeDoesNot) {
    tree.UserSelect(project->GetTreeItem(), SelectionCause::Mouse);
    EXPECT_EQ(view.GetShownElement(), project);
    EXPECT_EQ(document.GetCurrentElementId(), project->GetId());
    tree.SelectElement(zone);
    // After a choice by code the highlight is on the zone while the project's page is still shown;
    // the two may differ here.
    EXPECT_EQ(view.GetShownElement(), project);
    EXPECT_EQ(tree.GetSelectedItem(), zone.GetTreeItem());
    // The tree needs the focus beforehand, since the last check is that a keyboard choice leaves
    // it there.
    tree.SetFocus();
    tree.UserSelect(energy->GetTreeItem(), SelectionCause::Keyboard);
    EXPECT_EQ(view.GetShownElement(), energy);
    EXPECT_TRUE(tree.HasFocus());
}

TEST_F(SelectInputViewTest, ARefusedPagePutsTheHighlightBackOnTheElementStillShown) {
    tree.UserSelect(project->GetTreeItem(), SelectionCause::Mouse);
    // The entry goes into the project's page, so that page must be shown first. Choosing the zone
    // then makes the page refuse to be left, with one message.
    User().Type(1764, "0,5");
    tree.UserSelect(zone.GetTreeItem(), SelectionCause::Mouse);
    EXPECT_EQ(view.GetShownElement(), project);
    EXPECT_EQ(tree.GetSelectedItem(), project->GetTreeItem());
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

TEST_F(SelectInputViewTest, InsertingWithoutSelectingLeavesTheHighlight) {
    tree.SelectElement(*project);
    CZone& second = CZone::Create(&document, *project, "Bad", 6, 15);
    tree.InsertElement(second, false);
    EXPECT_EQ(tree.GetSelectedItem(), project->GetTreeItem());
    CZone& third = CZone::Create(&document, *project, "Gang", 6, 15);
    tree.InsertElement(third, true);
    EXPECT_EQ(tree.GetSelectedItem(), third.GetTreeItem());
    // Even the insertion that selects moves only the highlight, so the climate page from the start
    // is still shown.
    EXPECT_EQ(view.GetShownElement(), climate);
    tree.DeleteElement(third);
    // The zone object outlives its item: it is still asked for its handle, which the tree must no
    // longer know.
    EXPECT_FALSE(tree.ItemExists(third.GetTreeItem()));
}

TEST_F(SelectInputViewTest, ARightClickOpensTheInsertMenuWithoutChangingTheChoice) {
    // The checks on the menu sit in the callback, so without this flag the test would pass if no
    // menu opened.
    bool opened = false;
    // This has to be registered before the click, as it runs while the menu is open, inside
    // OnRButtonDown. It must dismiss the menu so that the call can return.
    test.Then([&](CUserDriver& user) {
        const CPopupMenu* open = test.Ui().Loop().GetOpenPopup();
        opened = true;
        EXPECT_EQ(open->GetFlags(), TPM_LEFTALIGN | TPM_RIGHTBUTTON);
        EXPECT_EQ(&open->GetOwner(), &tree);
        EXPECT_EQ(open->GetMenu().GetItem(31).text, "Angre\tCtrl-Z");
        user.DismissMenu();
    });
    tree.OnRButtonDown(CPoint(10, 40), 0);
    EXPECT_TRUE(opened);
    EXPECT_EQ(view.GetShownElement(), climate);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
