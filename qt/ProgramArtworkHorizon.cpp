// qt/ProgramArtworkHorizon.cpp: the sky pictures behind the horizon grids, with the grid's cells and row
// buttons, and the row buttons pressed in, each arrow pointing into its row; the solar panel's
// horizon sectors.
#include "pages/HorizonCtrl.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"
#include "shell/PagePictures.h"

#include <QLinearGradient>
#include <QPolygon>

#include <cmath>

namespace {

using namespace artwork;

// Rows 0, 2, ... have their button left of the grid, the others right of it.
QImage PressedButton(int row) {
    const QSize size(CHorizonCtrl::kButtonSize.cx, CHorizonCtrl::kButtonSize.cy);
    return PressedFace(size, [row](QPainter& painter, const QRect& face) {
        DrawArrow(painter, face, row % 2 == 0, kDark);
    });
}

// The wall's sky, and the roof's towards north and south.
constexpr int kWallSky = 227;
constexpr int kNorthSky = 266;
constexpr int kSouthSky = 267;
constexpr QSize kSkySize(246, 175); // [px]

// A sky fading to white at the horizon over a strip of ground, the cells outlined where the
// control fills them, and the row buttons raised; `mark` names the direction, when given.
QImage Sky(const QString& mark) {
    QImage image = Blank(kSkySize, kFace);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, kSkySize.height());
    sky.setColorAt(0, QColor(120, 170, 225));
    sky.setColorAt(0.9, QColor(235, 244, 252));
    painter.fillRect(QRect(22, 0, 202, 166), sky);
    painter.fillRect(QRect(22, 166, 202, 9), QColor(130, 150, 95));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 110, 140), 1));
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < CHorizonCtrl::kCells; ++k) {
        QPolygon cell;
        for (const CPoint& corner : CHorizonCtrl::CellCorners(k)) {
            cell << QPoint(corner.x, corner.y);
        }
        painter.drawPolygon(cell);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t row = 0; row < CHorizonCtrl::kButtonRects.size(); ++row) {
        const CRect& r = CHorizonCtrl::kButtonRects[row];
        const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
        DrawBevel(painter, box, false, kFace);
        DrawArrow(painter, box.adjusted(3, 2, -3, -2), row % 2 == 0, kDark);
    }
    if (!mark.isEmpty()) {
        DrawCentredText(painter, QRect(100, 2, 46, 18), mark, 14, kDark, true);
    }
    return image;
}

// The point at compass bearing `degrees` (0 north, 90 east) and `radius` from `centre`.
QPointF OnBearing(QPointF centre, double radius, double degrees) {
    const double radians = degrees * 3.14159265358979 / 180;
    return {centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians)};
}

// The solar panel's eight horizon sectors seen from above, north up: sector 1 from north to
// north-east, then clockwise, each numbered, with the compass points outside the circle.
QImage Sectors() {
    const QSize size(kSolarSectorPictureSize.cx, kSolarSectorPictureSize.cy);
    QImage image = Blank(size, kFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = size.width() / 2.0 - 18;
    painter.setPen(QPen(QColor(90, 110, 140), 1));
    painter.setBrush(QColor(235, 244, 252));
    painter.drawEllipse(centre, radius, radius);
    for (int sector = 0; sector < 8; ++sector) {
        painter.drawLine(centre, OnBearing(centre, radius, 45.0 * sector));
        const QPointF middle = OnBearing(centre, radius * 0.62, 45.0 * sector + 22.5);
        DrawCentredText(painter, QRect(middle.toPoint() - QPoint(9, 8), QSize(18, 16)), QString::number(sector + 1),
                        12, kDark, true);
    }
    const char* const points[] = {"N", "Ø", "S", "V"};
    for (int i = 0; i < 4; ++i) {
        const QPointF at = OnBearing(centre, radius + 9, 90.0 * i);
        DrawCentredText(painter, QRect(at.toPoint() - QPoint(8, 8), QSize(16, 16)), QString::fromUtf8(points[i]), 11,
                        kDark);
    }
    painter.setBrush(QColor(70, 90, 130));
    painter.drawEllipse(centre, 3, 3);
    return image;
}

} // namespace

void RegisterHorizonArtwork(CQtImages& images) {
    for (int row = 0; row < CHorizonCtrl::kRows; ++row) {
        images.Register(CHorizonCtrl::kPressedButtonIds[static_cast<std::size_t>(row)], PressedButton(row));
    }
    images.Register(kWallSky, Sky(QString()));
    images.Register(kNorthSky, Sky(QStringLiteral("N")));
    images.Register(kSouthSky, Sky(QStringLiteral("S")));
    images.Register(kSolarSectorPictureId, Sectors());
}
