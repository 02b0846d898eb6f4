// envelope/SkyGrid.cpp: the roof's sky cells above its plane, the sun's cell and the grids' stored forms.
#include "envelope/SkyGrid.h"

#include "envelope/OuterSurface.h"
#include "model/TextLineReader.h"
#include "platform/Numbers.h"
#include "reference/SolarGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kVerticalTilt = 90.0f; // [degrees]
// Tied to the grid's band count: ten bands of 9° fill the 90° from horizon to zenith. Band 3 thus
// has its centre at 4.5 + 3 × 9 = 31.5°.
constexpr float kBandHeight = 9.0f;    // [degrees]
constexpr float kBandCentre = 4.5f;    // above the band's lower edge [degrees]
constexpr float kSunrise = 6.0f;       // solar time where the sun's column enters the southern grid [h]
constexpr float kSunset = 18.0f;       // [h]
constexpr float kHoursPerGrid = 12.0f; // the 20 columns of one grid [h]

constexpr int kLastBand = CHorizonGrid::kBands - 1;
constexpr int kLastColumn = CHorizonGrid::kColumns - 1;

// Takes hours since the grid's first column, 36 minutes to a column: 2 h gives 3.33, so column 3.
// Clamping comes before the cast, so exactly 12 h, which gives 20, lands in the last column, 19.
int ColumnAt(float hours) {
    const float column = hours * static_cast<float>(CHorizonGrid::kColumns) / kHoursPerGrid;
    return static_cast<int>(std::clamp(column, 0.0f, static_cast<float>(kLastColumn)));
}

// The elevation of the roof plane seen from the roof in azimuth `azimuth` [rad], in degrees:
// negative where the plane falls away. A vertical plane is ±90° on its two sides and 0° along it.
float PlaneElevation(float tanBeta, bool vertical, float direction, float azimuth) {
    // Largest opposite to the way the roof faces. A roof facing south (180°) with a tilt of 36°
    // gives +1 towards north, where the plane rises to 36°, and −1 towards south, where it falls
    // to −36°.
    const float slope = -std::cos(direction * kRadiansPerDegree - azimuth);
    if (vertical) {
        return slope > 0.0f ? kVerticalTilt : (slope < 0.0f ? -kVerticalTilt : 0.0f);
    }
    return std::atan(tanBeta * slope) * kDegreesPerRadian;
}

} // namespace

CSkyGrid::CCell CSkyGrid::SunCell(float altitude, float solarTime) {
    CCell cell;
    // The altitude is in radians: 0.6 gives 0.6 × 10 / (π/2) = 3.8, so band 3. The clamp keeps a
    // sun below the horizon in band 0 and one at the zenith in the last band.
    const float band = altitude * static_cast<float>(CHorizonGrid::kBands) / OuterSurface::kHalfPi;
    cell.band = static_cast<int>(std::clamp(band, 0.0f, static_cast<float>(kLastBand)));
    // The northern grid runs from 18 h over midnight to 6 h. Time 20 is 2 h into it, column 3;
    // time 4 is 10 h into it, column 16.
    if (solarTime < kSunrise) {
        cell.half = Half::Northern;
        cell.column = ColumnAt(solarTime + kSunrise);
    } else if (solarTime > kSunset) {
        cell.half = Half::Northern;
        cell.column = ColumnAt(solarTime - kSunset);
    } else {
        // Exactly 6 h and 18 h belong here, in the first and last column. The half is not set, so
        // this branch relies on CCell starting out as the southern one.
        cell.column = ColumnAt(solarTime - kSunrise);
    }
    return cell;
}

