// qt/ProgramArtworkHorizon.cpp: the sky pictures behind the horizon grids, with the grid's cells and row
// buttons, and the row buttons pressed in, each arrow pointing into its row.
#include "pages/HorizonCtrl.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"

#include <QLinearGradient>
#include <QPolygon>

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

} // namespace

void RegisterHorizonArtwork(CQtImages& images) {
    for (int row = 0; row < CHorizonCtrl::kRows; ++row) {
        images.Register(CHorizonCtrl::kPressedButtonIds[static_cast<std::size_t>(row)], PressedButton(row));
    }
    images.Register(kWallSky, Sky(QString()));
    images.Register(kNorthSky, Sky(QStringLiteral("N")));
    images.Register(kSouthSky, Sky(QStringLiteral("S")));
}
