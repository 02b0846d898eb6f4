// ventilation/CavValues.cpp: the ranges of the constant-air-volume element's choices.
#include "ventilation/CavValues.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kLastMonth = 11;

// The four months of `v`, a const or a changeable element's values.
template <class Values> auto Months(Values& v) {
    // Pointers let ClampChoices write through to the element; for a const element they deduce as
    // const int*, so HasValidChoices can only read.
    return std::array{&v.firstSummerMonth, &v.lastSummerMonth, &v.firstOperatingMonth, &v.lastOperatingMonth};
}

bool IsIn(int value, int first, int last) {
    // Both ends count as inside, hence kCount - 1 as the upper bound for the type.
    return value >= first && value <= last;
}

} // namespace

bool HasValidChoices(const CCavValues& values) {
    const CCavValues& v = values;
    const auto months = Months(v);
    // Each month is tested alone, so a first month after the last, such as 10 and 2, passes.
    return IsIn(v.type, 0, CavType::kCount - 1) && IsIn(v.positionSupplyFan, 0, 1) &&
           IsIn(v.positionExtractFan, 0, 1) &&
           std::all_of(months.begin(), months.end(), [](const int* m) { return IsIn(*m, 0, kLastMonth); });
}

void ClampChoices(CCavValues& values) {
    // An unknown type becomes the nearest one: 3 turns into 2, -1 into 0.
    values.type = std::clamp(values.type, 0, CavType::kCount - 1);
    values.positionSupplyFan = std::clamp(values.positionSupplyFan, 0, 1);
    values.positionExtractFan = std::clamp(values.positionExtractFan, 0, 1);
    for (int* month : Months(values)) {
        *month = std::clamp(*month, 0, kLastMonth);
    }
}
