// The application's start-up in its order, its settings, the command line, idle runs and shut-down.
#include "app/ProgramFlags.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Expert.h"
#include "platform/Archive.h"
#include "reference/Climate.h"
#include "reference/ClimateDatabaseDlg.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "simulation/RunningSimulation.h"
#include "ui/FrameWnd.h"
#include "ui/Menu.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// The log without repeats of the entry just before.
std::vector<std::string> Collapsed(const std::vector<std::string>& log) {
    // Compares with the last entry kept, so a setting read twice in a row counts once while a
    // return to it after something else still shows: A, A, B, A becomes A, B, A.
    std::vector<std::string> collapsed;
    for (const std::string& entry : log) {
        if (collapsed.empty() || collapsed.back() != entry) {
            collapsed.push_back(entry);
        }
    }
    return collapsed;
}

// Setting reads and messages share one log, so a single comparison checks the order among both
// kinds. A step moved within the start-up, or a new setting read there, changes the expected list.
TEST(Startup, ReadsAndLoadsInItsOrderAndPlacesTheWindowLast) {
    CAppTestContext test;
    for (int i = 1; i <= 8; ++i) {
        test.UserSettings().WriteString("Recent File List", "File" + std::to_string(i),
                                        "/p/" + std::to_string(i));
    }
    // Neither data file exists; a backup waits in the temporary folder.
    std::filesystem::create_directories(test.Paths().GetTempFolder());
    // An empty file is enough: its name goes into the question, and the answer queued for that
    // question is No, so its content is not restored.
    WriteAll(test.Paths().GetTempFolder() / "NyFil.MBK", {});
    // The answers are used in the order the messages come: the database file, the climate file,
    // then the question about the backup. A message added before the question would take the No
    // meant for it.
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::No}) {
        test.MessageBox().QueueAnswer(answer);
    }
    // Cleared after the set-up, so that the comparison begins with what the start itself does.
    test.Log().clear();

    auto app = StartApp(test);

    std::vector<std::string> expected;
    for (int i = 1; i <= 8; ++i) {
        expected.push_back(std::string("user Recent File List/File").append(std::to_string(i)));
    }
    const std::string database = (test.Paths().GetDataFolder() / "TERVAK.dat").string();
    const std::string climate = (test.Paths().GetDataFolder() / "climate.dat").string();
    // Each file setting is looked for among the user's values and then among the machine-wide
    // ones, because the user has none here. AutoSave and the window's placement are looked for
    // among the user's values alone. The absent expert file brings no message, unlike the other
    // two.
    expected.insert(
        expected.end(),
        {"user Settings/AutoSave",
         "user Files/Database File",
         "machine Files/Database File",
         "message En feil oppsto ved lesing av databasefilen (" + database + "): filen finnes ikke.",
         "user Files/Expert File",
         "machine Files/Expert File",
         "user Files/Climate File",
         "machine Files/Climate File",
         "message Kan ikke åpne klimafil for lesing (" + climate + "): filen finnes ikke.",
         "user Files/Municipalities", // the new document reads the municipality lists
         "machine Files/Municipalities",
         "message Vil du gjenopprette siste versjon av filen: NyFil?\n(Denne ble automatisk lagret "
         "i en tidligere sesjon)",
         "user Window/show",
         "user Window/flags",
         "user Window/minposx",
         "user Window/minposy",
         "user Window/maxposx",
         "user Window/maxposy",
         "user Window/left",
         "user Window/top",
         "user Window/right",
         "user Window/bottom"});
    // The repeats are taken out because this test is about the order of the reads, not about how
    // often a value is read in a row.
    EXPECT_EQ(Collapsed(test.Log()), expected);
    EXPECT_EQ(app->GetRecentFiles().GetEntries().size(), 8u);
    EXPECT_EQ(app->GetTempFolder(), test.Paths().GetTempFolder());
    EXPECT_EQ(app->GetExpertFilePath(), test.Paths().GetDataFolder() / "TERVAK.xp");
    ASSERT_EQ(app->GetClimateList().GetLocations().size(), 1u); // the default location
    EXPECT_TRUE(app->GetMainWnd()->IsShownFlag());
    EXPECT_EQ(app->GetMainWnd()->GetWindowText(), "NyFil - TERVAK");
}

