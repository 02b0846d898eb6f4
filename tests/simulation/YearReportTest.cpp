// The whole building's section of the year report: its items in order, the zones' extremes with
// their names, the coverage labels, the axes and the solar-panel table.
#include "RunTestSupport.h"

#include "model/YearReportItems.h"
#include "platform/Numbers.h"
#include "reference/NewClimate.h"
#include "results/BarChart.h"
#include "results/PieChart.h"
#include "results/Table.h"
#include "services/Energy.h"
#include "services/SolarPanel.h"
#include "simulation/KeyFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

// A one-day year run whose totals and solar panels a test may set.
class CReportRun : public CShortYearRun {
public:
    using CShortYearRun::CShortYearRun;
    CBuildingTotals& Totals() { return totals; }
    void AddPanel(CInputPage& panel) { otherItems.push_back(&panel); }
};

// Joins class name and title with a space, so one comparison covers both. An empty title leaves a
// trailing space, as in "CHeader ".
std::vector<std::string> Titles(const CResultList& items) {
    std::vector<std::string> titles;
    for (const auto& item : items) {
        titles.push_back(std::string(item->GetRuntimeClass()->className) + " " + item->GetTitle());
    }
    return titles;
}

// Row 0 holds the column headers and is skipped, so labels[i] belongs to table row i + 1.
std::vector<std::string> RowLabels(const CTable& table) {
    std::vector<std::string> labels;
    for (std::int32_t row = 1; row < table.GetRows(); ++row) {
        labels.push_back(table.GetCell(row, 0));
    }
    return labels;
}

// Zones "Stue" and "Bad", heated when asked, run for a day.
CReportRun& RunTwoZones(CRunFixture& f, bool heated) {
    // The order matters: "Stue" becomes the run's first zone, and the test of the extremes expects
    // its name when both zones tie.
    for (const char* name : {"Stue", "Bad"}) {
        CZone& zone = f.AddZone(name);
        if (heated) {
            f.AddToZone<zone_run::CHeatingDouble>(zone);
        }
    }
    CReportRun& run = f.AddRun<CReportRun>();
    run.Start(f.host);
    f.host.StepToEnd();
    return run;
}

TEST(YearReport, TheBuildingSectionListsItsItemsInTheReportsOrder) {
    CRunFixture f;
    CEnergy::Create(&f.document, f.project, -1);
    CReportRun& run = RunTwoZones(f, true);
    // Read before the report is built, so the figure must come from the run itself. Two equal
    // zones share the 50 m², 25 m² each.
    EXPECT_FLOAT_EQ(f.test.Context().State<CKeyFigureBlock>().values[KeyFigures::kHeatedFloorArea], 50.0f)
        << "the building totals computed the key figures";
    CResultList items;
    run.BuildBuildingResults(items, "Alle soner");

    // The whole list is compared, so an item that is missing, added, renamed or moved fails the
    // test.
    const std::vector<std::string> expected{
        "CHeader ",
        "CTable Energibudsjett",
        "CTable Levert energi til bygningen (beregnet)",
        "CTable Dekning av energibudsjett fordelt på energikilder",
        "CTable Årlige utslipp av CO2",
        "CTable Kostnad kjøpt energi",
        "CPieChart Årlig energibudsjett",
        "CPieChart Levert energi til bygningen (beregnet)",
        "CPieChart Varmetapsbudsjett (varmetapstall)",
        "CBarChart Månedlig netto energibehov",
        "CBarChart Månedlig varmebalanse",
        "CTable Månedlige temperaturdata (lufttemperatur)",
        "CTable Månedlige temperaturdata (operativ temperatur)",
        "CGraph Varighet effekt kjøling og oppvarming",
        "CTable Dekningsgrad effekt/energi oppvarming",
        "CMultilineTable Dokumentasjon av sentrale inndata (1)",
        "CMultilineTable Dokumentasjon av sentrale inndata (2)",
        "CMultilineTable Dokumentasjon av sentrale inndata (3)",
        "CMultilineTable Inndata bygning",
        "CTable Inndata klima",
        "CMultilineTable Inndata energiforsyning",
        "CTable Inndata ekspertverdier",
    };
    EXPECT_EQ(Titles(items), expected);
}

TEST(YearReport, WithoutHeatingOrCoolingThereIsNoPowerGraphNorCoverage) {
    CRunFixture f;
    CReportRun& run = RunTwoZones(f, false);
    CResultList items;
    run.BuildBuildingResults(items, "Alle soner");
    const std::vector<std::string> titles = Titles(items);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "CGraph Varighet effekt kjøling og oppvarming"), 0);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "CTable Dekningsgrad effekt/energi oppvarming"), 0);
    // The temperature table must be there once; without this check the two zero counts would also
    // hold for an empty report.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "CTable Månedlige temperaturdata (lufttemperatur)"),
              1);
}

