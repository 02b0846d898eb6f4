// The state of the controls: items, sorting, selection, limits, checks, ranges and user input.
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"

#include <gtest/gtest.h>

#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// A bare window that holds the controls under test (so that they count as created).
template <class T> T& Attach(CWnd& root, T& control) {
    // Until this call the control refuses user input, as the Edit test below shows, so a test that
    // clicks or types must attach first.
    root.AttachChild(control);
    return control;
}

TEST(ItemsCtrl, SortedListsOrderNorwegianLettersAfterZWithoutRegardToCase) {
    CWnd root;
    // The argument makes the list sorted, so AddString places each text by its order and not at
    // the end.
    CComboBox combo(true);
    Attach(root, combo);
    for (const char* text : {"Øst", "alfa", "Åpen", "Beta", "Ærlig", "zulu", "ALFA"}) {
        combo.AddString(text);
    }
    std::vector<std::string> order;
    for (int i = 0; i < combo.GetCount(); ++i) {
        order.push_back(combo.GetLBText(i));
    }
    // Norwegian ends its alphabet with Æ, Ø, Å, while by code point Å comes before both others, so
    // a plain comparison would give another order. "alfa" and "ALFA" compare equal and keep the
    // order they were added in.
    EXPECT_EQ(order, (std::vector<std::string>{"alfa", "ALFA", "Beta", "zulu", "Ærlig", "Øst", "Åpen"}));
    // A search starts after the item given, so -1 covers the list from its first item. Case is
    // ignored, but the whole text must match: the beginning "Øs" finds nothing.
    EXPECT_EQ(combo.FindStringExact(-1, "øST"), 5);
    EXPECT_EQ(combo.FindStringExact(0, "alfa"), 1); // searching after item 0 finds the equal one
    EXPECT_EQ(combo.FindStringExact(-1, "Øs"), -1);
}

TEST(ItemsCtrl, SelectionFollowsInsertsAndDeletes) {
    CWnd root;
    CListBox list;
    Attach(root, list);
    for (const char* text : {"a", "b", "c"}) {
        list.AddString(text);
    }
    // The data is tied to the item "c" and not to index 2; after the insert in front, both the
    // data and the selection are found at 3.
    list.SetItemData(2, 42);
    EXPECT_EQ(list.SetCurSel(2), 2);
    list.InsertString(0, "first");
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_EQ(list.GetItemData(3), 42u);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCurSel(), 2);
    // DeleteString returns the number of items left, here 2 of 3. Deleting the selected item
    // leaves nothing selected rather than passing the selection to a neighbour.
    EXPECT_EQ(list.DeleteString(2), 2);
    EXPECT_EQ(list.GetCurSel(), -1);
    // An index past the end is answered with -1, or with an empty text from GetText, and is not an
    // exception.
    EXPECT_EQ(list.SetCurSel(7), -1);
    EXPECT_EQ(list.DeleteString(7), -1);
    EXPECT_EQ(list.GetText(7), "");
}

// The items of an extended-selection list box that are selected.
std::vector<int> SelectedItems(const CListBox& list) {
    std::vector<int> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        // Compared with 0 since an error value such as -1 would count as selected in a plain truth
        // test.
        if (list.GetSel(i) > 0) {
            items.push_back(i);
        }
    }
    return items;
}

TEST(ListBox, ExtendedSelectionTakesCtrlAndShiftClicksAndRangesFromCode) {
    CWnd root;
    // The second argument turns on extended selection; a list box made without it, as in the next
    // test, keeps to one item.
    CListBox list(false, true);
    Attach(root, list);
    for (const char* text : {"a", "b", "c", "d", "e"}) {
        list.AddString(text);
    }
    list.UserClick(1);
    list.UserClick(3, MK_CONTROL);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.GetCurSel(), 3);
    list.UserClick(0, MK_SHIFT); // the range from the last click, the rest cleared
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{0, 1, 2, 3}));
    // Ctrl on a selected item takes it out and leaves the others, while the plain click that
    // follows clears all but its own item.
    list.UserClick(2, MK_CONTROL);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{0, 1, 3}));
    list.UserClick(4);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{4});

    // From code: ranges in either order, cut to the list.
    EXPECT_EQ(list.SelItemRange(true, 9, 2), 0);
    // The range from 9 to 2 is turned round and cut to the last item, 4, which gives 2, 3 and 4.
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{2, 3, 4}));
    // Index -1 stands for the whole list. Index 5 below is one past the last of five items and is
    // refused.
    EXPECT_EQ(list.SetSel(-1, false), 0);
    EXPECT_EQ(list.GetSelCount(), 0);
    EXPECT_EQ(list.SetSel(5, true), -1);
    list.DeleteString(0); // the flags go with their items
    // Four items are left after the delete. Item 1 is selected, and the insert at 0 pushes it to 2
    // with its flag.
    list.SetSel(1, true);
    list.InsertString(0, "ny");
    EXPECT_EQ(SelectedItems(list), std::vector<int>{2});
    list.ResetContent();
    EXPECT_EQ(list.GetSelCount(), 0);
}

