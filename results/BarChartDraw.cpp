// results/BarChartDraw.cpp: how the viewer lays out and draws a bar chart, and its text form.
#include "results/BarChart.h"

#include "platform/Numbers.h"
#include "results/ChartFrame.h"
#include "results/ChartScale.h"
#include "results/ItemText.h"
#include "results/ItemView.h"

#include <algorithm>

namespace {

constexpr COLORREF kAxisColour = RGB(0, 0, 0);

// The text form's number format follows the size of the values.
const char* TextFormat(float maximum) {
    if (maximum < 10) {
        return "%.2f";
    }
    return maximum < 100 ? "%.1f" : "%.0f";
}

} // namespace

void CBarChart::MakeAxisLabels() {
    axisLabels = MakeScaleLabels(valueFormat, axisMinimum, axisMaximum, axisStep);
}

int CBarChart::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    gap2Y = view.MmToDeviceY(2);
    axisPenWidth = view.MmToDeviceX(0.5);
    gap2X = view.MmToDeviceX(2);
    gridPenWidth = std::max(1, view.MmToDeviceX(0.1));
    const int plotBodyHeight = view.MmToDeviceY(BoundedMm(plotHeight));
    const int series = static_cast<int>(legend.size());
    // Above the plot two lines, below it the bars' labels, the legend and half a line more.
    textFont = ChartTextFont(canvas, view, series + 4, plotBodyHeight);
    // The widest label, a negative one with its sign: none reaches left of the item.
    const int labelWidth = std::max(WidestText(canvas, axisLabels), AxisTitleRoom(canvas, axisTitle, width));
    textHeight = canvas.GetTextExtent(axisTitle).cy;
    const int titleLine = canvas.GetTextExtent(title).cy;
    plot.left = topLeft.x + labelWidth + gap2X;
    const CChartTitle head = PlaceChartTitle(canvas, view, title, GetSharedTitleBeginning(), topLeft.x, width,
                                             plot.left, titleLine);
    shownTitle = head.shown;
    plot.right = topLeft.x + head.width;
    plot.top = topLeft.y + 2 * titleLine + head.drop;
    plot.bottom = plot.top + plotBodyHeight;
    zeroY = plot.bottom + ScaleOffset(plot.Height(), axisMinimum, axisMinimum, axisMaximum);
    // The legend begins below the bars' labels, which hang half a line below the plot.
    legendDrop = std::max(gap2Y, textHeight / 2);
    rect = CRect(topLeft.x, topLeft.y, plot.right, plot.bottom + (series + 2) * textHeight + legendDrop);
    canvas.SelectFont(textFont);
    SpaceLabels(canvas);
    FitTexts(canvas);
    return rect.bottom;
}

// The axis title in the room left of the plot and the legend's texts right of their swatches,
// each made smaller where it is too wide for its room, and only at 5 pt cut. The legend's texts
// stand at one size.
void CBarChart::FitTexts(CCanvas& canvas) {
    shownAxisTitle = FitAxisTitle(canvas, textFont, axisTitle, plot.left - rect.left);
    const std::vector<std::string_view> texts(legend.begin(),
                                              legend.begin() + static_cast<long>(LegendRows()));
    const std::vector<int> rooms(texts.size(), rect.right - LegendTextLeft(plot));
    shownLegend = FitLines(canvas, textFont, texts, rooms);
    canvas.SelectFont(textFont);
}

std::size_t CBarChart::LegendRows() const {
    return std::min(legend.size(), seriesColours.size());
}

// A swatch 2 mm wide at the plot's left, and a line's height of room after it.
int CBarChart::LegendTextLeft(const CRect& area) const {
    return area.left + gap2X + textHeight;
}

// Where labels would run together, the value axis or the row of bars shows only every few of
// them; the gridlines and bars stay.
void CBarChart::SpaceLabels(CCanvas& canvas) {
    std::vector<CLabelSpan> spans;
    for (const int up : LabelOffsets(axisLabels.size(), plot.Height(), axisStep, axisMinimum, axisMaximum)) {
        spans.push_back({up, up + textHeight});
    }
    axisLabelInterval = LabelInterval(spans, 0);
    categorySpans = CategorySpans(canvas);
    categoryInterval = LabelInterval(categorySpans, gap2X);
}

// Half the room each bar has: the bars are a slot wide with a slot between them.
int CBarChart::Slot(const CRect& area) const {
    return area.Width() / (2 * static_cast<int>(bars.size()));
}

