// Templates with rectangles: controls where the template puts them, alone or beside flowing ones;
// a modeless window without caption that takes the keyboard.
#include "QtUiFixture.h"

#include "app/XmlImportNoticeDlg.h"
#include "ui/Dialog.h"
#include "ui/InfoNormThermalBridgeDlg.h"
#include "ui/ProgressCtrl.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace TERVAK_TEST_UNIT {

namespace {

// Creates real dialogs from templates and compares the widgets' places in pixels with the
// template's dialog units, converted through the same base units the dialogs use. The first test
// covers a template where each control has a rectangle, the second one that mixes placed and
// flowing controls, the third a flowing dialog that is made taller. Each creates the dialog,
// flushes the layouts and waits for the window to be exposed before it measures, since sizes are
// not settled earlier.
constexpr CControlTemplate kProgressControls[] = {
    {1640, ControlKind::Static, "Simulering pågår...", 0, Dlu(7, 7, 136, 19)},
    {645, ControlKind::GroupBox, "Framdrift", 0, Dlu(7, 31, 140, 40)},
    {IDC_STATIC, ControlKind::Static, "Prosent ferdig :", 0, Dlu(12, 40, 65, 8)},
    {615, ControlKind::Static, "0%", 0, Dlu(98, 40, 40, 8)},
    {1764, ControlKind::ProgressBar, "", 0, Dlu(11, 52, 130, 14)},
    {IDCANCEL, ControlKind::PushButton, "Avbryt simulering", 0, Dlu(7, 75, 140, 16)},
};
constexpr CDialogTemplate kProgressTemplate{
    200, "", {162, 97}, kProgressControls, kDialogNoCaption, CPoint(100, 50)};

// The run's progress window: Cancel only records the wish.
class CProgressDialog : public CDialog {
public:
    explicit CProgressDialog(CUiContext& ui) : CDialog(ui, kProgressTemplate) {}
    int cancels = 0;

protected:
    // The base class is not called, so the window stays open and further cancels can be counted.
    void OnCancel() override { ++cancels; }
};

using QtLayout = QtUi;

TEST_F(QtLayout, RectanglesOfTheTemplateAreHonoured) {
    const CSize base = test.Ui().GetDialogBaseUnits();
    CProgressDialog progress(test.Ui());
    progress.Create();
    host.FlushLayouts();
    auto* window = qobject_cast<QDialog*>(WidgetOf(&progress));
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const CControlTemplate& line : kProgressControls) {
        // IDC_STATIC is the shared id of labels that are not looked up, so that line has no
        // control of its own to ask for.
        if (line.id == IDC_STATIC) {
            continue;
        }
        SCOPED_TRACE(line.id);
        // Each line of this template has a rectangle, so it can be dereferenced without a check.
        const CRect expected = MapDialogRect(*line.rect, base);
        QWidget* widget = WidgetOf(progress.GetDlgItem(line.id));
        EXPECT_EQ(widget->mapTo(window, QPoint()), QPoint(expected.left, expected.top));
        EXPECT_EQ(widget->size(), QSize(expected.Width(), expected.Height()));
    }
    // The same 162 by 97 as in kProgressTemplate; change both together.
    const CRect size = MapDialogRect(CRect(0, 0, 162, 97), base);
    EXPECT_EQ(window->size(), QSize(size.Width(), size.Height()));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The group box stands behind the controls inside it.
    auto* group = WidgetAs<QGroupBox>(progress.GetDlgItem(645));
    QWidget* bar = WidgetOf(progress.GetDlgItem(1764));
    EXPECT_EQ(group->parentWidget(), bar->parentWidget());
    // Qt paints siblings in the order of the parent's child list, later ones on top. The group box
    // must therefore come before the bar, or it could cover it; the order means something only
    // because both share a parent.
    EXPECT_LT(group->parentWidget()->children().indexOf(group),
              group->parentWidget()->children().indexOf(bar));