TEST(ListBox, WithoutExtendedSelectionOneItemAtMostIsSelected) {
    CWnd root;
    CListBox list;
    Attach(root, list);
    for (const char* text : {"a", "b", "c"}) {
        list.AddString(text);
    }
    list.UserClick(0);
    // Ctrl has no effect of its own here: the click moves the selection from 0 to 2 instead of
    // adding to it.
    list.UserClick(2, MK_CONTROL);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{2});
    EXPECT_EQ(list.GetSelCount(), 1);
    // The calls for several items fail with -1 in this mode and leave the selection as it was.
    EXPECT_EQ(list.SetSel(-1, true), -1);
    EXPECT_EQ(list.SelItemRange(true, 0, 2), -1);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{2});
}

TEST(Edit, TypingStopsAtTheLimitButCodeMaySetMore) {
    CWnd root;
    CEdit edit;
    Attach(root, edit);
    edit.LimitText(5);
    edit.UserType("abcdefgh");
    EXPECT_EQ(edit.GetWindowText(), "abcde");
    // Selects the whole text so that the typing replaces it. The field is already full at 5
    // characters, so there would be no room for more without this.
    edit.SetSel(0, -1);
    edit.UserType("ÆØÅæøå");
    EXPECT_EQ(edit.GetWindowText(), "ÆØÅæø"); // the limit counts characters
    edit.SetWindowText("longer than five");
    EXPECT_EQ(edit.GetWindowText(), "longer than five");
    // Typing past the limit is dropped without a word, but typing in a read-only field throws, so
    // a test can't mistake a refused input for an accepted one.
    edit.SetReadOnly();
    EXPECT_THROW(edit.UserType("x"), CUserInputRefused);
}

TEST(Edit, UserInputNeedsAnEnabledVisibleControl) {
    CWnd root;
    CEdit edit;
    EXPECT_THROW(edit.UserType("x"), CUserInputRefused); // not created
    Attach(root, edit);
    // Disabling the parent is enough to refuse input, though the edit itself stays enabled.
    root.EnableWindow(false);
    EXPECT_THROW(edit.UserType("x"), CUserInputRefused);
    root.EnableWindow(true);
    edit.ShowWindow(false);
    EXPECT_THROW(edit.UserType("x"), CUserInputRefused);
    edit.ShowWindow(true);
    edit.UserType("x");
    EXPECT_EQ(edit.GetWindowText(), "x");
    // Typing also gives the control the focus, without a call for it.
    EXPECT_TRUE(edit.HasFocus());
}

TEST(Button, RadioClickClearsOnlyItsOwnGroup) {
    CWnd root;
    CButton a(ButtonKind::Radio), b(ButtonKind::Radio), c(ButtonKind::Radio), d(ButtonKind::Radio);
    for (CButton* radio : {&a, &b, &c, &d}) {
        Attach(root, *radio);
    }
    // A group runs from a button marked as its start to just before the next one marked, in the
    // order they were attached: a and b, then c and d. Attaching them in another order would
    // change the groups.
    a.SetGroupStart(true);
    c.SetGroupStart(true);
    a.SetCheck(1);
    c.SetCheck(1);
    b.UserClick();
    EXPECT_EQ(a.GetCheck(), 0);
    EXPECT_EQ(b.GetCheck(), 1);
    EXPECT_EQ(c.GetCheck(), 1); // another group
    CButton check(ButtonKind::CheckBox);
    Attach(root, check);
    check.UserClick();
    check.OnKeyDown(CKeyEvent{Key::Space});
    EXPECT_EQ(check.GetCheck(), 0);
}

class ListCtrlTest : public ::testing::Test {
protected:
    // Each row's text carries its first index, so a test can tell which row it is looking at after
    // rows have been moved or deleted.
    void SetUp() override {
        Attach(root, list);
        list.InsertColumn(0, "Navn", ColumnAlign::Left, 100);
        list.InsertColumn(1, "Areal [m²]", ColumnAlign::Right, 80);
        for (int i = 0; i < 4; ++i) {
            list.InsertItem(i, "rad " + std::to_string(i));
        }
    }
    std::vector<int> Selected() const {
        std::vector<int> rows;
        // The search begins after the index given, so -1 starts at the top and passing i goes on
        // from the row just found. A negative result ends the walk.
        for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED)) {
            rows.push_back(i);
        }
        return rows;
    }
    CWnd root;
    CListCtrl list;
};

