// reference/DatabaseDlg.cpp: the component database editor.
#include "reference/DatabaseDlg.h"

#include "platform/AppContext.h"
#include "reference/Database.h"
#include "reference/DatabaseEditorQuestions.h"
#include "reference/DatabaseLists.h"
#include "ui/DataExchange.h"
#include "ui/DataFileText.h"
#include "ui/ItemsCtrl.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"
#include "ui/UiContext.h"

#include <algorithm>

namespace {

// Edits the database one list at a time, directly in the working lists handed to Run. A radio
// button fills the sorted list box, where each entry carries a pointer to its item; the commands
// find their item through the selected entry and keep box and list in step. An accepted edit, copy
// or deletion sets changed, and closing with OK turns that into save, which decides what Run
// returns. The handlers rely on lists, which is set only while Run is active.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Velg hvilke verdier som skal redigeres"},
    {1155, ControlKind::RadioButton, "Varmekapasitet møbler/interiør", kGroup},
    {1154, ControlKind::RadioButton, "Akkumulerende sjikt vegg"},
    {1156, ControlKind::RadioButton, "Akkumulerende sjikt himling"},
    {1157, ControlKind::RadioButton, "Akkumulerende sjikt gulv"},
    {1370, ControlKind::RadioButton, "Fasader (yttervegger)"},
    {1171, ControlKind::RadioButton, "Kjellervegger"},
    {1168, ControlKind::RadioButton, "Skillevegger/innv. dører"},
    {1169, ControlKind::RadioButton, "Yttertak"},
    {1369, ControlKind::RadioButton, "Gulv/gulv på grunn"},
    {1170, ControlKind::RadioButton, "Etasjeskillere"},
    {1172, ControlKind::RadioButton, "Ytterdører"},
    {1161, ControlKind::RadioButton, "Vindusrute"},
    {1907, ControlKind::RadioButton, "Vinduskarm/ramme"},
    {2022, ControlKind::RadioButton, "Fast solskjerming"},
    {2023, ControlKind::RadioButton, "Bevegelig solskjerming"},
    {1286, ControlKind::RadioButton, "Kantisolering (gulv på grunn)"},
    {1287, ControlKind::RadioButton, "Grunnforhold"},
    {1522, ControlKind::RadioButton, "Driftsdager (kalender)"},
    {2038, ControlKind::RadioButton, "Uoppvarmet sone (varmetapsfaktor)"},
    {IDC_STATIC, ControlKind::GroupBox, "Databaseelementer:", kGroup},
    {kDatabaseListBoxId, ControlKind::ListBox, "", kSorted},
    {kNewItemId, ControlKind::PushButton, "Legg inn nytt element...", kGroup},
    {kCopyItemId, ControlKind::PushButton, "Kopier valgt element..."},
    {kEditItemId, ControlKind::PushButton, "Rediger valgt element..."},
    {kDeleteItemId, ControlKind::PushButton, "Slett valgt element"},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{165, "Database", {360, 260}, kControls};

} // namespace

CDatabaseDlg::CDatabaseDlg(CUiContext& ui, CAppContext& context, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), context(context) {
    AppendHelpTopic("::/html/database.htm");
    // The radio buttons share one handler, which tells them apart by the id in the notification.
    for (const CDatabaseListButton& button : kDatabaseListButtons) {
        On(button.id, Notification::Clicked, &CDatabaseDlg::OnListButton);
    }
    On(kNewItemId, Notification::Clicked, &CDatabaseDlg::OnNewItem);
    On(kCopyItemId, Notification::Clicked, &CDatabaseDlg::OnCopyItem);
    On(kEditItemId, Notification::Clicked, &CDatabaseDlg::OnEditItem);
    On(kDatabaseListBoxId, Notification::DoubleClick, &CDatabaseDlg::OnEditItem);
    On(kDeleteItemId, Notification::Clicked, &CDatabaseDlg::OnDeleteItem);
}

// Resets the state left by an earlier run, then blocks until the dialog closes. OK alone does not
// give true: with nothing changed, or after No to saving, save is still 0 and the caller keeps its
// own lists.
bool CDatabaseDlg::Run(DatabaseItemLists& workingLists) {
    lists = &workingLists;
    currentList = -1;
    changed = 0;
    save = 0;
    const bool accepted = DoModal() == IDOK;
    // The lists belong to the caller, so the pointer must not outlive this call.
    lists = nullptr;
    return accepted && save != 0;
}

void CDatabaseDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kDatabaseListBoxId, listBox);
}

// Needs an index from 0 to 19 and a bound list box. The box is emptied first, so its entries come
// from one list only, the one currentList names.
void CDatabaseDlg::ShowList(int listIndex) {
    currentList = listIndex;
    listBox->ResetContent();
    for (const auto& item : (*lists)[static_cast<std::size_t>(listIndex)]) {
        AddEntry(*item);
    }
}

// The box sorts, so an entry's position says nothing about the item's place in its list. AddString
// returns where the name landed, and the item pointer is attached there.
void CDatabaseDlg::AddEntry(CDatabaseItem& item) {
    listBox->SetItemDataPtr(listBox->AddString(item.GetName()), &item);
}

// Looks the list up by button id, since the ids do not follow list order: 1155 shows list 0, 1154
// list 1, and 1286 list 16, as list 15 has no button.
void CDatabaseDlg::OnListButton(CNotify& notify) {
    for (const CDatabaseListButton& button : kDatabaseListButtons) {
        if (button.id == notify.id) {
            ShowList(button.listIndex);
        }
    }
}

