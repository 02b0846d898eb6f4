// results/ItemView.cpp: how far a font may be made smaller and still be drawn at a floor.
#include "results/ItemView.h"

#include <algorithm>

double ScaleDownTo(int floorTenthsPt, int fontTenthsPt, int unitsPerInch) {
    if (fontTenthsPt <= floorTenthsPt || unitsPerInch <= 0) {
        return 1;
    }
    constexpr int kTenthsPerInch = 720;
    // The fewest whole units that are no less than the floor, and the least size drawn that high.
    const int units = (floorTenthsPt * unitsPerInch + kTenthsPerInch - 1) / kTenthsPerInch;
    const int drawn = ((2 * units - 1) * (kTenthsPerInch / 2) + unitsPerInch - 1) / unitsPerInch;
    return std::min(1.0, static_cast<double>(std::max(floorTenthsPt, drawn)) / fontTenthsPt);
}