TEST_F(ListCtrlTest, ClicksSelectOneRowAndCtrlClicksAddRows) {
    list.UserClickItem(1);
    list.UserClickItem(3, MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
    EXPECT_EQ(list.GetSelectionMark(), 3);
    // A second Ctrl click on the same row deselects it and leaves row 1 selected.
    list.UserClickItem(3, MK_CONTROL);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    list.UserClickItem(2);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    list.OnKeyDown(CKeyEvent{Key::Down});
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(list.GetSelectedCount(), 1);
}

// The moving keys take the current row as in any list, stop at the ends, select that row alone and
// make it visible; a page is the rows the view shows at once.
TEST_F(ListCtrlTest, MovingKeysTakeTheCurrentRowByRowPageOrToAnEnd) {
    // Together with the four rows of the fixture this makes 25, so the last index is 24.
    for (int i = 4; i < 25; ++i) {
        list.InsertItem(i, "rad " + std::to_string(i));
    }
    list.SetRowsPerPage(10);
    struct Case {
        Key key;
        int from; // -1: no current row
        int to;
    };
    // A page moves 10 rows: from 3 to 13, but from 20 only to 24, and from 5 up to 0. With no
    // current row the step counts from -1, so page down lands on 9, the last row of the first
    // page.
    const Case cases[] = {
        {Key::Down, 3, 4},      {Key::Up, 3, 2},         {Key::Down, 24, 24},    {Key::Up, 0, 0},
        {Key::PageDown, 3, 13}, {Key::PageDown, 20, 24}, {Key::PageDown, -1, 9}, {Key::PageUp, 13, 3},
        {Key::PageUp, 5, 0},    {Key::Home, 17, 0},      {Key::End, 2, 24},      {Key::End, -1, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(c.key)) + " from " + std::to_string(c.from));
        // Index -1 applies the change to all rows, and a state of 0 under this mask clears both
        // flags. Without it the cases from -1 would start at the row the case before ended on.
        list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (c.from >= 0) {
            list.UserClickItem(c.from);
        }
        list.OnKeyDown(CKeyEvent{c.key});
        EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), c.to);
        EXPECT_EQ(Selected(), std::vector<int>{c.to});
        EXPECT_EQ(list.GetLastEnsuredVisible(), c.to);
    }
    list.UserClickItem(3);
    list.OnKeyDown(CKeyEvent{Key::End, false, true});
    EXPECT_EQ(Selected(), std::vector<int>{3}) << "a key with a modifier moves nothing";
}

TEST_F(ListCtrlTest, SingleSelectionAndFocusStayWithOneRowAlsoFromCode) {
    list.SetSingleSelection(true);
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Setting the state on row 2 takes selection and focus away from row 0, though the call names
    // only row 2.
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(list.GetItemState(0, LVIS_FOCUSED), 0u);
    list.UserClickItem(1, MK_CONTROL);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    // A code selection leaves the selection mark alone; the user's click set it.
    EXPECT_EQ(list.GetSelectionMark(), 1);
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(ListCtrlTest, RowsKeepCellsDataAndChecksAndTheMarkFollowsDeletes) {
    // The cell text and the data are set on row 2 and found on row 1 after the delete of row 1, as
    // the row carries them along.
    list.SetItemText(2, 1, "12,5");
    list.SetItemData(2, 7);
    EXPECT_FALSE(list.SetItemText(2, 5, "no such column"));
    list.UserClickItem(3);
    list.DeleteItem(1);
    EXPECT_EQ(list.GetItemText(1, 1), "12,5");
    EXPECT_EQ(list.GetItemData(1), 7u);
    // The mark was on row 3 and moves down with it; deleting the marked row itself resets the mark
    // to -1.
    EXPECT_EQ(list.GetSelectionMark(), 2);
    list.DeleteItem(2);
    EXPECT_EQ(list.GetSelectionMark(), -1);

    EXPECT_THROW(list.UserToggleCheck(0), CUserInputRefused); // no check boxes yet
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    EXPECT_FALSE(list.GetCheck(0));
    // Turning check boxes on gives the rows already there the unchecked state; they need not be
    // inserted again.
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), kUncheckedState);
    list.UserToggleCheck(0);
    EXPECT_TRUE(list.GetCheck(0));
    // Two rows are left, so index 5 lies past the end: the row is added last, at index 2, and gets
    // its unchecked box like the others.
    list.InsertItem(5, "appended");
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemState(2, LVIS_STATEIMAGEMASK), kUncheckedState);
}

