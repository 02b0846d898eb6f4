// viewer/TERVAKViewerAppFiles.cpp: the result file, the file commands, the recent files, the title.
#include "viewer/TERVAKViewerApp.h"

#include "platform/AppContext.h"
#include "shell/CommandIds.h"
#include "ui/FileDialogs.h"
#include "ui/Help.h"
#include "ui/PrinterService.h"
#include "ui/UiContext.h"
#include "viewer/LogoPicture.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/ViewerAboutDlg.h"
#include "viewer/ViewerMenu.h"

#include <filesystem>

namespace {

// Handles the viewer's file commands, the recent files list and the window title. AddCommands ties
// command ids to the handlers. The file dialog and the recent list both lead to OpenDocumentFile,
// which opens the document, then records the path and refreshes the title; a failed open does
// neither. The handlers that work on the main frame test it for null first.
constexpr std::string_view kResultFilter = "TERVAKViewer fil (*.tvo)|*.tvo|Alle filer (*.*)|*.*||";

// Makes the path absolute and removes "." and ".." parts by text alone, so "/a/x/../b.tvo" and
// "/a/b.tvo" come out the same. If the absolute path can't be found, the path comes back as given.
std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace

void CTERVAKViewerApp::AddCommands() {
    OnCommand(kCmdFileOpen, &CTERVAKViewerApp::OnFileOpen);
    OnCommandRange(kCmdFirstRecentFile, kCmdFirstRecentFile + kRecentFileCount - 1,
                   &CTERVAKViewerApp::OnOpenRecentFile);
    // With two recent files the first two ids are enabled and the rest greyed. The cast turns a
    // negative difference into a huge index, which is disabled too.
    AddUpdate(kCmdFirstRecentFile, kCmdFirstRecentFile + kRecentFileCount - 1, [this](CCmdUI& state) {
        state.Enable(static_cast<std::size_t>(state.GetId() - kCmdFirstRecentFile) <
                     recentFiles.GetEntries().size());
    });
    OnCommand(kCmdAppExit, &CTERVAKViewerApp::OnAppExit);
    OnCommand(kCmdHelp, &CTERVAKViewerApp::OnHelpContents);
    OnCommand(kCmdFilePrintSetup, &CTERVAKViewerApp::OnFilePrintSetup);
    OnCommand(kCmdFonts, &CTERVAKViewerApp::OnFonts);
    OnCommand(kCmdAppAbout, &CTERVAKViewerApp::OnAppAbout);
}

// On OK the chosen printer's paper gives the pages; a cancel changes nothing.
void CTERVAKViewerApp::OnFilePrintSetup() {
    if (!services.printer.PrintSetup() || mainFrame == nullptr) {
        return;
    }
    // The view takes the new paper size first, because the pages are then laid out on it.
    mainFrame->GetView()->UpdatePaperSize();
    mainFrame->GetView()->LayoutPages();
}

void CTERVAKViewerApp::OnAppAbout() {
    CViewerAboutDlg(ui, mainFrame.get()).DoModal();
}

// The help file at its default topic.
void CTERVAKViewerApp::OnHelpContents() {
    ShowHelpTopic(ui, ui.GetHelpFilePath());
}

// The logo file is read afresh for every file opened, as each file's page headers are made.
bool CTERVAKViewerApp::OpenDocumentFile(const std::string& path) {
    const std::string fullPath = FullPath(path);
    // The logo has to be in place before Open, since the page headers are made while the file is
    // opened.
    document.SetUserLogo(LoadLogoPicture(context.Settings(), ui.Services().imageDecoder));
    if (!document.Open(fullPath)) {
        return false;
    }
    // Reached only after a successful open, so a path that fails to open isn't added here.
    recentFiles.Add(fullPath);
    UpdateFrameTitle();
    return true;
}

void CTERVAKViewerApp::OnFileOpen() {
    CFileDialog dialog(ui, true, "tvo", {}, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kResultFilter);
    // A failed open needs no clean-up here, as the chosen path was not yet added to the recent
    // files.
    if (dialog.DoModal() == IDOK) {
        OpenDocumentFile(dialog.GetPathName());
    }
}

// An entry whose file no longer opens leaves the list.
void CTERVAKViewerApp::OnOpenRecentFile(int command) {
    const auto index = static_cast<std::size_t>(command - kCmdFirstRecentFile);
    if (index >= recentFiles.GetEntries().size()) {
        return;
    }
    // A failed open returns before recentFiles.Add, so the index still names the same entry when
    // it is removed.
    if (!OpenDocumentFile(recentFiles.GetEntries()[index])) {
        recentFiles.Remove(index);
    }
}

void CTERVAKViewerApp::OnAppExit() {
    if (mainFrame != nullptr) {
        mainFrame->CloseFrame();
    }
}

void CTERVAKViewerApp::UpdateFrameTitle() {
    if (mainFrame != nullptr) {
        const std::string& name = document.GetTitle();
        // A document without a title is shown under kNewFileName, followed by " - " and the frame
        // title.
        mainFrame->SetWindowText((name.empty() ? std::string(kNewFileName) : name) + " - " + kFrameTitle);
    }
}
