// model/RepeatedExp.h: e^x that keeps its last argument and result, for the step's decay factors.
#pragma once

#include <cmath>
#include <limits>

// A zone's time constants change only when its air flows or conductances do, so most quarter
// hours ask for the exponential of the argument they asked for before. The result is the one
// std::exp gives; an argument that is no number is computed afresh every time.
class CRepeatedExp {
public:
    float operator()(float x) {
        if (!(x == argument)) {
            argument = x;
            result = std::exp(x);
        }
        return result;
    }

private:
    float argument = std::numeric_limits<float>::quiet_NaN();
    float result = std::numeric_limits<float>::quiet_NaN();
};
