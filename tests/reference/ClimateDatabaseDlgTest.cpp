// The climate database dialog and the location editor with its day, month and design-day dialogs,
// driven as a user would.
#include "reference/ClimateDatabaseDlg.h"
#include "reference/Climate.h"
#include "reference/ClimateDayDlg.h"
#include "reference/ClimateDesignDayDlgs.h"
#include "reference/ClimateMonthsDlg.h"
#include "reference/NewClimateDlg.h"

#include "platform/TrimText.h"
#include "ui/Button.h"
#include "ui/DateTimeCtrl.h"
#include "ui/ItemsCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/UiTestContext.h"

#include "ClimateTestSupport.h"
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

using climate_test::Location;
using database_test::Messages;

// Drives the climate database dialog and the dialogs opened from it by queued user steps, and
// checks the resulting values and the messages shown. A test first queues its steps with Then and
// its message box answers with QueueAnswer, and then starts the modal dialog, which uses them up.
// Steps must be queued in the order in which dialogs open and close, and answers in the order the
// questions come. The tests share the fixture's two locations, which the dialogs edit in place.
class ClimateDatabaseDlgTest : public ::testing::Test {
protected:
    // Oslo is index 0 and Bergen index 1, both in working and in the dialog's list box.
    ClimateDatabaseDlgTest() {
        working.push_back(Location("Oslo", 59.92f, 10.75f));
        working.push_back(Location("Bergen", 60.5f, 5.3f));
    }
    // The messages pile up through the whole test, so a test with several cases must tell old ones
    // from new.
    std::vector<std::string> Shown() { return Messages(test.MessageBox()); }
    std::filesystem::path DataFile(const char* name) { return test.App().Paths().GetDataFolder() / name; }
    // Runs the database dialog with the scripted steps; its result.
    int RunDatabase() {
        CClimateDatabaseDlg dialog(test.Ui(), working);
        const int result = dialog.DoModal();
        // The choice is read while the dialog object still exists; the tests check it after the
        // dialog is gone.
        saveChoice = dialog.GetSaveChoice();
        return result;
    }

    CUiTestContext test;
    CClimateDatabaseDlg::Locations working;
    // Stays -1 until RunDatabase has run. The tests then expect 1 for saving and 0 for not saving.
    int saveChoice = -1;
};

// Tries deletion with nothing selected, on a location in use, on two that may go and on the last
// one left. Copying a location in use gives a copy without users, which can be deleted.
TEST_F(ClimateDatabaseDlgTest, DeletionIsRefusedForTheLastLocationAndOneInUse) {
    CClimateList list;
    CClimate element(nullptr, list);
    // Registers the element with Oslo by hand, which is what makes Oslo count as in use.
    working.front()->SetUser(&element);
    test.Then([](CUserDriver& user) {
        user.Click(kDeleteLocationId); // nothing selected
        user.SelectListItem(kClimateListId, 0);
        user.Click(kDeleteLocationId); // in use
        user.Click(kCopyLocationId);   // a copy of the location in use
    });
    test.Then([](CUserDriver& user) {
        user.Type(kLocationNameId, "Oslo 2");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        // The copy was added at the end, at index 2. Once it is gone, Bergen at index 1 is the
        // last row.
        user.SelectListItem(kClimateListId, 2);
        user.Click(kDeleteLocationId); // the copy has no users: asked, and Yes deletes it
        user.SelectListItem(kClimateListId, 1);
        user.Click(kDeleteLocationId);
        EXPECT_EQ(user.Find<CListBox>(kClimateListId).GetCount(), 1);
        user.Click(kDeleteLocationId); // the last one
        user.Click(IDCANCEL);
    });
    // Six answers for six messages, in the order of the texts expected below: two refusals, two
    // deletions confirmed, the refusal for the last location and the question about lost changes.
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // drop the changes
    EXPECT_EQ(RunDatabase(), IDCANCEL);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{
                  "Velg et element i listeboksen", "Du kan ikke slette det valgte klimastedet",
                  "Er du sikker på at Oslo 2 skal slettes?", "Er du sikker på at Bergen skal slettes?",
                  "Du kan ikke slette det siste elementet i en liste",
                  "Forandringene i databasen vil gå tapt, ønsker du å fortsette?"}));
    // Cancel does not bring the deleted locations back into working; the dialog has changed it
    // directly, and the result tells the caller to drop it.
    ASSERT_EQ(working.size(), 1u);
    EXPECT_EQ(working.front()->GetName(), "Oslo");
    // working belongs to the fixture and outlives element, so the registration is ended before
    // element is destroyed.
    working.front()->ClearUser(&element);
}

