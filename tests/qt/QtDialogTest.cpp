// A dialog with every control kind on the screen: widgets, layout, user input and echoes.
#include "QtUiFixture.h"
#include "SampleDialog.h"

#include "ui/Button.h"
#include "ui/DateTimeCtrl.h"
#include "ui/Edit.h"
#include "ui/ImageList.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace sample;

// Each test gets a fresh dialog, already on the screen. An id leads to both sides of a control:
// Control gives the model's object, Widget the Qt widget that shows it. The tests act on one side
// and check the other, and dialog.log tells which notifications the dialog received, as entries
// such as "1001 editchange".
class QtDialog : public QtUi {
protected:
    // The window is looked up only after the dialog is created and its layouts are flushed. The
    // log is cleared last, so entries from setting up do not count in a test.
    void SetUp() override {
        dialog.Create();
        host.FlushLayouts();
        window = WidgetOf(&dialog);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        dialog.log.clear();
    }

    CWnd* Item(int id) const { return dialog.GetDlgItem(id); }
    // A control of another kind makes the cast throw std::bad_cast, which fails the test. The id
    // must name a control that the dialog has, as the pointer is dereferenced.
    template <class T> T& Control(int id) const { return dynamic_cast<T&>(*Item(id)); }
    // The entry must match as a whole, id and notification together.
    long Count(const std::string& entry) const {
        return std::count(dialog.log.begin(), dialog.log.end(), entry);
    }
    template <class T> T* Widget(int id) const { return WidgetAs<T>(Item(id)); }

    sample::CSampleDialog dialog{test.Ui()};
    // Set in SetUp and never deleted here.
    QWidget* window = nullptr;
};

