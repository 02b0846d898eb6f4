// What the design-day tests share: runs below the fixture's project, the texts of a table and the
// result file read back.
#pragma once

#include "RunTestSupport.h"

#include "results/Graph.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "results/Table.h"
#include "results/TableVal.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace design_test {

using namespace run_test;

// A design-day run of `T` below the project, writing into the fixture's output folder.
template <class T> T& AddDesignRun(CRunFixture& f, const std::string& file = "dim.tvo") {
    T& run = f.project.AddChild(std::make_unique<T>(&f.document, &f.project), -1);
    run.SetOutputPath(f.Output(file).string());
    return run;
}

inline std::vector<std::string> TableTexts(const CTable& table) {
    std::vector<std::string> texts;
    for (const auto& cell : table.GetCells()) {
        texts.push_back(cell->GetText());
    }
    return texts;
}

// The two texts after `label` in a table of three columns: value and time; empty when absent.
inline std::pair<std::string, std::string> RowOf(const CTable& table, std::string_view label) {
    const std::vector<std::string> texts = TableTexts(table);
    for (std::size_t i = 0; i + 2 < texts.size(); ++i) {
        if (texts[i] == label) {
            return {texts[i + 1], texts[i + 2]};
        }
    }
    return {};
}

inline CResultFile ReadBack(const std::filesystem::path& path) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    std::optional<CResultFile> file = LoadResultFile(path, registry, error);
    EXPECT_TRUE(file.has_value()) << error;
    return file ? std::move(*file) : CResultFile{};
}

inline std::vector<std::string> SectionNames(const CResultFile& file) {
    std::vector<std::string> names;
    for (const CResultSection& section : file.sections) {
        names.push_back(section.name);
    }
    return names;
}

// The first item of `T` titled `title` in a section; null when none.
template <class T> const T* FindItem(const CResultSection& section, std::string_view title) {
    for (const auto& item : section.items) {
        const auto* found = dynamic_cast<const T*>(item.get());
        if (found != nullptr && found->GetTitle() == title) {
            return found;
        }
    }
    return nullptr;
}

} // namespace design_test