// Names are compared after trimming, and a location does not clash with itself: "Bergen " is
// accepted and stored as "Bergen". The cases run on the same location, so the one that renames it
// comes last.
TEST_F(ClimateDatabaseDlgTest, NamesAreTrimmedAndMayNotClashWithAnotherLocation) {
    struct Case {
        const char* typed;
        const char* message; // null: accepted
        const char* stored;
    };
    const Case cases[] = {
        {"   ", "Du må legge inn et navn på klimastedet", "Bergen"},
        {"Oslo", "Det finnes allerede et klimasted med dette navnet", "Bergen"},
        {"Bergen ", nullptr, "Bergen"}, // its own name, typed with a blank
        {"  Bergen Flesland\t", nullptr, "Bergen Flesland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CNewClimate& bergen = *working[1];
        // Marks where this case's messages begin, as the earlier ones are still in the record.
        const std::size_t before = Shown().size();
        test.Then([&c](CUserDriver& user) {
            user.Type(kLocationNameId, c.typed);
            user.Click(IDOK);
            // A refused name leaves the dialog open, so the step must also cancel it, which brings
            // the question about lost changes.
            if (c.message != nullptr) {
                user.Click(IDCANCEL);
            }
        });
        if (c.message != nullptr) {
            test.MessageBox().QueueAnswer(MessageAnswer::Ok); // the refusal
            test.MessageBox().QueueAnswer(MessageAnswer::Ok); // drop the typed name
        }
        // Edit returns 1 when closed with OK and 0 when cancelled.
        EXPECT_EQ(bergen.Edit(test.Ui(), working, nullptr), c.message == nullptr ? 1 : 0);
        EXPECT_EQ(bergen.GetName(), c.stored);
        const std::vector<std::string> shown = Shown();
        const std::vector<std::string> added(shown.begin() + static_cast<std::ptrdiff_t>(before),
                                             shown.end());
        if (c.message == nullptr) {
            EXPECT_TRUE(added.empty());
        } else {
            EXPECT_EQ(added, (std::vector<std::string>{c.message,
                                                       "Forandringene vil gå tapt, ønsker du å fortsette?"}));
        }
    }
}

TEST_F(ClimateDatabaseDlgTest, PositionsAndTimeZoneAreShownAndReadBack) {
    CNewClimate& location = *working[1];
    // Degrees are rounded down, so -104.98 is -105 degrees plus 0.02 degree. That is 1.2 minutes,
    // shown as 1.
    location.SetPosition(60.5f, -104.98f);
    location.SetTimeZone(-7.0f);
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kLatitudeDegreesId).GetWindowText(), "60");
        EXPECT_EQ(user.Find(kLatitudeMinutesId).GetWindowText(), "30");
        // West of whole degrees: rounded down, the minutes positive.
        EXPECT_EQ(user.Find(kLongitudeDegreesId).GetWindowText(), "-105");
        EXPECT_EQ(user.Find(kLongitudeMinutesId).GetWindowText(), "1");
        // The slider position is the time zone plus 12: -7 gives 5, 0 gives 12 and +1 gives 13.
        EXPECT_EQ(user.Find<CSliderCtrl>(kTimeZoneSliderId).GetPos(), 5);
        EXPECT_EQ(user.Find(kTimeZoneLabelId).GetWindowText(), "(GMT-7)");
        user.Slide(kTimeZoneSliderId, 12);
        EXPECT_EQ(user.Find(kTimeZoneLabelId).GetWindowText(), "(GMT)");
        user.Slide(kTimeZoneSliderId, 13);
        EXPECT_EQ(user.Find(kTimeZoneLabelId).GetWindowText(), "(GMT+1)");
        user.Type(kLatitudeMinutesId, "30");
        user.Click(IDOK);
    });
    EXPECT_EQ(location.Edit(test.Ui(), working, nullptr), 1);
    EXPECT_FLOAT_EQ(location.GetLatitude(), 60.5f);
    // The allowance is one minute, the finest step the two fields can show.
    EXPECT_NEAR(location.GetLongitude(), -104.98f, 1.0f / 60.0f);
    EXPECT_EQ(location.GetTimeZone(), 1.0f);
}

