// results/EnergyMarkChartDraw.cpp: how the viewer lays out and draws the older energy-label scale.
#include "results/EnergyMarkChart.h"

#include "platform/Numbers.h"
#include "results/ItemView.h"

namespace {

// Colours of the grades A to G; F and G are green as the scale was issued.
constexpr std::array<COLORREF, 7> kScaleColours{RGB(16, 146, 59),  RGB(77, 174, 48),  RGB(196, 210, 16),
                                                RGB(247, 234, 24), RGB(249, 184, 19), RGB(35, 113, 0),
                                                RGB(4, 175, 123)};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace

int CEnergyMarkChart::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    heights = MeasureTitle(canvas, View().GetFonts(), title);
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + width,
                 topLeft.y + 2 * heights.heading2 + 10 * heights.heading1 + 2 * heights.body);
    return rect.bottom;
}

void CEnergyMarkChart::Draw(CCanvas& canvas, const CRect& visible) {
    const CReportFonts& fonts = View().GetFonts();
    const std::optional<CRect> shown =
        BeginChart(canvas, rect, visible, ShowsSelection(canvas), fonts, title);
    if (!shown) {
        return;
    }
    const int left = shown->left;
    int rowTop = shown->top + 2 * heights.heading2;
    canvas.SelectFont(fonts.body);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({left, rowTop}, kEfficientText);
    rowTop += heights.body / 2 + heights.body;
    const int m = heights.heading1;
    const int grade = GradeLetter(figure, limits, EGradeRule::LimitIncluded).front() - 'A';
    canvas.SetTextColour(kWhite);
    canvas.SelectPen(CPen{PenStyle::None, 0, kBlack});
    for (int i = 0; i < static_cast<int>(kScaleColours.size()); ++i) {
        DrawRow(canvas, left, rowTop, i, i == grade);
        rowTop += m + m / 4;
    }
    canvas.SetTextColour(kBlack);
    canvas.SelectFont(fonts.body);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({left, rowTop}, kInefficientText);
    canvas.SelectFont(fonts.heading2);
    canvas.DrawText({left, rowTop + 2 * heights.body}, FormatDecimalComma("%.2f kWh/m²", figure));
}

// One grade's bar and arrow head with its limit and letter; the building's row also gets the
// black arrow pointing at it.
void CEnergyMarkChart::DrawRow(CCanvas& canvas, int left, int rowTop, int row, bool building) const {
    const CReportFonts& fonts = View().GetFonts();
    const int m = heights.heading1;
    const COLORREF colour = kScaleColours[static_cast<std::size_t>(row)];
    const int barRight = left + (row + 5) * m;
    canvas.FillRect(CRect(left, rowTop, barRight, rowTop + m), colour);
    canvas.SelectBrush(CBrush{BrushStyle::Solid, colour});
    const CPoint head[] = {{left + (7 + row) * m, rowTop},
                           {left + (8 + row) * m, rowTop + m / 2},
                           {left + (7 + row) * m, rowTop + m}};
    canvas.DrawPolygon(head);
    const bool last = row + 1 == static_cast<int>(kScaleColours.size());
    const float limit = limits[static_cast<std::size_t>(last ? row - 1 : row)];
    canvas.SelectFont(fonts.heading2);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({left, rowTop}, FormatDecimalComma(last ? " > %.2f kWh/m²" : " <= %.2f kWh/m²", limit));
    canvas.SelectFont(fonts.heading1);
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    const std::string letter(1, static_cast<char>('A' + row));
    canvas.DrawText({barRight, rowTop}, letter);
    if (!building) {
        return;
    }
    canvas.SelectBrush(CBrush{BrushStyle::Solid, kBlack});
    const CPoint arrow[] = {{left + 16 * m, rowTop},
                            {left + 15 * m, rowTop},
                            {left + 14 * m, rowTop + m / 2},
                            {left + 15 * m, rowTop + m},
                            {left + 16 * m, rowTop + m}};
    canvas.DrawPolygon(arrow);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({left + 15 * m, rowTop}, letter);
}
