// simulation/DesignDayCharts.h: the axes and the making of the design days' building charts.
#pragma once

#include "platform/Colour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CGraph;

// One curve of a chart: a value per quarter hour of the day.
using CDayPoints = std::array<float, 96>;

struct CDesignDayChartTitles {
    std::string_view title;
    std::string_view yAxisTitle;
    std::uint32_t extraValue = 0; // the item's further value
};

// The heat-gain chart's value step for its highest point, and the next multiple of the step
// above that point.
float HeatGainAxisStep(float highest);
float HeatGainAxisTop(float highest, float step);
// The supply-air and production charts end at 1.1 times the whole part of their highest point.
float DayAxisTop(float highest);
float AirflowAxisStep(float top);
float ProductionAxisStep(float top);
// The highest point of the curves, from 0.
float HighestPoint(std::span<const CDayPoints> curves);

// A chart of the day from 0 to 24 h by 1 h, the values from 0 to `top` by `step`, whole numbers
// in every format.
std::unique_ptr<CGraph> MakeDesignDayChart(const CDesignDayChartTitles& titles,
                                           const std::vector<std::string>& names,
                                           std::span<const COLORREF> colours,
                                           std::span<const CDayPoints> curves,
                                           std::span<const float, 97> times, float top, float step);
