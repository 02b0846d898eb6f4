// tests/qt/ExampleReports.h: the examples' year reports, as the ExampleBudget tests write them, and
// the reports of their evaluation runs.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The example projects with a year run, by name.
inline std::vector<std::string> ExamplesWithAYearRun() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TERVAK_SOURCE_DIR) / "examples")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (entry.path().extension() == ".xml" && text.find("<yearsim ") != std::string::npos) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The result file of the example's year run.
inline std::filesystem::path ExampleYearReport(const std::string& example) {
    return std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "example-budget" / example / "year.tvo";
}

// The reports of the examples' other runs: the house's energy label (ExampleEnergyLabel), the two
// zones' evaluation against the energy rules (ExampleTwoZoneEvaluation) and the small house's
// profitability of measures (ExampleMeasures).
inline std::vector<std::filesystem::path> ExampleEvaluationReports() {
    const std::filesystem::path build(TERVAK_TEST_BINARY_DIR);
    return {build / "example-label" / "enebolig.tvo",
            build / "example-two-zones-evaluation" / "evaluering.tvo",
            build / "example-measures" / "lonnsomhet.tvo"};
}