TEST_F(QtDialog, EveryControlOfTheTemplateHasTheWidgetOfItsKind) {
    struct Expected {
        int id;
        const char* qtClass;
    };
    // The class is checked with inherits, so a subclass of the named Qt class passes too. For the
    // clock this asks for no more than a QWidget, as it paints itself.
    const Expected kinds[] = {
        {kTitle, "QLineEdit"},     {kName, "QLineEdit"},       {kArea, "QLineEdit"},
        {kCategory, "QComboBox"},  {kStart, "QDateTimeEdit"},  {kSetPoint, "QSlider"},
        {kHeating, "QGroupBox"},   {kElectric, "QCheckBox"},   {kPanels, "QRadioButton"},
        {kFloor, "QRadioButton"},  {kDifference, "QFrame"},    {kTabs, "QTabBar"},
        {kZones, "QTreeWidget"},   {kCarriers, "QListWidget"}, {kMonths, "QListWidget"},
        {kTree, "QTreeWidget"},    {kNote, "QPlainTextEdit"},  {kIcon, "QLabel"},
        {kLogo, "QLabel"},         {kClock, "QWidget"},        {kProgress, "QProgressBar"},
        {kCompute, "QPushButton"}, {IDOK, "QPushButton"},      {IDCANCEL, "QPushButton"},
        {kHelp, "QPushButton"},
    };
    // A control added to the template without a row here fails at this line rather than going
    // unchecked.
    ASSERT_EQ(std::size(kinds), TemplateIds().size());
    for (const Expected& expected : kinds) {
        SCOPED_TRACE(expected.id);
        QWidget* widget = WidgetOf(Item(expected.id));
        ASSERT_TRUE(widget);
        EXPECT_TRUE(widget->inherits(expected.qtClass)) << widget->metaObject()->className();
        EXPECT_TRUE(window->isAncestorOf(widget));
    }
    EXPECT_EQ(window->windowTitle(), "Egenskaper for sone");
    // What the model set up is what the widgets show.
    EXPECT_EQ(Widget<QLineEdit>(kName)->text(), "Kontorfløy");
    EXPECT_EQ(Widget<QComboBox>(kCategory)->currentText(), "Kontorbygg");
    EXPECT_EQ(Widget<QSlider>(kSetPoint)->value(), 21);
    EXPECT_TRUE(Widget<QRadioButton>(kPanels)->isChecked());
    EXPECT_EQ(Widget<QTabBar>(kTabs)->count(), 3);
    EXPECT_EQ(Widget<QTreeWidget>(kZones)->topLevelItemCount(), 3);
    EXPECT_EQ(Widget<QTreeWidget>(kZones)->headerItem()->text(1), "Areal [m²]");
    EXPECT_EQ(Widget<QListWidget>(kMonths)->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(Widget<QDateTimeEdit>(kStart)->dateTime().time().hour(), 7);
    EXPECT_EQ(Widget<QProgressBar>(kProgress)->value(), 40);
    EXPECT_EQ(WidgetOf(Item(kClock))->size(), QSize(64, 64));
    EXPECT_FALSE(WidgetOf(Item(kDifference))->isVisible());
}

TEST_F(QtDialog, LabelsStandBesideTheirFieldsAndGroupsHoldTheirMembers) {
    const QRect name = Widget<QLineEdit>(kName)->geometry();
    const QRect area = Widget<QLineEdit>(kArea)->geometry();
    // Fields line up in one column below each other, their labels left of them.
    EXPECT_EQ(name.left(), area.left());
    EXPECT_LT(name.bottom(), area.top());
    // The label is found by position: eight pixels left of the field, at half its height.
    // geometry() and childAt() both use the parent's coordinates, so they fit together.
    auto* nameLabel = qobject_cast<QLabel*>(
        Widget<QLineEdit>(kName)->parentWidget()->childAt(name.left() - 8, name.center().y()));
    ASSERT_TRUE(nameLabel);
    // The buddy is the field that gets the focus when the label's mnemonic is pressed.
    EXPECT_EQ(nameLabel->buddy(), Widget<QLineEdit>(kName));
    EXPECT_TRUE(Widget<QGroupBox>(kHeating)->isAncestorOf(Widget<QCheckBox>(kElectric)));
    EXPECT_TRUE(Widget<QGroupBox>(kHeating)->isAncestorOf(Widget<QRadioButton>(kFloor)));
    // The standard buttons end the dialog, right-aligned, in template order.
    auto* ok = Widget<QPushButton>(IDOK);
    auto* cancel = Widget<QPushButton>(IDCANCEL);
    auto* help = Widget<QPushButton>(kHelp);
    // Positions are mapped to the window before they are compared, since widgets with different
    // parents have different origins.
    const QPoint okAt = ok->mapTo(window, QPoint());
    EXPECT_LT(okAt.x(), cancel->mapTo(window, QPoint()).x());
    EXPECT_LT(cancel->mapTo(window, QPoint()).x(), help->mapTo(window, QPoint()).x());
    EXPECT_GT(okAt.y(), Widget<QProgressBar>(kProgress)->mapTo(window, QPoint()).y());
    // The right edge of the last button may be up to 16 pixels from the window's, which leaves
    // room for the margin.
    EXPECT_NEAR(help->mapTo(window, QPoint(help->width(), 0)).x(), window->width(), 16);
    EXPECT_TRUE(ok->isDefault());
    // Only the selected tab's controls show.
    EXPECT_TRUE(Widget<QTreeWidget>(kZones)->isVisible());
    EXPECT_FALSE(Widget<QListWidget>(kCarriers)->isVisible());
}

TEST_F(QtDialog, TypingReachesTheModelWithOneChangePerCharacterAndTheModelKeepsItsLimit) {
    auto* name = Widget<QLineEdit>(kName);
    name->setFocus();
    // Selecting the old text first makes the first typed character replace it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "Kantine øst");
    EXPECT_EQ(Control<CEdit>(kName).GetWindowText(), "Kantine øst");
    // "Kantine øst" has 11 characters, and ø counts once although it takes two bytes in UTF-8. The
    // first one replaces the selected text and still gives one change, not one for the deletion
    // and one for the insertion.
    EXPECT_EQ(Count("1001 editchange"), 11);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_EQ(Control<CEdit>(kName).GetWindowText(), "antine øs");
    // Backspace takes the final t and Delete the leading K, one change each. Home only moves the
    // caret and adds none.
    EXPECT_EQ(Count("1001 editchange"), 13);
    EXPECT_TRUE(Item(kName)->HasFocus());

    // Characters past the limit stay out of the model and the widget; code may set more.
    Control<CEdit>(kArea).LimitText(4);
    auto* area = Widget<QLineEdit>(kArea);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(area, "123456");
    EXPECT_EQ(Control<CEdit>(kArea).GetWindowText(), "1234");
    EXPECT_EQ(area->text(), "1234");
    // The characters 5 and 6 are refused without a notification, so only four changes are logged.
    EXPECT_EQ(Count("1002 editchange"), 4);
    // Seven characters pass the limit of four, because it binds typing only.
    Item(kArea)->SetWindowText("98765,5");
    EXPECT_EQ(area->text(), "98765,5");
}

// What a user or the program does to a field.
enum class Act {
    Type,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    ShiftLeft,
    SelectAll,
    Return,
    Undo,
    Redo,
    RedoShiftZ,
    CodeText,
    CodeCaret
};
// The expected text stands before the typed one, so that most acts need just two values.
// {Act::Type, "abcXYf", "XY"} types XY and expects abcXYf.
struct CAct {
    Act act;
    const char* holds;     // the text that the field and the model hold after it
    const char* text = ""; // typed, or set by code
    int caret = 0;         // put by code
};

// Key acts go to the widget, as from a user, and the two code acts go to the model's control. The
// cases return directly and there is no default, so a compiler can warn of an Act without a case.
void Do(QWidget& widget, CEdit& edit, const CAct& a) {
    switch (a.act) {
    case Act::Type:
        return QTest::keyClicks(&widget, a.text);
    case Act::Backspace:
        return QTest::keyClick(&widget, Qt::Key_Backspace);
    case Act::Delete:
        return QTest::keyClick(&widget, Qt::Key_Delete);
    case Act::Home:
        return QTest::keyClick(&widget, Qt::Key_Home);
    case Act::End:
        return QTest::keyClick(&widget, Qt::Key_End);
    case Act::Left:
        return QTest::keyClick(&widget, Qt::Key_Left);
    case Act::ShiftLeft:
        return QTest::keyClick(&widget, Qt::Key_Left, Qt::ShiftModifier);
    case Act::SelectAll:
        return QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    case Act::Return:
        return QTest::keyClick(&widget, Qt::Key_Return);
    case Act::Undo:
        return QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    case Act::Redo:
        return QTest::keyClick(&widget, Qt::Key_Y, Qt::ControlModifier);
    case Act::RedoShiftZ:
        return QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    case Act::CodeText:
        return edit.SetWindowText(a.text);
    case Act::CodeCaret:
        // Equal start and end make an empty selection, which is just a caret.
        return edit.SetSel(a.caret, a.caret);
    }
}

// Undo and redo with the keyboard in either field, after typing, deletions, typing over a
// selection and changes by code while the field has focus: the model holds the field's text at
// every step. The single-line field moves its caret before it reports the text an undo or redo
// made, so most of these reach the model as the whole new text.
TEST_F(QtDialog, UndoAndRedoReachTheModelAsTheFieldShowsThem) {
    // A widget on an unselected tab is hidden and cannot take the focus, so the tab must be
    // selected before keys are sent to it.
    Control<CTabCtrl>(kTabs).SetCurSel(2); // the multi-line field's
    Pump();
    // Expected undo steps: characters typed in a row form one, and so do deletions in a row, so
    // "abcd" less two characters comes back whole. In "over a selection", Left puts the caret
    // before f and two Shift+Left select de; XY then gives abcXYf, and a single undo brings de
    // back.
    const struct {
        const char* name;
        // Enter is a step apart from the typing around it: "ab\ncd" goes back to "ab\n" and then
        // to "ab". In "caret by code", x typed at 2 makes abxcdef. The caret then moves to 5, yet
        // undo still takes out the x, and a second undo the first six letters, as moving the caret
        // split the typing into two steps.
        std::vector<CAct> acts;
        bool multiLineOnly = false; // Enter in the single-line field is the dialog's
    } cases[] = {
        {"typing",
         {{Act::Type, "abc", "abc"},
          {Act::Undo, ""},
          {Act::Redo, "abc"},
          {Act::Undo, ""},
          {Act::RedoShiftZ, "abc"}}},
        {"backspace",
         {{Act::Type, "abcd", "abcd"},
          {Act::Backspace, "abc"},
          {Act::Backspace, "ab"},
          {Act::Undo, "abcd"},
          {Act::Undo, ""},
          {Act::Redo, "abcd"},
          {Act::Redo, "ab"}}},
        {"delete",
         {{Act::Type, "abcd", "abcd"},
          {Act::Home, "abcd"},
          {Act::Delete, "bcd"},
          {Act::Delete, "cd"},
          {Act::Undo, "abcd"},
          {Act::Redo, "cd"},
          {Act::Undo, "abcd"}}},
        {"over a selection",
         {{Act::Type, "abcdef", "abcdef"},
          {Act::Left, "abcdef"},
          {Act::ShiftLeft, "abcdef"},
          {Act::ShiftLeft, "abcdef"},
          {Act::Type, "abcXYf", "XY"},
          {Act::Undo, "abcdef"},
          {Act::Undo, ""},
          {Act::Redo, "abcdef"},
          {Act::Redo, "abcXYf"}}},
        {"over everything",
         {{Act::Type, "abc", "abc"},
          {Act::SelectAll, "abc"},
          {Act::Type, "x", "x"},
          {Act::Undo, "abc"},
          {Act::Redo, "x"},
          {Act::Undo, "abc"}}},
        {"lines",
         {{Act::Type, "ab", "ab"},
          {Act::Return, "ab\n"},
          {Act::Type, "ab\ncd", "cd"},
          {Act::Undo, "ab\n"},
          {Act::Undo, "ab"},
          {Act::Redo, "ab\n"}},
         true},
        {"text by code",
         {{Act::Type, "abc", "abc"},
          {Act::CodeText, "Kode", "Kode"},
          {Act::Undo, "Kode"}, // a text set by code is not undone
          {Act::End, "Kode"},
          {Act::Type, "Kodex", "x"},
          {Act::Undo, "Kode"},
          {Act::Redo, "Kodex"}}},
        {"caret by code",
         {{Act::Type, "abcdef", "abcdef"},
          {Act::CodeCaret, "abcdef", "", 2},
          {Act::Type, "abxcdef", "x"},
          {Act::CodeCaret, "abxcdef", "", 5},
          {Act::Undo, "abcdef"},
          {Act::Undo, ""},
          {Act::Redo, "abcdef"},
          {Act::Redo, "abxcdef"}}},
    };
    for (const int id : {kName, kNote}) {
        QWidget& widget = *WidgetOf(Item(id));
        auto& edit = Control<CEdit>(id);
        // One of the two casts fits the widget: a null result from the first means that it is the
        // multi-line field.
        const auto shown = [&widget] {
            auto* line = qobject_cast<QLineEdit*>(&widget);
            return (line ? line->text() : qobject_cast<QPlainTextEdit*>(&widget)->toPlainText())
                .toStdString();
        };
        for (const auto& c : cases) {
            if (c.multiLineOnly && id == kName) {
                continue;
            }
            // Text set by code starts a new undo history, so a case cannot undo into the one
            // before it.
            edit.SetWindowText("");
            widget.setFocus();
            for (std::size_t step = 0; step < c.acts.size(); ++step) {
                SCOPED_TRACE(testing::Message() << (id == kName ? "single-line, " : "multi-line, ") << c.name
                                                << ", step " << step);
                Do(widget, edit, c.acts[step]);
                EXPECT_EQ(shown(), c.acts[step].holds);
                // The model's text is checked with ASSERT because the next acts build on it; after
                // a mismatch they would only repeat the same failure.
                ASSERT_EQ(edit.GetWindowText(), c.acts[step].holds);
            }
        }
    }
}

TEST_F(QtDialog, ClicksOnButtonsAndChoicesReachTheModel) {
    QTest::mouseClick(Widget<QCheckBox>(kElectric), Qt::LeftButton);
    EXPECT_EQ(Control<CButton>(kElectric).GetCheck(), 1);
    QTest::mouseClick(Widget<QRadioButton>(kFloor), Qt::LeftButton);
    EXPECT_EQ(Control<CButton>(kFloor).GetCheck(), 1);
    // Choosing one radio button clears the other in the model, and the widget follows.
    EXPECT_EQ(Control<CButton>(kPanels).GetCheck(), 0);
    EXPECT_FALSE(Widget<QRadioButton>(kPanels)->isChecked());
    QTest::mouseClick(Widget<QRadioButton>(kFloor), Qt::LeftButton); // a checked radio button stays checked
    EXPECT_TRUE(Widget<QRadioButton>(kFloor)->isChecked());
    EXPECT_EQ(Control<CButton>(kFloor).GetCheck(), 1);
    QTest::mouseClick(Widget<QPushButton>(kCompute), Qt::LeftButton);
    // Floor appears twice: the second click changes nothing but is still reported.
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{"1011 clicked", "1013 clicked", "1013 clicked", "1050 clicked"}));
    dialog.log.clear();

    // The arrow keys on the closed combo box go to the model; the open list chooses in Qt.
    auto* category = Widget<QComboBox>(kCategory);
    category->setFocus();
    // Down goes from item 2 to 3. The popup then goes back to 2, and each way gives exactly one
    // selchange.
    QTest::keyClick(category, Qt::Key_Down);
    EXPECT_EQ(Control<CComboBox>(kCategory).GetCurSel(), 3);
    EXPECT_EQ(category->currentIndex(), 3);
    category->showPopup();
    QTest::keyClick(category->view(), Qt::Key_Up);
    QTest::keyClick(category->view(), Qt::Key_Return);
    EXPECT_EQ(Control<CComboBox>(kCategory).GetCurSel(), 2);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"1003 selchange", "1003 selchange"}));
    dialog.log.clear();

    auto* slider = Widget<QSlider>(kSetPoint);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(Control<CSliderCtrl>(kSetPoint).GetPos(), 22);
    EXPECT_EQ(slider->value(), 22);
    // Page Up lowers the value, as on a Windows trackbar: 21 went to 22 by a step of 1, then to 20
    // by a page of 2.
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(slider->value(), 20);
    EXPECT_EQ(Count("1005 scroll"), 4); // a step and the end of the scroll, twice

    auto* start = Widget<QDateTimeEdit>(kStart);
    start->setFocus();
    // The Up key changes only the current section, so the day must be chosen first.
    start->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(start, Qt::Key_Up);
    EXPECT_EQ(Control<CDateTimeCtrl>(kStart).GetTime().GetLocal().day, 7);
    EXPECT_EQ(Count("1004 datetimechange"), 1);
}