// A program started with the data files and a setting's user and machine-wide values (null: absent).
std::unique_ptr<CTERVAKApp> StartWithSetting(CAppTestContext& test, const char* section, const char* key,
                                             const char* user, const char* machine) {
    // With the data files in place the start does not stop at the messages about absent files,
    // which would need answers. A null value is not written at all, which keeps "absent" apart
    // from the empty text.
    test.WriteDataFiles();
    if (user != nullptr) {
        test.UserSettings().WriteString(section, key, user);
    }
    if (machine != nullptr) {
        test.MachineSettings().WriteString(section, key, machine);
    }
    return StartApp(test);
}

// The text is compared with its case, so "yes" leaves it off. The machine-wide value does not
// count: "Yes" there gives 0 both when the user's value is empty and when it is absent.
TEST(Startup, OnlyTheExactTextYesTurnsAutoSaveOn) {
    struct Case {
        const char* user; // null: absent
        const char* machine;
        int autoSave;
    };
    const Case cases[] = {
        {"Yes", nullptr, 1},   {"yes", nullptr, 0}, {"No", nullptr, 0},
        {nullptr, nullptr, 0}, {"", "Yes", 0},      {nullptr, "Yes", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user != nullptr ? c.user : "(absent)");
        CAppTestContext test;
        auto app = StartWithSetting(test, "Settings", "AutoSave", c.user, c.machine);
        EXPECT_EQ(test.App().State<CProgramFlags>().autoSave, c.autoSave);
    }
}

// An empty value counts as absent at both levels: "" for the user falls through to the
// machine-wide path, and "" at both gives TERVAK.xp in the data folder.
TEST(Startup, TheExpertFileComesFromTheUsersValueTheMachineWideOneOrTheDefault) {
    struct Case {
        const char* user;
        const char* machine;
        const char* expected; // below the data folder unless absolute
    };
    const Case cases[] = {
        {"mine.xp", "felles.xp", "mine.xp"},
        {"", "felles.xp", "felles.xp"},
        {nullptr, "/etc/felles.xp", "/etc/felles.xp"},
        {"", nullptr, "TERVAK.xp"},
        {"", "", "TERVAK.xp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CAppTestContext test;
        auto app = StartWithSetting(test, "Files", "Expert File", c.user, c.machine);
        // The path operator drops its left side when the right side is absolute, so
        // "/etc/felles.xp" is expected as it stands while "mine.xp" is expected below the data
        // folder.
        EXPECT_EQ(app->GetExpertFilePath(), test.Paths().GetDataFolder() / c.expected);
    }
}

// A damaged file is told at the start and never written: the defaults saved over it would replace
// the user's values. The values set stay in memory.
TEST(Startup, ExpertValuesLoadFromTheirFileAndADamagedFileLeavesTheDefaultsAndIsNeverWritten) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path file = test.Paths().GetDataFolder() / "TERVAK.xp";
    // The file is made by the class's own Serialize with one value away from its default, so that
    // values really loaded can be told from the defaults.
    CExpert stored;
    stored.Set(ExpertValue::AirVelocity, 0.35f);
    CArchive ar;
    stored.Serialize(ar);
    WriteAll(file, ar.GetBytes());
    {
        // The block ends the first program before the file is damaged. The second one then starts
        // on the same folders and settings and meets only the damaged bytes.
        auto app = StartApp(test);
        EXPECT_EQ(app->GetExpert(), stored);
        EXPECT_EQ(DocumentOf(*app).GetExpert(), stored); // the new project copies them
        EXPECT_FALSE(app->HasUnsavedDataFile());
    }

    // Three bytes are too few for the values, hence the message that the file ends too early.
    const Bytes damaged{1, 2, 3};
    WriteAll(file, damaged);
    auto app = StartApp(test);
    EXPECT_EQ(app->GetExpert(), CExpert());
    EXPECT_EQ(test.Messages(),
              std::vector<std::string>{"Kan ikke lese ekspertverdier (" + file.string() +
                                       "): filen slutter for tidlig. TERVAK lagrer ikke ekspertverdiene før "
                                       "programmet startes igjen med en ekspertverdifil som kan leses."});
    EXPECT_TRUE(app->HasUnsavedDataFile());
    app->GetExpert().Set(ExpertValue::AirVelocity, 0.2f);
    // SaveExpertValues answers 0 when nothing was saved and 1 when the file was written. Here it
    // refuses because of the failed read at the start, although the value has changed since.
    EXPECT_EQ(app->SaveExpertValues(), 0);
    ASSERT_EQ(test.Messages().size(), 2u);
    EXPECT_EQ(test.Messages().back(), "Ekspertverdiene lagres ikke: ekspertverdifilen (" + file.string() +
                                          ") kunne ikke leses da TERVAK startet.");
    EXPECT_EQ(app->GetExpert().Get(ExpertValue::AirVelocity), 0.2f);
    // The damaged bytes must be exactly as before, and no .bak may stand beside them: a refused
    // save leaves no trace in the folder.
    EXPECT_EQ(ReadAll(file), damaged);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bak"));
}

