// What a backend sees of the model: every state change of a control, by code or by the user,
// and the coming and going of top-level windows.
#include "ExchangeDialog.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/WindowHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

class CAspectLog : public IWndObserver {
public:
    void OnWndChanged(CWnd&, WndAspect aspect) override { aspects.push_back(aspect); }
    void OnWndDestroyed(CWnd&) override { ++destroyed; }
    std::vector<WndAspect> aspects;
    int destroyed = 0;
};

// Row changes as "aspect edit row:column", whole changes as "aspect".
class CRowLog : public IWndObserver {
public:
    void OnWndChanged(CWnd&, WndAspect aspect) override { changes.push_back(Name(aspect)); }
    void OnWndRowChanged(CWnd&, const CRowChange& change) override {
        constexpr const char* kEdits[] = {"inserted", "removed", "changed"};
        changes.push_back(Name(change.aspect) + " " + kEdits[static_cast<int>(change.edit)] + " " +
                          std::to_string(change.row) + ":" + std::to_string(change.column));
    }
    void OnWndDestroyed(CWnd&) override {}
    static std::string Name(WndAspect aspect) {
        switch (aspect) {
        case WndAspect::Items:
            return "items";
        case WndAspect::Check:
            return "check";
        case WndAspect::Selection:
            return "selection";
        default:
            return "other";
        }
    }
    std::vector<std::string> changes;
};

class CHostLog : public IWindowHost {
public:
    void OnTopLevelCreated(CWnd& window) override { events.push_back("created " + window.GetWindowText()); }
    void OnTopLevelDestroyed(CWnd& window) override {
        events.push_back("destroyed " + window.GetWindowText());
    }
    void OnPopupMenuOpened(CPopupMenu&) override { events.push_back("popup"); }
    std::vector<std::string> events;
};

TEST(WndObserver, SeesEveryStateChangeWhetherByCodeOrByTheUser) {
    CUiTestContext test;
    CExchangeDialog dialog(test.Ui(), {});
    dialog.Create();
    CAspectLog editLog, checkLog, listLog;
    auto& edit = dynamic_cast<CEdit&>(*dialog.GetDlgItem(10));
    auto& check = dynamic_cast<CButton&>(*dialog.GetDlgItem(12));
    auto& list = dynamic_cast<CListCtrl&>(*dialog.GetDlgItem(17));
    edit.SetObserver(&editLog);
    check.SetObserver(&checkLog);
    list.SetObserver(&listLog);

    edit.SetWindowText("a");
    edit.UserType("b");
    edit.EnableWindow(false);
    edit.ShowWindow(false);
    // The edit has had the focus since the dialog opened; disabling it takes the focus away.
    EXPECT_EQ(editLog.aspects, (std::vector<WndAspect>{WndAspect::Text, WndAspect::Text, WndAspect::Focus,
                                                       WndAspect::Enabled, WndAspect::Visible}));
    check.SetCheck(1);
    check.UserClick();
    EXPECT_EQ(checkLog.aspects,
              (std::vector<WndAspect>{WndAspect::Check, WndAspect::Focus, WndAspect::Check}));
    list.InsertColumn(0, "Navn");
    list.InsertItem(0, "rad");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(listLog.aspects,
              (std::vector<WndAspect>{WndAspect::Columns, WndAspect::Items, WndAspect::Selection}));

    dialog.DestroyWindow(); // the dialog's controls go with its window
    EXPECT_EQ(editLog.destroyed + checkLog.destroyed + listLog.destroyed, 3);
}

// A read-only page holds its controls disabled while the controls' own rules go on setting the
// state they will have again once the hold ends.
TEST(WndObserver, AHoldKeepsAControlDisabledAndGivesBackTheStateItsCodeSetMeanwhile) {
    CUiTestContext test;
    CAspectLog editLog; // hears of the edit until the dialog has gone
    CExchangeDialog dialog(test.Ui(), {});
    dialog.Create();
    auto& edit = dynamic_cast<CEdit&>(*dialog.GetDlgItem(10));
    auto& other = dynamic_cast<CEdit&>(*dialog.GetDlgItem(11));
    edit.SetObserver(&editLog);
    other.EnableWindow(false);

    for (CEdit* held : {&edit, &other}) {
        held->HoldDisabled(true);
    }
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_FALSE(edit.CanTakeInput());
    EXPECT_FALSE(edit.HasFocus()); // it had the focus since the dialog opened
    EXPECT_THROW(edit.UserType("x"), CUserInputRefused);
    // The controls' own rules, as their page fills again for another element.
    edit.EnableWindow(false);
    other.EnableWindow(true);
    EXPECT_FALSE(other.IsWindowEnabled());
    for (CEdit* held : {&edit, &other}) {
        held->HoldDisabled(false);
    }
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_TRUE(other.IsWindowEnabled());
    // Only a change of what a user sees is told: the rule's call under the hold changed nothing.
    EXPECT_EQ(editLog.aspects, (std::vector<WndAspect>{WndAspect::Focus, WndAspect::Enabled}));
}

