// reference/DegreesMinutes.h: angles shown as whole degrees and minutes.
#pragma once

#include <string>

// The fractional part of `value`; its integer part, truncated towards zero, goes to `integerPart`.
// Both carry the sign of `value`.
float SplitFraction(float value, float& integerPart);

// "%d° %d'": whole degrees and whole minutes, both truncated towards zero and signed like `angle`.
std::string FormatDegreesMinutes(float angle);
