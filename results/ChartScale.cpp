// results/ChartScale.cpp: axis labels and value-to-device mapping shared by the charts.
#include "results/ChartScale.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts axis ranges and steps into label texts, label positions and device coordinates.
// ScaleOffset is the common core: it scales a distance, not an axis value, so Map subtracts the
// minimum first and LabelOffsets counts from 0. LabelInterval then works on the spans that callers
// build from such positions.
constexpr int kMaxLabels = 1000;
constexpr double kMaxUnits = 1'000'000;
constexpr double kMaxMm = 100'000;

bool RangeUsable(float minimum, float maximum) {
    // An infinite or NaN end shows up in the difference, so one check covers both.
    const float range = maximum - minimum;
    return std::isfinite(range) && range > 0;
}

bool Apart(CLabelSpan a, CLabelSpan b, int gap) {
    return a.to + gap <= b.from || b.to + gap <= a.from;
}

bool ShownApart(std::span<const CLabelSpan> labels, std::size_t interval, int gap) {
    for (std::size_t i = 0; i + interval < labels.size(); i += interval) {
        if (!Apart(labels[i], labels[i + interval], gap)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> MakeScaleLabels(std::string_view format, float minimum, float maximum, float step) {
    const float range = maximum - minimum;
    if (!std::isfinite(minimum) || !std::isfinite(range) || !std::isfinite(step) || step <= 0 || range < 0) {
        return {};
    }
    const float count = range / step + 1;
    // A tiny step can make the count huge or infinite, which the cast to int below could not hold.
    // From 0 to 10 by 3 the count is 4.33, giving labels for 0, 3, 6 and 9.
    if (!(count <= static_cast<float>(kMaxLabels))) {
        return {};
    }
    std::vector<std::string> labels;
    float value = minimum;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        labels.push_back(FormatDecimalComma(format, value));
        value += step;
    }
    return labels;
}

std::vector<int> LabelOffsets(std::size_t count, int extent, float step, float minimum, float maximum) {
    std::vector<int> offsets;
    offsets.reserve(count);
    float value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        offsets.push_back(ScaleOffset(extent, value, minimum, maximum));
        value += step;
    }
    return offsets;
}

CLabelSpan CentredSpan(int at, int extent) {
    const int from = at - extent / 2;
    return {from, from + extent};
}

std::size_t LabelInterval(std::span<const CLabelSpan> labels, int gap) {
    constexpr std::size_t kMultipliers[] = {1, 2, 5};
    for (std::size_t decade = 1;; decade *= 10) {
        for (const std::size_t multiplier : kMultipliers) {
            const std::size_t interval = multiplier * decade;
            // The first test ends the search, as a label shown alone cannot collide: 12 labels
            // stop it at 20 at the latest. No labels give 1, never 0, so callers can step or
            // divide by the result.
            if (interval >= labels.size() || ShownApart(labels, interval, gap)) {
                return interval;
            }
        }
    }
}

int ToDeviceUnits(double units) {
    // NaN has to be caught before the cast, which is undefined for it.
    if (std::isnan(units)) {
        return 0;
    }
    return static_cast<int>(std::clamp(units, -kMaxUnits, kMaxUnits));
}

double BoundedMm(float mm) {
    return std::isfinite(mm) ? std::clamp(static_cast<double>(mm), -kMaxMm, kMaxMm) : 0;
}

int ScaleOffset(int extent, float value, float minimum, float maximum) {
    if (!RangeUsable(minimum, maximum)) {
        return 0;
    }
    return ToDeviceUnits(static_cast<float>(extent) * value / (maximum - minimum));
}

CRect PlotClip(const CRect& plot, int penWidth) {
    const int margin = std::max(penWidth, 1);
    return {plot.left - margin, plot.top - margin, plot.right + margin, plot.bottom + margin};
}

// x counts from the left edge and y up from the bottom, as device y grows downward. With an x
// range of 10 to 20 across 200 units, x = 15 lies 100 from the left.
CPoint CPlotScale::Map(float x, float y) const {
    return {plot.left + ScaleOffset(plot.Width(), x - xMinimum, xMinimum, xMaximum),
            plot.bottom - ScaleOffset(plot.Height(), y - yMinimum, yMinimum, yMaximum)};
}