    // The model's values arrive; the keyboard is the window's, Escape its Cancel.
    dynamic_cast<CProgressCtrl&>(*progress.GetDlgItem(1764)).SetPos(35);
    progress.GetDlgItem(615)->SetWindowText("35");
    EXPECT_EQ(WidgetAs<QProgressBar>(progress.GetDlgItem(1764))->value(), 35);
    EXPECT_EQ(WidgetAs<QLabel>(progress.GetDlgItem(615))->text(), "35");
    // Without an active window there may be no focus widget to send the key to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Escape goes to whichever control has the focus, which shows that it reaches the dialog's
    // Cancel from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(progress.cancels, 1);
    QTest::mouseClick(WidgetAs<QPushButton>(progress.GetDlgItem(IDCANCEL)), Qt::LeftButton);
    EXPECT_EQ(progress.cancels, 2);
    EXPECT_TRUE(window->isVisible());

    EXPECT_TRUE(SaveScreenshot(*window, "progress-dialog.png"));
}

TEST_F(QtLayout, ControlsWithoutRectanglesFlowBelowThoseWithOne) {
    CInfoNormThermalBridgeDlg dialog(test.Ui());
    dialog.Create();
    host.FlushLayouts();
    QWidget* window = WidgetOf(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const CSize base = test.Ui().GetDialogBaseUnits();
    // Repeats the list's rectangle from the dialog's own template; the two must agree.
    const CRect list = MapDialogRect(CRect(7, 7, 484, 116), base);
    auto* rows = WidgetAs<QTreeWidget>(dialog.GetDlgItem(1894));
    EXPECT_EQ(rows->mapTo(window, QPoint()), QPoint(list.left, list.top));
    EXPECT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(1)->text(1), "0,09");
    auto* ok = WidgetAs<QPushButton>(dialog.GetDlgItem(IDOK));
    const QPoint okAt = ok->mapTo(window, QPoint());
    // OK has no rectangle, so only its relation to the list and the window is checked: below the
    // list, not left of it, and within the window's width.
    EXPECT_GT(okAt.y(), list.bottom);
    EXPECT_GE(okAt.x(), list.left);
    EXPECT_LE(ok->mapTo(window, QPoint(ok->width(), 0)).x(), window->width());

    EXPECT_TRUE(SaveScreenshot(*window, "thermal-bridge-dialog.png"));
}

// A flowing dialog's list takes the height the dialog gains, so that a larger window shows more of
// it; the buttons stay at the foot.
TEST_F(QtLayout, AListTakesTheHeightTheDialogGains) {
    // 62 lines in all: a heading, 60 elements and a closing remark. Only the 60 in between are
    // expected as rows of the list.
    std::vector<std::string> lines{"Overskrift"};
    for (int i = 1; i <= 60; ++i) {
        lines.push_back("A / Vegg " + std::to_string(i) +
                        ": \"Ukjent\" til \"Første\" (fasade konstruksjon)");
    }
    lines.push_back("Kommentaren til hvert element sier hva XML-filen oppga og hva importen valgte.");
    CXmlImportNoticeDlg dialog(test.Ui(), nullptr, lines);
    dialog.Create();
    host.FlushLayouts();
    QWidget* window = WidgetOf(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* list = WidgetAs<QListWidget>(dialog.GetDlgItem(CXmlImportNoticeDlg::kElementList));
    auto* ok = WidgetAs<QPushButton>(dialog.GetDlgItem(IDOK));
    ASSERT_EQ(list->count(), 60);
    // The distance from the button's lower edge to the window's, measured afresh on each call so
    // that it can be compared before and after the resize.
    const auto gapBelowOk = [&] { return window->height() - ok->mapTo(window, QPoint(0, ok->height())).y(); };
    const int listHeight = list->height();
    const int okGap = gapBelowOk();
    window->resize(window->width(), window->height() + 300);
    // Lets the layout react to the new size before anything is measured.
    QApplication::processEvents();
    // The list takes all 300 pixels. With the gap below OK unchanged as well, none of them went to
    // the space around the buttons.
    EXPECT_EQ(list->height(), listHeight + 300);
    EXPECT_EQ(gapBelowOk(), okGap);
    EXPECT_GT(ok->mapTo(window, QPoint()).y(), list->mapTo(window, QPoint(0, list->height())).y());

    EXPECT_TRUE(SaveScreenshot(*window, "xml-import-notice-tall.png"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
