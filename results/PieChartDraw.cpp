// results/PieChartDraw.cpp: how the viewer lays out and draws a pie chart, and its text form.
#include "results/PieChart.h"

#include "results/ChartFrame.h"
#include "results/ChartScale.h"
#include "results/ItemText.h"
#include "results/ItemView.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr COLORREF kLight = RGB(224, 224, 224);
constexpr COLORREF kDark = RGB(208, 208, 208);
constexpr COLORREF kSelectedLight = RGB(238, 238, 0);
constexpr COLORREF kSelectedDark = RGB(221, 221, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kFrameWidth = 1; // [device units] a frame drawn inside its rectangle

struct CShades {
    COLORREF light;
    COLORREF dark;
};

// The frame's and the legend's two shades; yellow while the item is selected on the screen.
CShades Shades(bool selected) {
    return selected ? CShades{kSelectedLight, kSelectedDark} : CShades{kLight, kDark};
}

// Whether `box` meets the circle (or ellipse) drawn in `pie`.
bool MeetsCircle(const CRect& box, const CRect& pie) {
    const double rx = pie.Width() / 2.0;
    const double ry = pie.Height() / 2.0;
    if (rx <= 0 || ry <= 0) {
        return false;
    }
    const double cx = pie.left + rx;
    const double cy = pie.top + ry;
    const double dx =
        (std::clamp(cx, static_cast<double>(box.left), static_cast<double>(box.right)) - cx) / rx;
    const double dy =
        (std::clamp(cy, static_cast<double>(box.top), static_cast<double>(box.bottom)) - cy) / ry;
    return dx * dx + dy * dy < 1;
}

// How far `box` moves down (`down`) or up until it meets none of `taken`, past each it meets in
// turn; none where it would first meet the circle in `pie` or leave `room`.
std::optional<int> FreeDrop(const CRect& box, std::span<const CRect> taken, const CRect& room,
                            const CRect& pie, bool down) {
    CRect at = box;
    for (std::size_t moves = 0; moves <= taken.size(); ++moves) {
        if (room.Intersect(at) != at || MeetsCircle(at, pie)) {
            return std::nullopt;
        }
        const auto hit =
            std::find_if(taken.begin(), taken.end(), [&](const CRect& t) { return t.Meets(at); });
        if (hit == taken.end()) {
            return at.top - box.top;
        }
        at = at.Offset({0, down ? hit->bottom - at.top : hit->top - at.bottom});
    }
    return std::nullopt;
}

} // namespace

// Only the labels that are drawn widen the item. Without them a legend row is one body line
// high.
void CPieChart::MeasureLabels(CCanvas& canvas) {
    labelWidth = 0;
    lineHeight = canvas.GetTextMetrics().height;
    for (const auto& slice : slices) {
        if (!slice->IsDrawn()) {
            continue;
        }
        const CSize size = canvas.GetTextExtent(slice->GetLabel());
        labelWidth = std::max(labelWidth, size.cx);
        lineHeight = size.cy;
    }
}

int CPieChart::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    gap2X = view.MmToDeviceX(2);
    gap2Y = view.MmToDeviceY(2);
    // However small the item, its title keeps off the band's frame, as a table's does.
    titleMargin = std::max(1, view.MmToDeviceY(0.5));
    penWidth = view.MmToDeviceY(0.3);
    textMarginX = TextMarginX(canvas, view);
    canvas.SelectFont(view.GetFonts().body);
    MeasureLabels(canvas);
    radii = {view.MmToDeviceX(BoundedMm(radius)), view.MmToDeviceY(BoundedMm(radius))};
    // The labels beside the circle stand inside the frame; the title widens the item as far as
    // the page's room, and is made smaller beyond.
    CChartTitle fitted =
        FitTitle(canvas, view, title, GetSharedTitleBeginning(),
                 std::max(2 * (radii.cx + labelWidth + gap2X + kFrameWidth), width), textMarginX);
    const int itemWidth = fitted.width;
    shownTitle = std::move(fitted.shown);
    // Below the title its band leaves room for what a print draws under the measured line.
    titleBand = titleMargin + canvas.GetTextExtent(shownTitle.text).cy +
                std::max(titleMargin, kLineRoundingUnits + kFrameWidth);
    FitLegend(canvas, itemWidth);
    // The legend keeps room for every row, also when it has more rows than slices + 1.
    const int rows = static_cast<int>(std::max(slices.size() + 1, legendTexts.size()));
    // Under the last row the frame keeps off what a print draws below the measured line.
    legendFoot = std::max(penWidth, kLineRoundingUnits + kFrameWidth);
    const int legendHeight = (lineHeight + penWidth) * rows - penWidth + legendFoot;
    const int height = 2 * radii.cy + 5 * lineHeight + 2 * gap2Y + titleBand + legendHeight;
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + itemWidth, topLeft.y + height);
    const CPoint centre{itemWidth / 2, titleBand + gap2Y + 3 * lineHeight + radii.cy};
    pieBox = CRect(centre.x - radii.cx, centre.y - radii.cy, centre.x + radii.cx, centre.y + radii.cy);
    LayoutSlices();
    const CRect room(kFrameWidth, titleBand, itemWidth - kFrameWidth, height - legendHeight);
    PlaceLabels(canvas, room.Offset(CPoint() - pieBox.TopLeft()));
    return rect.bottom;
}

