// A main window on the screen: menu, toolbar, splitter with a tree and a page view, placement,
// closing, the tree's popup menu, keys and the property sheet's pages.
#include "QtUiFixture.h"

#include "ui/Edit.h"
#include "ui/FrameWnd.h"
#include "ui/ImageList.h"
#include "ui/PopupMenu.h"
#include "ui/PropertyPage.h"
#include "ui/PropertySheet.h"
#include "ui/SplitterWnd.h"
#include "ui/ToolBar.h"
#include "ui/View.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace TERVAK_TEST_UNIT {

namespace {

// Drives a whole main window through its Qt widgets and checks the model behind them, and the
// other way round. CMainFrame builds its menu, accelerators, toolbar and splitter while it is
// being created, and command ids tie these to handlers in the frame and in the document, which
// logs the commands it gets. The QtFrame fixture owns the log, the document and the frame; a test
// calls Open() before it uses a widget. Enabled and checked states are brought up to date by
// UpdateCommandUI, so the tests call it after changing what an update handler reads.
constexpr int kNewZone = 32799;
constexpr int kNewWall = 32800;
constexpr int kDelete = 32831;
constexpr int kToolbarToggle = 59392;

// The first number is the depth: 0 starts a menu on the bar, 1 is an item in the menu before it.
// An item with id 0 and no text becomes a separator, which gives "&Fil" four entries with the
// separator third.
constexpr CMenuItemTemplate kMenu[] = {
    {0, 0, "&Fil"},
    {1, kNewZone, "Ny sone"},
    {1, kNewWall, "Ny fasade"},
    {1, 0, ""},
    {1, kDelete, "Slett\tDel"},
    {0, 0, "&Vis"},
    {1, kToolbarToggle, "&Knapperad"},
};

// The entry at depth 0 only holds the others: OnRButtonDown takes submenu 0 from it, so "Popup" is
// not among the items offered.
constexpr CMenuItemTemplate kTreeMenu[] = {
    {0, 0, "Popup"}, {1, kNewZone, "Ny sone"},   {1, kNewWall, "Ny fasade"},
    {1, 0, ""},      {1, kDelete, "Slett\tDel"},
};

// The first flag stands for Ctrl: Ctrl+N runs kNewZone, and Delete without a modifier runs
// kDelete.
constexpr CAccelerator kAccelerators[] = {{LetterKey('N'), true, false, false, kNewZone},
                                          {Key::Delete, false, false, false, kDelete}};

// The 0 makes a separator that counts as an action of its own, so kDelete is action 3 on the Qt
// toolbar, not 2.
constexpr int kToolbarCommands[] = {kNewZone, kNewWall, 0, kDelete};

constexpr CControlTemplate kPageControls[] = {
    {IDC_STATIC, ControlKind::Static, "&Navn:"},
    {100, ControlKind::Edit},
};
// Both pages use the same controls, so id 100 exists in each; look it up through the page that is
// meant.
constexpr CDialogTemplate kZonePage{301, "Sone", {200, 100}, kPageControls, kDialogChild};
constexpr CDialogTemplate kWallPage{302, "Fasade", {200, 100}, kPageControls, kDialogChild};

class CLoggingDocument : public CCmdTarget {
public:
    // The handlers keep a reference to the log, which must therefore outlive the document.
    explicit CLoggingDocument(std::vector<std::string>& log) {
        for (int id : {kNewZone, kNewWall, kDelete}) {
            AddCommand(id, id, [&log](int c) { log.push_back("document " + std::to_string(c)); });
        }
        // Reads canDelete each time the handler runs, so a change to the flag shows in the menu
        // and toolbar only after the next UpdateCommandUI.
        AddUpdate(kDelete, kDelete, [this](CCmdUI& ui) { ui.Enable(canDelete); });
    }
    bool canDelete = false;
};

// The element tree: a right click opens its menu at the click, for the tree itself.
class CElementTree : public CTreeView {
public:
    // The click comes in the tree's own coordinates and the menu wants the screen's, hence the
    // conversion. The menu is a temporary that lives to the end of the statement, which covers the
    // whole call that uses its submenu.
    void OnRButtonDown(CPoint point, unsigned) override {
        TrackPopupMenu(Ui(), *CMenu::FromTemplate(kTreeMenu).GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON,
                       ClientToScreen(point), *this);
    }
};

class CPage : public CPropertyPage {
public:
    CPage(CUiContext& ui, const CDialogTemplate& t) : CPropertyPage(ui, t) {}
    // False keeps the sheet on this page. Setting keep thus stands in for a page that will not be
    // left, for instance over a bad entry.
    bool OnKillActive() override { return !keep; }
    bool keep = false;
};

class CMainFrame : public CFrameWnd {
public:
    // The toolbar toggle is handled by the frame itself, so it leaves no entry in the document's
    // log.
    CMainFrame(CUiContext& ui, CCmdTarget& document) : CFrameWnd(ui), document(document) {
        OnCommand(kToolbarToggle, &CMainFrame::OnToggle);
        OnUpdateCommand(kToolbarToggle, &CMainFrame::OnUpdateToggle);
    }

