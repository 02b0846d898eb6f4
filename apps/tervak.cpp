// apps/tervak.cpp: the main program: the real services, the application context and the Qt backend.
#include "app/InstanceLock.h"
#include "app/TERVAKApp.h"
#include "app/UnattendedMessageBox.h"
#include "platform/AppContext.h"
#include "platform/FileIO.h"
#include "platform/IniSettings.h"
#include "platform/SpawnProcessLauncher.h"
#include "platform/SystemClock.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtApplication.h"
#include "qt/QtBackend.h"
#include "qt/QtHelp.h"
#include "qt/QtServices.h"
#include "shell/CommandLineInfo.h"

#include <iostream>
#include <span>
#include <string>

namespace {

constexpr const char* kProgramTitle = "TERVAK";
constexpr const char* kHelpFileName = "TERVAK.chm";

} // namespace

int main(int argc, char** argv) {
    LetOversizeWritesFail();       // a save past the file-size limit fails and says so
    CQtApplication qt(argc, argv); // takes Qt's own options out of argv
    const CCommandLineInfo commandLine =
        CCommandLineInfo::Parse(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));

    const CEnvironment environment = CEnvironment::FromProcess();
    const CDataPaths paths(environment);
    CIniSettings userSettings(paths.GetUserSettingsFile(SettingsFile::Main));
    CIniSettings machineSettings(CDataPaths::GetMachineSettingsFile());
    CLayeredSettings settings(userSettings, machineSettings);
    CSystemClock clock;
    CSpawnProcessLauncher launcher;
    CInstanceLock instances(paths.GetLockFolder());
    std::string error;
    const bool registered = instances.Hold(kProgramTitle, error);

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
    ui.SetUnattended(commandLine.exitAfterStart);
    ui.SetHelpFilePath(FindHelpFile(paths, kHelpFileName).string());
    CQtBackend backend(ui);
    RegisterProgramArtwork(backend.Images());
    CTERVAKApp app(context, ui);
    if (!registered) {
        app.SetUnregistered(error); // other copies cannot see this one
    }
    const int status = app.RunProgram(commandLine, [&backend] { backend.Run(); });
    return status == 0 && unattended.MetError() ? 1 : status;
}
