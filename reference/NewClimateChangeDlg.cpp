// reference/NewClimateChangeDlg.cpp: keeping the list's location or adding the project's under a new name.
#include "reference/NewClimateChangeDlg.h"

#include "reference/ClimateList.h"
#include "reference/ClimateMessage.h"
#include "ui/UiContext.h"

namespace {

// Settles a clash between a project's location and the list's location of the same name. The
// constructor gives the control table and the project location's name to the base dialog, which
// runs the choices and hands a typed name to AcceptNewName. That method tests the name against the
// list and, if it is free, writes it straight into the caller's location, held by reference like
// the list, so both must outlive the dialog.
constexpr CControlTemplate kControls[] = {
    {kReconciliationTextId, ControlKind::Static,
     "Klimastedet %s er forandret etter at denne filen ble lagret, det er to (aktuelle) løsninger på dette "
     "problemet:"},
    {kUseInstalledChoiceId, ControlKind::RadioButton, "Bruk klimadata som ligger i databasen", kGroup},
    {kRenameChoiceId, ControlKind::RadioButton, "Forandre navn på klimadata i filen"},
    {IDC_STATIC, ControlKind::Static, "Nytt navn:", kGroup},
    {kNewNameId, ControlKind::Edit},
    {kRenameNoteId, ControlKind::Static, ""},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{383, "Konflikt ved lesing av klimadata", {260, 120}, kControls};

} // namespace

CNewClimateChangeDlg::CNewClimateChangeDlg(CUiContext& ui, const CClimateList& list,
                                           CNewClimate& projectLocation, CWnd* parentWindow)
    : CReconciliationRenameDlg(ui, kTemplate, {projectLocation.GetName()}, projectLocation.GetName(),
                               parentWindow),
      list(list), projectLocation(projectLocation) {
    AppendHelpTopic("::/html/climatechanged.htm");
}

bool CNewClimateChangeDlg::OnInitDialog() {
    const bool result = CReconciliationRenameDlg::OnInitDialog();
    // The note's control has empty text in the template, so it stays blank until it is filled
    // here.
    ShowLocationNote(*GetDlgItem(kRenameNoteId), list);
    return result;
}

// The placeholder's name is taken as well: a location stored under it would read back as none.
bool CNewClimateChangeDlg::AcceptNewName(const std::string& name) {
    // A refusal returns before SetName, so the project's location keeps its old name.
    if (list.Find(name) != nullptr || name == kPlaceholderLocationName) {
        Ui().ShowMessage("Klimastedet finnes allerede i databasen.");
        return false;
    }
    projectLocation.SetName(name);
    return true;
}