    // Declared before what uses them, so that they go last.
    CImageList images{16, 16};
    CPage zone{Ui(), kZonePage};
    CPage wall{Ui(), kWallPage};
    CToolBar toolBar;
    CSplitterWnd splitter;
    // The splitter is handed the view in a unique_ptr; this is a plain pointer to it, null until
    // OnCreateClient has run.
    CElementTree* tree = nullptr;
    CPropertySheet sheet{Ui()};
    bool refuseClose = false;
    // Counts refused requests too, since OnClose raises it before looking at refuseClose.
    int closeRequests = 0;

protected:
    int OnCreate() override {
        SetMenu(CMenu::FromTemplate(kMenu));
        SetAccelerators(kAccelerators);
        toolBar.SetButtons(kToolbarCommands);
        // Three images for the three commands; the separator has none. Each holds 16 x 16 = 256
        // pixels of one colour, whose last byte goes from A0 to A2 with i.
        for (int i = 0; i < 3; ++i) {
            images.Add(
                CImage{0, 16, 16, std::vector<std::uint32_t>(256, 0xFF2060A0u + static_cast<unsigned>(i))});
        }
        // The toolbar gets the list's address, so images must live as long as the toolbar does.
        toolBar.SetImageList(ToolBarImages::Normal, &images);
        toolBar.SetSizes({24, 23}, {16, 16});
        AttachChild(toolBar);
        AddToolBar(toolBar);
        return 0;
    }
    // The splitter needs its one row and two columns before a view can be put in a cell, and the
    // sheet needs the right-hand view as its parent before pages are added. The zone page goes in
    // first and is therefore the one shown at the start.
    bool OnCreateClient() override {
        splitter.CreateStatic(*this, 1, 2);
        // The cast holds because the view returned is the CElementTree passed in on the next line.
        // Its width of 240 is what the tests later expect of the pane.
        tree = &static_cast<CElementTree&>(
            splitter.CreateView(0, 0, std::make_unique<CElementTree>(), {240, 120}));
        tree->SetDocument(&document);
        const HTREEITEM project = tree->InsertItem("Prosjekt");
        tree->InsertItem("Sone 1", project);
        tree->InsertItem("Sone 2", project);
        tree->Expand(project, TreeExpand::Expand);
        tree->SelectItem(project);
        CWnd& pages = splitter.CreateView(0, 1, std::make_unique<CView>(), {0, 0});
        sheet.Create(pages);
        sheet.AddPage(zone);
        sheet.AddPage(wall);
        SetActiveView(tree);
        return true;
    }
    // The window goes only through the base class's OnClose, so leaving that call out is the whole
    // refusal.
    void OnClose() override {
        ++closeRequests;
        if (!refuseClose) {
            CFrameWnd::OnClose();
        }
    }

private:
    // Changes only the toolbar; the check mark in the menu follows when OnUpdateToggle next runs.
    void OnToggle() { toolBar.ShowWindow(!toolBar.IsShownFlag()); }
    void OnUpdateToggle(CCmdUI& ui) { ui.SetCheck(toolBar.IsShownFlag()); }

