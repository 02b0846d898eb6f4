// results/EvalTableDraw.cpp: the evaluation table's green and red row bands.
#include "results/EvalTable.h"

namespace {

struct CMarkColours {
    COLORREF light;
    COLORREF dark;
};

// Indexed [met][selected on screen].
constexpr CMarkColours kMarkColours[2][2] = {
    {{RGB(233, 197, 186), RGB(219, 185, 174)}, {RGB(244, 185, 115), RGB(222, 170, 108)}},
    {{RGB(210, 237, 216), RGB(185, 215, 191)}, {RGB(236, 240, 127), RGB(211, 215, 115)}},
};

} // namespace

COLORREF CEvalTable::BandColour(int band, bool selectedOnScreen) const {
    const int row = band == 0 ? 0 : band - 1;
    const CMarkColours& colours = kMarkColours[GetMark(row) != 0 ? 1 : 0][selectedOnScreen ? 1 : 0];
    return row % 2 == 0 ? colours.light : colours.dark;
}
