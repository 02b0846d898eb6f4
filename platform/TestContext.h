// platform/TestContext.h: a fresh application context over test doubles, for the tests of every folder.
#pragma once

#include "platform/AppContext.h"
#include "platform/ManualClock.h"
#include "platform/MemorySettings.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/TemporaryFolder.h"

#include <filesystem>

// Owns a manual clock, a scripted message box, a recording launcher, in-memory user and
// machine-wide settings, and a temporary home folder that the data paths point into (the
// machine-wide data folder too: "share/TERVAK" in it, not made); the data folder exists from the
// start. The home folder and all in it are removed on destruction.
class CTestContext {
public:
    CTestContext();
    CTestContext(const CTestContext&) = delete;
    CTestContext& operator=(const CTestContext&) = delete;

    CAppContext& Context() { return context; }
    CManualClock& Clock() { return clock; }
    CScriptedMessageBox& MessageBox() { return messageBox; }
    CRecordingProcessLauncher& Launcher() { return launcher; }
    CMemorySettings& UserSettings() { return userSettings; }
    CMemorySettings& MachineSettings() { return machineSettings; }
    const CDataPaths& Paths() const { return paths; }
    // The temporary home folder.
    const std::filesystem::path& GetHome() const { return home.GetPath(); }

private:
    CTemporaryFolder home;
    CManualClock clock;
    CScriptedMessageBox messageBox;
    CRecordingProcessLauncher launcher;
    CMemorySettings userSettings;
    CMemorySettings machineSettings;
    CLayeredSettings settings{userSettings, machineSettings};
    CDataPaths paths;
    CAppContext context{clock, messageBox, launcher, settings, paths};
};