    CCmdTarget& document;
};

class QtFrame : public QtUi {
protected:
    // Creates the frame, gives focus to the tree and waits until the window is on the screen. The
    // placement test sets its placement before calling this, so that the window is first shown
    // there.
    void Open() {
        ASSERT_TRUE(frame.Create());
        test.Ui().Loop().SetMainWindow(&frame);
        frame.tree->SetFocus();
        host.FlushLayouts();
        window = qobject_cast<QMainWindow*>(WidgetOf(&frame));
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Compares the whole text, with the ampersand and anything after a tab: "Slett\tDel" is found,
    // "Slett" is not. Gives null when nothing matches, and the tests use the result without
    // checking.
    QAction* MenuAction(const QString& text) const {
        for (QAction* action : window->menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    // The order matters: the document refers to the log and the frame to the document, and members
    // are destroyed from the last to the first.
    std::vector<std::string> log;
    CLoggingDocument document{log};
    CMainFrame frame{test.Ui(), document};
    QMainWindow* window = nullptr;
};

TEST_F(QtFrame, TheWindowShowsTheMenuTheToolbarAndThePanes) {
    Open();
    const QList<QAction*> top = window->menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&Fil");
    QStringList items;
    for (QAction* action : top[0]->menu()->actions()) {
        items << (action->isSeparator() ? "-" : action->text());
    }
    EXPECT_EQ(items, (QStringList{"Ny sone", "Ny fasade", "-", "Slett\tDel"}));

    auto* bar = WidgetAs<QToolBar>(&frame.toolBar);
    ASSERT_TRUE(bar);
    EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
    // Three commands and the separator.
    EXPECT_EQ(bar->actions().size(), 4);
    EXPECT_TRUE(bar->actions()[2]->isSeparator());
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));

    auto* panes = WidgetAs<QSplitter>(&frame.splitter);
    ASSERT_TRUE(panes);
    ASSERT_EQ(panes->count(), 2);
    EXPECT_EQ(panes->sizes()[0], 240);
    EXPECT_EQ(panes->widget(0), WidgetOf(frame.tree));
    auto* tree = WidgetAs<QTreeWidget>(frame.tree);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->currentItem()->text(0), "Prosjekt");

    // The sheet's pages: the first is made and shown, the second waits for its tab.
    auto* tabs = WidgetAs<QTabBar>(&frame.sheet.GetTabControl());
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Fasade");
    EXPECT_TRUE(WidgetOf(&frame.zone)->isVisible());
    EXPECT_FALSE(frame.wall.IsWindow());
    // Widening the window widens the page pane; the tree keeps its width.
    const int wide = window->width() + 200;
    window->resize(wide, window->height());
    // The new size reaches the splitter through events, so the test waits for it. The 20 pixels
    // leave room for whatever the window keeps around its panes.
    EXPECT_TRUE(WaitFor([panes, wide] { return panes->width() > wide - 20; }));
    EXPECT_EQ(panes->sizes()[0], 240);
    EXPECT_TRUE(SaveScreenshot(*window, "main-window.png"));
}

TEST_F(QtFrame, MenusAndToolbarRunCommandsAsTheUpdateHandlersAllow) {
    Open();
    MenuAction("Ny sone")->trigger();
    auto* bar = WidgetAs<QToolBar>(&frame.toolBar);
    QTest::mouseClick(bar->widgetForAction(bar->actions()[1]), Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"document 32799", "document 32800"}));

    frame.UpdateCommandUI(); // what the program's idle processing does
    EXPECT_FALSE(MenuAction("Slett\tDel")->isEnabled());
    EXPECT_FALSE(bar->actions()[3]->isEnabled());
    EXPECT_TRUE(MenuAction("&Knapperad")->isChecked());
    // Triggering a disabled action does nothing in Qt, so the log must stay at the two entries
    // from before.
    MenuAction("Slett\tDel")->trigger();
    ASSERT_EQ(log.size(), 2u);
    document.canDelete = true;
    frame.UpdateCommandUI();
    EXPECT_TRUE(bar->actions()[3]->isEnabled());
    QTest::mouseClick(bar->widgetForAction(bar->actions()[3]), Qt::LeftButton);
    EXPECT_EQ(log.back(), "document 32831");

    MenuAction("&Knapperad")->trigger();
    frame.UpdateCommandUI();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(MenuAction("&Knapperad")->isChecked());
}

TEST_F(QtFrame, ThePlacementIsShownAndFollowsTheWindow) {
    CWindowPlacement placement;
    // The rectangle is left, top, right and bottom, while QRect takes a width and height: 920 -
    // 120 = 800 and 680 - 80 = 600.
    placement.normalPosition = CRect(120, 80, 920, 680);
    frame.SetWindowPlacement(placement);
    Open();
    EXPECT_EQ(window->geometry(), QRect(120, 80, 800, 600));

    // The corner at 120, 80 stays, so the model must arrive at 120 + 700 = 820 and 80 + 500 = 580.
    window->resize(700, 500);
    EXPECT_TRUE(
        WaitFor([this] { return frame.GetWindowPlacement().normalPosition == CRect(120, 80, 820, 580); }));
    EXPECT_EQ(frame.GetWindowPlacement().showCmd, SW_SHOWNORMAL);
    window->showMaximized();
    EXPECT_TRUE(WaitFor([this] { return frame.GetWindowPlacement().showCmd == SW_SHOWMAXIMIZED; }));
    // While maximized, the normal position is still the rectangle the window had before, not the
    // one it fills now.
    EXPECT_EQ(frame.GetWindowPlacement().normalPosition, CRect(120, 80, 820, 580));

    placement.showCmd = SW_SHOWNORMAL;
    placement.normalPosition = CRect(50, 60, 650, 560);
    // Set while the window is maximized: it must both leave that state and take the new rectangle,
    // 600 wide and 500 high.
    frame.SetWindowPlacement(placement);
    EXPECT_TRUE(
        WaitFor([this] { return !window->isMaximized() && window->geometry() == QRect(50, 60, 600, 500); }));
}

