// The key figures: the run fills the program's block from its zones, the sums become averages in
// their fixed order, and the three documentation tables show them beside the project's texts.
#include "simulation/KeyFigures.h"

#include "RunTestSupport.h"

#include "results/MultilineTable.h"
#include "services/Heating.h"

#include <gtest/gtest.h>

#include <map>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

using CFigures = std::array<float, kKeyFigureCount>;

CFigures Averaged(const std::map<std::size_t, float>& sums) {
    CFigures figures{};
    for (const auto& [index, value] : sums) {
        figures[index] = value;
    }
    KeyFigures::FormAverages(figures);
    return figures;
}

// Two zones of 100 m² heated all day to 20 and 22 °C: the set point is weighted by floor area,
// and the block the run fills is the program's, emptied first.
TEST(KeyFigures, TheRunAveragesItsZonesIntoTheProgramsBlock) {
    CRunFixture f;
    CFigures& block = f.test.Context().State<CKeyFigureBlock>().values;
    block.fill(99.0f);
    for (const auto& [name, setPoint] : {std::pair{"Nord", 20.0f}, std::pair{"Sør", 22.0f}}) {
        CZone& zone = CZone::Create(&f.document, f.project, name, 100.0f, 300.0f);
        CHeating& heating = CHeating::Create(&f.document, zone, -1);
        CHeatingValues values = heating.GetValues();
        values.setPointOn = values.setPointOff = setPoint;
        values.schedule.fill(1);
        heating.SetValues(values);
    }
    CYearSimulation& run = f.AddRun();
    run.ComputeKeyFigures(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);

    EXPECT_FLOAT_EQ(block[KeyFigures::kFloorArea], 200.0f);
    EXPECT_FLOAT_EQ(block[21], 21.0f);
    EXPECT_FLOAT_EQ(block[29], 24.0f) << "every quarter hour of the heating schedule";
    EXPECT_FLOAT_EQ(block[30], 0.0f) << "no cooling";
    EXPECT_FLOAT_EQ(block[23], 0.0f);
    EXPECT_FLOAT_EQ(block[46], 0.0f);
    EXPECT_EQ(run.GetRunZones().size(), 2u);
}

TEST(KeyFigures, SumsBecomeAveragesOnlyOverWeightsAboveZero) {
    struct Case {
        const char* name;
        std::map<std::size_t, float> sums;
        std::map<std::size_t, float> expected;
    };
    const Case cases[] = {
        {"no windows: shading 1, solar and frame factors 0",
         {},
         {{42, 0.0f}, {43, 0.0f}, {52, 1.0f}, {53, 1.0f}, {54, 1.0f}, {55, 1.0f}, {10, 0.0f}}},
        {"doors only: the doors' mean U, no window factors",
         {{3, 4.0f}, {45, 4.0f}, {9, 4.8f}, {4, 100.0f}},
         {{9, 1.2f}, {42, 0.0f}, {43, 0.0f}, {10, 4.0f}}},
        {"window factors over the windows' share of the area",
         {{3, 10.0f}, {45, 2.0f}, {42, 4.0f}, {43, 1.6f}, {54, 6.0f}, {58, 8.0f}},
         {{42, 0.5f}, {43, 0.2f}, {54, 0.75f}, {52, 1.0f}}},
        {"fan power over the operating flow before that flow goes over the floor area",
         {{4, 50.0f}, {17, 100.0f}, {16, 150.0f}, {47, 80.0f}, {14, 6400.0f}, {15, 4000.0f}, {18, 25.0f}},
         {{16, 1.5f}, {17, 2.0f}, {14, 80.0f}, {15, 50.0f}, {18, 0.5f}}},
        {"no mean flow over the year: the efficiencies stay summed",
         {{4, 50.0f}, {17, 100.0f}, {16, 150.0f}, {14, 6400.0f}, {15, 4000.0f}},
         {{16, 1.5f}, {14, 6400.0f}, {15, 4000.0f}}},
        {"U-values, leakage and thermal bridges over their own weights",
         {{0, 40.0f},
          {6, 8.0f},
          {1, 20.0f},
          {7, 3.0f},
          {2, 10.0f},
          {8, 1.5f},
          {5, 250.0f},
          {13, 375.0f},
          {4, 100.0f},
          {11, 5.0f},
          {46, 30.0f},
          {23, 720.0f},
          {49, 30.0f},
          {26, 12.0f}},
         {{6, 0.2f}, {7, 0.15f}, {8, 0.15f}, {13, 1.5f}, {11, 0.05f}, {23, 24.0f}, {26, 0.4f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CFigures figures = Averaged(c.sums);
        for (const auto& [index, value] : c.expected) {
            EXPECT_FLOAT_EQ(figures[index], value) << "figure " << index;
        }
    }
}

TEST(KeyFigures, OperatingHoursCountTheMarkedQuarterHours) {
    COperatingHours schedules{};
    for (std::size_t q = 32; q < 68; ++q) {
        schedules[OperatingHours::kLighting][q] = 1;
    }
    schedules[OperatingHours::kVentilation].fill(1);
    CFigures figures{};
    KeyFigures::AddOperatingHours(schedules, figures);
    EXPECT_FLOAT_EQ(figures[32], 9.0f);
    EXPECT_FLOAT_EQ(figures[31], 24.0f);
    EXPECT_FLOAT_EQ(figures[29], 0.0f);
}

// Three multi-line tables of 15 rows; decimal commas; the project's texts in the third column.
TEST(KeyFigures, TablesShowEachFigureBesideItsDocumentation) {
    CRunFixture f;
    f.project.SetDocumentationText(6, "Isolert bindingsverk");
    f.project.SetDocumentationText(44, "Ingen skygge");
    CFigures figures = Averaged({});
    figures[6] = 0.18f;
    CResultList results;
    KeyFigures::AppendTables(figures, &f.project, results);

    ASSERT_EQ(results.size(), 3u);
    for (std::size_t t = 0; t < results.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_STREQ(results[t]->GetRuntimeClass()->className, "CMultilineTable");
        EXPECT_EQ(results[t]->GetTitle(),
                  "Dokumentasjon av sentrale inndata (" + std::to_string(t + 1) + ")");
        const auto& table = static_cast<const CTable&>(*results[t]);
        EXPECT_EQ(table.GetRows(), 16);
        EXPECT_EQ(table.GetColumns(), 3);
        EXPECT_EQ(table.GetCell(0, 2), "Dokumentasjon");
    }
    const auto& first = static_cast<const CTable&>(*results[0]);
    EXPECT_EQ(first.GetCell(7, 0), "U-verdi yttervegger [W/m²K]");
    EXPECT_EQ(first.GetCell(7, 1), "0,18");
    EXPECT_EQ(first.GetCell(7, 2), "Isolert bindingsverk");
    const auto& third = static_cast<const CTable&>(*results[2]);
    EXPECT_EQ(third.GetCell(15, 0), "Solskjermingsfaktor horisont/utspring (N/Ø/S/V):");
    EXPECT_EQ(third.GetCell(15, 1), "1,00/1,00/1,00/1,00");
    EXPECT_EQ(third.GetCell(15, 2), "Ingen skygge");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
