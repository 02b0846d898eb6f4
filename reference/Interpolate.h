// reference/Interpolate.h: linear interpolation in single precision.
#pragma once

// a + (b − a) · t
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
