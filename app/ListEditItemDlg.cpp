// app/ListEditItemDlg.cpp: combos, number fields and enabling of the list-editing item dialogs.
#include "app/ListEditItemDlg.h"

#include "reference/Database.h"
#include "ui/Button.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/ShownNumbers.h"

// Moves values between the controls of an item dialog and its record, and fills and reads its
// database combos. Each write to a number field passes through ShowFloat, which raises `showing`
// meanwhile so that change handlers can tell it from typing. A missing control is tolerated by the
// combo, enabling and tick helpers.
CListEditItemDlg::CListEditItemDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                                   const CDatabase* database, CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), database(database) {}

void CListEditItemDlg::ExchangeFloats(CDataExchange& dx, std::initializer_list<CBoundFloat> fields) {
    for (const CBoundFloat& field : fields) {
        if (!dx.saveAndValidate) {
            ShowFloat(field.id, field.value, field.decimals);
            continue;
        }
        dx.PrepareEditCtrl(field.id);
        // `field` is const but `value` is a reference, so the accepted number lands in the
        // caller's variable.
        if (ValidateFloat(field.value, field.id, field.minimum, field.maximum, field.name) == 0) {
            dx.Fail();
        }
    }
}

void CListEditItemDlg::ShowItemValue(int id, float value, int decimals) {
    ShowFloat(id, value, decimals);
    // Must follow ShowFloat: the text remembered with the exact value is the one the field now
    // shows.
    ShownNumbers().Remember(id, GetDlgItem(id)->GetWindowText(), value);
}

void CListEditItemDlg::ShowFloat(int id, float value, int decimals) {
    // Restored rather than set to false, so a write nested in another's change notice does not end
    // the outer one's mark early.
    const bool outer = showing;
    showing = true;
    SetFloat(id, value, decimals);
    showing = outer;
}

void CListEditItemDlg::FillItems(int comboId, int listIndex, const CDatabaseItem* current) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId));
    if (combo == nullptr) {
        return;
    }
    // Emptied before the database test, so no old items remain without one.
    combo->ResetContent();
    if (database != nullptr) {
        database->FillDatabaseCombo(*combo, current != nullptr ? current->GetName() : std::string(),
                                    listIndex);
    }
}

CDatabaseItem* CListEditItemDlg::ChosenItem(int comboId) const {
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(comboId));
    const int selected = combo != nullptr ? combo->GetCurSel() : -1;
    return selected >= 0 ? static_cast<CDatabaseItem*>(combo->GetItemDataPtr(selected)) : nullptr;
}

void CListEditItemDlg::Enable(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) {
        control->EnableWindow(enable);
    }
}

bool CListEditItemDlg::IsTicked(int id) const {
    const auto* check = dynamic_cast<const CButton*>(GetDlgItem(id));
    // Any nonzero check state counts as ticked.
    return check != nullptr && check->GetCheck() != 0;
}
