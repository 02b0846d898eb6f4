// app/TERVAKDoc.cpp: the document's element services, path and title, views, current element, input check
// and its commands.
#include "app/TERVAKDoc.h"

#include "app/DocumentViews.h"
#include "app/InsertCommands.h"
#include "app/ProgramFlags.h"
#include "app/TERVAKApp.h"
#include "evaluation/Municipality.h"
#include "platform/AppContext.h"
#include "shell/CommandIds.h"
#include "shell/RecentFileList.h"
#include "simulation/OlderRunRecords.h"
#include "ui/FrameWnd.h"
#include "ui/UiContext.h"

#include <algorithm>

namespace {

// Ties the climate and project trees to the views that show them and to the editing commands. The
// current element is remembered as an id and looked up in the trees when it is needed, so
// replacing a tree leaves no stale pointer behind. Views register themselves and are found by the
// interface they implement; the code here works on without them. The constructor enters the
// document in the application, and the destructor takes it out again.
constexpr const char* kUntitledName = "NyFil";
constexpr const char* kClipboardFormatName = "tervak_input";

} // namespace

// The document gets its own copy of the program's expert values, so editing them here leaves the
// program's set alone. In the initialisers `app` is the parameter, so the order of the members
// does not matter.
CTERVAKDoc::CTERVAKDoc(CTERVAKApp& app) : expert(std::make_unique<CExpert>(app.GetExpert())), app(app) {
    app.SetDocument(this);
    ReadMunicipalityLists(app.Context());
    AddCommand(kCmdFileSave, kCmdFileSave, [this](int) { DoFileSave(); });
    AddCommand(kCmdFileSaveAs, kCmdFileSaveAs, [this](int) { DoSave({}); });
    OnCommand(kCmdExpertValues, &CTERVAKDoc::OnExpertValues);
    AddUpdate(kCmdExpertValues, kCmdExpertValues,
              [this](CCmdUI& cmdUi) { cmdUi.Enable(!IsEditingBlocked()); });
    clipboardFormat = app.Ui().Clipboard().RegisterFormat(kClipboardFormatName);
    AddEditingCommands();
}

void CTERVAKDoc::AddEditingCommands() {
    for (const CInsertCommand& insert : InsertCommands()) {
        // The callbacks hold a reference to the table entry, so the entries of InsertCommands()
        // must outlive the document's commands.
        AddCommand(insert.command, insert.command, [this, &insert](int) { OnInsert(insert); });
        AddUpdate(insert.command, insert.command,
                  [this, &insert](CCmdUI& cmdUi) { OnUpdateInsert(insert, cmdUi); });
    }
    OnCommand(kCmdDelete, &CTERVAKDoc::OnDelete);
    OnUpdateCommand(kCmdDelete, &CTERVAKDoc::OnUpdateDelete);
    OnCommand(kCmdUndo, &CTERVAKDoc::OnUndo);
    OnUpdateCommand(kCmdUndo, &CTERVAKDoc::OnUpdateUndo);
    OnCommand(kCmdCopy, &CTERVAKDoc::OnCopy);
    OnUpdateCommand(kCmdCopy, &CTERVAKDoc::OnUpdateCopyCut);
    OnCommand(kCmdCut, &CTERVAKDoc::OnCut);
    OnUpdateCommand(kCmdCut, &CTERVAKDoc::OnUpdateCopyCut);
    OnCommand(kCmdPaste, &CTERVAKDoc::OnPaste);
    OnUpdateCommand(kCmdPaste, &CTERVAKDoc::OnUpdatePaste);
    OnCommand(kCmdListEdit, &CTERVAKDoc::OnListEdit);
    OnUpdateCommand(kCmdListEdit, &CTERVAKDoc::OnUpdateListEdit);
}

// The trees go while the document still answers their elements' calls.
CTERVAKDoc::~CTERVAKDoc() {
    closing = true;
    climate.reset();
    project.reset();
    // If another document has been registered in the meantime, its pointer must stay.
    if (app.GetDocument() == this) {
        app.SetDocument(nullptr);
    }
}

