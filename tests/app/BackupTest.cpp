// The auto-save backup: written each minute while the project has unsaved changes, never while the
// project is read or a run is active, gone after a save or a normal end, offered at the next new
// project and restored with its path; a damaged one is set aside.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "reference/ClimateList.h"
#include "reference/ClimateQuestions.h"
#include "shell/CommandLineInfo.h"
#include "simulation/RunningSimulation.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
using namespace std::chrono_literals;

// Question() puts the backup's name in place of "%s"; the rest must match the program's message
// character for character, line break included.
constexpr const char* kQuestion =
    "Vil du gjenopprette siste versjon av filen: %s?\n(Denne ble automatisk lagret i en tidligere sesjon)";

class BackupTest : public ::testing::Test {
protected:
    // Runs before every test body, so the data files are in place before the first StartApp.
    BackupTest() { test.WriteDataFiles(); }

    // The context does not make this folder: the first backup does. A test that plants files here
    // must create the directories first.
    const std::filesystem::path& Temp() const { return test.Paths().GetTempFolder(); }
    // The names in the temporary folder, with the six characters that make a backup's name
    // unique shown as "*".
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        std::error_code error;
        // With the error code, a missing folder gives an empty list and no exception, so
        // TempFiles().empty() does not tell a missing folder from an empty one.
        for (const auto& entry : std::filesystem::directory_iterator(Temp(), error)) {
            names.push_back(Unique(entry.path().filename().string()));
        }
        // Directory order is unspecified; sorting lets tests compare whole lists. Upper case sorts
        // before lower case, so "NyFil..." comes before "hus...".
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Unique(std::string name) {
        constexpr std::size_t kMarked = 11; // "~", six characters, ".MBK"
        // The size test requires at least one character before the "~" and keeps the index from
        // wrapping below zero. "hus.tvi~a1B2c3.MBK" has 18 characters: the "~" is at 18 - 11 = 7,
        // the six characters start at 18 - 10 = 8, and the result is "hus.tvi~*.MBK". "NyFil.MBK",
        // with 9 characters, stays as it is.
        if (name.size() > kMarked && name.ends_with(".MBK") && name[name.size() - kMarked] == '~') {
            name.replace(name.size() - 10, 6, "*");
        }
        return name;
    }
    // A minute passes while `copy` waits for input.
    static void AMinutePasses(CAppTestContext& copy) {
        // The wait is queued before Run because the script is the loop's input. Time passes on the
        // manual clock of `copy` alone, so two contexts each need a call of their own.
        copy.Then([](CUserDriver& user) { user.Wait(60s); });
        copy.Ui().Loop().Run();
    }
    void AMinutePasses() { AMinutePasses(test); }
    static std::string Question(const std::string& name) {
        std::string text = kQuestion;
        return text.replace(text.find("%s"), 2, name);
    }

    // The fixture outlives the applications that test bodies create on it, since locals are
    // destroyed first; they refer to its services until then.
    CAppTestContext test;
};

TEST_F(BackupTest, AChangedProjectIsBackedUpEveryMinuteUnderItsTitleAndAnUnchangedOneNever) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    AMinutePasses();
    // Even the folder is missing: an unmodified project's minute leaves nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(Temp()));

    CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    document.SetModifiedFlag();
    // The minute is split in two to pin the moment: 59 seconds after the change there is no backup
    // yet, and the next second brings it.
    test.Then([](CUserDriver& user) { user.Wait(59s); });
    test.Ui().Loop().Run();
    EXPECT_FALSE(std::filesystem::exists(Temp()));
    test.Then([](CUserDriver& user) { user.Wait(1s); });
    test.Ui().Loop().Run();
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"NyFil~*.MBK"});

    // The backup: the project's path (none yet), then the project archive as the file holds it.
    const Bytes backup = ReadAll(document.GetBackupPath());
    const Bytes archive = document.StoreArchive();
    // The empty path takes a single byte, 0, so the archive starts at offset 1. The size must be
    // asserted first, or the comparison below could read past the end of the backup.
    ASSERT_EQ(backup.size(), archive.size() + 1);
    EXPECT_EQ(backup[0], 0);
    EXPECT_TRUE(std::equal(archive.begin(), archive.end(), backup.begin() + 1));
    EXPECT_EQ(document.GetBackupPath().parent_path(), Temp());
}

TEST_F(BackupTest, ASaveRemovesTheBackupAndTheNextOneTakesTheNewTitle) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    AMinutePasses();
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"NyFil~*.MBK"});

    ASSERT_TRUE(document.DoSave((test.Home() / "hus.tvi").string()));
    EXPECT_TRUE(TempFiles().empty());
    // Another minute after the save shows that the timer does not write a saved, unmodified
    // project again.
    AMinutePasses();
    EXPECT_TRUE(TempFiles().empty());

    document.SetModifiedFlag();
    AMinutePasses();
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"hus.tvi~*.MBK"});
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_TRUE(TempFiles().empty());
}

