// envelope/SkyGrid.h: the whole sky above a roof as two horizon grids, the cells its plane sees and the
// sun's cell.
#pragma once

#include "envelope/HorizonGrid.h"

#include <array>
#include <string>

class CArchive;
class CTextLineReader;

// The sky of a roof as two grids of 200 cells (10 bands of 9° from the horizon up, 20 columns of
// 9°): the northern grid from azimuth 270° through north to 90°, the southern grid from 90°
// through south to 270°. Column c of the northern grid lies opposite column c of the southern
// one. Nonzero cells are hidden by terrain or buildings. Each grid is summarised in four horizon
// sectors of 45°, in the order w, nw, n, ne (northern) and e, se, s, sw (southern).
class CSkyGrid {
public:
    static constexpr int kSectors = 2 * CHorizonGrid::kSectors;
    using Sectors = std::array<float, kSectors>; // horizon angles w … sw [degrees]

    enum class Half { Northern, Southern };
    // A cell of one of the two grids.
    struct CCell {
        Half half = Half::Southern;
        int band = 0;
        int column = 0;
        bool operator==(const CCell&) const = default;
    };
    // The cells above a roof plane and how many of them are hidden.
    struct CView {
        int seen = 0;
        int obstructed = 0;
    };

    // The sun's cell at `altitude` [rad] and `solarTime` [h], at 15° of azimuth an hour: the
    // southern grid from 6 to 18 h, the northern grid before and after. Altitudes and times past
    // the grids fall into their edge cells.
    static CCell SunCell(float altitude, float solarTime);

    // The cells whose centres lie strictly above the plane of a roof that slopes down towards
    // `direction` [degrees from north] at `inclination` [degrees]; a plane of 90° or more stands
    // vertical and sees the half of the sky around its direction.
    CView Evaluate(float direction, float inclination) const;
    bool IsObstructed(const CCell& cell) const;

    Sectors GetHorizonSectors() const;
    // Both grids from eight stepped sectors.
    void SetHorizonFromSectors(const Sectors& angles);

    const CHorizonGrid& GetNorthern() const { return northern; }
    CHorizonGrid& GetNorthern() { return northern; }
    const CHorizonGrid& GetSouthern() const { return southern; }
    CHorizonGrid& GetSouthern() { return southern; }
    bool operator==(const CSkyGrid&) const = default;

    // The northern grid's 800 bytes, then the southern grid's.
    void Serialize(CArchive& ar);
    // 400 lines "%u": for each cell index the northern grid's cell, then the southern grid's.
    void WriteText(std::string& text) const;
    // Takes the cells only when all 400 lines read.
    void ReadText(CTextLineReader& lines);

private:
    const CHorizonGrid& Grid(Half half) const { return half == Half::Northern ? northern : southern; }

    CHorizonGrid northern;
    CHorizonGrid southern;
};
