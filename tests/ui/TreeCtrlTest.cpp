// The tree view: order of items, navigation, selection when items go, expansion.
#include "ui/TreeCtrl.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Gives each test a tree of seven items and their handles. The members are public because the
// deletion test forms pointers to them as &TreeCtrlTest::wall, which C++ does not allow for
// protected members from a derived class, and each test is one.
class TreeCtrlTest : public ::testing::Test {
public:
    void SetUp() override {
        root.AttachChild(tree);
        Fill();
    }
    // Builds Klima and Prosjekt at the top; Sone and Årssimulering under Prosjekt; Fasade and
    // Oppvarming under Sone; Vindu under Fasade. Calling it again replaces the items and all the
    // handles, so copies of earlier handles must not be used afterwards.
    void Fill() {
        tree.DeleteAllItems();
        climate = tree.InsertItem("Klima");
        project = tree.InsertItem("Prosjekt");
        zone = tree.InsertItem("Sone", project);
        wall = tree.InsertItem("Fasade", zone);
        window = tree.InsertItem("Vindu", wall);
        heating = tree.InsertItem("Oppvarming", zone);
        run = tree.InsertItem("Årssimulering", project);
    }
    // Lists direct children only, in sibling order; TVI_ROOT gives the top level. Handle 0 means
    // no item and ends the walk.
    std::vector<std::string> Children(HTREEITEM parent) const {
        std::vector<std::string> names;
        for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h)) {
            names.push_back(tree.GetItemText(h));
        }
        return names;
    }
    CWnd root;
    CTreeCtrl tree;
    HTREEITEM climate = 0, project = 0, zone = 0, wall = 0, window = 0, heating = 0, run = 0;
};

TEST_F(TreeCtrlTest, InsertsFirstLastOrAfterASibling) {
    const HTREEITEM roof = tree.InsertItem("Tak", zone, wall);
    // Goes in front of Fasade although it is inserted after Tak, which was placed right behind
    // Fasade.
    tree.InsertItem("Først", zone, TVI_FIRST);
    EXPECT_EQ(Children(zone), (std::vector<std::string>{"Først", "Fasade", "Tak", "Oppvarming"}));
    EXPECT_EQ(tree.GetParentItem(roof), zone);
    EXPECT_EQ(Children(TVI_ROOT), (std::vector<std::string>{"Klima", "Prosjekt"}));
    EXPECT_EQ(tree.InsertItem("x", zone, run), 0u); // `run` is no child of the zone
    // An unknown parent gives handle 0, as a sibling from another parent does.
    EXPECT_EQ(tree.InsertItem("x", 9999), 0u);
}

TEST_F(TreeCtrlTest, KeyboardWalksTheVisibleItemsOnly) {
    tree.SelectItem(climate);
    std::vector<std::string> walked;
    // The first press moves from Klima to Prosjekt; the other five find nothing visible below and
    // stay there.
    for (int i = 0; i < 6; ++i) {
        tree.OnKeyDown(CKeyEvent{Key::Down});
        walked.push_back(tree.GetItemText(tree.GetSelectedItem()));
    }
    // Selecting from code revealed nothing below the project; Down stops at the last visible item.
    EXPECT_EQ(walked, (std::vector<std::string>{"Prosjekt", "Prosjekt", "Prosjekt", "Prosjekt", "Prosjekt",
                                                "Prosjekt"}));
    tree.OnKeyDown(CKeyEvent{Key::Right}); // expands
    tree.OnKeyDown(CKeyEvent{Key::Right}); // to the first child
    EXPECT_EQ(tree.GetSelectedItem(), zone);
    // Opens the closed items above the window, so the visible order becomes Prosjekt, Sone,
    // Fasade, Vindu, Oppvarming, Årssimulering. The checks that follow rely on it.
    tree.EnsureVisible(window);
    EXPECT_TRUE(tree.IsExpanded(wall));
    EXPECT_EQ(tree.GetNextVisibleItem(wall), window);
    EXPECT_EQ(tree.GetNextVisibleItem(window), heating);
    EXPECT_EQ(tree.GetPrevVisibleItem(heating), window);
    tree.OnKeyDown(CKeyEvent{Key::End});
    EXPECT_EQ(tree.GetSelectedItem(), run);
    // On an item without children Left goes to the parent; on the expanded project the next Left
    // closes it instead.
    tree.OnKeyDown(CKeyEvent{Key::Left});
    EXPECT_EQ(tree.GetSelectedItem(), project);
    tree.OnKeyDown(CKeyEvent{Key::Left}); // collapses
    EXPECT_FALSE(tree.IsExpanded(project));
    // Prosjekt is the last top item, so once it is closed nothing visible follows.
    EXPECT_EQ(tree.GetNextVisibleItem(project), 0u);
}

