// tests/qt/QtMainProgramFixture.h: the main program as its main() puts it together, on test doubles
// for the services, shown by the Qt backend.
#pragma once

#include "ProgramDataFiles.h"
#include "QtUiFixture.h"

#include "app/CommandLineInfo.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/EpwLocation.h"
#include "reference/SyntheticOslo.h"
#include "ui/FrameWnd.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <fstream>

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
    QMainWindow& Start() {
        EXPECT_TRUE(app.InitInstance(CCommandLineInfo()));
        backend.Host().FlushLayouts();
        auto* window = qobject_cast<QMainWindow*>(backend.Host().WidgetOf(*app.GetMainWnd()));
        if (window == nullptr) {
            throw std::logic_error("the main window has no widget");
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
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
    // Runs `inspect` on the modal dialog that `open` opens, then closes it with `key`.
    template <class Open, class Inspect>
    static void WithModalDialog(Open open, Inspect inspect, Qt::Key key) {
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            poll.stop();
            seen = true;
            inspect(*dialog);
            QTest::keyClick(dialog, key);
        });
        poll.start(20);
        open();
        EXPECT_TRUE(seen);
    }

    CUiTestContext test;
    CQtBackend backend{test.Ui()};
    CTERVAKApp app{test.App(), test.Ui()};
};
