// Which notifications control changes raise, by code and by the user: the rules pages rely on.
#include "RecordingDialog.h"

#include "ui/Button.h"
#include "ui/DataExchange.h"
#include "ui/DateTimeCtrl.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/RichEditCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace TERVAK_TEST_UNIT {

namespace {

using N = Notification;

// Runs single actions on the controls of a dialog that records the notifications it receives, and
// compares the record with the expected codes. One table changes controls by code, another by
// simulated user input, and ExpectNotifications gives each row a dialog of its own. The later
// tests drive one dialog step by step to check focus loss, the cause of a tree selection, refused
// changes and data exchange. Each dialog needs Create() before use, since that makes and fills its
// controls.
constexpr CControlTemplate kControls[] = {
    {10, ControlKind::Edit},
    {11, ControlKind::RichEdit},
    {12, ControlKind::CheckBox, "Sjekk"},
    {13, ControlKind::RadioButton, "A", kGroup},
    {14, ControlKind::RadioButton, "B"},
    {15, ControlKind::ComboBox, "", kGroup},
    {16, ControlKind::ListBox},
    {17, ControlKind::CheckListBox},
    {18, ControlKind::ListView, "", kCheckBoxes},
    {19, ControlKind::TreeView},
    {20, ControlKind::TabControl},
    {21, ControlKind::Slider},
    {22, ControlKind::DateTimePicker},
    {23, ControlKind::ProgressBar},
    {24, ControlKind::PushButton, "Knapp"},
};
constexpr CDialogTemplate kTemplate{100, "Kontroller", {200, 200}, kControls};

// A dialog with every kind of control, each holding two items where it has items.
class CAllControls : public CRecordingDialog {
public:
    explicit CAllControls(CUiContext& ui) : CRecordingDialog(ui, kTemplate) {}

    // The id must be one of those in kControls, as the result is dereferenced at once; asking for
    // a class the control is not throws std::bad_cast.
    template <class T> T& Get(int id) { return dynamic_cast<T&>(*GetDlgItem(id)); }

    std::string name = "Sone 1";
    // Handle of the tree's item "to", 0 until Create() has filled the tree. GetSelectedItem() also
    // gives 0 when nothing is selected.
    HTREEITEM second = 0;

protected:
    // Puts "en" first and "to" second in every control with items, so choosing index 1, or second
    // in the tree, is a change whether the control starts with no selection or with its first
    // item.
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        for (int id : {15, 16, 17}) {
            Get<CItemsCtrl>(id).AddString("en");
            Get<CItemsCtrl>(id).AddString("to");
        }
        Get<CListCtrl>(18).InsertColumn(0, "Navn");
        Get<CListCtrl>(18).InsertItem(0, "en");
        Get<CListCtrl>(18).InsertItem(1, "to");
        Get<CTreeCtrl>(19).InsertItem("en");
        second = Get<CTreeCtrl>(19).InsertItem("to");
        Get<CTabCtrl>(20).InsertItem(0, "en");
        Get<CTabCtrl>(20).InsertItem(1, "to");
        return true;
    }
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, 10, name); }
};

// One table row: act runs on a created dialog, and expected lists the codes in the order sent. An
// empty list claims that nothing at all is sent.
struct Case {
    const char* what;
    std::function<void(CAllControls&)> act;
    std::vector<Notification> expected;
};

// Each case on a fresh dialog: what its action made the controls send.
void ExpectNotifications(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the dialog and so destroyed after it: the context the dialog was built
        // on must outlive it.
        CUiTestContext test;
        CAllControls dialog(test.Ui());
        dialog.Create();
        dialog.log.clear();
        c.act(dialog);
        EXPECT_EQ(dialog.Codes(), c.expected);
    }
}