// Tabs added, removed or emptied in the model change only those tabs on the bar: the others keep
// what the bar holds for them (here a mark of each), so that a bar of hundreds of tabs filled one
// at a time measures each tab once.
TEST_F(QtDialog, TabsChangeOnTheBarWithoutRemakingTheOthers) {
    // A mark is stored as tab data on the bar alone. A tab that is removed and inserted again
    // loses it, which is how remaking shows.
    auto& model = Control<CTabCtrl>(kTabs);
    auto* bar = Widget<QTabBar>(kTabs);
    // The texts the bar shows, each with its mark when it kept one.
    auto shown = [bar] {
        QStringList texts;
        for (int i = 0; i < bar->count(); ++i) {
            // A star marks a tab that still has its data. The texts in before therefore carry
            // stars, while tabs added later are expected without.
            texts << bar->tabText(i) + (bar->tabData(i).isValid() ? "*" : "");
        }
        return texts;
    };
    for (int i = 0; i < bar->count(); ++i) {
        bar->setTabData(i, i);
    }
    const QStringList before = shown();
    ASSERT_EQ(before.size(), 3);
    // The steps build on each other. Before the removal the bar holds Alle soner, the three old
    // tabs and Sone 9, so index 2 is the old tab before[1].
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList texts;
    } steps[] = {
        {"one added at the end", [&] { model.InsertItem(3, "Sone 9"); }, before + QStringList{"Sone 9"}},
        {"one added in front", [&] { model.InsertItem(0, "Alle soner"); },
         QStringList{"Alle soner"} + before + QStringList{"Sone 9"}},
        {"one removed between", [&] { model.DeleteItem(2); },
         QStringList{"Alle soner", before[0], before[2], "Sone 9"}},
        {"all removed", [&] { model.DeleteAllItems(); }, QStringList{}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(shown(), step.texts);
        // QTabBar reports -1 once it has no tabs, and the model must agree with that as well.
        EXPECT_EQ(bar->currentIndex(), model.GetCurSel());
    }
}