// A new order carries each row whole: cells, image, data, check, selection and focus.
TEST_F(ListCtrlTest, ReorderedRowsTakeEverythingOfTheirsAlongAndABadOrderMovesNothing) {
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    for (int row = 0; row < 4; ++row) {
        list.SetItemText(row, 1, std::to_string(row * 10));
        list.SetItemImage(row, row + 1);
        list.SetItemData(row, static_cast<std::uintptr_t>(100 + row));
    }
    list.SetCheck(1);
    list.UserClickItem(3);
    // The order lists, for each new place, the row it is taken from: place 0 gets old row 3 and
    // place 2 gets old row 0. Read the other way round it would be a different order.
    ASSERT_TRUE(list.ReorderItems(std::vector<int>{3, 1, 0, 2}));
    const std::vector<int> wasRow{3, 1, 0, 2};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const int from = wasRow[static_cast<std::size_t>(row)];
        EXPECT_EQ(list.GetItemText(row, 0), "rad " + std::to_string(from));
        EXPECT_EQ(list.GetItemText(row, 1), std::to_string(from * 10));
        EXPECT_EQ(list.GetItemImage(row), from + 1);
        EXPECT_EQ(list.GetItemData(row), static_cast<std::uintptr_t>(100 + from));
        EXPECT_EQ(list.GetCheck(row), from == 1);
    }
    // The user clicked row 3 before the move, and that row now stands first.
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 0);

    // An order must name each row exactly once. These are too short, name a row twice, name one
    // past the end and name a negative one. The texts checked below still show the order from
    // before, so nothing was moved halfway.
    const std::vector<std::vector<int>> refused{{0, 1, 2}, {0, 1, 2, 2}, {0, 1, 2, 4}, {-1, 0, 1, 2}};
    for (const std::vector<int>& order : refused) {
        SCOPED_TRACE(order.size());
        EXPECT_FALSE(list.ReorderItems(order));
        EXPECT_EQ(list.GetItemText(0, 0), "rad 3");
        EXPECT_EQ(list.GetItemText(3, 0), "rad 2");
    }
}

TEST(TabCtrl, FirstTabIsSelectedAndArrowsMoveTheUsersChoice) {
    CWnd root;
    CTabCtrl tabs;
    Attach(root, tabs);
    // Without tabs nothing is selected; the first tab inserted becomes the current one, and
    // inserting more leaves it so.
    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "Bygning");
    tabs.InsertItem(1, "Vinduer");
    tabs.InsertItem(1, "Konstruksjoner");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(tabs.SetCurSel(5), -1);
    tabs.OnKeyDown(CKeyEvent{Key::Right});
    tabs.OnKeyDown(CKeyEvent{Key::Right});
    // The second key reached the last tab, index 2, and this one stays there rather than going
    // round to the first.
    tabs.OnKeyDown(CKeyEvent{Key::Right});
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_EQ(tabs.GetItemText(2), "Vinduer");
}

TEST(SliderCtrl, KeysStepByLineAndPageWithinTheRange) {
    CWnd root;
    CSliderCtrl slider;
    Attach(root, slider);
    slider.SetRange(0, 96);
    slider.SetLineSize(1);
    slider.SetPageSize(4);
    slider.SetPos(37);
    struct Case {
        Key key;
        int position;
    };
    // Each case goes on from where the one before left the slider, so their order matters: 37 + 1
    // = 38, + 4 = 42, − 1 = 41, − 4 = 37. Keys that would pass an end of the range stay on it.
    const Case cases[] = {{Key::Right, 38}, {Key::PageDown, 42}, {Key::Left, 41}, {Key::PageUp, 37},
                          {Key::End, 96},   {Key::PageDown, 96}, {Key::Home, 0},  {Key::Up, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        slider.OnKeyDown(CKeyEvent{c.key});
        EXPECT_EQ(slider.GetPos(), c.position);
    }
    slider.SetPos(200);
    EXPECT_EQ(slider.GetPos(), 96);
    // A new range moves a position outside it to the nearest end, so 96 becomes 20.
    slider.SetRange(10, 20);
    EXPECT_EQ(slider.GetPos(), 20);
}

TEST(ProgressCtrl, PositionsStayInTheRange) {
    CProgressCtrl progress;
    progress.SetRange(0, 100);
    // SetPos returns the position before the call. The 150 that follows returns 3 and is itself
    // held at 100.
    EXPECT_EQ(progress.SetPos(3), 0);
    EXPECT_EQ(progress.SetPos(150), 3);
    EXPECT_EQ(progress.GetPos(), 100);
    progress.SetPos(-5);
    EXPECT_EQ(progress.GetPos(), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
