// simulation/YearSimulationTotals.cpp: the year run's building totals: net energy by post, the extract-air
// heat pump, the solar-panel balance, the load-duration classes and the heating load coverage.
#include "simulation/YearSimulationTotals.h"

#include "model/Calendar.h"
#include "model/ReportQueries.h"
#include "model/Zone.h"
#include "services/SolarPanel.h"
#include "simulation/YearSimulation.h"

#include <vector>

namespace {

// The zones' hourly series of each load-duration series, in the order of PowerSeries.
constexpr std::array<int, PowerSeries::kCount> kPowerSeries{
    HourlySeries::kHeatingPower, HourlySeries::kCoolingPower, HourlySeries::kHeatingCoil,
    HourlySeries::kCoolingCoil};

// The sum over the zones of one hourly series (HourlySeries) [W].
std::vector<float> SumOverZones(std::span<CZone* const> zones, int series) {
    // The sum starts as a full year of zeros, so a series that no zone holds still yields an entry
    // for every hour.
    std::vector<float> sum(kHoursPerYear, 0.0f);
    for (const CZone* zone : zones) {
        // A zone without this series returns null and adds nothing.
        if (const CHourlySeries* hourly = zone->GetHourlySeries(series)) {
            for (std::size_t h = 0; h < sum.size(); ++h) {
                sum[h] += (*hourly)[h];
            }
        }
    }
    return sum;
}

// The result borrows its pointers and keeps the order of the elements, which must outlive it. An
// element of another class fails the cast and is passed over.
std::vector<const CSolarPanel*> PanelsOf(std::span<CInputPage* const> elements) {
    std::vector<const CSolarPanel*> panels;
    for (const CInputPage* element : elements) {
        if (const auto* panel = dynamic_cast<const CSolarPanel*>(element)) {
            panels.push_back(panel);
        }
    }
    return panels;
}

// One hour of the balance: the building uses what the panels give up to its need; the surplus
// goes to the grid when export is allowed and is lost otherwise [kWh].
void BalanceHour(CBuildingTotals& totals, std::size_t month, float need, float production, bool exporting) {
    // The need is added in full, including what the panels cover, and before the early return, so
    // hours without surplus count too.
    totals.electricityNeedByMonth[month] += need;
    // With a need of 3 and a production of 5, 3 is used and 2 is surplus; with a need of 5 and a
    // production of 3, all 3 is used and nothing remains to export.
    const float used = production < need ? production : need;
    totals.solarUsed += used;
    totals.solarUsedByMonth[month] += used;
    if (production < need || !exporting) {
        return;
    }
    totals.solarExported += production - need;
    totals.solarExportedByMonth[month] += production - need;
}

} // namespace

