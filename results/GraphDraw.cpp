// results/GraphDraw.cpp: how the viewer lays out and draws a line graph, and its text form.
#include "results/Graph.h"

#include "results/ChartFrame.h"
#include "results/ChartScale.h"
#include "results/ItemView.h"

#include <algorithm>

namespace {

constexpr COLORREF kAxisColour = RGB(0, 0, 0);

} // namespace

void CGraph::MakeAxisLabels() {
    yLabels = MakeScaleLabels(yLabelFormat, yMinimum, yMaximum, yStep);
    xLabels = MakeScaleLabels(xLabelFormat, xMinimum, xMaximum, xStep);
}

int CGraph::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    gap2Y = view.MmToDeviceY(2);
    gap2X = view.MmToDeviceX(2);
    axisPenWidth = view.MmToDeviceX(0.5);
    gridPenWidth = std::max(1, view.MmToDeviceX(0.1));
    canvas.SelectFont(view.GetFonts().body);
    int labelWidth = canvas.GetTextExtent(yAxisTitle).cx;
    for (const std::string& label : yLabels) {
        labelWidth = std::max(labelWidth, canvas.GetTextExtent(label).cx);
    }
    const CSize xTitle = canvas.GetTextExtent(xAxisTitle);
    textHeight = xTitle.cy;
    const int titleLine = canvas.GetTextExtent(title).cy;
    plot.left = topLeft.x + labelWidth + gap2X;
    canvas.SelectFont(view.GetFonts().heading2);
    const CChartTitle head =
        PlaceChartTitle(canvas.GetTextExtent(title), topLeft.x, width, plot.left, titleLine);
    titleDrop = head.drop;
    plot.top = topLeft.y + 2 * titleLine + titleDrop;
    plot.right = topLeft.x + head.width - xTitle.cx;
    plot.bottom = plot.top + view.MmToDeviceY(BoundedMm(plotHeight));
    const int curveCount = static_cast<int>(curves.size());
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + head.width,
                 plot.bottom + (curveCount + 2) * textHeight + gap2Y);
    return rect.bottom;
}

void CGraph::Draw(CCanvas& canvas, const CRect& visible) {
    const CReportFonts& fonts = View().GetFonts();
    const std::optional<CRect> shown =
        BeginChart(canvas, rect, visible, ShowsSelection(canvas), fonts, title);
    if (!shown) {
        return;
    }
    const CRect& box = *shown;
    const CPoint shift = box.TopLeft() - rect.TopLeft();
    const CRect area = plot.Offset(shift);
    canvas.SelectFont(fonts.body);
    DrawAxes(canvas, area, box.top + titleDrop);
    CRect legend(area.left, area.bottom + textHeight + gap2Y, area.left + gap2X,
                 area.bottom + 2 * textHeight + gap2Y);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    const CPlotScale scale{area, xMinimum, xMaximum, yMinimum, yMaximum};
    int number = 1;
    for (const auto& curve : curves) {
        curve->Draw(canvas, scale, legend, axisPenWidth, number++);
        legend = legend.Offset({0, textHeight});
    }
}

void CGraph::DrawYScale(CCanvas& canvas, const CRect& area) const {
    const CPen axisPen{PenStyle::Solid, axisPenWidth, kAxisColour};
    const CPen gridPen{PenStyle::Dot, gridPenWidth, kAxisColour};
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    float value = 0;
    for (const std::string& label : yLabels) {
        const int y = area.bottom - ScaleOffset(area.Height(), value, yMinimum, yMaximum);
        value += yStep;
        canvas.SelectPen(gridPen);
        canvas.DrawLine({area.left, y}, {area.right, y});
        canvas.SelectPen(axisPen);
        canvas.DrawLine({area.left - gap2X / 2, y}, {area.left + gap2X / 2, y});
        canvas.DrawText({area.left - gap2X, y - textHeight / 2}, label);
    }
}

void CGraph::DrawXScale(CCanvas& canvas, const CRect& area) const {
    const CPen axisPen{PenStyle::Solid, axisPenWidth, kAxisColour};
    const CPen gridPen{PenStyle::Dot, gridPenWidth, kAxisColour};
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    float value = 0;
    for (const std::string& label : xLabels) {
        const int x = area.left + ScaleOffset(area.Width(), value, xMinimum, xMaximum);
        value += xStep;
        canvas.SelectPen(gridPen);
        canvas.DrawLine({x, area.top}, {x, area.bottom});
        canvas.SelectPen(axisPen);
        canvas.DrawLine({x, area.bottom + gap2Y / 2}, {x, area.bottom - gap2Y / 2});
        canvas.DrawText({x, area.bottom + gap2Y}, label);
    }
}

void CGraph::DrawAxes(CCanvas& canvas, const CRect& area, int axisTitleTop) const {
    DrawYScale(canvas, area);
    DrawXScale(canvas, area);
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.DrawText({area.left, axisTitleTop}, yAxisTitle);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Baseline);
    canvas.DrawText({area.right, area.bottom}, xAxisTitle);
    canvas.SelectPen(CPen{PenStyle::Solid, axisPenWidth, kAxisColour});
    const CPoint axes[] = {{area.left, area.top}, {area.left, area.bottom}, {area.right, area.bottom}};
    canvas.DrawPolyline(axes);
}

std::string CGraph::GetText() const {
    std::string text = title + "\n";
    for (const auto& curve : curves) {
        curve->GetText(text, yAxisTitle, xAxisTitle, yValueFormat, xValueFormat);
    }
    return text;
}
