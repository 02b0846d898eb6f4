// qt/ProgramArtworkParts.cpp: bevels, centred labels and arrows of the control pictures.
#include "qt/ProgramArtworkParts.h"

#include <QFont>
#include <QPolygon>

namespace artwork {

QImage Blank(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QImage PressedFace(QSize size, const std::function<void(QPainter&, const QRect&)>& content) {
    QImage image = Blank(size, kFace);
    QPainter painter(&image);
    const QRect face(0, 0, size.width() - 1, size.height() - 1);
    DrawBevel(painter, face, true, kPressedFace);
    content(painter, face.translated(1, 1));
    return image;
}

void DrawBevel(QPainter& painter, const QRect& box, bool pressed, const QColor& face) {
    painter.fillRect(box, face);
    const QColor& topLeft = pressed ? kShadow : kLight;
    const QColor& bottomRight = pressed ? kLight : kShadow;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}

void DrawCentredText(QPainter& painter, const QRect& box, const QString& text, int pixels, const QColor& colour,
                     bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawArrow(QPainter& painter, const QRect& box, bool pointsRight, const QColor& colour) {
    const int cy = box.center().y();
    const int half = std::min(box.width(), box.height()) / 3;
    const int cx = box.center().x();
    const QPolygon triangle = pointsRight ? QPolygon({QPoint(cx - half / 2, cy - half), QPoint(cx - half / 2, cy + half),
                                                      QPoint(cx + half, cy)})
                                          : QPolygon({QPoint(cx + half / 2, cy - half), QPoint(cx + half / 2, cy + half),
                                                      QPoint(cx - half, cy)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
}

} // namespace artwork
