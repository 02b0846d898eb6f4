// The example's result file (written by the ExampleYearRun test) drawn by tvo-render to PNG pages:
// the colour of every slice of its pies, as the file holds it, shows on the pages. The example's
// curves and bars share those colours, so each must cover more pixels than on the pages of the
// same file without its pies.
#include "RenderedPages.h"
#include "platform/Object.h"
#include "results/PieChart.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace TERVAK_TEST_UNIT {

namespace {

namespace fs = std::filesystem;

// A sliver's pixels may all belong to its outline, so its colour need not show.
constexpr float kVisibleShare = 0.01f;
// A slice of that share covers hundreds of pixels; the smoothed edges of other slices may add a
// few of any colour.
constexpr long kSlicePixels = 100;

const CPieChart* AsPie(const std::unique_ptr<CGraphicsItem>& item) {
    return dynamic_cast<const CPieChart*>(item.get());
}

std::set<COLORREF> SliceColours(const CResultFile& file) {
    std::set<COLORREF> colours;
    for (const CResultSection& section : file.sections) {
        for (const auto& item : section.items) {
            if (const CPieChart* pie = AsPie(item)) {
                for (const auto& slice : pie->GetSlices()) {
                    if (slice->GetShare() >= kVisibleShare) {
                        colours.insert(slice->GetColour());
                    }
                }
            }
        }
    }
    return colours;
}

std::map<COLORREF, long> RenderedColours(const fs::path& result, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_EQ(
        RunProgram({TvoRenderPath().string(), result.string(), "--png", (folder / "page-%d.png").string()}),
        0);
    return PageColours(folder, "page");
}

TEST(QtExampleRender, EverySliceColourOfTheExamplesPiesShowsOnTheRenderedPages) {
    const fs::path result = fs::path(TERVAK_TEST_BINARY_DIR) / "example-run" / "kontor.tvo";
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    std::optional<CResultFile> file = LoadResultFile(result, registry, error);
    ASSERT_TRUE(file.has_value()) << error << " (the ExampleYearRun test writes the file)";
    const std::set<COLORREF> slices = SliceColours(*file);
    ASSERT_FALSE(slices.empty()) << "the example's result holds no pie with a visible slice";

    const fs::path folder = fs::path(TERVAK_TEST_BINARY_DIR) / "example-pies";
    std::map<COLORREF, long> with = RenderedColours(result, folder / "with");
    ASSERT_FALSE(with.empty()) << "no pages were written";
    for (CResultSection& section : file->sections) {
        std::erase_if(section.items, [](const auto& item) { return AsPie(item) != nullptr; });
    }
    ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(folder / "without-pies.tvo"), *file, error)) << error;
    std::map<COLORREF, long> without = RenderedColours(folder / "without-pies.tvo", folder / "without");
    for (const COLORREF colour : slices) {
        SCOPED_TRACE(testing::Message() << "slice colour " << std::hex << colour);
        EXPECT_GE(with[colour] - without[colour], kSlicePixels);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
