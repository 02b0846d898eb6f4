// The zone's part of the hourly text file and its hourly electricity demand.
#include "ZoneReportDoubles.h"

#include "model/HourlyTextFile.h"
#include "platform/TemporaryFolder.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace TERVAK_TEST_UNIT {

using namespace zone_report;

namespace {

// A zone whose hours of 10 February (day 40) hold fixed powers, through a year accumulated to its
// last day so that the months' pump powers are known.
struct CHourlyZone : CBoxZone {
    explicit CHourlyZone(int heatPump = 0) {
        energy = &fixture.project.AddChild(std::make_unique<CEnergySupplyDouble>(), -1);
        energy->factors = {0.5f, 0.25f, 0.125f, 2.0f, 4.0f}; // heating, coil, tap water, cooling, coil
        AddDouble<CHeatingDouble>(zone).pumpPower = 40.0f;
        ventilation = &AddDouble<CVentilationDouble>(zone);
        ventilation->heatPump = heatPump;
        ventilation->arrays.heatingCoil.fill(400.0f);
        ventilation->arrays.coolingCoil.fill(100.0f);
        ventilation->arrays.fanPower.fill(30.0f);
        ventilation->arrays.supplyTemp.fill(16.3f);
        ventilation->arrays.extractFlow.fill(120.4f);
        run.kind = RunKind::Year;
        zone.InitYearRun(run, 0);
        Accumulate(40, [](CZoneStepArrays& a) {
            a.heatingPower.fill(1000.0f);
            a.coolingPower.fill(300.0f);
            a.solarGain.fill(250.6f);
            for (CGainCategories& categories : a.gainCategory) {
                categories[GainCategory::kLightingPower] = 50.0f;
                categories[GainCategory::kEquipmentPower] = 70.0f;
                categories[GainCategory::kTapWaterPower] = 200.0f;
            }
            const std::array<float, 8> heatPumpPowers{200.0f, 50.0f, 100.0f, 80.0f, 100.0f, 50.0f, 0.0f, 20.0f};
            for (std::size_t k = 0; k < heatPumpPowers.size(); ++k) {
                a.heatPump[k].fill(heatPumpPowers[k]);
            }
        });
        Accumulate(364, [](CZoneStepArrays&) {});
    }
    template <class Fill> void Accumulate(int yearDay, Fill fill) {
        run.yearDay = yearDay;
        run.month = MonthNumberOfDay(yearDay) - 1;
        run.day = DayOfMonth(yearDay) - 1;
        zone.GetCurves().airTemp.fill(21.5f);
        zone.GetCurves().operativeTemp.fill(22.0f);
        fill(zone.GetStepArrays());
        zone.AccumulateDay(run);
    }

    CEnergySupplyDouble* energy = nullptr;
    CVentilationDouble* ventilation = nullptr;
};

// The electricity the energy supply needs for the hour's net energy, the zone's own lighting,
// equipment, fans and pumps, and the heat pump's electricity instead of the heat it covers.
TEST(ZoneHourlyElectricity, IsTheSuppliedNetEnergyPlusTheZonesOwnElectricity) {
    struct Case {
        int heatPump;
        int hour;
        float kilowatts;
    };
    // Without heat pump: 4 × 100 + 2 × 300 + 0.125 × 200 + 0.25 × 400 + 0.5 × 1000 + 50 + 70 + 30 + 40 W.
    // With it: heating 700, coil 300, tap water 100 W remain, and 100 W of its electricity join.
    // An hour without net energy has the pumps of its month; the ventilation's arrays stand on the
    // last day: 4 × 100 + 0.25 × 400 + 30 + 40 W.
    const Case cases[] = {{0, 40 * 24 + 5, 1.815f}, {1, 40 * 24 + 5, 1.7275f}, {0, 41 * 24, 0.04f},
                          {0, 364 * 24 + 23, 0.57f}, {0, -1, 0.0f},          {0, 8760, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heat pump " << c.heatPump << ", hour " << c.hour);
        CHourlyZone zone(c.heatPump);
        EXPECT_NEAR(zone.zone.GetHourlyValue(c.hour), c.kilowatts, 1e-5f);
    }
}

// Splits the zone section into its lines; every line must end with CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
        EXPECT_TRUE(end > start && bytes[end - 1] == '\r') << "a bare line feed after line " << lines.size();
        lines.push_back(bytes.substr(start, end > start ? end - start - 1 : 0));
        start = end + 1;
    }
    EXPECT_EQ(start, bytes.size());
    return lines;
}

