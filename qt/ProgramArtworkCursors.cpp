// qt/ProgramArtworkCursors.cpp: the operating-hours control's pointers: a hand over its button, and an
// arrow marked with the minutes a click toggles over each ring.
#include "pages/OpHoursCtrl.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"

#include <QPolygon>

#include <string>

namespace {

using namespace artwork;

constexpr int kCursorSize = 32; // [px]

QImage Transparent() {
    return Blank(QSize(kCursorSize, kCursorSize), Qt::transparent);
}

void Outlined(QPainter& painter, const QPolygon& shape) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(shape);
}

// A hand with its forefinger up; the tip is the hot spot.
QImage Hand() {
    QImage hand = Transparent();
    QPainter painter(&hand);
    Outlined(painter, QPolygon({QPoint(9, 1), QPoint(12, 1), QPoint(13, 3), QPoint(13, 12), QPoint(22, 13),
                                QPoint(24, 16), QPoint(23, 25), QPoint(20, 30), QPoint(10, 30), QPoint(4, 21),
                                QPoint(4, 17), QPoint(7, 16), QPoint(8, 18), QPoint(8, 3)}));
    painter.setPen(Qt::black);
    painter.drawLine(QPoint(16, 13), QPoint(16, 18));
    painter.drawLine(QPoint(19, 13), QPoint(19, 18));
    return hand;
}

// The arrow, its tip the hot spot, with a label of the minutes a click toggles.
QImage MarkedArrow(const QString& minutes) {
    QImage arrow = Transparent();
    QPainter painter(&arrow);
    Outlined(painter, QPolygon({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(10, 18),
                                QPoint(7, 11), QPoint(12, 11)}));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect badge(13, 17, 18, 13);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 250, 200));
    painter.drawRect(badge);
    DrawCentredText(painter, badge.adjusted(1, 1, 0, 0), minutes, 10, Qt::black, true);
    return arrow;
}

} // namespace

void RegisterCursorArtwork(CQtImages& images) {
    images.RegisterCursor(std::string(COpHoursCtrl::kHandCursor), Hand(), QPoint(10, 1));
    images.RegisterCursor(std::string(COpHoursCtrl::kHourCursor), MarkedArrow("60"), QPoint(0, 0));
    images.RegisterCursor(std::string(COpHoursCtrl::kHalfHourCursor), MarkedArrow("30"), QPoint(0, 0));
    images.RegisterCursor(std::string(COpHoursCtrl::kQuarterHourCursor), MarkedArrow("15"), QPoint(0, 0));
}
