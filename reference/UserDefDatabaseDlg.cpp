// reference/UserDefDatabaseDlg.cpp: adding, changing and deleting the values of one category.
#include "reference/UserDefDatabaseDlg.h"

#include "platform/TrimText.h"
#include "reference/DatabaseEditorQuestions.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/MessageFormat.h"
#include "ui/UiContext.h"

#include <algorithm>

namespace {

// Lets the user add, change and delete the values of one category in a list box. An entry shows an
// item's name and carries a raw pointer to it, while working owns the item, so adding and deleting
// must touch both. The handlers leave editing to the item's own dialog, which calls back to
// CheckName before it closes with OK. Meanwhile the member editing tells CheckName which item to
// skip, and changed records whether anything was altered.
constexpr CControlTemplate kControls[] = {
    {kUserDefListId, ControlKind::ListBox},
    {kUserDefNewId, ControlKind::PushButton, "Legg inn ny verdi...", kGroup},
    {kUserDefEditId, ControlKind::PushButton, "Oppdater valgt verdi..."},
    {kUserDefDeleteId, ControlKind::PushButton, "Slett valgt verdi"},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{0, "Egendefinerte verdier", {240, 160}, kControls};

} // namespace

// working is kept by reference and edited in place, so it must outlive the dialog.
CUserDefDatabaseDlg::CUserDefDatabaseDlg(CUiContext& ui, UserDefList& working, int category,
                                         CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), working(working), category(category) {
    AppendHelpTopic("::/html/userdefdatabase.htm");
    On(kUserDefNewId, Notification::Clicked, &CUserDefDatabaseDlg::OnNewItem);
    On(kUserDefEditId, Notification::Clicked, &CUserDefDatabaseDlg::OnEditItem);
    On(kUserDefListId, Notification::DoubleClick, &CUserDefDatabaseDlg::OnEditItem);
    On(kUserDefDeleteId, Notification::Clicked, &CUserDefDatabaseDlg::OnDeleteItem);
}

bool CUserDefDatabaseDlg::OnInitDialog() {
    // The base call comes first because AddEntry needs list, which is null until DoDataExchange
    // has set it.
    const bool result = CHlpDlg::OnInitDialog();
    for (const auto& item : working) {
        AddEntry(*item);
    }
    changed = 0;
    editing = nullptr;
    return result;
}

void CUserDefDatabaseDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kUserDefListId, list);
}

void CUserDefDatabaseDlg::AddEntry(CUserDefItem& item) {
    list->SetItemDataPtr(list->AddString(item.GetName()), &item);
}

CUserDefItem* CUserDefDatabaseDlg::SelectedItem() const {
    const int selected = list->GetCurSel();
    return selected >= 0 ? static_cast<CUserDefItem*>(list->GetItemDataPtr(selected)) : nullptr;
}

bool CUserDefDatabaseDlg::CheckName(const std::string& name) {
    // The comparison is exact, so "Vegg" and "vegg" may both exist. Skipping the item in editing
    // lets it keep its own name.
    const bool taken = std::any_of(working.begin(), working.end(), [&](const auto& item) {
        return item.get() != editing && item->GetName() == name;
    });
    if (taken) {
        Ui().ShowMessage("Dette navnet er allerede brukt.");
        return false;
    }
    if (TrimWhiteSpace(name).empty()) {
        Ui().ShowMessage("Du må legge inn en beskrivelse av verdien");
        return false;
    }
    return true;
}

// A new item is a copy of the selected one, else of the first, so that it has the category's
// value class; an empty category takes its class from its number.
void CUserDefDatabaseDlg::OnNewItem() {
    const CUserDefItem* source = SelectedItem();
    if (source == nullptr && !working.empty()) {
        source = working.front().get();
    }
    std::unique_ptr<CUserDefItem> item =
        source != nullptr ? source->CopyOrClone() : MakeUserDefItem(category);
    // The new item is not in working yet, so a copy of "Vegg 1" that still bears that name is
    // refused: its source counts as another item.
    editing = item.get();
    const int accepted = item->Edit(Ui(), *this);
    editing = nullptr;
    if (accepted != 1) {
        return;
    }
    // The entry's pointer stays good through the move and any later growth of working, since the
    // item itself stays where it is on the heap.
    AddEntry(*item);
    working.push_back(std::move(item));
    changed = 1;
}

void CUserDefDatabaseDlg::OnEditItem() {
    CUserDefItem* item = SelectedItem();
    if (item == nullptr) {
        Ui().ShowMessage(kChooseListEntry);
        return;
    }
    editing = item;
    // Edit writes straight into the item, so only a clone taken beforehand can show whether OK
    // altered anything.
    const std::unique_ptr<CUserDefItem> before = item->Clone();
    const int accepted = item->Edit(Ui(), *this);
    editing = nullptr;
    if (accepted != 1 || !item->IsDifferent(*before)) {
        return;
    }
    // The entry still shows the old name, so it is replaced; the item keeps its place in working.
    list->DeleteString(list->GetCurSel());
    AddEntry(*item);
    changed = 1;
}

void CUserDefDatabaseDlg::OnDeleteItem() {
    CUserDefItem* item = SelectedItem();
    if (item == nullptr) {
        Ui().ShowMessage(kChooseListEntry);
        return;
    }
    if (Ui().ShowMessage(FormatMessageText("Er du sikker på at %1 skal slettes?", {item->GetName()}),
                         MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    // The entry goes first, so that the box does not hold a pointer to a destroyed item.
    list->DeleteString(list->GetCurSel());
    std::erase_if(working, [item](const auto& entry) { return entry.get() == item; });
    changed = 1;
}

void CUserDefDatabaseDlg::OnCancel() {
    if (changed != 0 && !AskToDropChanges(Ui())) {
        return;
    }
    EndDialog(IDCANCEL);
}
