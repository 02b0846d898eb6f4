// The constant-air-volume element in the reports: its input table, its key figures and its mean
// heat-loss coefficients.
#include "CavTestSupport.h"

#include "results/MultilineTable.h"

#include <gtest/gtest.h>

#include <array>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// Checks what the element hands to the reports, from its inputs alone and after a simulated day.
// The table tests compare the printed rows as text, in their order. The figure tests go through
// KeyFiguresOf, which gives AddKeyFigures zeroed arrays to fill. RunOneDay supplies the run: it
// prepares the element, steps the quarter hours in order and then accumulates the day; from then
// on the flow figures come from the run instead of the inputs.
struct CKeyFigures {
    // The braces zero the floats, which a plain local CKeyFigures would otherwise leave
    // indeterminate; the extract-only test relies on figures that are not written staying 0.
    std::array<float, kKeyFigureCount> figures{};
    COperatingHours hours{};
};

CKeyFigures KeyFiguresOf(CCAV& cav, int standardValues) {
    CKeyFigures k;
    cav.AddKeyFigures(k.figures, k.hours, standardValues);
    return k;
}

// One operating day of a year run accumulated by the element.
void RunOneDay(CCavFixture& f) {
    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    // Of the 96 quarter hours 48 operate at 1000 m³/h and 48 run at 300, so the accumulated flow
    // sum is 48 × 1300 = 62400.
    for (int q = 0; q < kSlotsPerDay; ++q) {
        f.Step(q, 21.0f);
    }
    // Comes after the loop, since the day's values are complete only then.
    f.cav.AccumulateDay(f.run);
}

} // namespace

