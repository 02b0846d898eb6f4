// The main program on the screen as a user meets it: its first window, its menus and keys, the
// About dialog, a run's progress window, and closing it, which ends the program's loop.
#include "QtMainProgramFixture.h"

#include "app/RunningDlg.h"
#include "simulation/SimPage.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>

namespace TERVAK_TEST_UNIT {

namespace {

// Both expectations multiply by 2 before dividing by 3, because 2 / 3 on its own is 0 in integers.
// A free area of 1200 by 900 must give a window of 800 by 600.
TEST_F(QtMainProgram, TheFirstWindowTakesTwoThirdsOfTheScreenCentred) {
    QMainWindow& window = Start();
    const QRect free = window.screen()->availableGeometry();
    EXPECT_EQ(window.geometry().size(), free.size() * 2 / 3);
    // Halving odd sizes can move a centre by a pixel, so the horizontal and vertical offsets
    // together may come to 2.
    EXPECT_LE((window.geometry().center() - free.center()).manhattanLength(), 2);
    EXPECT_EQ(app.GetMainWnd()->GetWindowPlacement().normalPosition.Width(), free.width() * 2 / 3);
    EXPECT_EQ(window.windowTitle(), "NyFil - TERVAK");
}

// The expected texts hold the menu strings whole: the ampersand marks the access key, and what
// follows the tab is the shortcut's text. A change to a caption, its shortcut text or its place in
// the menu has to be made here too.
TEST_F(QtMainProgram, TheMenusShowTheirCommandsWithShortcutsGreysAndChecks) {
    QMainWindow& window = Start();
    const QList<QAction*> top = window.menuBar()->actions();
    QStringList titles;
    for (QAction* action : top) {
        titles << action->text();
    }
    // The extra parentheses keep the commas inside the braces from being taken as separate
    // arguments of the macro.
    EXPECT_EQ(titles, (QStringList{"&Fil", "&Rediger", "&Legg inn", "&Vis", "&Hjelp"}));
    EXPECT_EQ(Texts(*top[0]->menu()),
              (QStringList{"&Ny\tCtrl+N", "&Åpne...\tCtrl+O", "&Lagre\tCtrl+S", "Lagre som...",
                           "Lagre som versjon 5.012 fil", "-", "Legg til soner fra &fil...",
                           "Automatisk lagring ved simulering", "-", "Importer fra XML-fil",
                           "&Eksporter til XML-fil", "Eksporter i txi-format (v 7)", "Importer fra &BRELK...",
                           "Importer fra &Klarnevik...", "-", "Nylig brukt fil", "-", "Avslutt"}));
    EXPECT_EQ(Texts(*top[4]->menu()), (QStringList{"&Innholdsfortegnelse\tF1", "Om TERVAK..."}));

    // The test makes an idle pass by hand before it reads which commands are enabled, and another
    // after the trigger below, before it reads the check mark.
    app.OnIdle(0);
    EXPECT_TRUE(MenuAction(window, "&Åpne...\tCtrl+O")->isEnabled());
    EXPECT_FALSE(MenuAction(window, "Klipp ut\tCtrl-X")->isEnabled());
    EXPECT_TRUE(MenuAction(window, "Rom/&Sone")->isEnabled());
    EXPECT_FALSE(MenuAction(window, "&Fasade")->isEnabled());
    EXPECT_FALSE(MenuAction(window, "Nylig brukt fil")->isEnabled());
    QAction* autoSave = MenuAction(window, "Automatisk lagring ved simulering");
    EXPECT_FALSE(autoSave->isChecked());
    autoSave->trigger();
    app.OnIdle(0);
    EXPECT_TRUE(autoSave->isChecked());
    // The choice must be in the settings as soon as the command has run, while the program is
    // still open.
    EXPECT_EQ(test.App().Settings().GetString("Settings", "AutoSave"), "Yes");
    // popup returns at once, where exec would hold the test until the menu closed. The wait that
    // follows lets Qt draw the menu before its picture is taken.
    top[0]->menu()->popup(window.mapToGlobal(QPoint(10, 10)));
    QTest::qWait(50);
    EXPECT_TRUE(SaveScreenshot(*top[0]->menu(), "main-program-file-menu.png"));
    top[0]->menu()->close();
    EXPECT_TRUE(SaveScreenshot(window, "main-program.png"));
}

// What a user meets first: the tree with the climate element selected and the project open down
// to its energy supply, the climate page showing the first location, the toolbar with its icons.
TEST_F(QtMainProgram, StartsWithTheTreeTheClimatePageAndTheToolbar) {
    // The climate files have to be there before Start, since the tree and the list of locations
    // are checked as the start left them.
    WriteTestClimate();
    QMainWindow& window = Start();
    EXPECT_EQ(window.windowTitle(), "NyFil - TERVAK");
    auto* tree = window.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // The count is asserted, not just expected, because the lines below use both top items without
    // asking whether they exist.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Oslo");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), "Energiforsyning");
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());

