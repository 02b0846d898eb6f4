// results/EnergyGrade.cpp: the grade rule of the energy-label scales.
#include "results/EnergyGrade.h"

#include "platform/Archive.h"

// Takes the first limit that the rule accepts: with limits 50 and 75, a figure of 50 gives A when
// included, B when excluded. A NaN fails each comparison and gives G.
std::string GradeLetter(float figure, const CGradeLimits& limits, EGradeRule rule) {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const bool reached = rule == EGradeRule::LimitIncluded ? limits[i] >= figure : limits[i] > figure;
        if (reached) {
            return std::string(1, static_cast<char>('A' + i));
        }
    }
    return "G";
}

void SerializeGradeLimits(CArchive& ar, CGradeLimits& limits) {
    for (float& limit : limits) {
        ar.IsStoring() ? ar << limit : ar >> limit;
    }
}
