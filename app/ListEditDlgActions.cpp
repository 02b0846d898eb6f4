// app/ListEditDlgActions.cpp: the list-editing dialog's edit, delete and import, and its hint line.
#include "app/ListEditDlg.h"

#include "app/ConstrDlg.h"
#include "app/DoorDlg.h"
#include "app/ListEditTables.h"
#include "app/ShadingDlg.h"
#include "app/TERVAKDoc.h"
#include "app/WindowDlg.h"
#include "model/ElementType.h"
#include "model/InputCheckBatch.h"
#include "pages/InputPropPage.h"
#include "platform/AppContext.h"
#include "reference/DatabaseLists.h"
#include "ui/FileDialogs.h"
#include "ui/UiContext.h"

#include <algorithm>

using namespace ListEdit;

namespace {

// Shared by editing and deletion: both give it when the table has no selected row at all.
constexpr const char* kNoRowSelected = "Du må velge elementene som skal redigeres.";
// For a selection whose first row carries no element pointer.
constexpr const char* kNoElementSelected = "Du må velge en eller flere konstruksjoner som skal endres";
// Shown by EditWindows; the constant names the kind that was left out, not the one edited.
constexpr const char* kDoorsLeft =
    "Kan ikke endre data for både vinduer og dører samtidig, data for dører ble ikke endret.";
constexpr const char* kWindowsLeft =
    "Kan ikke endre data for både vinduer og dører samtidig, data for vinduer ble ikke endret.";
constexpr const char* kDeleteQuestion = "Vil du slette merkede elementer?";
constexpr const char* kTextFilter = "Tekstfiler|*.txt|Alle filer|*.*||";

// The elements of `elements` of class T, in their order.
template <class T> std::vector<T*> OfClass(const std::vector<CInputPage*>& elements) {
    // Elements of another class are dropped without notice. EditDoors and EditWindows compare the
    // sizes afterwards to learn whether that happened.
    std::vector<T*> found;
    for (CInputPage* element : elements) {
        if (auto* typed = dynamic_cast<T*>(element)) {
            found.push_back(typed);
        }
    }
    return found;
}

// Gives every element what the user changed in `dialog`: true when one of them holds another record
// after it.
template <class T, class Record>
bool SetEach(const std::vector<T*>& elements, const CListEditRecordDlg<Record>& dialog,
             void (T::*get)(Record&) const, void (T::*set)(const Record&)) {
    // Works element by element, so each one keeps its own values in the fields the user left
    // alone. With three elements selected and one field changed in the dialog, an element that
    // already holds the new value is skipped and the other two are written.
    bool changed = false;
    for (T* element : elements) {
        Record before;
        (element->*get)(before);
        const Record record = dialog.Changed(before);
        if (record == before) {
            continue;
        }
        (element->*set)(record);
        // Read back instead of trusting `record`: the result depends on what the element holds
        // after the setter, so a write that left it as it was does not count as a change.
        Record after;
        (element->*get)(after);
        changed = changed || !(after == before);
    }
    return changed;
}

} // namespace

// Checks the selection, then hands its elements to the editor for the kind. The editors take
// `front()` of the list without a test, so it must not be empty when they are called.
void CListEditDlg::OnEdit() {
    if (table.GetNextItem(-1, LVNI_SELECTED) < 0) {
        Ui().ShowMessage(kNoRowSelected);
        return;
    }
    // A first selected row with an element guarantees that SelectedElements returns at least one.
    // Later rows without an element do no harm, as they are left out there.
    if (table.GetItemDataPtr(table.GetNextItem(-1, LVNI_SELECTED)) == nullptr) {
        Ui().ShowMessage(kNoElementSelected);
        return;
    }
    const std::vector<CInputPage*> elements = SelectedElements();
    switch (kind) {
    case kOpenings:
        EditOpenings(elements);
        return;
    case kShading:
        EditShading(elements);
        return;
    // Facades, roofs and floors. kConstructionLists has entries for these three alone, so a
    // further kind needs a case of its own.
    default:
        EditConstructions(elements);
        return;
    }
}

// `kind` indexes the database lists: for roofs, kind 1, the entry is {7, 2}, so the dialog gets
// construction list 7 and layer list 2.
void CListEditDlg::EditConstructions(const std::vector<CInputPage*>& elements) {
    const std::vector<CConstrPage*> constructions = OfClass<CConstrPage>(elements);
    const CConstructionLists& lists = kConstructionLists[static_cast<std::size_t>(kind)];
    CConstrDlg dialog(Ui(), GetDatabase(), lists.construction, lists.layer, this);
    // Filled directly through Data(), which records no change, so an OK on untouched fields gives
    // every element its own record back.
    constructions.front()->GetConstructionData(dialog.Data());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // SetEach is an argument, so it has finished before AfterEdit refreshes the page and the table
    // from the elements.
    AfterEdit(elements, SetEach(constructions, dialog, &CConstrPage::GetConstructionData,
                                &CConstrPage::SetConstructionData));
}