TEST_F(QtDialog, ListsTreesAndTabsSelectThroughTheModel) {
    auto* tabs = Widget<QTabBar>(kTabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(Control<CTabCtrl>(kTabs).GetCurSel(), 1);
    // The notice that the selection is about to change comes before the one that it has changed.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"1020 selchanging", "1020 selchange"}));
    // The lists on the newly selected tab must be showing before they are clicked.
    Pump();
    auto* carriers = Widget<QListWidget>(kCarriers);
    ASSERT_TRUE(carriers->isVisible());
    EXPECT_FALSE(Widget<QTreeWidget>(kZones)->isVisible());
    dialog.log.clear();

    // Item views take the mouse on their viewport, and visualItemRect gives its coordinates, so
    // clicks are sent there and not to the widget itself.
    QTest::mouseClick(carriers->viewport(), Qt::LeftButton, {},
                      carriers->visualItemRect(carriers->item(2)).center());
    EXPECT_EQ(Control<CListBox>(kCarriers).GetCurSel(), 2);
    QTest::mouseDClick(carriers->viewport(), Qt::LeftButton, {},
                       carriers->visualItemRect(carriers->item(1)).center());
    EXPECT_EQ(Control<CListBox>(kCarriers).GetCurSel(), 1);
    EXPECT_EQ(Count("1022 doubleclick"), 1);

    auto* months = Widget<QListWidget>(kMonths);
    const QRect january = months->visualItemRect(months->item(0));
    // Eight pixels from the left edge of the row hits the check box; the middle of the row would
    // hit its text.
    QTest::mouseClick(months->viewport(), Qt::LeftButton, {},
                      QPoint(january.left() + 8, january.center().y()));
    EXPECT_EQ(Control<CCheckListBox>(kMonths).GetCheck(0), 1);
    EXPECT_EQ(Count("1023 checkchange"), 1);

    // The list view selects as the model decides; its check boxes toggle the model's checks.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    Pump();
    auto* zones = Widget<QTreeWidget>(kZones);
    dialog.log.clear();
    QTest::mouseClick(zones->viewport(), Qt::LeftButton, {},
                      zones->visualItemRect(zones->topLevelItem(1)).center());
    // Searching from -1 covers the list from its first item.
    EXPECT_EQ(Control<CListCtrl>(kZones).GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_TRUE(zones->topLevelItem(1)->isSelected());
    // Only the presence of itemchanged is checked, since one selection may change the state of
    // more than one item.
    EXPECT_GT(Count("1021 itemchanged"), 0);
    const QRect lager = zones->visualItemRect(zones->topLevelItem(2));
    QTest::mouseClick(zones->viewport(), Qt::LeftButton, {}, QPoint(lager.left() + 8, lager.center().y()));
    EXPECT_TRUE(Control<CListCtrl>(kZones).GetCheck(2));
    EXPECT_EQ(zones->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(Control<CListCtrl>(kZones).GetNextItem(-1, LVNI_SELECTED), 1); // the check did not select
    // The header has its own viewport. Twenty pixels into the second column keeps clear of the
    // border, where a press would begin a resize.
    QTest::mouseClick(
        zones->header()->viewport(), Qt::LeftButton, {},
        QPoint(zones->header()->sectionViewportPosition(1) + 20, zones->header()->height() / 2));
    EXPECT_EQ(Count("1021 columnclick"), 1);

    // The tree is on the third tab, so that tab has to be selected before its items can be
    // clicked.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    Pump();
    auto* tree = Widget<QTreeWidget>(kTree);
    auto& model = Control<CTreeCtrl>(kTree);
    dialog.log.clear();
    QTreeWidgetItem* second = tree->topLevelItem(0)->child(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(0), "Sone 2");
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(second).center());
    EXPECT_EQ(model.GetItemText(model.GetSelectedItem()), "Sone 2");
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"1024 selchanging", "1024 selchange"}));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Up); // to "Sone 1", through the model
    EXPECT_EQ(model.GetItemText(model.GetSelectedItem()), "Sone 1");
    EXPECT_EQ(tree->currentItem()->text(0), "Sone 1");
}

