// Frames: command routing view, document, frame, application; update handlers; accelerators;
// toolbar; popup menus; splitter; window placement.
#include "ui/Edit.h"
#include "ui/FrameWnd.h"
#include "ui/PopupMenu.h"
#include "ui/PropertyPage.h"
#include "ui/PropertySheet.h"
#include "ui/SplitterWnd.h"
#include "ui/ToolBar.h"
#include "ui/UiTestContext.h"
#include "ui/View.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Builds a main frame with a menu, accelerators, an application target and a tree view with a
// document, then checks who receives each command. The targets and the frame write to one shared
// log, so a line there shows which of them ran it. Update handlers decide what is greyed or
// checked, and the same answer holds for menus, toolbar buttons, popups and direct execution. The
// view has the focus after SetUp, so pressed keys travel from it up to the frame.
constexpr int kNewZone = 32799;
constexpr int kDelete = 32831;
constexpr int kCopy = 57634;
constexpr int kToolbarToggle = 59392;
constexpr int kHelp = 57670;
constexpr int kSave = 57603;
// No target registers this id; it shows what happens to a command without a handler.
constexpr int kUnhandled = 40000;

// A target that logs which commands reach it.
class CLoggingTarget : public CCmdTarget {
public:
    CLoggingTarget(std::string name, std::vector<std::string>& log, std::vector<int> commands)
        : name(std::move(name)), log(log) {
        for (int id : commands) {
            // Each id is registered as a range of one. The handler keeps this, so the target must
            // stay where it was built, and this-> is needed because the parameters hide the
            // members of the same name.
            AddCommand(id, id, [this](int c) { this->log.push_back(this->name + " " + std::to_string(c)); });
        }
    }
    void DisableWhen(int id, const bool& disabled) {
        // The flag is captured by reference: a test can flip it later and the next update sees the
        // new value. It must live as long as updates may run.
        AddUpdate(id, id, [&disabled](CCmdUI& ui) { ui.Enable(!disabled); });
    }

private:
    std::string name;
    std::vector<std::string>& log;
};

class CMainFrame : public CFrameWnd {
public:
    CMainFrame(CUiContext& ui, std::vector<std::string>& log) : CFrameWnd(ui), log(log) {
        OnCommand(kCopy, &CMainFrame::OnFrameCopy);
        OnCommand(kToolbarToggle, &CMainFrame::OnToggle);
        OnUpdateCommand(kToolbarToggle, &CMainFrame::OnUpdateToggle);
    }
    bool toolbarShown = true;

private:
    void OnFrameCopy() { log.push_back("frame " + std::to_string(kCopy)); }
    void OnToggle() { toolbarShown = !toolbarShown; }
    void OnUpdateToggle(CCmdUI& ui) { ui.SetCheck(toolbarShown); }
    std::vector<std::string>& log;
};

// Delete needs no modifier, while C and S need Ctrl, the first flag after the key.
constexpr CAccelerator kAccelerators[] = {
    {Key::Delete, false, false, false, kDelete},
    {LetterKey('C'), true, false, false, kCopy},
    {Key::F1, false, false, false, kHelp},
    {LetterKey('S'), true, false, false, kSave},
};

