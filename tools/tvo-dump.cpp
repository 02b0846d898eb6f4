// tools/tvo-dump.cpp: prints the outline of a result file: header, zone count, sections and items.
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "results/BarChart.h"
#include "results/Curve.h"
#include "results/EvalTable.h"
#include "results/Graph.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: tvo-dump FILE [--cells]\n"
    "Prints the header string, zone count, section names and each item's class and\n"
    "title of a TERVAK result file; --cells adds the cells of every table and, for\n"
    "every graph and bar chart, its value axis and each curve's name, highest and\n"
    "lowest value with the value axis's title, and point count.\n";

void PrintCells(const CTable& table) {
    const auto* evaluation = dynamic_cast<const CEvalTable*>(&table);
    for (std::int32_t row = 0; row < table.GetRows(); ++row) {
        std::string line = evaluation != nullptr ? "      [" + std::to_string(evaluation->GetMark(row)) + "]" : "     ";
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            line += column == 0 ? " " : " | ";
            line += PrintableText(table.GetCell(row, column));
        }
        std::printf("%s\n", line.c_str());
    }
}

// A value as the charts' own numbers with two decimals, followed by the value axis's title
// ("[kW]", "°C"), so that a curve's peak reads as a table figure does.
std::string Shown(float value, const std::string& unit) {
    return FormatDecimalComma("%.2f", static_cast<double>(value)) + (unit.empty() ? "" : " " + unit);
}

std::string Unit(const std::string& axisTitle) {
    std::string unit = PrintableText(axisTitle);
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    return unit;
}

// Indented less than the curves, so that a script taking every curve line never takes the axis.
void PrintAxis(float minimum, float maximum, const std::string& unit) {
    std::printf("    axis | highest %s | lowest %s\n", Shown(maximum, unit).c_str(), Shown(minimum, unit).c_str());
}

// One line per curve: its name, its highest value first (such as a duration curve's peak), its
// lowest and its point count; "-" for the values of a curve without points. The result file holds
// finite numbers only.
void PrintCurve(const std::string& name, std::span<const float> values, const std::string& unit) {
    std::string highest = "-";
    std::string lowest = "-";
    if (!values.empty()) {
        const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
        highest = Shown(*maximum, unit);
        lowest = Shown(*minimum, unit);
    }
    std::printf("      %s | highest %s | lowest %s | %zu point%s\n", PrintableText(name).c_str(),
                highest.c_str(), lowest.c_str(), values.size(), values.size() == 1 ? "" : "s");
}

// A graph's curves and a bar chart's series (one value of each bar), in the charts' order.
void PrintCurves(const CGraphicsItem& item) {
    if (const auto* graph = dynamic_cast<const CGraph*>(&item)) {
        const std::string unit = Unit(graph->GetYAxisTitle());
        PrintAxis(graph->GetYMinimum(), graph->GetYMaximum(), unit);
        for (const auto& curve : graph->GetCurves()) {
            PrintCurve(curve->GetName(), curve->GetY(), unit);
        }
    }
    if (const auto* chart = dynamic_cast<const CBarChart*>(&item)) {
        const std::string unit = Unit(chart->GetAxisTitle());
        PrintAxis(chart->GetAxisMinimum(), chart->GetAxisMaximum(), unit);
        for (std::size_t series = 0; series < chart->GetLegend().size(); ++series) {
            std::vector<float> values;
            for (const auto& bar : chart->GetBars()) {
                if (series < bar->GetValues().size()) {
                    values.push_back(bar->GetValues()[series]);
                }
            }
            PrintCurve(chart->GetLegend()[series], values, unit);
        }
    }
}

void PrintFile(const CResultFile& file, bool cells) {
    std::printf("%s\nzone count: %d\n", std::string(kResultFileHeader).c_str(), file.zoneCount);
    for (const CResultSection& section : file.sections) {
        std::printf("section \"%s\": %zu items\n", PrintableText(section.name).c_str(), section.items.size());
        for (const auto& item : section.items) {
            std::printf("  %s \"%s\"\n", item->GetRuntimeClass()->className,
                        PrintableText(item->GetTitle()).c_str());
            const auto* table = dynamic_cast<const CTable*>(item.get());
            if (cells && table != nullptr) {
                PrintCells(*table);
            }
            if (cells) {
                PrintCurves(*item);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const char* path = nullptr;
    bool cells = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--cells") == 0) {
            cells = true;
        } else if (path == nullptr && argv[i][0] != '-') {
            path = argv[i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (path == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(path, registry, error);
    if (!file) {
        // The reason may quote the file's own bytes (a class name): one printable line still.
        std::fprintf(stderr, "tvo-dump: %s: %s\n", PrintableText(path).c_str(), PrintableText(error).c_str());
        return 1;
    }
    PrintFile(*file, cells);
    return 0;
}