// A cell wider than its column widens the column; the last column takes the room the list has left;
// a combo asks for the width of its longest item but gives way to twelve characters.
TEST_F(QtDialog, ListColumnsAndCombosShowTheirTextsWhole) {
    auto* zones = Widget<QTreeWidget>(kZones);
    const QFontMetrics metrics(zones->font());
    const std::string longName = "Installert effekt romkjøling og kjølebatteri i hele bygningen";
    auto& list = Control<CListCtrl>(kZones);
    // InsertItem returns the row of the new item, which is then used to fill its second column.
    list.SetItemText(list.InsertItem(list.GetItemCount(), longName), 1, "12345,0");
    Pump();
    ASSERT_EQ(zones->topLevelItemCount(), 4);
    EXPECT_GT(zones->columnWidth(0), metrics.horizontalAdvance(QString::fromStdString(longName)));
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        // The cast is needed because QTreeView declares sizeHintForColumn protected, while it is
        // public in QAbstractItemView.
        EXPECT_GE(zones->columnWidth(column),
                  static_cast<QAbstractItemView*>(zones)->sizeHintForColumn(column));
    }
    // The list is made 300 pixels wider than its columns, so that there is spare room for the last
    // column to take.
    zones->resize(zones->columnWidth(0) + zones->columnWidth(1) + 300, zones->height());
    Pump();
    EXPECT_EQ(zones->columnWidth(0) + zones->columnWidth(1), zones->viewport()->width())
        << "the last column reaches the list's right edge";

    auto* category = Widget<QComboBox>(kCategory);
    const std::string longItem = "Gipsplate på stenderverk med mineralull, 150 mm";
    Control<CComboBox>(kCategory).AddString(longItem);
    Pump();
    EXPECT_GT(category->sizeHint().width(), metrics.horizontalAdvance(QString::fromStdString(longItem)));
    // The long item sets only the preferred width. The minimum must stay below it, so that one
    // long text cannot force the dialog wide.
    EXPECT_LT(category->minimumSizeHint().width(), category->sizeHint().width());
}

