// simulation/DesignDaySimGraphs.cpp: the building's heat-gain and supply-air charts of a design day,
// summed over the zones' day curves.
#include "simulation/DesignDaySim.h"

#include "model/Zone.h"
#include "results/Graph.h"
#include "simulation/DesignDayCharts.h"

namespace {

// Adds up the zones' quarter-hour values point by point, so each curve shows what the whole
// building gets at one moment. The highest summed point then decides the axis, and
// MakeDesignDayChart receives names, colours and curves matched by position. Both builders only
// read what the zones hold, so they belong after the last step of the run.
constexpr std::uint32_t kHeatGainItem = 44;
constexpr std::uint32_t kAirflowItem = 37;

} // namespace

std::unique_ptr<CGraph> CDesignDaySim::BuildHeatGainGraph(std::span<const float, 97> times) const {
    std::array<CDayPoints, 6> curves{};
    for (const CZone* zone : zones) {
        const CZoneStepArrays& steps = zone->GetStepArrays();
        const CZoneVentilationDaySums& coils = zone->GetVentilationDaySums();
        // The sums cover the 96 quarter hours of the day, although the time axis handed on has 97
        // points.
        for (std::size_t i = 0; i < std::size_t{96}; ++i) {
            curves[0][i] += steps.internalGain[i];
            curves[1][i] += steps.heatingPower[i];
            curves[2][i] += coils.heatingCoil[i];
            curves[3][i] += steps.coolingPower[i];
            curves[4][i] += coils.coolingCoil[i];
            curves[5][i] += steps.solarGain[i];
        }
    }
    // Entry n of the colours and names belongs to curves[n]; a new curve needs its place in all
    // three. COLORREF keeps red in the lowest byte, so 255 is red and 16711680 blue.
    constexpr std::array<COLORREF, 6> kColours{255, 65280, 32768, 16711680, 8388608, 16711935};
    const std::vector<std::string> names{"Internlaster", "Oppvarming",   "Varmebatteri",
                                         "Kjøling",      "Kjølebatteri", "Solstråling"};
    const float highest = HighestPoint(curves);
    const float step = HeatGainAxisStep(highest);
    return MakeDesignDayChart({"Varmetilskudd/kjøling", "[W] ", kHeatGainItem}, names, kColours, curves,
                              times, HeatGainAxisTop(highest, step), step);
}

std::unique_ptr<CGraph> CDesignDaySim::BuildAirflowGraph(std::span<const float, 97> times) const {
    std::array<CDayPoints, 1> curves{};
    for (const CZone* zone : zones) {
        zone->SumVentilationDayProfile(curves[0]);
    }
    constexpr std::array<COLORREF, 1> kColours{255};
    // Here the axis top comes first and the step follows from it, the reverse of the heat-gain
    // chart.
    const float top = DayAxisTop(HighestPoint(curves));
    return MakeDesignDayChart({"Tilluft", "[m³/h]  ", kAirflowItem}, {"Summert tilluft alle soner"}, kColours,
                              curves, times, top, AirflowAxisStep(top));
}