// Each row's text stands a text margin (TextMarginX) in from the frame and keeps two from its
// value, which stands one in from the other side; made smaller where it has no room so, all at
// one size, and cut with "…" where it is too wide even at 5 pt. Measured in the body font, which
// it leaves selected.
void CPieChart::FitLegend(CCanvas& canvas, int itemWidth) {
    const CFontSpec body = View().GetFonts().body;
    canvas.SelectFont(body);
    const std::size_t rows = std::min(legendTexts.size(), legendValues.size());
    std::vector<int> rooms;
    for (std::size_t i = 0; i < rows; ++i) {
        rooms.push_back(itemWidth - 4 * textMarginX - canvas.GetTextExtent(legendValues[i]).cx);
    }
    const std::vector<std::string_view> texts(legendTexts.begin(),
                                              legendTexts.begin() + static_cast<long>(rows));
    shownLegend = FitLines(canvas, body, texts, rooms);
    canvas.SelectFont(body);
}

// Each label where its slice puts it, or moved off the labels before it along its side of the
// circle, the other way where that is blocked; one that then meets the circle or leaves `room`
// (relative to the pie box: between the title band and the legend) is left out, since the legend
// names every slice with its value.
void CPieChart::PlaceLabels(CCanvas& canvas, const CRect& room) {
    const CRect pie(CPoint(), CSize(2 * radii.cx, 2 * radii.cy));
    std::vector<CRect> taken;
    for (const auto& slice : slices) {
        if (!slice->IsDrawn()) {
            continue;
        }
        const CRect at = slice->LabelBox(canvas.GetTextExtent(slice->GetLabel()));
        std::optional<int> drop = FreeDrop(at, taken, room, pie, slice->MovesLabelDown());
        if (!drop) {
            drop = FreeDrop(at, taken, room, pie, !slice->MovesLabelDown());
        }
        slice->PlaceLabel(drop.has_value(), drop.value_or(0));
        if (drop) {
            taken.push_back(at.Offset({0, *drop}));
        }
    }
}

// The first sector starts at three o'clock; each one goes on where the last ended.
void CPieChart::LayoutSlices() {
    float turned = 0;
    CPoint running{2 * radii.cx, radii.cy};
    for (const auto& slice : slices) {
        slice->Layout(turned, running, radii, {gap2X, gap2Y});
    }
}

void CPieChart::Draw(CCanvas& canvas, const CRect& visible) {
    if (!rect.Meets(visible)) {
        return;
    }
    const CRect box = rect.Offset(CPoint() - visible.TopLeft());
    const CReportFonts& fonts = View().GetFonts();
    canvas.SelectPen(CPen{PenStyle::Solid, penWidth, kBlack});
    DrawFrame(canvas, box);
    canvas.SelectFont(shownTitle.font);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    canvas.DrawText({(box.left + box.right) / 2, box.top + titleMargin}, shownTitle.text);
    canvas.SelectFont(fonts.body);
    const CRect pie = pieBox.Offset(box.TopLeft());
    for (const auto& slice : slices) {
        slice->Draw(canvas, pie);
    }
    DrawLegend(canvas, box);
}

void CPieChart::DrawFrame(CCanvas& canvas, const CRect& box) const {
    const CShades shades = Shades(ShowsSelection(canvas));
    const CRect band(box.left, box.top, box.right, box.top + titleBand);
    canvas.FillRect(box, shades.light);
    canvas.FillRect(band, shades.dark);
    canvas.FrameRect(box, kBlack);
    canvas.FrameRect(band, kBlack);
}

// Rows are built upwards from the last, which ends just above the item's bottom.
void CPieChart::DrawLegend(CCanvas& canvas, const CRect& box) const {
    const CShades shades = Shades(ShowsSelection(canvas));
    const CFontSpec valueFont = View().GetFonts().body;
    int bottom = box.bottom - legendFoot;
    for (std::size_t i = shownLegend.texts.size(); i-- > 0;) {
        const CRect band(box.left + 1, bottom - lineHeight, box.right - 1, bottom);
        canvas.FillRect(band, i % 2 == 1 ? shades.light : shades.dark);
        canvas.SelectFont(shownLegend.font);
        canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
        canvas.DrawText({box.left + textMarginX, band.top}, shownLegend.texts[i]);
        canvas.SelectFont(valueFont);
        canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
        canvas.DrawText({box.right - textMarginX, band.top}, legendValues[i]);
        bottom -= lineHeight + penWidth;
    }
}

std::string CPieChart::GetText() const {
    std::string text = title + "\n";
    const std::size_t rows = std::min(legendTexts.size(), legendValues.size());
    for (std::size_t i = 0; i < rows; ++i) {
        text += legendTexts[i] + "\t" + SplitValueAndUnit(legendValues[i]) + "\n";
    }
    return text;
}
