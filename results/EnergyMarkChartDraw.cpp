// results/EnergyMarkChartDraw.cpp: how the viewer lays out and draws the older energy-label scale.
#include "results/EnergyMarkChart.h"

#include "platform/Numbers.h"
#include "results/ItemView.h"

#include <algorithm>

namespace {

// Colours of the grades A to G; F and G are green as the scale was issued.
constexpr std::array<COLORREF, CEnergyMarkChart::kGrades> kScaleColours{
    RGB(16, 146, 59),  RGB(77, 174, 48), RGB(196, 210, 16), RGB(247, 234, 24),
    RGB(249, 184, 19), RGB(35, 113, 0),  RGB(4, 175, 123)};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kFirstBarUnits = 5;  // grade A's bar is 5 m long, each next one m longer
constexpr int kArrowEndUnits = 16; // the building's arrow ends 16 m from the left

} // namespace

// The unit m of the bars is the heading-1 line, or more where the first bar would not hold its limit
// (heading 2) and its letter (heading 1) 2 mm apart; the item is as wide as its arrow and its texts
// need where the band is narrower, so that the page makes it smaller as a whole. The title, at its
// own font, widens it as far as the page's room and is cut short beyond that.
int CEnergyMarkChart::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    const CReportFonts& fonts = view.GetFonts();
    heights = MeasureTitle(canvas, fonts, title);
    const int limitWidth = WidestText(canvas, RowLimits());
    const int figureWidth = canvas.GetTextExtent(FigureText()).cx;
    canvas.SelectFont(fonts.heading1);
    const int letterWidth =
        WidestText(canvas, std::array<std::string, kGrades>{"A", "B", "C", "D", "E", "F", "G"});
    canvas.SelectFont(fonts.body);
    const int captionWidth = WidestText(canvas, std::array<std::string, 2>{kEfficientText, kInefficientText});
    const int firstBar = limitWidth + view.MmToDeviceX(2) + letterWidth;
    rowHeight =
        std::max({heights.heading1, heights.heading2, (firstBar + kFirstBarUnits - 1) / kFirstBarUnits});
    CChartTitle fitted = FitTitle(canvas, view, title, GetSharedTitleBeginning(),
                                  std::max({width, kArrowEndUnits * rowHeight, figureWidth, captionWidth}));
    shownTitle = std::move(fitted.shown);
    titleHeight = canvas.GetTextExtent(shownTitle.text).cy;
    const int rows = kGrades * (rowHeight + rowHeight / 4);
    const int height =
        titleHeight + std::max(heights.heading2 + 10 * rowHeight + 2 * heights.body,
                               2 * heights.heading2 + heights.body / 2 + 3 * heights.body + rows);
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + fitted.width, topLeft.y + height);
    return rect.bottom;
}

std::string CEnergyMarkChart::RowLimit(int row) const {
    const bool last = row + 1 == kGrades;
    const float limit = limits[static_cast<std::size_t>(last ? row - 1 : row)];
    return FormatDecimalComma(last ? " > %.2f kWh/m²" : " <= %.2f kWh/m²", limit);
}

std::array<std::string, CEnergyMarkChart::kGrades> CEnergyMarkChart::RowLimits() const {
    std::array<std::string, kGrades> texts;
    for (int row = 0; row < kGrades; ++row) {
        texts[static_cast<std::size_t>(row)] = RowLimit(row);
    }
    return texts;
}

std::string CEnergyMarkChart::FigureText() const {
    return FormatDecimalComma("%.2f kWh/m²", figure);
}

void CEnergyMarkChart::Draw(CCanvas& canvas, const CRect& visible) {
    const CReportFonts& fonts = View().GetFonts();
    const std::optional<CRect> shown = BeginChart(canvas, rect, visible, ShowsSelection(canvas), shownTitle);
    if (!shown) {
        return;
    }
    const int left = shown->left;
    int rowTop = shown->top + titleHeight + heights.heading2;
    canvas.SelectFont(fonts.body);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({left, rowTop}, kEfficientText);
    rowTop += heights.body / 2 + heights.body;
    const int m = rowHeight;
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
    canvas.DrawText({left, rowTop + 2 * heights.body}, FigureText());
}

// One grade's bar and arrow head with its limit and letter; the building's row also gets the
// black arrow pointing at it.
void CEnergyMarkChart::DrawRow(CCanvas& canvas, int left, int rowTop, int row, bool building) const {
    const CReportFonts& fonts = View().GetFonts();
    const int m = rowHeight;
    const COLORREF colour = kScaleColours[static_cast<std::size_t>(row)];
    const int barRight = left + (row + kFirstBarUnits) * m;
    canvas.FillRect(CRect(left, rowTop, barRight, rowTop + m), colour);
    canvas.SelectBrush(CBrush{BrushStyle::Solid, colour});
    const CPoint head[] = {{left + (7 + row) * m, rowTop},
                           {left + (8 + row) * m, rowTop + m / 2},
                           {left + (7 + row) * m, rowTop + m}};
    canvas.DrawPolygon(head);
    canvas.SelectFont(fonts.heading2);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({left, rowTop}, RowLimit(row));
    canvas.SelectFont(fonts.heading1);
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    const std::string letter(1, static_cast<char>('A' + row));
    canvas.DrawText({barRight, rowTop}, letter);
    if (!building) {
        return;
    }
    canvas.SelectBrush(CBrush{BrushStyle::Solid, kBlack});
    const int end = left + kArrowEndUnits * m;
    const CPoint arrow[] = {{end, rowTop},
                            {end - m, rowTop},
                            {end - 2 * m, rowTop + m / 2},
                            {end - m, rowTop + m},
                            {end, rowTop + m}};
    canvas.DrawPolygon(arrow);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({end - m, rowTop}, letter);
}