// The first number is the depth: 0 opens a submenu and 1 puts an item in it. An item with id 0 and
// no text is a separator.
constexpr CMenuItemTemplate kMenu[] = {
    {0, 0, "&Fil"},
    {1, kNewZone, "Ny sone"},
    {1, 0, ""},
    {1, kDelete, "Slett\tDel"},
    {0, 0, "&Vis"},
    {1, kToolbarToggle, "&Knapperad"},
    {1, kUnhandled, "Ingen mottaker"},
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Create();
        test.Ui().Loop().SetMainWindow(&frame);
        frame.SetMenu(CMenu::FromTemplate(kMenu));
        frame.SetAccelerators(kAccelerators);
        frame.SetApplication(&app);
        // The view gets its document before it becomes the active view, because commands reach the
        // document through it. AddChild takes ownership, so treeView is a borrowed pointer, valid
        // while the frame keeps the view.
        auto tree = std::make_unique<CTreeView>();
        tree->SetDlgCtrlID(1);
        tree->SetDocument(&document);
        treeView = &dynamic_cast<CTreeView&>(frame.AddChild(std::move(tree)));
        frame.SetActiveView(treeView);
        treeView->SetFocus();
    }
    // Order matters: the log and the context come first because the members below hold references
    // to them. Destruction runs in reverse, so the frame goes before everything it refers to.
    std::vector<std::string> log;
    CUiTestContext test;
    // The overlap is deliberate input for the routing tests: kNewZone is also in the document and
    // kCopy also in the frame, so the log shows which one is asked first.
    CLoggingTarget app{"app", log, {kNewZone, kCopy, kHelp, kSave}};
    CLoggingTarget document{"document", log, {kNewZone, kDelete}};
    CMainFrame frame{test.Ui(), log};
    CTreeView* treeView = nullptr;
};

TEST_F(FrameTest, CommandsGoToTheViewsDocumentBeforeTheFrameAndTheApplication) {
    CUserDriver user(test.Ui());
    user.Command(kNewZone);
    user.Command(kCopy);
    user.Command(kHelp);
    // The application handles all three ids but gets just kHelp, the one that neither the document
    // nor the frame has.
    EXPECT_EQ(log, (std::vector<std::string>{"document 32799", "frame 57634", "app 57670"}));
    EXPECT_THROW(user.Command(kUnhandled), CUserInputRefused);
}

TEST_F(FrameTest, UpdateHandlersGreyAndCheckMenuItemsAndKeepDisabledCommandsFromRunning) {
    bool noElement = true;
    document.DisableWhen(kDelete, noElement);
    frame.UpdateCommandUI();
    const CMenu& menu = frame.GetMenu();
    EXPECT_TRUE(menu.FindItem(kDelete)->grayed);
    EXPECT_FALSE(menu.FindItem(kNewZone)->grayed);
    EXPECT_TRUE(menu.FindItem(kUnhandled)->grayed); // nobody handles it
    EXPECT_TRUE(menu.FindItem(kToolbarToggle)->checked);
    // The refusal shows twice: ExecuteCommand returns false and the document's handler logs
    // nothing.
    EXPECT_FALSE(frame.ExecuteCommand(kDelete));
    EXPECT_TRUE(log.empty());
    noElement = false;
    EXPECT_TRUE(frame.ExecuteCommand(kToolbarToggle));
    // Menu items keep the state of the last update, so the changed flag and the toggled toolbar
    // show only after this call.
    frame.UpdateCommandUI();
    EXPECT_FALSE(menu.FindItem(kDelete)->grayed);
    EXPECT_FALSE(menu.FindItem(kToolbarToggle)->checked);
}

TEST_F(FrameTest, AcceleratorsTranslateKeysThatReachTheFrame) {
    CUserDriver user(test.Ui());
    user.Press(Key::Delete);
    user.Press(CKeyEvent{LetterKey('C'), true});
    user.Press(CKeyEvent{LetterKey('C')}); // without Ctrl it is no accelerator
    user.F1();
    // Four keys give three lines, since the plain C adds none. Delete comes in through the frame's
    // table and is still routed on to the document.
    EXPECT_EQ(log, (std::vector<std::string>{"document 32831", "frame 57634", "app 57670"}));
}

constexpr CControlTemplate kFieldPageControls[] = {{1111, ControlKind::Edit}};
constexpr CDialogTemplate kFieldPageTemplate{101, "", {200, 100}, kFieldPageControls, kDialogChild};

// A page whose help is its own.
class CFieldPage : public CPropertyPage {
public:
    CFieldPage(CUiContext& ui, std::vector<std::string>& log) : CPropertyPage(ui, kFieldPageTemplate), log(log) {}
    bool OnHelpInfo(const CHelpInfo&) override {
        log.emplace_back("page help");
        // True marks the request as handled, so the application's kHelp is not run as well.
        return true;
    }

private:
    std::vector<std::string>& log;
};

