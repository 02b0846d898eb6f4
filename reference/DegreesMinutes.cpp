// reference/DegreesMinutes.cpp: degrees-and-minutes text of positions in reports and the editor.
#include "reference/DegreesMinutes.h"

#include "platform/Numbers.h"

#include <cmath>

namespace {

// Truncation towards zero that stays defined for any float a stored location may carry.
int TruncateToInt(float value) {
    constexpr float kLimit = 1.0e9f;
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

} // namespace

float SplitFraction(float value, float& integerPart) {
    return std::modf(value, &integerPart);
}

std::string FormatDegreesMinutes(float angle) {
    float degrees = 0;
    const float fraction = SplitFraction(angle, degrees);
    return FormatString("%d° %d'", TruncateToInt(degrees), TruncateToInt(fraction * 60.0f));
}
