// The horizon grid: sectors and altitudes of its cells, its conversion to and from four horizon
// angles, and its stored forms.
#include "envelope/HorizonGrid.h"
#include "model/TextLineReader.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// The obstructed bands (0 upwards) of each column, from the bottom: the number of obstructed
// cells from band 0 until the first clear one.
int ObstructedFromBelow(const CHorizonGrid& grid, int column) {
    int bands = 0;
    while (bands < CHorizonGrid::kBands && grid.IsObstructed(bands * CHorizonGrid::kColumns + column)) {
        ++bands;
    }
    return bands;
}

TEST(HorizonGrid, CellsBelongToTheirSectorAndBand) {
    struct Case {
        int index;
        int sector;
        float altitude; // [degrees]
    };
    const Case cases[] = {{0, 1, 5.0f},   {4, 1, 5.0f},   {5, 2, 5.0f},    {9, 2, 5.0f},
                          {10, 3, 5.0f},  {14, 3, 5.0f},  {15, 4, 5.0f},   {19, 4, 5.0f},
                          {20, 1, 14.0f}, {39, 4, 14.0f}, {189, 2, 86.0f}, {199, 4, 86.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CHorizonGrid::GetSectorOfCell(c.index), c.sector);
        EXPECT_EQ(CHorizonGrid::GetCellAltitude(c.index), c.altitude);
    }
}

TEST(HorizonGrid, FourAnglesBecomeSteppedSectorsAndComeBackAsTheirCells) {
    CHorizonGrid grid;
    grid.SetHorizonFromSectors({10.0f, 20.0f, 45.0f, 90.0f});
    const int expectedBands[] = {1, 2, 5, 10}; // 5 ≤ 10; 14 ≤ 20; 41 ≤ 45; all
    for (int column = 0; column < CHorizonGrid::kColumns; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(ObstructedFromBelow(grid, column), expectedBands[column / 5]);
    }
    EXPECT_EQ(grid.CountObstructed(), 5 * (1 + 2 + 5 + 10));
    EXPECT_EQ(grid.GetHorizonSectors(), (CHorizonGrid::Sectors{9.0f, 18.0f, 45.0f, 90.0f}));

    // A grid drawn cell by cell keeps its count in each sector, not its shape.
    CHorizonGrid drawn;
    drawn.SetCell(199, 1);
    drawn.SetCell(7, -1);
    EXPECT_EQ(drawn.GetHorizonSectors(), (CHorizonGrid::Sectors{0.0f, 1.8f, 0.0f, 1.8f}));
    CHorizonGrid stepped;
    stepped.SetHorizonFromSectors(drawn.GetHorizonSectors());
    EXPECT_EQ(stepped.CountObstructed(), 0);
}

TEST(HorizonGrid, TheArchiveHolds200LittleEndianIntegersAndTheTextOneLinePerCell) {
    CHorizonGrid grid;
    grid.SetCell(0, 1);
    grid.SetCell(199, -1);
    CArchive ar;
    grid.Serialize(ar);
    ASSERT_EQ(ar.GetBytes().size(), 800u);
    EXPECT_EQ(std::vector<std::uint8_t>(ar.GetBytes().begin(), ar.GetBytes().begin() + 8),
              (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(ar.GetBytes().end() - 4, ar.GetBytes().end()),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    const CClassRegistry registry;
    CArchive in(ar.GetBytes(), registry);
    CHorizonGrid loaded;
    loaded.Serialize(in);
    EXPECT_EQ(loaded, grid);

    std::string text;
    grid.WriteText(text);
    EXPECT_EQ(text.substr(0, 4), "1\n0\n");
    EXPECT_EQ(text.substr(text.size() - 11), "4294967295\n");
    std::string_view lines = text;
    CTextLineReader reader(lines);
    CHorizonGrid read;
    read.ReadText(reader);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(read, grid);
    EXPECT_TRUE(lines.empty());

    // A text that ends early leaves the grid as it was.
    std::string_view shortText = "1\n1\n";
    CTextLineReader shortReader(shortText);
    read.ReadText(shortReader);
    EXPECT_FALSE(shortReader.Ok());
    EXPECT_EQ(read, grid);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
