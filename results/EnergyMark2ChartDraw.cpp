// results/EnergyMark2ChartDraw.cpp: how the viewer lays out and draws the energy-label grid.
#include "results/EnergyMark2Chart.h"

#include "platform/Numbers.h"
#include "results/ChartFrame.h"
#include "results/EnergyMarkTexts.h"
#include "results/HeatingMark.h"
#include "results/ItemView.h"

#include <algorithm>
#include <array>

namespace {

// Colours of the heating-mark columns, worst first.
constexpr std::array<COLORREF, CEnergyMark2Chart::kColumns> kColumnColours{
    RGB(171, 0, 19), RGB(205, 88, 0), RGB(227, 195, 0), RGB(123, 175, 4), RGB(0, 113, 35)};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr double kGridHeightMm = 100;

} // namespace

int CEnergyMark2Chart::FindGrade() const {
    return GradeLetter(figure, limits, EGradeRule::LimitIncluded).front() - 'A';
}

int CEnergyMark2Chart::FindColumn() const {
    return HeatingMarkColumn(heatingShare);
}

std::array<std::string, 2> CEnergyMark2Chart::FigureLines() const {
    return {FormatDecimalComma(kDeliveredEnergyFormat, figure),
            FormatDecimalComma(kHeatingShareFormat, heatingShare)};
}

// The house is 10 mm × 7 mm, larger where its heading-1 letter would stand out of it: its walls
// are then 3/5 of the letter's height, the roof the rest.
void CEnergyMark2Chart::SizeMarker(CSize letter) {
    const IItemView& view = View();
    const int halfHeight = std::max(view.MmToDeviceY(7.0 / 2), (3 * letter.cy + 9) / 10);
    const int halfWidth = std::max(view.MmToDeviceX(10.0 / 2), halfHeight * 10 / 7);
    marker = CRect(-halfWidth, -halfHeight, halfWidth, halfHeight);
    roof = static_cast<int>(marker.Height() / 1.5);
}

// The item takes the width its texts need where the band is narrower, so that the page makes it
// smaller as a whole: the row labels beside the grid, each column as wide as its label and the
// house, the column-axis caption right of the grid, and the figures' lines. The title, at its own
// font, widens it as far as the page's room and is cut short beyond that. The rows are as tall as a
// label or the house needs, and the row-axis caption stands beside the title where the title leaves
// it room, else under it.
int CEnergyMark2Chart::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    const CReportFonts& fonts = view.GetFonts();
    gridPenWidth = std::max(1, view.MmToDeviceX(0.1));
    const int gapX = view.MmToDeviceX(2);
    const int gapY = view.MmToDeviceY(2);
    canvas.SelectFont(fonts.heading1);
    SizeMarker(canvas.GetTextExtent(std::string(1, static_cast<char>('A' + FindGrade()))));
    canvas.SelectFont(fonts.body);
    const CSize rowCaption = canvas.GetTextExtent(kGradeCaption);
    const int columnCaption = canvas.GetTextExtent(kHeatingShareCaption).cx;
    textHeight = rowCaption.cy;
    const int labelColumn = std::max(rowCaption.cx, WidestText(canvas, rowLabels)) + gapX;
    const int column = std::max(WidestText(canvas, columnLabels), marker.Width()) + gapX;
    CChartTitle fitted = FitTitle(canvas, view, title, GetSharedTitleBeginning(),
                                  std::max({width, labelColumn + kColumns * column + columnCaption,
                                            WidestText(canvas, FigureLines())}));
    shownTitle = std::move(fitted.shown);
    const CSize titleSize = canvas.GetTextExtent(shownTitle.text);
    const int itemWidth = fitted.width;
    const bool besideTitle = (itemWidth - titleSize.cx) / 2 >= rowCaption.cx + gapX;
    captionDrop = besideTitle ? 0 : titleSize.cy;
    const int headBottom = topLeft.y + std::max(titleSize.cy, captionDrop + textHeight);
    const int rowHeight = std::max(textHeight, marker.Height() + roof + gapY);
    const int gridHeight = std::max(view.MmToDeviceY(kGridHeightMm), kRows * rowHeight);
    // The house in the first row keeps its roof under the title.
    const int overhang = std::max(0, roof - marker.top - gridHeight / (2 * kRows));
    grid.top = std::max(topLeft.y + 2 * textHeight, headBottom + overhang);
    grid.left = topLeft.x + labelColumn;
    grid.right = topLeft.x + itemWidth - columnCaption;
    grid.bottom = grid.top + gridHeight;
    // The two lines under the captions belong to the item: nothing it draws lies below its
    // rectangle, where the page's foot may begin.
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + itemWidth, grid.bottom + 5 * textHeight);
    return rect.bottom;
}

