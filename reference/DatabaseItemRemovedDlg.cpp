// reference/DatabaseItemRemovedDlg.cpp: adding a missing project item or taking another of its list.
#include "reference/DatabaseItemRemovedDlg.h"

#include "reference/Database.h"
#include "ui/Button.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiContext.h"

namespace {

constexpr int kAddItemId = 1185;
constexpr int kAddNoteId = 1277;
constexpr int kOtherItemId = 1184;
constexpr int kComboId = 1183;

constexpr CControlTemplate kControls[] = {
    {kReconciliationTextId, ControlKind::Static,
     "Databaseelementet %s (%s) finnes ikke i databasen. Velg en av løsningene under:"},
    {kAddItemId, ControlKind::RadioButton, "Legg elementet inn i databasen", kGroup},
    {kAddNoteId, ControlKind::Static, "Elementet legges permanent i databasen."},
    {kOtherItemId, ControlKind::RadioButton, "Velg et annet element i databasen:"},
    {kComboId, ControlKind::ComboBox, "", kGroup | kSorted},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{174, "Databaseelement finnes ikke", {280, 130}, kControls};

} // namespace

CDatabaseItemRemovedDlg::CDatabaseItemRemovedDlg(CUiContext& ui, const CDatabase& database,
                                                 const CDatabaseItem& projectItem,
                                                 std::string_view listCaption, int listIndex,
                                                 CWnd* parentWindow)
    : CReconciliationDlg(ui, kTemplate, projectItem, listCaption, parentWindow), database(database),
      listIndex(listIndex) {
    AppendHelpTopic("::/html/databaseitemremoved.htm");
    On(kAddItemId, Notification::Clicked, &CDatabaseItemRemovedDlg::OnChoice);
    On(kOtherItemId, Notification::Clicked, &CDatabaseItemRemovedDlg::OnChoice);
}

bool CDatabaseItemRemovedDlg::OnInitDialog() {
    const bool result = CReconciliationDlg::OnInitDialog();
    database.FillDatabaseCombo(*combo, "", listIndex);
    EnableForChoice(choice);
    return result;
}

void CDatabaseItemRemovedDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kAddItemId, choice);
    DDX_Control(dx, kComboId, combo);
}

void CDatabaseItemRemovedDlg::OnChoice() {
    EnableForChoice(static_cast<CButton*>(GetDlgItem(kOtherItemId))->GetCheck() ? 1 : 0);
}

void CDatabaseItemRemovedDlg::EnableForChoice(int selected) {
    GetDlgItem(kAddNoteId)->EnableWindow(selected == 0);
    combo->EnableWindow(selected == 1);
}

void CDatabaseItemRemovedDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    if (choice == 1) {
        const int selected = combo->GetCurSel();
        if (selected < 0) {
            Ui().ShowMessage("Velg et element i listeboksen");
            return;
        }
        chosenItem = static_cast<CDatabaseItem*>(combo->GetItemDataPtr(selected));
    }
    EndDialog(IDOK);
}