namespace BuildingTotals {

void CollectBuildingTotals(std::span<CZone* const> zones, CBuildingTotals& totals) {
    // The sums below only add, so whatever an earlier collection left in the totals has to be
    // cleared first.
    totals.netEnergy.fill(0.0f);
    totals.heatPump.fill(0.0f);
    totals.heatedFloorArea = 0.0f;
    for (const CZone* zone : zones) {
        totals.heatedFloorArea += zone->GetFloorArea();
        const CZoneYearResults& results = zone->GetYearResults();
        for (std::size_t post = 0; post < totals.netEnergy.size(); ++post) {
            totals.netEnergy[post] += results.energy.annual[post];
        }
        for (std::size_t k = 0; k < totals.heatPump.size(); ++k) {
            totals.heatPump[k] += results.heatPump[k];
        }
    }
    using namespace HeatPumpArray;
    // Adds the two stages of one heat pump quantity: the second stage lies kStage2 places after
    // the first in the same array.
    const auto both = [&totals](int index) {
        return totals.heatPump[static_cast<std::size_t>(index)] +
               totals.heatPump[static_cast<std::size_t>(index + kStage2)];
    };
    // The shares are taken from the finished building sums, not averaged over zones. Zones with 10
    // of 20 and 0 of 80 covered give 10 / 100 = 0.1, not the mean 0.25. This must therefore stay
    // after the zone loop.
    totals.heatPumpShare = {RatioOrZero(both(kRoomHeating), totals.netEnergy[NetEnergyPost::kRoomHeating]),
                            RatioOrZero(both(kHeatingCoil), totals.netEnergy[NetEnergyPost::kHeatingCoil]),
                            RatioOrZero(both(kTapWater), totals.netEnergy[NetEnergyPost::kTapWater])};
    // The heat delivered by both stages for rooms, coils and tap water, set against the
    // electricity of both stages below.
    const float heat = totals.heatPump[kRoomHeating] + totals.heatPump[kHeatingCoil] +
                       totals.heatPump[kTapWater] + totals.heatPump[kRoomHeating + kStage2] +
                       totals.heatPump[kHeatingCoil + kStage2] + totals.heatPump[kTapWater + kStage2];
    totals.heatPumpRatio = RatioOrZero(heat, both(kElectricity));
}

void ComputeSolarPanelBalance(std::span<CZone* const> zones, std::span<CInputPage* const> panels,
                              CBuildingTotals& totals) {
    // Cleared ahead of the return for a run without panels, so such a run ends with zeros rather
    // than earlier sums. The monthly need is then zero as well, since the hours are never walked.
    totals.solarUsed = totals.solarExported = 0.0f;
    totals.solarUsedByMonth.fill(0.0f);
    totals.solarExportedByMonth.fill(0.0f);
    totals.electricityNeedByMonth.fill(0.0f);
    const std::vector<const CSolarPanel*> solarPanels = PanelsOf(panels);
    if (solarPanels.empty()) {
        return;
    }
    // The panels' production is pooled, so one exporting panel is enough to let the whole
    // building's surplus out to the grid.
    bool exporting = false;
    float priceSum = 0.0f;
    for (const CSolarPanel* panel : solarPanels) {
        exporting = exporting || panel->IsExporting() != 0;
        priceSum += panel->GetExportPrice();
    }
    // A plain mean over all panels, exporting or not and regardless of size: prices of 1.0 and 0.5
    // give 0.75. The return above keeps the divisor from being zero.
    totals.exportPrice = priceSum / static_cast<float>(solarPanels.size());
    // Need and production are matched within each hour, so a surplus never covers a later hour.
    // With a need of 1 in two hours and a production of 2 and then 0, 1 is used and 1 is surplus,
    // although the two hours together would balance.
    for (int h = 0; h < kHoursPerYear; ++h) {
        float need = 0.0f;
        for (const CZone* zone : zones) {
            need += zone->GetHourlyValue(h);
        }
        float production = 0.0f;
        for (const CSolarPanel* panel : solarPanels) {
            production += panel->GetHourlyProduction(h);
        }
        BalanceHour(totals, static_cast<std::size_t>(MonthOfHour(h)), need, production, exporting);
    }
}

void ComputeLoadDurationClasses(std::span<CZone* const> zones, const CPowerSeriesFlags& present,
                                CBuildingTotals& totals) {
    // One index serves the series list, the presence flags and the stored classes, so all three
    // must keep the order of PowerSeries.
    for (std::size_t k = 0; k < kPowerSeries.size(); ++k) {
        if (present[k] == 0) {
            continue;
        }
        // The zones are added hour by hour before the classes are formed, so these describe the
        // simultaneous building load. Peaks of 5 and 4 in different hours do not make a load of 9.
        const std::vector<float> powers = SumOverZones(zones, kPowerSeries[k]);
        ClassifyPowers(powers, totals.powerDuration[k]);
    }
}

void ComputeLoadCoverage(std::span<CZone* const> zones, CBuildingTotals& totals) {
    std::vector<float> loads(kHoursPerYear);
    for (std::size_t h = 0; h < loads.size(); ++h) {
        // The index stays within the year here, so the zero for an hour out of range never enters
        // the loads.
        loads[h] = GetBuildingHeatingPower(zones, static_cast<int>(h));
    }
    FillLoadCoverage(loads, totals.coveragePower, totals.coverageShare);
}

float GetBuildingHeatingPower(std::span<CZone* const> zones, int hour) {
    // Tested before the conversion to an unsigned index, where a negative hour would become a huge
    // one.
    if (hour < 0 || hour >= kHoursPerYear) {
        return 0.0f;
    }
    const auto h = static_cast<std::size_t>(hour);
    float power = 0.0f;
    for (const CZone* zone : zones) {
        const CHourlySeries* heatingPower = zone->GetHourlySeries(HourlySeries::kHeatingPower);
        const CHourlySeries* heatingCoil = zone->GetHourlySeries(HourlySeries::kHeatingCoil);
        // A zone counts only when it has both series; with just one of them it adds nothing.
        if (heatingPower != nullptr && heatingCoil != nullptr) {
            power += (*heatingPower)[h] + (*heatingCoil)[h];
        }
    }
    return power;
}

} // namespace BuildingTotals

// The key figures weight the energy supply's efficiencies with the year's needs.
void CYearSimulation::CollectBuildingTotals() {
    // Uses the counted zones, while the other totals below take the run's zones. The namespace
    // must be spelled out, since the plain name would find this member itself. The key figures
    // read the net energy filled here, so this call comes first.
    BuildingTotals::CollectBuildingTotals(GetCountedZones(), totals);
    using namespace NetEnergyPost;
    ComputeKeyFigures(totals.netEnergy[kRoomHeating], totals.netEnergy[kRoomCooling],
                      totals.netEnergy[kHeatingCoil], totals.netEnergy[kCoolingCoil],
                      totals.netEnergy[kTapWater]);
}

void CYearSimulation::ComputeSolarPanelBalance() {
    BuildingTotals::ComputeSolarPanelBalance(GetRunZones(), GetSolarPanels(), totals);
}

void CYearSimulation::ComputeLoadDurationClasses() {
    // The flags are plain integers matched by position: room heating, room cooling, heating coil,
    // cooling coil. A swapped pair would still compile but would classify the wrong series.
    BuildingTotals::ComputeLoadDurationClasses(
        GetRunZones(), {hasHeating, hasCooling, hasHeatingCoil, hasCoolingCoil}, totals);
}

void CYearSimulation::ComputeLoadCoverage() {
    BuildingTotals::ComputeLoadCoverage(GetRunZones(), totals);
}

float CYearSimulation::GetBuildingHeatingPower(int hour) const {
    return BuildingTotals::GetBuildingHeatingPower(GetRunZones(), hour);
}