// Counts the cells whose centre lies above the roof plane, and how many of those are obstructed,
// over both grids in one pass. A flat roof has elevation 0 all round and sees all 400 cells.
CSkyGrid::CView CSkyGrid::Evaluate(float direction, float inclination) const {
    // Written as a negation so that a NaN tilt also counts as vertical; the tangent is not usable
    // at 90°.
    const bool vertical = !(inclination < kVerticalTilt);
    const float tanBeta = vertical ? 0.0f : std::tan(inclination * kRadiansPerDegree);
    // A quarter circle holds ten columns, so a step is 9° in radians.
    const float step = OuterSurface::kHalfPi / 10.0f;
    std::array<float, CHorizonGrid::kColumns> elevation{};
    float azimuth = step / 2.0f + OuterSurface::kHalfPi; // centre of the southern grid's column 0
    for (float& e : elevation) {
        e = PlaneElevation(tanBeta, vertical, direction, azimuth);
        azimuth += step;
    }
    CView view;
    for (int band = 0; band < CHorizonGrid::kBands; ++band) {
        const float h = kBandCentre + kBandHeight * static_cast<float>(band);
        for (int column = 0; column < CHorizonGrid::kColumns; ++column) {
            const float e = elevation[static_cast<std::size_t>(column)];
            const int index = band * CHorizonGrid::kColumns + column;
            // Column n of the northern grid lies directly opposite column n of the southern one,
            // where the plane's elevation has the opposite sign, so one array serves both. For a
            // south-facing roof of 36° the middle columns have e near −36: the southern one shows
            // all ten bands, the northern one only the six with centres from 40.5° up.
            if (h > -e) {
                ++view.seen;
                view.obstructed += northern.IsObstructed(index) ? 1 : 0;
            }
            if (h > e) {
                ++view.seen;
                view.obstructed += southern.IsObstructed(index) ? 1 : 0;
            }
        }
    }
    return view;
}

bool CSkyGrid::IsObstructed(const CCell& cell) const {
    // Row by row from the horizon up, the same index Evaluate uses: band 3, column 3 is cell 63.
    return Grid(cell.half).IsObstructed(cell.band * CHorizonGrid::kColumns + cell.column);
}

// Northern sectors first, then southern. The XML attribute names are listed in this order and
// SetHorizonFromSectors splits at the same place.
CSkyGrid::Sectors CSkyGrid::GetHorizonSectors() const {
    const CHorizonGrid::Sectors north = northern.GetHorizonSectors();
    const CHorizonGrid::Sectors south = southern.GetHorizonSectors();
    Sectors angles{};
    std::copy(north.begin(), north.end(), angles.begin());
    std::copy(south.begin(), south.end(), angles.begin() + CHorizonGrid::kSectors);
    return angles;
}

void CSkyGrid::SetHorizonFromSectors(const Sectors& angles) {
    CHorizonGrid::Sectors north{};
    CHorizonGrid::Sectors south{};
    std::copy(angles.begin(), angles.begin() + CHorizonGrid::kSectors, north.begin());
    std::copy(angles.begin() + CHorizonGrid::kSectors, angles.end(), south.begin());
    northern.SetHorizonFromSectors(north);
    southern.SetHorizonFromSectors(south);
}

void CSkyGrid::Serialize(CArchive& ar) {
    northern.Serialize(ar);
    southern.Serialize(ar);
}

// The grids are interleaved, one line for a northern cell and then one for the southern cell of
// the same index, so ReadText has to alternate likewise.
void CSkyGrid::WriteText(std::string& text) const {
    for (int index = 0; index < CHorizonGrid::kCells; ++index) {
        const auto cell = static_cast<std::size_t>(index);
        text += FormatString("%u\n%u\n", static_cast<unsigned>(northern.GetCells()[cell]),
                             static_cast<unsigned>(southern.GetCells()[cell]));
    }
}

void CSkyGrid::ReadText(CTextLineReader& lines) {
    CHorizonGrid north;
    CHorizonGrid south;
    for (int index = 0; index < CHorizonGrid::kCells; ++index) {
        north.SetCell(index, static_cast<std::int32_t>(lines.Unsigned()));
        south.SetCell(index, static_cast<std::int32_t>(lines.Unsigned()));
    }
    // The loop does not stop at a bad line; this one check covers them all, and on failure both
    // grids keep their former cells.
    if (lines.Ok()) {
        northern = north;
        southern = south;
    }
}
