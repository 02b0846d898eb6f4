// results/EnergyGrade.h: the energy-label grade letter of a figure against the limits A to F.
#pragma once

#include <array>
#include <string>

class CArchive;

// Upper limits of the grades A to F, rising [kWh/m²].
using CGradeLimits = std::array<float, 6>;

// Whether a figure exactly on a limit takes that limit's grade.
enum class EGradeRule {
    LimitIncluded, // the first limit greater than or equal to the figure
    LimitExcluded, // the first limit strictly greater than the figure
};

// "A" plus the index of the first limit that the rule accepts; "G" when none does.
std::string GradeLetter(float figure, const CGradeLimits& limits, EGradeRule rule);

// Stores or loads the six limits, A first, without a count.
void SerializeGradeLimits(CArchive& ar, CGradeLimits& limits);
