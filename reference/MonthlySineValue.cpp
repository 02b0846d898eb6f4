// reference/MonthlySineValue.cpp: the cosine-shaped variation of a value over the year.
#include "reference/MonthlySineValue.h"

#include <cmath>

// Subtracts from the mean a cosine of half the summer-winter difference: with 0 in winter and 10
// in summer, January gives 0, April about 5 and July 10.
float MonthlySineValue(int month, float winterValue, float summerValue) {
    constexpr double pi = 3.141592654;
    const auto angle = static_cast<float>(2.0 * pi * month / 12.0);
    const auto mid = static_cast<float>((static_cast<double>(winterValue) + summerValue) / 2.0);
    const auto amplitude = static_cast<float>(static_cast<double>(summerValue) - mid);
    return static_cast<float>(mid - std::cos(static_cast<double>(angle)) * amplitude);
}
