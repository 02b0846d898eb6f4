// apps/tervak-viewer.cpp: the result viewer: the real services, the application context and the Qt
// backend.
#include "app/InstanceLock.h"
#include "app/UnattendedMessageBox.h"
#include "platform/AppContext.h"
#include "platform/IniSettings.h"
#include "platform/SpawnProcessLauncher.h"
#include "platform/SystemClock.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtApplication.h"
#include "qt/QtBackend.h"
#include "qt/QtHelp.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtFontChooser.h"
#include "qt/QtPrinterService.h"
#include "qt/QtServices.h"
#include "qt/QtVectorPicture.h"
#include "shell/CommandLineInfo.h"
#include "viewer/PageLayout.h"
#include "viewer/TERVAKViewerApp.h"


#include <iostream>
#include <span>

namespace {

constexpr const char* kProgramTitle = "TERVAK Viewer";
constexpr const char* kHelpFileName = "TERVAKViewer.chm";

} // namespace

int main(int argc, char** argv) {
    CQtApplication qt(argc, argv); // takes Qt's own options out of argv
    const CCommandLineInfo commandLine =
        CCommandLineInfo::Parse(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));

    const CEnvironment environment = CEnvironment::FromProcess();
    const CDataPaths paths(environment);
    // The machine-wide values are the main program's.
    CIniSettings userSettings(paths.GetUserSettingsFile(SettingsFile::Viewer));
    CIniSettings machineSettings(CDataPaths::GetMachineSettingsFile());
    CLayeredSettings settings(userSettings, machineSettings);
    CSystemClock clock;
    CSpawnProcessLauncher launcher;
    CInstanceLock instances(paths.GetLockFolder());

    CQtServices services(clock, launcher, instances);
    services.FileDialogs().RememberFoldersIn(settings);
    // A start that ends by itself has nobody to answer its message boxes.
    CUnattendedMessageBox unattended(std::cerr);
    const CUiServices& desktop = services.Services();
    IMessageBox& messages = commandLine.exitAfterStart ? unattended : desktop.messageBox;
    const CUiServices uiServices{desktop.clock, messages,         desktop.fileDialogs, desktop.clipboard,
                                 desktop.help,  desktop.launcher, desktop.instances,   desktop.imageDecoder};
    CAppContext context(clock, messages, launcher, settings, paths);
    CUiContext ui(uiServices, kProgramTitle);
    ui.SetHelpFilePath(FindHelpFile(paths, kHelpFileName).string());
    CQtBackend backend(ui);
    RegisterViewerArtwork(backend.Images());
    // The view lays its pages out with the screen's text metrics at its own scale.
    CQtMeasuringCanvas measuring(backend.Images(), kScreenUnitsPerInch);
    CQtVectorPicture pictures(backend.Images());
    CQtPrinterService printer(ui, backend.Printing());
    CQtFontChooser fontChooser(backend.Host(), ui.Loop());
    CTERVAKViewerApp app(context, ui, {measuring.Canvas(), pictures, printer, fontChooser});
    const int status = app.RunProgram(commandLine, [&backend] { backend.Run(); });
    return status == 0 && unattended.MetError() ? 1 : status;
}
