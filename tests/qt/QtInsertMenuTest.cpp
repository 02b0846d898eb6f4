// The insert menu that "Neste side >>" opens on the last element: right-aligned at the button's
// bottom-right corner, and inside the screen wherever the button is.
#include "QtMainProgramFixture.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "model/Project.h"
#include "pages/InputPropPage.h"
#include "qt/QtMenus.h"
#include "ui/PopupMenu.h"

#include <QMenu>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks the menu's placement twice: first as plain arithmetic on a made-up screen, then by
// clicking the real button and reading where the menu came up. The second test loads an example
// project, goes to its last page and clicks once with the button past the screen's edge and once
// after scrolling to it. Its expectations follow the rules that the first test's table spells out.
TEST(PopupMenuPosition, TheAlignedCornerSitsAtThePointAndTheMenuInsideTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    const QSize menu(200, 300);
    // The menu is 200 by 300. Right-aligned at x 120 it would start at -80, so it moves to 0;
    // left-aligned at x 950 it would end at 1150, so it moves back to 800. At y 700 it would end
    // at 1000, below the screen, so it opens upwards from 700 - 300 = 400.
    const struct {
        const char* what;
        QPoint point;
        unsigned flags;
        QPoint topLeft;
    } cases[] = {
        {"left-aligned", {400, 100}, TPM_LEFTALIGN, {400, 100}},
        {"right-aligned", {400, 100}, TPM_RIGHTALIGN, {200, 100}},
        {"centred", {400, 100}, TPM_CENTERALIGN, {300, 100}},
        {"right-aligned at the screen's left edge", {120, 100}, TPM_RIGHTALIGN, {0, 100}},
        {"left-aligned at the screen's right edge", {950, 100}, TPM_LEFTALIGN, {800, 100}},
        {"near the screen's foot: above the point", {400, 700}, TPM_RIGHTALIGN, {200, 400}},
        {"past the screen's corner", {1200, 900}, TPM_LEFTALIGN, {800, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PopupMenuPosition(c.point, menu, c.flags, screen), c.topLeft);
    }
}

TEST_F(QtMainProgram, NextPageOnTheLastElementOpensTheInsertMenuRightAlignedBelowTheButton) {
    WriteTestClimate();
    QMainWindow& window = Start();
    ASSERT_TRUE(app.GetDocument()->ImportXml(
        (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "to-soner.xml").string()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(screen.adjusted(20, 20, -20, -20));
    backend.Host().FlushLayouts();
    CInputPage* last = app.GetDocument()->GetProject();
    // The project is itself the first page of the chain; the last one is the page whose GetNext
    // gives null.
    while (CInputPage* next = last->GetNext()) {
        last = next;
    }
    CInputView& pages = *dynamic_cast<CChildFrame&>(*app.GetMainWnd()).GetInputView();
    ASSERT_TRUE(pages.ShowItem(last, true));
    backend.Host().FlushLayouts();
    QTest::qWait(30);
    QWidget* button = backend.Host().WidgetOf(*pages.GetCurrentPage()->GetDlgItem(PageControl::kNext));
    ASSERT_TRUE(button != nullptr && button->isVisible());
    QScrollArea* view = nullptr;
    // Stops at the nearest scroll area around the button, or leaves view null when there is none.
    for (QWidget* outer = button->parentWidget(); outer != nullptr && view == nullptr; outer = outer->parentWidget()) {
        view = qobject_cast<QScrollArea*>(outer);
    }
    // The page is wider than the window: its button stands past the screen's edge until the user
    // scrolls the page to it.
    for (const bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "scrolled to the button" : "the button past the screen's edge");
        if (scrolled) {
            ASSERT_NE(view, nullptr);
            view->ensureWidgetVisible(button, 0, 0);
            QTest::qWait(30);
        }
        const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
        // Makes sure each round really tests its own case: the corner off the screen first, on it
        // after scrolling.
        ASSERT_EQ(screen.contains(corner), scrolled);
        QRect menuPlace;
        // menuPlace is read as soon as the click returns, so the menu has to be found, measured
        // and closed while the click is still being handled. The timer does that from within the
        // event loop that runs while the menu is open; without it nothing would close the menu.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll.stop();
                menuPlace = menu->geometry();
                EXPECT_TRUE(SaveScreenshot(window, scrolled ? "insert-menu.png" : "insert-menu-at-edge.png"));
                menu->close();
            }
        });
        poll.start(20);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_FALSE(menuPlace.isNull()) << "no menu opened";
        EXPECT_TRUE(screen.contains(menuPlace));
        // QRect::right() is the last column inside the rectangle, hence the + 1 on both sides.
        // When the corner lies past the screen, the screen's edge is the limit instead.
        EXPECT_NEAR(menuPlace.right() + 1, std::min(corner.x(), screen.right() + 1), 2) << "its right edge";
        // Only a menu that fits between the button's foot and the screen's bottom has to start at
        // the button; a taller one is placed elsewhere.
        if (menuPlace.height() <= screen.bottom() + 1 - corner.y()) {
            EXPECT_NEAR(menuPlace.top(), corner.y(), 2) << "its top at the button's foot";
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
