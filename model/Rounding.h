// model/Rounding.h: comparing values at the number of decimals a report or page shows them with.
#pragma once

// True when both values are finite: only then do they have a rounded order.
bool IsComparable(float a, float b);

// -1, 0 or 1 as a is smaller than, equal to or larger than b once each is multiplied by 1, 10,
// 100 or 1000 (0 to 3 decimals; any other count as 0), increased by 0.501 and truncated toward
// zero. Callers check IsComparable first: a value that is not finite has no order and gives 0.
int CompareRounded(float a, float b, int decimals);

// The requirement checks: the rounded value is at most (at least) the rounded limit. A value
// or limit that is not finite never meets a requirement.
bool MeetsMaximum(float value, float limit, int decimals);
bool MeetsMinimum(float value, float limit, int decimals);
