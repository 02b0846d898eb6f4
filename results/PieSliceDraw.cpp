// results/PieSliceDraw.cpp: where the viewer puts one pie sector and its label, and draws them.
#include "results/PieSlice.h"

#include "results/ChartScale.h"

#include <cmath>

namespace {

// Turns a slice's share of the whole into points on the pie's ellipse, then paints sector and
// label from them. Layout hands the fraction used and the last arc point on through its reference
// arguments, so slices are laid out one after another with the same radii. Draw uses only what
// Layout and PlaceLabel stored, and adds the pie box's corner to the relative points.
constexpr float kPi = 3.1415927f;
constexpr float kSmallestShare = 0.001f; // thinner sectors are neither drawn nor labelled
constexpr float kLargestShare = 0.999f;  // a full circle would start and end at one point

float Angle(float turned) {
    return 2 * kPi * turned;
}

} // namespace

// An infinite share would pass the comparison, so the finite test is needed beside it; a negative
// share fails the comparison.
bool CPieSlice::IsDrawn() const {
    return std::isfinite(share) && share >= kSmallestShare;
}

void CPieSlice::Layout(float& turned, CPoint& running, CSize radii, CSize gap) {
    // Equal ends tell Draw that there is no sector; a slice not drawn also leaves `turned` and
    // `running` as they came.
    arcStart = running;
    arcEnd = running;
    if (!IsDrawn()) {
        return;
    }
    const float used = std::min(share, kLargestShare);
    // Half the share is added before the label and half after, so the label sits at the sector's
    // middle. From 0 with a share of 0.25, the middle is 0.125, up to the right, and the end 0.25
    // lies at the top, (rx, 0).
    turned += used / 2;
    const float middle = Angle(turned);
    labelAnchor = {ToDeviceUnits(static_cast<float>(radii.cx) +
                                 std::cos(middle) * static_cast<float>(radii.cx + gap.cx)),
                   ToDeviceUnits(static_cast<float>(radii.cy) -
                                 std::sin(middle) * static_cast<float>(radii.cy + gap.cy))};
    // The label extends away from the circle.
    alignX = turned >= 0.25f && turned < 0.75f ? TextAlignX::Right : TextAlignX::Left;
    alignY = turned < 0.5f ? TextAlignY::Bottom : TextAlignY::Top;
    turned += used / 2;
    const float end = Angle(turned);
    const auto rx = static_cast<float>(radii.cx);
    const auto ry = static_cast<float>(radii.cy);
    arcEnd = {ToDeviceUnits(rx + rx * std::cos(end)), ToDeviceUnits(ry - ry * std::sin(end))};
    // The next slice starts from the rounded point itself, so neighbours meet without a gap.
    running = arcEnd;
}

// This is the box before any drop: labelDrop is not counted in.
CRect CPieSlice::LabelBox(CSize size) const {
    CPoint topLeft = labelAnchor;
    if (alignX == TextAlignX::Right) {
        topLeft.x -= size.cx;
    }
    if (alignY == TextAlignY::Bottom) {
        topLeft.y -= size.cy;
    }
    return CRect(topLeft, size);
}

void CPieSlice::PlaceLabel(bool shown, int drop) {
    labelShown = shown;
    labelDrop = drop;
}

void CPieSlice::Draw(CCanvas& canvas, const CRect& pieBox) const {
    // Also true of a sector so thin that both ends round to one device point; its label is then
    // left out too.
    if (arcStart == arcEnd) {
        return;
    }
    const CPoint origin = pieBox.TopLeft();
    if (labelShown) {
        canvas.SetTextAlign(alignX, alignY);
        canvas.DrawText(labelAnchor + origin + CPoint{0, labelDrop}, label);
    }
    canvas.SelectBrush(CBrush{BrushStyle::Solid, colour});
    canvas.DrawPie(pieBox, arcStart + origin, arcEnd + origin);
}
