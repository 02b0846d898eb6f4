// reference/ClimateEntriesDlg.h: the base of the climate dialogs that show one entry of several (an hour,
// a month) chosen in a combo box.
#pragma once

#include "ui/FloatFields.h"
#include "ui/HlpDlg.h"

#include <span>
#include <string>
#include <vector>

class CComboBox;

// Opens on entry 0. Choosing another entry first reads the fields into the shown one; when a
// field is refused the combo goes back to the shown entry. OK reads the fields into the shown
// entry and closes. The derived dialog moves an entry between its copy and `values`.
class CClimateEntriesDlg : public CHlpDlg {
protected:
    CClimateEntriesDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate, int comboId,
                       std::span<const CFloatField> fields, std::span<float> values, CWnd* parentWindow);

    virtual std::vector<std::string> EntryNames() const = 0;
    // values ← entry `index` of the copy, and entry `index` of the copy ← values.
    virtual void LoadEntry(int index) = 0;
    virtual void StoreEntry(int index) = 0;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnEntryChanged();

    int comboId;
    std::span<const CFloatField> fields;
    std::span<float> values;
    int shown = 0;
    CComboBox* combo = nullptr;
};
