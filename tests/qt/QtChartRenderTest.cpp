// A result file with one chart of every kind, in colours of its own, drawn by tvo-render to PNG
// pages: every colour the charts hold shows on the pages, and none that they must not show.
#include "RenderedPages.h"
#include "results/BarChart.h"
#include "results/EnergyMark2Chart.h"
#include "results/EnergyMarkChart.h"
#include "results/Graph.h"
#include "results/Header.h"
#include "results/HeatingMarkBar.h"
#include "results/PieChart.h"
#include "results/ResultFile.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

namespace TERVAK_TEST_UNIT {

namespace {

namespace fs = std::filesystem;

// The bars', curves' and slices' colours occur in no other array here, so finding one on a page
// tells that its own chart drew it.
constexpr std::array<COLORREF, 3> kSeries{RGB(201, 17, 17), RGB(17, 201, 17), RGB(17, 17, 201)};
constexpr std::array<COLORREF, 2> kCurves{RGB(150, 0, 150), RGB(0, 150, 150)};
constexpr std::array<COLORREF, 4> kSlices{RGB(240, 120, 0), RGB(99, 99, 33), RGB(120, 0, 240),
                                          RGB(0, 240, 120)};
// This is kSlices[1], the colour given to the 0.0005 slice. The two must change together: one
// colours the pie, the other is what the pages must lack.
constexpr COLORREF kTinySlice = RGB(99, 99, 33);
constexpr COLORREF kBuildingColumn = RGB(123, 175, 4);
constexpr std::array<COLORREF, 4> kOtherColumns{RGB(171, 0, 19), RGB(205, 88, 0), RGB(227, 195, 0),
                                                RGB(0, 113, 35)};
// Four of these are in kGrades too; RGB(224, 8, 15) is the one that only this array holds.
constexpr std::array<COLORREF, 5> kCells{RGB(16, 146, 59), RGB(77, 174, 48), RGB(247, 234, 24),
                                         RGB(249, 184, 19), RGB(224, 8, 15)};
// The last two mirror other constants: RGB(4, 175, 123) is kBuildingColumn with red and blue
// exchanged, and RGB(35, 113, 0) is kOtherColumns[3] exchanged likewise. A mix-up of the byte
// order would take one for the other.
constexpr std::array<COLORREF, 7> kGrades{RGB(16, 146, 59),  RGB(77, 174, 48),  RGB(196, 210, 16),
                                          RGB(247, 234, 24), RGB(249, 184, 19), RGB(35, 113, 0),
                                          RGB(4, 175, 123)};
// Six rising limits part the scale into seven ranges, as many as kGrades has colours.
constexpr CGradeLimits kLimits{50, 75, 100, 125, 150, 175};

// Nine values fill three months by three series. The one negative value, -10, stays above the -20
// passed before the list.
std::unique_ptr<CBarChart> Bars() {
    auto chart = std::make_unique<CBarChart>();
    chart->SetBars("Søyler", "[kWh]", {"Jan", "Feb", "Mar"}, {"a", "b", "c"}, kSeries, 100, -20, 100,
                   std::vector<float>{30, 20, 10, 40, -10, 20, 10, 10, 10}, 20, "%.0f");
    return chart;
}

std::unique_ptr<CGraph> Curves() {
    auto graph = std::make_unique<CGraph>();
    // Both curves share these five hours, so each value list needs five entries as well. The spans
    // below look into these local vectors, which end when the function returns.
    const std::vector<float> hours{0, 6, 12, 18, 24};
    const std::vector<float> first{200, 900, 1400, 800, 300};
    const std::vector<float> second{100, 300, 600, 1200, 500};
    const std::array<std::span<const float>, 2> x{hours, hours};
    const std::array<std::span<const float>, 2> y{first, second};
    graph->SetCurves("Kurver", "[W]", "[h]", {"Varme", "Kjøling"}, kCurves, "%.0f", "%.0f", "%.0f", "%.0f",
                     100, 0, 0, 24, 1500, x, y, 2, 250);
    return graph;
}

// Five texts and values go with four slices: the fifth value is the total, 0.25 + 0.0005 + 0.5 +
// 0.2495 = 1, and has no slice name or colour.
std::unique_ptr<CPieChart> Pie() {
    auto pie = std::make_unique<CPieChart>();
    pie->SetSlices("Sektorer", {"Lys", "Nesten ingenting", "Vifter", "Pumper", "Totalt"},
                   {"Lys", "Nesten ingenting", "Vifter", "Pumper"}, kSlices,
                   std::vector<float>{0.25f, 0.0005f, 0.5f, 0.2495f, 1},
                   std::vector<std::string>(5, "%.2f kWh"), 40);
    return pie;
}

CResultFile ChartsFile() {
    CResultFile file;
    file.sections.emplace_back();
    CResultSection& section = file.sections.back();
    section.name = "Diagrammer";
    // The header's time is fixed, so the page does not change with the clock.
    auto header = std::make_unique<CHeader>(0);
    header->Fill(CHeaderSource{CTime::FromLocal(2025, 2, 3, 9, 5, 0), 7.05, "Kari", "Bygg AS", "/tmp/p.tvi"},
                 "Diagrammer", "Prøve", "Sone 1");
    section.items.push_back(std::move(header));
    section.items.push_back(Bars());
    section.items.push_back(Curves());
    section.items.push_back(Pie());
    auto label = std::make_unique<CEnergyMark2Chart>();
    label->Set(100, 30, kLimits);
    section.items.push_back(std::move(label));
    auto scale = std::make_unique<CEnergyMarkChart>();
    scale->Set(100, kLimits);
    section.items.push_back(std::move(scale));
    auto bar = std::make_unique<CHeatingMarkBar>();
    bar->SetValue(30);
    section.items.push_back(std::move(bar));
    return file;
}

// The charts are saved, drawn by the separate program and read back from its pages. Only the
// presence of a colour counts here, not the number stored with it.
TEST(QtChartRender, EveryChartShowsItsColoursOnTheRenderedPages) {
    const fs::path folder = fs::path(TERVAK_TEST_BINARY_DIR) / "chart-render";
    // Pages left by an earlier run could supply colours that this run did not draw, so the folder
    // starts empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(folder / "charts.tvo"), ChartsFile(), error)) << error;
    ASSERT_EQ(RunProgram({TvoRenderPath().string(), (folder / "charts.tvo").string(), "--png",
                          (folder / "charts-%d.png").string()}),
              0);
    const std::map<COLORREF, long> colours = PageColours(folder, "charts");
    // With no pages, the checks for colours that must be missing would pass without having seen
    // anything.
    ASSERT_FALSE(colours.empty()) << "no pages were written";
    const auto shows = [&](COLORREF colour) { return colours.contains(colour); };
    // kSlices[1] is left out of the slices, as it is the one that must not show.
    struct Group {
        const char* what;
        std::vector<COLORREF> colours;
    } const groups[] = {
        {"series", {kSeries.begin(), kSeries.end()}},
        {"curves", {kCurves.begin(), kCurves.end()}},
        {"slices", {kSlices[0], kSlices[2], kSlices[3]}},
        {"the building's column", {kBuildingColumn}},
        {"heating-mark cells", {kCells.begin(), kCells.end()}},
        {"old-scale grades", {kGrades.begin(), kGrades.end()}},
    };
    for (const Group& group : groups) {
        for (const COLORREF colour : group.colours) {
            // The trace prints a COLORREF, which has red in its lowest byte: RGB(201, 17, 17)
            // appears as 1111c9.
            SCOPED_TRACE(testing::Message() << group.what << " " << std::hex << colour);
            EXPECT_TRUE(shows(colour));
        }
    }
    // That share of the circle is 0.18 degrees.
    EXPECT_FALSE(shows(kTinySlice)) << "a slice of 0.0005 is not drawn";
    for (const COLORREF colour : kOtherColumns) {
        SCOPED_TRACE(testing::Message() << std::hex << colour);
        EXPECT_FALSE(shows(colour)) << "only the building's column colours the label";
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
