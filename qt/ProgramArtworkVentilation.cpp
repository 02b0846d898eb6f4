// qt/ProgramArtworkVentilation.cpp: the diagram of the air-handling unit on the ventilation pages: the
// ducts, the unit's casing, heat exchanger, coils and fans, and the extract duct alone.
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"

#include <QPolygon>

#include <algorithm>

namespace {

using namespace artwork;

// Draws the pictures of the air-handling unit in code and files each under its number in the image
// store, which happens when RegisterVentilationArtwork runs. The ducts are opaque pictures of one
// common size, and the extract duct is drawn by one routine, so it lies at the same place in both.
// The unit's parts are small separate images that start out transparent, so what a part leaves
// undrawn keeps no colour of its own.
constexpr QSize kDiagramSize(240, 96); // [px]
const QColor kDuct(200, 200, 196);
const QColor kSupplyAir(90, 140, 200);
const QColor kExtractAir(190, 120, 60);
const QColor kHeating(210, 70, 50);
const QColor kCooling(60, 120, 210);
const QColor kCasing(120, 120, 116);

// An arrow along a duct from `from` to `to` at height `y`.
void DrawFlowArrow(QPainter& painter, int from, int to, int y, const QColor& colour) {
    painter.setPen(QPen(colour, 2));
    painter.drawLine(from, y, to, y);
    const int head = to > from ? -5 : 5;
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon({QPoint(to, y), QPoint(to + head, y - 4), QPoint(to + head, y + 4)}));
}

void DrawExtractDuct(QPainter& painter) {
    painter.fillRect(QRect(0, 66, 240, 20), kDuct);
    // Runs from right to left, against the supply air; y = 76 is the middle of the duct's 66 to
    // 86.
    DrawFlowArrow(painter, 236, 6, 76, kExtractAir);
    DrawCentredText(painter, QRect(2, 86, 60, 10), "Avkast", 9, kDark);
    DrawCentredText(painter, QRect(178, 86, 60, 10), "Avtrekk", 9, kDark);
}

QImage Diagram() {
    QImage image = Blank(kDiagramSize, kFace);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 8, 240, 20), kDuct);
    DrawFlowArrow(painter, 4, 234, 18, kSupplyAir);
    DrawCentredText(painter, QRect(2, 30, 60, 10), "Uteluft", 9, kDark);
    DrawCentredText(painter, QRect(178, 30, 60, 10), "Tilluft", 9, kDark);
    DrawExtractDuct(painter);
    return image;
}

QImage ExtractOnly() {
    QImage image = Blank(kDiagramSize, kFace);
    QPainter painter(&image);
    DrawExtractDuct(painter);
    return image;
}

QImage Transparent(QSize size) {
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage Casing() {
    QImage image = Transparent(QSize(102, 22));
    QPainter painter(&image);
    painter.setPen(QPen(kCasing, 2));
    // The pen reaches one pixel to each side of the line, so this rectangle just fills the 102 x
    // 22 image; an outline at 0 would be cut.
    painter.drawRect(QRect(1, 1, 100, 20));
    return image;
}

// The plate exchanger: a square turned on its edge between the two ducts.
QImage HeatExchanger() {
    QImage image = Transparent(QSize(36, 83));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(4, 0, 28, 83), QColor(230, 226, 210));
    painter.setPen(QPen(kDark, 1));
    painter.drawRect(QRect(4, 0, 27, 82));
    painter.drawLine(4, 0, 31, 82);
    painter.drawLine(31, 0, 4, 82);
    return image;
}

// A coil: a tube bent to and fro in the colour of what it does.
QImage Coil(QSize size, const QColor& colour) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setPen(QPen(colour, 2));
    const int w = size.width();
    // Each turn ends at the left where the next begins, so the tube is unbroken. At height 23 or
    // 22, y takes 3, 7, 11 and 15, and the tube ends at 19, clear of the lower edge.
    for (int y = 3; y + 4 < size.height(); y += 4) {
        painter.drawLine(2, y, w - 3, y + 2);
        painter.drawLine(w - 3, y + 2, 2, y + 4);
    }
    painter.setPen(QPen(kDark, 1));
    painter.drawRect(QRect(0, 0, w - 1, size.height() - 1));
    return image;
}

// A fan: its wheel with three blades.
QImage Fan(QSize size, const QColor& colour) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The largest circle that leaves a pixel free at the edges: 22 x 26 gives d = 20 at (1, 3), 22
    // x 19 gives d = 17 at (2, 1).
    const int d = std::min(size.width(), size.height()) - 2;
    const QRect wheel((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    painter.setPen(QPen(kDark, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(wheel);
    painter.setBrush(colour);
    for (int blade = 0; blade < 3; ++blade) {
        // Qt counts angles in sixteenths of a degree: the blades start at 0, 120 and 240 degrees
        // and span 50 each, which leaves gaps of 70.
        painter.drawPie(wheel.adjusted(2, 2, -2, -2), blade * 120 * 16, 50 * 16);
    }
    return image;
}

} // namespace

void RegisterVentilationArtwork(CQtImages& images) {
    images.Register(240, Diagram());
    images.Register(247, ExtractOnly());
    images.Register(246, Casing());
    images.Register(243, HeatExchanger());
    images.Register(245, Coil(QSize(23, 23), kHeating));
    images.Register(244, Coil(QSize(23, 22), kCooling));
    images.Register(241, Fan(QSize(22, 26), kExtractAir));
    images.Register(242, Fan(QSize(22, 19), kSupplyAir));
}
