// ui/UiTestContext.h: a UI context made of test doubles, with a scripted user.
#pragma once

#include "platform/TestContext.h"
#include "ui/Clipboard.h"
#include "ui/Help.h"
#include "ui/ImageDecoder.h"
#include "ui/InstanceDetector.h"
#include "ui/ScriptedFileDialogs.h"
#include "ui/UiContext.h"
#include "ui/UserDriver.h"
#include "ui/UserScript.h"

#include <memory>
#include <string>

// Every test makes its own: the platform's test context (manual clock, scripted message boxes,
// recording launcher, settings and data paths in memory) and, for the user interface,
// scripted file dialogs, a clipboard in memory, recording help, an instance detector as told,
// and a user script as the event loop's input. The help file is "TERVAK.chm".
class CUiTestContext {
public:
    explicit CUiTestContext(std::string appTitle = "TERVAK");

    CUiContext& Ui() { return *ui; }
    CAppContext& App() { return platform.Context(); }
    CManualClock& Clock() { return platform.Clock(); }
    CScriptedMessageBox& MessageBox() { return platform.MessageBox(); }
    CRecordingProcessLauncher& Launcher() { return platform.Launcher(); }
    CScriptedFileDialogs& FileDialogs() { return fileDialogs; }
    CMemoryClipboard& Clipboard() { return clipboard; }
    CRecordingHelp& Help() { return help; }
    CFakeInstanceDetector& Instances() { return instances; }
    CUserScript& Script() { return *script; }

    // A step of the scripted user.
    void Then(std::function<void(CUserDriver&)> step) { script->Then(std::move(step)); }
    // A driver on the active window.
    CUserDriver User() { return CUserDriver(*ui); }

private:
    CTestContext platform;
    CScriptedFileDialogs fileDialogs;
    CMemoryClipboard clipboard;
    CRecordingHelp help;
    CFakeInstanceDetector instances;
    CNoImageDecoder imageDecoder;
    std::unique_ptr<CUiContext> ui;
    std::unique_ptr<CUserScript> script;
};
