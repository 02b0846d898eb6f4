// evaluation/TiltakEconomics.cpp: the measure's economics: net present value, profitability ratio, payback
// time and internal rate of return, in single precision.
#include "evaluation/Tiltak.h"

#include <cmath>

namespace {

// A rate this close to 0 (as a fraction), or a yearly amount this close to 0 [kr], counts as 0.
constexpr float kNearZero = 0.001f;

// The internal rate's search: start, first step and the bounds it reports [%].
constexpr float kSearchStart = 5.0f;
constexpr float kSearchStep = 10.0f;
constexpr float kSearchEndStep = 0.1f;
constexpr float kHighestRate = 100.0f;
constexpr float kLowestRate = -50.0f;

bool IsNearZero(float value) {
    return value > -kNearZero && value < kNearZero;
}

} // namespace

// The maintenance change counts against the saving in every year of the lifespan.
float CTiltak::NetPresentValue(float saving, float rate) const {
    const float r = rate / 100.0f;
    const float net = saving - maintenance;
    if (IsNearZero(r)) {
        return lifespan * net - investment;
    }
    return (1.0f - std::pow(1.0f + r, -lifespan)) * net / r - investment;
}

float CTiltak::ProfitabilityRatio(float saving, float rate) const {
    const float value = NetPresentValue(saving, rate);
    if (investment < 1.0f) {
        return value;
    }
    return (value + investment) / investment;
}

// A net saving that does not even cover the interest on the investment never pays it back.
float CTiltak::PaybackYears(float saving, float rate) const {
    const float r = rate / 100.0f;
    const float net = saving - maintenance;
    if (net < kNearZero) {
        return kNeverPaysBack;
    }
    const float surplus = net - investment * r;
    if (surplus < kNearZero) {
        return kNeverPaysBack;
    }
    if (IsNearZero(r)) {
        return investment / net;
    }
    return std::log(net / surplus) / std::log(1.0f + r);
}

// Interval halving in seven rounds (steps 5, 2.5 … 10/128 %); each bound is tested before the
// rate moves, so 100 or −50 means at or beyond it.
float CTiltak::InternalRateOfReturn(float saving) const {
    float rate = kSearchStart;
    float step = kSearchStep;
    do {
        step /= 2.0f;
        while (NetPresentValue(saving, rate) > 0.0f) {
            if (rate > kHighestRate) {
                return kHighestRate;
            }
            rate += step;
        }
        while (NetPresentValue(saving, rate) < 0.0f) {
            if (rate < kLowestRate) {
                return kLowestRate;
            }
            rate -= step;
        }
    } while (step > kSearchEndStep);
    return rate;
}
