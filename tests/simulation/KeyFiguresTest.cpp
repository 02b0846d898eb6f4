// The key figures: the run fills the program's block from its zones, the sums become averages in
// their fixed order, and the three documentation tables show them beside the project's texts.
#include "simulation/KeyFigures.h"

#include "RunTestSupport.h"

#include "results/MultilineTable.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "services/IntGain.h"
#include "ventilation/CAV.h"
#include "ventilation/VAV.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

using CFigures = std::array<float, kKeyFigureCount>;

// The value cell of `figure` in the documentation tables of `figures`.
std::string CellOf(const CFigures& figures, const CProject& project, std::size_t figure) {
    CResultList results;
    KeyFigures::AppendTables(figures, &project, results);
    const auto& table = static_cast<const CTable&>(*results.at(figure / 15));
    return table.GetCell(static_cast<std::int32_t>(figure % 15 + 1), 1);
}

CFigures Averaged(const std::map<std::size_t, float>& sums) {
    CFigures figures{};
    for (const auto& [index, value] : sums) {
        figures[index] = value;
    }
    KeyFigures::FormAverages(figures);
    return figures;
}

// Two zones of 100 m² heated all day: the set point is the mean over the floor area that has room
// heating, and no set point is shown where no zone has any, as none is for cooling. The block the
// run fills is the program's, emptied first.
TEST(KeyFigures, TheHeatingSetPointIsTheHeatedFloorAreasMean) {
    struct Case {
        const char* name;
        std::array<std::optional<float>, 2> setPoints; // none: the zone has no room heating
        float setPoint;
        const char* shown;
    };
    const Case cases[] = {
        {"both heated, to 20 and 22 °C", {20.0f, 22.0f}, 21.0f, "21,0"},
        {"one heated to 20 °C, one without heating", {20.0f, std::nullopt}, 20.0f, "20,0"},
        {"no zone heated", {std::nullopt, std::nullopt}, 0.0f, "0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRunFixture f;
        CFigures& block = f.test.Context().State<CKeyFigureBlock>().values;
        block.fill(99.0f);
        for (const std::optional<float>& setPoint : c.setPoints) {
            CZone& zone = CZone::Create(&f.document, f.project, "Sone", 100.0f, 300.0f);
            if (!setPoint) {
                continue;
            }
            CHeating& heating = CHeating::Create(&f.document, zone, -1);
            CHeatingValues values = heating.GetValues();
            values.setPointOn = values.setPointOff = *setPoint;
            values.schedule.fill(1);
            heating.SetValues(values);
        }
        CYearSimulation& run = f.AddRun();
        run.ComputeProjectKeyFigures();

        EXPECT_FLOAT_EQ(block[KeyFigures::kHeatedFloorArea], 200.0f);
        EXPECT_FLOAT_EQ(block[KeyFigures::kHeatingSetPoint], c.setPoint);
        EXPECT_EQ(CellOf(block, f.project, KeyFigures::kHeatingSetPoint), c.shown);
        EXPECT_FLOAT_EQ(block[KeyFigures::kHeatingHours], c.setPoint > 0.0f ? 24.0f : 0.0f);
        EXPECT_FLOAT_EQ(block[KeyFigures::kCoolingHours], 0.0f) << "no cooling";
        EXPECT_FLOAT_EQ(block[KeyFigures::kCoolingSetPoint], 0.0f);
        EXPECT_FLOAT_EQ(block[KeyFigures::kRoomCoolingArea], 0.0f);
        EXPECT_EQ(run.GetRunZones().size(), 2u);
    }
}

// An office of 100 m² with constant air volume, room heating and cooling and internal gains, and
// a meeting room of 50 m² with variable air volume and gains of its own: every row the
// ventilation, heating, cooling, operating hours and gains give, as the documentation shows it.
// The schedules join over the zones: ventilation 06–22 with 07–19, lighting 07–19 with 06–18,
// occupancy 08–16 with 08–20.
TEST(KeyFigures, ABuildingsServicesGiveTheirRowsOfTheDocumentation) {
    CRunFixture f;
    CZone& office = CZone::Create(&f.document, f.project, "Kontor", 100.0f, 300.0f);
    CZone& meeting = CZone::Create(&f.document, f.project, "Møterom", 50.0f, 150.0f);
    CCAV& cav = CCAV::Create(&f.document, office, -1);
    CCavValues c = cav.GetValues();
    c.type = CavType::kBalanced;
    c.extractAirOn = 10.0f; // 1 000 m³/h
    c.extractAirOff = 2.0f; // 200 m³/h; mean (16 × 1 000 + 8 × 200) ÷ 24 = 733,3 m³/h
    FillSchedule(c.operatingSchedule, 6.0f, 22.0f);
    c.heatExchangerOn = 1;
    c.efficiencyHeatExchanger = 0.8f;
    c.sfpOn = 1.6f;
    c.heatingCoilOn = c.coolingCoilOn = 0;
    cav.SetValues(c);
    CHeating& heating = CHeating::Create(&f.document, office, -1);
    CHeatingValues h = heating.GetValues();
    h.setPointOn = 21.0f;
    h.setPointOff = 19.0f;
    FillSchedule(h.schedule, 7.0f, 19.0f); // 20 °C over the day
    h.unit.capacity = 40.0f;
    h.unit.waterBorne = 1;
    h.unit.pumpPower = 0.5f;
    heating.SetValues(h);
    CCooling& cooling = CCooling::Create(&f.document, office, -1);
    CCoolingValues k = cooling.GetValues();
    k.setPoint = 24.0f;
    k.unit.capacity = 30.0f;
    k.unit.pumpPower = 0.4f;
    FillSchedule(k.schedule, 8.0f, 18.0f);
    cooling.SetValues(k);
    CIntGain& officeGains = CIntGain::Create(&f.document, office, -1);
    CIntGainValues g = officeGains.GetValues();
    g.used = {1, 1, 1, 1};
    g.perMonth = {};
    g.lightingOn.fill(8.0f);
    g.lightingShareOn.fill(100.0f);
    g.equipmentOn.fill(6.0f);
    g.equipmentShareOn.fill(80.0f);
    g.tapWaterOn.fill(2.0f);
    g.tapWaterShareOn.fill(20.0f);
    g.personsOn.fill(4.0f);
    FillSchedule(g.lightingSchedule[0].day, 7.0f, 19.0f);
    FillSchedule(g.equipmentSchedule[0].day, 7.0f, 17.0f);
    FillSchedule(g.personsSchedule[0].day, 8.0f, 16.0f);
    officeGains.SetValues(g);

    CVAV& vav = CVAV::Create(&f.document, meeting, -1);
    CVavValues v = vav.GetValues();
    v.maxAirflow = 12.0f;    // 600 m³/h
    v.airflowOutside = 2.0f; // 100 m³/h; mean 350 m³/h on operating days
    v.airflowHoliday = 7.0f; // 350 m³/h, so that the mean holds on every day
    FillSchedule(v.operatingSchedule, 7.0f, 19.0f);
    v.heatExchangerOn = 1;
    v.efficiencyHeatExchanger = 0.7f;
    v.sfpOn = 2.0f;
    v.heatingCoilOn = v.heatingCoilWater = 1;
    v.heatingCoilCap = 10.0f;
    v.sppHeatingCoil = 0.3f;
    v.coolingCoilOn = v.coolingCoilWater = 1;
    v.coolingCoilCap = 20.0f;
    v.sppCoolingCoil = 0.6f;
    vav.SetValues(v);
    CIntGain& meetingGains = CIntGain::Create(&f.document, meeting, -1);
    g = meetingGains.GetValues();
    g.used = {1, 0, 0, 1};
    g.perMonth = {};
    g.lightingOn.fill(10.0f);
    g.lightingShareOn.fill(50.0f);
    g.personsOn.fill(5.0f);
    FillSchedule(g.lightingSchedule[0].day, 6.0f, 18.0f);
    FillSchedule(g.personsSchedule[0].day, 8.0f, 20.0f);
    meetingGains.SetValues(g);

    CYearSimulation& run = f.AddRun();
    run.ComputeProjectKeyFigures();
    const CFigures& block = f.test.Context().State<CKeyFigureBlock>().values;

    using namespace KeyFigures;
    const std::pair<std::size_t, const char*> rows[] = {
        {kRecoveryEfficiency, "77"},        // (80 × 733,3 + 70 × 350) ÷ 1 083,3 %
        {kFrostAdjustedEfficiency, "76,8"}, // no frost protection counted before a run
        {kSfp, "1,75"},                     // (1,6 × 1 000 + 2,0 × 600) ÷ 1 600
        {kFlowOn, "10,67"},                 // 1 600 m³/h over 150 m²
        {kFlowOff, "2,00"},                 // 300 m³/h
        {kHeatingEfficiency, "0,00"},       // no energy supply
        {kHeatingPower, "30"},              // (40 × 100 + 10 × 50) ÷ 150 W/m²
        {kHeatingSetPoint, "20,0"},         // over the office, the room-heated floor area
        {kCoolingFactor, "0,00"},
        {kCoolingSetPoint, "24,0"},
        {kCoolingPower, "27"},           // (30 × 100 + 20 × 50) ÷ 150 W/m²
        {kHeatingPumpPower, "0,50"},     // water-borne room heating
        {kCoolingPumpPower, "0,40"},     // room cooling
        {kHeatingCoilPumpPower, "0,30"}, // the VAV's coils
        {kCoolingCoilPumpPower, "0,60"},
        {kHeatingHours, "12,0"},     // 07–19
        {kCoolingHours, "10,0"},     // 08–18
        {kVentilationHours, "16,0"}, // 06–22 and 07–19
        {kLightingHours, "13,0"},    // 07–19 and 06–18
        {kEquipmentHours, "10,0"},   // 07–17
        {kOccupancyHours, "12,0"},   // 08–16 and 08–20
        {kLightingPower, "8,67"},    // (8 × 100 + 10 × 50) ÷ 150 W/m²
        {kLightingGain, "7,00"},     // (800 + 250) ÷ 150
        {kEquipmentPower, "4,00"},
        {kEquipmentGain, "3,20"},
        {kTapWaterPower, "1,33"},
        {kTapWaterGain, "0,27"},
        {kPersonsGain, "4,33"}, // (4 × 100 + 5 × 50) ÷ 150
    };
    for (const auto& [row, shown] : rows) {
        EXPECT_EQ(CellOf(block, f.project, row), shown) << GetLabel(row);
    }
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
        {"the heating set point over the room-heated floor area alone",
         {{4, 200.0f}, {21, 2000.0f}, {60, 100.0f}},
         {{21, 20.0f}}},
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
