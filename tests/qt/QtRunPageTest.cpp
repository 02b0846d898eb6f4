// The year run started from its page in the program on screen: the example imported from the menu,
// its notice of the items the test database lacks closed, the run chosen in the tree, the result and hourly
// files chosen with "Sett sti...", the start, the progress window and the files and the viewer at the end.
#include "QtMainProgramFixture.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "pages/SimPropertyPage.h"
#include "pages/YearSimPage.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "simulation/YearSimulation.h"
#include "ui/UserDriver.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>

namespace TERVAK_TEST_UNIT {

namespace {

// The steps build on one another: the import gives the project that holds the run, the run's tree
// item brings up its page, and the page takes both paths before the start. Steps the rest depends
// on are asserted, so a failure stops the test there.
TEST_F(QtMainProgram, TheYearRunStartedFromItsPageWritesItsFilesAndOpensTheViewer) {
    WriteTestClimate();
    QMainWindow& window = Start();
    // The path is given before the menu action is triggered, because the import asks for its file
    // while the trigger is still running.
    test.FileDialogs().Answer(
        (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "kontor.xml").string());
    QAction* import = MenuAction(window, "Importer fra XML-fil");
    ASSERT_NE(import, nullptr);
    // The test database lacks the example's constructions and windows: the import's notice lists
    // the elements that kept their own, with "Hjelp" beside "OK", which Enter clicks.
    WithModalDialog([import] { import->trigger(); },
                    [](QDialog& notice) {
                        EXPECT_EQ(notice.windowTitle(), "Importering fullført");
                        const auto* elements = notice.findChild<QListWidget*>();
                        ASSERT_NE(elements, nullptr);
                        ASSERT_GT(elements->count(), 0);
                        EXPECT_TRUE(elements->item(0)->text().startsWith("Kontor: "))
                            << elements->item(0)->text().toStdString();
                        bool help = false;
                        for (const QPushButton* button : notice.findChildren<QPushButton*>()) {
                            // The flag gathers over all the buttons, so "Hjelp" may stand anywhere
                            // among them.
                            help = help || button->text() == "Hjelp";
                        }
                        EXPECT_TRUE(help);
                    },
                    Qt::Key_Return);
    backend.Host().FlushLayouts();

    // The cast is unchecked: it relies on the main window being a CChildFrame.
    auto& frame = static_cast<CChildFrame&>(*app.GetMainWnd());
    CYearSimulation* run = nullptr;
    // The loop goes through every child, so with several year runs the last one is taken. The
    // pointer is only borrowed from the project's child list.
    for (const auto& child : app.GetDocument()->GetProject()->GetChildren()) {
        if (auto* found = dynamic_cast<CYearSimulation*>(child.get())) {
            run = found;
        }
    }
    ASSERT_NE(run, nullptr);
    frame.GetTreeView()->UserSelect(run->GetTreeItem(), SelectionCause::Mouse);
    CInputPropPage* page = frame.GetInputView()->GetCurrentPage();
    // The selection has to have changed the current page by now; the driver below clicks controls
    // that belong to this page type.
    ASSERT_NE(dynamic_cast<CYearSimPage*>(page), nullptr);
    CUserDriver user(test.Ui(), *page);
    const std::filesystem::path result = OutputPath("page-year-run.tvo");
    const std::filesystem::path hourly = OutputPath("page-year-run.txt");
    // Files left by an earlier run would let the checks at the end pass without anything being
    // written.
    std::filesystem::remove(result);
    std::filesystem::remove(hourly);
    test.FileDialogs().Answer(result.string());
    user.Click(SimPageControl::kSetPath);
    user.Click(CYearSimPage::kHourlyFile);
    test.FileDialogs().Answer(hourly.string());
    user.Click(CYearSimPage::kSetHourlyPath);
    backend.Host().FlushLayouts();
    // The event loop runs for 100 ms so that pending painting is done before the picture is taken.
    QTest::qWait(100);
    SaveScreenshot(window, "year-run-page.png");

    QPushButton* start = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // Only a visible button will do, since a hidden one with the same text could not take the
        // click.
        if (button->text() == "Start simulering..." && button->isVisible()) {
            start = button;
        }
    }
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    backend.Host().FlushLayouts();
    // Without a running simulation the wait below would be over at its first look, with no
    // progress window seen.
    ASSERT_EQ(app.GetRunningSimulation(), run);

    // QPointer becomes null when the dialog is deleted, so a later poll does not touch a window
    // that has closed.
    QPointer<QDialog> progress;
    bool halfWay = false;
    QStringList texts;
    // The condition also collects what can only be seen during the run: the window's labels, read
    // once when it first shows, and its bar.
    EXPECT_TRUE(RunUntil([&] {
        for (QDialog* dialog : window.findChildren<QDialog*>()) {
            if (progress.isNull() && dialog->isVisible() && dialog->findChild<QProgressBar*>() != nullptr) {
                progress = dialog;
                for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                    texts << label->text();
                }
            }
        }
        // Any value from 50 up counts: a bar that goes from 48 to 53 between two polls is caught
        // at 53. If the picture can't be saved, halfWay stays false and the next poll tries again.
        if (!progress.isNull() && !halfWay && progress->findChild<QProgressBar*>()->value() >= 50) {
            halfWay = SaveScreenshot(*progress, "page-year-run-half-way.png");
        }
        return app.GetRunningSimulation() == nullptr;
    }));
    EXPECT_TRUE(texts.contains("Årssimulering"));
    EXPECT_TRUE(halfWay);

    CClassRegistry registry;
    // The item classes are registered before the registry is handed to the loader, which reads the
    // file's items by it.
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(result, registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_EQ(file->zoneCount, 1);
    ASSERT_EQ(file->sections.size(), 1u);
    EXPECT_EQ(file->sections[0].name, "Kontor");
    EXPECT_TRUE(std::filesystem::exists(hourly));
    bool told = false;
    // The whole log is searched, as other messages may have been shown before this one.
    for (const CShownMessage& shown : test.MessageBox().GetLog()) {
        told = told || shown.text == "Timeverdier er lagret i tekstfilen " + hourly.string();
    }
    EXPECT_TRUE(told);
    // Exactly one launch is expected, and the assertion also guards the index below. The result's
    // path may stand anywhere among the arguments.
    ASSERT_EQ(test.Launcher().GetLaunches().size(), 1u);
    const CLaunch& launch = test.Launcher().GetLaunches()[0];
    EXPECT_NE(std::find(launch.arguments.begin(), launch.arguments.end(), result.string()),
              launch.arguments.end());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
