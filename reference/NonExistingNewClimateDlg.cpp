// reference/NonExistingNewClimateDlg.cpp: adding a project's unknown location or taking another of the list.
#include "reference/NonExistingNewClimateDlg.h"

#include "reference/ClimateList.h"
#include "reference/ClimateMessage.h"
#include "ui/ItemsCtrl.h"

namespace {

// The order of the radio buttons is their meaning: the first is choice 0 (add), the second choice
// 1 (take another). Swapping them would swap the answers. The "%s" takes the location's name.
constexpr CControlTemplate kControls[] = {
    {kReconciliationTextId, ControlKind::Static,
     "Klimastedet (%s) i filen du åpner finnes ikke i databasen. "},
    {kAddChoiceId, ControlKind::RadioButton, "Legg klimastedet inn i databasen", kGroup},
    {kAddNoteId, ControlKind::Static, "Velges når du vil beholde klimastedet."},
    {kOtherChoiceId, ControlKind::RadioButton, "Velg et annet klimasted i databasen:"},
    {kOtherComboId, ControlKind::ComboBox, "", kGroup | kSorted},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{384, "Nye klimadata", {260, 120}, kControls};

} // namespace

// The base gets only the name of the project's location, for the question's text. The list is held
// by reference, so it must outlive the dialog.
CNonExistingNewClimateDlg::CNonExistingNewClimateDlg(CUiContext& ui, const CClimateList& list,
                                                     const CNewClimate& projectLocation, CWnd* parentWindow)
    : CReconciliationReplaceDlg(ui, kTemplate, {projectLocation.GetName()}, parentWindow), list(list) {
    AppendHelpTopic("::/html/nonexistingclimate.htm");
}

// The note is set after the base has prepared the dialog, and the base's result is passed on
// unchanged.
bool CNonExistingNewClimateDlg::OnInitDialog() {
    const bool result = CReconciliationReplaceDlg::OnInitDialog();
    ShowLocationNote(*GetDlgItem(kAddNoteId), list);
    return result;
}

void CNonExistingNewClimateDlg::FillChoices(CComboBox& choices) const {
    for (const auto& location : list.GetLocations()) {
        // The combo box sorts, so the row must be the one AddString returns, not a counter:
        // "Bergen" added after "Oslo" lands above it. The pointer stays owned by the list.
        choices.SetItemDataPtr(choices.AddString(location->GetName()), location.get());
    }
}
