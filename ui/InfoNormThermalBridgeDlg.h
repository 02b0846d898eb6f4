// ui/InfoNormThermalBridgeDlg.h: dialog 552, typical normalised thermal-bridge values to choose from.
#pragma once

#include "ui/HlpDlg.h"

class CListCtrl;

// Offers three building types with their normalised thermal-bridge value [W/(m²K)]; OK takes
// the row of the list's selection mark (and refuses without one), Cancel changes nothing.
class CInfoNormThermalBridgeDlg : public CHlpDlg {
public:
    explicit CInfoNormThermalBridgeDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    // The value of the row chosen with OK; 0 until then [W/(m²K)].
    float GetValue() const { return value; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CListCtrl* list = nullptr;
    float value = 0;
};
