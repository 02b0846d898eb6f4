// tests/qt/QtMainProgramFixture.h: the main program as its main() puts it together, on test doubles
// for the services, shown by the Qt backend.
#pragma once

#include "ProgramDataFiles.h"
#include "QtUiFixture.h"

#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/EpwLocation.h"
#include "reference/SyntheticOslo.h"
#include "shell/CommandLineInfo.h"
#include "simulation/SimPage.h"
#include "ui/FrameWnd.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

// Runs `action` once, `milliseconds` after Qt's loop next runs; never after the timer is gone.
class COnce {
public:
    template <class F> COnce(int milliseconds, F action) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, action);
        timer.start(milliseconds);
    }

private:
    QTimer timer;
};

// Starts `app` with a new project and shows its main window through `backend`.
inline QMainWindow& StartMainProgram(CTERVAKApp& app, CQtBackend& backend) {
    EXPECT_TRUE(app.InitInstance(CCommandLineInfo()));
    backend.Host().FlushLayouts();
    auto* window = qobject_cast<QMainWindow*>(backend.Host().WidgetOf(*app.GetMainWnd()));
    if (window == nullptr) {
        throw std::logic_error("the main window has no widget");
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return *window;
}

// The program as its main() puts it together, on test doubles for the services, with a
// component database and a climate file in its data folder.
class QtMainProgram : public ::testing::Test {
protected:
    QtMainProgram() {
        WriteProgramDataFiles(test.App().Paths());
        RegisterProgramArtwork(backend.Images());
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The climate file as make-test-climate writes it: the synthetic "Oslo", then two EPW years.
    void WriteTestClimate() {
        CClimateList::Locations locations;
        locations.push_back(MakeSyntheticOslo(1));
        const std::filesystem::path weather = std::filesystem::path(TERVAK_SHARED_DIR) / "data" / "weather";
        const std::pair<const char*, const char*> sources[] = {
            {"Denver", "USA_CO_Denver.Intl.AP.725650_TMY3.epw"},
            {"Chicago", "USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw"}};
        for (const auto& [name, file] : sources) {
            std::ifstream in(weather / file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string error;
            if (auto location = ReadEpwLocation(text, name, error)) {
                locations.push_back(std::move(location));
            }
        }
        WriteFile(test.App().Paths().ResolveDataFile(std::string(kClimateFileName)),
                  CClimateList::Store(locations));
    }
    // Starts the program with a new project and shows its window.
    QMainWindow& Start() { return StartMainProgram(app, backend); }
    static QAction* MenuAction(QMainWindow& window, const QString& text) {
        for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
    static QStringList Texts(const QMenu& menu) {
        QStringList texts;
        for (QAction* action : menu.actions()) {
            texts << (action->isSeparator() ? "-" : action->text());
        }
        return texts;
    }

    // The example office imported and its year run started as from a user's input, after which
    // the idle processing runs; the result goes into the test's output folder. The progress
    // window, once it is shown.
    QPointer<QDialog> StartExampleYearRun(QMainWindow& window) {
        if (!app.GetDocument()->ImportXml(
                (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "kontor.xml").string())) {
            throw std::logic_error("the example did not import");
        }
        importMessages = test.MessageBox().GetLog().size();
        for (const auto& child : app.GetDocument()->GetProject()->GetChildren()) {
            if (auto* run = dynamic_cast<CSimPage*>(child.get()); run && run->GetNameText() == "Årssimulering") {
                yearRun = run;
            }
        }
        if (yearRun == nullptr) {
            throw std::logic_error("the example has no year run");
        }
        // A file of the test's own: ctest runs the tests of a program side by side.
        const std::string testName = testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::filesystem::path result =
            OutputPath(std::string("kontor-year-run-").append(testName).append(".tvo"));
        std::filesystem::remove(result);
        yearRun->SetOutputPath(result.string());
        test.Ui().Loop().Post([this] { yearRun->Start(app.GetRunHost()); });
        backend.Host().FlushLayouts();
        QPointer<QDialog> found;
        const bool shown = QTest::qWaitFor([&] {
            for (QDialog* dialog : window.findChildren<QDialog*>()) {
                if (dialog->isVisible() && dialog->parentWidget() == &window) {
                    found = dialog;
                }
            }
            return !found.isNull();
        });
        EXPECT_TRUE(shown);
        return found;
    }
    // Runs Qt's loop as the program runs it, one idle step after the other without a pause,
    // until `done` holds (false after four minutes: a whole year under the sanitizers on a loaded
    // machine).
    template <class F> static bool RunUntil(F done) {
        constexpr qint64 kDeadline = 240000; // [ms]
        QEventLoop loop;
        QElapsedTimer clock;
        QTimer poll;
        bool met = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            met = done();
            if (met || clock.elapsed() > kDeadline) {
                loop.quit();
            }
        });
        clock.start();
        poll.start(20);
        loop.exec();
        return met;
    }

    CUiTestContext test;
    CQtBackend backend{test.Ui()};
    CTERVAKApp app{test.App(), test.Ui()};
    CSimPage* yearRun = nullptr; // of the imported example
    // Boxes shown until the example was imported: its import says which items the program's
    // database lacks.
    std::size_t importMessages = 0;
};
