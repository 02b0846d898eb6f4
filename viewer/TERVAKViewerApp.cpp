// viewer/TERVAKViewerApp.cpp: the viewer's start-up in its fixed order, shut-down and placement.
#include "viewer/TERVAKViewerApp.h"

#include "platform/AppContext.h"
#include "platform/DataFileSettings.h"
#include "platform/DataPaths.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "shell/WindowPlacementSettings.h"
#include "ui/ProgramDataFiles.h"
#include "ui/SaveFailureText.h"
#include "ui/UiContext.h"
#include "ui/UserFileWrites.h"
#include "viewer/FontDlg.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/TERVAKOutputView.h"

#include <cerrno>

CTERVAKViewerApp::CTERVAKViewerApp(CAppContext& context, CUiContext& ui, const CViewerServices& services)
    : context(context), ui(ui), services(services), document(ui),
      recentFiles(context.Settings(), kRecentFileCount) {
    ui.Loop().SetIdleHandler([this](long count) { return OnIdle(count); });
    ui.SetProtectedFiles([this] { return GetProtectedFiles(); });
    AddCommands();
}

CTERVAKViewerApp::~CTERVAKViewerApp() {
    ui.Loop().SetIdleHandler({});
    ui.SetProtectedFiles({});
    CloseWindow();
}

// The main program's files are read from its settings at each print: it may have moved them.
CProtectedFiles CTERVAKViewerApp::GetProtectedFiles() const {
    CProtectedFiles files = ProgramFiles(SettingsFile::Viewer, context.Settings(), context.Paths());
    files.Add("resultatfilen", document.GetPathName());
    return files;
}

int CTERVAKViewerApp::RunProgram(const CCommandLineInfo& commandLine, const std::function<void()>& runLoop) {
    if (!InitInstance(commandLine)) {
        ExitInstance();
        return 1;
    }
    if (commandLine.exitAfterStart) {
        ui.Loop().Post([this] { ui.Loop().Quit(); });
    }
    runLoop();
    return ExitInstance();
}

bool CTERVAKViewerApp::InitInstance(const CCommandLineInfo& commandLine) {
    recentFiles.ReadList();
    LoadFonts();
    CreateFrame();
    if (!commandLine.fileName.empty() && !OpenDocumentFile(commandLine.fileName)) {
        return false;
    }
    LoadSettings();
    ShowMainWindow();
    return true;
}

// The user's "Font File", else the machine-wide one, else the default name in the data folder.
// A missing file is silent: the defaults apply and nothing is written.
void CTERVAKViewerApp::LoadFonts() {
    fontFilePath = context.Paths().ResolveDataFile(GetDataFileName(context.Settings(), kFontFileSetting));
    if (!ReadFontFile(fontFilePath, fonts)) {
        fonts = DefaultFontRecords();
    }
}

// The window stays hidden until start-up has placed it.
void CTERVAKViewerApp::CreateFrame() {
    mainFrame = std::make_unique<COutputChildFrame>(ui, *this, services);
    mainFrame->ShowWindow(false);
    mainFrame->Create();
    ApplyFonts();
    document.Attach(mainFrame.get(), mainFrame->GetView());
    ui.Loop().SetMainWindow(mainFrame.get());
    UpdateFrameTitle();
}

void CTERVAKViewerApp::OnFonts() {
    CFontDlg dialog(ui, services.fontChooser, fonts, mainFrame.get());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    fonts = dialog.GetFonts();
    WriteFonts();
    ApplyFonts();
}

// The font file is the viewer's own to replace, wherever the settings put it, unless that is
// the place of another file the programs keep.
void CTERVAKViewerApp::WriteFonts() {
    CProtectedFiles places = GetProtectedFiles();
    places.Remove(kFontFileWhat);
    const CUserFileWrites writing(kFileNotSavedText, places,
                                  CNamedFile{std::string(kFontFileWhat), fontFilePath});
    if (writing.IsRefused()) {
        ui.ShowMessage(writing.GetRefusal());
        return;
    }
    std::string error;
    if (!WriteFontFile(writing.GetFiles().front(), fonts, error)) {
        ui.ShowMessage(SaveFailureMessage(kFontFileWriteFailedMessage, errno, fontFilePath));
    }
}

void CTERVAKViewerApp::ApplyFonts() {
    if (mainFrame != nullptr) {
        mainFrame->GetView()->GetLayout().SetFonts(ToReportFonts(fonts));
        mainFrame->GetView()->LayoutPages();
    }
}

void CTERVAKViewerApp::ShowMainWindow() {
    mainFrame->SetWindowPlacement(storedPlacement);
    mainFrame->ShowWindow(true);
}

int CTERVAKViewerApp::ExitInstance() {
    CloseWindow();
    SaveSettings();
    return 0;
}

// After input the menu (with the recent files) and the toolbar states are brought up to date.
bool CTERVAKViewerApp::OnIdle(long count) {
    if (count == 0 && mainFrame != nullptr && mainFrame->IsWindow()) {
        mainFrame->ShowRecentFiles(recentFiles.GetEntries());
        mainFrame->UpdateCommandUI();
    }
    return false;
}

void CTERVAKViewerApp::CloseWindow() {
    document.Attach(nullptr, nullptr);
    if (mainFrame != nullptr) {
        mainFrame->DestroyWindow();
    }
    mainFrame.reset();
}

void CTERVAKViewerApp::StoreWindowPlacement(const CWindowPlacement& placement) {
    storedPlacement = placement;
    placementKnown = true;
}

void CTERVAKViewerApp::LoadSettings() {
    LoadWindowPlacement();
}

void CTERVAKViewerApp::SaveSettings() {
    SaveWindowPlacement();
}

void CTERVAKViewerApp::LoadWindowPlacement() {
    const CWindowPlacement current =
        mainFrame != nullptr ? mainFrame->GetWindowPlacement() : CWindowPlacement();
    storedPlacement = ReadWindowPlacement(context.Settings(), current);
    placementKnown = true;
}

// A start that failed never read or captured a placement, so it writes none.
void CTERVAKViewerApp::SaveWindowPlacement() {
    if (placementKnown) {
        WriteWindowPlacement(context.Settings(), storedPlacement);
    }
}