TEST(WndObserver, WithRedrawOffHearsOfEachAspectThatChangedOnceRedrawIsOnAgain) {
    CUiTestContext test;
    CAspectLog listLog; // hears of the list until the dialog has gone
    CExchangeDialog dialog(test.Ui(), {});
    dialog.Create();
    auto& list = dynamic_cast<CListCtrl&>(*dialog.GetDlgItem(17));
    list.SetObserver(&listLog);

    list.SetRedraw(false);
    list.InsertColumn(0, "Navn");
    list.InsertItem(0, "a");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.InsertItem(1, "b");
    EXPECT_TRUE(listLog.aspects.empty());
    list.SetRedraw(true);
    const std::vector<WndAspect> held{WndAspect::Columns, WndAspect::Items, WndAspect::Selection};
    EXPECT_EQ(listLog.aspects, held);
    // Nothing is held any more, and changes are heard as they come.
    list.SetRedraw(true);
    list.InsertItem(2, "c");
    std::vector<WndAspect> all = held;
    all.push_back(WndAspect::Items);
    EXPECT_EQ(listLog.aspects, all);
    EXPECT_EQ(list.GetItemCount(), 3);
}

// A backend shows a list row by row: a change of one row names that row (and a cell its column);
// a change of every row at once, a new order, or changes while redraw is off, the whole aspect once.
TEST(WndObserver, HearsOfOneRowsChangeAsThatRowAndOfAChangeOfEveryRowOnce) {
    struct Case {
        const char* name;
        std::function<void(CListCtrl&, CCheckListBox&, CListBox&, CComboBox&)> change;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"insert", [](CListCtrl& l, auto&, auto&, auto&) { l.InsertItem(1, "ny"); }, {"items inserted 1:-1"}},
        {"cell text",
         [](CListCtrl& l, auto&, auto&, auto&) { l.SetItemText(2, 1, "9,5"); },
         {"items changed 2:1"}},
        {"image", [](CListCtrl& l, auto&, auto&, auto&) { l.SetItemImage(0, 4); }, {"items changed 0:0"}},
        {"delete", [](CListCtrl& l, auto&, auto&, auto&) { l.DeleteItem(0); }, {"items removed 0:-1"}},
        {"check", [](CListCtrl& l, auto&, auto&, auto&) { l.SetCheck(2); }, {"check changed 2:-1"}},
        {"select",
         [](CListCtrl& l, auto&, auto&, auto&) { l.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED); },
         {"selection changed 1:-1"}},
        {"made visible",
         [](CListCtrl& l, auto&, auto&, auto&) { l.EnsureVisible(2); },
         {"selection changed 2:-1"}},
        {"select all",
         [](CListCtrl& l, auto&, auto&, auto&) { l.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED); },
         {"selection"}},
        {"check all", [](CListCtrl& l, auto&, auto&, auto&) { l.SetCheck(-1); }, {"check"}},
        {"new order",
         [](CListCtrl& l, auto&, auto&, auto&) {
             l.ReorderItems(std::vector<int>{2, 0, 1});
         },
         {"items"}},
        {"refill with redraw off",
         [](CListCtrl& l, auto&, auto&, auto&) {
             l.SetRedraw(false);
             l.DeleteAllItems();
             l.SetItemText(l.InsertItem(0, "a"), 1, "1");
             l.SetCheck(0);
             l.SetRedraw(true);
         },
         {"items", "check"}},
        {"check-list item",
         [](auto&, CCheckListBox& c, auto&, auto&) { c.AddString("mars"); },
         {"items inserted 2:-1"}},
        {"check-list check",
         [](auto&, CCheckListBox& c, auto&, auto&) { c.SetCheck(1, 1); },
         {"check changed 1:-1"}},
        {"list-box delete",
         [](auto&, auto&, CListBox& b, auto&) { b.DeleteString(0); },
         {"items removed 0:-1"}},
        {"list-box item selected",
         [](auto&, auto&, CListBox& b, auto&) { b.SetSel(1, true); },
         {"selection changed 1:-1"}},
        {"list-box all selected",
         [](auto&, auto&, CListBox& b, auto&) { b.SetSel(-1, true); },
         {"selection"}},
        {"list-box emptied", [](auto&, auto&, CListBox& b, auto&) { b.ResetContent(); }, {"items"}},
        {"sorted combo",
         [](auto&, auto&, auto&, CComboBox& c) { c.AddString("Aa"); },
         {"items inserted 0:-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRowLog log; // hears of the controls until they have gone
        CWnd root;
        CListCtrl list;
        CCheckListBox months;
        CListBox carriers(false, true);
        CComboBox category(true);
        for (CWnd* control : std::initializer_list<CWnd*>{&list, &months, &carriers, &category}) {
            root.AttachChild(*control);
        }
        list.InsertColumn(0, "Navn");
        list.InsertColumn(1, "Areal");
        list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        for (const char* name : {"a", "b", "c"}) {
            list.InsertItem(list.GetItemCount(), name);
        }
        for (CItemsCtrl* items : std::initializer_list<CItemsCtrl*>{&months, &carriers, &category}) {
            items->AddString("januar");
            items->AddString("februar");
        }
        for (CWnd* control : std::initializer_list<CWnd*>{&list, &months, &carriers, &category}) {
            control->SetObserver(&log);
        }
        c.change(list, months, carriers, category);
        EXPECT_EQ(log.changes, c.heard);
    }
}

TEST(WndObserver, TheHostHearsOfDialogsAndPopupMenus) {
    CUiTestContext test;
    CHostLog host;
    test.Ui().SetHost(&host);
    CExchangeDialog dialog(test.Ui(), {});
    test.Then([](CUserDriver& user) { user.Escape(); });
    dialog.DoModal();
    EXPECT_EQ(host.events, (std::vector<std::string>{"created Utveksling", "destroyed Utveksling"}));
    test.Ui().SetHost(nullptr); // back to showing nothing
    dialog.Create();
    EXPECT_EQ(host.events.size(), 2u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