// A position typed to the minute is shown as typed when it opens again, though the float it
// becomes may lie just below that minute.
TEST(NewClimateDlgPositions, EveryWholeMinuteSplitsBackAsTyped) {
    // The degrees include zero and negative values because minutes count upwards from the
    // rounded-down degree: -4 and 30 together mean -3.5.
    for (const int degrees : {59, 10, 0, -4, -105}) {
        for (int minutes = 0; minutes < 60; ++minutes) {
            SCOPED_TRACE(std::to_string(degrees) + " " + std::to_string(minutes));
            const CDegreesMinutes split = SplitPosition(JoinPosition(degrees, minutes));
            EXPECT_EQ(split.degrees, degrees);
            EXPECT_EQ(split.minutes, minutes);
        }
    }
    // 0.9999 of a degree is 59.994 minutes, close enough to 60 to carry over: the result is 60
    // degrees 0 minutes, not 59 degrees 59.
    EXPECT_EQ(SplitPosition(59.9999f).degrees, 60);
    EXPECT_EQ(SplitPosition(59.9999f).minutes, 0);
}

// A location between whole minutes in a time zone of half hours, opened and closed with OK, and
// opened again with its winter day opened and closed with OK and the location dialog then
// cancelled: nothing asks, and every value stays to the bit.
TEST_F(ClimateDatabaseDlgTest, OkWithoutAnEditKeepsEveryValueAndAsksNothing) {
    CNewClimate& bergen = *working[1];
    // 0.3913 of a degree is 23.478 minutes, which the whole-minute field cannot hold. Reading the
    // fields back without an edit would move the location.
    bergen.SetPosition(60.3913f, 5.3221f);
    bergen.SetTimeZone(5.5f);
    bergen.GetDesignWinterDay().amplitude = 3.25f;
    // A copy taken before the dialogs run, to compare the edited location with afterwards.
    const CNewClimate before(bergen);
    test.Then([](CUserDriver& user) {
        user.SelectListItem(kClimateListId, 1); // Bergen
        user.Click(kEditLocationId);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.Then([](CUserDriver& user) { user.Click(kEditLocationId); });
    test.Then([](CUserDriver& user) { user.Click(kWinterDayButtonId); });
    test.Then([](CUserDriver& user) {
        // The field shows one decimal of 3.25. If OK took the shown text as the value, the
        // amplitude would become 3.2.
        EXPECT_EQ(user.Find(1214).GetWindowText(), "3,2");
        user.Click(IDOK);
    });
    // Cancelling asks nothing, because the winter day's OK changed nothing.
    test.Then([](CUserDriver& user) { user.Click(IDCANCEL); });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    EXPECT_EQ(RunDatabase(), IDOK);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(bergen.IsEditedAlike(before));
    // These comparisons are exact on purpose: a tolerance would hide a value that had been rounded
    // through its text.
    EXPECT_EQ(bergen.GetLatitude(), 60.3913f);
    EXPECT_EQ(bergen.GetLongitude(), 5.3221f);
    EXPECT_EQ(bergen.GetTimeZone(), 5.5f);
    EXPECT_EQ(bergen.GetDesignWinterDay().amplitude, 3.25f);
}

// Exports two columns and then imports twice: once from a file that is too short, where the rows
// before the error stay, and once with no column chosen, where the file is read but no value
// changes.
TEST_F(ClimateDatabaseDlgTest, TheEditorImportsAndExportsTheColumnsChosen) {
    CNewClimate& location = *working[1];
    location.GetYear().Day(0).hours[0].temperature = -3.26f;
    location.GetYear().Day(0).hours[0].solarAltitude = 12.6f;
    const std::string exported = DataFile("ut.txt").string();
    const std::string shortFile = DataFile("kort.txt").string();
    std::ofstream(shortFile) << "\"1,5\"\t\n2,5\t\n";
    test.Then([&](CUserDriver& user) {
        // The columns start switched on, so one click on each turns them off.
        for (int id : kTextColumnIds) {
            user.Click(id); // all off
        }
        user.Click(kTextColumnIds[0]);
        user.Click(kTextColumnIds[8]);
        user.Type(kTextFileNameId, exported);
        user.Click(kTextExportId);
        // Turns the second column off again, so the import expects just the temperature on each
        // line.
        user.Click(kTextColumnIds[8]);
        user.Type(kTextFileNameId, shortFile);
        user.Click(kTextImportId); // fails at line 3
        user.Click(kTextColumnIds[0]);
        user.Click(kTextImportId); // no column: 8760 lines read, nothing changed
        user.Click(IDOK);
    });
    EXPECT_EQ(location.Edit(test.Ui(), working, nullptr), 1);
    std::ifstream in(exported);
    std::string firstLine;
    std::getline(in, firstLine);
    // -3.26 is written with one decimal and 12.6 with none, each followed by a tab. The lines end
    // in CR LF, and getline removes only the LF, so the CR remains.
    EXPECT_EQ(firstLine, "-3,3\t13\t\r");
    EXPECT_EQ(location.GetYear().Day(0).hours[0].temperature, 1.5f);
    EXPECT_EQ(location.GetYear().Day(0).hours[1].temperature, 2.5f);
    // The solar altitude was exported but not imported, so it keeps its full 12.6 and not the 13
    // in the text.
    EXPECT_EQ(location.GetYear().Day(0).hours[0].solarAltitude, 12.6f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Eksportering av klimadata er utført.",
                                                 "En feil oppsto ved lesing av linje 3 i importfilen: "
                                                 "Verdien '' for \"Temperatur [°C]\" er ikke ett "
                                                 "tall i området -80 - 80\n\nTimene før linje 3 er "
                                                 "hentet fra filen, resten av året er som før. \"Avbryt\" "
                                                 "lar klimastedet være som det var.",
                                                 "Importering av klimadata er utført."}));
}

