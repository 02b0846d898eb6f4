// qt/ProgramArtworkHorizon.cpp: the horizon control's row buttons pressed in, each arrow pointing into
// its row.
#include "pages/HorizonCtrl.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"

namespace {

using namespace artwork;

// Rows 0, 2, ... have their button left of the grid, the others right of it.
QImage PressedButton(int row) {
    const QSize size(CHorizonCtrl::kButtonSize.cx, CHorizonCtrl::kButtonSize.cy);
    return PressedFace(size, [row](QPainter& painter, const QRect& face) {
        DrawArrow(painter, face, row % 2 == 0, kDark);
    });
}

} // namespace

void RegisterHorizonArtwork(CQtImages& images) {
    for (int row = 0; row < CHorizonCtrl::kRows; ++row) {
        images.Register(CHorizonCtrl::kPressedButtonIds[static_cast<std::size_t>(row)], PressedButton(row));
    }
}