TEST_F(QtDialog, CodeChangesReachTheWidgetsWithoutComingBackAsInput) {
    Item(kName)->SetWindowText("Nytt navn");
    Item(kNote)->SetWindowText("To linjer\nmed tekst");
    Control<CButton>(kElectric).SetCheck(1);
    Control<CComboBox>(kCategory).SetCurSel(0);
    Control<CSliderCtrl>(kSetPoint).SetPos(18);
    Control<CTabCtrl>(kTabs).SetCurSel(2);
    // The first child of the root is "Sone 1", checked below.
    auto& tree = Control<CTreeCtrl>(kTree);
    tree.SelectItem(tree.GetChildItem(tree.GetRootItem()));
    Control<CListCtrl>(kZones).SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // The events are run before the log is read, so that a widget's echo of a change would have
    // had time to arrive as input.
    Pump();
    EXPECT_EQ(Widget<QLineEdit>(kName)->text(), "Nytt navn");
    EXPECT_EQ(Widget<QPlainTextEdit>(kNote)->toPlainText(), "To linjer\nmed tekst");
    EXPECT_TRUE(Widget<QCheckBox>(kElectric)->isChecked());
    EXPECT_EQ(Widget<QComboBox>(kCategory)->currentIndex(), 0);
    EXPECT_EQ(Widget<QSlider>(kSetPoint)->value(), 18);
    EXPECT_EQ(Widget<QTabBar>(kTabs)->currentIndex(), 2);
    EXPECT_EQ(Widget<QTreeWidget>(kTree)->currentItem()->text(0), "Sone 1");
    EXPECT_TRUE(Widget<QTreeWidget>(kZones)->topLevelItem(0)->isSelected());
    // Only what the rules give for changes by code: edits and list views notify, the rest not.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"1001 editchange", "1025 editchange", "1024 selchanging",
                                                    "1024 selchange", "1021 itemchanged"}));
}

