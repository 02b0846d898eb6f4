// results/GraphDraw.cpp: how the viewer lays out and draws a line graph, and its text form.
#include "results/Graph.h"

#include "results/ChartFrame.h"
#include "results/ChartScale.h"
#include "results/ItemView.h"

#include <algorithm>
#include <string>

namespace {

constexpr COLORREF kAxisColour = RGB(0, 0, 0);
constexpr COLORREF kTextColour = RGB(0, 0, 0);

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
    const int plotBodyHeight = view.MmToDeviceY(BoundedMm(plotHeight));
    // Above the plot two lines, below it the x labels, the legend and a line more.
    textFont = ChartTextFont(canvas, view, static_cast<int>(curves.size()) + 4, plotBodyHeight);
    const int labelColumn = std::max(WidestText(canvas, yLabels), AxisTitleRoom(canvas, yAxisTitle, width));
    // The first and the last x label are centred on the plot's ends.
    const int xLabelHalf = WidestText(canvas, xLabels) / 2;
    const int xTitleRoom = std::max(AxisTitleRoom(canvas, xAxisTitle, width), xLabelHalf);
    textHeight = canvas.GetTextExtent(xAxisTitle).cy;
    // The lowest y label, centred on the x axis, ends above the x labels.
    labelDrop = std::max(gap2Y, textHeight - textHeight / 2);
    const int titleLine = canvas.GetTextExtent(title).cy;
    plot.left = topLeft.x + std::max(labelColumn + gap2X, xLabelHalf);
    const CChartTitle head = PlaceChartTitle(canvas, view, title, GetSharedTitleBeginning(), topLeft.x, width,
                                             plot.left, titleLine);
    shownTitle = head.shown;
    titleDrop = head.drop;
    plot.top = topLeft.y + 2 * titleLine + titleDrop;
    plot.right = topLeft.x + head.width - xTitleRoom;
    plot.bottom = plot.top + plotBodyHeight;
    canvas.SelectFont(textFont);
    SpaceLabels(canvas);
    // The legend's line holds the curve's number, however large the font.
    legendLine = std::max(gap2X, canvas.GetTextExtent(std::to_string(curves.size())).cx);
    const int curveCount = static_cast<int>(curves.size());
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + head.width,
                 plot.bottom + (curveCount + 2) * textHeight + labelDrop);
    FitTexts(canvas);
    return rect.bottom;
}

// The axis titles in the room beside the plot, the y title left of it and the x title right of
// it, and the curves' names right of their legend lines, each made smaller where it is too wide
// for its room, and only at 5 pt cut. The names stand at one size, as the legend's lines.
void CGraph::FitTexts(CCanvas& canvas) {
    shownYAxisTitle = FitAxisTitle(canvas, textFont, yAxisTitle, plot.left - rect.left);
    shownXAxisTitle = FitAxisTitle(canvas, textFont, xAxisTitle, rect.right - plot.right);
    std::vector<std::string_view> names;
    for (const auto& curve : curves) {
        names.push_back(curve->GetName());
    }
    const std::vector<int> rooms(names.size(), rect.right - (plot.left + 2 * legendLine));
    shownNames = FitLines(canvas, textFont, names, rooms);
    canvas.SelectFont(textFont);
}

// Where labels would run together, an axis shows only every few of them; its gridlines stay.
void CGraph::SpaceLabels(CCanvas& canvas) {
    const std::vector<int> across = LabelOffsets(xLabels.size(), plot.Width(), xStep, xMinimum, xMaximum);
    std::vector<CLabelSpan> spans;
    for (std::size_t j = 0; j < xLabels.size(); ++j) {
        spans.push_back(CentredSpan(across[j], canvas.GetTextExtent(xLabels[j]).cx));
    }
    xLabelInterval = LabelInterval(spans, gap2X);
    spans.clear();
    for (const int up : LabelOffsets(yLabels.size(), plot.Height(), yStep, yMinimum, yMaximum)) {
        spans.push_back(CentredSpan(up, textHeight));
    }
    yLabelInterval = LabelInterval(spans, 0);
}