// The export has no mark of its own: it replaces an earlier export, whatever columns that held, or
// an empty file; a note or a result file of that name is refused before anything is written.
TEST_F(ClimateDatabaseDlgTest, TheExportReplacesOnlyAnEarlierExportOrAnEmptyFile) {
    const std::string note = "Husk: bytt filter i aggregatet.\n";
    // The hexadecimal escape ends at "<", which is not a hexadecimal digit, so the string starts
    // with the single byte 0x17.
    const std::string result = "\x17<TERVAK Output File v4>";
    std::ofstream(DataFile("notat.txt")) << note;
    std::ofstream(DataFile("aar.tvo")) << result;
    // Opening the stream is enough to create the empty file.
    std::ofstream(DataFile("tom.txt")).flush();
    const auto exportTo = [this](CUserDriver& user, const char* name) {
        user.Type(kTextFileNameId, DataFile(name).string());
        user.Click(kTextExportId);
    };
    test.Then([&](CUserDriver& user) {
        exportTo(user, "notat.txt");
        exportTo(user, "aar.tvo");
        exportTo(user, "tom.txt");
        exportTo(user, "forrige.txt"); // every column
        // Switches one of the ten columns off, so the second export differs in shape from the one
        // it replaces.
        user.Click(kTextColumnIds[1]);
        exportTo(user, "forrige.txt"); // over the earlier export, one column fewer
        user.Click(IDCANCEL);
    });
    working[0]->Edit(test.Ui(), working, nullptr);
    const auto refusal = [this](const char* name) {
        return "Filen lagres ikke: eksportfilen '" + DataFile(name).string() +
               "' finnes og er ikke en eksportfil med klimadata; filen ville blitt skrevet over. Velg et "
               "annet "
               "navn for eksportfilen.";
    };
    const std::string done = "Eksportering av klimadata er utført.";
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{refusal("notat.txt"), refusal("aar.tvo"), done, done, done}));
    // Read in binary mode, so the bytes are compared exactly as they lie on disk.
    const auto read = [this](const char* name) {
        std::ifstream in(DataFile(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("notat.txt"), note);
    EXPECT_EQ(read("aar.tvo"), result);
    const std::string exported = read("forrige.txt");
    const std::string wasEmpty = read("tom.txt");
    // One line for each hour of the year: 365 times 24 is 8760. Twice that would mean the second
    // export had been appended.
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 8760);
    // Each value is followed by a tab, so the tabs of the first line give its number of columns.
    EXPECT_EQ(std::count(exported.begin(), exported.begin() + exported.find('\n'), '\t'), 9)
        << "the second export's nine columns";
    EXPECT_EQ(std::count(wasEmpty.begin(), wasEmpty.end(), '\n'), 8760);
}

