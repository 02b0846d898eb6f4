// model/Rounding.cpp: rounded comparisons of requirement checks and difference frames.
#include "model/Rounding.h"

#include <cmath>

namespace {

float DecimalFactor(int decimals) {
    switch (decimals) {
    case 1:
        return 10.0f;
    case 2:
        return 100.0f;
    case 3:
        return 1000.0f;
    default:
        return 1.0f;
    }
}

// The truncation is kept in double: an int would overflow for large sums.
double Rounded(float value, float factor) {
    const float scaled = value * factor;
    return std::trunc(static_cast<double>(scaled) + 0.501);
}

} // namespace

bool IsComparable(float a, float b) { return std::isfinite(a) && std::isfinite(b); }

int CompareRounded(float a, float b, int decimals) {
    if (!IsComparable(a, b)) {
        return 0;
    }
    const float factor = DecimalFactor(decimals);
    const double ra = Rounded(a, factor);
    const double rb = Rounded(b, factor);
    if (ra == rb) {
        return 0;
    }
    return ra > rb ? 1 : -1;
}

bool MeetsMaximum(float value, float limit, int decimals) {
    return IsComparable(value, limit) && CompareRounded(value, limit, decimals) <= 0;
}

bool MeetsMinimum(float value, float limit, int decimals) {
    return IsComparable(value, limit) && CompareRounded(value, limit, decimals) >= 0;
}
