// reference/UserDefItemDlg.h: the dialogs of a user-defined U-value and heat capacity.
#pragma once

#include "ui/FloatFields.h"
#include "ui/HlpDlg.h"

#include <string>

class CUserDefDatabaseDlg;

constexpr int kUserDefNameId = 1111;
constexpr int kUserDefValueId = 1166;

// "Beskrivelse:" (the name) and one number field. OK reads both, then asks the list dialog that
// owns it about the name.
class CUserDefItemDlg : public CHlpDlg {
public:
    std::string name;
    float value = 0;

protected:
    CUserDefItemDlg(CUiContext& ui, CUserDefDatabaseDlg& owner, const CDialogTemplate& dialogTemplate,
                    const CFloatField& field, CWnd* parentWindow);

    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CUserDefDatabaseDlg& owner;
    const CFloatField& field;
};

class CUvalueDlg : public CUserDefItemDlg {
public:
    explicit CUvalueDlg(CUiContext& ui, CUserDefDatabaseDlg& owner);
};

class CThermalCapDlg : public CUserDefItemDlg {
public:
    explicit CThermalCapDlg(CUiContext& ui, CUserDefDatabaseDlg& owner);
};