TEST(CAVReports, InputTableOfABalancedSystem) {
    CCavFixture f;
    // The dot in the name must stay a dot, although the numbers in the table are printed with
    // decimal commas.
    f.cav.SetName("Aggregat 1.2");
    f.Edit([](CCavValues& v) {
        // These switches bring in the rows and lines that depend on them, such as operating
        // months, night cooling and reduced flow, so that one table covers them together.
        v.operatingMonthsOn = 1;
        v.summerSupplyTempOn = 1;
        v.humidityRecoveryOn = 1;
        v.positionSupplyFan = 1;
        v.nightCoolingOn = 1;
        v.reducedAirOn = 1;
        v.normValuesOn = 1;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    // Takes Romoppvarming out of the heat pump's list of receivers; the extract-only table leaves
    // the field alone and shows all three.
    pump.roomHeating = 0;
    f.cav.SetHeatPump(pump);
    const std::unique_ptr<CMultilineTable> table = f.cav.MakeInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata CAV");
    EXPECT_EQ(table->GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(table->GetCell(0, 1), "Verdi");
    // The header row is checked apart, and these rows start below it. Line breaks, spaces and
    // decimal commas count in the comparison.
    const CRows expected{
        {"Navn:", "Aggregat 1.2 (CAV ventilasjon)"},
        {"Ventilasjonstype", "Balansert ventilasjon"},
        {"Driftstid", "12:00 timer drift pr døgn"},
        {"Driftsstrategi", "Startdato: 1. mai; Stoppdato: 1. september"},
        {"Luftmengde",
         "I driftstiden: tilluft = 10,0 m³/hm², avtrekk = 10,0 m³/hm²\nUtenfor driftstiden: tilluft = "
         "3,0 m³/hm², avtrekk = 3,0 m³/hm²\nHelg/feridag: tilluft = 3,0 m³/hm², avtrekk = 3,0 m³/hm²"},
        {"Tilluftstemperatur", "Normal: 19,0 °C\nFra Mai til August: 17,0 °C"},
        {"Varmebatteri", "Ja \nMaks. kapasitet: 30 W/m²"},
        {"Vannbåren distribusjon til varmebatteri", "Delta-T: 30,0 °C\nSPP: 0,5 kW/(l/s)"},
        {"Kjølebatteri", "\nMaks. kapasitet: 30 W/m²"},
        {"Vannbåren distribusjon til kjølebatteri", "Delta-T: 6,0 °C\nSPP: 0,6 kW/(l/s)"},
        {"Varmegjenvinner",
         "Ja, temperaturvirkningsgrad: 0,70Hygroskopisk gjenvinner; fuktvirkningsgrad: 0,60"},
        {"Vifter", "Plassering tilluftsvifte: Før gjenvinner\nPlassering avtrekksvifte: Etter gjenvinner"},
        {"Avtrekksvarmepumpe", "Effektfaktor: 3,00\nMin. avkasttemp: -10,0°C"},
        {"Avtrekksvarmepumpe leverer til", "Varmtvann/Varmebatteri"},
        {"Nattkjøling (frikjøling)", "Ja"},
        {"Nattkjøling når midlere utetemperatur overstiger:", "20,0 °C"},
        {"Nattkjøling når midlere romtemperatur overstiger:", "22,0 °C"},
        {"Nattkjøling når maks. romtemperatur overstiger:", "24,0 °C"},
        {"Nattkjøling avbrytes når tilluftstemperaturen går under:", "12,0 °C"},
        {"Nattkjøling avbrytes når romtemperatur går under:", "18,0 °C"},
        {"Luftmengder ved nattkjøling", "Tilluft: 10,0 m³/hm²\nAvtrekk: 10,0 m³/hm²"},
        {"SFP-faktor vifter", "2,00 kW/m³/s"},
        {"Redusert luftmengde ved lav utemperatur",
         "Utetemperatur lavere enn: -10,0°C\nLuftmengde: 5,00 m³/hm²"},
        {"Separate luftmengder ved evaluering",
         "Luftmengde i driftstid: 7,00 m3/hm2\nLuftmengde utenfor driftstid: 2,00 m3/hm2\nSFP-faktor i "
         "driftstiden: 2,00\nSFP-faktor utenfor driftstiden: 1,50"},
    };
    EXPECT_EQ(Rows(*table), expected);
}

// No supply side and no coils; the heat pump's rows right after the flows; the rest as chosen.
TEST(CAVReports, InputTableOfExtractOnlyAndNaturalVentilation) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.type = CavType::kExtract;
        // Switched on, yet no supply temperature row may appear: the system type overrules the
        // switch.
        v.variableSupplyTemp = 1;
        v.coolingCoilOn = 0;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    f.cav.SetHeatPump(pump);
    const CRows expected{
        {"Navn:", "Aggregat (CAV ventilasjon)"},
        {"Ventilasjonstype", "Avtrekksventilasjon"},
        {"Driftstid", "12:00 timer drift pr døgn"},
        {"Luftmengde", "Driftstid: 10,0 m³/hm²\nUtenfor driftstid: 3,0 m³/hm²\nHelg/feriedag: 3,0 m³/hm²"},
        {"Avtrekksvarmepumpe", "Effektfaktor: 3,00\nMin. avkasttemp: -10,0°C"},
        {"Avtrekksvarmepumpe leverer til", "Varmtvann/Romoppvarming/Varmebatteri"},
        {"SFP-faktor vifter", "2,00 kW/m³/s"},
    };
    EXPECT_EQ(Rows(*f.cav.MakeInputTable()), expected);

    // The heat pump is still set, but its two rows go with the type: 7 − 2 = 5 rows.
    f.Edit([](CCavValues& v) { v.type = CavType::kNatural; });
    const CRows natural = Rows(*f.cav.MakeInputTable());
    // Stops the test on a wrong size, as the indexes 1 and 4 would read past the end of a shorter
    // table.
    ASSERT_EQ(natural.size(), 5u);
    EXPECT_EQ(natural[1].second, "Naturlig ventilasjon");
    EXPECT_EQ(natural[4].first, "SFP-faktor vifter");
}

TEST(CAVReports, InputReportAppendsTheTable) {
    CCavFixture f;
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    f.cav.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    // The vector owns the table through a pointer to its base class, hence the cast to check its
    // kind.
    EXPECT_NE(dynamic_cast<const CMultilineTable*>(results[0].get()), nullptr);
}

// Nominal flows of 1000 and 300 m³/h: a 24-hour schedule has the operating flow as its mean, the
// office's 12 hours the mean of both.
TEST(CAVReports, KeyFiguresFromTheInputs) {
    struct Case {
        float off;
        float meanFlow;
    };
    // Operation from 06:00 to 18:00 gives (12 × 1000 + 12 × 300) / 24 = 650 m³/h.
    for (const Case& c : {Case{24.0f, 1000.0f}, Case{18.0f, 650.0f}}) {
        SCOPED_TRACE(c.off);
        CCavFixture f;
        f.Edit(
            [&c](CCavValues& v) { FillSchedule(v.operatingSchedule, c.off == 24.0f ? 0.0f : 6.0f, c.off); });
        const CKeyFigures k = KeyFiguresOf(f.cav, 0);
        const auto& kf = k.figures;
        EXPECT_FLOAT_EQ(kf[KeyFigures::kMeanFlow], c.meanFlow);
        // Percent times mean flow, not a plain percentage: 70 × 650 = 45500 in the second case.
        EXPECT_FLOAT_EQ(kf[KeyFigures::kRecoveryEfficiency], 70.0f * c.meanFlow);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kFrostAdjustedEfficiency], 70.0f * c.meanFlow);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kFlowOn], 1000.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kFlowOff], 300.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kSfp], 2.0f * 1000.0f);
        // 30 W/m² × 100 m²; the pump figures are the SPP times the same area, 0.5 × 100 and 0.6 ×
        // 100.
        EXPECT_FLOAT_EQ(kf[KeyFigures::kHeatingPower], 3000.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kCoolingPower], 3000.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kHeatingCoilPumpPower], 50.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kHeatingCoilArea], 100.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kCoolingCoilPumpPower], 60.0f);
        EXPECT_FLOAT_EQ(kf[KeyFigures::kCoolingCoilArea], 100.0f);
        const CDaySchedule none{};
        for (std::size_t s = 0; s < k.hours.size(); ++s) {
            EXPECT_EQ(k.hours[s],
                      s == OperatingHours::kVentilation ? f.cav.GetValues().operatingSchedule : none)
                << "the ventilation marks its own schedule alone, not " << s;
        }
    }
}

