// The key figures of whole year runs as their result files document them: the ventilation's and the
// occupants' own operating hours, and the heat recovery with frost protection, which a year run
// settles from its own climate whatever run went before it.
#include "RunTestSupport.h"

#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "results/Table.h"
#include "services/Heating.h"
#include "services/IntGain.h"
#include "simulation/KeyFigures.h"
#include "simulation/WinterSim.h"
#include "ventilation/CAV.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

constexpr std::size_t kRowsPerTable = 15;

// An office zone of the fixture heated to 21 °C all day, with balanced ventilation 06–22 whose
// heat recovery of 80 % keeps its exhaust from freezing below `frostTemp` [°C], when given.
CCAV& AddVentilatedOffice(CRunFixture& f, std::optional<float> frostTemp) {
    CZone& zone = f.AddZone("Kontor");
    CHeating& heating = CHeating::Create(&f.document, zone, -1);
    CHeatingValues h = heating.GetValues();
    h.setPointOn = h.setPointOff = 21.0f;
    h.schedule.fill(1);
    heating.SetValues(h);
    CCAV& cav = CCAV::Create(&f.document, zone, -1);
    CCavValues v = cav.GetValues();
    v.type = CavType::kBalanced;
    FillSchedule(v.operatingSchedule, 6.0f, 22.0f);
    v.heatExchangerOn = 1;
    v.efficiencyHeatExchanger = 0.8f;
    v.frostProtectOn = frostTemp.has_value() ? 1 : 0;
    v.frostProtectTemp = frostTemp.value_or(0.0f);
    v.heatingCoilOn = v.coolingCoilOn = 0;
    cav.SetValues(v);
    return cav;
}

std::vector<std::uint8_t> RunAndRead(CRunFixture& f, CSimPage& run, const std::string& path) {
    run.SetOutputPath(path);
    run.Start(f.host);
    f.host.StepToEnd();
    EXPECT_TRUE(f.host.messages.empty());
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, 64 * 1024 * 1024, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// The value the result file at `path` documents for key figure `figure`.
std::string DocumentedValue(const std::string& path, std::size_t figure) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(path, registry, error);
    if (!file) {
        ADD_FAILURE() << error;
        return {};
    }
    const std::string title =
        "Dokumentasjon av sentrale inndata (" + std::to_string(figure / kRowsPerTable + 1) + ")";
    for (const CResultSection& section : file->sections) {
        for (const auto& item : section.items) {
            if (item->GetTitle() == title) {
                const auto& table = static_cast<const CTable&>(*item);
                EXPECT_EQ(table.GetCell(static_cast<std::int32_t>(figure % kRowsPerTable + 1), 0),
                          KeyFigures::GetLabel(figure));
                return table.GetCell(static_cast<std::int32_t>(figure % kRowsPerTable + 1), 1);
            }
        }
    }
    ADD_FAILURE() << "no table " << title;
    return {};
}

double Number(const std::string& shown) {
    return ParseDecimal(shown).value_or(-1.0);
}

// Ventilation 06–22 and people 08–20: each schedule counts its own hours in the year report.
TEST(YearKeyFigures, TheVentilationAndTheOccupantsCountTheirOwnHours) {
    CRunFixture f;
    CIntGain& gains = CIntGain::Create(&f.document, *AddVentilatedOffice(f, std::nullopt).GetParent(), -1);
    CIntGainValues g = gains.GetValues();
    g.used = {0, 0, 0, 1};
    for (CGainSchedule& month : g.personsSchedule) {
        FillSchedule(month.day, 8.0f, 20.0f);
    }
    gains.SetValues(g);
    const std::string path = f.Output("aar.tvo").string();
    RunAndRead(f, f.AddRun(), path);

    EXPECT_EQ(DocumentedValue(path, KeyFigures::kVentilationHours), "16,0");
    EXPECT_EQ(DocumentedValue(path, KeyFigures::kOccupancyHours), "12,0");
    EXPECT_EQ(DocumentedValue(path, KeyFigures::kLightingHours), "0,0");
}

// The result files of a year run and a winter run of one project, run in `order`.
struct CTwoRuns {
    std::vector<std::uint8_t> year;
    std::vector<std::uint8_t> winter;
    double recovery = 0;      // [%] documented by the year
    double frostAdjusted = 0; // [%] documented by the year
    std::string winterFrostAdjusted;
};

CTwoRuns RunYearAndWinter(bool yearFirst) {
    CRunFixture f;
    CCAV& cav = AddVentilatedOffice(f, 0.0f);
    // Halved below 5 °C outdoors, so that the flows a year measures are not those given.
    CCavValues v = cav.GetValues();
    v.reducedAirOn = 1;
    v.reducedExtTemp = 5.0f;
    cav.SetValues(v);
    CYearSimulation& year = f.AddRun();
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    const std::string yearPath = f.Output("aar.tvo").string();
    const std::string winterPath = f.Output("vinter.tvo").string();
    CTwoRuns runs;
    if (!yearFirst) {
        runs.winter = RunAndRead(f, winter, winterPath);
    }
    runs.year = RunAndRead(f, year, yearPath);
    if (yearFirst) {
        runs.winter = RunAndRead(f, winter, winterPath);
    }
    runs.recovery = Number(DocumentedValue(yearPath, KeyFigures::kRecoveryEfficiency));
    runs.frostAdjusted = Number(DocumentedValue(yearPath, KeyFigures::kFrostAdjustedEfficiency));
    runs.winterFrostAdjusted = DocumentedValue(winterPath, KeyFigures::kFrostAdjustedEfficiency);
    return runs;
}

// Frost protection at 0 °C in Oslo costs the recovery some of its heat, which the year run
// counts from its own year; a winter run before it changes nothing in its report, nor does a
// year run in the winter run's, which has neither a year's recovery nor a year's flows of its
// own to count from.
TEST(YearKeyFigures, AYearSettlesItsFrostProtectionWhateverRanBefore) {
    const CTwoRuns yearFirst = RunYearAndWinter(true);
    const CTwoRuns winterFirst = RunYearAndWinter(false);
    EXPECT_EQ(yearFirst.recovery, 80.0);
    EXPECT_LT(yearFirst.frostAdjusted, yearFirst.recovery);
    EXPECT_GT(yearFirst.frostAdjusted, 0.0);
    EXPECT_EQ(yearFirst.winterFrostAdjusted, "80,0");
    EXPECT_TRUE(winterFirst.year == yearFirst.year) << "a year alone and a year after a winter run";
    EXPECT_TRUE(winterFirst.winter == yearFirst.winter) << "a winter run alone and after a year run";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
