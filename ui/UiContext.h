// ui/UiContext.h: what every window of one program shares: event loop, services, titles.
#pragma once

#include "platform/MessageBox.h"
#include "ui/EventLoop.h"
#include "ui/Geometry.h"
#include "ui/ProtectedFiles.h"
#include "ui/UiServices.h"
#include "ui/WindowHost.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One per program (and one per test). Top-level windows are made with it; their controls
// reach it through them.
class CUiContext {
public:
    CUiContext(const CUiServices& services, std::string appTitle);
    CUiContext(const CUiContext&) = delete;
    CUiContext& operator=(const CUiContext&) = delete;

    CEventLoop& Loop() { return loop; }
    const CUiServices& Services() const { return services; }
    IClock& Clock() const { return services.clock; }
    IFileDialogs& FileDialogs() const { return services.fileDialogs; }
    IClipboard& Clipboard() const { return services.clipboard; }
    IHelp& Help() const { return services.help; }
    IProcessLauncher& Launcher() const { return services.launcher; }
    IInstanceDetector& Instances() const { return services.instances; }

    // A message box captioned with the program's title. Without an icon it takes the
    // framework's: an exclamation for OK and OK/Cancel and Retry/Cancel, a question mark for
    // Yes/No and Yes/No/Cancel. No idle processing runs while it is open.
    MessageAnswer ShowMessage(std::string_view text, MessageButtons buttons = MessageButtons::Ok,
                              std::optional<MessageIcon> icon = std::nullopt);

    // While a quiet scope lives, the program works unseen by its user: a message box is not shown
    // but answered as declined (Cancel, else No, else OK), no window takes the focus and no edit's
    // selection moves.
    class CQuietScope {
    public:
        explicit CQuietScope(CUiContext& ui) : ui(ui), wasQuiet(std::exchange(ui.quiet, true)) {}
        ~CQuietScope() { ui.quiet = wasQuiet; }
        CQuietScope(const CQuietScope&) = delete;
        CQuietScope& operator=(const CQuietScope&) = delete;

    private:
        CUiContext& ui;
        bool wasQuiet;
    };
    bool IsQuiet() const { return quiet; }

    // A program that nobody watches (it ends by itself once it has started): a question that
    // cannot be declined does not wait for an answer but takes the one it offers first, and
    // says so in a message box.
    void SetUnattended(bool value) { unattended = value; }
    bool IsUnattended() const { return unattended; }

    const std::string& GetAppTitle() const { return appTitle; }
    // The program's help file, which help paths of pages and dialogs begin with.
    void SetHelpFilePath(std::string path) { helpFilePath = std::move(path); }
    const std::string& GetHelpFilePath() const { return helpFilePath; }

    // The files that a dialog's file, written where the user names it, must not replace: the
    // program's data files and what it has open, listed anew at each call of GetProtectedFiles.
    // None while the program has given no list.
    void SetProtectedFiles(std::function<CProtectedFiles()> list) { protectedFiles = std::move(list); }
    CProtectedFiles GetProtectedFiles() const {
        return protectedFiles ? protectedFiles() : CProtectedFiles();
    }

    void SetHost(IWindowHost* newHost) { host = newHost ? newHost : &nullHost; }
    IWindowHost& Host() const { return *host; }

    // Pixels per 4 horizontal and 8 vertical dialog units.
    void SetDialogBaseUnits(CSize units) { baseUnits = units; }
    CSize GetDialogBaseUnits() const { return baseUnits; }

private:
    CUiServices services;
    std::string appTitle;
    std::string helpFilePath;
    std::function<CProtectedFiles()> protectedFiles;
    CEventLoop loop;
    CNullWindowHost nullHost;
    IWindowHost* host = &nullHost;
    CSize baseUnits{6, 13};
    bool unattended = false;
    bool quiet = false; // while a CQuietScope lives
};

// The icon a message box takes when the caller names none.
constexpr MessageIcon DefaultMessageIcon(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
    case MessageButtons::RetryCancel:
        return MessageIcon::Warning;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
    case MessageButtons::YesNoCancel:
        return MessageIcon::Question;
    }
    return MessageIcon::Warning;
}