TEST_F(QtFrame, TheCloseBoxAsksTheModel) {
    Open();
    frame.refuseClose = true;
    // A refused close must leave both the model's window and the widget standing; only the count
    // tells that the question was asked.
    window->close();
    Pump();
    EXPECT_EQ(frame.closeRequests, 1);
    EXPECT_TRUE(frame.IsWindow());
    EXPECT_TRUE(window->isVisible());
    frame.refuseClose = false;
    window->close();
    EXPECT_FALSE(frame.IsWindow());
    // The allowed close takes the widget along with the model's window, so window is not used
    // after this.
    EXPECT_EQ(WidgetOf(&frame), nullptr);
}

TEST_F(QtFrame, TheTreesPopupMenuAndTheAcceleratorsReachTheCommands) {
    Open();
    auto* tree = WidgetAs<QTreeWidget>(frame.tree);
    QStringList offered;
    // The click further down returns only when the menu has closed, so the keys that answer the
    // menu are put on a timer before it.
    QTimer::singleShot(50, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) {
            offered << (action->isSeparator() ? "-" : action->text());
        }
        // The first Down lands on "Ny sone" and the second on "Ny fasade", so Return runs 32800.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The mouse goes to the viewport because visualItemRect gives its rectangle in the viewport's
    // coordinates.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {},
                      tree->visualItemRect(tree->topLevelItem(0)->child(0)).center());
    EXPECT_EQ(offered, (QStringList{"Ny sone", "Ny fasade", "-", "Slett\tDel"}));
    EXPECT_EQ(log, std::vector<std::string>{"document 32800"});
    // The right click selected the item under the mouse, in the model too.
    EXPECT_EQ(tree->currentItem()->text(0), "Sone 1");
    EXPECT_EQ(frame.tree->GetItemText(frame.tree->GetSelectedItem()), "Sone 1");

    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "document 32799");
    // From "Sone 1", which the right click selected, one step down is "Sone 2"; the model must
    // follow the keyboard as it did the mouse.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(frame.tree->GetItemText(frame.tree->GetSelectedItem()), "Sone 2");
}

TEST_F(QtFrame, TheSheetsTabsMakeAndShowThePagesUnlessTheShownPageRefuses) {
    Open();
    auto* tabs = WidgetAs<QTabBar>(&frame.sheet.GetTabControl());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    host.FlushLayouts();
    ASSERT_TRUE(frame.wall.IsWindow());
    EXPECT_TRUE(WidgetOf(&frame.wall)->isVisible());
    EXPECT_FALSE(WidgetOf(&frame.zone)->isVisible());
    EXPECT_TRUE(WidgetOf(frame.wall.GetDlgItem(100)));

    // The wall page now refuses to be left. Qt's tab bar moves its mark on a click by itself, so
    // it has to be put back to 1 as well as the model staying there.
    frame.wall.keep = true;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(frame.sheet.GetActiveIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(WidgetOf(&frame.wall)->isVisible());
}

TEST_F(QtFrame, DraggingTheSplitterBarSetsTheTreesWidth) {
    Open();
    auto* panes = WidgetAs<QSplitter>(&frame.splitter);
    // Handle 1 is the bar between the two panes; Qt keeps handle 0, at the left edge, hidden.
    QSplitterHandle* handle = panes->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(60, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(60, 0));
    EXPECT_EQ(frame.splitter.GetColumnWidth(0), panes->sizes()[0]);
    // From 240 a drag of 60 should end near 300. The looser limit of 260 allows for some pixels
    // lost in the drag, while the line before demands that model and widget agree exactly.
    EXPECT_GT(frame.splitter.GetColumnWidth(0), 260);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