// Where the folder cannot be made: a file of its name is there.
TEST(Startup, ExpertValuesThatCannotBeSavedSayItAndStayInMemory) {
    // The path set goes through "no-folder", which is a plain file, so no folder can be made
    // there. The message list holds the save's message alone: an expert file that does not exist
    // is not reported at the start.
    CAppTestContext test;
    test.WriteDataFiles();
    WriteAll(test.Home() / "no-folder", Bytes{'F'});
    test.UserSettings().WriteString("Files", "Expert File", (test.Home() / "no-folder" / "x.xp").string());
    auto app = StartApp(test);
    app->GetExpert().Set(ExpertValue::WindowDistance, 2.5f);
    EXPECT_EQ(app->SaveExpertValues(), 0);
    EXPECT_EQ(test.Messages(),
              std::vector<std::string>{"Kan ikke lagre ekspertverdier: '" +
                                       (test.Home() / "no-folder").string() + "' er ikke en mappe."});
    EXPECT_EQ(app->GetExpert().Get(ExpertValue::WindowDistance), 2.5f);
}

// The user's empty value falls through to the machine-wide path. The list must go back to that
// shared file; a save to the default place would leave two lists that drift apart.
TEST(Startup, TheClimateListIsSavedToTheFileItCameFrom) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path shared = test.Home() / "felles-klima.dat";
    std::filesystem::rename(test.Paths().GetDataFolder() / "climate.dat", shared);
    test.UserSettings().WriteString("Files", "Climate File", "");
    test.MachineSettings().WriteString("Files", "Climate File", shared.string());
    auto app = StartApp(test);
    EXPECT_EQ(app->GetClimateFilePath(), shared);
    // Two locations show that the file was read, since a start without a climate file leaves just
    // the one default location.
    ASSERT_EQ(app->GetClimateList().GetLocations().size(), 2u);

    app->GetClimateList().GetLocations().front()->SetName("Oslo-Blindern");
    app->SaveClimateDatabase();
    const Bytes saved = ReadAll(shared);
    EXPECT_EQ(CClimateList::Parse(saved).front()->GetName(), "Oslo-Blindern");
    // The file was moved away from here before the start, so one found here now could only have
    // been written by the program.
    EXPECT_FALSE(std::filesystem::exists(test.Paths().GetDataFolder() / "climate.dat"));
}

// No setting names a file here. The climate list is found in the installed folder because the
// user's data folder has none, but saving goes to the user's folder and leaves the installed file
// byte for byte as it was.
TEST(Startup, AnInstalledClimateFileIsReadAndSavedToTheUsersDataFolder) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path installed = test.Home() / "share/TERVAK/climate.dat";
    std::filesystem::create_directories(installed.parent_path());
    std::filesystem::rename(test.Paths().GetDataFolder() / "climate.dat", installed);
    auto app = StartApp(test);
    EXPECT_TRUE(test.Messages().empty());
    ASSERT_EQ(app->GetClimateList().GetLocations().size(), 2u);

    const Bytes before = ReadAll(installed);
    app->GetClimateList().GetLocations().front()->SetName("Oslo-Blindern");
    app->SaveClimateDatabase();
    EXPECT_EQ(CClimateList::Parse(ReadAll(test.Paths().GetDataFolder() / "climate.dat")).front()->GetName(),
              "Oslo-Blindern");
    EXPECT_EQ(ReadAll(installed), before);
}

