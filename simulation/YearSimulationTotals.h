// simulation/YearSimulationTotals.h: what a year run condenses from its zones and solar panels after its last
// quarter hour, for its report, the energy supply and the runs built on it.
#pragma once

#include "model/BuildingTotals.h"

#include <array>
#include <span>

class CInputPage;
class CZone;

// Which load-duration series the run has, in the order of PowerSeries: room heating, room
// cooling, heating coils, cooling coils (1: present).
using CPowerSeriesFlags = std::array<int, PowerSeries::kCount>;

// The year run's operations on its building totals, over the run's zones and solar panels (the
// panels as the run lists them; an element that is no panel is passed over). Zones without a
// year run behind them count with nothing. CYearSimulation's members of the same names call them
// with the run's own zones, panels and presence flags.
namespace BuildingTotals {

// Net energy by post, heated floor area, the extract-air heat pump's sums, shares and ratio.
void CollectBuildingTotals(std::span<CZone* const> zones, CBuildingTotals& totals);
// Panel electricity used in the building and exported, by month and for the year, against the
// zones' hourly electricity need; the mean export price. Without panels the sums are 0 and the
// price stays.
void ComputeSolarPanelBalance(std::span<CZone* const> zones, std::span<CInputPage* const> panels,
                              CBuildingTotals& totals);
// The bounds and hours of every present series; an absent one keeps what it held.
void ComputeLoadDurationClasses(std::span<CZone* const> zones, const CPowerSeriesFlags& present,
                                CBuildingTotals& totals);
// The heating load's coverage levels and shares.
void ComputeLoadCoverage(std::span<CZone* const> zones, CBuildingTotals& totals);
// Room heating and heating coils of all zones in hour 0–8759; 0 for another hour [W].
float GetBuildingHeatingPower(std::span<CZone* const> zones, int hour);

} // namespace BuildingTotals
