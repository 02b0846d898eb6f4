// ui/Canvas.cpp: the bound on the texts a canvas measures and draws.
#include "ui/Canvas.h"

#include "ui/CanvasText.h"

CSize CCanvas::GetTextExtent(std::string_view text) {
    return ShownLength(text) == text.size() ? MeasureText(text) : MeasureText(ShownText(text));
}

void CCanvas::DrawText(CPoint anchor, std::string_view text) {
    if (ShownLength(text) == text.size()) {
        PaintText(anchor, text);
    } else {
        PaintText(anchor, ShownText(text));
    }
}
