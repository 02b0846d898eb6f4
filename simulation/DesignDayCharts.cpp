// simulation/DesignDayCharts.cpp: the axes and the making of the design days' building charts.
#include "simulation/DesignDayCharts.h"

#include "results/Graph.h"

#include <cmath>
#include <utility>

namespace {

// Chooses the value axis for a day's curves and builds the chart from them. HighestPoint gives the
// peak from which the axis follows, and the order then differs by chart: for heat gains
// HeatGainAxisStep comes first and HeatGainAxisTop rounds with that step, while the others take
// DayAxisTop first and choose the step from the top. MakeDesignDayChart receives the finished top
// and step and does not check them against the curves.
constexpr std::size_t kPoints = 96; // quarter hours of the day
constexpr float kPlotHeight = 100.0f;
constexpr float kHoursOfDay = 24.0f;
constexpr std::string_view kTimeAxisTitle = " Tid [h]";
constexpr std::string_view kWhole = "%.0f";

// The step for the first bound that `value` exceeds; `smallest` when none.
template <std::size_t N>
float StepAbove(float value, const std::array<std::pair<float, float>, N>& bounds, float smallest) {
    // The bounds must run from high to low, as the first match wins. The comparison is strict: for
    // heat gains 20001 gives step 2000, but exactly 20000 falls through to the next bound and
    // gives 1000.
    for (const auto& [above, step] : bounds) {
        if (value > above) {
            return step;
        }
    }
    return smallest;
}

} // namespace

float HighestPoint(std::span<const CDayPoints> curves) {
    // Starting from 0 means that no curves, or only negative values, give 0.
    float highest = 0.0f;
    for (const CDayPoints& curve : curves) {
        for (const float value : curve) {
            if (value > highest) {
                highest = value;
            }
        }
    }
    return highest;
}

std::unique_ptr<CGraph> MakeDesignDayChart(const CDesignDayChartTitles& titles,
                                           const std::vector<std::string>& names,
                                           std::span<const COLORREF> colours,
                                           std::span<const CDayPoints> curves,
                                           std::span<const float, 97> times, float top, float step) {
    // All curves share the first 96 times; the 97th, the end of the day, has no value of its own.
    std::vector<std::span<const float>> xs(curves.size(), times.first(kPoints));
    std::vector<std::span<const float>> ys;
    for (const CDayPoints& curve : curves) {
        ys.emplace_back(curve);
    }
    auto graph = std::make_unique<CGraph>();
    graph->SetExtraValue(titles.extraValue);
    graph->SetCurves(titles.title, titles.yAxisTitle, kTimeAxisTitle, names, colours, kWhole, kWhole, kWhole,
                     kWhole, kPlotHeight, 0.0f, 0.0f, kHoursOfDay, top, xs, ys, 1.0f, step);
    return graph;
}

float HeatGainAxisStep(float highest) {
    constexpr std::array<std::pair<float, float>, 7> kSteps{{{500000.0f, 50000.0f},
                                                             {200000.0f, 20000.0f},
                                                             {50000.0f, 5000.0f},
                                                             {20000.0f, 2000.0f},
                                                             {10000.0f, 1000.0f},
                                                             {5000.0f, 500.0f},
                                                             {200.0f, 200.0f}}};
    return StepAbove(highest, kSteps, 100.0f);
}

float HeatGainAxisTop(float highest, float step) {
    // Adding a step before rounding down puts the top strictly above the peak: 12340 with step
    // 1000 gives 13340 and then 13000, and an exact 12000 also gives 13000. The step must be at
    // least 1, as its whole part is the divisor.
    const auto whole = static_cast<long long>(std::trunc(highest + step));
    const auto stepWhole = static_cast<long long>(step);
    return static_cast<float>(whole / stepWhole * stepWhole);
}

float DayAxisTop(float highest) {
    return std::trunc(highest) * 1.1f;
}

// Expects the top from DayAxisTop, not the peak: a peak of 4600 has the top 5060 and so step 500,
// where 4600 itself would give 100.
float AirflowAxisStep(float top) {
    constexpr std::array<std::pair<float, float>, 8> kSteps{{{1000000.0f, 100000.0f},
                                                             {500000.0f, 50000.0f},
                                                             {100000.0f, 10000.0f},
                                                             {50000.0f, 5000.0f},
                                                             {10000.0f, 1000.0f},
                                                             {5000.0f, 500.0f},
                                                             {1000.0f, 100.0f},
                                                             {500.0f, 50.0f}}};
    return StepAbove(top, kSteps, 10.0f);
}

// Also goes by the top; up to and including 1000 the step is 50.
float ProductionAxisStep(float top) {
    constexpr std::array<std::pair<float, float>, 5> kSteps{{{100000.0f, 10000.0f},
                                                             {50000.0f, 5000.0f},
                                                             {10000.0f, 1000.0f},
                                                             {5000.0f, 500.0f},
                                                             {1000.0f, 100.0f}}};
    return StepAbove(top, kSteps, 50.0f);
}