// Moving to another hour, or pressing OK, first checks the values on show. A value out of range
// gives a message and keeps the dialog on the entry it belongs to.
TEST_F(ClimateDatabaseDlgTest, DayAndMonthDialogsCheckTheShownEntryBeforeLeavingIt) {
    CClimateDay day;
    day.hours[0].temperature = 5.0f;
    day.hours[1].temperature = 6.0f;
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CComboBox>(kClimateHourComboId).GetLBText(23), "23:00 - 24:00");
        EXPECT_EQ(user.Find(1694).GetWindowText(), "5,0");
        user.Type(1694, "7,5");
        user.Type(1696, "361"); // wind direction out of range
        user.Choose(kClimateHourComboId, 1);
        // The combo box goes back to hour 0, as the wind direction 361 was refused.
        EXPECT_EQ(user.Find<CComboBox>(kClimateHourComboId).GetCurSel(), 0);
        // The upper limit itself is allowed, so the second attempt to change the hour succeeds.
        // The 7,5 typed earlier is still in its field and is stored with it.
        user.Type(1696, "360");
        user.Choose(kClimateHourComboId, 1);
        EXPECT_EQ(user.Find(1694).GetWindowText(), "6,0");
        user.Click(IDOK);
    });
    EXPECT_EQ(day.Edit(test.Ui(), nullptr), 1);
    EXPECT_EQ(day.hours[0].temperature, 7.5f);
    EXPECT_EQ(day.hours[0].windDirection, 360.0f);
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Feil ved inntasting, Verdien \"Vindretning\" må ligge i området "
                                       "0,000 - 360,000"});

    CClimateMonths months;
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CComboBox>(kClimateMonthComboId).GetLBText(11), "Desember");
        user.Type(1765, "1,5");
        user.Click(IDOK);
        // An albedo of 1,5 is refused, so OK leaves the dialog open on January and the value can
        // be corrected.
        EXPECT_EQ(user.Find<CComboBox>(kClimateMonthComboId).GetCurSel(), 0);
        user.Type(1765, "0,35");
        user.Click(IDOK);
    });
    EXPECT_EQ(months.Edit(test.Ui(), nullptr), 1);
    EXPECT_FLOAT_EQ(months.months[0].albedo, 0.35f);
    // The month that was not shown keeps its default albedo.
    EXPECT_EQ(months.months[1].albedo, 0.2f);
}