// Items inserted one by one, as a project's elements are, reach the widget together: in the model's
// order, each with its text and with one icon made for each pair of images; a selection shows the
// items waiting at once. An item moved and one deleted follow in the next pass.
TEST_F(QtDialog, ItemsInsertedOneByOneReachTheTreeTogether) {
    auto& model = Control<CTreeCtrl>(kTree);
    auto* tree = Widget<QTreeWidget>(kTree);
    CImageList images(16, 16);
    // Two opaque images of one colour each, 16 * 16 = 256 pixels, give the items icons that
    // differ.
    for (std::uint32_t colour : {0xFF2060A0u, 0xFFA06020u}) {
        images.Add(CImage{0, 16, 16, std::vector<std::uint32_t>(256, colour)});
    }
    model.SetImageList(&images);
    const HTREEITEM project = model.GetRootItem();
    constexpr int kAdded = 300;
    std::vector<HTREEITEM> added;
    for (int i = 0; i < kAdded; ++i) {
        // The project already has Sone 1 and Sone 2, so the added names begin at 3 and the added
        // items at child 2.
        added.push_back(model.InsertItem("Sone " + std::to_string(i + 3), project));
        // Even items get the images 0 and 1, odd items 1 and 0, which makes two pairs for 300
        // items.
        model.SetItemImage(added.back(), i % 2, 1 - i % 2);
    }
    // There is no Pump before the checks: selecting an item in the middle must itself bring the
    // waiting items to the widget.
    model.SelectItem(added[kAdded / 2]);
    QTreeWidgetItem* top = tree->topLevelItem(0);
    ASSERT_EQ(top->childCount(), 2 + kAdded);
    EXPECT_EQ(tree->currentItem(), top->child(2 + kAdded / 2));
    for (int i = 0; i < kAdded; ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem* item = top->child(2 + i);
        EXPECT_EQ(item->text(0), QString::fromStdString("Sone " + std::to_string(i + 3)));
        // Equal cache keys mean that the items share one icon and not two alike. Children 2 and 3
        // stand for the even and the odd pair.
        EXPECT_EQ(item->icon(0).cacheKey(), top->child(2 + i % 2)->icon(0).cacheKey());
    }
    EXPECT_NE(top->child(2)->icon(0).cacheKey(), top->child(3)->icon(0).cacheKey());

    // One item goes and one comes, so the count stays 302. Først takes the front and Sone 3 is
    // gone, which leaves Først, Sone 1, Sone 2, Sone 4: child 3 is Sone 4.
    model.DeleteItem(added[0]);
    model.InsertItem(CTreeInsert{.parent = project, .insertAfter = TVI_FIRST, .text = "Først"});
    Pump();
    ASSERT_EQ(top->childCount(), 2 + kAdded);
    EXPECT_EQ(top->child(0)->text(0), "Først");
    EXPECT_EQ(top->child(3)->text(0), "Sone 4");
    // The selected item's place may shift, so the current item is compared with the model by its
    // text.
    EXPECT_EQ(tree->currentItem()->text(0), QString::fromStdString(model.GetItemText(model.GetSelectedItem())));
}

