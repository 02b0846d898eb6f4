// The year run's hourly text file: its header, the building's part of two or more zones with the
// zones' values summed, its rows, and the message when the file cannot be written.
#include "RunTestSupport.h"

#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

// The file's lines as UTF-8, each without its CR LF; empty when it cannot be read.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::string error;
    const auto bytes = ReadFileBytes(path, 64u << 20, error);
    if (!bytes) {
        return {};
    }
    const std::string text = Cp1252ToUtf8(std::string(bytes->begin(), bytes->end()));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// The fields of a row between its tabs; the last is what follows the last tab.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

// A one-day run over zones whose ventilation fans draw `fans` [W] each, with hourly columns 0
// and 12 (outdoor temperature and fans), or every column with `allColumns`.
struct CHourlyRun {
    explicit CHourlyRun(std::initializer_list<float> fans, bool allColumns = false) {
        int n = 0;
        for (const float power : fans) {
            CZone& zone = f.AddZone("Sone " + std::to_string(++n));
            f.AddToZone<zone_run::CVentilationDouble>(zone).fanPower = power;
        }
        run.SetName("Timeår");
        f.project.SetName("Prosjekt");
        run.SetHourlyExport(1);
        for (int i = 0; i < CYearSimulation::kHourlyFlagCount; ++i) {
            run.SetHourlyFlag(i, allColumns || i == 0 || i == 12 ? 1 : 0);
        }
        run.Start(f.host);
        f.host.StepToEnd();
    }
    CRunFixture f;
    CShortYearRun& run = f.AddRun<CShortYearRun>();
};

TEST(YearSimulationHourlyTest, TheBuildingPartComesOnlyWithTwoOrMoreZones) {
    for (const bool twoZones : {false, true}) {
        SCOPED_TRACE(twoZones);
        CHourlyRun h = twoZones ? CHourlyRun({30.0f, 45.0f}) : CHourlyRun({30.0f});
        const std::vector<std::string> lines = Lines(h.run.GetHourlyTextPath());
        ASSERT_GT(lines.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
                  (std::vector<std::string>{"Tekstfil generert av TERVAK", "Simuleringsnavn:\tTimeår",
                                            "Prosjektnavn:\tProsjekt", "Tid/dato:\t9:07\t5/3-2024", ""}));
        const std::size_t zoneParts =
            static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.rfind("Sone: ", 0) == 0;
            }));
        EXPECT_EQ(zoneParts, twoZones ? 2u : 1u);
        EXPECT_EQ(h.f.host.messages, std::vector<std::string>{"Timeverdier er lagret i tekstfilen " +
                                                              h.run.GetHourlyTextPath()});
        EXPECT_EQ(h.f.host.icons, std::vector<MessageIcon>{MessageIcon::Information});
        if (!twoZones) {
            EXPECT_EQ(lines[7], "Sone: Sone 1");
            continue;
        }
        EXPECT_EQ(lines[5], "Alle soner");
        EXPECT_EQ(lines[7], "Måned\tDag\tTime\tUtetemp. [°C]\tEffekt vifter [W]");
        const std::vector<std::string> rows(lines.begin() + 8, lines.begin() + 8 + 8760);
        EXPECT_EQ(rows.front().substr(0, 6), "1\t1\t0\t");
        EXPECT_EQ(rows.front().substr(rows.front().rfind('\t', rows.front().size() - 2)), "\t75\t");
        EXPECT_EQ(rows[59 * 24].substr(0, 6), "3\t1\t0\t") << "day 59 is 1 March";
        EXPECT_EQ(rows.back().substr(0, 9), "12\t31\t23\t");
        for (const std::string& row : rows) {
            ASSERT_EQ(row.back(), '\t');
            ASSERT_EQ(std::count(row.begin(), row.end(), '\t'), 5);
        }
        const std::string temperature =
            WithDecimalComma(FormatString("%.1f", h.f.climate.GetHourTemperature(59, 0)));
        EXPECT_EQ(rows[59 * 24], "3\t1\t0\t" + temperature + "\t0\t");
        EXPECT_EQ(lines[8 + 8760], "");
        EXPECT_EQ(lines[8 + 8760 + 2], "Sone: Sone 1");
    }
}

// Production and need in W: the panels' and the zones' hourly kWh × 1000.
TEST(YearSimulationHourlyTest, TheSolarPanelColumnsAreTheHoursKilowattHoursInWatts) {
    CHourlyRun h({30.0f, 45.0f}, true);
    const std::string header = h.run.WriteHourlyHeader();
    EXPECT_EQ(header,
              "Måned\tDag\tTime\tUtetemp. [°C]\tRomoppv.[W]\tVent.varme.[W]\tRomkjøling [W]\tVent.kjøling [W]"
              "\tLuftmengde [m³/h]\tEffekt belysning [W]\tEffekt utstyr [W]\tEffekt vifter [W]"
              "\tProduksjon solcellepaneler [W]\tEffektbehov el. [W]\n");
    float need = 0.0f;
    for (const CZone* zone : h.run.GetRunZones()) {
        need += zone->GetHourlyValue(5);
    }
    EXPECT_GT(need, 0.0f);
    const std::vector<std::string> fields = Fields(h.run.FormatHourlyRow(0, 5));
    ASSERT_EQ(fields.size(), 3u + 11u + 1u);
    EXPECT_EQ(fields[fields.size() - 3], "0");
    EXPECT_EQ(fields[fields.size() - 2], FormatNumber("%.0f", need * 1000.0f));
    EXPECT_EQ(fields.back(), "\n");
}

// Its folder, there at the start, is removed while the run goes.
TEST(YearSimulationHourlyTest, AFileThatCannotBeWrittenIsReportedAndTheResultFileStands) {
    CRunFixture f;
    f.AddZone("Stue");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    std::filesystem::create_directories(f.Output("mangler"));
    const std::string path = (f.Output("mangler") / "timer.txt").string();
    run.SetHourlyExport(1);
    run.SetHourlyTextPath(path);
    run.Start(f.host);
    std::filesystem::remove(f.Output("mangler"));
    f.host.StepToEnd();
    EXPECT_EQ(f.host.messages,
              std::vector<std::string>{"Kan ikke lage tekstfilen med timeverdier (" + path + "): mappen finnes ikke."});
    EXPECT_TRUE(std::filesystem::exists(run.GetOutputPath()));
    EXPECT_EQ(f.test.Launcher().GetLaunches().size(), 1u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
