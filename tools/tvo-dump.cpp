// tools/tvo-dump.cpp: prints the outline of a result file: header, zone count, sections and items.
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "results/Curve.h"
#include "results/EvalTable.h"
#include "results/Graph.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: tvo-dump FILE [--cells]\n"
                               "Prints the header string, zone count, section names and each item's class and\n"
                               "title of a TERVAK result file; --cells adds the cells of every table and, for\n"
                               "each curve of a graph, its name and its highest value with the value axis's title.\n";

// Control characters (C0 and C1) of a stored text shown as escapes, so that a file cannot steer
// the terminal and every item stays on one line.
std::string Printable(std::string_view text) {
    std::string shown;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == U'\n') {
            shown += "\\n";
        } else if (c == U'\r') {
            shown += "\\r";
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            shown += FormatString("\\x%02X", static_cast<unsigned>(c));
        } else {
            AppendUtf8(shown, c);
        }
    }
    return shown;
}

void PrintCells(const CTable& table) {
    const auto* evaluation = dynamic_cast<const CEvalTable*>(&table);
    for (std::int32_t row = 0; row < table.GetRows(); ++row) {
        std::string line = evaluation != nullptr ? "      [" + std::to_string(evaluation->GetMark(row)) + "]" : "     ";
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            line += column == 0 ? " " : " | ";
            line += Printable(table.GetCell(row, column));
        }
        std::printf("%s\n", line.c_str());
    }
}

// One line per curve: its name and its highest value (such as a duration curve's peak) with the
// value axis's title, "-" for a curve without points.
void PrintCurves(const CGraph& graph) {
    std::string unit = Printable(graph.GetYAxisTitle());
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    for (const auto& curve : graph.GetCurves()) {
        const std::vector<float>& y = curve->GetY();
        std::string highest = "-";
        if (!y.empty()) {
            const double top = *std::max_element(y.begin(), y.end());
            highest = WithDecimalComma(FormatString("%.2f", top)) + (unit.empty() ? "" : " " + unit);
        }
        std::printf("      %s | highest %s\n", Printable(curve->GetName()).c_str(), highest.c_str());
    }
}

void PrintFile(const CResultFile& file, bool cells) {
    std::printf("%s\nzone count: %d\n", std::string(kResultFileHeader).c_str(), file.zoneCount);
    for (const CResultSection& section : file.sections) {
        std::printf("section \"%s\": %zu items\n", Printable(section.name).c_str(), section.items.size());
        for (const auto& item : section.items) {
            std::printf("  %s \"%s\"\n", item->GetRuntimeClass()->className, Printable(item->GetTitle()).c_str());
            const auto* table = dynamic_cast<const CTable*>(item.get());
            if (cells && table != nullptr) {
                PrintCells(*table);
            }
            if (const auto* graph = dynamic_cast<const CGraph*>(item.get()); cells && graph != nullptr) {
                PrintCurves(*graph);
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
        std::fprintf(stderr, "tvo-dump: %s: %s\n", Printable(path).c_str(), Printable(error).c_str());
        return 1;
    }
    PrintFile(*file, cells);
    return 0;
}
