// The location editor's hourly import driven as a user would: the sun columns it leaves out, what a
// stopped import says and leaves, and the file it offers to read.
#include "reference/NewClimateDlg.h"

#include "reference/HourlySun.h"
#include "reference/NewClimate.h"
#include "ui/UiTestContext.h"

#include "ClimateTestSupport.h"
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

using climate_test::Location;
using database_test::Messages;

constexpr const char* kDone = "Importering av klimadata er utført.";
constexpr const char* kBothComputed =
    "Importering av klimadata er utført.\n\nSolhøyde og azimuthvinkel sol er ikke importert, men beregnet "
    "for "
    "hver time fra klimastedets breddegrad 67° 17', lengdegrad 14° 24' og tidssone (GMT+1). Endres "
    "posisjonen eller tidssonen, må filen importeres på nytt.";

// Bodø, as the user types it.
const CSunPlace kBodo{JoinPosition(67, 17), JoinPosition(14, 24), 1.0f};

class NewClimateDlgImportTest : public ::testing::Test {
protected:
    NewClimateDlgImportTest() {
        working.push_back(Location("Oslo", 59.92f, 10.75f));
        working.push_back(Location("Ny", 59.92f, 10.75f));
    }
    CNewClimate& Edited() { return *working[1]; }
    std::filesystem::path DataFile(const char* name) { return test.App().Paths().GetDataFolder() / name; }
    // A file of 8760 lines of the first eight columns, with `altitude` as a ninth when it is set.
    std::string WriteYear(std::optional<int> altitude = std::nullopt) {
        const std::filesystem::path path = DataFile("aar.txt");
        std::ofstream out(path, std::ios::binary);
        for (int line = 0; line < kDaysPerYear * kHoursPerDay; ++line) {
            out << "5,5\t80\t3\t180\t1000\t500\t300\t100\t";
            if (altitude) {
                out << *altitude << '\t';
            }
            out << "\r\n";
        }
        return path.string();
    }
    // Types Bodø's position, leaves out the check boxes `leftOut`, imports `file` and ends with OK.
    void ImportAtBodo(const std::string& file, const std::vector<int>& leftOut) {
        test.Then([&file, &leftOut](CUserDriver& user) {
            user.Type(kLatitudeDegreesId, "67");
            user.Type(kLatitudeMinutesId, "17");
            user.Type(kLongitudeDegreesId, "14");
            user.Type(kLongitudeMinutesId, "24");
            for (const int id : leftOut) {
                user.Click(id);
            }
            user.Type(kTextFileNameId, file);
            user.Click(kTextImportId);
            user.Click(IDOK);
        });
        EXPECT_EQ(Edited().Edit(test.Ui(), working, nullptr), 1);
    }

    CUiTestContext test;
    std::vector<std::unique_ptr<CNewClimate>> working;
};

// Which hours of `year`'s column differ from `expected`'s.
int HoursOtherThan(const CClimateYear& year, const CClimateYear& expected, float CClimateHour::*value) {
    int differ = 0;
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            differ += year.Day(d).hours[h].*value != expected.Day(d).hours[h].*value ? 1 : 0;
        }
    }
    return differ;
}