// With the focus in a page's field the frame's accelerators still reach the frame (Ctrl+S saves),
// except the keys the field needs for itself; F1 asks for the page's help.
TEST_F(FrameTest, AcceleratorsReachTheFrameFromAPageFieldExceptTheFieldsOwnKeys) {
    CPropertySheet sheet(test.Ui());
    CFieldPage page(test.Ui(), log);
    sheet.Create(frame);
    sheet.AddPage(page);
    auto& field = dynamic_cast<CEdit&>(*page.GetDlgItem(1111));
    struct Case {
        CKeyEvent key;
        std::vector<std::string> log;
    };
    // Ctrl+C and Delete are in the frame's table, but the field uses them itself and nothing is
    // logged. Home and Ctrl+Q are in no table and log nothing either.
    const Case cases[] = {
        {{LetterKey('S'), true}, {"app 57603"}},
        {{LetterKey('C'), true}, {}},
        {{Key::Delete}, {}},
        {{Key::Home, false, true}, {}},
        {{LetterKey('Q'), true}, {}},
        {{Key::F1}, {"page help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key.key));
        log.clear();
        // Focus is set anew for each case, so a key that moved it cannot affect the next one.
        field.SetFocus();
        CUserDriver(test.Ui()).Press(c.key);
        EXPECT_EQ(log, c.log);
    }
    field.SetWindowText("12");
    // Selects the first character, the "1", so that Delete has something to remove.
    field.SetSel(0, 1);
    CUserDriver(test.Ui()).Press(Key::Delete);
    EXPECT_EQ(field.GetWindowText(), "2"); // the field's, not the frame's delete
}

TEST_F(FrameTest, ToolbarButtonsFollowTheUpdateHandlersAndRunTheirCommands) {
    CToolBar toolBar;
    frame.AttachChild(toolBar);
    frame.AddToolBar(toolBar);
    // The 0 makes a separator and takes up an index, so kDelete is button 2 and kUnhandled button
    // 3.
    const int buttons[] = {kNewZone, 0, kDelete, kUnhandled};
    toolBar.SetButtons(buttons);
    bool noElement = true;
    document.DisableWhen(kDelete, noElement);
    frame.UpdateCommandUI();
    EXPECT_TRUE(toolBar.IsButtonEnabled(0));
    EXPECT_TRUE(toolBar.IsSeparator(1));
    EXPECT_FALSE(toolBar.IsButtonEnabled(2));
    EXPECT_FALSE(toolBar.IsButtonEnabled(3));
    toolBar.UserClickButton(0);
    // Clicks go by index, not by command id. The refused click leaves the log with the one line
    // from button 0.
    EXPECT_THROW(toolBar.UserClickButton(2), CUserInputRefused);
    EXPECT_EQ(log, std::vector<std::string>{"document 32799"});
    // Button 0 is still enabled, so this refusal comes from the hidden bar.
    toolBar.ShowWindow(false);
    EXPECT_THROW(toolBar.UserClickButton(0), CUserInputRefused);
}

TEST_F(FrameTest, APopupMenuRunsTheChosenCommandThroughItsOwner) {
    // Takes a copy of the "&Fil" submenu, as the menu it comes from is a temporary that ends with
    // this statement.
    const CMenu popup = *CMenu::FromTemplate(kMenu).GetSubMenu(0);
    bool noElement = true;
    document.DisableWhen(kDelete, noElement);

    // Owned by the tree view: the view's and its document's update handlers grey the items,
    // and the commands go to the view and its document.
    test.Then([](CUserDriver& user) { user.ChooseMenuItem(kNewZone); });
    EXPECT_EQ(TrackPopupMenu(test.Ui(), popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, {300, 200}, *treeView),
              kNewZone);
    test.Then([&](CUserDriver& user) {
        // Reads the open popup's menu, since the state to check is the one shown while it is up.
        EXPECT_TRUE(test.Ui().Loop().GetOpenPopup()->GetMenu().FindItem(kDelete)->grayed);
        EXPECT_THROW(user.ChooseMenuItem(kDelete), CUserInputRefused);
        user.DismissMenu();
    });
    TrackPopupMenu(test.Ui(), popup, TPM_LEFTALIGN, {300, 200}, *treeView);
    EXPECT_EQ(log, std::vector<std::string>{"document 32799"});

    // Owned by the frame: its update handlers grey the items first.
    test.Then([&](CUserDriver& user) {
        const CPopupMenu* open = test.Ui().Loop().GetOpenPopup();
        EXPECT_TRUE(open->GetMenu().FindItem(kDelete)->grayed);
        EXPECT_EQ(open->GetFlags(), TPM_RIGHTALIGN);
        EXPECT_EQ(open->GetPoint(), CPoint(500, 40));
        EXPECT_THROW(user.ChooseMenuItem(kDelete), CUserInputRefused);
        user.DismissMenu();
    });
    EXPECT_EQ(TrackPopupMenu(test.Ui(), popup, TPM_RIGHTALIGN, {500, 40}, frame), 0);
    EXPECT_EQ(test.Ui().Loop().GetOpenPopup(), nullptr);
    // Still the one line from the first choice: neither the refused items nor the dismissals ran a
    // command.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FrameTest, SplitterColumnsKeepTheirWidthAndTheUserMovesTheBar) {
    CSplitterWnd splitter;
    // One row and two columns, so the valid panes are (0, 0) and (0, 1), and bar 0 is the only
    // bar.
    ASSERT_TRUE(splitter.CreateStatic(frame, 1, 2));
    splitter.CreateView(0, 0, std::make_unique<CTreeView>(), CSize(240, 120));
    CWnd& pages = splitter.CreateView(0, 1, std::make_unique<CView>(), CSize(0, 0));
    EXPECT_EQ(splitter.GetPane(0, 1), &pages);
    EXPECT_EQ(splitter.GetPane(1, 0), nullptr);
    EXPECT_EQ(splitter.GetColumnWidth(0), 240);
    splitter.UserMoveBar(0, 300);
    EXPECT_EQ(splitter.GetColumnWidth(0), 300);
    // The two errors differ: a bar the user cannot reach is refused input, while creating a view
    // in column 2 is a wrong call and throws std::logic_error.
    EXPECT_THROW(splitter.UserMoveBar(1, 10), CUserInputRefused);
    EXPECT_THROW(splitter.CreateView(0, 2, std::make_unique<CView>(), {}), std::logic_error);
    // The panes are windows: they take input, and destroying the splitter destroys what they hold.
    auto& tree = dynamic_cast<CTreeView&>(*splitter.GetPane(0, 0));
    tree.SetDlgCtrlID(5);
    const HTREEITEM item = tree.InsertItem("Prosjekt");
    CUserDriver(test.Ui(), frame).SelectTreeItem(5, item);
    EXPECT_EQ(tree.GetSelectedItem(), item);
    // Attached, not owned: the object outlives the splitter's windows, so IsWindow can still be
    // asked after they are destroyed.
    CWnd held;
    pages.AttachChild(held);
    splitter.DestroyWindow();
    EXPECT_FALSE(held.IsWindow());
}

TEST_F(FrameTest, KeepsItsPlacementAndClosingDestroysIt) {
    CWindowPlacement placement;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.normalPosition = CRect(10, 20, 810, 620);
    frame.SetWindowPlacement(placement);
    EXPECT_EQ(frame.GetWindowPlacement(), placement);
    // The rectangle is the normal one, 10, 20 to 810, 620, although the placement asks for a
    // maximized window.
    EXPECT_EQ(frame.GetWindowRect(), placement.normalPosition);
    frame.UserClose();
    // The frame object is a fixture member and still exists; what closing ended is its window, and
    // the loop no longer points to it.
    EXPECT_FALSE(frame.IsWindow());
    EXPECT_EQ(test.Ui().Loop().GetMainWindow(), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
