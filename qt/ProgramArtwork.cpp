// qt/ProgramArtwork.cpp: the emblem, a house under the sun on the program's blue, and the registration of
// the programs' artwork.
#include "qt/ProgramArtwork.h"

#include "app/AboutDlg.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"
#include "results/Header.h"
#include "viewer/ViewerAboutDlg.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int kEmblemSize = 64; // [px]

// The emblem is drawn on a 64-pixel grid and scaled to `size`.
QImage DrawEmblem(int size) {
    QImage emblem(size, size, QImage::Format_ARGB32);
    emblem.fill(Qt::transparent);
    QPainter painter(&emblem);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / double(kEmblemSize), size / double(kEmblemSize));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 84, 140));
    painter.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    painter.setBrush(QColor(250, 200, 60));
    painter.drawEllipse(QPointF(46, 17), 8, 8);
    painter.setBrush(QColor(245, 245, 240));
    const QPolygonF house{{10, 34}, {28, 18}, {46, 34}, {42, 34}, {42, 54}, {14, 54}, {14, 34}};
    painter.drawPolygon(house);
    painter.setBrush(QColor(200, 70, 50));
    painter.drawRect(QRectF(24, 40, 8, 14));
    return emblem;
}

} // namespace

void RegisterProgramArtwork(CQtImages& images) {
    images.Register(CAboutDlg::kPictureId, DrawEmblem(kEmblemSize));
    RegisterCalendarArtwork(images);
    RegisterDialArtwork(images);
    RegisterCursorArtwork(images);
    RegisterHorizonArtwork(images);
    RegisterWindowArtwork(images);
    RegisterVentilationArtwork(images);
}

void RegisterViewerArtwork(CQtImages& images) {
    images.Register(CViewerAboutDlg::kPictureId, DrawEmblem(kEmblemSize));
    images.Register(CHeader::kBuiltInLogoId, DrawEmblem(CHeader::kBuiltInLogoSize));
}
