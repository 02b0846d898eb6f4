// envelope/HorizonGrid.h: the sky in front of a surface as 200 cells, obstructed or clear, and its four
// horizon sectors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class CArchive;
class CTextLineReader;

// The half sky in front of a surface: 10 altitude bands of 9° from the horizon up, each of 20
// azimuth columns of 9° from the surface's left edge to its right (seen from inside looking out);
// cell index = band × 20 + column, nonzero = the sky is hidden there. Four horizon sectors of five
// columns (45° each, left to right) summarise the grid as horizon angles.
class CHorizonGrid {
public:
    static constexpr int kBands = 10;
    static constexpr int kColumns = 20;
    static constexpr int kCells = kBands * kColumns;
    static constexpr int kSectors = 4;
    using Cells = std::array<std::int32_t, kCells>;
    using Sectors = std::array<float, kSectors>; // horizon angles [degrees]

    // The horizon sector 1-4 of cell `index`.
    static int GetSectorOfCell(int index);
    // The altitude of the centre of the cell's band: 5°, 14° … 86°.
    static float GetCellAltitude(int index);
    // True when the cell lies at or below the angle of its sector.
    static bool IsCellObstructed(int index, const Sectors& angles);

    // Each sector's angle: its obstructed cells ÷ 50 × 90°.
    Sectors GetHorizonSectors() const;
    // Every cell obstructed exactly when it lies at or below its sector's angle.
    void SetHorizonFromSectors(const Sectors& angles);

    int CountObstructed() const;
    // Index 0-199.
    bool IsObstructed(int index) const { return cells[static_cast<std::size_t>(index)] != 0; }
    void SetCell(int index, std::int32_t value) { cells[static_cast<std::size_t>(index)] = value; }
    const Cells& GetCells() const { return cells; }
    bool operator==(const CHorizonGrid&) const = default;

    // 200 little-endian 32-bit integers (800 bytes).
    void Serialize(CArchive& ar);
    // One line per cell, "%u".
    void WriteText(std::string& text) const;
    // Takes the cells only when all 200 lines read.
    void ReadText(CTextLineReader& lines);

private:
    Cells cells{};
};