// The envelope's parts are mean U × area over the heated floor area; without floor area every
// part but the thermal bridges' is 0.
TEST(YearReport, HeatLossPieTakesTheEnvelopeFromTheKeyFigures) {
    struct Case {
        float floorArea; // [m²]
        std::vector<std::string> values;
    };
    // With 100 m² of floor: walls 40 × 0.2 / 100 = 0.08, roofs 20 × 0.15 / 100 = 0.03, floors 10 ×
    // 0.2 / 100 = 0.02, windows and doors 5 × 1.2 / 100 = 0.06, thermal bridges 0.05. The last
    // value is their sum, 0.24.
    const Case cases[] = {
        {100.0f,
         {"0,08 W/m²K", "0,03 W/m²K", "0,02 W/m²K", "0,06 W/m²K", "0,05 W/m²K", "0,00 W/m²K", "0,00 W/m²K",
          "0,24 W/m²K"}},
        {0.0f,
         {"0,00 W/m²K", "0,00 W/m²K", "0,00 W/m²K", "0,00 W/m²K", "0,05 W/m²K", "0,00 W/m²K", "0,00 W/m²K",
          "0,05 W/m²K"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floorArea);
        CRunFixture f;
        CReportRun& run = f.AddRun<CReportRun>();
        // A reference into the context's state, from which the pie takes its figures. They are set
        // by hand because this run is never started, and cleared first so that the parts not set
        // below come out as 0,00.
        std::array<float, kKeyFigureCount>& k = f.test.Context().State<CKeyFigureBlock>().values;
        k = {};
        k[0] = 40.0f, k[6] = 0.2f;  // walls
        k[1] = 20.0f, k[7] = 0.15f; // roofs
        k[2] = 10.0f, k[8] = 0.2f;  // floors
        k[3] = 5.0f, k[9] = 1.2f;   // windows and doors
        // The thermal bridges' figure is already per m² of floor and is not divided, so it
        // survives a floor area of 0.
        k[11] = 0.05f;
        k[KeyFigures::kHeatedFloorArea] = c.floorArea;
        EXPECT_EQ(run.BuildHeatLossPie()->GetLegendValues(), c.values);
    }
}

// Two equal zones: every extreme names the first of them.
TEST(YearReport, TemperatureTablesNameTheFirstZoneWithEachExtreme) {
    CRunFixture f;
    CReportRun& run = RunTwoZones(f, false);
    // The expected texts are made from the first zone's own monthly values. Since "Bad" ties with
    // it, a comparison that let an equal value take over would print "(Bad)" and fail.
    const CZone& first = *run.GetRunZones().front();
    const std::unique_ptr<CTable> air = run.BuildAirTemperatureTable();
    ASSERT_EQ(air->GetColumns(), 6);
    EXPECT_EQ(air->GetCell(0, 4), "Maks. sone");
    EXPECT_EQ(air->GetCell(1, 0), "Januar");
    EXPECT_EQ(air->GetCell(1, 4), FormatDecimalComma("%.1f °C", first.GetMonthlyMaxAirTemp(0)) + " (Stue)");
    EXPECT_EQ(air->GetCell(1, 5), FormatDecimalComma("%.1f °C", first.GetMonthlyMinAirTemp(0)) + " (Stue)");
    EXPECT_EQ(run.BuildOperativeTemperatureTable()->GetTitle(),
              "Månedlige temperaturdata (operativ temperatur)");
}

// The outdoor columns are the location's month statistics in the order of their headers: mean,
// highest, lowest. The synthetic Oslo's January spans several kelvin.
TEST(YearReport, TemperatureTablesShowTheOutdoorMeanHighestAndLowest) {
    CRunFixture f;
    CReportRun& run = RunTwoZones(f, false);
    const CMonthTemperatures january = f.climate.GetClimateData()->GetMonthTemperatures(0);
    // Keeps the test meaningful: with more than a kelvin between them, the highest and the lowest
    // print differently at one decimal, so swapped columns are noticed.
    ASSERT_GT(january.maximum, january.minimum + 1.0f);
    const std::unique_ptr<CTable> air = run.BuildAirTemperatureTable();
    EXPECT_EQ(air->GetCell(0, 1), "Midlere ute");
    EXPECT_EQ(air->GetCell(0, 2), "Maks. ute");
    EXPECT_EQ(air->GetCell(0, 3), "Min. ute");
    EXPECT_EQ(air->GetCell(1, 1), FormatDecimalComma("%.1f °C", january.mean));
    EXPECT_EQ(air->GetCell(1, 2), FormatDecimalComma("%.1f °C", january.maximum));
    EXPECT_EQ(air->GetCell(1, 3), FormatDecimalComma("%.1f °C", january.minimum));
}

TEST(YearReport, CoverageLabelsTurnToWholeKilowattsFromTenKilowatts) {
    struct Case {
        float highest; // [W]
        std::vector<std::string> labels;
    };
    // Of 12 kW, 90 % is 10.8 kW, shown as 11, and 10 % is 1.2 kW, shown as 1. The format is chosen
    // once for the table: 6 and 1 kW are below ten yet stay whole. Of 8 kW, 90 % is shown as 7,2.
    const Case cases[] = {{12000.0f, {"11 kW (90 %)", "6 kW (50 %)", "1 kW (10 %)"}},
                          {8000.0f, {"7,2 kW (90 %)", "4,0 kW (50 %)", "0,8 kW (10 %)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        CRunFixture f;
        CReportRun& run = f.AddRun<CReportRun>();
        // Level k stands for 90 − 10k percent of the highest load, so the labels picked below, 0,
        // 4 and 8, are those of 90, 50 and 10 %. The shares fall from 100 by one per level.
        for (std::size_t k = 0; k < kCoverageLevels; ++k) {
            run.Totals().coveragePower[k] =
                c.highest * static_cast<float>(90 - 10 * static_cast<int>(k)) / 100.0f;
            run.Totals().coverageShare[k] = 100.0f - static_cast<float>(k);
        }
        const std::unique_ptr<CTable> table = run.BuildLoadCoverageTable();
        const std::vector<std::string> labels = RowLabels(*table);
        EXPECT_EQ((std::vector<std::string>{labels[0], labels[4], labels[8]}), c.labels);
        EXPECT_EQ(table->GetCell(1, 1), "100 %");
    }
}

// Nothing above or below 0: the axes run from −5 to 5.
TEST(YearReport, EmptyBalancesGetAnAxisOfFiveEachWay) {
    CRunFixture f;
    CReportRun& run = f.AddRun<CReportRun>();
    // The braces make a temporary list that lives until the loop ends; the charts are taken by
    // reference because a unique_ptr cannot be copied out of it.
    for (const std::unique_ptr<CBarChart>& bars :
         {run.BuildMonthlyHeatBalanceBars(), run.BuildMonthlyBarChart()}) {
        SCOPED_TRACE(bars->GetTitle());
        EXPECT_FLOAT_EQ(bars->GetAxisMinimum(), -5.0f);
        EXPECT_FLOAT_EQ(bars->GetAxisMaximum(), 5.0f);
        EXPECT_FLOAT_EQ(bars->GetAxisStep(), 1.0f);
    }
}

TEST(YearReport, SolarTableSumsSeveralPanelsAndShowsExportOnlyWhenThereWasAny) {
    struct Case {
        int panels;
        float exported; // [kWh]
        std::vector<std::string> rows;
    };
    // One panel needs no sum row, and with nothing exported the export row is left out; two panels
    // with 30 kWh exported bring in both.
    const Case cases[] = {
        {1, 0.0f, {"Produsert Sol 1", "Levert til bygning"}},
        {2,
         30.0f,
         {"Produsert Sol 1", "Produsert Sol 2", "Sum produsert", "Levert til bygning",
          "Eksportert til nett"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panels);
        CRunFixture f;
        CReportRun& run = f.AddRun<CReportRun>();
        for (int p = 1; p <= c.panels; ++p) {
            CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
            panel.SetName("Sol " + std::to_string(p));
            run.AddPanel(panel);
        }
        // Index 5 is June, which lands in column 6 because column 0 holds the labels. The year's
        // total is set separately, as no run adds up the months here.
        run.Totals().solarUsedByMonth[5] = 120.4f;
        run.Totals().solarUsed = 120.4f;
        run.Totals().solarExportedByMonth[5] = c.exported;
        run.Totals().solarExported = c.exported;
        const std::unique_ptr<CTable> table = run.BuildSolarPanelTable();
        EXPECT_EQ(RowLabels(*table), c.rows);
        ASSERT_EQ(table->GetColumns(), 14);
        EXPECT_EQ(table->GetCell(0, 6), "Jun");
        EXPECT_EQ(table->GetCell(0, 13), "Totalt");
        // The row of the energy delivered to the building. Header row 0 makes the number of labels
        // equal the last row's index, and an export row below moves this one up by one: one panel
        // gives 2 − 0 = 2, two panels give 5 − 1 = 4.
        const auto used = static_cast<std::int32_t>(c.rows.size()) - (c.exported > 0.0f ? 1 : 0);
        EXPECT_EQ(table->GetCell(used, 6), "120");
        EXPECT_EQ(table->GetCell(used, 13), "120");
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