// A refused field must not lose the others: the first OK fails on the humidity ratio, and after
// the correction the second stores the temperature and the picked time as well.
TEST_F(ClimateDatabaseDlgTest, DesignDaysTakeTheirFieldsAndPickers) {
    CClimateDimSummerDay summer;
    const CTime noon = CTime::FromLocal(2000, 1, 1, 14, 30, 0);
    test.Then([&noon](CUserDriver& user) {
        EXPECT_EQ(user.Find<CDateTimeCtrl>(2152).GetFormat(), "HH':'mm");
        user.Type(2150, "28,4");
        user.Type(1792, "51"); // n20 humidity ratio above 50
        user.SetPicker(1478, noon);
        user.Click(IDOK);
        user.Type(1792, "12");
        user.Click(IDOK);
    });
    EXPECT_EQ(summer.Edit(test.Ui(), nullptr), 1);
    EXPECT_FLOAT_EQ(summer.n50.maxTemperature, 28.4f);
    EXPECT_FLOAT_EQ(summer.n20.humidityRatio, 12.0f);
    EXPECT_EQ(summer.n20.maxTime.GetTime(), noon.GetTime());
    // One message for the one refusal.
    EXPECT_EQ(Shown().size(), 1u);

    CClimateDimWinterDay winter;
    const float before = winter.meanTemperature;
    // Types a new value and cancels: Edit returns 0 and the day keeps the mean temperature it had.
    test.Then([](CUserDriver& user) {
        user.Type(1215, "-25");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(winter.Edit(test.Ui(), nullptr), 0);
    EXPECT_EQ(winter.meanTemperature, before);
}

// The winter day's amplitude one float step away is an edit of the location: the question to
// save comes, and the location holds the step.
TEST_F(ClimateDatabaseDlgTest, AValueOneFloatStepAwayIsAnEdit) {
    CNewClimate& bergen = *working[1];
    bergen.GetDesignWinterDay().amplitude = 3.25f;
    // Floats between 2 and 4 lie 2^-22 apart, about 0.00000024, so the next one after 3.25 is
    // about 3.25000024, the number typed below.
    const float stepped = std::nextafter(3.25f, 4.0f);
    test.Then([](CUserDriver& user) {
        user.SelectListItem(kClimateListId, 1); // Bergen
        user.Click(kEditLocationId);
    });
    // From here the dialogs close from the inside out: winter day, location, then database.
    test.Then([](CUserDriver& user) { user.Click(kWinterDayButtonId); });
    test.Then([](CUserDriver& user) {
        user.Type(1214, "3,25000024"); // the float after 3.25
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunDatabase(), IDOK);
    EXPECT_EQ(saveChoice, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Vil du lagre forandringene i databasen?"});
    // Compared exactly, since a tolerance could not tell the step from the old value.
    EXPECT_EQ(working[1]->GetDesignWinterDay().amplitude, stepped);
}

// After a new location has been added, OK asks whether to save. Cancel returns to the dialog,
// while Yes and No both end it with IDOK and differ only in the save choice.
TEST_F(ClimateDatabaseDlgTest, OkAsksToSaveOnlyAfterChanges) {
    struct Case {
        MessageAnswer answer;
        int result;
        int saveChoice;
    };
    const Case cases[] = {{MessageAnswer::Yes, IDOK, 1}, {MessageAnswer::No, IDOK, 0}};
    for (const Case& c : cases) {
        test.Then([](CUserDriver& user) { user.Click(kNewLocationId); });
        test.Then([](CUserDriver& user) {
            user.Type(kLocationNameId, "Ny");
            user.Click(IDOK);
        });
        test.Then([](CUserDriver& user) {
            user.Click(IDOK);
            user.Click(IDOK); // after Cancel to the question
        });
        // The first answer sends the user back to the dialog; the case's own answer meets the
        // question from the second OK.
        test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
        test.MessageBox().QueueAnswer(c.answer);
        EXPECT_EQ(RunDatabase(), c.result);
        EXPECT_EQ(saveChoice, c.saveChoice);
        ASSERT_EQ(working.size(), 3u);
        EXPECT_EQ(working.back()->GetName(), "Ny");
        // Takes the new location out again, so the next case starts with two and can use the same
        // name.
        working.pop_back();
    }
    // A run without changes: no question comes, and the choice is 0.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    EXPECT_EQ(RunDatabase(), IDOK);
    EXPECT_EQ(saveChoice, 0);
    // Two cases with two questions each make four; the last run adds none.
    EXPECT_EQ(Shown(), std::vector<std::string>(4, "Vil du lagre forandringene i databasen?"));
}

} // namespace

namespace {

// What the program does with the copies of a saved edit: each copy points the elements that it
// carries over at itself, with its name, before the originals go.
TEST(ClimateDatabaseCopies, ElementsFollowTheCopyThatCarriesTheirRegistration) {
    CClimateList list;
    climate_test::Add(list, Location("Oslo", 59.92f, 10.75f));
    climate_test::Add(list, Location("Bergen", 60.4f, 5.3f));
    CClimate element(nullptr, list);
    // Puts the element on Bergen in the original list, so that registration is what the copy must
    // carry over.
    element.SetLocationByIndex(1);
    CClimateList::Locations copies;
    for (const auto& location : list.GetLocations()) {
        copies.push_back(std::make_unique<CNewClimate>(*location));
    }
    copies[1]->SetName("Bergen Flesland");
    // After the swap the list holds the copies, and copies holds the originals that the element
    // still points at.
    list.GetLocations().swap(copies);
    for (const auto& location : list.GetLocations()) {
        // This must come before copies.clear(), which destroys the originals; otherwise the
        // element would be left pointing at a deleted location.
        location->RepointUsers();
    }
    copies.clear();
    EXPECT_EQ(element.GetClimateData(), list.GetLocations()[1].get());
    // The name was changed on the copy alone, so finding it on the element shows that RepointUsers
    // updates the name along with the pointer.
    EXPECT_EQ(element.GetNameText(), "Bergen Flesland");
    EXPECT_FLOAT_EQ(element.GetHourTemperature(0, 0), 0.0f); // reads the copy, not freed memory
}

} // namespace

} // namespace TERVAK_TEST_UNIT
