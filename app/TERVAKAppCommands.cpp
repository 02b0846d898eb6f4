// app/TERVAKAppCommands.cpp: the menu commands the application answers besides the file exchange.
#include "app/TERVAKApp.h"

#include "app/AboutDlg.h"
#include "app/ProgramFlags.h"
#include "platform/AppContext.h"
#include "platform/ProgramVersion.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"
#include "ui/Help.h"
#include "ui/UiContext.h"

// Binds the menu's command ids to handlers and update callbacks, so that an entry's enabled or
// checked state is worked out from the recent file list and the program flags when the menu asks.
// The toggle for automatic saving changes the running flag and the stored setting together.
void CTERVAKApp::AddCommands() {
    AddCommand(kCmdFileNew, kCmdFileNew, [this](int) { OnFileNew(); });
    OnCommand(kCmdFileOpen, &CTERVAKApp::OnFileOpen);
    OnCommandRange(kCmdFirstRecentFile, kCmdFirstRecentFile + kRecentFileCount - 1,
                   &CTERVAKApp::OnOpenRecentFile);
    AddUpdate(kCmdFirstRecentFile, kCmdFirstRecentFile + kRecentFileCount - 1, [this](CCmdUI& state) {
        // The offset from the first id is the entry's index: with three recent files, offsets 0 to
        // 2 are enabled and 3 is greyed.
        state.Enable(static_cast<std::size_t>(state.GetId() - kCmdFirstRecentFile) <
                     recentFiles.GetEntries().size());
    });
    OnCommand(kCmdAppExit, &CTERVAKApp::OnAppExit);
    OnCommand(kCmdToggleAutoSave, &CTERVAKApp::OnToggleAutoSave);
    AddUpdate(kCmdToggleAutoSave, kCmdToggleAutoSave, [this](CCmdUI& state) {
        state.SetCheck(context.State<CProgramFlags>().autoSave != 0 ? 1 : 0);
    });
    OnCommand(kCmdHelp, &CTERVAKApp::OnHelp);
    OnCommand(kCmdAppAbout, &CTERVAKApp::OnAppAbout);
}

void CTERVAKApp::OnToggleAutoSave() {
    int& autoSave = context.State<CProgramFlags>().autoSave;
    // Flipped before the write, so the setting gets the new state: 0 becomes 1 and "Yes" is
    // stored.
    autoSave = autoSave != 0 ? 0 : 1;
    context.Settings().WriteString("Settings", "AutoSave", autoSave != 0 ? "Yes" : "No");
}

// A help path without a topic opens the help file at its start page.
void CTERVAKApp::OnHelp() {
    ShowHelpTopic(ui, ui.GetHelpFilePath());
}

void CTERVAKApp::OnAppAbout() {
    CAboutDlg(ui, kProgramVersion, GetMainWnd()).DoModal();
}
