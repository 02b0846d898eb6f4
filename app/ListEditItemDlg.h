// app/ListEditItemDlg.h: what the list-editing dialog's item dialogs share.
#pragma once

#include "ui/HlpDlg.h"

#include <initializer_list>
#include <string_view>

class CDatabase;
class CDatabaseItem;

// The base of the four small dialogs that choose one set of values for every selected element:
// database combos, number fields shown with a decimal comma and checked on OK in their order
// (the first bad one names its value and keeps the dialog open), and the enabling of controls.
// An edit's change notice comes for the dialog's own writes too: `IsShowing` tells them apart
// from what the user types.
class CListEditItemDlg : public CHlpDlg {
public:
    CListEditItemDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate, const CDatabase* database,
                     CWnd* parentWindow);

protected:
    // A number field: its value, control, decimals shown and what OK accepts.
    struct CBoundFloat {
        float& value;
        int id;
        int decimals;
        float minimum;
        float maximum;
        std::string_view name;
    };
    // Load: shows each value. Save: checks them in order, and stops at the first bad one.
    void ExchangeFloats(CDataExchange& dx, std::initializer_list<CBoundFloat> fields);
    // Empties the combo and lists database list `listIndex` in it, `current` selected.
    void FillItems(int comboId, int listIndex, const CDatabaseItem* current);
    // The item of the combo's selection; null when none is selected.
    CDatabaseItem* ChosenItem(int comboId) const;
    // Shows a chosen item's value in field `id`: while the field shows it, OK takes the item's
    // value to the bit, not the rounded text.
    void ShowItemValue(int id, float value, int decimals);
    // Shows a value worked out from the other fields.
    void ShowFloat(int id, float value, int decimals);
    // True while the dialog itself writes into a field.
    bool IsShowing() const { return showing; }
    void Enable(int id, bool enable);
    bool IsTicked(int id) const;

private:
    const CDatabase* database; // not owned; null: empty combos
    bool showing = false;
};
