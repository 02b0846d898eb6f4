// model/ThermalBridgeDlg.h: dialog 519, "Kuldebro": the description, length and psi value of a thermal
// bridge.
#pragma once

#include "ui/HlpDlg.h"

#include <string>

// Edits the three values of a thermal bridge, which the caller puts into its members before
// DoModal and reads after OK. OK refuses a length outside 0.1-10000 m, a psi value outside
// -0.1-20 W/(m·K) and an empty description, and the dialog stays open.
class CThermalBridgeDlg : public CHlpDlg {
public:
    explicit CThermalBridgeDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    std::string name;
    float length = 0; // [m]
    float value = 0;  // psi [W/(m·K)]

protected:
    // The name as it is; the length with one decimal, the psi value with three, both with a
    // decimal comma.
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};
