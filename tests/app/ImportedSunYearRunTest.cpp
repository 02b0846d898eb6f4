// A real weather year imported through "Klimadatabase..." with and without its sun columns: the
// example office's year run gets the same solar gains from the angles the program computes as from
// angles of another solar model written into the file.
#include "model/Zone.h"
#include "platform/FileIO.h"
#include "reference/Climate.h"
#include "reference/ClimateDatabaseDlg.h"
#include "reference/ClimateTextFile.h"
#include "reference/EpwLocation.h"
#include "reference/NewClimate.h"
#include "reference/NewClimateDlg.h"
#include "shell/CommandIds.h"
#include "simulation/YearSimulation.h"

#include "DatabaseSessionFixture.h"
#include "reference/ReferenceSun.h"

#include <algorithm>
#include <iterator>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using climate_test::ReferenceSun;

// Denver as the user types it into the editor.
constexpr int kLatitude[] = {39, 50};
constexpr int kLongitude[] = {-105, 21};
constexpr int kTimeZone = -7;

class ImportedSunYearRunTest : public DatabaseSessionTest {
protected:
    ImportedSunYearRunTest() {
        ImportExample("kontor.xml");
        WriteWeatherFiles();
    }
    // The EPW year's hours with the reference sun in columns 9 and 10, once with all ten columns
    // and once with the first eight.
    void WriteWeatherFiles() {
        std::string error;
        const auto bytes = ReadFileBytes(std::filesystem::path(TERVAK_SHARED_DIR) / "data" / "weather" /
                                             "USA_CO_Denver.Intl.AP.725650_TMY3.epw",
                                         16 * 1024 * 1024, error);
        ASSERT_TRUE(bytes) << error;
        const auto denver = ReadEpwLocation(std::string(bytes->begin(), bytes->end()), "Denver", error);
        ASSERT_TRUE(denver) << error;
        const double latitude = JoinPosition(kLatitude[0], kLatitude[1]);
        const double longitude = JoinPosition(kLongitude[0], kLongitude[1]);
        for (int d = 0; d < kDaysPerYear; ++d) {
            for (int h = 0; h < kHoursPerDay; ++h) {
                const auto sun = ReferenceSun(latitude, longitude, kTimeZone, d, h);
                CClimateHour& hour = denver->GetYear().Day(d).hours[h];
                hour.solarAltitude = static_cast<float>(sun.altitude);
                hour.solarAzimuth = static_cast<float>(sun.azimuth);
            }
        }
        ClimateTextColumns firstEight = kAllClimateTextColumns;
        firstEight[8] = firstEight[9] = false;
        Write(WithSun(), CClimateTextFile(kAllClimateTextColumns).ExportLines(denver->GetYear()));
        Write(WithoutSun(), CClimateTextFile(firstEight).ExportLines(denver->GetYear()));
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    std::filesystem::path WithSun() const { return test.Home() / "denver-med-sol.txt"; }
    std::filesystem::path WithoutSun() const { return test.Home() / "denver.txt"; }

    // Ctrl+K, "Nytt klimasted...": Denver named `name`, `file` imported with the columns whose
    // check boxes are not in `leftOut`; OK, and the database saved.
    void AddLocation(const std::string& name, const std::filesystem::path& file, std::vector<int> leftOut) {
        test.Then([](CUserDriver& user) { user.Click(kNewLocationId); });
        test.Then([=](CUserDriver& user) {
            user.Type(kLocationNameId, name);
            user.Type(kLatitudeDegreesId, std::to_string(kLatitude[0]));
            user.Type(kLatitudeMinutesId, std::to_string(kLatitude[1]));
            user.Type(kLongitudeDegreesId, std::to_string(kLongitude[0]));
            user.Type(kLongitudeMinutesId, std::to_string(kLongitude[1]));
            user.Slide(kTimeZoneSliderId, kTimeZone + 12);
            for (const int id : leftOut) {
                user.Click(id);
            }
            user.Type(kTextFileNameId, file.string());
            user.Click(kTextImportId);
            user.Click(IDOK);
        });
        test.Then([](CUserDriver& user) { user.Click(IDOK); });
        test.MessageBox().QueueAnswer(MessageAnswer::Ok);  // the import's message
        test.MessageBox().QueueAnswer(MessageAnswer::Yes); // save the database
        ASSERT_TRUE(Run(kCmdClimateDatabase));
        ASSERT_EQ(test.PendingSteps(), 0u);
    }
    // The solar gain of the office's year run on the location `name` [kWh].
    double YearSolarGain(const std::string& name) {
        EXPECT_EQ(Document().GetClimate()->SetLocationByName(name), 1);
        auto& run = *ElementsOf<CYearSimulation>(ElementType::YearSim).front();
        run.SetOutputPath((test.Home() / (name + ".tvo")).string());
        run.Start(app->GetRunHost());
        EXPECT_EQ(app->GetRunningSimulation(), &run);
        test.Ui().Loop().ResetIdle();
        while (app->GetRunningSimulation() != nullptr) {
            test.Ui().Loop().RunIdle();
        }
        double gain = 0;
        for (const CZone* zone : ElementsOf<CZone>(ElementType::Zone)) {
            for (const CMonthBalance& month : zone->GetYearResults().balance) {
                gain += month[BalanceTerm::kSolar];
            }
        }
        return gain;
    }
};

TEST_F(ImportedSunYearRunTest, AYearWithoutSunColumnsGetsTheSolarGainsOfTheSameYearWithThem) {
    AddLocation("Denver med sol", WithSun(), {});
    AddLocation("Denver", WithoutSun(), {kTextColumnIds[8], kTextColumnIds[9]});
    std::vector<std::string> imports;
    std::ranges::copy_if(test.Messages(), std::back_inserter(imports),
                         [](const std::string& text) { return text.starts_with("Importering"); });
    EXPECT_EQ(imports,
              (std::vector<std::string>{
                  "Importering av klimadata er utført.",
                  "Importering av klimadata er utført.\n\nSolhøyde og azimuthvinkel sol er ikke importert, "
                  "men beregnet for hver time fra klimastedets breddegrad 39° 50', lengdegrad -105° 21' og "
                  "tidssone (GMT-7). Endres posisjonen eller tidssonen, må filen importeres på nytt."}));

    const double withAngles = YearSolarGain("Denver med sol");
    const double computed = YearSolarGain("Denver");
    EXPECT_GT(withAngles, 5000.0) << "the office's windows see the sun";
    EXPECT_NEAR(computed, withAngles, 0.02 * withAngles);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