// A run whose every step takes a second.
class CSlowRun : public IRunningSimulation {
public:
    void Cancel() override {}
    CSlowRun(CAppTestContext& test, int steps) : test(test), left(steps) {}
    // A result of 1 asks for another step and 0 ends the run. With 90 steps, the first 89 calls
    // return 1 and the last returns 0, 90 seconds later on the manual clock.
    int Step(int) override {
        test.Clock().Sleep(1s);
        return --left > 0 ? 1 : 0;
    }

private:
    CAppTestContext& test;
    int left;
};

// Answers a load's question about its location while a minute passes in the dialog.
class CSlowClimateQuestions : public IClimateQuestions {
public:
    explicit CSlowClimateQuestions(CAppTestContext& test) : test(test) {}
    bool AskForNewName(CNewClimate&) override {
        AMinute();
        // No new name here and no replacement below, so the load goes on without a location from
        // the list.
        return false;
    }
    CNewClimate* AskForReplacement(const CNewClimate&) override {
        AMinute();
        return nullptr;
    }

private:
    void AMinute() {
        test.Clock().Sleep(60s);
        // The test calls the load directly and not from the loop, so due timers are fired by hand.
        // This gives the backup timer its chance in the middle of the load; without it the test
        // would prove nothing.
        test.Ui().Loop().FireDueTimers();
    }
    CAppTestContext& test;
};

TEST_F(BackupTest, NoBackupWhileARunIsActiveOrWhileAProjectIsBeingRead) {
    const std::string path = (test.Home() / "hus.tvi").string();
    WriteProject(test, path);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    // Without unsaved changes no backup would be due, and both halves of the test would pass for
    // the wrong reason.
    document.SetModifiedFlag();
    CSlowRun run(test, 90); // the minute's timer falls due while it runs
    app->SetRunningSimulation(&run);
    test.Ui().Loop().Run();
    // The application has let go of the run after its last step, so no pointer to the local object
    // stays behind.
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Temp()));

    // The project's location is not in the list: the load asks, and a minute passes meanwhile.
    app->GetClimateList().GetLocations().front()->SetName("Oslo-Blindern");
    CSlowClimateQuestions slow(test);
    app->GetClimateList().SetQuestions(&slow);
    // The open project is still modified, so opening another asks about saving first; this answer
    // discards the changes.
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Temp()));
    // `slow` is destroyed before `app`, so the list must not keep pointing to it.
    app->GetClimateList().SetQuestions(nullptr);
}

TEST_F(BackupTest, ABackupThatOutlivedItsProgramIsOfferedAndRestoredWithItsPath) {
    const std::string path = (test.Home() / "hus.tvi").string();
    WriteProject(test, path, "Stue");
    {
        auto crashed = StartApp(test, path);
        CTERVAKDoc& document = DocumentOf(*crashed);
        CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
        document.SetModifiedFlag();
        AMinutePasses();
        // The program ends without its user having been asked: the backup stays.
    }
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"hus.tvi~*.MBK"});
    // The first program's use of the file could have left its path in this list. With the entry
    // removed, the check of the recent files below shows that the restore itself adds the path.
    test.UserSettings().RemoveKey("Recent File List", "File1");

    // Answers are queued before the start, because the question comes while StartApp runs.
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    ASSERT_EQ(test.Messages(), std::vector<std::string>{Question("hus.tvi")});
    EXPECT_EQ(test.MessageBox().GetLog().back().icon, MessageIcon::Question);
    std::vector<CInputPage*> zones;
    // "Stue" comes from the project file and "Kjøkken" was only ever in the backup, so two zones
    // prove that the backup was read and not the file.
    EXPECT_EQ(document.GetProject()->GetZones(zones), 2);
    EXPECT_EQ(document.GetPathName(), path);
    EXPECT_TRUE(document.IsModified());
    // Restoring takes the path but neither opens nor locks the file there; the save at the end
    // does that.
    EXPECT_FALSE(document.GetHeldFile().IsOpen());
    EXPECT_FALSE(IsLockedElsewhere(path));
    EXPECT_EQ(app->GetRecentFiles().GetEntries().front(), path);
    EXPECT_EQ(app->GetMainWnd()->GetWindowText(), "hus.tvi - TERVAK");
    EXPECT_TRUE(TempFiles().empty());

    ASSERT_TRUE(document.DoFileSave()); // the ordinary save at the stored path
    EXPECT_TRUE(IsLockedElsewhere(path));
}

