// results/BarDraw.cpp: how the viewer stacks one bar's values.
#include "results/Bar.h"

#include "results/ChartScale.h"
#include "ui/Canvas.h"

#include <cmath>

// Stacks positive values upward from the zero line and negative ones downward, each sign with its
// own running edge, so a rectangle begins where the last of its sign ended.
void CBar::Draw(CCanvas& canvas, const CRect& area, int zero, float minimum, float maximum) const {
    const bool usable = std::isfinite(maximum - minimum) && maximum > minimum;
    int up = zero;
    int down = zero;
    for (std::size_t i = 0; i < values.size() && usable; ++i) {
        const float value = values[i];
        // Skipping values the axis has no side for also keeps the divisors below from being zero.
        if (!std::isfinite(value) || value == 0 || (value > 0 && maximum <= 0) ||
            (value < 0 && minimum >= 0)) {
            continue;
        }
        canvas.SelectBrush(CBrush{BrushStyle::Solid, colours[i]});
        if (value > 0) {
            // With 200 units above zero and a maximum of 50, a value of 10 is 40 units high.
            const int top = up - ToDeviceUnits(static_cast<float>(zero - area.top) * value / maximum);
            canvas.DrawRectangle(CRect(area.left, top, area.right, up));
            up = top;
        } else {
            const int bottom = down + ToDeviceUnits(static_cast<float>(area.bottom - zero) * value / minimum);
            canvas.DrawRectangle(CRect(area.left, down, area.right, bottom));
            down = bottom;
        }
    }
}
