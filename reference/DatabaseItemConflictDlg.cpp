// reference/DatabaseItemConflictDlg.cpp: keeping the database's item or adding the project's under a new
// name.
#include "reference/DatabaseItemConflictDlg.h"

#include "reference/DatabaseItem.h"
#include "ui/DataExchange.h"

namespace {

constexpr int kUseDatabaseItemId = 1179;
constexpr int kNewNameChoiceId = 1180;
constexpr int kNewNameId = 1181;
constexpr int kMaxNameChars = 255;

constexpr CControlTemplate kControls[] = {
    {kReconciliationTextId, ControlKind::Static,
     "Databaseelementet %s (%s) er forandret etter at denne filen ble lagret, dette problemet kan løses på "
     "to "
     "måter:"},
    {kUseDatabaseItemId, ControlKind::RadioButton, "Bruk elementet i databasen", kGroup},
    {IDC_STATIC, ControlKind::Static, "Elementet i den leste filen vil bli tapt neste gang du lagrer."},
    {kNewNameChoiceId, ControlKind::RadioButton, "Legg inn et nytt navn på elementet"},
    {IDC_STATIC, ControlKind::Static, "Nytt navn:", kGroup},
    {kNewNameId, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Etter at elementet har fått nytt navn legges det inn i databasen."},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{173, "Databasekonflikt", {280, 150}, kControls};

} // namespace

CDatabaseItemConflictDlg::CDatabaseItemConflictDlg(CUiContext& ui, CAppContext& context,
                                                   CDatabaseItem& projectItem, std::string_view listCaption,
                                                   CWnd* parentWindow)
    : CReconciliationDlg(ui, kTemplate, projectItem, listCaption, parentWindow), context(context),
      projectItem(projectItem), newName(projectItem.GetName()) {
    AppendHelpTopic("::/html/databaseconflict.htm");
}

void CDatabaseItemConflictDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kUseDatabaseItemId, choice);
    DDX_Text(dx, kNewNameId, newName);
    DDV_MaxChars(dx, newName, kMaxNameChars);
}

void CDatabaseItemConflictDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    if (choice == 1) {
        // The check shows "Dette navnet er allerede brukt." itself.
        if (!projectItem.IsNameUnique(newName, context)) {
            return;
        }
        projectItem.SetName(newName);
    }
    EndDialog(IDOK);
}
