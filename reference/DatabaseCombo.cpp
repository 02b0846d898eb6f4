// reference/DatabaseCombo.cpp: offering the items of a database list in a combo box.
#include "reference/Database.h"

#include "ui/ItemsCtrl.h"

void CDatabase::FillDatabaseCombo(CComboBox& combo, const std::string& name, int listIndex) const {
    const CDatabaseItem* named = nullptr;
    for (const auto& item : lists.at(static_cast<std::size_t>(listIndex))) {
        combo.SetItemDataPtr(combo.AddString(item->GetName()), item.get());
        if (!named && item->GetName() == name) {
            named = item.get();
        }
    }
    combo.SetCurSel(-1);
    if (!named) {
        return;
    }
    // The entry is found by its item: the combo box sorted it somewhere, and its own search
    // ignores letter case.
    for (int index = 0; index < combo.GetCount(); ++index) {
        if (combo.GetItemDataPtr(index) == named) {
            combo.SetCurSel(index);
            return;
        }
    }
}