// A new user, with the data files only installed and no data folder of the user's yet: a location
// deleted in the climate editor and saved ("Ja") stays deleted after a restart, and the component
// database and the expert values are saved there as well: the first save makes the folder.
TEST(Startup, WithTheDataFilesOnlyInstalledTheFirstSavesMakeTheUsersDataFolder) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path data = test.Paths().GetDataFolder();
    const std::filesystem::path installed = test.Home() / "share" / "TERVAK";
    for (const char* name : {"TERVAK.dat", "climate.dat"}) {
        std::filesystem::rename(data / name, installed / name);
    }
    // Removing the whole folder, not just its files, makes the first save create it.
    std::filesystem::remove_all(data);
    {
        auto app = StartApp(test);
        ASSERT_EQ(test.Messages(), std::vector<std::string>{});
        const CClimateList::Locations& locations = app->GetClimateList().GetLocations();
        ASSERT_EQ(locations.size(), 2u);
        const CNewClimate* used = DocumentOf(*app).GetClimate()->GetClimateData();
        // The list has two locations, so the one the project does not use is the other index: 1
        // when the project uses the first, otherwise 0.
        const int unused = locations[0].get() == used ? 1 : 0;
        // The name is copied now, because the location it belongs to is gone once the dialog has
        // deleted it.
        const std::string deleted = locations[static_cast<std::size_t>(unused)]->GetName();
        // The steps and the answer must be queued before the command is executed: the command runs
        // the dialog, and the lines after it are reached when the dialog has closed.
        test.Then([unused](CUserDriver& user) {
            user.SelectListItem(kClimateListId, unused);
            user.Click(kDeleteLocationId);
            user.Click(IDOK);
        });
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        ASSERT_TRUE(app->GetMainWnd()->ExecuteCommand(kCmdClimateDatabase));
        EXPECT_EQ(app->GetClimateList().Find(deleted), nullptr);
        app->GetExpert().Set(ExpertValue::WindowDistance, 2.5f);
        EXPECT_EQ(app->SaveExpertValues(), 1);
        EXPECT_TRUE(app->GetDatabase()->LoadSaveDatabase(CDatabase::FileAccess::Store));
        // Messages may well have been shown, such as the question about saving, so the list is
        // searched for failures instead of being expected empty.
        for (const std::string& shown : test.Messages()) {
            EXPECT_EQ(shown.find("Kan ikke"), std::string::npos) << shown;
        }
        for (const char* name : {"climate.dat", "TERVAK.dat", "TERVAK.xp"}) {
            EXPECT_TRUE(std::filesystem::is_regular_file(data / name)) << name;
        }
    }
    // A second context on the same home folder stands for the restart: what it finds must come
    // from the disk. The installed climate file is still there, so finding one location instead of
    // two also shows that the user's own file goes before it.
    CAppTestContext again(test.Home());
    auto app = StartApp(again);
    EXPECT_EQ(app->GetClimateList().GetLocations().size(), 1u);
    EXPECT_EQ(app->GetExpert().Get(ExpertValue::WindowDistance), 2.5f);
}

