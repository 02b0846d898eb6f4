// results/HeatingMark.h: the five heating-mark classes of a share of electric and fossil heating.
#pragma once

#include <array>
#include <optional>

// Upper bounds of the classes [%], worst first: the energy label's columns in this order, the
// heating-mark bar's cells in the opposite one.
inline constexpr std::array<double, 5> kHeatingMarkBounds{101.0, 82.5, 65.0, 47.5, 30.0};

// The energy label's column of `share` [%]: the rightmost whose bound lies above it, else 0.
int HeatingMarkColumn(float share);

// The heating-mark bar's cell of `share` [%]: the leftmost whose bound lies above it; none at
// or beyond the last bound.
std::optional<int> HeatingMarkCell(float share);