TEST_F(BackupTest, AnsweringNoDeletesTheOfferedBackupAndTheNextNewProjectOffersTheNext) {
    std::filesystem::create_directories(Temp());
    WriteAll(Temp() / "a.tvi.MBK", {});
    // The ending counts in lower case too, while "notat.txt" is no backup and must survive. The
    // files are empty because answering No needs nothing from their contents.
    WriteAll(Temp() / "b.tvi.mbk", {});
    WriteAll(Temp() / "notat.txt", {});
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    auto app = StartApp(test);
    EXPECT_EQ(test.Messages(), std::vector<std::string>{Question("a.tvi")});
    EXPECT_EQ(TempFiles(), (std::vector<std::string>{"b.tvi.mbk", "notat.txt"}));
    EXPECT_EQ(DocumentOf(*app).GetClimate()->GetId(), 0); // an ordinary new project

    test.MessageBox().QueueAnswer(MessageAnswer::No);
    // The new project is unmodified, so no save question comes first and the single queued answer
    // goes to the backup question.
    app->OnFileNew();
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), Question("b.tvi"));
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"notat.txt"});
    // No backup is left, so this new project asks nothing and the count stays at two.
    app->OnFileNew();
    EXPECT_EQ(test.Messages().size(), 2u);
}

TEST_F(BackupTest, WhileAnotherCopyRunsNothingIsOffered) {
    std::filesystem::create_directories(Temp());
    WriteAll(Temp() / "NyFil.MBK", {});
    // Set before the start, where the detector is asked. A running copy may own the backup, so the
    // file must be left untouched.
    test.Instances().SetRunning(true);
    auto app = StartApp(test);
    EXPECT_TRUE(test.Messages().empty());
    EXPECT_EQ(test.Instances().GetAsked(), std::vector<std::string>{"TERVAK"});
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"NyFil.MBK"});
}

TEST_F(BackupTest, ABackupThatCannotBeRestoredIsSetAsideAndANewProjectStarts) {
    std::filesystem::create_directories(Temp());
    // The leading 0 reads as an empty path, as in an unsaved project's backup; the three bytes
    // after it are no project archive, so the load fails there.
    const Bytes damaged{0, 1, 2, 3};
    WriteAll(Temp() / "NyFil.MBK", damaged);
    // Takes the first name for a file set aside, so the damaged backup must go to ".bak2" without
    // overwriting this one.
    WriteAll(Temp() / "NyFil.MBK.bak", {'x'});
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    const std::string kept = (Temp() / "NyFil.MBK.bak2").string();
    EXPECT_EQ(
        test.Messages(),
        (std::vector<std::string>{
            Question("NyFil"), "Ukjent filformat.",
            "Den automatisk lagrede filen kunne ikke gjenopprettes. Den er flyttet til '" + kept + "'."}));
    EXPECT_EQ(ReadAll(kept), damaged);
    EXPECT_EQ(TempFiles(), (std::vector<std::string>{"NyFil.MBK.bak", "NyFil.MBK.bak2"}));
    EXPECT_EQ(document.GetClimate()->GetId(), 0);
    EXPECT_EQ(document.GetProject()->GetId(), 1);
    // Nothing of the failed restore may remain in the new project: neither a modified flag nor a
    // path.
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.GetPathName().empty());
}

TEST_F(BackupTest, AnOrdinaryEndLeavesNoBackup) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    AMinutePasses();
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"NyFil~*.MBK"});
    // Declines to save the changes; the backup must go even though the work was never written to
    // the file.
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    test.Then([](CUserDriver& user) { user.Command(57665); });
    test.Ui().Loop().Run();
    app->ExitInstance();
    EXPECT_TRUE(TempFiles().empty());
}

// Two copies of the program, each with a project named p.tvi from a folder of its own.
TEST_F(BackupTest, EachCopyWritesAndDeletesOnlyABackupOfItsOwn) {
    const std::filesystem::path first = test.Home() / "a" / "p.tvi";
    const std::filesystem::path second = test.Home() / "b" / "p.tvi";
    for (const auto& path : {first, second}) {
        std::filesystem::create_directories(path.parent_path());
        WriteProject(test, path);
    }
    CAppTestContext other(test.Home());
    // Both copies see another one running. Otherwise the second copy's new project further down
    // would offer the first copy's backup once its own is gone.
    test.Instances().SetRunning(true);
    other.Instances().SetRunning(true);
    auto firstApp = StartApp(test, first.string());
    auto secondApp = StartApp(other, second.string());
    DocumentOf(*firstApp).SetModifiedFlag();
    DocumentOf(*secondApp).SetModifiedFlag();
    AMinutePasses(test);
    AMinutePasses(other);
    EXPECT_EQ(TempFiles(), (std::vector<std::string>{"p.tvi~*.MBK", "p.tvi~*.MBK"}));
    const std::filesystem::path own = DocumentOf(*firstApp).GetBackupPath();
    for (const auto& [app, path] : {std::pair{firstApp.get(), first}, std::pair{secondApp.get(), second}}) {
        const Bytes backup = ReadAll(DocumentOf(*app).GetBackupPath());
        const std::string stored = path.string();
        // The masked names are equal, so the full path stored in each backup tells which project
        // it belongs to.
        EXPECT_NE(std::search(backup.begin(), backup.end(), stored.begin(), stored.end()), backup.end());
    }

    // The second copy leaves its project in the ordinary way: its own backup goes, no other.
    other.MessageBox().QueueAnswer(MessageAnswer::No);
    secondApp->OnFileNew();
    EXPECT_EQ(other.Messages(), std::vector<std::string>{"Lagre forandringer i p.tvi?"});
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"p.tvi~*.MBK"});
    EXPECT_TRUE(std::filesystem::exists(own));
}