    // The window can hold several combo boxes, so only a visible one counts. The loop runs on
    // after a hit; with more than one visible, the last would be taken.
    QComboBox* locations = nullptr;
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->isVisible()) {
            locations = combo;
        }
    }
    ASSERT_NE(locations, nullptr);
    EXPECT_EQ(locations->currentText(), "Oslo");
    EXPECT_EQ(locations->count(), 3);

    auto* bar = window.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // The 38 includes the separators, which Qt also keeps as actions. The loop below therefore
    // lets a separator pass without a hint, and names a failing button by the number in its data.
    EXPECT_EQ(bar->actions().size(), 38);
    EXPECT_FALSE(bar->actions()[0]->icon().isNull());
    EXPECT_EQ(bar->actions()[2]->toolTip(), "Lagre prosjektet (Ctrl+S)");
    for (QAction* action : bar->actions()) {
        EXPECT_TRUE(action->isSeparator() || !action->toolTip().isEmpty()) << action->data().toInt();
    }
    app.OnIdle(0);
    EXPECT_TRUE(SaveScreenshot(window, "main-program-start.png"));
    // With the climate written, the start must not have put up a single message.
    EXPECT_EQ(test.MessageBox().GetLog().size(), 0u);
}

// Commands are reached here in three ways: F1 and Ctrl+E as key presses sent to the main window,
// and About through its menu action.
TEST_F(QtMainProgram, KeysReachTheirCommandsAndAboutShowsTheEmblemAndVersion) {
    QMainWindow& window = Start();
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/climate.htm"})
        << "the topic of the page shown at the start, the climate element's";

    // A modal dialog holds its caller until it is closed, so the helper is given the opening, the
    // checks and the closing key together and the checks run while the dialog stands.
    WithModalDialog([&window] { QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier); },
                    [](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), "Ekspertverdier"); },
                    Qt::Key_Escape);

    WithModalDialog([&window] { MenuAction(window, "Om TERVAK...")->trigger(); },
                    [](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "TERVAK");
                        QStringList texts;
                        const QLabel* emblem = nullptr;
                        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                            texts << label->text();
                            // A label that shows only text has a null pixmap, which is how the
                            // emblem is told from the other labels.
                            if (!label->pixmap().isNull()) {
                                emblem = label;
                            }
                        }
                        EXPECT_TRUE(texts.contains("6.017"));
                        EXPECT_TRUE(texts.contains("Versjon:"));
                        // A failed assertion here leaves only the lambda, not the whole test. It
                        // also requires the lambda to return nothing.
                        ASSERT_NE(emblem, nullptr);
                        // The program's own drawing, not the grey box of a picture nobody registered.
                        const QImage picture = emblem->pixmap().toImage();
                        EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2),
                                  QColor(236, 236, 236));
                        EXPECT_TRUE(SaveScreenshot(dialog, "about.png"));
                    },
                    Qt::Key_Return);
    EXPECT_EQ(test.MessageBox().GetLog().size(), 0u);
}

// The example office's year run, started through the program's run host as a run page's button
// starts it: the progress window stands without a caption in front of the main window, Qt's loop
// steps the run, and the window is gone once the result is written and the viewer started.
TEST_F(QtMainProgram, TheProgressWindowShowsTheYearRunUntilItHasEnded) {
    WriteTestClimate();
    QMainWindow& window = Start();
    // The pointer turns null by itself if the dialog is destroyed, so the checks made during and
    // after the run ask for null before they touch the window.
    QPointer<QDialog> progress = StartExampleYearRun(window);
    ASSERT_FALSE(progress.isNull());
    EXPECT_TRUE(progress->windowFlags() & Qt::FramelessWindowHint);
    const QImage picture = progress->grab().toImage();
    const QColor frame = progress->palette().color(QPalette::Shadow);
    // Two opposite corners are enough to touch all four edges: the first lies on the top and left,
    // the second on the bottom and right.
    for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)}) {
        EXPECT_EQ(picture.pixelColor(corner).rgb(), frame.rgb()) << "a frame of its own at " << corner.x() << "," << corner.y();
    }
    auto* bar = progress->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList texts;
    for (const QLabel* label : progress->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("Årssimulering"));
    // The last value seen is kept to catch a bar that goes backwards: after 40 and 55, a 54 sets
    // dropped, and it stays set whatever follows.
    int shown = 0;
    bool dropped = false;
    bool halfWay = false;
    EXPECT_TRUE(RunUntil([&] {
        if (!progress.isNull() && progress->isVisible()) {
            dropped = dropped || bar->value() < shown;
            shown = bar->value();
            // The picture is taken at the first value seen from 50 up, so a step from 48 to 52
            // also counts. If saving fails, halfWay stays false and the next look tries again.
            if (!halfWay && shown >= 50) {
                halfWay = SaveScreenshot(*progress, "year-run-half-way.png");
            }
        }
        // The wait ends when the program no longer holds a running simulation, not when the bar is
        // full.
        return app.GetRunningSimulation() == nullptr;
    }));
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(halfWay);
    EXPECT_TRUE(progress.isNull() || !progress->isVisible());
    EXPECT_EQ(test.Launcher().GetLaunches().size(), 1u);
}