TEST_F(QtDialog, KeysGoToTheDialogsKeyboardInterface) {
    auto* name = Widget<QLineEdit>(kName);
    // The focus is set through the model here, and the widget has to follow; the Tab keys below go
    // the opposite way.
    Item(kName)->SetFocus();
    EXPECT_TRUE(name->hasFocus());
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_TRUE(Item(kArea)->HasFocus());
    EXPECT_TRUE(Widget<QLineEdit>(kArea)->hasFocus());
    EXPECT_EQ(Widget<QLineEdit>(kArea)->selectedText(), "1250,0"); // tabbing into an edit selects it
    QTest::keyClick(Widget<QLineEdit>(kArea), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(Item(kName)->HasFocus());
    // Clicking a field gives the model's focus too.
    QTest::mouseClick(Widget<QLineEdit>(kArea), Qt::LeftButton);
    EXPECT_TRUE(Item(kArea)->HasFocus());

    // Escape ends the dialog as Cancel does, without a click on the button.
    QTest::keyClick(Widget<QLineEdit>(kArea), Qt::Key_Escape);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetResult(), IDCANCEL);
    // The dialog counts as ended at once, but its window is checked only after the events have
    // run.
    Pump();
    EXPECT_FALSE(window->isVisible()); // a modeless dialog hides when it ends
}

TEST_F(QtDialog, ACustomControlPaintsOnTheCanvasAndTakesTheMouse) {
    QWidget* dial = WidgetOf(&dialog.dial);
    ASSERT_TRUE(dial);
    const QImage face = dial->grab().toImage();
    // The point (48, 16) of the 64 by 64 control is scaled to the picture, which is larger when
    // the screen has more than one device pixel per unit.
    EXPECT_EQ(face.pixelColor(48 * face.width() / 64, 16 * face.height() / 64), QColor(200, 60, 60));
    QTest::mouseClick(dial, Qt::LeftButton, {}, QPoint(10, 12));
    // The click arrives in the control's own coordinates, unchanged.
    EXPECT_EQ(dialog.dial.clicks, (std::vector<CPoint>{CPoint(10, 12)}));
    // Disabling goes through the model and has to stop the mouse at the widget. The count of 1
    // below is the earlier click.
    Item(kClock)->EnableWindow(false);
    QTest::mouseClick(dial, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(dialog.dial.clicks.size(), 1u); // a disabled control takes no input
}

TEST_F(QtDialog, AScreenshotShowsTheWholeDialog) {
    Pump(50);
    const QImage shot = window->grab().toImage();
    const std::filesystem::path path = OutputPath("sample-dialog.png");
    ASSERT_TRUE(shot.save(QString::fromStdString(path.string()), "PNG"));
    // The picture is read back from the file, so the checks cover what was really written.
    const QImage saved(QString::fromStdString(path.string()));
    ASSERT_FALSE(saved.isNull());
    // A grab is measured in device pixels and the window in logical ones, hence the factor.
    EXPECT_EQ(saved.size(), window->size() * window->devicePixelRatio());
    // Not blank: the texts, frames and fields give many colours.
    std::set<QRgb> colours;
    // Every other pixel in both directions is looked at, a quarter of the picture, which is enough
    // to count colours.
    for (int y = 0; y < saved.height(); y += 2) {
        for (int x = 0; x < saved.width(); x += 2) {
            colours.insert(saved.pixel(x, y));
        }
    }
    // A blank window would give a single colour. The bound is kept low so that it does not depend
    // on the fonts and the style in use.
    EXPECT_GT(colours.size(), 20u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
