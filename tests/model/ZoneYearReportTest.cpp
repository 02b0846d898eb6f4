// The zone's year report: the order of its items by option and section, the energy budget, the
// axes of the monthly charts, the duration curves and the heating load coverage.
#include "ZoneReportDoubles.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace TERVAK_TEST_UNIT {

using namespace zone_report;

namespace {

// The year zone in a project with an energy supply, a VAV element and a solar panel in the run.
struct CReportYearZone : CYearZone {
    // The supply, the VAV element and the solar panel are in place before Run(), so the year is
    // run on the complete project. The report holds the bare address of the member panel, so a
    // copy of this struct would still point at the panel of the original.
    CReportYearZone() {
        energy = &fixture.project.AddChild(std::make_unique<CEnergySupplyDouble>(), -1);
        AddDouble<CVavDouble>(zone);
        panel.SetName("Tak sør");
        report.solarPanels.push_back(&panel);
        Run();
    }

    // Not owned here: the unique_ptr went to the project, and this is the address of the child it
    // returned.
    CEnergySupplyDouble* energy = nullptr;
    CSolarPanelDouble panel;
    // Declared after the panel and therefore destroyed before it, so its pointer to the panel does
    // not outlive the panel.
    CTestReportRun report;
};

// One run of the year serves the whole suite, so the tests share its zone and results. A test that
// needs other options or outdoor hours makes its own CTestReportRun instead of changing the shared
// report.
class ZoneYearReport : public testing::Test {
protected:
    // gtest calls this once before the first test of the suite, not before each test, so the year
    // is run a single time.
    static void SetUpTestSuite() { year = std::make_unique<CReportYearZone>(); }
    // Frees the year when the suite ends rather than at the destruction of static objects after
    // main.
    static void TearDownTestSuite() { year.reset(); }

