// The application's tests: contexts of test doubles with a shared log, data files, projects.
#pragma once

#include "platform/AppContext.h"
#include "platform/ManualClock.h"
#include "platform/MemorySettings.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/TemporaryFolder.h"
#include "ui/Clipboard.h"
#include "ui/Help.h"
#include "ui/ImageDecoder.h"
#include "ui/InstanceDetector.h"
#include "ui/ScriptedFileDialogs.h"
#include "ui/UiContext.h"
#include "ui/UserDriver.h"
#include "ui/UserScript.h"

#include "app/TERVAKApp.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CZone;

namespace app_test {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const Bytes& bytes);

// Settings in memory that log every lookup as "<store> <section>/<key>".
class CLoggingSettings : public CMemorySettings {
public:
    CLoggingSettings(std::string store, std::vector<std::string>& log) : store(std::move(store)), log(log) {}
    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;

private:
    std::string store;
    std::vector<std::string>& log;
};

// The scripted message box, logging each box as "message <text>" in the same log.
class CLoggingMessageBox : public IMessageBox {
public:
    CLoggingMessageBox(CScriptedMessageBox& answers, std::vector<std::string>& log)
        : answers(answers), log(log) {}
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon icon) override;

private:
    CScriptedMessageBox& answers;
    std::vector<std::string>& log;
};

// A home folder of its own (data folder made, the municipality lists installed in its machine-wide
// data folder "share/TERVAK"), a manual clock, scripted message boxes and file dialogs, logged
// settings, an instance detector as told and a user script as the loop's input.
// The log holds settings lookups and message boxes in the order they happened.
class CAppTestContext {
public:
    // With `sharedHome`, another copy of the program on the home folder of another context that
    // outlives this one: the same files, services of its own. With `sharedClipboard`, the
    // clipboard of the desktop both copies run on, in place of one of its own.
    explicit CAppTestContext(const std::optional<std::filesystem::path>& sharedHome = std::nullopt,
                             CMemoryClipboard* sharedClipboard = nullptr);
    CAppTestContext(const CAppTestContext&) = delete;
    CAppTestContext& operator=(const CAppTestContext&) = delete;

    CAppContext& App() { return *app; }
    CUiContext& Ui() { return *ui; }
    CManualClock& Clock() { return clock; }
    CScriptedMessageBox& MessageBox() { return messages; }
    CRecordingProcessLauncher& Launcher() { return launcher; }
    CScriptedFileDialogs& FileDialogs() { return fileDialogs; }
    CFakeInstanceDetector& Instances() { return instances; }
    CRecordingHelp& Help() { return help; }
    CMemoryClipboard& Clipboard() { return *clipboardInUse; }
    CMemorySettings& UserSettings() { return userSettings; }
    CMemorySettings& MachineSettings() { return machineSettings; }
    const CDataPaths& Paths() const { return *paths; }
    const std::filesystem::path& Home() const { return homePath; }
    std::vector<std::string>& Log() { return log; }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const;
    void Then(std::function<void(CUserDriver&)> step) { script->Then(std::move(step)); }
    // A step the user takes while the program works (CUserScript::WhileBusy).
    void WhileBusy(std::function<void(CUserDriver&)> step) { script->WhileBusy(std::move(step)); }
    // Steps of the scripted user not taken yet.
    std::size_t PendingSteps() const { return script->Pending(); }

    // A component database with one default item per list, and a climate file with the
    // locations "Oslo" and "Bergen", in the data folder under their default names.
    void WriteDataFiles();

private:
    void InstallMunicipalityLists();

    std::optional<CTemporaryFolder> ownHome;
    std::filesystem::path homePath;
    std::vector<std::string> log;
    CManualClock clock;
    CScriptedMessageBox messages;
    CLoggingMessageBox loggingMessages{messages, log};
    CRecordingProcessLauncher launcher;
    CLoggingSettings userSettings{"user", log};
    CLoggingSettings machineSettings{"machine", log};
    CLayeredSettings settings{userSettings, machineSettings};
    std::unique_ptr<CDataPaths> paths;
    std::unique_ptr<CAppContext> app;
    CScriptedFileDialogs fileDialogs;
    CMemoryClipboard clipboard;
    CMemoryClipboard* clipboardInUse = &clipboard;
    CRecordingHelp help;
    CFakeInstanceDetector instances;
    CNoImageDecoder imageDecoder;
    std::unique_ptr<CUiContext> ui;
    std::unique_ptr<CUserScript> script;
};

// An application on `test`, started with `file` on its command line (a new project without one);
// the start is expected to succeed.
std::unique_ptr<CTERVAKApp> StartApp(CAppTestContext& test, const std::string& file = {});

// The started application's document.
CTERVAKDoc& DocumentOf(CTERVAKApp& app);

// Writes a project with one zone named `zoneName` to `path` with a program of its own on `test`,
// which ends before this returns; the bytes of the file.
Bytes WriteProject(CAppTestContext& test, const std::filesystem::path& path,
                   const std::string& zoneName = "Stue");

// Whether another opening could lock the file at `path` for writing now.
bool IsLockedElsewhere(const std::filesystem::path& path);

// The zones of the document's project, in child order.
std::vector<CZone*> ZonesOf(const CTERVAKDoc& document);

// Whether every element of the document's two trees has an id of its own.
bool HasUniqueIds(CTERVAKDoc& document);

} // namespace app_test