void CGraph::Draw(CCanvas& canvas, const CRect& visible) {
    const std::optional<CRect> shown = BeginChart(canvas, rect, visible, ShowsSelection(canvas), shownTitle);
    if (!shown) {
        return;
    }
    const CRect& box = *shown;
    const CPoint shift = box.TopLeft() - rect.TopLeft();
    const CRect area = plot.Offset(shift);
    canvas.SelectFont(textFont);
    DrawAxes(canvas, area, box.top + titleDrop);
    CRect legend(area.left, area.bottom + textHeight + labelDrop, area.left + legendLine,
                 area.bottom + 2 * textHeight + labelDrop);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    const CPlotScale scale{area, xMinimum, xMaximum, yMinimum, yMaximum};
    int number = 1;
    // Where curves run together their numbers would be drawn over one another: the first stands.
    std::vector<CRect> marksTaken;
    for (const auto& curve : curves) {
        curve->Draw(canvas, scale, legend, axisPenWidth, number++, marksTaken);
        legend = legend.Offset({0, textHeight});
    }
    DrawNames(canvas, area);
}

// Each curve's name right of its legend line, as far again from it as the line is long.
void CGraph::DrawNames(CCanvas& canvas, const CRect& area) const {
    canvas.SelectFont(shownNames.font);
    canvas.SetTextColour(kTextColour);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Baseline);
    int baseline = area.bottom + 2 * textHeight + labelDrop;
    for (const std::string& name : shownNames.texts) {
        canvas.DrawText({area.left + 2 * legendLine, baseline}, name);
        baseline += textHeight;
    }
}

void CGraph::DrawYScale(CCanvas& canvas, const CRect& area) const {
    const CPen axisPen{PenStyle::Solid, axisPenWidth, kAxisColour};
    const CPen gridPen{PenStyle::Dot, gridPenWidth, kAxisColour};
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    const std::vector<int> up = LabelOffsets(yLabels.size(), area.Height(), yStep, yMinimum, yMaximum);
    for (std::size_t i = 0; i < yLabels.size(); ++i) {
        const int y = area.bottom - up[i];
        canvas.SelectPen(gridPen);
        canvas.DrawLine({area.left, y}, {area.right, y});
        canvas.SelectPen(axisPen);
        canvas.DrawLine({area.left - gap2X / 2, y}, {area.left + gap2X / 2, y});
        if (i % yLabelInterval == 0) {
            canvas.DrawText({area.left - gap2X, y - textHeight / 2}, yLabels[i]);
        }
    }
}

void CGraph::DrawXScale(CCanvas& canvas, const CRect& area) const {
    const CPen axisPen{PenStyle::Solid, axisPenWidth, kAxisColour};
    const CPen gridPen{PenStyle::Dot, gridPenWidth, kAxisColour};
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    const std::vector<int> across = LabelOffsets(xLabels.size(), area.Width(), xStep, xMinimum, xMaximum);
    for (std::size_t j = 0; j < xLabels.size(); ++j) {
        const int x = area.left + across[j];
        canvas.SelectPen(gridPen);
        canvas.DrawLine({x, area.top}, {x, area.bottom});
        canvas.SelectPen(axisPen);
        canvas.DrawLine({x, area.bottom + gap2Y / 2}, {x, area.bottom - gap2Y / 2});
        if (j % xLabelInterval == 0) {
            canvas.DrawText({x, area.bottom + labelDrop}, xLabels[j]);
        }
    }
}

// The axis titles stand in the room beside the plot that they were fitted to: the y title to the
// left of it, the x title to its right.
void CGraph::DrawAxes(CCanvas& canvas, const CRect& area, int axisTitleTop) const {
    DrawYScale(canvas, area);
    DrawXScale(canvas, area);
    canvas.SelectFont(shownYAxisTitle.font);
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.DrawText({area.left, axisTitleTop}, shownYAxisTitle.text);
    canvas.SelectFont(shownXAxisTitle.font);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Baseline);
    canvas.DrawText({area.right, area.bottom}, shownXAxisTitle.text);
    canvas.SelectFont(textFont);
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
