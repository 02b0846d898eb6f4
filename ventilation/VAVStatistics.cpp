// ventilation/VAVStatistics.cpp: the variable-air-volume element's air-flow histogram over a year's operating
// quarter hours and the duration graph made from it.
#include "ventilation/VAV.h"

#include "model/Calendar.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "results/Graph.h"

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kDurationGraphValue = 57;
constexpr float kPlotHeight = 100.0f;
constexpr float kAxisMargin = 1.1f;

// The hour axis's step for an axis to `top` [h].
float HourStep(float top) {
    constexpr std::array<std::pair<float, float>, 5> kSteps{
        {{6000.0f, 1000.0f}, {4000.0f, 500.0f}, {2000.0f, 250.0f}, {1000.0f, 100.0f}, {500.0f, 50.0f}}};
    for (const auto& [above, step] : kSteps) {
        if (top > above) {
            return step;
        }
    }
    return 25.0f;
}

} // namespace

// A class takes the flows above its lower bound up to its upper one; the lowest class also every
// flow below it, the highest every flow above the maximum. A zone without floor area has no flow
// per area to count.
void CVAV::AddAirFlowToHistogram(IZoneRun& run) {
    const int q = run.GetQuarterIndex();
    const float area = GetZoneFloorArea();
    if (q < 0 || q >= kSlotsPerDay || operatingFlags[static_cast<std::size_t>(q)] == 0 || !(area > 0.0f)) {
        return;
    }
    const float flow = dayArrays.supplyFlow[static_cast<std::size_t>(q)] / area;
    const float width = (values.maxAirflow - values.minAirflow) / static_cast<float>(kHistogramClasses);
    std::size_t k = 0;
    while (k + 1 < kHistogramClasses && !(flow <= values.minAirflow + static_cast<float>(k + 1) * width)) {
        ++k;
    }
    histogram[k] += kQuarterHour;
}

// The hours during which the flow exceeded each class's upper bound, from all counted hours at
// the minimum flow down to none at the maximum.
std::unique_ptr<CGraph> CVAV::CreateAirFlowDurationGraph() {
    constexpr std::size_t kPoints = kHistogramClasses + 1;
    const float minimum = values.minAirflow;
    const float width = (values.maxAirflow - minimum) / static_cast<float>(kHistogramClasses);
    const float total = std::accumulate(histogram.begin(), histogram.end(), 0.0f);
    std::array<float, kPoints> hours{};
    std::array<float, kPoints> flows{};
    hours[0] = total;
    flows[0] = minimum;
    for (std::size_t k = 0; k < kHistogramClasses; ++k) {
        flows[k + 1] = minimum + static_cast<float>(k + 1) * width;
        hours[k + 1] = hours[k] - histogram[k];
    }
    hours[kHistogramClasses] = 0.0f;
    const float top = kAxisMargin * total;
    const float flowStep = values.maxAirflow - minimum > 40.0f ? 2.0f : 1.0f;
    const std::array<std::span<const float>, 1> x{hours};
    const std::array<std::span<const float>, 1> y{flows};
    const std::array<COLORREF, 1> colours{0};
    auto graph = std::make_unique<CGraph>();
    graph->SetCurves("Varighet luftmengde VAV-system", "Luftmengde [m³/h/m²]", " Tid [h]",
                     {"Varighet luftmengde (i driftstiden)"}, colours, "%.0f", "%.1f", "%.1f", "%.1f",
                     kPlotHeight, 0.0f, minimum, top, values.maxAirflow, x, y, HourStep(top), flowStep);
    graph->SetExtraValue(kDurationGraphValue);
    return graph;
}