// Makes a path absolute and tidies it as text: in the folder C:\prosjekt, "a/../hus.tvi" becomes
// C:\prosjekt\hus.tvi. Links are not resolved, and a path that cannot be made absolute comes back
// as given. An empty path stays empty, since GetTitle knows an unnamed document by that.
std::string CTERVAKDoc::FullPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void CTERVAKDoc::SetPathName(const std::string& path, bool addToRecentFiles) {
    pathName = FullPath(path);
    if (addToRecentFiles) {
        app.GetRecentFiles().Add(pathName);
    }
    // Must follow the new path name, from which the title is built: C:\prosjekt\hus.tvi is shown
    // as hus.tvi.
    UpdateFrameTitle();
}

std::string CTERVAKDoc::GetTitle() const {
    return pathName.empty() ? kUntitledName : std::filesystem::path(pathName).filename().string();
}

void CTERVAKDoc::UpdateFrameTitle() {
    app.UpdateFrameTitle();
}

// The view added last is asked first: a view put beside the frame's takes their place.
void CTERVAKDoc::AddView(CWnd& view) {
    // A view that is added again keeps its place in the order.
    if (std::find(views.begin(), views.end(), &view) == views.end()) {
        views.insert(views.begin(), &view);
    }
}

void CTERVAKDoc::RemoveView(CWnd& view) {
    // The list holds plain pointers and owns no view, so a view must be removed before it is
    // destroyed.
    std::erase(views, &view);
}

IInputView* CTERVAKDoc::GetInputView() const {
    for (CWnd* view : views) {
        if (auto* input = dynamic_cast<IInputView*>(view)) {
            return input;
        }
    }
    return nullptr;
}

IElementTreeView* CTERVAKDoc::FindTreeView() const {
    for (CWnd* view : views) {
        if (auto* tree = dynamic_cast<IElementTreeView*>(view)) {
            return tree;
        }
    }
    return nullptr;
}

void CTERVAKDoc::ConnectViews(bool validate) {
    IInputView* input = GetInputView();
    IElementTreeView* tree = FindTreeView();
    CInputPage* current = FindCurrentElement();
    if (input != nullptr) {
        // The input view gets its tree view before it shows an item, and the tree is rebuilt
        // afterwards with the input view at hand. Either may be null.
        input->SetTreeView(tree);
        input->ShowItem(current, validate);
    }
    if (tree == nullptr) {
        return;
    }
    tree->Rebuild(climate.get(), project.get(), input);
    if (current != nullptr) {
        tree->SelectElement(*current);
    }
}

// Takes the element on the page as the current one by recording its id. False means that there is
// no input view or that it shows no element, and the id is then unchanged.
bool CTERVAKDoc::AcceptCurrentPage() {
    IInputView* input = GetInputView();
    CInputPage* element = input != nullptr ? input->GetCurrentElement() : nullptr;
    if (element == nullptr) {
        return false;
    }
    currentElementId = element->GetId();
    return true;
}

bool CTERVAKDoc::ShowAndSelect(CInputPage* element) {
    if (element == nullptr) {
        return false;
    }
    // The page may refuse the change. The id and the tree's selection are then left as they were,
    // so all three still agree. Without an input view there is nothing to refuse.
    if (IInputView* input = GetInputView(); input != nullptr && !input->ShowItem(element, true)) {
        return false;
    }
    currentElementId = element->GetId();
    if (IElementTreeView* tree = FindTreeView()) {
        tree->SelectElement(*element);
    }
    return true;
}

void CTERVAKDoc::SelectElement(const CTERVAKError& record) {
    ShowAndSelect(record.GetElement());
}

void CTERVAKDoc::SelectProject() {
    ShowAndSelect(project.get());
}

CInputPage* CTERVAKDoc::FindCurrentInProject() const {
    return project != nullptr ? project->FindById(currentElementId) : nullptr;
}

