// pages/OpHoursGeometry.cpp: the regions of the operating-hours dials, generated from centres and radii.
#include "pages/OpHoursGeometry.h"

#include <cmath>

namespace OpHoursGeometry {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A ring cell between two radii from `from` to `to` degrees: the outer arc clockwise through
// `steps` chords, the inner arc back, closed on its first point.
CPolygon RingCell(int dial, int inner, int outer, double from, double to, int steps) {
    CPolygon cell;
    for (int i = 0; i <= steps; ++i) {
        cell.push_back(DialPoint(dial, outer, from + (to - from) * i / steps));
    }
    for (int i = steps; i >= 0; --i) {
        cell.push_back(DialPoint(dial, inner, from + (to - from) * i / steps));
    }
    cell.push_back(cell.front());
    return cell;
}

} // namespace

CPoint DialPoint(int dial, double radius, double degrees) {
    const CPoint centre = kCentres[static_cast<std::size_t>(dial)];
    const double angle = degrees * kPi / 180.0;
    return {centre.x + static_cast<int>(std::lround(radius * std::sin(angle))),
            centre.y - static_cast<int>(std::lround(radius * std::cos(angle)))};
}

CRegions MakeRegions() {
    CRegions regions;
    for (int h = 0; h < kHours; ++h) {
        const double from = (h % 12) * 30.0;
        regions.hours[static_cast<std::size_t>(h)] = RingCell(h / 12, kHourInner, kHourOuter, from, from + 30, 2);
    }
    for (int j = 0; j < kHalfHours; ++j) {
        const double from = (j % 24) * 15.0;
        regions.halfHours[static_cast<std::size_t>(j)] =
            RingCell(j / 24, kHalfHourInner, kHalfHourOuter, from, from + 15, 1);
    }
    for (int k = 0; k < kQuarters; ++k) {
        const int dial = k / 48;
        const double from = (k % 48) * 7.5;
        regions.quarters[static_cast<std::size_t>(k)] =
            RingCell(dial, kQuarterInner, kQuarterOuter, from, from + 7.5, 1);
        regions.slices[static_cast<std::size_t>(k)] = {DialPoint(dial, kSliceRim, from),
                                                        kCentres[static_cast<std::size_t>(dial)],
                                                        DialPoint(dial, kSliceRim, from + 7.5)};
    }
    return regions;
}

// Crossings of a ray from the pixel's centre to the right; an odd count is inside.
bool PolygonContains(std::span<const CPoint> polygon, CPoint point) {
    const double x = point.x + 0.5;
    const double y = point.y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CPoint a = polygon[i];
        const CPoint b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < a.x + (b.x - a.x) * (y - a.y) / double(b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace OpHoursGeometry
