// model/ReportQueries.cpp: the value-axis step ladder, the load coverage and the curve colours of the
// reports.
#include "model/ReportQueries.h"

#include <algorithm>
#include <array>

namespace {

// The load-duration classes divide the highest power into this many parts; the bounds run on
// one part beyond it.
constexpr std::size_t kPowerClassDivisions = 28;

struct CAxisRung {
    float rangeAbove;
    float step;
};

// Read from the top: the first range the value exceeds gives the step.
constexpr std::array<CAxisRung, 19> kAxisLadder{{{20000000.0f, 5000000.0f},
                                                 {10000000.0f, 2000000.0f},
                                                 {5000000.0f, 1000000.0f},
                                                 {2000000.0f, 500000.0f},
                                                 {1000000.0f, 200000.0f},
                                                 {500000.0f, 100000.0f},
                                                 {200000.0f, 50000.0f},
                                                 {100000.0f, 20000.0f},
                                                 {50000.0f, 10000.0f},
                                                 {20000.0f, 5000.0f},
                                                 {10000.0f, 2000.0f},
                                                 {5000.0f, 1000.0f},
                                                 {2000.0f, 500.0f},
                                                 {1000.0f, 200.0f},
                                                 {500.0f, 100.0f},
                                                 {200.0f, 50.0f},
                                                 {100.0f, 20.0f},
                                                 {50.0f, 10.0f},
                                                 {20.0f, 5.0f}}};

// A colour past the palette: multiplying by an odd number is a bijection on the 24 bits of a
// colour, so no two indices give the same colour.
COLORREF GeneratedColour(std::size_t index) {
    return static_cast<COLORREF>((index * 0x9E3779B1u) & 0xFFFFFFu);
}

} // namespace

float ChooseAxisStep(float range) {
    for (const CAxisRung& rung : kAxisLadder) {
        if (range > rung.rangeAbove) {
            return rung.step;
        }
    }
    return 1.0f;
}

// Summed hour by hour in single precision, as the runs' coverage tables are.
float GetLoadCoverage(std::span<const float> loads, float power) {
    float covered = 0.0f;
    float total = 0.0f;
    for (const float load : loads) {
        covered += std::min(power, load);
        total += load;
    }
    return total > 0.0f ? covered * 100.0f / total : 0.0f;
}

void FillLoadCoverage(std::span<const float> loads, std::span<float, kCoverageLevels> levels,
                      std::span<float, kCoverageLevels> shares) {
    float highest = 0.0f;
    for (const float load : loads) {
        highest = std::max(highest, load);
    }
    for (std::size_t k = 0; k < kCoverageLevels; ++k) {
        levels[k] = highest * static_cast<float>(90 - 10 * static_cast<int>(k)) / 100.0f;
        shares[k] = GetLoadCoverage(loads, levels[k]);
    }
}

// Each bound is computed, not accumulated: added up in single precision, P ÷ 28 falls short of P
// at bound 28, which would put the peak hours in the class above it. k × P ÷ 28 may round off P
// as well, so bound 28 is P itself.
void ClassifyPowers(std::span<const float> powers, CPowerDurationClasses& classes) {
    float highest = 0.0f;
    for (const float power : powers) {
        highest = std::max(highest, power);
    }
    for (std::size_t k = 0; k < classes.bounds.size(); ++k) {
        classes.bounds[k] = static_cast<float>(k) * highest / static_cast<float>(kPowerClassDivisions);
    }
    classes.bounds[kPowerClassDivisions] = highest;
    classes.counts.fill(0.0f);
    for (const float power : powers) {
        const auto bound = std::lower_bound(classes.bounds.begin(), classes.bounds.end(), power);
        classes.counts[static_cast<std::size_t>(bound - classes.bounds.begin())] += 1.0f;
    }
}

std::vector<COLORREF> ChartColours(std::span<const COLORREF> table, std::size_t count) {
    const std::span<const COLORREF> taken = table.first(std::min(table.size(), count));
    std::vector<COLORREF> colours(taken.begin(), taken.end());
    const auto unused = [&colours](COLORREF colour) {
        return std::find(colours.begin(), colours.end(), colour) == colours.end();
    };
    for (std::size_t next = 0; colours.size() < count; ++next) {
        const COLORREF candidate = next < kCurveColours.size() ? kCurveColours[next] : GeneratedColour(next);
        if (unused(candidate)) {
            colours.push_back(candidate);
        }
    }
    return colours;
}
