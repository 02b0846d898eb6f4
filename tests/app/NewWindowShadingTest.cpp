// A window made new in the program with the component database it ships: the fixed shading it
// takes is the one for its pane, and lets in the sun the pane does, in the window's input table
// and in the key figures of a run; a user's item that lets in all the sun is taken as it is.
#include "envelope/Window.h"
#include "pages/SimPropertyPage.h"
#include "platform/Numbers.h"
#include "reference/Database.h"
#include "results/Table.h"
#include "shell/CommandIds.h"
#include "ui/ListCtrl.h"

#include "DatabaseSessionFixture.h"

#include <optional>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kFixedShadingList = 2022; // the database editor's radio button
constexpr int kYearRunDocumentationTab = 2;
constexpr std::string_view kSolarFactorFigure = "Total solfaktor for vindu og solskjerming:";
constexpr std::string_view kFixedShadingRow = "Konstant (fast) solskjerming";
constexpr std::string_view kFactorLine = "\nTotal solfaktor: ";

class NewWindowShadingTest : public DatabaseSessionTest {
protected:
    struct CShown {
        std::string pane;
        std::string shading;
        std::optional<double> inputTable; // the factor in the window's input table
        std::optional<double> keyFigure;  // the run's key figure of the windows' solar factor
    };

    // A zone with a facade and a window made by the user's commands, and a year run whose
    // documentation list shows the key figures.
    CShown NewWindowShows() {
        CInputPage& zone = Add(Project(), kCmdInsertZone, "Stue");
        CInputPage& facade = Add(zone, kCmdInsertWall, "Sørvegg");
        auto& window = dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, "Vindu"));
        CShown shown{window.GetWindowTypeName(), window.GetConstShadingName(), InputTableFactor(window), {}};
        Add(Project(), kCmdInsertYearRun, "Årssimulering");
        CUserDriver user(test.Ui(), *View().GetCurrentPage());
        user.SelectTab(SimPageControl::kTabs, kYearRunDocumentationTab);
        const auto& list = user.Find<CListCtrl>(SimPageControl::kDocumentation);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.GetItemText(row, 0) == kSolarFactorFigure) {
                shown.keyFigure = ParseDecimal(list.GetItemText(row, 1));
            }
        }
        return shown;
    }

    static std::optional<double> InputTableFactor(CWindow& window) {
        std::vector<std::unique_ptr<CGraphicsItem>> results;
        window.AddInputReport(results);
        const auto& table = dynamic_cast<const CTable&>(*results.at(0));
        for (std::int32_t row = 1; row < table.GetRows(); ++row) {
            const std::string& cell = table.GetCell(row, 1);
            const std::size_t at = cell.find(kFactorLine);
            if (table.GetCell(row, 0) == kFixedShadingRow && at != std::string::npos) {
                return ParseDecimal(cell.substr(at + kFactorLine.size()));
            }
        }
        return std::nullopt;
    }
};

TEST_F(NewWindowShadingTest, TakesTheShadingOfItsPaneWhichLetsInThePanesShareOfTheSun) {
    const CShown shown = NewWindowShows();
    SCOPED_TRACE(shown.shading);
    // "<shading>, <pane>": the pane named in short
    const std::size_t comma = shown.shading.find(", ");
    ASSERT_NE(comma, std::string::npos);
    EXPECT_TRUE(shown.pane.starts_with(shown.shading.substr(comma + 2))) << shown.pane;
    for (const std::optional<double>& factor : {shown.inputTable, shown.keyFigure}) {
        ASSERT_TRUE(factor.has_value());
        EXPECT_GE(*factor, 0.3);
        EXPECT_LE(*factor, 0.8);
    }
}

// The user makes the item a new window takes let in all the sun: the program keeps 1,00.
TEST_F(NewWindowShadingTest, AUsersItemThatLetsInAllTheSunIsTakenAsItIs) {
    const std::string first = app->GetDatabase()->GetList(13).front()->GetName();
    EditComponentItem(
        kFixedShadingList, first,
        [](CUserDriver& item) {
            for (int id = 1041; id <= 1052; ++id) { // January to December
                item.Type(id, "1,00");
            }
        },
        MessageAnswer::Yes);
    const CShown shown = NewWindowShows();
    EXPECT_EQ(shown.shading, first);
    EXPECT_EQ(shown.inputTable, 1.0);
    EXPECT_EQ(shown.keyFigure, 1.0);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