TEST(ZoneHourlyFile, ZoneSectionHas8760RowsWithDecimalCommasAndCrLf) {
    CHourlyZone zone;
    CTestReportRun run;
    CSolarPanelDouble panel;
    panel.production = 0.4f;
    run.solarPanels.push_back(&panel);
    CHourlyTextFile file;
    zone.zone.WriteHourlyValues(run, file, 1);
    const std::vector<std::string> lines = Lines(file.GetBytes());
    ASSERT_EQ(lines.size(), 5u + 8760u);
    EXPECT_EQ(lines[2], "Sone: Boks");
    EXPECT_EQ(lines[4], "M\xE5ned\tDag\tTime\tUtetemp. [\xB0" "C]\tLufttemp.[\xB0" "C]\tOp. temp.[\xB0" "C]"
                        "\tTilluftstemp.[\xB0" "C]\tRomoppv.[W]\tVent.varme.[W]\tRomkj\xF8ling [W]\tVent.kj\xF8ling [W]"
                        "\tSoltilskudd [W]\tLuftmengde [m\xB3/h]\tEffekt belysning [W]\tEffekt utstyr [W]"
                        "\tEffekt vifter [W]\tProduksjon solcellepaneler [W]\tEffektbehov el. [W]");
    EXPECT_EQ(lines[5 + 40 * 24 + 5],
              "2\t10\t5\t0,0\t21,5\t22,0\t16,3\t1000\t400\t300\t100\t251\t120\t50\t70\t30\t400\t1815\t");
    EXPECT_EQ(lines[5], "1\t1\t0\t0,0\t0,0\t0,0\t0,0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t400\t40\t");
    EXPECT_EQ(lines.back().substr(0, 9), "12\t31\t23\t");
}

// The heating coil's column comes before the room cooling's; the panels' two columns need both the
// caller's switch and their flag.
TEST(ZoneHourlyFile, ColumnsFollowTheirFlags) {
    struct Case {
        std::vector<int> flags;
        int solarPanels;
        std::string title;
        std::string row; // 10 February, 05:00
    };
    const Case cases[] = {
        {{1, 5, 6}, 1, "M\xE5ned\tDag\tTime\tLufttemp.[\xB0" "C]\tVent.varme.[W]\tRomkj\xF8ling [W]",
         "2\t10\t5\t21,5\t400\t300\t"},
        {{13}, 0, "M\xE5ned\tDag\tTime", "2\t10\t5\t"},
        {{2, 13}, 1, "M\xE5ned\tDag\tTime\tOp. temp.[\xB0" "C]\tProduksjon solcellepaneler [W]\tEffektbehov el. [W]",
         "2\t10\t5\t22,0\t0\t1815\t"}};
    CHourlyZone zone;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CTestReportRun run;
        run.hourlyFlags.fill(0);
        for (const int flag : c.flags) {
            run.hourlyFlags[static_cast<std::size_t>(flag)] = 1;
        }
        CHourlyTextFile file;
        zone.zone.WriteHourlyValues(run, file, c.solarPanels);
        const std::vector<std::string> lines = Lines(file.GetBytes());
        ASSERT_EQ(lines.size(), 5u + 8760u);
        EXPECT_EQ(lines[4], c.title);
        EXPECT_EQ(lines[5 + 40 * 24 + 5], c.row);
    }
}

TEST(ZoneHourlyFile, SavesItsBytesAndLeavesAnOlderFileWhenItCannot) {
    CTemporaryFolder folder;
    CHourlyTextFile file;
    file.WriteString("Måned\n1\t2\n");
    std::string error;
    const std::filesystem::path path = folder.GetPath() / "timeverdier.txt";
    ASSERT_TRUE(file.Save(CheckedFixtureFile(path), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), "M\xE5ned\r\n1\t2\r\n");
    EXPECT_FALSE(file.Save(CheckedFixtureFile(folder.GetPath() / "mangler" / "timeverdier.txt"), error));
    EXPECT_FALSE(error.empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
