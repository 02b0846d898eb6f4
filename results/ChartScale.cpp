// results/ChartScale.cpp: axis labels and value-to-device mapping shared by the charts.
#include "results/ChartScale.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxLabels = 1000;
constexpr double kMaxUnits = 1'000'000;
constexpr double kMaxMm = 100'000;

bool RangeUsable(float minimum, float maximum) {
    const float range = maximum - minimum;
    return std::isfinite(range) && range > 0;
}

} // namespace

std::vector<std::string> MakeScaleLabels(std::string_view format, float minimum, float maximum, float step) {
    const float range = maximum - minimum;
    if (!std::isfinite(minimum) || !std::isfinite(range) || !std::isfinite(step) || step <= 0 || range < 0) {
        return {};
    }
    const float count = range / step + 1;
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

int ToDeviceUnits(double units) {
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

CPoint CPlotScale::Map(float x, float y) const {
    return {plot.left + ScaleOffset(plot.Width(), x - xMinimum, xMinimum, xMaximum),
            plot.bottom - ScaleOffset(plot.Height(), y - yMinimum, yMinimum, yMaximum)};
}
