// simulation/KeyFigures.h: the key figures of the building's central input values: the program's one block,
// how its sums become averages, and the three documentation tables of every report.
#pragma once

#include "model/Project.h"
#include "model/ReportRun.h"
#include "model/Schedule.h"

#include <array>
#include <span>
#include <string_view>

// The last computed key figures, held once for the program (CAppContext::State) and overwritten
// by every computation. Entries 0–44 are shown; 45–59 are the weights the averages need.
struct CKeyFigureBlock {
    std::array<float, kKeyFigureCount> values{};
};

// The six operating schedules the elements mark while adding their figures, in this order.
namespace OperatingHours {
inline constexpr std::size_t kLighting = 0;
inline constexpr std::size_t kEquipment = 1;
inline constexpr std::size_t kOccupancy = 2;
inline constexpr std::size_t kHeating = 3;
inline constexpr std::size_t kCooling = 4;
inline constexpr std::size_t kVentilation = 5;
inline constexpr std::size_t kCount = 6;
} // namespace OperatingHours
using COperatingHours = std::array<CDaySchedule, OperatingHours::kCount>;

namespace KeyFigures {

// Figures that the reports read beyond the tables.
inline constexpr std::size_t kWallArea = 0;       // [m²]
inline constexpr std::size_t kRoofArea = 1;       // [m²]
inline constexpr std::size_t kFloorsArea = 2;     // of the floors [m²]
inline constexpr std::size_t kWindowDoorArea = 3; // [m²]
inline constexpr std::size_t kFloorArea = 4;      // heated floor area [m²]
inline constexpr std::size_t kWallU = 6;          // mean U-values [W/m²K]
inline constexpr std::size_t kRoofU = 7;
inline constexpr std::size_t kFloorU = 8;
inline constexpr std::size_t kWindowDoorU = 9;
inline constexpr std::size_t kThermalBridges = 11; // normalised [W/m²K]
inline constexpr std::size_t kHeatingEfficiency = 19;
inline constexpr std::size_t kCoolingFactor = 22;

// The figures the documentation lists and tables show, 0–44, and the label of each.
inline constexpr std::size_t kShownFigureCount = 45;
std::string_view GetLabel(std::size_t figure);
// Figure `figure` as the tables and the run pages' lists show it: with its format and a decimal
// comma; 44 as the four window shading factors north/east/south/west ("1,00/1,00/1,00/1,00").
std::string FormatFigure(std::span<const float, kKeyFigureCount> figures, std::size_t figure);

// Turns the summed contributions into the figures shown, in the fixed order that lets a figure
// be divided before it serves as another's divisor; a divisor of 0 leaves the sum (the window
// shading factors become 1).
void FormAverages(std::span<float, kKeyFigureCount> figures);
// The operating hours of each schedule: 0.25 h per marked quarter hour of the day.
void AddOperatingHours(const COperatingHours& schedules, std::span<float, kKeyFigureCount> figures);
// "Dokumentasjon av sentrale inndata (1)" to "(3)": 15 rows each of label, formatted value and
// documentation text (`project`'s; empty without one).
void AppendTables(std::span<const float, kKeyFigureCount> figures, const CProject* project,
                  CResultList& results);

} // namespace KeyFigures