// The year's angles computed where a column left out of the import holds none of the year's own
// (zeros, or the ones the program computed for the location's place); angles of its own stay.
TEST_F(NewClimateDlgImportTest, TheSunColumnsLeftOutAreComputedOnlyForAYearWithoutAnglesOfItsOwn) {
    const int altitudeBox = kTextColumnIds[8];
    const int azimuthBox = kTextColumnIds[9];
    struct Case {
        const char* what;
        std::function<void(CNewClimate&)> before;
        std::optional<int> fileAltitude;
        std::vector<int> leftOut;
        bool altitudeComputed;
        bool azimuthComputed;
        std::string message;
    };
    const std::string azimuthOnly =
        std::string(kDone) +
        "\n\nAzimuthvinkel sol er ikke importert, men beregnet for hver time fra klimastedets "
        "breddegrad 67° 17', lengdegrad 14° 24' og tidssone (GMT+1). Endres posisjonen eller "
        "tidssonen, må filen importeres på nytt.";
    const Case cases[] = {
        {"a new location",
         [](CNewClimate&) {},
         std::nullopt,
         {altitudeBox, azimuthBox},
         true,
         true,
         kBothComputed},
        {"the altitude in the file", [](CNewClimate&) {}, 7, {azimuthBox}, false, true, azimuthOnly},
        {"angles computed where it was",
         SetHourlySunPositions,
         std::nullopt,
         {altitudeBox, azimuthBox},
         true,
         true,
         kBothComputed},
        {"angles of its own",
         [](CNewClimate& location) {
             SetHourlySunPositions(location);
             location.GetYear().Day(171).hours[12].solarAltitude = 53.0f;
         },
         std::nullopt,
         {altitudeBox, azimuthBox},
         false,
         false,
         kDone},
        {"no column taken",
         [](CNewClimate&) {},
         std::nullopt,
         {kTextColumnIds.begin(), kTextColumnIds.end()},
         false,
         false,
         kDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        working[1] = Location("Ny", 59.92f, 10.75f);
        c.before(Edited());
        auto held = std::make_unique<CClimateYear>();
        held->CopyFrom(Edited().GetYear());
        const std::size_t shown = Messages(test.MessageBox()).size();

        ImportAtBodo(WriteYear(c.fileAltitude), c.leftOut);

        auto expected = std::make_unique<CClimateYear>();
        expected->CopyFrom(*held);
        if (c.fileAltitude) {
            for (int d = 0; d < kDaysPerYear; ++d) {
                for (CClimateHour& hour : expected->Day(d).hours) {
                    hour.solarAltitude = static_cast<float>(*c.fileAltitude);
                }
            }
        }
        if (c.altitudeComputed) {
            SetHourlySunColumn(*expected, kBodo, SunColumn::Altitude);
        }
        if (c.azimuthComputed) {
            SetHourlySunColumn(*expected, kBodo, SunColumn::Azimuth);
        }
        const CClimateYear& year = Edited().GetYear();
        EXPECT_EQ(HoursOtherThan(year, *expected, &CClimateHour::solarAltitude), 0);
        EXPECT_EQ(HoursOtherThan(year, *expected, &CClimateHour::solarAzimuth), 0);
        EXPECT_EQ(year.Day(100).hours[3].temperature, c.leftOut.size() < kTextColumnIds.size() ? 5.5f : 0.0f);
        const std::vector<std::string> messages = Messages(test.MessageBox());
        ASSERT_EQ(messages.size(), shown + 1);
        EXPECT_EQ(messages.back(), c.message);
    }
}

// The angles an import computed are none of the year's own: after a new position the next import
// computes them again, for the new position.
TEST_F(NewClimateDlgImportTest, AnImportAfterANewPositionComputesTheAnglesAgain) {
    const std::string file = WriteYear();
    test.Then([&file](CUserDriver& user) {
        user.Click(kTextColumnIds[8]);
        user.Click(kTextColumnIds[9]);
        user.Type(kTextFileNameId, file);
        user.Type(kLatitudeDegreesId, "69");
        user.Click(kTextImportId); // at Tromsø's latitude
        user.Type(kLatitudeDegreesId, "67");
        user.Type(kLatitudeMinutesId, "17");
        user.Type(kLongitudeDegreesId, "14");
        user.Type(kLongitudeMinutesId, "24");
        user.Click(kTextImportId);
        user.Click(IDOK);
    });
    EXPECT_EQ(Edited().Edit(test.Ui(), working, nullptr), 1);
    auto expected = std::make_unique<CClimateYear>();
    SetHourlySunColumn(*expected, kBodo, SunColumn::Altitude);
    SetHourlySunColumn(*expected, kBodo, SunColumn::Azimuth);
    EXPECT_EQ(HoursOtherThan(Edited().GetYear(), *expected, &CClimateHour::solarAltitude), 0);
    EXPECT_EQ(HoursOtherThan(Edited().GetYear(), *expected, &CClimateHour::solarAzimuth), 0);
    EXPECT_EQ(Messages(test.MessageBox()).back(), kBothComputed);
}

// A stopped import says what it took and what "Avbryt" does: OK keeps the hours before the failing
// line with the rest of the year as it was, "Avbryt" leaves the location as it was, and no sun is
// computed for a year that was not read to its end.
TEST_F(NewClimateDlgImportTest, AStoppedImportSaysThatOkKeepsTheHoursBeforeItAndAvbrytNone) {
    const std::string file = DataFile("kort.txt").string();
    std::ofstream(file, std::ios::binary) << "1,5\t\r\n2,5\t\r\n12,3,4\t\r\n";
    struct Case {
        int button;
        int result;
        float firstHour;
    };
    const std::string message =
        "En feil oppsto ved lesing av linje 3 i importfilen: Verdien '12,3,4' for "
        "\"Temperatur [°C]\" er ikke ett tall i området -80 - 80\n\nTimene før linje 3 er "
        "hentet fra filen, resten av året er som før. \"Avbryt\" lar klimastedet være som "
        "det var.";
    for (const Case& c : {Case{IDOK, 1, 1.5f}, Case{IDCANCEL, 0, -3.0f}}) {
        SCOPED_TRACE(c.button);
        working[1] = Location("Ny", 59.92f, 10.75f, -3.0f);
        test.Then([&](CUserDriver& user) {
            for (std::size_t i = 1; i < kTextColumnIds.size(); ++i) {
                user.Click(kTextColumnIds[i]); // the temperature alone
            }
            user.Type(kTextFileNameId, file);
            user.Click(kTextImportId);
            user.Click(c.button);
        });
        const std::size_t shown = Messages(test.MessageBox()).size();
        EXPECT_EQ(Edited().Edit(test.Ui(), working, nullptr), c.result);
        const std::vector<std::string> messages = Messages(test.MessageBox());
        ASSERT_EQ(messages.size(), shown + 1) << "no question on Avbryt: nothing reached the location";
        EXPECT_EQ(messages.back(), message);
        const CClimateYear& year = Edited().GetYear();
        EXPECT_EQ(year.Day(0).hours[0].temperature, c.firstHour);
        EXPECT_EQ(year.Day(0).hours[2].temperature, -3.0f);
        EXPECT_EQ(year.Day(171).hours[12].solarAltitude, 0.0f);
    }
}

TEST_F(NewClimateDlgImportTest, AStopAtTheFirstLineSaysOnlyWhatAvbrytDoes) {
    const std::string file = DataFile("tom.txt").string();
    std::ofstream(file, std::ios::binary) << "x\t\r\n";
    test.Then([&](CUserDriver& user) {
        user.Type(kTextFileNameId, file);
        user.Click(kTextImportId);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(Edited().Edit(test.Ui(), working, nullptr), 0);
    EXPECT_EQ(
        Messages(test.MessageBox()),
        std::vector<std::string>{"En feil oppsto ved lesing av linje 1 i importfilen: Verdien 'x' for "
                                 "\"Temperatur [°C]\" er ikke ett tall i området -80 - 80\n\n\"Avbryt\" lar "
                                 "klimastedet være som det var."});
}

// "Søk..." offers the hourly text files the export writes, then every file.
TEST_F(NewClimateDlgImportTest, BrowseOffersTheTextFilesFirstThenAllFiles) {
    const std::string chosen = DataFile("bodo.txt").string();
    test.FileDialogs().Answer(chosen);
    test.Then([&chosen](CUserDriver& user) {
        user.Click(kTextFileBrowseId);
        EXPECT_EQ(user.Find(kTextFileNameId).GetWindowText(), chosen);
        user.Click(IDOK);
    });
    EXPECT_EQ(Edited().Edit(test.Ui(), working, nullptr), 1);
    ASSERT_EQ(test.FileDialogs().GetRequests().size(), 1u);
    const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.filter, "Tekstfiler (*.txt)|*.txt|Alle filer (*.*)|*.*||");
    EXPECT_EQ(request.defaultExtension, "txt");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