// Closing the window asks first and keeps it; the button's Yes stops the run at its next step.
TEST_F(QtMainProgram, AStopConfirmedInTheProgressWindowEndsTheRunWithoutResults) {
    WriteTestClimate();
    QMainWindow& window = Start();
    // The run is held until the stop is confirmed: an optimised build could otherwise end the
    // whole year before the click reaches it.
    test.Ui().Loop().SetIdleHandler([](long) { return false; });
    QPointer<QDialog> progress = StartExampleYearRun(window);
    ASSERT_FALSE(progress.isNull());
    // The answer is queued before the close, because the question is put while the window is
    // handling it.
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    progress->close();
    QTest::qWait(50);
    EXPECT_TRUE(progress->isVisible());
    // The same run must still be current after the No, not merely some run.
    EXPECT_EQ(app.GetRunningSimulation(), yearRun);
    auto* button = progress->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Avbryt simulering");
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    QTest::mouseClick(button, Qt::LeftButton);
    // The program's own idle work is put back after the click. Without it the run would take no
    // further step, never notice the stop, and the wait below would fail.
    test.Ui().Loop().SetIdleHandler([this](long count) { return app.OnIdle(count); });
    EXPECT_TRUE(RunUntil([&] { return app.GetRunningSimulation() == nullptr; }));
    EXPECT_TRUE(progress.isNull() || !progress->isVisible());
    EXPECT_TRUE(test.Launcher().GetLaunches().empty());
    EXPECT_FALSE(std::filesystem::exists(yearRun->GetOutputPath()));
    // The log already holds importMessages entries from before the questions, and the No and the
    // Yes add one each. With one earlier message the size is 3 and the first question stands at
    // index 1.
    ASSERT_EQ(test.MessageBox().GetLog().size(), importMessages + 2u);
    EXPECT_EQ(test.MessageBox().GetLog()[importMessages].text, CRunningDlg::kCancelQuestion);
}

// Closing ends Qt's loop however the user closes, and whether the save question comes or not;
// the settings are written afterwards.
TEST(QtMainProgramClose, RunReturnsOnceTheWindowIsClosed) {
    struct Case {
        const char* name;
        bool byMenu;
        bool modified;
    };
    const Case cases[] = {{"close box", false, false},
                          {"close box, changed project", false, true},
                          {"Avslutt", true, false},
                          {"Avslutt, changed project", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own context, backend and program. They are destroyed in reverse
        // order, so the program goes before the backend and context it was built on.
        CUiTestContext test;
        CQtBackend backend(test.Ui());
        CTERVAKApp app(test.App(), test.Ui());
        // RunProgram does not return until the loop ends, so the closing must be set up beforehand
        // and happen from inside the loop.
        const COnce close(100, [&] {
            backend.Host().FlushLayouts();
            auto* window = qobject_cast<QMainWindow*>(backend.Host().WidgetOf(*app.GetMainWnd()));
            ASSERT_NE(window, nullptr);
            // The flag is set in both directions, so the case does not depend on how the start
            // left the project.
            app.GetDocument()->SetModifiedFlag(c.modified);
            if (c.modified) {
                // An answer is queued only where the question is due; one left over would fail the
                // count of remaining answers below.
                test.MessageBox().QueueAnswer(MessageAnswer::No);
            }
            if (c.byMenu) {
                for (QAction* action : window->menuBar()->findChildren<QAction*>()) {
                    if (action->text() == "Avslutt") {
                        action->trigger();
                    }
                }
            } else {
                window->close();
            }
        });
        bool hung = false;
        // If closing does not end the loop, this ends it with code 1, so the case fails instead of
        // blocking the tests that follow.
        const COnce rescue(10000, [&hung] {
            hung = true;
            QCoreApplication::exit(1);
        });
        EXPECT_EQ(app.RunProgram(CCommandLineInfo(), [&backend] { backend.Run(); }), 0);
        EXPECT_FALSE(hung);
        EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
        // A start without data files ends on the missing municipality list.
        const std::string list = (test.App().Paths().GetDataFolder() / "kommunenr2020.xml").string();
        ASSERT_FALSE(test.MessageBox().GetLog().empty());
        // The last message tells the cases apart. For a changed project the save question comes
        // after the start's message; for an unchanged one the start's message is still last, so
        // nothing was asked.
        EXPECT_EQ(test.MessageBox().GetLog().back().text,
                  c.modified ? "Lagre forandringer i NyFil?"
                             : "Kan ikke lese data fra '" + list + "': filen finnes ikke.");
        // The default of 0 would come back if no window position had been written.
        EXPECT_NE(test.App().Settings().GetInt("Window", "right", 0), 0);
        // Objects marked for later deletion are normally removed by the running loop, which has
        // ended. They are deleted here, while the program and backend still exist and before the
        // next case starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
