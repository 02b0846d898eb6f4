// results/EnergyMark2ChartDraw.cpp: how the viewer lays out and draws the energy-label grid.
#include "results/EnergyMark2Chart.h"

#include "platform/Numbers.h"
#include "results/ChartFrame.h"
#include "results/EnergyMarkTexts.h"
#include "results/HeatingMark.h"
#include "results/ItemView.h"

#include <algorithm>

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

int CEnergyMark2Chart::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    gridPenWidth = std::max(1, view.MmToDeviceX(0.1));
    const int halfWidth = view.MmToDeviceX(10.0 / 2);
    const int halfHeight = view.MmToDeviceY(7.0 / 2);
    marker = CRect(-halfWidth, -halfHeight, halfWidth, halfHeight);
    canvas.SelectFont(view.GetFonts().body);
    const CSize rowCaption = canvas.GetTextExtent(kGradeCaption);
    const CSize columnCaption = canvas.GetTextExtent(kHeatingShareCaption);
    textHeight = rowCaption.cy;
    int labelWidth = rowCaption.cx;
    for (const std::string& label : rowLabels) {
        labelWidth = std::max(labelWidth, canvas.GetTextExtent(label).cx);
    }
    grid.top = topLeft.y + 2 * canvas.GetTextExtent(title).cy;
    grid.left = topLeft.x + labelWidth;
    grid.right = topLeft.x + width - columnCaption.cx;
    grid.bottom = grid.top + view.MmToDeviceY(kGridHeightMm);
    // The two lines under the captions belong to the item: nothing it draws lies below its
    // rectangle, where the page's foot may begin.
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + width, grid.bottom + 4 * columnCaption.cy + textHeight);
    return rect.bottom;
}

void CEnergyMark2Chart::Draw(CCanvas& canvas, const CRect& visible) {
    const CReportFonts& fonts = View().GetFonts();
    const std::optional<CRect> shown =
        BeginChart(canvas, rect, visible, ShowsSelection(canvas), fonts, title);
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
    canvas.DrawText({shown->left, shown->bottom - 2 * textHeight},
                    FormatDecimalComma(kDeliveredEnergyFormat, figure));
    canvas.DrawText({shown->left, shown->bottom - textHeight},
                    FormatDecimalComma(kHeatingShareFormat, heatingShare));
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
    canvas.DrawText(box.TopLeft(), kGradeCaption);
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
                              {centre.x, house.top - static_cast<int>(house.Height() / 1.5)},
                              {house.right, house.top},
                              {house.right, house.bottom}};
    canvas.SelectPen(CPen{PenStyle::None, 0, kBlack});
    canvas.SelectBrush(CBrush{BrushStyle::Solid, kColumnColours[static_cast<std::size_t>(column)]});
    canvas.DrawPolygon(outline);
    canvas.SetTextColour(kWhite);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Bottom);
    canvas.DrawText({centre.x, house.bottom}, std::string(1, static_cast<char>('A' + row)));
}
