// Where tests click inside a cell of a custom control: the mean of the cell's corners.
#pragma once

#include "ui/Geometry.h"

#include <cmath>
#include <vector>

namespace pages_test {

// The mean of a polygon's corners, its closing repetition not counted.
inline CPoint Centroid(const std::vector<CPoint>& polygon) {
    const std::size_t count = polygon.size() > 3 && polygon.front() == polygon.back() ? polygon.size() - 1
                                                                                      : polygon.size();
    double x = 0;
    double y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        x += polygon[i].x;
        y += polygon[i].y;
    }
    return {static_cast<int>(std::lround(x / count)), static_cast<int>(std::lround(y / count))};
}

} // namespace pages_test