// Two copies with new projects that were never saved end without their users being asked: the
// next start offers one backup, its next new project the other.
TEST_F(BackupTest, TheBackupsOfTwoCopiesThatEndedAbnormallyAreBothOffered) {
    {
        // Declared before the applications so that it is destroyed after them. Leaving the block
        // ends both without ExitInstance, and both backups stay.
        CAppTestContext other(test.Home());
        test.Instances().SetRunning(true);
        other.Instances().SetRunning(true);
        auto firstApp = StartApp(test);
        auto secondApp = StartApp(other);
        CTERVAKDoc& firstDocument = DocumentOf(*firstApp);
        CTERVAKDoc& secondDocument = DocumentOf(*secondApp);
        // The two backups share a title, so different zone names are needed to tell them apart
        // after the restore.
        CZone::Create(&firstDocument, *firstDocument.GetProject(), "Stue", 50, 125);
        CZone::Create(&secondDocument, *secondDocument.GetProject(), "Bad", 6, 15);
        firstDocument.SetModifiedFlag();
        secondDocument.SetModifiedFlag();
        AMinutePasses(test);
        AMinutePasses(other);
    }
    EXPECT_EQ(TempFiles(), (std::vector<std::string>{"NyFil~*.MBK", "NyFil~*.MBK"}));
    // With the detector still reporting a copy, the next start would offer nothing.
    test.Instances().SetRunning(false);

    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    // A set, because the unique parts of the names are not known here and either backup may be
    // offered first.
    std::set<std::string> restored;
    ASSERT_EQ(ZonesOf(document).size(), 1u);
    restored.insert(ZonesOf(document)[0]->GetNameText());
    // The order matters: a restored project counts as modified, so its save question takes the No
    // before the next backup's question takes the Yes.
    test.MessageBox().QueueAnswer(MessageAnswer::No); // the restored project's changes
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(app->OnFileNew());
    ASSERT_EQ(ZonesOf(document).size(), 1u);
    restored.insert(ZonesOf(document)[0]->GetNameText());
    EXPECT_EQ(restored, (std::set<std::string>{"Bad", "Stue"}));
    EXPECT_EQ(test.Messages(), (std::vector<std::string>{Question("NyFil"), "Lagre forandringer i NyFil?",
                                                         Question("NyFil")}));
    EXPECT_TRUE(TempFiles().empty());
}

// Other copies cannot see a copy that could not register, and may take its backups: it says so
// once, and takes none of theirs. Its own backup it writes and deletes as ever.
TEST_F(BackupTest, ACopyThatCouldNotRegisterSaysSoAndTakesNoBackup) {
    std::filesystem::create_directories(Temp());
    WriteAll(Temp() / "hus.tvi~a1B2c3.MBK", {});
    // Built by hand and not with StartApp, because the failed registration must be set before
    // InitInstance, which tells the user about it.
    CTERVAKApp app(test.App(), test.Ui());
    app.SetUnregistered("cannot create /run/TERVAK.lock");
    ASSERT_TRUE(app.InitInstance(CCommandLineInfo()));
    const std::vector<std::string> told{"TERVAK kan ikke registrere at programmet kjører (cannot create "
                                        "/run/TERVAK.lock).\nAutomatisk lagrede filer fra tidligere sesjoner "
                                        "blir ikke tilbudt."};
    EXPECT_EQ(test.Messages(), told);
    ASSERT_TRUE(app.OnFileNew());
    // Unchanged messages show two things: the notice is not repeated, and the planted backup is
    // not offered.
    EXPECT_EQ(test.Messages(), told);

    DocumentOf(app).SetModifiedFlag();
    AMinutePasses();
    EXPECT_EQ(TempFiles(), (std::vector<std::string>{"NyFil~*.MBK", "hus.tvi~*.MBK"}));
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(app.OnFileNew());
    // Only the copy's own backup is deleted with its discarded project; the planted one stays.
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"hus.tvi~*.MBK"});
    app.ExitInstance();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
