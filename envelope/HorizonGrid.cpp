// envelope/HorizonGrid.cpp: the horizon grid's sectors and stored forms.
#include "envelope/HorizonGrid.h"

#include "model/TextLineReader.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/DatabaseItemOf.h"

namespace {

// Converts between the sky grid's cells and four horizon angles, and reads and writes the cells.
// Both directions go through GetSectorOfCell, whose sectors count from 1 while the arrays count
// from 0. Going to angles and back works in whole bands, so an angle may come back changed.
constexpr int kColumnsPerSector = 5;
constexpr float kBandHeight = 9.0f;  // [degrees]
constexpr float kBandCentre = 5.0f;  // above the band's lower edge [degrees]
constexpr float kRightAngle = 90.0f; // [degrees]
constexpr float kCellsPerSector = 50.0f;

} // namespace

int CHorizonGrid::GetSectorOfCell(int index) {
    const int column = index % kColumns;
    if (column < kColumnsPerSector) {
        return 1;
    }
    if (column < 2 * kColumnsPerSector) {
        return 2;
    }
    // Columns 10-14 give sector 3 and 15-19 sector 4; index 37 is column 17, so sector 4.
    return column > 3 * kColumnsPerSector - 1 ? 4 : 3;
}

float CHorizonGrid::GetCellAltitude(int index) {
    // The integer division drops the column: index 47 is band 2, so 2 × 9 + 5 = 23°.
    return static_cast<float>(index / kColumns) * kBandHeight + kBandCentre;
}

bool CHorizonGrid::IsCellObstructed(int index, const Sectors& angles) {
    return GetCellAltitude(index) <= angles[static_cast<std::size_t>(GetSectorOfCell(index) - 1)];
}

CHorizonGrid::Sectors CHorizonGrid::GetHorizonSectors() const {
    std::array<int, kSectors> counts{};
    for (int index = 0; index < kCells; ++index) {
        if (IsObstructed(index)) {
            ++counts[static_cast<std::size_t>(GetSectorOfCell(index) - 1)];
        }
    }
    Sectors angles{};
    for (std::size_t k = 0; k < angles.size(); ++k) {
        // An angle of 30° hides the bands at 5°, 14° and 23°, 15 cells of the sector's 50, which
        // gives 15 / 50 × 90 = 27°.
        angles[k] = static_cast<float>(counts[k]) / kCellsPerSector * kRightAngle;
    }
    return angles;
}

void CHorizonGrid::SetHorizonFromSectors(const Sectors& angles) {
    for (int index = 0; index < kCells; ++index) {
        SetCell(index, IsCellObstructed(index, angles) ? 1 : 0);
    }
}

int CHorizonGrid::CountObstructed() const {
    int count = 0;
    for (const std::int32_t cell : cells) {
        // Any nonzero value counts as one cell, whatever its size.
        count += cell != 0 ? 1 : 0;
    }
    return count;
}

void CHorizonGrid::Serialize(CArchive& ar) {
    SerializeValues(ar, cells);
}

void CHorizonGrid::WriteText(std::string& text) const {
    for (const std::int32_t cell : cells) {
        text += FormatString("%u\n", static_cast<unsigned>(cell));
    }
}

void CHorizonGrid::ReadText(CTextLineReader& lines) {
    // Read into a local array first, so a text that ends early leaves the grid as it was.
    Cells read{};
    for (std::int32_t& cell : read) {
        cell = static_cast<std::int32_t>(lines.Unsigned());
    }
    if (lines.Ok()) {
        cells = read;
    }
}