CInputPage* CTERVAKDoc::FindCurrentElement() const {
    // The climate is asked first, so it wins if an id were found in both trees.
    // FindCurrentInProject leaves the climate out.
    CInputPage* found = climate != nullptr ? climate->FindById(currentElementId) : nullptr;
    if (found == nullptr && project != nullptr) {
        found = project->FindById(currentElementId);
    }
    return found;
}

void CTERVAKDoc::RebuildTree() {
    CInputPage* current = FindCurrentElement();
    IInputView* input = GetInputView();
    if (input != nullptr) {
        input->ShowItem(current, true);
    }
    if (IElementTreeView* tree = FindTreeView()) {
        tree->Rebuild(climate.get(), project.get(), input);
        if (current != nullptr) {
            tree->EnsureVisible(*current);
        }
    }
    // ConnectViews also rebuilds the tree but does not mark the document; use that one to show
    // unchanged data and this one after a change.
    modified = true;
}

CInputPage* CTERVAKDoc::FindElementByTreeItem(HTREEITEM item) const {
    // Without this test, an element whose own item is kNoTreeItem would be taken as a match.
    if (item == kNoTreeItem) {
        return nullptr;
    }
    if (climate != nullptr && climate->GetTreeItem() == item) {
        return climate.get();
    }
    return project != nullptr ? project->FindByTreeItem(item) : nullptr;
}

void CTERVAKDoc::AddTreeItem(CInputPage& element) {
    if (IElementTreeView* tree = FindTreeView()) {
        tree->InsertElement(element, false);
        tree->EnsureVisible(element);
    }
    // Set even without a tree view, because it is the elements that have changed and not just
    // their display.
    modified = true;
}

void CTERVAKDoc::RemoveTreeItem(CInputPage& element) {
    if (IElementTreeView* tree = FindTreeView()) {
        tree->DeleteElement(element);
    }
    modified = true;
}

CErrorList& CTERVAKDoc::CheckInput(int mode) {
    // The same list serves each check, so the reference returned shows a caller the latest check,
    // not the one it asked for earlier.
    inputErrors.StartCheck();
    if (project != nullptr) {
        project->Validate(inputErrors, mode);
    }
    return inputErrors;
}

void CTERVAKDoc::SetCurrentElement(const CInputPage* element) {
    // Null keeps the earlier id rather than clearing it.
    if (element != nullptr) {
        currentElementId = element->GetId();
    }
}

// The dialog works on a copy; "Bruk som standardverdier" saves the program's expert file. An OK
// that left the values as they were changes nothing.
void CTERVAKDoc::OnExpertValues() {
    if (IsEditingBlocked()) {
        return;
    }
    const auto saveProgramValues = [this] { return app.SaveExpertValues(); };
    // Kept from before the dialog, as Edit may change *expert and its result alone does not tell
    // whether a value differs.
    const CExpert before = *expert;
    if (expert->Edit(app.Ui(), app.Context(), saveProgramValues, app.GetMainWnd()) == 1 &&
        !(*expert == before)) {
        modified = true;
    }
}

// True only while the flag is set, as OnSaveAsVersion5 does around its save.
bool CTERVAKDoc::IsSavingVersion5012() const {
    return app.Context().State<CProgramFlags>().saveVersion5012 != 0;
}

// The tree view serves as this interface too; the result is null when no tree view is registered,
// so callers must test it.
ISelectInputView* CTERVAKDoc::GetSelectInputView() {
    return FindTreeView();
}

void CTERVAKDoc::ShowMessage(const std::string& text) {
    app.Ui().ShowMessage(text);
}

// The current element is kept by its id; only the undo slot points to an element.
void CTERVAKDoc::ElementDestroyed(CInputPage& element) {
    undoSlot.ElementDestroyed(element);
}

bool CTERVAKDoc::IsEditingBlocked() const {
    return app.IsEditingBlocked();
}

std::string CTERVAKDoc::GetUserName() const {
    return app.GetUserName();
}

std::string CTERVAKDoc::GetCompanyName() const {
    return app.GetCompanyName();
}

CAppContext* CTERVAKDoc::GetAppContext() const {
    return &app.Context();
}
