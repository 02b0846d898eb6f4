// ventilation/VavValues.cpp: the ranges of the variable-air-volume element's choices.
#include "ventilation/VavValues.h"

#include <algorithm>

namespace {

// Months count from 0, so this is December.
constexpr int kLastMonth = 11;

// Both ends belong to the range.
bool IsIn(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

// Each month is tested by itself, so a first month of 10 with a last month of 2 passes.
bool HasValidChoices(const CVavValues& values) {
    const CVavValues& v = values;
    return IsIn(v.positionSupplyFan, 0, 1) && IsIn(v.positionExtractFan, 0, 1) &&
           IsIn(v.firstSummerMonth, 0, kLastMonth) && IsIn(v.lastSummerMonth, 0, kLastMonth);
}

// Month 12 becomes 11 and -1 becomes 0; values in range stay. HasValidChoices holds afterwards.
void ClampChoices(CVavValues& values) {
    values.positionSupplyFan = std::clamp(values.positionSupplyFan, 0, 1);
    values.positionExtractFan = std::clamp(values.positionExtractFan, 0, 1);
    values.firstSummerMonth = std::clamp(values.firstSummerMonth, 0, kLastMonth);
    values.lastSummerMonth = std::clamp(values.lastSummerMonth, 0, kLastMonth);
}