    static inline std::unique_ptr<CReportYearZone> year;
};

// The last argument of AddYearResults chooses the section: 1 gives the whole building's, 0 the
// zone's own. The items are written to a result file and read back before they are compared, so
// both their order and their survival of the round trip are tested.
TEST_F(ZoneYearReport, WholeBuildingReportReadsBackInOrderWithTheBudgetOfTheAccumulatedSums) {
    CResultList items;
    year->zone.AddYearResults(items, year->report, 1);
    // Each line is the item's class and its title in the order of the report. The tests below
    // derive their expectations from an outline like this one, by taking lines out.
    const std::vector<std::string> expected{"CHeader: ",
                                            "CTable: Energibudsjett",
                                            "CTable: Levert energi",
                                            "CTable: Dekning",
                                            "CTable: CO2",
                                            "CTable: Kostnad",
                                            "CPieChart: Årlig energibudsjett",
                                            "CPieChart: Levert energi (kake)",
                                            "CPieChart: Varmetapsbudsjett (varmetapstall)",
                                            "CBarChart: Månedlig netto energibehov",
                                            "CBarChart: Månedlig varmebalanse",
                                            "CTable: Månedlige temperaturdata (lufttemperatur)",
                                            "CTable: Månedlige temperaturdata (operativ temperatur)",
                                            "CGraph: Årlig temperaturvarighet",
                                            "CGraph: Årlig temperaturvarighet i arbeidstiden",
                                            "CTable: Årlig varighet operativ temperatur i arbeidstiden",
                                            "CGraph: Varighet effekt kjøling og oppvarming",
                                            "CTable: Dekningsgrad effekt/energi oppvarming",
                                            "CGraph: ",
                                            "CBarChart: Solcellestolper",
                                            "CTable: Solcelletabell",
                                            "CTable: Nøkkeltall 1",
                                            "CTable: Nøkkeltall 2",
                                            "CTable: Nøkkeltall 3",
                                            "CMultilineTable: " + ProjectInputTitle(*year),
                                            "CTable: Inndata energiforsyning",
                                            "CTable: Inndata Tak sør",
                                            "CTable: " + ExpertInputTitle(*year),
                                            "CMultilineTable: Inndata rom/sone"};
    // The list is moved into the writer, so from here on the test looks at the items read back and
    // no longer at `items`.
    const CResultFile file = WriteAndRead("Boks", std::move(items));
    // Fatal on failure, because sections[0] is indexed on the next line.
    ASSERT_EQ(file.sections.size(), 1u);
    const CResultList& read = file.sections[0].items;
    EXPECT_EQ(Outline(read), expected);

    // Item 1 is the energy budget, right after the header. The cast to a reference throws
    // std::bad_cast if an item of another class stands there.
    const auto& budget = dynamic_cast<const CTable&>(*read.at(1));
    const std::vector<std::string> cells = Cells(budget);
    // A heading row and ten budget rows of three cells each: 11 * 3 = 33. Both checks are fatal
    // because the loop below indexes up to cell 32.
    ASSERT_EQ(budget.GetRows(), 11);
    ASSERT_EQ(cells.size(), 33u);
    const CAnnualEnergy& annual = year->zone.GetYearResults().energy.annual;
    // The labels stand in the index order of the annual sums: label 4, the pumps, belongs to
    // annual[4].
    const char* const labels[] = {"1a Romoppvarming",
                                  "1b Ventilasjonsvarme (varmebatterier)",
                                  "2   Varmtvann (tappevann)",
                                  "3a Vifter",
                                  "3b Pumper",
                                  "4   Belysning",
                                  "5   Teknisk utstyr",
                                  "6a Romkjøling",
                                  "6b Ventilasjonskjøling (kjølebatterier)",
                                  "Totalt netto energibehov, sum 1-6"};
    // The + 1 steps over the heading row. Row 4 thus reads cells 15, 16 and 17: the label, the kWh
    // and the kWh/m².
    for (std::size_t row = 0; row < 10; ++row) {
        SCOPED_TRACE(labels[row]);
        EXPECT_EQ(cells[3 * (row + 1)], labels[row]);
        EXPECT_EQ(cells[3 * (row + 1) + 1], FormatNumber("%.0f kWh", annual[row]));
        // The box zone has 25 m² of floor, so 300 kWh would read as 12,0 kWh/m². The specific
        // value is formed from the unrounded sum, not from the whole kWh in the cell before it.
        EXPECT_EQ(cells[3 * (row + 1) + 2], FormatDecimalComma("%.1f kWh/m²", annual[row] / 25.0f));
    }
    // Without these two bounds a year of zeros would pass the loop above, since both sides would
    // format the same nothing.
    EXPECT_GT(annual[EnergyPurpose::kRoomHeating], 1.0f);
    EXPECT_GT(annual[EnergyPurpose::kPumps], 300.0f);
}

// The outline without the items of `left`.
std::vector<std::string> Without(const std::vector<std::string>& outline, const std::vector<std::string>& left) {
    std::vector<std::string> kept;
    // Keeps the order of the outline and drops all lines equal to one in `left`. A line of `left`
    // that the outline lacks is passed over silently, so a misspelt title shows up only in a
    // comparison made by the caller.
    std::copy_if(outline.begin(), outline.end(), std::back_inserter(kept), [&left](const std::string& line) {
        return std::find(left.begin(), left.end(), line) == left.end();
    });
    return kept;
}

// A zone's section after an "Alle soner" section leaves every item of the building out.
TEST_F(ZoneYearReport, ZoneSectionBesideTheBuildingSectionHasOnlyTheZonesItems) {
    // The fifteen lines that belong to the building: supply, cost, coverage, solar cells, key
    // figures and the project's inputs. What remains for the zone is its budget, its charts and
    // its own input table.
    const std::vector<std::string> buildingItems{"CTable: Levert energi",
                                                 "CTable: Dekning",
                                                 "CTable: CO2",
                                                 "CTable: Kostnad",
                                                 "CPieChart: Levert energi (kake)",
                                                 "CTable: Dekningsgrad effekt/energi oppvarming",
                                                 "CBarChart: Solcellestolper",
                                                 "CTable: Solcelletabell",
                                                 "CTable: Nøkkeltall 1",
                                                 "CTable: Nøkkeltall 2",
                                                 "CTable: Nøkkeltall 3",
                                                 "CMultilineTable: " + ProjectInputTitle(*year),
                                                 "CTable: Inndata energiforsyning",
                                                 "CTable: Inndata Tak sør",
                                                 "CTable: " + ExpertInputTitle(*year)};
    // The building section is made first and then serves as the reference, so this test needs no
    // second copy of the full order.
    CResultList building;
    year->zone.AddYearResults(building, year->report, 1);
    CResultList items;
    year->zone.AddYearResults(items, year->report, 0);
    EXPECT_EQ(Outline(items), Without(Outline(building), buildingItems));
    // Closes the gap Without() leaves: 14 items of the zone and 15 of the building must make 29. A
    // title in buildingItems that matches no item would break the sum.
    EXPECT_EQ(items.size() + buildingItems.size(), building.size());
}

// Switches off one option at a time and expects exactly its items to go, with the rest in
// unchanged order.
TEST_F(ZoneYearReport, AnOptionThatIsOffAddsNothing) {
    // `option` is the index into the run's options, `missing` the outline lines that disappear
    // when it is 0.
    struct Case {
        int option;
        std::vector<std::string> missing;
    };
    // An option may govern several items: 10 takes two graphs and a table with it, and 16 removes
    // the inputs of the building as well as those of the zone.
    const Case cases[] = {
        {0, {"CTable: Energibudsjett"}},
        {9, {"CTable: Månedlige temperaturdata (lufttemperatur)", "CTable: Månedlige temperaturdata (operativ temperatur)"}},
        {10,
         {"CGraph: Årlig temperaturvarighet", "CGraph: Årlig temperaturvarighet i arbeidstiden",
          "CTable: Årlig varighet operativ temperatur i arbeidstiden"}},
        {15, {"CTable: Nøkkeltall 1", "CTable: Nøkkeltall 2", "CTable: Nøkkeltall 3"}},
        {16,
         {"CMultilineTable: " + ProjectInputTitle(*year), "CTable: Inndata energiforsyning", "CTable: Inndata Tak sør",
          "CTable: " + ExpertInputTitle(*year), "CMultilineTable: Inndata rom/sone"}}};
    // The reference comes from the shared report, whose options this suite leaves as constructed.
    CResultList all;
    year->zone.AddYearResults(all, year->report, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const std::vector<std::string> expected = Without(Outline(all), c.missing);
        // A new run for each case, so the option switched off in one case is on again in the next.
        CTestReportRun run;
        // The new run knows no panels by itself; without these the solar items would be missing
        // too and the comparison would fail for the wrong reason.
        run.solarPanels = year->report.solarPanels;
        run.options[static_cast<std::size_t>(c.option)] = 0;
        CResultList items;
        year->zone.AddYearResults(items, run, 1);
        EXPECT_EQ(Outline(items), expected);
    }
}

// Checks a few chosen slices and series by index, which ties names, values and colours to the same
// position.
TEST_F(ZoneYearReport, PiesCarryTheirShareOfTheTotalAndTheChartsTheirColours) {
    const std::unique_ptr<CPieChart> budget = year->zone.MakeNetEnergyPie();
    const CAnnualEnergy& annual = year->zone.GetYearResults().energy.annual;
    // Nine purposes have a slice, while the legend has a tenth line for the total, which is no
    // part of the pie.
    ASSERT_EQ(budget->GetSlices().size(), 9u);
    ASSERT_EQ(budget->GetLegendValues().size(), 10u);
    EXPECT_EQ(budget->GetLegendValues()[9], FormatNumber("%.0f kWh", annual[EnergyPurpose::kTotal]));
    // A share is a fraction of the total, not a percentage: 500 of 2000 kWh gives 0.25.
    EXPECT_FLOAT_EQ(budget->GetSlices()[0]->GetShare(), annual[0] / annual[EnergyPurpose::kTotal]);
    EXPECT_EQ(budget->GetSlices()[4]->GetName(), "3b Pumper");
    EXPECT_EQ(budget->GetSlices()[4]->GetColour(), RGB(0, 160, 255));
    EXPECT_EQ(budget->GetRadius(), 40.0f);

    // The infiltration and the ventilation are the zone's own; the doubles add no transmission.
    const std::unique_ptr<CPieChart> loss = year->zone.MakeHeatLossPie();
    // Seven kinds of loss, so index 7 of the legend texts, read below, is the line of the total.
    ASSERT_EQ(loss->GetSlices().size(), 7u);
    float shares = 0.0f;
    for (const auto& slice : loss->GetSlices()) {
        shares += slice->GetShare();
    }
    // The shares are rounded floats, so their sum is compared with a tolerance instead of exactly.
    EXPECT_NEAR(shares, 1.0f, 1e-5f);
    EXPECT_EQ(loss->GetLegendTexts()[7], "Totalt varmetapstall");
    EXPECT_EQ(loss->GetSlices()[6]->GetColour(), RGB(0, 255, 0));

    const std::unique_ptr<CBarChart> balance = year->zone.MakeHeatBalanceBars();
    ASSERT_EQ(balance->GetBars().size(), 12u);
    // Bars count from 0, so bar 4 is May. The legend and the series colours are likewise indexed
    // by the same term, 13 for the transmission.
    EXPECT_EQ(balance->GetBars()[4]->GetLabel(), "Mai");
    EXPECT_EQ(balance->GetLegend()[13], "Transmisjon (bygningskropp)");
    EXPECT_EQ(balance->GetSeriesColours()[13], RGB(0, 192, 192));
    const std::vector<float>& january = balance->GetBars()[0]->GetValues();
    // Gains and losses carry opposite signs and the remainder closes the balance, so a month's
    // terms cancel. The start value 0.0 makes the addition run in double, and the tolerance takes
    // up the float rounding of the terms.
    EXPECT_NEAR(std::accumulate(january.begin(), january.end(), 0.0), 0.0, 1e-2);
}

// The colours of a chart's series, curves or slices; none for another item.
std::vector<COLORREF> SeriesColours(const CGraphicsItem& item) {
    std::vector<COLORREF> colours;
    // A cast to a pointer gives null for another class, so the chain tries bars, graph and pie in
    // turn. A table or header matches none and leaves the list empty.
    if (const auto* bars = dynamic_cast<const CBarChart*>(&item)) {
        colours = bars->GetSeriesColours();
    } else if (const auto* graph = dynamic_cast<const CGraph*>(&item)) {
        for (const auto& curve : graph->GetCurves()) {
            colours.push_back(curve->GetColour());
        }
    } else if (const auto* pie = dynamic_cast<const CPieChart*>(&item)) {
        for (const auto& slice : pie->GetSlices()) {
            colours.push_back(slice->GetColour());
        }
    }
    return colours;
}

// Two series in one colour could not be told apart in the legend, so all charts of the full report
// are searched for a repeat.
TEST_F(ZoneYearReport, NoTwoSeriesOfAChartShareAColour) {
    CResultList items;
    year->zone.AddYearResults(items, year->report, 1);
    int charts = 0;
    for (const auto& item : items) {
        std::vector<COLORREF> colours = SeriesColours(*item);
        // Items without series, such as the tables, are not counted as charts.
        if (colours.empty()) {
            continue;
        }
        ++charts;
        SCOPED_TRACE(item->GetTitle());
        // Sorting brings equal colours side by side, which lets adjacent_find see a repeat between
        // any two series and not just between neighbours in the chart.
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(std::adjacent_find(colours.begin(), colours.end()), colours.end());
    }
    // A lower bound on the charts seen, so the test cannot pass because SeriesColours() recognised
    // nothing.
    EXPECT_GE(charts, 7) << "the pies, the monthly bars and the duration graphs";
}

// The table completes the month blocks: the zone's mean from the sum of the daily means.
TEST_F(ZoneYearReport, MonthlyTemperatureTableShowsTheMonthsMeanAndExtremes) {
    // Must come before the mean is read: making the table is what sets zoneMean in the shared
    // results.
    const std::unique_ptr<CTable> table = year->zone.MakeMonthlyAirTemperatureTable(year->report);
    const CMonthTemperatureBlock& july = year->zone.GetYearResults().airTemperature[6];
    // July has 31 days, so a sum of daily means of 682 would give a mean of 22 °C.
    EXPECT_FLOAT_EQ(july.zoneMean, july.dailyMeanSum / 31.0f);
    const std::vector<std::string> cells = Cells(*table);
    // A heading row and twelve months of seven cells. The heading is row 0, so July, month index
    // 6, is row 7 and begins at cell 49.
    ASSERT_EQ(cells.size(), 13u * 7u);
    EXPECT_EQ(cells[7 * 7], "Juli");
    // Columns 4, 5 and 6 hold the zone's mean, maximum and minimum, in that order.
    EXPECT_EQ(cells[7 * 7 + 4], FormatDecimalComma("%.1f °C", july.zoneMean));
    EXPECT_EQ(cells[7 * 7 + 5], FormatDecimalComma("%.1f °C", july.zoneMax));
    EXPECT_EQ(cells[7 * 7 + 6], FormatDecimalComma("%.1f °C", july.zoneMin));
}

// The walk starts at the upper bound of the highest class that holds hours, at 0 hours, and
// stops once the limit is reached.
TEST_F(ZoneYearReport, TemperatureDurationCurvesWalkDownFromTheHighestClass) {
    CTestReportRun run;
    // Class i reaches from i - 31 to i - 30 °C. The two filled classes together hold the 8760
    // hours of a year, which is the limit where the walk ends.
    run.outdoorHours[40] = 8000.0f; // 9 to 10 °C
    run.outdoorHours[10] = 760.0f;  // −21 to −20 °C
    const std::unique_ptr<CGraph> graph = year->zone.MakeTemperatureDurationGraph(run);
    ASSERT_EQ(graph->GetCurves().size(), 3u);
    const CCurve& outdoor = *graph->GetCurves()[0];
    // One point per whole degree from 10 down to -21 makes 32. The curve goes from (0, 10) to
    // (8000, 9), falls at 8000 hours through the empty classes to -20, and ends at (8760, -21).
    ASSERT_EQ(outdoor.GetY().size(), 32u);
    EXPECT_EQ(outdoor.GetX().front(), 0.0f);
    EXPECT_EQ(outdoor.GetY().front(), 10.0f);
    EXPECT_EQ(outdoor.GetX()[1], 8000.0f);
    EXPECT_EQ(outdoor.GetX().back(), 8760.0f);
    EXPECT_EQ(outdoor.GetY().back(), -21.0f);
    EXPECT_EQ(graph->GetYMinimum(), -21.0f);
    const CCurve& air = *graph->GetCurves()[1];
    const CCurve& operative = *graph->GetCurves()[2];
    // The zone's two curves come from the shared year run, not from `run`, and must also account
    // for all its hours.
    EXPECT_EQ(air.GetX().back(), 8760.0f);
    // The curves fall from their first point, so the highest of the three first points is the top
    // of the axis.
    EXPECT_EQ(graph->GetYMaximum(), std::max({10.0f, air.GetY().front(), operative.GetY().front()}));
    EXPECT_EQ(graph->GetXMaximum(), 10000.0f);
    EXPECT_EQ(graph->GetPlotHeight(), 140.0f);

    const std::unique_ptr<CGraph> occupied = year->zone.MakeOccupiedDurationGraph();
    const float hours = year->zone.GetYearResults().occupiedHours;
    // Makes sure the year has a real number of occupied hours; with 0 the two checks below would
    // hold for an empty graph.
    ASSERT_GT(hours, 2000.0f);
    EXPECT_EQ(occupied->GetCurves()[0]->GetX().back(), hours);
    // The axis runs an eighth beyond the last hour: 2400 occupied hours would give 2700.
    EXPECT_EQ(occupied->GetXMaximum(), hours + hours / 8.0f);
}

// A zone with its run initialised and its results set by the accumulation of chosen days.
struct CReportDayZone : CDayZone {
    // Accumulates day `yearDay` with every entry of the heating power at `power` [W].
    void HeatDay(int yearDay, float power) {
        SetDay(yearDay);
        // Filling the whole day makes the energy easy to predict: the power in kW times 24 hours.
        zone.GetStepArrays().heatingPower.fill(power);
        zone.AccumulateDay(run);
    }
    CTestReportRun report;
};

// Two cases of the axis scaling: a zone with nothing accumulated, which needs a fallback range,
// and one whose only heating is a single day.
TEST(ZoneYearReportAxes, MonthlyBarsReachATenthBeyondTheLargestMonthOrTenWithout) {
    CReportDayZone empty;
    const std::unique_ptr<CBarChart> none = empty.zone.MakeNetEnergyBars();
    // With no energy in any month a tenth beyond the largest would give an axis of zero length, so
    // the range 0 to 10 in steps of 1 stands in.
    EXPECT_EQ(none->GetAxisMinimum(), 0.0f);
    EXPECT_EQ(none->GetAxisMaximum(), 10.0f);
    EXPECT_EQ(none->GetAxisStep(), 1.0f);
    const std::unique_ptr<CBarChart> noBalance = empty.zone.MakeHeatBalanceBars();
    // The balance has values on both sides of zero, so its fallback range of 10 is centred: -5 to
    // 5.
    EXPECT_EQ(noBalance->GetAxisMinimum(), -5.0f);
    EXPECT_EQ(noBalance->GetAxisMaximum(), 5.0f);
    EXPECT_EQ(noBalance->GetAxisStep(), 1.0f);

    // 3 000 kWh of room heating in December, which the remainder of the balance takes off again.
    CReportDayZone heated;
    // 125 kW through 24 hours is 3000 kWh, and day 364 puts it in bar 11.
    heated.HeatDay(364, 125000.0f);
    const std::unique_ptr<CBarChart> energy = heated.zone.MakeNetEnergyBars();
    // 3000 * 1.1 = 3300, divided into ten steps of 330.
    EXPECT_EQ(energy->GetAxisMaximum(), 3300.0f);
    EXPECT_EQ(energy->GetAxisStep(), 330.0f);
    EXPECT_EQ(energy->GetBars()[11]->GetValues()[0], 3000.0f);
    const std::unique_ptr<CBarChart> balance = heated.zone.MakeHeatBalanceBars();
    // Heating of 3000 against a remainder of -3000 spans 6000, which the step of 1000 divides into
    // six. Unlike the energy bars, this axis gets no extra tenth.
    EXPECT_EQ(balance->GetAxisStep(), 1000.0f); // a range of 6 000
    EXPECT_EQ(balance->GetAxisMinimum(), -3000.0f);
    EXPECT_EQ(balance->GetAxisMaximum(), 3000.0f);
    EXPECT_EQ(balance->GetBars()[11]->GetValues()[BalanceTerm::kRemainder], -3000.0f);
}

// The cases lie on both sides of the change of format, plus a year without any load.
TEST(ZoneYearReportCoverage, LevelsAreShownInWholeKilowattsFromTenKilowatts) {
    struct Case {
        float highest;                  // [W]
        std::vector<std::string> rows; // labels and cells of levels 90 %, 50 % and 10 %
    };
    // The 90 % level decides the format of the whole table. At 11 kW it is 9,9 kW, so the rows
    // keep a decimal; at 12 kW it is 10,8 kW and is shown as 11, and even the 1,2 kW of the lowest
    // level becomes 1. Without load there is no energy to take a share of, so the share is a dash.
    const Case cases[] = {{11000.0f, {"9,9 kW (90 %)", "90 %", "5,5 kW (50 %)", "50 %", "1,1 kW (10 %)", "10 %"}},
                          {12000.0f, {"11 kW (90 %)", "90 %", "6 kW (50 %)", "50 %", "1 kW (10 %)", "10 %"}},
                          {0.0f, {"0,0 kW (90 %)", "-", "0,0 kW (50 %)", "-", "0,0 kW (10 %)", "-"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        CReportDayZone day;
        // One hour of the year at the highest load: a capacity covers its own share of it.
        day.SetDay(20);
        // Four quarter-hour steps make the one hour. With a constant load in it, a capacity of 50
        // % of the highest covers 50 % of the energy, which is why both columns show the same
        // percentage.
        for (std::size_t q = 0; q < 4; ++q) {
            day.zone.GetStepArrays().heatingPower[q] = c.highest;
        }
        day.zone.AccumulateDay(day.run);
        const std::vector<std::string> cells = Cells(*day.zone.MakeLoadCoverageTable());
        // A heading, nine levels from 90 % down to 10 % and a closing note, two cells each. Level
        // 90 % is at cell 2, 50 % at 10 and 10 % at 18.
        ASSERT_EQ(cells.size(), 22u);
        const std::vector<std::string> rows{cells[2], cells[3], cells[10], cells[11], cells[18], cells[19]};
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(cells[20], "Nødvendig effekt til oppvarming av tappevann er ikke inkludert");
        EXPECT_EQ(cells[21], "-");
    }
}

TEST(ZoneYearReportDuration, PowerCurvesFollowTheZonesHeatingAndCoolingAndTurnToKilowatts) {
    CReportDayZone day; // room heating only
    day.SetDay(100);
    for (std::size_t q = 0; q < 4; ++q) {
        day.zone.GetStepArrays().heatingPower[q] = 9500.0f;
    }
    day.zone.AccumulateDay(day.run);
    // Sorts the accumulated hours into power classes, so it comes after AccumulateDay() and before
    // the graph that draws them.
    day.zone.BuildPowerDurationClasses();
    const std::unique_ptr<CGraph> graph = day.zone.MakeLoadDurationGraph();
    // Just one curve: the zone has room heating but no coil or cooling here that would add its
    // own.
    ASSERT_EQ(graph->GetCurves().size(), 1u);
    const CCurve& curve = *graph->GetCurves()[0];
    EXPECT_EQ(curve.GetName(), "Varighetskurve oppvarmingsanlegg");
    EXPECT_EQ(curve.GetColour(), RGB(128, 0, 0));
    // 8 759 hours without load in class 0; the one hour at the class bound of the highest power.
    ASSERT_EQ(curve.GetX().size(), 29u);
    EXPECT_EQ(curve.GetX().front(), 1.0f);
    EXPECT_EQ(curve.GetX().back(), 0.0f);
    // The loads went in as watts, and 9500 W comes out as 9.5 with the axis title in kW. The axis
    // ends a tenth higher, at 9.5 * 1.1 = 10.45.
    EXPECT_FLOAT_EQ(curve.GetY().back(), 9.5f);
    EXPECT_EQ(graph->GetYAxisTitle(), "  [kW]   ");
    EXPECT_FLOAT_EQ(graph->GetYMaximum(), 10.45f);
    EXPECT_EQ(graph->GetYStep(), 1.0f);
    EXPECT_EQ(graph->GetXMaximum(), 9000.0f);
}

// Which curves and items the zone's systems give: a heating coil alone gives its curve alone,
// and without any heating or cooling there is no power graph.
TEST(ZoneYearReportDuration, PowerGraphAndCoverageAppearOnlyForTheZonesSystems) {
    // `curves` lists the names expected in the power graph, and an empty list stands for a zone
    // without that graph.
    struct Case {
        const char* name;
        bool heatingCoil;
        std::vector<std::string> curves;
    };
    const Case cases[] = {{"nothing", false, {}},
                          {"a heating coil", true, {"Varighetskurve varmebatterier (ventilasjon)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        auto& ventilation = AddDouble<CVentilationDouble>(box.zone);
        // Both flags are set together, so the case without heating has no coil of any kind.
        ventilation.coil = ventilation.heatingCoil = c.heatingCoil ? 1 : 0;
        box.run.kind = RunKind::Year;
        // Comes after the ventilation is added and its coils are set, so the run is initialised
        // for the systems of the case.
        box.zone.InitYearRun(box.run, 0);
        CTestReportRun run;
        CResultList items;
        box.zone.AddYearResults(items, run, 1);
        // Stays empty when no item bears the graph's title, which is the expectation of the first
        // case.
        std::vector<std::string> curves;
        bool coverage = false;
        for (const auto& item : items) {
            if (item->GetTitle() == "Varighet effekt kjøling og oppvarming") {
                for (const auto& curve : dynamic_cast<const CGraph&>(*item).GetCurves()) {
                    curves.push_back(curve->GetName());
                }
            }
            // Accumulates over the items: once the coverage table has been found, later items do
            // not reset it.
            coverage = coverage || item->GetTitle() == "Dekningsgrad effekt/energi oppvarming";
            // No occupied hours: the temperature duration graph stands alone.
            EXPECT_NE(item->GetTitle(), "Årlig temperaturvarighet i arbeidstiden");
        }
        EXPECT_EQ(curves, c.curves);
        EXPECT_EQ(coverage, c.heatingCoil);
    }
}

// The heat pump takes its delivery off the net demand and puts its electricity back on, in three
// extra rows below the ordinary budget.
TEST(ZoneYearReportBudget, AnExtractAirHeatPumpAddsWhatItDeliversAndUses) {
    struct Case {
        int heatPump;
        std::size_t rows;
    };
    // The same powers are entered in both cases, so the table's length depends on the
    // ventilation's heatPump setting alone.
    for (const Case c : {Case{0, 11}, Case{1, 14}}) {
        SCOPED_TRACE(c.heatPump);
        CReportDayZone day;
        day.ventilation->heatPump = c.heatPump;
        // The day zone has already been initialised once; this repeats it now that the heat pump
        // setting has changed.
        day.zone.InitYearRun(day.run, 0);
        day.SetDay(364);
        CZoneStepArrays& arrays = day.zone.GetStepArrays();
        arrays.heatingPower.fill(4000.0f);                      // 96 kWh
        arrays.heatPump[HeatPumpArray::kRoomHeating].fill(1000.0f);  // 24 kWh
        arrays.heatPump[HeatPumpArray::kTapWater].fill(500.0f);      // 12 kWh
        arrays.heatPump[HeatPumpArray::kElectricity].fill(250.0f);   // 6 kWh
        day.zone.AccumulateDay(day.run);
        const std::unique_ptr<CTable> table = day.zone.MakeNetEnergyTable();
        ASSERT_EQ(static_cast<std::size_t>(table->GetRows()), c.rows);
        if (c.heatPump == 0) {
            continue;
        }
        const std::vector<std::string> cells = Cells(*table);
        // Skips the ordinary budget of 11 rows with three cells each, leaving the nine cells of
        // the heat pump.
        const std::vector<std::string> rows(cells.begin() + 33, cells.end());
        // Delivered is 24 + 12 = 36 kWh for room and tap water, used is 6 kWh, and the total is 96
        // - 36 + 6 = 66 kWh. Over 25 m² these are 1.44, 0.24 and 2.64, shown with one decimal.
        EXPECT_EQ(rows, (std::vector<std::string>{"Levert avtrekksvarmepumpe ihht. tillegg N", "36 kWh", "1,4 kWh/m²",
                                                  "Energibruk til drift av avtrekksvarmepumpe", "6 kWh", "0,2 kWh/m²",
                                                  "Totalt netto energibehov inkl. avtrekksvarmepumpe", "66 kWh",
                                                  "2,6 kWh/m²"}));
    }
}

// A year without energy use: no share of the budget is a number the viewer cannot draw.
TEST(ZoneYearReportBudget, AYearWithoutEnergyGivesSharesOfZero) {
    CReportDayZone day;
    // A day is accumulated, but with a power of 0, so the total that the shares are divided by is
    // zero.
    day.HeatDay(364, 0.0f);
    const std::unique_ptr<CPieChart> pie = day.zone.MakeNetEnergyPie();
    for (const auto& slice : pie->GetSlices()) {
        // 0 / 0 would be NaN, which compares unequal to 0, so this check also catches a division
        // without a guard.
        EXPECT_EQ(slice->GetShare(), 0.0f);
    }
    EXPECT_EQ(pie->GetLegendValues()[9], "0 kWh");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
