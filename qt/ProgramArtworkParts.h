// qt/ProgramArtworkParts.h: the pictures of the page controls, and the pieces they are drawn from.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>

class CQtImages;

// Each registers its control's bitmaps (and the dials their pointer shapes) in `images`.
void RegisterCalendarArtwork(CQtImages& images);
void RegisterDialArtwork(CQtImages& images);
void RegisterCursorArtwork(CQtImages& images);
void RegisterHorizonArtwork(CQtImages& images);
void RegisterWindowArtwork(CQtImages& images);
void RegisterVentilationArtwork(CQtImages& images);

namespace artwork {

inline const QColor kFace(236, 233, 216);
inline const QColor kPressedFace(214, 210, 190);
inline const QColor kLight(255, 255, 255);
inline const QColor kShadow(150, 146, 128);
inline const QColor kDark(64, 64, 64);
inline const QColor kDisabledText(168, 168, 160);

// An opaque picture of `size` filled with `fill`.
QImage Blank(QSize size, const QColor& fill);
// A button pressed in, as a bitmap of `size` whose last column and row its rectangle cuts off:
// `content` draws into the face moved one pixel down and right.
QImage PressedFace(QSize size, const std::function<void(QPainter&, const QRect&)>& content);
// A button face in `box`: raised (light top and left edges) or pressed in (dark top and left).
void DrawBevel(QPainter& painter, const QRect& box, bool pressed, const QColor& face);
// `text` centred in `box`, in the program's sans-serif face of `pixels` height.
void DrawCentredText(QPainter& painter, const QRect& box, const QString& text, int pixels, const QColor& colour,
                     bool bold = false);
// A filled triangle in `box` pointing left or right.
void DrawArrow(QPainter& painter, const QRect& box, bool pointsRight, const QColor& colour);

} // namespace artwork
