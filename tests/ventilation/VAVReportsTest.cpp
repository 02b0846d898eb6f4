// The variable-air-volume element in the reports: its input table, key figures, certificate
// figures, mean heat-loss coefficients, air-flow histogram and duration graph.
#include "VavTestSupport.h"

#include "model/CertificateRecord.h"
#include "results/Graph.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <numeric>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

constexpr int kOperatingQuarter = 40; // 10:00
using namespace KeyFigures;

// Both arrays start at zero because AddKeyFigures adds to what it is given.
struct CKeyFigures {
    std::array<float, kKeyFigureCount> figures{};
    COperatingHours hours{};
};

// Starts from empty arrays at each call, so the result holds this element's share alone.
CKeyFigures KeyFiguresOf(CVAV& vav, int standardValues) {
    CKeyFigures k;
    vav.AddKeyFigures(k.figures, k.hours, standardValues);
    return k;
}

// A year run prepared on a zone without non-operating days, one day stepped at 21 °C and 0 °C
// outdoors, and that day added `days` times to the element's sums.
void RunDays(CVavFixture& f, int days) {
    CZoneValues zoneValues = f.zone.GetValues();
    zoneValues.monthMasks.fill(0u);
    f.zone.SetValues(zoneValues);
    // The kind of run and the climate have to be in place before Prepare, which sets up the zone
    // and its element for them.
    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        f.Step(q, 21.0f);
    }
    // The day arrays stay as the loop above left them, so adding the same day 365 times gives a
    // year's sums without stepping through a year.
    for (int day = 0; day < days; ++day) {
        f.vav.AccumulateDay(f.run);
    }
}

} // namespace