// Three controls are not silent when set by code: the edit sends EditChange, the list view
// ItemChanged for a selection and for a check, and the tree SelChanging, then SelChange. Code that
// sets these must expect its own handlers to run; after setting a tab or a slider it must do any
// follow-up itself.
TEST(NotificationRules, CodeNotifiesOnlyForEditTextListViewItemsAndTreeSelection) {
    const CTime noon = CTime::FromLocal(2024, 6, 1, 12, 0, 0);
    const Case cases[] = {
        {"edit text", [](CAllControls& d) { d.Get<CEdit>(10).SetWindowText("12,5"); }, {N::EditChange}},
        {"rich-edit text", [](CAllControls& d) { d.Get<CRichEditCtrl>(11).SetWindowText("Tittel"); }, {}},
        {"check box", [](CAllControls& d) { d.Get<CButton>(12).SetCheck(1); }, {}},
        {"radio button", [](CAllControls& d) { d.Get<CButton>(14).SetCheck(1); }, {}},
        {"combo selection", [](CAllControls& d) { d.Get<CComboBox>(15).SetCurSel(1); }, {}},
        {"list-box selection", [](CAllControls& d) { d.Get<CListBox>(16).SetCurSel(1); }, {}},
        {"check-list check", [](CAllControls& d) { d.Get<CCheckListBox>(17).SetCheck(1, 1); }, {}},
        {"list-view selection",
         [](CAllControls& d) { d.Get<CListCtrl>(18).SetItemState(1, LVIS_SELECTED, LVIS_SELECTED); },
         {N::ItemChanged}},
        {"list-view check", [](CAllControls& d) { d.Get<CListCtrl>(18).SetCheck(0); }, {N::ItemChanged}},
        {"tree selection",
         [](CAllControls& d) { d.Get<CTreeCtrl>(19).SelectItem(d.second); },
         {N::SelChanging, N::SelChange}},
        {"tab selection", [](CAllControls& d) { d.Get<CTabCtrl>(20).SetCurSel(1); }, {}},
        {"slider position", [](CAllControls& d) { d.Get<CSliderCtrl>(21).SetPos(40); }, {}},
        {"picker time", [noon](CAllControls& d) { d.Get<CDateTimeCtrl>(22).SetTime(noon); }, {}},
        {"progress position", [](CAllControls& d) { d.Get<CProgressCtrl>(23).SetPos(50); }, {}},
    };
    ExpectNotifications(cases);
}

// A user's change can send more than the same change by code: a tab click gives SelChanging and
// SelChange, where SetCurSel gives nothing. Typing "ab" sends one EditChange per character, a
// double click on an unselected item selects it first, and one slider drag sends three Scroll
// codes.
TEST(NotificationRules, UserActionsNotifyAsTheUsersActionDoes) {
    const CTime noon = CTime::FromLocal(2024, 6, 1, 12, 0, 0);
    const Case cases[] = {
        {"typing", [](CAllControls& d) { d.Get<CEdit>(10).UserType("ab"); }, {N::EditChange, N::EditChange}},
        {"check box", [](CAllControls& d) { d.Get<CButton>(12).UserClick(); }, {N::Clicked}},
        {"radio button", [](CAllControls& d) { d.Get<CButton>(14).UserClick(); }, {N::Clicked}},
        {"combo choice", [](CAllControls& d) { d.Get<CComboBox>(15).UserSelect(1); }, {N::SelChange}},
        {"list-box double click",
         [](CAllControls& d) { d.Get<CListBox>(16).UserDoubleClick(1); },
         {N::SelChange, N::DoubleClick}},
        {"check-list toggle",
         [](CAllControls& d) { d.Get<CCheckListBox>(17).UserToggleCheck(0); },
         {N::CheckChange}},
        {"list-view click", [](CAllControls& d) { d.Get<CListCtrl>(18).UserClickItem(1); }, {N::ItemChanged}},
        {"list-view check",
         [](CAllControls& d) { d.Get<CListCtrl>(18).UserToggleCheck(1); },
         {N::ItemChanged}},
        {"list-view header",
         [](CAllControls& d) { d.Get<CListCtrl>(18).UserClickHeader(0); },
         {N::ColumnClick}},
        {"tree click",
         [](CAllControls& d) { d.Get<CTreeCtrl>(19).UserSelect(d.second); },
         {N::SelChanging, N::SelChange}},
        {"tab click",
         [](CAllControls& d) { d.Get<CTabCtrl>(20).UserSelect(1); },
         {N::SelChanging, N::SelChange}},
        {"slider drag",
         [](CAllControls& d) { d.Get<CSliderCtrl>(21).UserMoveTo(40); },
         {N::Scroll, N::Scroll, N::Scroll}},
        {"picker",
         [noon](CAllControls& d) { d.Get<CDateTimeCtrl>(22).UserSetTime(noon); },
         {N::DateTimeChange}},
        {"push button", [](CAllControls& d) { d.Get<CButton>(24).UserClick(); }, {N::Clicked}},
    };
    ExpectNotifications(cases);
}