void CEnergyMark2Chart::Draw(CCanvas& canvas, const CRect& visible) {
    const CReportFonts& fonts = View().GetFonts();
    const std::optional<CRect> shown = BeginChart(canvas, rect, visible, ShowsSelection(canvas), shownTitle);
    if (!shown) {
        return;
    }
    const CRect area = grid.Offset(shown->TopLeft() - rect.TopLeft());
    canvas.SelectFont(fonts.body);
    DrawGrid(canvas, *shown, area);
    canvas.SelectFont(fonts.heading1);
    DrawMarker(canvas, area);
    canvas.SelectFont(fonts.body);
    canvas.SetTextColour(kBlack);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    const std::array<std::string, 2> lines = FigureLines();
    canvas.DrawText({shown->left, shown->bottom - 2 * textHeight}, lines[0]);
    canvas.DrawText({shown->left, shown->bottom - textHeight}, lines[1]);
}

void CEnergyMark2Chart::DrawGrid(CCanvas& canvas, const CRect& box, const CRect& area) const {
    canvas.SelectPen(CPen{PenStyle::Dot, gridPenWidth, kBlack});
    canvas.SetTextColour(kBlack);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    const int rowHeight = area.Height() / kRows;
    for (int i = 0; i < kRows; ++i) {
        const int y = area.top + area.Height() / 14 + i * rowHeight;
        canvas.DrawLine({area.left, y}, {area.right, y});
        canvas.DrawText({box.left, y - textHeight / 2}, rowLabels[static_cast<std::size_t>(i)]);
    }
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    const int columnWidth = area.Width() / kColumns;
    for (int j = 0; j < kColumns; ++j) {
        const int x = area.left + area.Width() / 10 + j * columnWidth;
        canvas.DrawLine({x, area.top}, {x, area.bottom});
        canvas.DrawText({x, area.bottom}, columnLabels[static_cast<std::size_t>(j)]);
    }
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({box.left, box.top + captionDrop}, kGradeCaption);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Baseline);
    canvas.DrawText({area.right, area.bottom}, kHeatingShareCaption);
}

// A house in the building's cell, coloured by its column, with the grade letter in it.
void CEnergyMark2Chart::DrawMarker(CCanvas& canvas, const CRect& area) const {
    const int row = FindGrade();
    const int column = FindColumn();
    const CPoint centre{area.left + area.Width() / 10 + column * (area.Width() / kColumns),
                        area.top + area.Height() / 14 + row * (area.Height() / kRows)};
    const CRect house = marker.Offset(centre);
    const CPoint outline[] = {{house.left, house.bottom},
                              {house.left, house.top},
                              {centre.x, house.top - roof},
                              {house.right, house.top},
                              {house.right, house.bottom}};
    canvas.SelectPen(CPen{PenStyle::None, 0, kBlack});
    canvas.SelectBrush(CBrush{BrushStyle::Solid, kColumnColours[static_cast<std::size_t>(column)]});
    canvas.DrawPolygon(outline);
    canvas.SetTextColour(kWhite);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Bottom);
    canvas.DrawText({centre.x, house.bottom}, std::string(1, static_cast<char>('A' + row)));
}
