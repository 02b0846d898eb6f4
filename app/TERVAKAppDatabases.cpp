// app/TERVAKAppDatabases.cpp: the commands that open the climate and component database editors.
#include "app/TERVAKApp.h"

#include "app/DocumentViews.h"
#include "app/TERVAKDoc.h"
#include "reference/Climate.h"
#include "reference/ClimateDatabaseDlg.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"

void CTERVAKApp::AddDatabaseCommands() {
    OnCommand(kCmdClimateDatabase, &CTERVAKApp::OnClimateDatabase);
    OnCommand(kCmdConstructionDatabase, &CTERVAKApp::OnConstructionDatabase);
    AddUpdate(kCmdClimateDatabase, kCmdClimateDatabase,
              [this](CCmdUI& state) { state.Enable(!IsEditingBlocked()); });
    AddUpdate(kCmdConstructionDatabase, kCmdConstructionDatabase,
              [this](CCmdUI& state) { state.Enable(!IsEditingBlocked() && database != nullptr); });
}

// The copies replace the list only after a saved edit; the copies of a cancelled edit go with
// `working`. The swap below is the one place where a running program's locations are replaced.
// Who may hold a location across it:
// - a climate element, only as one of the location's users (CNewClimate::SetUser): the copy lists
//   the same users, and RepointUsers points each of them at it, with its name, before the old
//   locations go; the "Oslo" that a finished run left with the element is dropped then;
// - the climate page, only while the page view shows it with its element: the view is told, and
//   the page lists the new locations; a page not shown holds no element;
// - the editor, its location dialogs and the questions of a project load: modal, none open now;
// - a run: this command is greyed while one is registered.
// Nothing else keeps a location.
void CTERVAKApp::OnClimateDatabase() {
    if (IsEditingBlocked()) {
        return;
    }
    CClimateList& list = GetClimateList();
    CClimateList::Locations working;
    for (const auto& location : list.GetLocations()) {
        working.push_back(std::make_unique<CNewClimate>(*location));
    }
    CClimateDatabaseDlg dialog(ui, working, GetMainWnd(), &list);
    if (dialog.DoModal() != IDOK || dialog.GetSaveChoice() != 1) {
        return;
    }
    list.GetLocations().swap(working);
    for (const auto& location : list.GetLocations()) {
        location->RepointUsers();
    }
    working.clear();
    if (document != nullptr) {
        if (CClimate* climate = document->GetClimate();
            climate != nullptr && document->GetSelectInputView()) {
            document->GetSelectInputView()->UpdateElementText(*climate);
        }
        if (IInputView* view = document->GetInputView()) {
            view->NotifyClimateDatabaseChanged();
        }
    }
    SaveClimateDatabase();
}

void CTERVAKApp::OnConstructionDatabase() {
    if (IsEditingBlocked() || database == nullptr) {
        return;
    }
    CDatabaseDlg editor(ui, context, GetMainWnd());
    database->EditDatabase(editor);
}
