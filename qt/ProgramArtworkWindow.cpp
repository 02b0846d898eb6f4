// qt/ProgramArtworkWindow.cpp: the window page's sketches: the window with its frame, and the window
// in its wall with and without overhang and fins.
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"

#include <QPolygon>

namespace {

using namespace artwork;

constexpr int kWindowSketch = 520;
constexpr QSize kWindowSketchSize(120, 120); // [px]
constexpr QSize kSketchSize(96, 96);         // [px]
const QColor kWall(214, 200, 176);
const QColor kGlass(170, 205, 235);
const QColor kFrameColour(120, 90, 60);
const QColor kProjection(110, 110, 110);

// The pane in its frame, the frame `frame` pixels wide.
void DrawWindow(QPainter& painter, const QRect& outer, int frame) {
    painter.fillRect(outer, kFrameColour);
    painter.fillRect(outer.adjusted(frame, frame, -frame, -frame), kGlass);
    painter.setPen(QPen(kDark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer);
}

QImage WindowSketch() {
    QImage image = Blank(kWindowSketchSize, kFace);
    QPainter painter(&image);
    DrawWindow(painter, QRect(25, 15, 70, 90), 8);
    return image;
}

enum class Part { Overhang, RightFin, LeftFin };

// The window in a piece of wall seen from outside, with the part drawn or left out.
QImage ProjectionSketch(Part part, bool with) {
    QImage image = Blank(kSketchSize, kWall);
    QPainter painter(&image);
    DrawWindow(painter, QRect(30, 30, 36, 46), 4);
    if (!with) {
        return image;
    }
    painter.setPen(QPen(kDark, 1));
    painter.setBrush(kProjection);
    switch (part) {
    case Part::Overhang:
        painter.drawPolygon(QPolygon({QPoint(16, 20), QPoint(80, 20), QPoint(88, 12), QPoint(24, 12)}));
        break;
    case Part::RightFin: // seen from outside, the right side
        painter.drawPolygon(QPolygon({QPoint(74, 24), QPoint(74, 84), QPoint(84, 90), QPoint(84, 30)}));
        break;
    case Part::LeftFin:
        painter.drawPolygon(QPolygon({QPoint(22, 24), QPoint(22, 84), QPoint(12, 90), QPoint(12, 30)}));
        break;
    }
    return image;
}

} // namespace

void RegisterWindowArtwork(CQtImages& images) {
    images.Register(kWindowSketch, WindowSketch());
    const struct {
        int with;
        int without;
        Part part;
    } sketches[] = {{259, 530, Part::Overhang}, {525, 528, Part::RightFin}, {526, 529, Part::LeftFin}};
    for (const auto& sketch : sketches) {
        images.Register(sketch.with, ProjectionSketch(sketch.part, true));
        images.Register(sketch.without, ProjectionSketch(sketch.part, false));
    }
}