// An extract-only system adds its flows and fan power, nothing of recovery and coils; a run with
// the standard values takes the separate flows and SFP and the category's schedule.
TEST(CAVReports, KeyFiguresOfExtractOnlyAndOfStandardValues) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.type = CavType::kExtract;
        v.normValuesOn = 1;
        v.normSfpOn = 1.6f;
        // A 24-hour schedule, unlike the category's 12 hours, shows which of the two was taken:
        // with standard values the mean is (700 + 200) / 2 = 450, while the element's own schedule
        // would give 700.
        v.operatingSchedule.fill(1);
    });
    CKeyFigures k = KeyFiguresOf(f.cav, 0);
    // normValuesOn alone changes nothing: with standardValues 0 the ordinary 10 m³/hm² still
    // counts.
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kFlowOn], 1000.0f);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kSfp], 2000.0f);
    for (const std::size_t i : {KeyFigures::kRecoveryEfficiency, KeyFigures::kHeatingPower,
                                KeyFigures::kCoolingPower, KeyFigures::kHeatingCoilArea}) {
        EXPECT_EQ(k.figures[i], 0.0f) << i;
    }
    k = KeyFiguresOf(f.cav, 1);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kFlowOn], 700.0f);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kFlowOff], 200.0f);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kSfp], 1.6f * 700.0f);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kMeanFlow], 450.0f);
    EXPECT_FLOAT_EQ(GetScheduleHours(k.hours[OperatingHours::kVentilation]), 12.0f);
}

// With frost protection the adjusted efficiency counts the share of the recovery it kept.
TEST(CAVReports, FrostAdjustedEfficiencyTakesTheZonesFactor) {
    CCavFixture f;
    f.Edit([](CCavValues& v) { v.frostProtectOn = 1; });
    f.Prepare();
    // 300 recovered and 100 short give 300 / (300 + 100) = 0.75.
    f.zone.GetYearSums().heatRecoveryGain = 300.0f;
    f.zone.GetYearSums().recoveryShortfall = 100.0f;
    const CKeyFigures k = KeyFiguresOf(f.cav, 0);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kFrostAdjustedEfficiency],
                    0.75f * k.figures[KeyFigures::kRecoveryEfficiency]);
}

// A run's day replaces the inputs: its mean of the year and its mean flows per kind of quarter hour.
TEST(CAVReports, KeyFiguresFromTheRun) {
    CCavFixture f;
    RunOneDay(f);
    const CKeyFigures k = KeyFiguresOf(f.cav, 0);
    // The single day's sum is spread over the 35040 quarter hours of a year (365 × 96), which
    // gives about 1.78 m³/h; the two flows below are not diluted in this way.
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kMeanFlow], 48.0f * 1300.0f / 35040.0f);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kFlowOn], 1000.0f);
    EXPECT_FLOAT_EQ(k.figures[KeyFigures::kFlowOff], 300.0f);
}

// V̄ = the year's larger flow sum / 35040; (1 − recovery) × V̄ × 0.33 W/K.
TEST(CAVReports, MeanHeatLossCoefficients) {
    CCavFixture f;
    // Before a day is accumulated the coefficient is 0, not an estimate from the inputs as the key
    // figures give.
    EXPECT_EQ(f.cav.GetMeanHeatLossCoefficient(1.0f), 0.0f);
    EXPECT_EQ(f.cav.GetMeanHeatLossCoefficientAt(80.0f), 0.0f);
    RunOneDay(f);
    const float mean = 48.0f * 1300.0f / 35040.0f;
    EXPECT_FLOAT_EQ(f.cav.GetMeanHeatLossCoefficient(1.0f), 0.3f * mean * 0.33f);
    // The argument scales the recovery efficiency: 1 − 0.5 × 0.7 = 0.65.
    EXPECT_FLOAT_EQ(f.cav.GetMeanHeatLossCoefficient(0.5f), 0.65f * mean * 0.33f);
    // Here the efficiency is passed in percent and replaces the element's 0.7: 1 − 80 / 100 = 0.2.
    EXPECT_FLOAT_EQ(f.cav.GetMeanHeatLossCoefficientAt(80.0f), 0.2f * mean * 0.33f);
    EXPECT_FLOAT_EQ(f.zone.GetVentilationHeatLossCoefficient(), 0.3f * mean * 0.33f);
    // The accumulated flow survives the change of type; an extract-only system recovers nothing,
    // so the whole mean flow counts as loss.
    f.Edit([](CCavValues& v) { v.type = CavType::kExtract; });
    EXPECT_FLOAT_EQ(f.cav.GetMeanHeatLossCoefficient(1.0f), mean * 0.33f);
}

} // namespace TERVAK_TEST_UNIT