// Where the bars' labels lie across: each centred under its bar, but moved in where it would
// pass the item's side.
std::vector<CLabelSpan> CBarChart::CategorySpans(CCanvas& canvas) const {
    std::vector<CLabelSpan> spans;
    if (bars.empty()) {
        return spans;
    }
    const int slot = Slot(plot);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const int centre = plot.left + (2 * static_cast<int>(k) + 1) * slot + slot / 2;
        const CLabelSpan span = CentredSpan(centre, canvas.GetTextExtent(bars[k]->GetLabel()).cx);
        const int shift = std::max(rect.left - span.from, std::min(0, rect.right - span.to));
        spans.push_back({span.from + shift, span.to + shift});
    }
    return spans;
}

void CBarChart::Draw(CCanvas& canvas, const CRect& visible) {
    const std::optional<CRect> shown = BeginChart(canvas, rect, visible, ShowsSelection(canvas), shownTitle);
    if (!shown) {
        return;
    }
    const CRect& box = *shown;
    const CPoint shift = box.TopLeft() - rect.TopLeft();
    const CRect area = plot.Offset(shift);
    canvas.SelectFont(textFont);
    const int zero = zeroY + shift.y;
    DrawLegend(canvas, area);
    DrawAxes(canvas, area, zero);
    DrawBars(canvas, area, zero);
}

void CBarChart::DrawBars(CCanvas& canvas, const CRect& area, int zero) const {
    if (bars.empty()) {
        return;
    }
    const int slot = Slot(area);
    canvas.PushClip(PlotClip(area, axisPenWidth));
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const int left = area.left + (2 * static_cast<int>(k) + 1) * slot;
        bars[k]->Draw(canvas, CRect(left, area.top, left + slot, area.bottom), zero, axisMinimum,
                      axisMaximum);
    }
    canvas.PopClip();
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    const int shift = area.left - plot.left;
    for (std::size_t k = 0; k < categorySpans.size(); k += categoryInterval) {
        const CLabelSpan& span = categorySpans[k];
        canvas.DrawText({shift + span.from + (span.to - span.from) / 2, area.bottom + textHeight / 2},
                        bars[k]->GetLabel());
    }
}

// The legend texts stand as they were fitted to the room up to the item's right side.
void CBarChart::DrawLegend(CCanvas& canvas, const CRect& area) const {
    canvas.SelectFont(shownLegend.font);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    CRect swatch(area.left, area.bottom + textHeight + legendDrop, area.left + gap2X,
                 area.bottom + 2 * textHeight + legendDrop);
    for (std::size_t i = 0; i < shownLegend.texts.size(); ++i) {
        canvas.FillRect(swatch, seriesColours[i]);
        canvas.DrawText({LegendTextLeft(area), swatch.top}, shownLegend.texts[i]);
        swatch = swatch.Offset({0, textHeight});
    }
    canvas.SelectFont(textFont);
}

void CBarChart::DrawAxes(CCanvas& canvas, const CRect& area, int zero) const {
    const CPen axisPen{PenStyle::Solid, axisPenWidth, kAxisColour};
    const CPen gridPen{PenStyle::Dot, gridPenWidth, kAxisColour};
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Baseline);
    const int tick = gap2Y;
    const std::vector<int> up =
        LabelOffsets(axisLabels.size(), area.Height(), axisStep, axisMinimum, axisMaximum);
    for (std::size_t j = 0; j < axisLabels.size(); ++j) {
        const int y = area.bottom - up[j];
        canvas.SelectPen(gridPen);
        canvas.DrawLine({area.left, y}, {area.right, y});
        canvas.SelectPen(axisPen);
        canvas.DrawLine({area.left - tick / 2, y}, {area.left + tick / 2, y});
        if (j % axisLabelInterval == 0) {
            canvas.DrawText({area.left - tick, y}, axisLabels[j]);
        }
    }
    canvas.SelectFont(shownAxisTitle.font);
    canvas.DrawText({area.left, area.top - textHeight}, shownAxisTitle.text);
    canvas.SelectFont(textFont);
    canvas.SelectPen(axisPen);
    canvas.DrawLine({area.left, area.top}, {area.left, area.bottom});
    canvas.DrawLine({area.left, zero}, {area.right, zero});
}

std::string CBarChart::GetText() const {
    std::string text = title;
    for (const std::string& entry : legend) {
        text += "\t" + entry;
    }
    text += "\n";
    const char* format = TextFormat(axisMaximum);
    for (const auto& bar : bars) {
        text += bar->GetLabel();
        const std::size_t count = std::min(legend.size(), bar->GetValues().size());
        for (std::size_t i = 0; i < count; ++i) {
            text += '\t';
            text += WithFirstDecimalComma(FormatNumber(format, bar->GetValues()[i]));
        }
        text += "\n";
    }
    return text;
}
