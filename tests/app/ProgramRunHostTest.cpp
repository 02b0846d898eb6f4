// The main program's run host on the real application: the example office's year run stepped from
// the idle loop with its progress window, a stop confirmed in that window, a new project during a
// run, auto-save before the start and the page headers' sources.
#include "app/ProgramFlags.h"
#include "app/RunningDlg.h"
#include "app/TERVAKDoc.h"
#include "platform/AppContext.h"
#include "reference/ClimateList.h"
#include "reference/SyntheticOslo.h"
#include "shell/CommandIds.h"
#include "simulation/SimPage.h"
#include "ui/FrameWnd.h"
#include "ui/ProgressCtrl.h"
#include "ui/WindowHost.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// Remembers which top-level windows are open.
class COpenWindows : public IWindowHost {
public:
    void OnTopLevelCreated(CWnd& window) override { open.push_back(&window); }
    void OnTopLevelDestroyed(CWnd& window) override { std::erase(open, &window); }
    void OnPopupMenuOpened(CPopupMenu&) override {}

    // The progress window that is open; null when none is.
    CRunningDlg* Progress() const {
        for (CWnd* window : open) {
            if (auto* progress = dynamic_cast<CRunningDlg*>(window)) {
                return progress;
            }
        }
        return nullptr;
    }

private:
    std::vector<CWnd*> open;
};

// The program with its data files (the climate file's "Oslo" a synthetic year) and the example
// office imported, which says that the database lacks the items it names; the result file goes to
// the home folder.
class ProgramRunHostTest : public ::testing::Test {
protected:
    ProgramRunHostTest() {
        test.WriteDataFiles();
        CClimateList::Locations locations;
        locations.push_back(MakeSyntheticOslo(1));
        WriteAll(test.Paths().ResolveDataFile(std::string(kClimateFileName)), CClimateList::Store(locations));
        test.Ui().SetHost(&windows);
        app = StartApp(test);
        const std::filesystem::path example = std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "kontor.xml";
        EXPECT_TRUE(Document().ImportXml(example.string()));
        imported = test.Messages().size();
        run = FindRun("Årssimulering");
        run->SetOutputPath(ResultPath().string());
    }
    ~ProgramRunHostTest() override { test.Ui().SetHost(nullptr); }

    CTERVAKDoc& Document() { return DocumentOf(*app); }
    std::filesystem::path ResultPath() const { return test.Home() / "kontor.tvo"; }
    CSimPage* FindRun(const std::string& name) {
        for (const auto& child : Document().GetProject()->GetChildren()) {
            if (auto* found = dynamic_cast<CSimPage*>(child.get()); found && found->GetNameText() == name) {
                return found;
            }
        }
        throw std::logic_error("no run " + name);
    }
    // Starts the run as a page's button would: after the user's input the idle processing runs.
    void Start() {
        run->Start(app->GetRunHost());
        test.Ui().Loop().ResetIdle();
    }
    // One idle call of the event loop.
    void Idle() { test.Ui().Loop().RunIdle(); }
    // The messages shown since the import.
    std::vector<std::string> Shown() const {
        const std::vector<std::string> all = test.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(imported), all.end()};
    }
    static int BarOf(const CRunningDlg& dialog) {
        return dynamic_cast<const CProgressCtrl&>(*dialog.GetDlgItem(CRunningDlg::kProgressId)).GetPos();
    }

    CAppTestContext test;
    COpenWindows windows;
    std::unique_ptr<CTERVAKApp> app;
    CSimPage* run = nullptr;
    std::size_t imported = 0; // messages shown until the import ended
};

TEST_F(ProgramRunHostTest, TheYearRunShowsItsProgressUntilItHasWrittenItsResult) {
    Start();
    CRunningDlg* dialog = windows.Progress();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetOwner(), app->GetMainWnd());
    EXPECT_EQ(dialog->GetDlgItem(CRunningDlg::kRunNameId)->GetWindowText(), "Årssimulering");
    EXPECT_EQ(app->GetRunningSimulation(), run);
    int shown = 0;
    int drops = 0;
    int steps = 0;
    while (app->GetRunningSimulation() != nullptr && windows.Progress() != nullptr) {
        const int bar = BarOf(*windows.Progress());
        drops += bar < shown ? 1 : 0;
        shown = bar;
        Idle();
        ++steps;
    }
    EXPECT_EQ(drops, 0);
    EXPECT_GT(shown, 90);
    EXPECT_GT(steps, 35040);
    EXPECT_EQ(windows.Progress(), nullptr);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(ResultPath()));
    ASSERT_EQ(test.Launcher().GetLaunches().size(), 1u);
    EXPECT_EQ(test.Launcher().GetLaunches()[0].arguments, std::vector<std::string>{ResultPath().string()});
}

// Yes in the window ends the run at its next step: no result file, no viewer.
TEST_F(ProgramRunHostTest, AConfirmedStopEndsTheRunAtItsNextStepWithoutResults) {
    Start();
    for (int i = 0; i < 50; ++i) {
        Idle();
    }
    CRunningDlg* dialog = windows.Progress();
    ASSERT_NE(dialog, nullptr);
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    CUserDriver(test.Ui(), *dialog).Click(IDCANCEL);
    Idle();
    EXPECT_EQ(app->GetRunningSimulation(), run);
    ASSERT_NE(windows.Progress(), nullptr);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    CUserDriver(test.Ui(), *dialog).Click(IDCANCEL);
    EXPECT_NE(windows.Progress(), nullptr) << "the window waits for the run";
    Idle();
    EXPECT_EQ(windows.Progress(), nullptr);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(ResultPath()));
    EXPECT_TRUE(test.Launcher().GetLaunches().empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{std::string(CRunningDlg::kCancelQuestion),
                                                          std::string(CRunningDlg::kCancelQuestion)}));
}

