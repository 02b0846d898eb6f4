// reference/ClimateDatabaseDlg.cpp: the climate database dialog.
#include "reference/ClimateDatabaseDlg.h"

#include "reference/ClimateList.h"
#include "reference/DatabaseEditorQuestions.h"
#include "ui/DataExchange.h"
#include "ui/DataFileText.h"
#include "ui/ItemsCtrl.h"
#include "ui/MessageFormat.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <memory>

namespace {

// Lets the user create, copy, edit and delete climate locations in the caller's working vector.
// Each row of the list box carries a pointer to its location, and the handlers change box and
// vector together and set the modified flag. OnOK and OnCancel read that flag to decide what to
// ask before closing. The caller learns the outcome from the dialog's result and the save choice.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Klimasteder:"},
    {kClimateListId, ControlKind::ListBox},
    {kNewLocationId, ControlKind::PushButton, "Nytt klimasted...", kGroup},
    {kCopyLocationId, ControlKind::PushButton, "Kopier valgt klimasted..."},
    {kEditLocationId, ControlKind::PushButton, "Rediger valgt klimasted..."},
    {kDeleteLocationId, ControlKind::PushButton, "Slett valgt klimasted"},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{382, "Database for klimasteder", {260, 200}, kControls};

} // namespace

CClimateDatabaseDlg::CClimateDatabaseDlg(CUiContext& ui, Locations& working, CWnd* parentWindow,
                                         const CClimateList* list)
    : CHlpDlg(ui, kTemplate, parentWindow), working(working), savedList(list) {
    AppendHelpTopic("::/html/climate_database.htm");
    On(kNewLocationId, Notification::Clicked, &CClimateDatabaseDlg::OnNew);
    On(kCopyLocationId, Notification::Clicked, &CClimateDatabaseDlg::OnCopy);
    On(kEditLocationId, Notification::Clicked, &CClimateDatabaseDlg::OnEdit);
    On(kClimateListId, Notification::DoubleClick, &CClimateDatabaseDlg::OnEdit);
    On(kDeleteLocationId, Notification::Clicked, &CClimateDatabaseDlg::OnDelete);
}

bool CClimateDatabaseDlg::OnInitDialog() {
    // The base call has to come first: AddEntry needs the list pointer, which is null until
    // DoDataExchange has set it.
    const bool result = CHlpDlg::OnInitDialog();
    for (const auto& location : working) {
        AddEntry(*location);
    }
    modified = 0;
    return result;
}

void CClimateDatabaseDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kClimateListId, list);
}

void CClimateDatabaseDlg::AddEntry(CNewClimate& location) {
    // The pointer identifies the location, not the row number: an edited location gets a new row
    // but keeps its place in the vector.
    list->SetItemDataPtr(list->AddString(location.GetName()), &location);
}

CNewClimate* CClimateDatabaseDlg::SelectedOrTell() {
    const int selected = list->GetCurSel();
    if (selected < 0) {
        Ui().ShowMessage(kChooseListEntry);
        return nullptr;
    }
    return static_cast<CNewClimate*>(list->GetItemDataPtr(selected));
}

void CClimateDatabaseDlg::AddEdited(std::unique_ptr<CNewClimate> location) {
    // Any result but 1 drops the new location here, as the unique_ptr still owns it.
    if (location->Edit(Ui(), working, this) != 1) {
        return;
    }
    // Moving the unique_ptr afterwards does not move the location itself, so the pointer stored in
    // the row stays valid, also when the vector grows.
    AddEntry(*location);
    working.push_back(std::move(location));
    modified = 1;
}

void CClimateDatabaseDlg::OnNew() {
    AddEdited(std::make_unique<CNewClimate>());
}

// A copy starts without the original's users: it is no location of any element yet.
void CClimateDatabaseDlg::OnCopy() {
    if (CNewClimate* selected = SelectedOrTell()) {
        auto copy = std::make_unique<CNewClimate>(*selected);
        copy->ForgetUsers();
        AddEdited(std::move(copy));
    }
}

void CClimateDatabaseDlg::OnEdit() {
    CNewClimate* selected = SelectedOrTell();
    if (selected == nullptr) {
        return;
    }
    // Edit works directly on the listed location, so a copy from before is needed to tell a real
    // change from an OK that altered nothing.
    const auto before = std::make_unique<CNewClimate>(*selected);
    if (selected->Edit(Ui(), working, this) != 1 || selected->IsEditedAlike(*before)) {
        return;
    }
    // The name may have changed, so the row is replaced. The old row is removed first, while the
    // selection still points to it.
    list->DeleteString(list->GetCurSel());
    AddEntry(*selected);
    modified = 1;
}

void CClimateDatabaseDlg::OnDelete() {
    // Checked before the selection, so with a single location this message appears even when no
    // row is selected.
    if (list->GetCount() == 1) {
        Ui().ShowMessage("Du kan ikke slette det siste elementet i en liste");
        return;
    }
    CNewClimate* selected = SelectedOrTell();
    if (selected == nullptr) {
        return;
    }
    if (selected->IsPreselected()) {
        Ui().ShowMessage("Du kan ikke slette det valgte klimastedet");
        return;
    }
    if (Ui().ShowMessage(FormatMessageText("Er du sikker på at %1 skal slettes?", {selected->GetName()}),
                         MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    // The row goes before the object it points to. Erasing from the vector destroys the location,
    // and the selected pointer must not be used after that.
    list->DeleteString(list->GetCurSel());
    std::erase_if(working, [selected](const auto& location) { return location.get() == selected; });
    modified = 1;
}

void CClimateDatabaseDlg::OnOK() {
    if (modified != 0 && savedList != nullptr && !savedList->MaySaveFile()) {
        Ui().ShowMessage(savedList->NotSavedText(kChangesUntilClosedText));
        // Choice 1 although the file is not written: the caller installs the working list only on
        // 1, so the changes last until the program closes.
        saveChoice = 1;
    } else if (modified != 0) {
        const int answer = AskToSaveChanges(Ui());
        // A negative answer keeps the dialog open. Otherwise it closes with OK, and any choice
        // other than 1 leaves the working list uninstalled. Without changes nothing is asked and
        // the choice stays 0.
        if (answer < 0) {
            return;
        }
        saveChoice = answer;
    }
    EndDialog(IDOK);
}

void CClimateDatabaseDlg::OnCancel() {
    if (modified != 0 && !AskToDropChanges(Ui())) {
        return;
    }
    EndDialog(IDCANCEL);
}
