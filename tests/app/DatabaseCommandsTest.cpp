// The commands that open the climate and component database editors from the main window.
#include "app/SelectInputView.h"
#include "app/TERVAKDoc.h"
#include "reference/Climate.h"
#include "reference/ClimateDatabaseDlg.h"
#include "reference/ClimateList.h"
#include "reference/NewClimateDlg.h"
#include "shell/CommandIds.h"
#include "simulation/RunningSimulation.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// These tests run the database commands through the main window and then compare the app's climate
// list, the document's climate and the bytes of the climate file. A command's dialogs are driven
// by steps queued with `Then`, one for each dialog turn, and message boxes by queued answers, so
// both must be queued before the command runs. The fixture starts the app on freshly written data
// files. The test of an unreadable file does its own setup, because it has to damage the file
// before the app starts.
class DatabaseCommandsTest : public ::testing::Test {
protected:
    DatabaseCommandsTest() {
        test.WriteDataFiles();
        app = StartApp(test);
    }
    CClimate& Climate() { return *DocumentOf(*app).GetClimate(); }
    Bytes ClimateFile() { return ReadAll(app->GetClimateFilePath()); }
    bool Run(int command) { return app->GetMainWnd()->ExecuteCommand(command); }

    // Declared before `app`, which is started on it: members are destroyed in reverse order, so
    // the app goes first.
    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

TEST_F(DatabaseCommandsTest, ASavedEditReplacesTheLocationsAndTheElementFollowsItsCopy) {
    const CNewClimate* before = Climate().GetClimateData();
    ASSERT_NE(before, nullptr);
    // Copied as a string because the saved edit replaces the locations, after which `before` may
    // no longer be used.
    const std::string usedName = before->GetName();
    // Three turns for two dialogs: the list opens the location's dialog, that one is closed with
    // OK, and the third step is back in the list to close it.
    test.Then([](CUserDriver& user) {
        user.SelectListItem(kClimateListId, 0);
        user.Click(kEditLocationId);
    });
    test.Then([](CUserDriver& user) {
        user.Type(kLocationNameId, "Oslo Blindern");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(Run(kCmdClimateDatabase));

    const CClimateList& list = app->GetClimateList();
    CNewClimate* now = Climate().GetClimateData();
    ASSERT_NE(now, nullptr);
    // Comparing pointers shows that the climate refers to the location now in the list, not merely
    // to one of the same name.
    EXPECT_EQ(now, list.Find("Oslo Blindern"));
    EXPECT_TRUE(now->IsUsedBy(&Climate()));
    EXPECT_EQ(Climate().GetNameText(), "Oslo Blindern");
    auto* tree = dynamic_cast<CSelectInputView*>(DocumentOf(*app).GetSelectInputView());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetItemText(Climate().GetTreeItem()), "Oslo Blindern");
    EXPECT_TRUE(DocumentOf(*app).IsModified());
    // Parsed from the file's bytes, so the edit is shown to have reached the disk and not just the
    // list in memory.
    const CClimateList::Locations stored = CClimateList::Parse(ClimateFile());
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front()->GetName(), "Oslo Blindern");
    // Had the location in use borne this name from the start, the name checks above would pass
    // without any edit.
    EXPECT_NE(usedName, "Oslo Blindern");
}

TEST_F(DatabaseCommandsTest, WithoutASaveTheListAndTheFileStayAsTheyWere) {
    const Bytes file = ClimateFile();
    const CNewClimate* used = Climate().GetClimateData();
    test.Then([](CUserDriver& user) { user.Click(IDOK); }); // no changes
    ASSERT_TRUE(Run(kCmdClimateDatabase));
    test.Then([](CUserDriver& user) { user.Click(kNewLocationId); });
    test.Then([](CUserDriver& user) {
        user.Type(kLocationNameId, "Tromsø");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.MessageBox().QueueAnswer(MessageAnswer::No); // not saved
    ASSERT_TRUE(Run(kCmdClimateDatabase));
    // The same object as before, so declining the save did not swap the locations under the
    // document.
    EXPECT_EQ(Climate().GetClimateData(), used);
    EXPECT_EQ(app->GetClimateList().Find("Tromsø"), nullptr);
    EXPECT_EQ(ClimateFile(), file);
}

// The list of a climate file that did not read stands in for the user's: the editor's OK says
// that it is not saved in place of asking, the edit holds until the program closes, and the file
// and its backup stay as they were.
TEST(DatabaseCommands, AnEditOfLocationsWhoseFileDidNotReadHoldsUntilTheProgramCloses) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path file = test.Paths().GetDataFolder() / "climate.dat";
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "climate-forrige.dat";
    // Copied before the file is cut, so the backup is the whole, readable one that the message
    // points to.
    std::filesystem::copy_file(file, backup);
    const Bytes whole = ReadAll(file);
    const Bytes cut(whole.begin(), whole.end() - 3);
    WriteAll(file, cut);
    auto app = StartApp(test);
    // Counted after the start, so messages shown while starting are left out: with 1 shown by
    // then, the editor's OK must bring the total to exactly 2.
    const std::size_t shown = test.Messages().size();
    test.Then([](CUserDriver& user) { user.Click(kNewLocationId); });
    test.Then([](CUserDriver& user) {
        user.Type(kLocationNameId, "Tromsø");
        user.Click(IDOK);
    });
    // No answer is queued, since a notice is expected here and not a question about saving.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    ASSERT_TRUE(app->GetMainWnd()->ExecuteCommand(kCmdClimateDatabase));
    EXPECT_NE(app->GetClimateList().Find("Tromsø"), nullptr);
    const std::vector<std::string> messages = test.Messages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(),
              "Klimadatabasen lagres ikke: klimafilen (" + file.string() +
                  ") kunne ikke leses da TERVAK startet. Forandringene gjelder bare til TERVAK "
                  "avsluttes. En lesbar sikkerhetskopi av klimadatabasen ligger i '" +
                  backup.string() + "': avslutt TERVAK og kopier den til '" + file.string() +
                  "' for å ta den i bruk igjen.");
    EXPECT_EQ(ReadAll(file), cut);
    EXPECT_EQ(ReadAll(backup), whole);
}

// A run steps on the locations and items it took at its start: neither editor may replace them.
TEST_F(DatabaseCommandsTest, BothEditorsAreGreyedWhileARunIsRegistered) {
    // The least a registered run needs: the test never steps it, as its registration alone must
    // grey the commands.
    class CRun : public IRunningSimulation {
    public:
        void Cancel() override {}
        int Step(int) override { return 1; }
    } run;
    app->SetRunningSimulation(&run);
    for (int command : {kCmdClimateDatabase, kCmdConstructionDatabase}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(app->GetMainWnd()->QueryCommandState(command).IsEnabled());
        // No dialog steps are queued, so the command has to be refused before an editor opens.
        EXPECT_FALSE(Run(command));
    }
    // Cleared before the local `run` goes out of scope, as the app was given its address. The
    // check that follows ties the greying to the registration.
    app->SetRunningSimulation(nullptr);
    EXPECT_TRUE(app->GetMainWnd()->QueryCommandState(kCmdConstructionDatabase).IsEnabled());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