TEST(Startup, AStoredPlacementPlacesTheWindowAndAClosingWindowsPlacementIsWrittenAtExit) {
    CAppTestContext test;
    test.WriteDataFiles();
    // The show value 3 is SW_SHOWMAXIMIZED. The rectangle is stored as its four edges, not as a
    // width and height.
    const std::pair<const char*, int> stored[] = {
        {"show", 3},     {"flags", 2}, {"minposx", -1}, {"minposy", -1}, {"maxposx", -1},
        {"maxposy", -1}, {"left", 10}, {"top", 20},     {"right", 810},  {"bottom", 620}};
    for (const auto& [key, value] : stored) {
        test.UserSettings().WriteInt("Window", key, value);
    }
    auto app = StartApp(test);
    const CWindowPlacement placed = app->GetMainWnd()->GetWindowPlacement();
    EXPECT_EQ(placed.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(placed.flags, 2u);
    EXPECT_EQ(placed.normalPosition, CRect(10, 20, 810, 620));

    // The closing placement differs from the stored one in its show command and rectangle, so
    // values left over from the start cannot pass for newly written ones.
    CWindowPlacement closing = placed;
    closing.showCmd = SW_SHOWNORMAL;
    closing.normalPosition = CRect(5, 6, 705, 506);
    app->StoreWindowPlacement(closing);
    app->ExitInstance();
    // The default 0 is none of the values expected, so a value that was not written fails the
    // check.
    EXPECT_EQ(test.UserSettings().GetInt("Window", "show", 0), SW_SHOWNORMAL);
    EXPECT_EQ(test.UserSettings().GetInt("Window", "left", 0), 5);
    EXPECT_EQ(test.UserSettings().GetInt("Window", "bottom", 0), 506);
}

TEST(Startup, ABottomOfZeroOrAHiddenShowCommandLeavesTheWindowWhereItStood) {
    struct Case {
        const char* name;
        int show;
        int bottom;
        int expectedShow;
        CRect expectedRect;
    };
    // A bottom of 0 discards the stored placement as a whole: the window is not maximized and the
    // right edge of 400 is not used either. With a hidden or unknown show command the rectangle is
    // still taken, 0, 0, 400, 500 with the absent left and top as 0, and only the show command
    // becomes the normal one.
    const Case cases[] = {
        {"bottom 0", SW_SHOWMAXIMIZED, 0, SW_SHOWNORMAL, CRect()},
        {"hidden", SW_HIDE, 500, SW_SHOWNORMAL, CRect(0, 0, 400, 500)},
        {"unknown", 17, 500, SW_SHOWNORMAL, CRect(0, 0, 400, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAppTestContext test;
        test.WriteDataFiles();
        test.UserSettings().WriteInt("Window", "show", c.show);
        test.UserSettings().WriteInt("Window", "right", 400);
        test.UserSettings().WriteInt("Window", "bottom", c.bottom);
        auto app = StartApp(test);
        EXPECT_EQ(app->GetMainWnd()->GetWindowPlacement().showCmd, c.expectedShow);
        EXPECT_EQ(app->GetMainWnd()->GetWindowPlacement().normalPosition, c.expectedRect);
        EXPECT_TRUE(app->GetMainWnd()->IsShownFlag());
    }
}

TEST(Startup, APathOnTheCommandLineOpensThatProject) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    const Bytes written = WriteProject(test, path);
    auto app = StartApp(test, path.string());
    CTERVAKDoc& document = DocumentOf(*app);
    EXPECT_EQ(document.GetPathName(), path.string());
    EXPECT_FALSE(document.IsModified());
    // Storing the opened project at once gives the bytes it was read from, so opening alone
    // changes nothing in it.
    EXPECT_EQ(document.StoreArchive(), written);
    EXPECT_EQ(app->GetRecentFiles().GetEntries().front(), path.string());
    EXPECT_EQ(app->GetMainWnd()->GetWindowText(), "hus.tvi - TERVAK");
}

TEST(Startup, AnUnreadablePathOnTheCommandLineSaysSoAndEndsTheProgramWithAFailure) {
    struct Case {
        const char* name;
        Bytes bytes; // empty: no file at all
        std::string message;
    };
    CAppTestContext test;
    test.WriteDataFiles();
    const std::string path = (test.Home() / "borte.tvi").string();
    // The order matters, since both cases use the same path and folders: "missing" must run before
    // "foreign" has written a file there.
    const Case cases[] = {
        {"missing", {}, "Feil ved åpning av filen '" + path + "': filen finnes ikke."},
        {"foreign", {'h', 'e', 'i'}, "Ukjent filformat."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.empty()) {
            WriteAll(path, c.bytes);
        }
        // The message box is shared by the cases, so the new message is counted from here.
        const std::size_t shown = test.Messages().size();
        // The program is made directly and run through RunProgram, because the exit code and
        // whether the loop was reached are what is tested.
        CTERVAKApp app(test.App(), test.Ui());
        CCommandLineInfo commandLine;
        commandLine.fileName = path;
        bool loopRan = false;
        EXPECT_NE(app.RunProgram(commandLine, [&loopRan] { loopRan = true; }), 0);
        EXPECT_FALSE(loopRan);
        ASSERT_EQ(test.Messages().size(), shown + 1);
        EXPECT_EQ(test.Messages().back(), c.message);
        // A start that failed must not write a window placement, which the next start would take
        // for the user's.
        EXPECT_FALSE(test.UserSettings().Find("Window", "show").has_value());
    }
}

TEST(Startup, ExitAfterStartRunsTheLoopOnceAndEndsNormally) {
    CAppTestContext test;
    test.WriteDataFiles();
    CTERVAKApp app(test.App(), test.Ui());
    const CCommandLineInfo commandLine =
        CCommandLineInfo::Parse(std::vector<const char*>{"--exit-after-start"});
    // The real loop is run here. It returns because the option makes the program ask for the end
    // by itself; without that request the call would have no reason to come back.
    EXPECT_EQ(app.RunProgram(commandLine, [&test] { test.Ui().Loop().Run(); }), 0);
    EXPECT_TRUE(test.Ui().Loop().IsQuitRequested());
}

// A run that takes a given number of steps.
class CCountingRun : public IRunningSimulation {
public:
    // Does nothing, since the runs in these tests are left to end by themselves.
    void Cancel() override {}
    explicit CCountingRun(int steps) : left(steps) {}
    int Step(int flag) override {
        flags.push_back(flag);
        // Answers 1 while steps remain and 0 at the last one: made with 3, it answers 1, 1, 0.
        // Made with 0 it would still take one step, which answers 0.
        return --left > 0 ? 1 : 0;
    }
    int left;
    std::vector<int> flags;
};

TEST(Startup, IdleTimeStepsARunOncePerCallUntilItEnds) {
    CAppTestContext test;
    test.WriteDataFiles();
    auto app = StartApp(test);
    // Without a run the answer depends on the idle count: true for 0, and false for 1, which lets
    // the loop wait for input.
    EXPECT_TRUE(app->OnIdle(0));
    EXPECT_FALSE(app->OnIdle(1));

    CCountingRun once(1);
    app->SetRunningSimulation(&once);
    EXPECT_FALSE(app->OnIdle(5)); // the run ended at its first step: the answer without a run
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    // The step gets 1, not the idle count 5.
    EXPECT_EQ(once.flags, std::vector<int>{1});

    CCountingRun three(3);
    app->SetRunningSimulation(&three);
    // The idle counts 5 and 6 would give false without a run; true comes from the steps still left
    // and keeps the loop calling. The third call takes the last step and lets go of the run, which
    // matters because the run is a local object destroyed before the program.
    EXPECT_TRUE(app->OnIdle(5));
    EXPECT_TRUE(app->OnIdle(6));
    EXPECT_FALSE(app->OnIdle(7));
    EXPECT_EQ(three.flags.size(), 3u);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
}

// After its last step the loop waits for input; the commands a run greys must not wait with it.
TEST(Startup, TheCommandsARunGreyedAreEnabledAsItsLastStepIsTaken) {
    CAppTestContext test;
    test.WriteDataFiles();
    auto app = StartApp(test);
    // The pointer is kept across the idle calls, so the checks below read the state of this very
    // menu item after each step.
    const CMenu::Item* item = app->GetMainWnd()->GetMenu().FindItem(kCmdClimateDatabase);
    ASSERT_NE(item, nullptr);
    CCountingRun two(2);
    app->SetRunningSimulation(&two);
    EXPECT_TRUE(app->OnIdle(0));
    EXPECT_TRUE(item->grayed);
    // The same call takes the last step, answers false and enables the command. Enabling it in a
    // later idle call would leave it grey until some input came.
    EXPECT_FALSE(app->OnIdle(1));
    EXPECT_FALSE(item->grayed);
}

TEST(Startup, ShutDownEmptiesTheClimateListAndReleasesTheProjectFile) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    WriteProject(test, path);
    auto app = StartApp(test, path.string());
    // The project file is held locked while the project is open. This check first makes sure that
    // the lock is there, so that its absence after the shut-down means something.
    EXPECT_TRUE(IsLockedElsewhere(path));
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_FALSE(IsLockedElsewhere(path));
    // The program object outlives ExitInstance and may still be asked: the climate list is empty
    // then, and the database and document are null, so they must not be used without a check.
    EXPECT_TRUE(app->GetClimateList().GetLocations().empty());
    EXPECT_EQ(app->GetDatabase(), nullptr);
    EXPECT_EQ(app->GetDocument(), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
