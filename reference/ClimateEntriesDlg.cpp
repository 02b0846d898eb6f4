// reference/ClimateEntriesDlg.cpp: showing and reading one entry at a time.
#include "reference/ClimateEntriesDlg.h"

#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"

// Runs a dialog that edits several entries through one set of fields, with shown naming the entry
// the fields now hold. Every switch validates, stores the old entry, then loads the new one.
CClimateEntriesDlg::CClimateEntriesDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate, int comboId,
                                       std::span<const CFloatField> fields, std::span<float> values,
                                       CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), comboId(comboId), fields(fields), values(values) {
    On(comboId, Notification::SelChange, &CClimateEntriesDlg::OnEntryChanged);
}

bool CClimateEntriesDlg::OnInitDialog() {
    shown = 0;
    // Must precede the base call, whose data exchange fills the fields and also sets combo, used
    // just below.
    LoadEntry(shown);
    const bool result = CHlpDlg::OnInitDialog();
    for (const std::string& name : EntryNames()) {
        combo->AddString(name);
    }
    combo->SetCurSel(shown);
    return result;
}

void CClimateEntriesDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, comboId, combo);
    DDX_FloatFields(dx, *this, fields, values);
}

void CClimateEntriesDlg::OnEntryChanged() {
    const int chosen = combo->GetCurSel();
    if (!UpdateData(true)) {
        combo->SetCurSel(shown);
        return;
    }
    StoreEntry(shown);
    // A negative index means nothing is selected; the shown entry then stays, already stored.
    if (chosen >= 0) {
        shown = chosen;
        LoadEntry(shown);
    }
    UpdateData(false);
}

void CClimateEntriesDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    StoreEntry(shown);
    EndDialog(IDOK);
}