// The keys reach the window the user works in: Escape in the main window asks nothing.
TEST_F(ProgramRunHostTest, EscapeAsksOnlyInTheProgressWindow) {
    Start();
    CUserDriver(test.Ui()).Escape();
    EXPECT_TRUE(Shown().empty());
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    CUserDriver(test.Ui(), *windows.Progress()).Escape();
    EXPECT_EQ(Shown(), std::vector<std::string>{std::string(CRunningDlg::kCancelQuestion)});
}

// "Ny" asks to stop the run, and on "Ja" empties the document: the run goes with its window, and
// the next idle call steps nothing.
TEST_F(ProgramRunHostTest, ANewProjectDuringARunEndsItAsCancelled) {
    Start();
    for (int i = 0; i < 20; ++i) {
        Idle();
    }
    ASSERT_NE(windows.Progress(), nullptr);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // stop the run
    test.MessageBox().QueueAnswer(MessageAnswer::No);  // do not save the imported project
    CUserDriver(test.Ui()).Command(kCmdFileNew);
    EXPECT_EQ(windows.Progress(), nullptr);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    test.Ui().Loop().ResetIdle();
    Idle();
    Idle();
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(ResultPath()));
    EXPECT_TRUE(test.Launcher().GetLaunches().empty());
}

// A stop asked for just before the step that would end the year takes no further step: the run
// writes no result file and starts no viewer. First in the progress window, then by "Ny", which
// also takes the run's element away.
TEST_F(ProgramRunHostTest, AStopAskedBeforeTheLastStepWritesNoResult) {
    const auto stepToTheLast = [this] {
        Start();
        Idle();
        while (run->GetDoneSteps() < run->GetTotalSteps() - 1) {
            Idle();
        }
    };
    const auto nothingWritten = [this] {
        EXPECT_EQ(app->GetRunningSimulation(), nullptr);
        EXPECT_EQ(windows.Progress(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(ResultPath()));
        EXPECT_TRUE(test.Launcher().GetLaunches().empty());
    };
    stepToTheLast();
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    CUserDriver(test.Ui(), *windows.Progress()).Click(IDCANCEL);
    Idle();
    nothingWritten();
    EXPECT_EQ(run->GetDoneSteps(), run->GetTotalSteps() - 1) << "a step was taken after the stop";

    stepToTheLast();
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // stop the run
    test.MessageBox().QueueAnswer(MessageAnswer::No);  // do not save the imported project
    CUserDriver(test.Ui()).Command(kCmdFileNew);
    test.Ui().Loop().ResetIdle();
    Idle();
    nothingWritten();
}

// With auto-save on, "Lagre" runs first (asking for a name, as the project was imported): a
// cancelled save starts nothing, a save starts the run.
TEST_F(ProgramRunHostTest, AutoSaveSavesTheProjectBeforeTheRunStarts) {
    test.App().State<CProgramFlags>().autoSave = 1;
    test.FileDialogs().Cancel();
    Start();
    EXPECT_EQ(windows.Progress(), nullptr);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);

    const std::filesystem::path project = test.Home() / "kontor.tvi";
    test.FileDialogs().Answer(project.string());
    Start();
    EXPECT_TRUE(std::filesystem::exists(project));
    EXPECT_NE(windows.Progress(), nullptr);
    EXPECT_EQ(app->GetRunHost().GetHeaderSource().inputPath, project.string());
}

// The save before the run asks, as every save does, when another program changed the project's
// file since: "Nei" keeps that file and starts nothing.
TEST_F(ProgramRunHostTest, NoToTheQuestionAboutAChangedFileStartsNoRun) {
    const std::filesystem::path project = test.Home() / "kontor.tvi";
    ASSERT_TRUE(Document().DoSave(project.string()));
    test.App().State<CProgramFlags>().autoSave = 1;
    Document().SetModifiedFlag();
    WriteAll(project, Bytes{'e', 'n', 'd', 'r', 'e', 't'});
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    Start();
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back().rfind("Filen '" + project.string() + "' er endret av et annet program", 0), 0u);
    EXPECT_EQ(windows.Progress(), nullptr);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(ReadAll(project), (Bytes{'e', 'n', 'd', 'r', 'e', 't'}));
    EXPECT_TRUE(Document().IsModified());
}

// A run's relative paths are taken beside the saved project, wherever the program was started;
// a project never saved (the imported example) has its results in the documents folder.
TEST_F(ProgramRunHostTest, TheResultsGoBesideTheSavedProjectElseIntoTheDocuments) {
    const IRunHost& host = app->GetRunHost();
    EXPECT_EQ(host.GetResultFolder(), test.Home());
    const std::filesystem::path folder = test.Home() / "prosjekter" / "kontor";
    std::filesystem::create_directories(folder);
    test.FileDialogs().Answer((folder / "kontor.tvi").string());
    ASSERT_TRUE(Document().DoFileSave());
    EXPECT_EQ(host.GetResultFolder(), folder);
    EXPECT_NE(std::filesystem::current_path(), folder);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
