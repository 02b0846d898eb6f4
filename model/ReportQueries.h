// model/ReportQueries.h: small operations the zone reports and the runs' reports share: the value-axis step,
// the coverage of a heating load, and the colours of a chart's curves.
#pragma once

#include "model/ZoneRunState.h"
#include "platform/Colour.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The step of a value axis that spans `range`, from a fixed ladder (no step of 2); 1 for a range
// of 20 and below, 0, negative or not a number.
float ChooseAxisStep(float range);

// The share of the energy of an hourly load series that a heating capacity of `power` covers:
// Σ min(power, load) × 100 ÷ Σ load [%]; 0 for a series without load.
float GetLoadCoverage(std::span<const float> loads, float power);

// The coverage levels of an hourly heating load series: level k is (90 − 10k) % of its highest
// load [W], share k what that level covers of the series' energy [%].
void FillLoadCoverage(std::span<const float> loads, std::span<float, kCoverageLevels> levels,
                      std::span<float, kCoverageLevels> shares);

// The load-duration classes of an hourly power series [W]: bound k is k × P ÷ 28 of its highest
// power P, bound 28 exactly P, so that the curve tops at the peak; each hour counts in the first
// class whose bound is at or above its power [h].
void ClassifyPowers(std::span<const float> powers, CPowerDurationClasses& classes);

// The sixteen colours of the reports' curves, in the order the air-flow and window graphs give
// them to their curves.
inline constexpr std::array<COLORREF, 16> kCurveColours{
    RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),   RGB(255, 255, 0),
    RGB(255, 0, 255), RGB(0, 255, 255), RGB(128, 0, 0),   RGB(0, 128, 0),
    RGB(0, 0, 128),   RGB(128, 128, 0), RGB(128, 0, 128), RGB(0, 128, 128),
    RGB(255, 0, 128), RGB(128, 255, 0), RGB(0, 128, 255), RGB(255, 255, 128)};

// `count` colours for the curves of one chart: those of `table` first; the rest continue with
// colours the chart does not use yet (the sixteen above, then further distinct ones), so that no
// two curves of a chart share a colour.
std::vector<COLORREF> ChartColours(std::span<const COLORREF> table, std::size_t count);