// The controls that told the dialog the focus left them.
class CLeftControls : public CAllControls {
public:
    explicit CLeftControls(CUiContext& ui) : CAllControls(ui) {
        // The range 10 to 24 spans the whole template, so a report from any control would show up
        // in left, not just one from the edit.
        OnNotification(10, 24, N::KillFocus, [this](CNotify& n) { left.push_back(n.id); });
    }

    std::vector<int> left;
};

// A page takes a typed value as finished when the focus leaves its field, however it goes.
TEST(NotificationRules, AnEditTellsItsParentWhenTheFocusLeavesIt) {
    CUiTestContext test;
    CLeftControls dialog(test.Ui());
    dialog.Create();
    std::vector<int>& left = dialog.left;
    left.clear();
    dialog.Get<CEdit>(10).UserType("a");
    dialog.Get<CButton>(24).UserClick();
    EXPECT_EQ(left, std::vector<int>{10});
    // Typing takes the focus back from button 24, whose id is listened to as well; that left still
    // holds only 10 shows that the button does not report losing it.
    dialog.Get<CEdit>(10).UserType("b");
    dialog.Get<CEdit>(10).UserType("c");
    EXPECT_EQ(left, std::vector<int>{10}) << "the focus stayed";
    dialog.Get<CEdit>(10).SetWindowText("d");
    dialog.Get<CButton>(12).SetFocus();
    EXPECT_EQ(left, (std::vector<int>{10, 10})) << "moved by the program";
}

// Each change records two entries, SelChanging and then SelChange, so indexes 1, 3 and 5 are the
// completed changes: to "en" by code, to "to" by mouse, and back up to "en" by key.
TEST(NotificationRules, TreeTellsTheCauseOfEverySelectionChange) {
    CUiTestContext test;
    CAllControls dialog(test.Ui());
    dialog.Create();
    CTreeCtrl& tree = dialog.Get<CTreeCtrl>(19);
    dialog.log.clear();
    tree.SelectItem(tree.GetRootItem());
    tree.UserSelect(dialog.second, SelectionCause::Mouse);
    tree.OnKeyDown(CKeyEvent{Key::Up});
    // An ASSERT, because the lines below index the log up to 5.
    ASSERT_EQ(dialog.log.size(), 6u);
    EXPECT_EQ(dialog.log[1].cause, SelectionCause::Code);
    EXPECT_EQ(dialog.log[3].cause, SelectionCause::Mouse);
    EXPECT_EQ(dialog.log[5].cause, SelectionCause::Keyboard);
}

// The refusal answers SelChanging, so no SelChange follows: two attempts leave two codes. It binds
// code as well as the user: the tab stays at 0 after a click, and the tree keeps having no
// selection after SelectItem.
TEST(NotificationRules, ARefusedChangeKeepsTheOldSelection) {
    CUiTestContext test;
    CAllControls dialog(test.Ui());
    dialog.Create();
    dialog.refuseChanges = true;
    dialog.Get<CTabCtrl>(20).UserSelect(1);
    dialog.Get<CTreeCtrl>(19).SelectItem(dialog.second);
    EXPECT_EQ(dialog.Get<CTabCtrl>(20).GetCurSel(), 0);
    EXPECT_EQ(dialog.Get<CTreeCtrl>(19).GetSelectedItem(), 0u);
    EXPECT_EQ(dialog.Codes(), (std::vector<Notification>{N::SelChanging, N::SelChanging}));
}

// Setting an edit's text by code normally sends EditChange, so loading a page would otherwise look
// like an edit. The exchange holds that back, and once it has ended the same edit reports again.
TEST(NotificationRules, NothingReachesAWindowWhileItExchangesItsData) {
    CUiTestContext test;
    CAllControls dialog(test.Ui());
    dialog.Create(); // the first exchange wrote the name into the edit
    EXPECT_EQ(dialog.Get<CEdit>(10).GetWindowText(), "Sone 1");
    EXPECT_TRUE(dialog.log.empty());
    dialog.name = "Sone 2";
    EXPECT_TRUE(dialog.UpdateData(false));
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_FALSE(dialog.IsExchangingData());
    dialog.Get<CEdit>(10).SetWindowText("Sone 3");
    EXPECT_EQ(dialog.Codes(), std::vector<Notification>{N::EditChange});
}

} // namespace

} // namespace TERVAK_TEST_UNIT