// Windows and doors take different dialogs: the first selected row decides which.
void CListEditDlg::EditOpenings(const std::vector<CInputPage*>& elements) {
    if (elements.front()->GetType() == ElementType::Door) {
        EditDoors(elements);
    } else {
        EditWindows(elements);
    }
}

// Relies on EditOpenings having found a door in front, which keeps `doors` from being empty.
void CListEditDlg::EditDoors(const std::vector<CInputPage*>& elements) {
    const std::vector<CDoor*> doors = OfClass<CDoor>(elements);
    CDoorDlg dialog(Ui(), GetDatabase(), this);
    doors.front()->GetDoorData(dialog.Data());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    AfterEdit(elements, SetEach(doors, dialog, &CDoor::GetDoorData, &CDoor::SetDoorData));
    // With two doors and one window selected, 2 < 3 and the message tells that the window was left
    // out. Cancel returns earlier and shows nothing.
    if (doors.size() < elements.size()) {
        Ui().ShowMessage(kWindowsLeft);
    }
}

void CListEditDlg::EditWindows(const std::vector<CInputPage*>& elements) {
    const std::vector<CWindow*> windows = OfClass<CWindow>(elements);
    // The dialog receives the first window itself besides the glazing record loaded below.
    CWindowDlg dialog(Ui(), GetDatabase(), *windows.front(), this);
    windows.front()->GetGlazingData(dialog.Data());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    AfterEdit(elements, SetEach(windows, dialog, &CWindow::GetGlazingData, &CWindow::SetGlazingData));
    if (windows.size() < elements.size()) {
        Ui().ShowMessage(kDoorsLeft);
    }
}

// The shading table lists a single element type, so unlike the openings there is no mixed
// selection to report.
void CListEditDlg::EditShading(const std::vector<CInputPage*>& elements) {
    const std::vector<CWindow*> windows = OfClass<CWindow>(elements);
    CShadingDlg dialog(Ui(), GetDatabase(), this);
    windows.front()->GetShadingData(dialog.Data());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    AfterEdit(elements, SetEach(windows, dialog, &CWindow::GetShadingData, &CWindow::SetShadingData));
}

void CListEditDlg::AfterEdit(const std::vector<CInputPage*>& elements, bool changedOne) {
    if (!changedOne) {
        return;
    }
    // The comparison is by pointer. Setting the page's own element again is what makes it reload
    // the values.
    if (shownPage != nullptr && std::ranges::find(elements, shownPage->GetElement()) != elements.end()) {
        shownPage->SetElement(shownPage->GetElement());
    }
    changed = true;
    FillTable();
}

// A page that shows an element about to go, or one below it, moves first, once, to the nearest
// element that stays. The project is checked once, after the last element went.
void CListEditDlg::OnDelete() {
    if (table.GetNextItem(-1, LVNI_SELECTED) < 0) {
        Ui().ShowMessage(kNoRowSelected);
        return;
    }
    // Any answer other than Yes leaves the project untouched.
    if (Ui().ShowMessage(kDeleteQuestion, MessageButtons::YesNo, MessageIcon::Warning) !=
        MessageAnswer::Yes) {
        return;
    }
    // Collected before anything is removed; the page must also move while the elements still
    // exist.
    const std::vector<CInputPage*> elements = SelectedElements();
    document.ShowAfterRemoval(elements);
    {
        // The braces end the batch after the loop and before the table is refilled.
        const CInputCheckBatch batch(&document);
        for (CInputPage* element : elements) {
            element->Delete();
            changed = true;
        }
    }
    // Empty when only rows without an element were selected; the table and `changed` then stay as
    // they are.
    if (!elements.empty()) {
        FillTable();
    }
}

void CListEditDlg::OnImport() {
    CFileDialog dialog(Ui(), true, "txt", {}, 0, kTextFilter);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    if (document.ImportElementsFromText(dialog.GetPathName()) != 0) {
        changed = true;
    }
    // An import that stopped at a wrong line keeps what the lines before it made.
    FillTable();
}

// An id that is not in kHints blanks the line, which is how OnMouseMove clears it with 0.
void CListEditDlg::ShowHint(int buttonId) {
    const auto hint = std::ranges::find(kHints, buttonId, &CHint::buttonId);
    if (CWnd* line = GetDlgItem(kHintLine)) {
        line->SetWindowText(hint != kHints.end() ? hint->text : std::string_view{});
    }
}

void CListEditDlg::OnMouseMove(CPoint point, unsigned flags) {
    CHlpDlg::OnMouseMove(point, flags);
    ShowHint(0);
}

// May return null, which the item dialogs accept: their combos then stay empty.
CDatabase* CListEditDlg::GetDatabase() const {
    CAppContext* context = document.GetAppContext();
    return context != nullptr ? context->State<CDatabaseLists>().GetDatabase() : nullptr;
}