// A negative selection index means that nothing is selected and gives null, which callers must
// check.
CDatabaseItem* CDatabaseDlg::SelectedItem() const {
    const int selected = listBox->GetCurSel();
    return selected >= 0 ? static_cast<CDatabaseItem*>(listBox->GetItemDataPtr(selected)) : nullptr;
}

// An item that does not belong to the shown list (its type is another list's) is not copied
// into it: the copy could not be saved either.
void CDatabaseDlg::AddCopyOf(const CDatabaseItem& source) {
    if (!BelongsToList(source, currentList)) {
        Ui().ShowMessage(FormatMessageText(
            "Elementet '%1' hører ikke til denne listen og kan ikke kopieres hit.", {source.GetName()}));
        return;
    }
    std::unique_ptr<CDatabaseItem> copy = source.CopyOrClone();
    // The copy is edited before it joins the list, so any result but 1 drops it and leaves box and
    // list untouched.
    if (copy->Edit(context, Ui(), this) != 1) {
        return;
    }
    // The entry is added while copy still owns the item; the move below empties copy, but the item
    // stays at the same address, so the entry's pointer remains valid.
    AddEntry(*copy);
    (*lists)[static_cast<std::size_t>(currentList)].push_back(std::move(copy));
    changed = 1;
}

// Without a selection the first entry (in the box's sorted order) is the source; a box
// without entries has none to copy.
void CDatabaseDlg::OnNewItem() {
    CDatabaseItem* source = SelectedItem();
    if (source == nullptr && listBox->GetCount() > 0) {
        source = static_cast<CDatabaseItem*>(listBox->GetItemDataPtr(0));
    }
    // Before a list is shown the box is empty, so this return also keeps a currentList of -1 from
    // being used as an index.
    if (source == nullptr) {
        Ui().ShowMessage(kChooseListEntry);
        return;
    }
    AddCopyOf(*source);
}

void CDatabaseDlg::OnCopyItem() {
    if (CDatabaseItem* source = SelectedItem()) {
        AddCopyOf(*source);
        return;
    }
    Ui().ShowMessage(kChooseListEntry);
}

void CDatabaseDlg::OnEditItem() {
    CDatabaseItem* item = SelectedItem();
    if (item == nullptr) {
        Ui().ShowMessage(kChooseListEntry);
        return;
    }
    // Edit works on the item itself, so its earlier state is cloned first to tell a real change
    // from an OK that altered nothing.
    const std::unique_ptr<CDatabaseItem> before = item->CopyOrClone();
    if (item->Edit(context, Ui(), this) != 1 || item->IsEditedAlike(*before)) {
        return;
    }
    // The name may have changed, so the entry is removed and added again to get the new text and
    // its sorted place.
    listBox->DeleteString(listBox->GetCurSel());
    AddEntry(*item);
    changed = 1;
}

void CDatabaseDlg::OnDeleteItem() {
    // The box has one entry per item, so this keeps the list from becoming empty, which
    // FindListFault would refuse on saving.
    if (listBox->GetCount() == 1) {
        Ui().ShowMessage("Du kan ikke slette det siste elementet i en liste");
        return;
    }
    CDatabaseItem* item = SelectedItem();
    if (item == nullptr) {
        Ui().ShowMessage(kChooseListEntry);
        return;
    }
    // Users still refer to the item, so it may go only when their count is 0.
    if (item->GetUserCount() != 0) {
        Ui().ShowMessage("Kan ikke slette et element som er valgt i bygningsbeskrivelsen.");
        return;
    }
    if (Ui().ShowMessage(FormatMessageText("Er du sikker på at %1 skal slettes?", {item->GetName()}),
                         MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    // The entry goes first, while its item still exists; erasing the list's owning pointer then
    // destroys the item.
    listBox->DeleteString(listBox->GetCurSel());
    std::erase_if((*lists)[static_cast<std::size_t>(currentList)],
                  [item](const auto& entry) { return entry.get() == item; });
    changed = 1;
}

// Lists that the database file's reader would refuse are not saved: the editor stays open. A
// database whose file could not be read is not saved at all: OK says so, and the changes hold
// until the program closes.
void CDatabaseDlg::OnOK() {
    const CDatabase* database = context.State<CDatabaseLists>().GetDatabase();
    if (changed != 0 && database != nullptr && !database->MaySaveFile()) {
        Ui().ShowMessage(database->NotSavedText(kChangesUntilClosedText));
        // Makes Run return true, so that the caller installs the lists in memory even though the
        // file is not written.
        save = 1;
    } else if (changed != 0) {
        const int answer = AskToSaveChanges(Ui());
        if (answer < 0) {
            return;
        }
        // Faults matter only when saving: after No (0) the reason stays empty and the dialog
        // closes with save at 0, so the working lists are dropped.
        if (const std::string fault = answer == 1 ? CDatabase::FindListFault(*lists) : std::string();
            !fault.empty()) {
            Ui().ShowMessage(MessageWithReason("Databasen kan ikke lagres slik den er", fault));
            return;
        }
        save = answer;
    }
    EndDialog(IDOK);
}

// Closes at once when nothing has changed; otherwise only Yes to losing the changes ends the
// dialog.
void CDatabaseDlg::OnCancel() {
    if (changed != 0 && !AskToDropChanges(Ui())) {
        return;
    }
    EndDialog(IDCANCEL);
}