// The first table has the optional parts switched on to bring out their detailed rows; the second
// has several of them off and checks the short answers.
TEST(VAVReports, InputTable) {
    CVavFixture f;
    f.Edit([](CVavValues& v) {
        v.co2ControlOn = 1;
        v.summerSupplyTempOn = 1;
        v.humidityRecoveryOn = 1;
        v.positionSupplyFan = 1;
        v.nightCoolingOn = 1;
        v.reducedAirOn = 1;
        v.normValuesOn = 1;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    // Without room heating the row of what the pump delivers to names only hot water and the
    // heating coil.
    pump.roomHeating = 0;
    f.vav.SetHeatPump(pump);
    const std::unique_ptr<CMultilineTable> table = f.vav.MakeInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata VAV-Ventilasjon");
    const CRows expected{
        {"Navn:", "Aggregat (VAV)"},
        {"Systemtype", "Prøver å holde CO2 konsentrasjonen under 800 PPM"},
        {"Systemtype", "Prøver å holde romtemperaturen under 23,0 °C"},
        {"Luftmengde", "Maks.: 10,0 m³/h/m²; Min.: 7,0 m³/h/m²; Utenfor: 3,0 m³/h/m²; Helg: 3,0 m³/h/m²"},
        {"Tilluftstemperatur", "19,0 °C"},
        {"Annen tilluftstemperatur sommer",
         "Tilluftstemperatur sommer: 17,0 °C\nSommermåneder: Mai - August"},
        {"Driftstid", "Timer med drift: 12:00"},
        {"Varmebatteri", "Ja \nMaks. kapasitet: 30 W/m²"},
        {"Vannbåren distribusjon til varmebatteri", "Delta-T: 30,0 °C\nSPP: 0,5 kW/(l/s)"},
        {"Kjølebatteri", "\nMaks. kapasitet: 30 W/m²"},
        {"Vannbåren distribusjon til kjølebatteri", "Delta-T: 6,0 °C\nSPP: 0,6 kW/(l/s)"},
        {"Varmegjenvinner",
         "Ja, temperaturvirkningsgrad: 0,70Hygroskopisk gjenvinner; fuktvirkningsgrad: 0,60"},
        {"Vifter", "Plassering tilluftsvifte: Før gjenvinner\nPlassering avtrekksvifte: Etter gjenvinner"},
        {"SFP-faktor vifter", "2,00 kW/m³/s"},
        {"Avtrekksvarmepumpe", "Effektfaktor: 3,00\nMin. avkasttemp: -10,0°C"},
        {"Avtrekksvarmepumpe leverer til", "Varmtvann/Varmebatteri"},
        {"Nattkjøling (frikjøling)", "Ja"},
        {"Nattkjøling når midlere utetemperatur overstiger:", "20,0 °C"},
        {"Nattkjøling når midlere romtemperatur overstiger:", "22,0 °C"},
        {"Nattkjøling når maks. romtemperatur overstiger:", "24,0 °C"},
        {"Nattkjøling avbrytes når tilluftstemperaturen går under:", "12,0 °C"},
        {"Nattkjøling avbrytes når romtemperatur går under:", "18,0 °C"},
        {"Luftmengder ved nattkjøling", "Tilluft: 10,0 m³/hm²\nAvtrekk: 10,0 m³/hm²"},
        {"Redusert luftmengde ved lav utemperatur",
         "Utetemperatur lavere enn: -10,0°C\nLuftmengde: 3,50 m³/hm²"},
        {"Separate luftmengder ved evaluering",
         "Luftmengde i driftstid: 7,00 m3/hm2\nLuftmengde utenfor driftstid: 2,00 m3/hm2\nSFP-faktor i "
         "driftstiden: 2,00\nSFP-faktor utenfor driftstiden: 1,50"},
    };
    // Rows are compared in order and in full, line breaks within a cell included.
    EXPECT_EQ(Rows(*table), expected);
    f.Edit([](CVavValues& v) {
        v.co2ControlOn = 0;
        v.tempControlOn = 0;
        v.summerSupplyTempOn = 0;
        v.heatingCoilOn = 0;
        v.heatExchangerOn = 0;
    });
    const CRows plain = Rows(*f.vav.MakeInputTable());
    // With both controls off the two "Systemtype" rows disappear, so everything after the name
    // moves up by two: the flow row from index 3 to 1, the summer temperature from 5 to 3 and the
    // heating coil from 7 to 5.
    EXPECT_EQ(plain[1].first, "Luftmengde");
    EXPECT_EQ(plain[3], (std::pair<std::string, std::string>{"Annen tilluftstemperatur sommer", "Nei"}));
    EXPECT_EQ(plain[5], (std::pair<std::string, std::string>{"Varmebatteri", "Nei"}));
}

// Before a run the mean flow is that of the nominal flows: the largest in operating time, over
// the zone's operating days and the holiday flow on the others.
TEST(VAVReports, KeyFiguresFromTheInputs) {
    struct Case {
        const char* name;
        // Start and end both 0 stand for operation around the clock, as the expected mean of 1000
        // m³/h shows.
        float start;
        float end;
        bool allDays;
        // Given only for the case without holidays; for the office the expected mean is worked out
        // below from its operating days.
        float meanFlow;
    };
    for (const Case& c : {Case{"all day, every day", 0.0f, 0.0f, true, 1000.0f},
                          Case{"06-18, the office's days", 6.0f, 18.0f, false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        f.Edit([&c](CVavValues& v) { FillSchedule(v.operatingSchedule, c.start, c.end); });
        if (c.allDays) {
            CZoneValues zoneValues = f.zone.GetValues();
            zoneValues.monthMasks.fill(0u);
            f.zone.SetValues(zoneValues);
        }
        const float days = f.zone.CountOperatingDays(-1);
        const CKeyFigures k = KeyFiguresOf(f.vav, 0);
        // An operating day averages (1000 × 12 + 300 × 12) / 24 = 650 m³/h. With 261 such days and
        // 104 at the holiday flow of 300 the year's mean is (650 × 261 + 300 × 104) / 365 = 550.27
        // m³/h.
        const float expected =
            c.allDays
                ? c.meanFlow
                : ((1000.0f * 12.0f + 12.0f * 300.0f) / 24.0f * days + (365.0f - days) * 300.0f) / 365.0f;
        EXPECT_NEAR(k.figures[kMeanFlow], expected, 0.01f);
        // The efficiency is weighted by flow: 70 % times 1000 m³/h gives 70000 for the first case.
        // It has to be divided by the mean flow to be read as a percentage.
        EXPECT_NEAR(k.figures[kRecoveryEfficiency], 70.0f * expected, 1.0f);
        EXPECT_FLOAT_EQ(k.figures[kFlowOn], 1000.0f);
        EXPECT_FLOAT_EQ(k.figures[kFlowOff], 300.0f);
        // Weighted by flow as well: an SFP of 2.0 times 1000 m³/h.
        EXPECT_FLOAT_EQ(k.figures[kSfp], 2000.0f);
        EXPECT_EQ(k.hours[OperatingHours::kVentilation], f.vav.GetValues().operatingSchedule);
    }
    CVavFixture office;
    // Pins the day count and the resulting mean as plain numbers, because the loop above takes the
    // day count from the zone itself.
    EXPECT_EQ(office.zone.CountOperatingDays(-1), 261.0f);
    EXPECT_NEAR(KeyFiguresOf(office.vav, 0).figures[kMeanFlow], 550.27f, 0.01f);
}

// 700 m³/h all year: 700 × 0.33 × (1 − 0.7) W/K, and at 80 % × 0.2.
TEST(VAVReports, MeanHeatLossCoefficients) {
    CVavFixture f;
    // Operating, outside and holiday flow are all made equal to the minimum of 7, so neither
    // schedule nor control can move the flow from 700 m³/h.
    f.Edit([](CVavValues& v) {
        v.maxAirflow = 7.0f;
        v.airflowOutside = 7.0f;
        v.airflowHoliday = 7.0f;
    });
    RunDays(f, 365);
    EXPECT_NEAR(f.vav.GetMeanHeatLossCoefficient(1.0f), 69.3f, 0.01f);
    EXPECT_NEAR(f.vav.GetMeanHeatLossCoefficientAt(80.0f), 46.2f, 0.01f);
    // No new run is made: the sums of the 365 days are kept, and the coefficient follows the
    // exchanger's present setting. Without recovery it is the full 700 × 0.33 = 231 W/K.
    f.Edit([](CVavValues& v) { v.heatExchangerOn = 0; });
    EXPECT_NEAR(f.vav.GetMeanHeatLossCoefficient(1.0f), 231.0f, 0.05f);
}

// 700 m³/h in every operating quarter hour of the category's days and hours: F = 700.
TEST(VAVReports, CertificateFigures) {
    CVavFixture f;
    // The number of days comes from the project's norm, so that the flow averaged over the
    // category's hours comes out as the stepped 700 m³/h.
    RunDays(f, f.project.CountNormOperatingDays());
    std::array<float, 91> numbers{};
    std::array<std::string, 80> texts{};
    std::max_align_t labelStandIn{};
    f.vav.AddCertificateFigures(*reinterpret_cast<CEnergyMark*>(&labelStandIn), numbers, texts);
    namespace F = CertificateField;
    // Weighted by the operating flow, 70 × 700.
    EXPECT_NEAR(numbers[F::kRecoveryEfficiency], 49000.0f, 0.5f);
    EXPECT_NEAR(numbers[F::kVentilationFlowOn], 700.0f, 1e-3f);
    // The flow times the 12 operating hours of a day, 700 × 12.
    EXPECT_NEAR(numbers[F::kVentilationFlowHours], 8400.0f, 0.01f);
    EXPECT_FLOAT_EQ(numbers[F::kVentilationFlowOff], 300.0f);
    // SFP times flow, 2.0 × 700 in operation and 1.5 × 300 outside it.
    EXPECT_NEAR(numbers[F::kFanPowerOn], 1400.0f, 0.01f);
    EXPECT_FLOAT_EQ(numbers[F::kFanPowerOff], 450.0f);
    EXPECT_FLOAT_EQ(numbers[F::kRoomHeatingPower], 3000.0f);
    // Weighted by floor area, 0.5 kW/(l/s) × 100 m²; the area itself is given in the next field.
    EXPECT_FLOAT_EQ(numbers[F::kHeatingCoilSpp], 50.0f);
    EXPECT_FLOAT_EQ(numbers[F::kHeatingCoilArea], 100.0f);
    EXPECT_FLOAT_EQ(numbers[F::kCoolingCoilArea], 100.0f);
}

// The minimum flow falls in the lowest class; a flow above the maximum (the separate standard
// flow of 12) in the highest; a quarter hour outside operating time is not counted.
TEST(VAVReports, HistogramClasses) {
    struct Case {
        const char* name;
        int quarter;
        int normative;
        std::size_t counted; // the class; 20 for none
    };
    for (const Case& c :
         {Case{"minimum", kOperatingQuarter, 0, 0}, Case{"above the maximum", kOperatingQuarter, 1, 19},
          Case{"outside operating time", 80, 0, 20}}) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        // The separate flow is set in every case but applies only where the run is normative; the
        // other cases keep the ordinary flows.
        f.Edit([](CVavValues& v) {
            v.normValuesOn = 1;
            v.normAirOn = 12.0f;
        });
        f.run.kind = RunKind::Year;
        f.run.SetConstantClimate(0.0f);
        // Called directly instead of through Prepare, because the case has to choose between an
        // ordinary and a normative run.
        f.zone.InitYearRun(f.run, c.normative);
        f.Step(c.quarter, 21.0f);
        f.vav.AddAirFlowToHistogram(f.run);
        std::array<float, 20> expected{};
        // Class 20 lies just past the end, so that case leaves the expected histogram at zero.
        if (c.counted < expected.size()) {
            // One quarter hour counts as 0.25 h.
            expected[c.counted] = 0.25f;
        }
        EXPECT_EQ(f.vav.GetHistogram(), expected);
    }
}

// A zone without floor area has no flow per area to count.
TEST(VAVReports, HistogramWithoutFloorAreaCountsNothing) {
    CVavFixture f;
    CZoneValues zoneValues = f.zone.GetValues();
    // Set before the run is prepared, so that preparation and step both see the zone without area.
    zoneValues.floorArea = 0.0f;
    f.zone.SetValues(zoneValues);
    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(0.0f);
    f.zone.InitYearRun(f.run, 0);
    f.Step(kOperatingQuarter, 21.0f);
    f.vav.AddAirFlowToHistogram(f.run);
    EXPECT_EQ(f.vav.GetHistogram(), (std::array<float, 20>{}));
}

// The zone counts the quarter hours of its system of the run, also those the element step
// settles alone, like reduced operation.
TEST(VAVReports, ZoneCountsUncontrolledQuarterHours) {
    CVavFixture f;
    f.Edit([](CVavValues& v) { v.reducedAirOn = 1; });
    CZoneValues zoneValues = f.zone.GetValues();
    zoneValues.monthMasks.fill(0u);
    f.zone.SetValues(zoneValues);
    f.run.kind = RunKind::Year;
    // Below the −10 °C limit, so the element takes its reduced flow of 3.5 m³/(h·m²). That is
    // under the minimum of 7 and is still counted in the lowest class.
    f.run.SetConstantClimate(-15.0f);
    f.zone.InitYearRun(f.run, 0);
    f.Step(kOperatingQuarter, 21.0f);
    // Goes through the zone, unlike the tests above, which call the element directly.
    f.zone.AddVavAirFlowToHistogram(f.run);
    EXPECT_FLOAT_EQ(f.vav.GetHistogram()[0], 0.25f);
}

// 2000 counted hours give an hour axis to 2200 in steps of 250; none gives an empty axis.
TEST(VAVReports, DurationGraph) {
    for (const int quarters : {8000, 0}) {
        SCOPED_TRACE(quarters);
        CVavFixture f;
        f.run.kind = RunKind::Year;
        f.run.SetConstantClimate(0.0f);
        f.zone.InitYearRun(f.run, 0);
        f.Step(kOperatingQuarter, 21.0f);
        // One stepped quarter hour is counted again and again; 8000 of them make 2000 h, all at
        // the minimum flow and thus in the lowest class.
        for (int i = 0; i < quarters; ++i) {
            f.vav.AddAirFlowToHistogram(f.run);
        }
        const std::unique_ptr<CGraph> graph = f.vav.CreateAirFlowDurationGraph();
        const float hours = static_cast<float>(quarters) / 4.0f;
        EXPECT_EQ(graph->GetExtraValue(), 57u);
        EXPECT_EQ(graph->GetTitle(), "Varighet luftmengde VAV-system");
        EXPECT_EQ(graph->GetYAxisTitle(), "Luftmengde [m³/h/m²]");
        EXPECT_EQ(graph->GetXAxisTitle(), " Tid [h]");
        // The axis leaves a tenth of the hours free to the right, 1.1 × 2000 = 2200.
        EXPECT_FLOAT_EQ(graph->GetXMaximum(), 1.1f * hours);
        // Even with no hours counted the step must stay above zero.
        EXPECT_FLOAT_EQ(graph->GetXStep(), quarters > 0 ? 250.0f : 25.0f);
        EXPECT_FLOAT_EQ(graph->GetYMinimum(), 7.0f);
        EXPECT_FLOAT_EQ(graph->GetYMaximum(), 10.0f);
        EXPECT_FLOAT_EQ(graph->GetYStep(), 1.0f);
        ASSERT_EQ(graph->GetCurves().size(), 1u);
        const CCurve& curve = *graph->GetCurves()[0];
        EXPECT_EQ(curve.GetName(), "Varighet luftmengde (i driftstiden)");
        // The 20 classes have 21 bounds, and the curve has a point for each.
        ASSERT_EQ(curve.GetX().size(), 21u);
        // A point gives the hours spent in the classes from its bound upwards. All hours lie in
        // the lowest class, so the first point has the full 2000 h and the next is already 0.
        EXPECT_FLOAT_EQ(curve.GetX()[0], hours);
        EXPECT_FLOAT_EQ(curve.GetX()[1], 0.0f);
        EXPECT_FLOAT_EQ(curve.GetX()[20], 0.0f);
        EXPECT_FLOAT_EQ(curve.GetY()[20], 10.0f);
    }
}

} // namespace TERVAK_TEST_UNIT
