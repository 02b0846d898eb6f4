// qt/ProgramArtworkCalendar.cpp: the calendar's sheet, month titles, arrows, weekday headers and days.
// Operating days look pressed in, closed days stand out with a red number. Every bitmap is one pixel
// larger than the rectangle it is cut to, so that its picture fits the rectangle.
#include "model/Calendar.h"
#include "pages/CalendarCtrl.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtConvert.h"
#include "qt/QtImages.h"

namespace {

using namespace artwork;

constexpr const char* kWeekdays[] = {"Ma", "Ti", "On", "To", "Fr", "Lø", "Sø"};
const QColor kPaper(250, 250, 246);
const QColor kClosedNumber(190, 30, 30);

QImage MakeImage(CSize size, const QColor& fill) {
    return Blank(QSize(size.cx, size.cy), fill);
}

// The part of a bitmap its rectangle shows.
QRect Shown(CSize size) {
    return QRect(0, 0, size.cx - 1, size.cy - 1);
}

QImage Sheet(bool enabled) {
    QImage sheet = MakeImage(CCalendarCtrl::kSheetSize, kPaper);
    QPainter painter(&sheet);
    const QColor& text = enabled ? kDark : kDisabledText;
    painter.fillRect(QRect(0, 0, sheet.width(), 22), kFace);
    DrawBevel(painter, ToQRect(CCalendarCtrl::kPreviousRect), false, kFace);
    DrawBevel(painter, ToQRect(CCalendarCtrl::kNextRect), false, kFace);
    DrawArrow(painter, ToQRect(CCalendarCtrl::kPreviousRect), false, text);
    DrawArrow(painter, ToQRect(CCalendarCtrl::kNextRect), true, text);
    for (int c = 0; c < 7; ++c) {
        const QRect header = ToQRect(CCalendarCtrl::HeaderRect(c));
        DrawBevel(painter, header, false, kFace);
        DrawCentredText(painter, header, QString::fromUtf8(kWeekdays[c]), 10, enabled && c == 6 ? kClosedNumber : text,
                        true);
    }
    for (int cell = 0; cell < CCalendarCtrl::kCells; ++cell) {
        painter.fillRect(ToQRect(CCalendarCtrl::CellRect(cell)), enabled ? QColor(240, 240, 232) : kPaper);
    }
    painter.setPen(kShadow);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sheet.rect().adjusted(0, 0, -1, -1));
    return sheet;
}

QImage Title(int month) {
    QImage title = MakeImage(CCalendarCtrl::kTitleSize, kFace);
    QPainter painter(&title);
    DrawCentredText(painter, Shown(CCalendarCtrl::kTitleSize),
                    QString::fromUtf8(kMonthNames[static_cast<std::size_t>(month)].data(),
                                      static_cast<qsizetype>(kMonthNames[static_cast<std::size_t>(month)].size())),
                    12, kDark, true);
    return title;
}

QImage PressedArrow(bool pointsRight) {
    const QSize size(CCalendarCtrl::kArrowSize.cx, CCalendarCtrl::kArrowSize.cy);
    return PressedFace(size, [pointsRight](QPainter& painter, const QRect& face) {
        DrawArrow(painter, face, pointsRight, kDark);
    });
}

QImage PressedHeader(int column) {
    const QSize size(CCalendarCtrl::kHeaderSize.cx, CCalendarCtrl::kHeaderSize.cy);
    return PressedFace(size, [column](QPainter& painter, const QRect& face) {
        DrawCentredText(painter, face, QString::fromUtf8(kWeekdays[column]), 10, column == 6 ? kClosedNumber : kDark,
                        true);
    });
}

QImage Day(int day, bool open) {
    QImage image = MakeImage(CCalendarCtrl::kDaySize, kPaper);
    QPainter painter(&image);
    const QRect box = Shown(CCalendarCtrl::kDaySize);
    DrawBevel(painter, box, open, open ? kPressedFace : kLight);
    DrawCentredText(painter, open ? box.translated(1, 1) : box, QString::number(day), 11,
                    open ? kDark : kClosedNumber, !open);
    return image;
}

} // namespace

void RegisterCalendarArtwork(CQtImages& images) {
    images.Register(CCalendarCtrl::kSheetId, Sheet(true));
    images.Register(CCalendarCtrl::kDisabledSheetId, Sheet(false));
    for (int month = 0; month < 12; ++month) {
        images.Register(CCalendarCtrl::kMonths[static_cast<std::size_t>(month)].titleId, Title(month));
    }
    images.Register(CCalendarCtrl::kPressedPreviousId, PressedArrow(false));
    images.Register(CCalendarCtrl::kPressedNextId, PressedArrow(true));
    for (int column = 0; column < 7; ++column) {
        images.Register(CCalendarCtrl::kFirstPressedHeaderId + column, PressedHeader(column));
    }
    for (int day = 1; day <= 31; ++day) {
        images.Register(CCalendarCtrl::kFirstClosedDayId + day - 1, Day(day, false));
        images.Register(CCalendarCtrl::kOpenDayIds[static_cast<std::size_t>(day - 1)], Day(day, true));
    }
}
