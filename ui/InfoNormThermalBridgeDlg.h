// ui/InfoNormThermalBridgeDlg.h: dialog 552, typical normalised thermal-bridge values to choose from.
#pragma once

#include "ui/InfoChoiceDlg.h"

// Offers three building types with their normalised thermal-bridge value [W/(m²K)].
class CInfoNormThermalBridgeDlg : public CInfoChoiceDlg {
public:
    explicit CInfoNormThermalBridgeDlg(CUiContext& ui, CWnd* parentWindow = nullptr);
};
