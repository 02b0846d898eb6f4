// The examples' year reports (written by the ExampleBudget tests) and the energy label's report
// (ExampleEnergyLabel's) with the smallest and the largest sizes the font dialog offers, for the
// body text and the headings alike and each against the other: no text of an item is cut by its
// cell or row (the rows are as tall as their text), no text of a table lies over another (the
// columns are as wide as their headings), no title lies over another text, neither a title nor any
// text of a chart (its legend and axis titles are cut short) passes its item, and every item stays
// in its page's band.
#include "ExampleReports.h"
#include "TextTally.h"
#include "platform/Object.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtImages.h"
#include "qt/QtMeasuringCanvas.h"
#include "results/BarChart.h"
#include "results/EnergyMark2Chart.h"
#include "results/Graph.h"
#include "results/PieChart.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "results/Table.h"
#include "viewer/ResultPages.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

struct CSizes {
    const char* what;
    int body;     // [pt]
    int headings; // [pt]
};

class QtReportFonts : public testing::Test {
protected:
    QtReportFonts() { RegisterViewerArtwork(images); }

    // Each item drawn alone, whole: its texts whole, its title within it and over no other text,
    // a table's texts apart from one another; its parts in their pages' bands.
    void CheckItems(CResultSection& section, const CPagination& pages) {
        CTextTally tally(measuring.Canvas());
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            SCOPED_TRACE(testing::Message() << "item " << i << " (" << item.GetRuntimeClass()->className
                                            << " \"" << item.GetTitle() << "\")");
            for (const CRect& part : item.GetParts()) {
                const CRect band = pages.Band(pages.PageOf(part));
                EXPECT_TRUE(part.IsRectEmpty() || band.Intersect(part) == part) << "passes its page's band";
            }
            tally.Clear();
            item.Draw(tally, CRect(0, 0, pages.pageWidth, pages.TotalHeight()));
            const bool table = dynamic_cast<const CTable*>(&item) != nullptr;
            const bool chart = dynamic_cast<const CGraph*>(&item) != nullptr ||
                               dynamic_cast<const CBarChart*>(&item) != nullptr ||
                               dynamic_cast<const CPieChart*>(&item) != nullptr ||
                               dynamic_cast<const CEnergyMark2Chart*>(&item) != nullptr;
            const std::vector<CTextTally::CDrawn>& drawn = tally.GetDrawn();
            for (std::size_t a = 0; a < drawn.size(); ++a) {
                if (drawn[a].box.IsRectEmpty()) {
                    continue;
                }
                const bool title = drawn[a].text == item.GetTitle();
                EXPECT_TRUE(drawn[a].whole) << "\"" << drawn[a].text << "\" is cut";
                EXPECT_TRUE(!(title || chart) || (drawn[a].box.left >= item.GetRect().left &&
                                                  drawn[a].box.right <= item.GetRect().right))
                    << "\"" << drawn[a].text << "\" passes its item's side";
                for (std::size_t b = a + 1; b < drawn.size(); ++b) {
                    const bool checked = table || title || drawn[b].text == item.GetTitle();
                    EXPECT_FALSE(checked && drawn[a].box.Meets(drawn[b].box))
                        << "\"" << drawn[a].text << "\" lies over \"" << drawn[b].text << "\"";
                }
            }
        }
    }

    CQtImages images;
    CQtMeasuringCanvas measuring{images, kScreenUnitsPerInch};
};

TEST_F(QtReportFonts, AtTheSmallestAndTheLargestSizesNoTextOfAnItemIsCutOrLiesOverAnother) {
    const QList<int> offered = QFontDatabase::standardSizes();
    ASSERT_FALSE(offered.isEmpty());
    const int smallest = offered.front();
    const int largest = offered.back();
    const CSizes sizes[] = {
        {"all smallest", smallest, smallest},
        {"all largest", largest, largest},
        {"body smallest, headings largest", smallest, largest},
        {"body largest, headings smallest", largest, smallest},
    };
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    for (const CSizes& size : sizes) {
        SCOPED_TRACE(size.what);
        CPageLayout layout;
        layout.SetPaper(210, 297);
        layout.SetFonts({CFontSpec{"Arial", size.body * 10}, CFontSpec{"Arial", size.headings * 10},
                         CFontSpec{"Arial", size.headings * 10}});
        std::vector<std::filesystem::path> reports{ExampleEvaluationReports().front()};
        for (const std::string& example : ExamplesWithAYearRun()) {
            reports.push_back(ExampleYearReport(example));
        }
        for (const std::filesystem::path& report : reports) {
            SCOPED_TRACE(report.string());
            std::string error;
            std::optional<CResultFile> file = LoadResultFile(report, registry, error);
            ASSERT_TRUE(file.has_value())
                << error << " (the ExampleBudget and ExampleEnergyLabel tests write it)";
            for (CResultSection& section : file->sections) {
                SCOPED_TRACE(section.name);
                CheckItems(section, LayOutSection(section, layout, measuring.Canvas()));
            }
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
