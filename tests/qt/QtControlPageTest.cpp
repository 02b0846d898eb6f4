// The page controls on the screen with the program's artwork: the calendar's closed days, the
// operating hours as inverted slices, horizon cells and a pressed row button, a picture with
// overlays; the operating-hours control's period dialog; and the pointer shapes the controls name.
#include "QtUiFixture.h"

#include "pages/AdjustDlg.h"
#include "pages/ControlTestPage.h"
#include "qt/ProgramArtwork.h"
#include "ui/CursorShape.h"
#include "ui/Dialog.h"
#include "ui/PropertySheet.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace pages_test;

// The template lists no controls of its own; what the window shows comes from the sheet and the
// page that Show puts into it.
constexpr CDialogTemplate kWindowTemplate{901, "Kontroller", {600, 470}, {}};

// Plain coloured stand-ins for the pages' own pictures, which are not drawn yet.
QImage Swatch(CSize size, const QColor& colour) {
    QImage image(size.cx, size.cy, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // With a pen one pixel wide, drawRect reaches one pixel further than the width and height it
    // gets, so one is taken off to keep the right and bottom edges inside the image.
    painter.drawRect(0, 0, size.cx - 1, size.cy - 1);
    return image;
}

// The tests share one page inside a property sheet inside a window. The constructor only registers
// pictures; a test calls Show first to fill in the page's data and make the widgets, then sends
// mouse events to a widget and checks either its pixels or the page's data.
class QtControlPage : public QtUi {
protected:
    QtControlPage() {
        RegisterProgramArtwork(images);
        images.Register(kSkyPictureId, Swatch(kSkyPictureSize, QColor(190, 220, 250)));
        images.Register(kBaseBitmap.resourceId, Swatch({kBaseBitmap.width, kBaseBitmap.height}, QColor(245, 245, 245)));
        // One colour for each overlay, taken by the same index, so kOverlays may not grow past
        // three without a colour added here and a flag in Show.
        const QColor overlayColours[] = {QColor(220, 90, 60), QColor(60, 160, 90), QColor(70, 110, 200)};
        for (std::size_t i = 0; i < std::size(kOverlays); ++i) {
            images.Register(kOverlays[i].bitmap.resourceId,
                            Swatch({kOverlays[i].bitmap.width, kOverlays[i].bitmap.height}, overlayColours[i]));
        }
    }
    // Weekends and New Year's Day closed, 07:00-17:00 operating, two rows of sky hidden,
    // the first and the last overlay on.
    QWidget& Show() {
        // Day 1 is bit 0 and day 31 is bit 30 of the first month's mask. The 1st is New Year's
        // Day, and the pairs from 2 and 3 on are the weekends.
        for (int day : {1, 2, 3, 9, 10, 16, 17, 23, 24, 30, 31}) {
            page.masks[0] |= 1u << (day - 1);
        }
        // Flags count quarters of an hour from midnight: 28 / 4 is 07:00 and 68 / 4 is 17:00. The
        // end is exclusive, so quarter 67 is the last one set.
        std::fill(page.flags.begin() + 28, page.flags.begin() + 68, 1);
        // A row has 20 cells, so the first 40 are rows 0 and 1.
        std::fill(page.sourceCells.begin(), page.sourceCells.begin() + 40, 1);
        window.Create();
        sheet.Create(window);
        sheet.AddPage(page);
        const int overlays[] = {1, 0, 1};
        page.picture.SetVisible(overlays);
        host.FlushLayouts();
        QWidget* shown = WidgetOf(&window);
        // ASSERT macros return without a value and cannot stand in a function that returns a
        // reference. An exception ends the test instead of handing back a null widget.
        if (shown == nullptr) {
            throw std::logic_error("the window has no widget");
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return *shown;
    }
    // The event goes straight to the widget and is handled before this returns. Qt wants the
    // buttons that are down after the event: the left one for a press, none for its release. A
    // move names no button as its cause.
    static void MouseAt(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
    // Where the dial of the quarter's slice shows, halfway out.
    static QPoint InSlice(int quarter) {
        // Each dial covers twelve hours, 48 quarters of 7.5 degrees, and the added half aims at
        // the middle of a slice. Quarter 67 is on dial 1 at 19.5 * 7.5 = 146.25 degrees.
        const CPoint p = OpHoursGeometry::DialPoint(quarter / 48, 30, (quarter % 48 + 0.5) * 7.5);
        return {p.x, p.y};
    }

    // The view is declared ahead of the page, which is constructed with it, so it also outlives
    // the page.
    CNoInputView view;
    CDialog window{test.Ui(), kWindowTemplate};
    CControlTestPage page{test.Ui(), view};
    CPropertySheet sheet{test.Ui()};
};

TEST_F(QtControlPage, ShowsTheControlsInTheProgramsArtwork) {
    QWidget& shown = Show();
    QWidget* horizon = WidgetOf(&page.horizon);
    ASSERT_NE(horizon, nullptr);
    // The button is pressed here and not released until the pictures are taken, so that they show
    // it held down.
    const CPoint row3 = Centre(CHorizonCtrl::kButtonRects[3]);
    MouseAt(*horizon, QEvent::MouseButtonPress, QPoint(row3.x, row3.y), Qt::LeftButton);
    Pump();
    EXPECT_TRUE(SaveScreenshot(shown, "control-page.png"));

    QWidget* dials = WidgetOf(&page.opHours);
    ASSERT_NE(dials, nullptr);
    EXPECT_EQ(dials->size(), QSize(460, 200));
    const QImage picture = dials->grab().toImage();
    // The quarters 67 and 68 stand on either side of the closing time, 17:00, and prove that the
    // end is exclusive. The others lie well inside or outside the period, on both dials.
    const struct {
        int quarter;
        QColor colour;
    } slices[] = {{30, Qt::black}, {60, Qt::black}, {67, Qt::black}, {20, Qt::white}, {68, Qt::white}, {90, Qt::white}};
    for (const auto& s : slices) {
        SCOPED_TRACE(s.quarter);
        EXPECT_EQ(picture.pixelColor(InSlice(s.quarter)), s.colour);
    }

    const QImage sky = horizon->grab().toImage();
    EXPECT_EQ(sky.pixelColor(28, 156), QColor(Qt::black)) << "cell 0 is set";
    // Cell 40 is two rows from cell 0 in the same column, and 20 pixels higher: rows go upwards,
    // 10 pixels each.
    EXPECT_EQ(sky.pixelColor(28, 136), QColor(190, 220, 250)) << "cell 40 is clear";
    EXPECT_NE(sky.pixelColor(row3.x, row3.y), QColor(190, 220, 250)) << "the row button is pressed";
    // The release over the button sets the row. Row 3 begins at cell 3 * 20 = 60, beyond the cells
    // 0 to 39 that Show set.
    MouseAt(*horizon, QEvent::MouseButtonRelease, QPoint(row3.x, row3.y), Qt::NoButton);
    EXPECT_EQ(page.horizon.GetCell(60), 1);
}

// The button opens the dialog on the day's period; a page step moves the start by an hour, and
// Enter (OK) sets the period the texts show.
TEST_F(QtControlPage, TheAdjustButtonOpensThePeriodOnTwoSliders) {
    Show();
    QWidget* dials = WidgetOf(&page.opHours);
    ASSERT_NE(dials, nullptr);
    const CPoint at = Centre(OpHoursGeometry::kAdjustButton);
    // The first function opens the dialog, the second works in it while it is open, and the key
    // then closes it.
    WithModalDialog(
        [&] {
            MouseAt(*dials, QEvent::MouseButtonPress, QPoint(at.x, at.y), Qt::LeftButton);
            MouseAt(*dials, QEvent::MouseButtonRelease, QPoint(at.x, at.y), Qt::NoButton);
        },
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Driftstid");
            const CUserDriver user(test.Ui());
            auto* start = qobject_cast<QSlider*>(WidgetOf(&user.Find(CAdjustDlg::kStartSliderId)));
            auto* end = qobject_cast<QSlider*>(WidgetOf(&user.Find(CAdjustDlg::kEndSliderId)));
            ASSERT_NE(start, nullptr);
            ASSERT_NE(end, nullptr);
            // The maximum is 96 and not 95, because a period may end at midnight, after the last
            // quarter.
            EXPECT_EQ(start->maximum(), 96);
            EXPECT_EQ(start->value(), 28);
            EXPECT_EQ(end->value(), 68);
            start->setFocus();
            // Page Down raises the value, as on a Windows trackbar: 28 + 4 quarters is 32, or
            // 08:00. The end stays at 68.
            QTest::keyClick(start, Qt::Key_PageDown);
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                texts << label->text();
            }
            EXPECT_TRUE(texts.contains("08:00")) << texts.join(", ").toStdString();
            EXPECT_TRUE(texts.contains("17:00")) << texts.join(", ").toStdString();
            EXPECT_TRUE(SaveScreenshot(dialog, "adjust-dialog.png"));
        },
        Qt::Key_Return);
    // Quarters 28 to 31 must be cleared: OK replaces the old period and does not merely add the
    // new one.
    for (int i = 0; i < OpHoursGeometry::kQuarters; ++i) {
        EXPECT_EQ(page.flags[static_cast<std::size_t>(i)], i >= 32 && i < 68 ? 1 : 0) << i;
    }
    // The whole period counts as one change, not one for each quarter.
    EXPECT_EQ(page.opHoursChanges, 1);
}

// Over the dials the pointer names the ring, over the button it is the hand; elsewhere the arrow.
TEST_F(QtControlPage, ThePointerTakesTheShapeTheControlNames) {
    Show();
    QWidget* dials = WidgetOf(&page.opHours);
    ASSERT_NE(dials, nullptr);
    // The shape is read after a move with no button down, since the control chooses it from the
    // pointer's place.
    const auto shapeAt = [&](CPoint at) {
        MouseAt(*dials, QEvent::MouseMove, QPoint(at.x, at.y), Qt::NoButton);
        return dials->cursor();
    };
    // The hand is the program's own picture, not Qt's pointing hand; the hot spot tells it from
    // the other bitmap pointers.
    const QCursor hand = shapeAt(Centre(OpHoursGeometry::kAdjustButton));
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(10, 1));
    // Radius 66 lies on the ring, further out than the slices probed at 30, while a dial's centre
    // has no pointer of its own.
    EXPECT_EQ(shapeAt(OpHoursGeometry::DialPoint(0, 66, 45)).shape(), Qt::BitmapCursor);
    EXPECT_EQ(shapeAt(OpHoursGeometry::kCentres[0]).shape(), Qt::ArrowCursor);

    EXPECT_EQ(images.ToQCursor(kArrowCursor).shape(), Qt::ArrowCursor);
    EXPECT_EQ(images.ToQCursor(kPointingHandCursor).shape(), Qt::PointingHandCursor);
    // An unknown name falls back to the arrow rather than failing.
    EXPECT_EQ(images.ToQCursor("NoSuchCursor").shape(), Qt::ArrowCursor);
    EXPECT_EQ(images.ToQCursor(COpHoursCtrl::kQuarterHourCursor).shape(), Qt::BitmapCursor);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
