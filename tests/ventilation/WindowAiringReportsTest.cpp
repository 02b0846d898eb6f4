// The window airing's input table.
#include "WindowAiringTestSupport.h"

#include "results/MultilineTable.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace airing_test;

namespace {

using CRows = std::vector<std::pair<std::string, std::string>>;

// Checks the input table of a window airing as pairs of label and text. Rows checks the two header
// cells in row 0 and returns the rows below, so index 0 in the tests is the table's row 1. The
// table is made anew from the element's present inputs at each call, which lets a test edit the
// fixture and read the rows again.
CRows Rows(const CWindowAiring& airing) {
    const std::unique_ptr<CMultilineTable> table = airing.MakeInputTable();
    EXPECT_EQ(table->GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(table->GetCell(0, 1), "Verdi");
    CRows rows;
    for (std::int32_t r = 1; r < table->GetRows(); ++r) {
        rows.emplace_back(table->GetCell(r, 0), table->GetCell(r, 1));
    }
    return rows;
}

} // namespace

// The defaults: no hinge row, and the monthly shares from May to September.
TEST(WindowAiringReports, InputTableOfTheDefaults) {
    CAiringFixture f;
    f.Edit([](CWindowAiringValues& v) { v.openingArea = 0.75f; });
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    f.airing.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    // The cast to a reference throws if the item is no CTable, which fails the test.
    EXPECT_EQ(dynamic_cast<CTable&>(*results[0]).GetTitle(), "Inndata vinduslufting");
    const CRows expected{
        {"Navn:", "Lufting (vinduslufting)"},
        {"Åpningsstørrelse vinduer", "Totalt areal: 0,75 m²\nÅpningshøyde: 0,50 m\nAntall like åpninger: 1"},
        {"Driftstid", "10:00"},
        {"Måneder med vinduslufting", "Fra Mai til September"},
        {"Type vinduslufting", "Lufting i driftstiden"},
        {"Beskrivelsesmetode",
         "Prosentvis i driftstiden\nMai: 20 %\nJuni: 25 %\nJuli: 25 %\nAugust: 25 %\nSeptember: 20 %"},
    };
    EXPECT_EQ(Rows(f.airing), expected);
}

// The months wrap after December; a hinged window gets its angle; the other modes describe
// themselves.
TEST(WindowAiringReports, MonthsWrapAndEachModeDescribesItself) {
    CAiringFixture f;
    f.Edit([](CWindowAiringValues& v) {
        v.firstMonth = 9;
        v.lastMonth = 1;
        // Exactly half a percent: the December line below reads 2 %, so rounding halves up would
        // show here as 3 %.
        v.monthlyShare[11] = 2.5f;
        v.hinged = 1;
        v.openingAngle = 30.4f;
    });
    CRows rows = Rows(f.airing);
    // One row more than the six of the defaults. The hinge row comes in at index 2 and moves the
    // later ones down, so the months are at 4 and the method at 6.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"Bunnhengslet vindu", "Åpningsvinkel: 30°"}));
    EXPECT_EQ(rows[4].second, "Fra Oktober til Februar");
    EXPECT_EQ(
        rows[6].second,
        "Prosentvis i driftstiden\nOktober: 10 %\nNovember: 0 %\nDesember: 2 %\nJanuar: 0 %\nFebruar: 0 %");

    struct Case {
        int mode;
        const char* text;
    };
    for (const Case& c :
         {Case{AiringMode::kOutdoor, "Lufting skjer ut fra utetemperatur\n og vindhastighet ihht. EN 15242"},
          Case{AiringMode::kTemperature,
               "Lufting styres etter innetemperatur\nStarttemperatur: 24,0°C\nSluttemperatur: 21,0°C"}}) {
        SCOPED_TRACE(c.mode);
        // Only the mode changes from pass to pass; the hinge and months set above stay. The
        // description is read as the last row.
        f.Edit([&c](CWindowAiringValues& v) { v.inputMode = c.mode; });
        EXPECT_EQ(Rows(f.airing).back().second, c.text);
    }
}

} // namespace TERVAK_TEST_UNIT
