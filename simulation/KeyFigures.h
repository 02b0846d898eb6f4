// simulation/KeyFigures.h: the key figures of the building's central input values: the program's one block,
// how its sums become averages, and the three documentation tables of every report.
#pragma once

#include "model/KeyFigureRecord.h"
#include "model/Project.h"
#include "model/ReportRun.h"

#include <array>
#include <span>
#include <string_view>

// The last computed key figures, held once for the program (CAppContext::State) and overwritten
// by every computation (the entries in model/KeyFigureRecord.h).
struct CKeyFigureBlock {
    std::array<float, kKeyFigureCount> values{};
};

namespace KeyFigures {

// The label of each figure the documentation lists and tables show (kShownFigureCount).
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
