// pages/OpHoursGeometry.h: the two clock faces of the operating-hours control: their rings, cells and slices.
#pragma once

#include "ui/Geometry.h"

#include <array>
#include <span>
#include <vector>

// Two dials side by side, hours 0-11 on the left and 12-23 on the right; angles run clockwise
// from twelve o'clock. Around each dial lie three rings of cells that do not overlap: hours
// (inner), half hours and quarter hours (outer); inside them the slices that show the
// operating quarters. The control's regions and the dial pictures come from these numbers.
namespace OpHoursGeometry {

inline constexpr CSize kSize{460, 200};                      // of the control [px]
inline constexpr std::array<CPoint, 2> kCentres{{{95, 106}, {288, 106}}};
inline constexpr CRect kAdjustButton{1, 1, 69, 17};          // [px]
// Ring radii [px] from the dial's centre.
inline constexpr int kSliceRim = 60;
inline constexpr int kHourInner = 63;
inline constexpr int kHourOuter = 70;
inline constexpr int kHalfHourInner = 71;
inline constexpr int kHalfHourOuter = 77;
inline constexpr int kQuarterInner = 78;
inline constexpr int kQuarterOuter = 91;

inline constexpr int kHours = 24;
inline constexpr int kHalfHours = 48;
inline constexpr int kQuarters = 96;

// A closed polygon; the last point repeats the first where a cell has one.
using CPolygon = std::vector<CPoint>;

struct CRegions {
    std::array<CPolygon, kHours> hours;         // heptagons
    std::array<CPolygon, kHalfHours> halfHours; // quadrilaterals
    std::array<CPolygon, kQuarters> quarters;   // quadrilaterals
    std::array<CPolygon, kQuarters> slices;     // triangles: rim, centre, rim
};

// The point `radius` pixels from the centre of `dial` (0 left, 1 right) at `degrees`
// clockwise from twelve o'clock, rounded to the pixel.
CPoint DialPoint(int dial, double radius, double degrees);
CRegions MakeRegions();

// Whether the polygon holds the point by the alternate rule.
bool PolygonContains(std::span<const CPoint> polygon, CPoint point);

} // namespace OpHoursGeometry