// The selection goes to the next sibling of the deleted item, else to the previous one, else to
// the parent. When the selected item lies inside a deleted branch, the neighbours of the branch
// count: deleting Fasade with Vindu selected selects Oppvarming.
TEST_F(TreeCtrlTest, DeletingTheSelectedItemMovesTheSelectionToANeighbour) {
    using Item = HTREEITEM TreeCtrlTest::*;
    struct Case {
        const char* what;
        Item selected;
        Item deleted;
        Item next;
    };
    // The table holds pointers to members, not handles, because Fill() gives out new handles for
    // each case and these are looked up only after it.
    const Case cases[] = {
        {"next sibling", &TreeCtrlTest::wall, &TreeCtrlTest::wall, &TreeCtrlTest::heating},
        {"previous sibling", &TreeCtrlTest::heating, &TreeCtrlTest::heating, &TreeCtrlTest::wall},
        {"parent", &TreeCtrlTest::window, &TreeCtrlTest::wall, &TreeCtrlTest::heating},
        {"the next sibling of a deleted parent", &TreeCtrlTest::window, &TreeCtrlTest::zone,
         &TreeCtrlTest::run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        tree.SelectItem(this->*c.selected);
        tree.DeleteItem(this->*c.deleted);
        EXPECT_EQ(tree.GetSelectedItem(), this->*c.next);
        EXPECT_FALSE(tree.ItemExists(this->*c.deleted));
    }
    Fill();
    tree.SelectItem(window);
    tree.DeleteItem(window);
    EXPECT_EQ(tree.GetSelectedItem(), wall); // an only child hands the selection to its parent
}

// Deleting Fasade takes Vindu with it, so both handles go stale. Calls from code then return false
// or an empty text, while a selection made as the user throws.
TEST_F(TreeCtrlTest, StaleHandlesFindNothing) {
    tree.DeleteItem(wall);
    EXPECT_FALSE(tree.ItemExists(window));
    EXPECT_EQ(tree.GetItemText(window), "");
    EXPECT_FALSE(tree.SelectItem(window));
    EXPECT_FALSE(tree.SetItemText(window, "x"));
    const HTREEITEM fresh = tree.InsertItem("Ny fasade", zone);
    // A new item gets neither of the old handles, so a stale one cannot end up pointing at it.
    EXPECT_NE(fresh, wall);
    EXPECT_NE(fresh, window);
    EXPECT_THROW(tree.UserSelect(window), CUserInputRefused);
}

TEST_F(TreeCtrlTest, ItemsKeepImagesDataAndStateButTheSelectionOnlyThroughSelecting) {
    CTreeInsert insert;
    insert.parent = project;
    insert.text = "Solcellepanel";
    insert.image = 27;
    insert.selectedImage = 58;
    insert.data = 1234;
    // Asks for the selected state too, and the mask lets both bits through. The tree still keeps
    // only the bold one, and no item becomes selected.
    insert.state = TVIS_BOLD | TVIS_SELECTED;
    insert.stateMask = TVIS_BOLD | TVIS_SELECTED;
    const HTREEITEM panel = tree.InsertItem(insert);
    EXPECT_EQ(tree.GetItemImage(panel), 27);
    EXPECT_EQ(tree.GetItemSelectedImage(panel), 58);
    EXPECT_EQ(tree.GetItemData(panel), 1234u);
    EXPECT_EQ(tree.GetItemState(panel, TVIS_BOLD | TVIS_SELECTED), TVIS_BOLD);
    // The mask names the bits to change and the state their new values, so this clears bold.
    tree.SetItemState(panel, 0, TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(panel, TVIS_BOLD), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), 0u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
