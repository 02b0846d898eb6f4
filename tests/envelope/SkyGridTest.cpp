// The roof's sky grid: the cells above a roof plane and how many of them are hidden, the sun's cell
// by solar time, the eight horizon sectors and the interleaved text form.
#include "envelope/SkyGrid.h"

#include "model/TextLineReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// Fills one half of the sky, 200 cells, and leaves the other half as it is.
void ObstructAll(CHorizonGrid& grid) {
    for (int index = 0; index < CHorizonGrid::kCells; ++index) {
        grid.SetCell(index, 1);
    }
}

TEST(SkyGrid, TheCellsAboveARoofPlaneDependOnItsTilt) {
    struct Case {
        const char* name;
        float direction;
        float inclination;
        int seen;
    };
    // The whole sky is two halves of 10 bands × 20 columns, 400 cells. At 36° the plane cuts off
    // 54 of the cells behind the roof, which leaves 346, and a tilt beyond 90° is treated as 90°.
    const Case cases[] = {
        {"flat", 180.0f, 0.0f, 400},
        {"south at 36°", 180.0f, 36.0f, 346},
        {"north at 36°: the same plane turned", 0.0f, 36.0f, 346},
        {"vertical: the half sky in front", 180.0f, 90.0f, 200},
        {"tilted past vertical: still vertical", 180.0f, 120.0f, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSkyGrid sky;
        EXPECT_EQ(sky.Evaluate(c.direction, c.inclination).seen, c.seen);
        EXPECT_EQ(sky.Evaluate(c.direction, c.inclination).obstructed, 0);
    }
}

TEST(SkyGrid, ARoofSeesTheObstructedCellsAboveItsPlaneOnly) {
    CSkyGrid sky;
    ObstructAll(sky.GetNorthern());
    // A south roof at 36° sees the northern sky only above the plane rising behind it.
    const CSkyGrid::CView south = sky.Evaluate(180.0f, 36.0f);
    EXPECT_EQ(south.seen, 346);
    // The 200 southern cells in front are all seen and clear, so the hidden ones are the remaining
    // 346 − 200 = 146 in the north.
    EXPECT_EQ(south.obstructed, 146);
    // Facing north it sees every northern cell; standing vertical towards south, none.
    EXPECT_EQ(sky.Evaluate(0.0f, 36.0f).obstructed, 200);
    EXPECT_EQ(sky.Evaluate(180.0f, 90.0f).obstructed, 0);
    EXPECT_EQ(sky.Evaluate(0.0f, 90.0f).obstructed, 200);
}

TEST(SkyGrid, TheSunsCellFollowsTheSolarTimeAndStaysOnTheGrids) {
    using Half = CSkyGrid::Half;
    struct Case {
        float altitude;
        float time;
        CSkyGrid::CCell cell;
    };
    // A column spans 0.6 hours, from 6:00 in the southern half and from 18:00 in the northern one:
    // 12.0 gives (12 − 6) ÷ 0.6 = column 10. Exactly 18.0 would give column 20 and is held at 19
    // in the south. Times beyond the day and altitudes above the zenith are held at the nearest
    // edge in the same way.
    const Case cases[] = {
        {0.1f, 5.9f, {Half::Northern, 0, 19}},        {0.1f, 6.0f, {Half::Southern, 0, 0}},
        {0.7f, 12.0f, {Half::Southern, 4, 10}},       {0.1f, 17.9f, {Half::Southern, 0, 19}},
        {0.1f, 18.0f, {Half::Southern, 0, 19}},       {0.1f, 18.3f, {Half::Northern, 0, 0}},
        {1.5707963f, 12.0f, {Half::Southern, 9, 10}}, {2.0f, 12.0f, {Half::Southern, 9, 10}},
        {0.1f, -1.0f, {Half::Northern, 0, 8}},        {0.1f, -7.0f, {Half::Northern, 0, 0}},
        {0.1f, 31.0f, {Half::Northern, 0, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "altitude " << c.altitude << " time " << c.time);
        EXPECT_EQ(CSkyGrid::SunCell(c.altitude, c.time), c.cell);
    }
    CSkyGrid sky;
    // Cell 19 is band 0, column 19, the cell found for 5.9 hours in the table above.
    sky.GetNorthern().SetCell(19, 1);
    EXPECT_TRUE(sky.IsObstructed(CSkyGrid::SunCell(0.1f, 5.9f)));
    EXPECT_FALSE(sky.IsObstructed(CSkyGrid::SunCell(0.1f, 17.9f)));
}

TEST(SkyGrid, SectorsReadBackAsTheLowestBandsOfTheirColumns) {
    CSkyGrid sky;
    CSkyGrid::Sectors angles{};
    // The sectors run w, nw, n, ne, e, se, s, sw, so index 6 is south, the third sector of the
    // southern grid.
    angles[6] = 27.0f; // s
    sky.SetHorizonFromSectors(angles);
    EXPECT_EQ(sky.GetNorthern().CountObstructed(), 0);
    EXPECT_EQ(sky.GetSouthern().CountObstructed(), 15);
    for (int band = 0; band < 3; ++band) {
        // Five columns make a sector, so the third one covers columns 10 to 14.
        for (int column = 10; column < 15; ++column) {
            EXPECT_TRUE(sky.GetSouthern().IsObstructed(band * 20 + column));
        }
    }
    const CSkyGrid::Sectors read = sky.GetHorizonSectors();
    for (std::size_t k = 0; k < read.size(); ++k) {
        // A small tolerance is needed because the way from cells back to degrees goes through
        // float arithmetic.
        EXPECT_NEAR(read[k], angles[k], 1e-4f) << k;
    }

    // The northern grid's sectors come first, west to north-east.
    CSkyGrid west;
    // A sector's angle is the number of its hidden cells × 9° ÷ 5 columns, so a single cell counts
    // 1.8°. The two cells chosen are the outer ends of the sector list.
    west.GetNorthern().SetCell(0, 1);
    west.GetSouthern().SetCell(19, 1);
    const CSkyGrid::Sectors edges = west.GetHorizonSectors();
    EXPECT_FLOAT_EQ(edges[0], 1.8f);
    EXPECT_FLOAT_EQ(edges[7], 1.8f);
    EXPECT_EQ(std::count(edges.begin(), edges.end(), 0.0f), 6);
}

TEST(SkyGrid, TheTextTakesTheTwoGridsCellByCell) {
    CSkyGrid sky;
    sky.GetNorthern().SetCell(0, 1);
    // A cell keeps the number it was given: the 7 is written as 7 and not reduced to 1.
    sky.GetSouthern().SetCell(1, 7);
    std::string text;
    sky.WriteText(text);
    // In order these are northern 0, southern 0, northern 1 and southern 1.
    EXPECT_EQ(text.substr(0, 8), "1\n0\n0\n7\n");
    EXPECT_EQ(text.size(), 800u);

    CSkyGrid read;
    std::string_view rest = text;
    CTextLineReader lines(rest);
    read.ReadText(lines);
    EXPECT_TRUE(lines.Ok());
    EXPECT_EQ(read, sky);

    // A text cut short leaves the grids as they were.
    std::string_view cut = std::string_view(text).substr(0, 790);
    // At two characters a cell, 790 characters hold 395 cells, five too few.
    CTextLineReader shortLines(cut);
    CSkyGrid kept;
    kept.ReadText(shortLines);
    EXPECT_FALSE(shortLines.Ok());
    // The first numbers of the text are not zero, so a reader that stored cells as it went along
    // would leave traces here.
    EXPECT_EQ(kept, CSkyGrid());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
