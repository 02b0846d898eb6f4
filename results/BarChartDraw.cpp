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
    canvas.SelectFont(view.GetFonts().body);
    const CSize axisTitleSize = canvas.GetTextExtent(axisTitle);
    // The widest label, a negative one with its sign: none reaches left of the item.
    int labelWidth = axisTitleSize.cx;
    for (const std::string& label : axisLabels) {
        labelWidth = std::max(labelWidth, canvas.GetTextExtent(label).cx);
    }
    textHeight = axisTitleSize.cy;
    const int titleLine = canvas.GetTextExtent(title).cy;
    plot.left = topLeft.x + labelWidth + gap2X;
    canvas.SelectFont(view.GetFonts().heading2);
    const CChartTitle head =
        PlaceChartTitle(canvas.GetTextExtent(title), topLeft.x, width, plot.left, titleLine);
    plot.right = topLeft.x + head.width;
    plot.top = topLeft.y + 2 * titleLine + head.drop;
    plot.bottom = plot.top + view.MmToDeviceY(BoundedMm(plotHeight));
    zeroY = plot.bottom + ScaleOffset(plot.Height(), axisMinimum, axisMinimum, axisMaximum);
    const int series = static_cast<int>(legend.size());
    rect = CRect(topLeft.x, topLeft.y, plot.right, plot.bottom + (series + 2) * textHeight + gap2Y);
    return rect.bottom;
}

void CBarChart::Draw(CCanvas& canvas, const CRect& visible) {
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
    const int zero = zeroY + shift.y;
    DrawAxes(canvas, area, zero);
    if (bars.empty()) {
        return;
    }
    const int slot = area.Width() / (2 * static_cast<int>(bars.size()));
    const auto leftOf = [&area, slot](std::size_t k) {
        return area.left + (2 * static_cast<int>(k) + 1) * slot;
    };
    canvas.PushClip(PlotClip(area, axisPenWidth));
    for (std::size_t k = 0; k < bars.size(); ++k) {
        bars[k]->Draw(canvas, CRect(leftOf(k), area.top, leftOf(k) + slot, area.bottom), zero, axisMinimum,
                      axisMaximum);
    }
    canvas.PopClip();
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        canvas.DrawText({leftOf(k) + slot / 2, area.bottom + textHeight / 2}, bars[k]->GetLabel());
    }
}

void CBarChart::DrawLegend(CCanvas& canvas, const CRect& area) const {
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    CRect swatch(area.left, area.bottom + textHeight + gap2Y, area.left + gap2X,
                 area.bottom + 2 * textHeight + gap2Y);
    for (std::size_t i = 0; i < legend.size() && i < seriesColours.size(); ++i) {
        canvas.FillRect(swatch, seriesColours[i]);
        canvas.DrawText({swatch.right + textHeight, swatch.top}, legend[i]);
        swatch = swatch.Offset({0, textHeight});
    }
}

void CBarChart::DrawAxes(CCanvas& canvas, const CRect& area, int zero) const {
    DrawLegend(canvas, area);
    const CPen axisPen{PenStyle::Solid, axisPenWidth, kAxisColour};
    const CPen gridPen{PenStyle::Dot, gridPenWidth, kAxisColour};
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Baseline);
    const int tick = gap2Y;
    float value = 0;
    for (const std::string& label : axisLabels) {
        const int y = area.bottom - ScaleOffset(area.Height(), value, axisMinimum, axisMaximum);
        value += axisStep;
        canvas.SelectPen(gridPen);
        canvas.DrawLine({area.left, y}, {area.right, y});
        canvas.SelectPen(axisPen);
        canvas.DrawLine({area.left - tick / 2, y}, {area.left + tick / 2, y});
        canvas.DrawText({area.left - tick, y}, label);
    }
    canvas.DrawText({area.left, area.top - textHeight}, axisTitle);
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
