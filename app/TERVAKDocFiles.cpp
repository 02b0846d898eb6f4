// app/TERVAKDocFiles.cpp: new project, opening under the lock, saving, closing and the save question.
#include "app/TERVAKDoc.h"

#include "app/DocumentViews.h"
#include "app/ProgramFlags.h"
#include "app/ProjectContents.h"
#include "app/TERVAKApp.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/DataPaths.h"
#include "platform/FileLock.h"
#include "platform/Numbers.h"
#include "simulation/OlderRunRecords.h"
#include "ui/FileDialogs.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"
#include "ui/UiContext.h"
#include "ui/UserFileWrites.h"

#include <cerrno>

namespace {

constexpr std::string_view kProjectFilter = "TERVAK fil (*.tvi)|*.tvi||";
// Followed by the cause where the save left one that the other messages do not tell; a folder
// that could not be flushed after the new file took its place has none of those.
constexpr std::string_view kCannotSaveDocument = "Kan ikke lagre dokumentet.";

// A file that may not be written, as distinct from one another copy holds.
constexpr const char* kWriteProtectedOpened = "Filen '%s' er skrivebeskyttet og kan ikke skrives til.\n"
                                              "Den blir åpnet i skrivebeskyttet modus (bruk 'Lagre som')";
constexpr const char* kWriteProtectedSaved =
    "Filen '%s' er skrivebeskyttet og kan ikke skrives til.\nLagre under et annet navn.";
constexpr const char* kInUseOpened =
    "Filen '%s' er i bruk.\nDen blir åpnet i skrivebeskyttet modus (bruk 'Lagre som')";
// A program that never saves the project has no advice to give of saving it elsewhere.
constexpr const char* kInUseRead = "Filen '%s' er i bruk.\nDen leses slik den sist ble lagret.";
constexpr const char* kChangedSinceRead =
    "Filen '%s' er endret av et annet program etter at TERVAK leste eller lagret den.\n"
    "Vil du erstatte den likevel? Endringene fra det andre programmet går da tapt.";

std::string FileTitle(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

bool CTERVAKDoc::OnNewDocument() {
    ClearForNewProject();
    if (!OfferBackupRecovery()) {
        CreateNewProject();
        modified = false;
    }
    UpdateFrameTitle();
    return true;
}

void CTERVAKDoc::ClearForNewProject() {
    heldFile.Close();
    DeleteContents();
    pathName.clear();
    importedFrom.clear();
    modified = false;
    currentElementId = 0;
    nextElementId = 0;
    nextConnectionNumber = 0;
}

void CTERVAKDoc::CreateNewProject() {
    CProjectContents contents(app);
    contents.StartNewProject();
    TakeContents(contents);
    if (IInputView* input = GetInputView()) {
        input->ForgetShownElement();
    }
    ConnectViews(true);
    IElementTreeView* tree = FindTreeView();
    if (CInputPage* energySupply = project->GetEnergySupply(); energySupply != nullptr && tree != nullptr) {
        tree->EnsureVisible(*energySupply);
    }
}

void CTERVAKDoc::StartFreshProject() {
    ClearForNewProject();
    CreateNewProject();
    modified = false;
    UpdateFrameTitle();
}

bool CTERVAKDoc::OnOpenDocument(const std::string& path) {
    // The held file is read again, not opened a second time: a second opening would be locked out.
    if (heldFile.IsAtPlaceOf(path)) {
        return LoadProjectFile(CProjectFile());
    }
    int cause = 0;
    CProjectFile opened = CProjectFile::OpenForLoading(path, &cause);
    if (!opened.IsOpen()) {
        ShowMessage(MessageWithReason(FormatString("Feil ved åpning av filen '%s'", path.c_str()),
                                      ReadFailureReason(cause)));
        return false;
    }
    const bool readsOnly = app.Context().State<CProgramFlags>().readsOnly != 0;
    if (opened.IsWriteProtected() && !readsOnly) {
        ShowMessage(FormatString(kWriteProtectedOpened, path.c_str()));
    } else if (opened.IsReadOnly() && (!opened.IsWriteProtected() || CFileLock::IsHeldElsewhere(path))) {
        // A file that may not be written may be held by another copy all the same.
        ShowMessage(FormatString(readsOnly ? kInUseRead : kInUseOpened, path.c_str()));
    }
    return LoadProjectFile(std::move(opened));
}

// Reads `file`, or the held file when it holds nothing, and holds it once its project is in.
bool CTERVAKDoc::LoadProjectFile(CProjectFile file) {
    CBusyScope busyScope(*this);
    const CProjectFile& source = file.IsOpen() ? file : heldFile;
    std::string error;
    std::uintmax_t oversize = 0;
    const auto bytes = source.ReadAll(kMaxProjectFileBytes, error, &oversize);
    if (!bytes) {
        ShowMessage(ReadFailureMessage("Kan ikke åpne dokumentet.", oversize, kMaxProjectFileBytes));
        return false;
    }
    if (!LoadBytes(*bytes, nullptr)) {
        return false;
    }
    if (file.IsOpen()) {
        heldFile = std::move(file);
    }
    importedFrom.clear();
    return true;
}

bool CTERVAKDoc::OnSaveDocument(const std::string& path) {
    if (project == nullptr || !MayWriteProject() || !ShownPageAccepts()) {
        return false;
    }
    const CUserFileWrites saving(kFileNotSavedText, app.GetProgramFiles(),
                                 CNamedFile{std::string(kProjectFileText), path});
    if (saving.IsRefused()) {
        ShowMessage(saving.GetRefusal());
        return false;
    }
    if (!MayReplaceChangedFile(path)) {
        return false;
    }
    CBusyScope busyScope(*this);
    CArchive ar;
    ar.SetContext(&app.Context());
    StoreItems(ar);
    if (!ReadsBack(ar)) {
        ShowMessage(std::string(kProjectTooLargeText));
        return false;
    }
    ProjectSaveFailure failure = ProjectSaveFailure::None;
    CProjectFile saved = CProjectFile::Save(saving.GetFiles().front(), ar.GetBytes(), heldFile, failure);
    const int cause = errno;
    // An older layout's copy is let go, unless it took the place of the held file: the project
    // keeps its own file, locked. A file that took the target's place is held even when its
    // folder could not be flushed: the project stays modified, so that it is saved again.
    const bool copy = IsSavingVersion5012();
    if (saved.IsOpen() && (!copy || heldFile.IsAtPlaceOf(path))) {
        heldFile = std::move(saved);
    }
    if (failure != ProjectSaveFailure::None) {
        ReportSaveFailure(failure, path, cause);
        return false;
    }
    if (copy) {
        // The project's own file now holds less than the project: the year runs and today's
        // values of what the older layout stores otherwise are only in the program.
        modified = modified || path == pathName;
        return true;
    }
    modified = false;
    DeleteBackup();
    return true;
}

bool CTERVAKDoc::MayReplaceChangedFile(const std::string& path) {
    if (!heldFile.IsAtPlaceOf(path) || !heldFile.IsChangedAtPath()) {
        return true;
    }
    return app.Ui().ShowMessage(FormatString(kChangedSinceRead, path.c_str()), MessageButtons::YesNoDefaultNo,
                                MessageIcon::Warning) == MessageAnswer::Yes;
}

bool CTERVAKDoc::MayWriteProject() {
    if (!project->HoldsMeasureValues()) {
        return true;
    }
    ShowMessage("Prosjektet kan ikke lagres mens en simulering med aksepterte tiltak pågår.");
    return false;
}

bool CTERVAKDoc::ShownPageAccepts() {
    IInputView* input = GetInputView();
    if (input == nullptr || input->GetShownElement() == nullptr) {
        return true;
    }
    CInputPage* accepted = input->GetCurrentElement();
    if (accepted == nullptr) {
        return false;
    }
    currentElementId = accepted->GetId();
    return true;
}

void CTERVAKDoc::ReportSaveFailure(ProjectSaveFailure failure, const std::string& path, int cause) {
    switch (failure) {
    case ProjectSaveFailure::InUse:
        ShowMessage(FormatString("Filen '%s' er i bruk.\nLagre under et annet navn.", path.c_str()));
        return;
    case ProjectSaveFailure::WriteProtected:
        ShowMessage(FormatString(kWriteProtectedSaved, path.c_str()));
        return;
    case ProjectSaveFailure::NotFound:
        ShowMessage(FormatMessageText("%1\nKan ikke finne filen.\nSjekk at katalog og filnavn er riktig.",
                                      {FileTitle(path)}));
        return;
    case ProjectSaveFailure::NotWritable:
        ShowMessage(FormatMessageText("Kan ikke lagre %1 i mappen '%2' (mappen er skrivebeskyttet).\n"
                                      "Lagre i en annen mappe.",
                                      {FileTitle(path), std::filesystem::path(path).parent_path().string()}));
        return;
    case ProjectSaveFailure::DiskFull:
        ShowMessage(std::string(kDiskFullText));
        return;
    case ProjectSaveFailure::Other:
        ShowMessage(SaveFailureMessage(kCannotSaveDocument, cause, path));
        return;
    case ProjectSaveFailure::None:
    case ProjectSaveFailure::Unflushed:
        ShowMessage(std::string(kCannotSaveDocument));
        return;
    }
}

void CTERVAKDoc::OnCloseDocument() {
    heldFile.Close();
    DeleteContents();
    pathName.clear();
    modified = false;
}

void CTERVAKDoc::CloseAtExit() {
    WriteAutoSaveBackup();
    if (modified && project != nullptr) {
        backupPath.clear();
    }
    OnCloseDocument();
}

// A run is an element of the tree that goes: the application stops stepping it first.
void CTERVAKDoc::DeleteContents() {
    if (IInputView* input = GetInputView()) {
        input->ForgetShownElement();
    }
    if (IElementTreeView* tree = FindTreeView()) {
        tree->Rebuild(nullptr, nullptr, GetInputView());
    }
    app.SetRunningSimulation(nullptr);
    closing = true;
    climate.reset();
    project.reset();
    closing = false;
    expert = std::make_unique<CExpert>(app.GetExpert());
    DeleteBackup();
}

// A page that refuses its values keeps them on the screen: the project is not left.
bool CTERVAKDoc::SaveModified() {
    if (!ShownPageAccepts()) {
        return false;
    }
    if (!modified) {
        return true;
    }
    switch (app.Ui().ShowMessage(FormatMessageText("Lagre forandringer i %1?", {GetTitle()}),
                                 MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return DoFileSave();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
    case MessageAnswer::Retry:
        return false;
    }
    return false;
}

bool CTERVAKDoc::DoFileSave() {
    if (IsReadOnly() || pathName.empty()) {
        return DoSave({});
    }
    return DoSave(pathName);
}

// A page that refuses its values stops the save before a name is asked for.
bool CTERVAKDoc::DoSave(const std::string& path) {
    if (!ShownPageAccepts()) {
        return false;
    }
    const std::string target = path.empty() ? AskSavePath() : path;
    if (target.empty() || !OnSaveDocument(target)) {
        return false;
    }
    SetPathName(target);
    return true;
}

// The file dialog starts at the project's path, or at its title with the file type's extension
// in the folder of the last project saved, else in the user's documents folder.
std::string CTERVAKDoc::AskSavePath() {
    const std::string initial = pathName.empty() ? GetTitle() + ".tvi" : pathName;
    CFileDialog dialog(app.Ui(), false, "tvi", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kProjectFilter);
    dialog.SetDefaultFolder(app.Context().Paths().GetDocumentsFolder().string());
    if (dialog.DoModal() != IDOK) {
        return {};
    }
    return dialog.GetPathName();
}
