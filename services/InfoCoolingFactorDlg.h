// services/InfoCoolingFactorDlg.h: dialog 551, typical cooling factors of cooling systems to choose from.
#pragma once

#include "ui/InfoChoiceDlg.h"

// Offers seven cooling machines with their system cooling factor [-]; the energy supply's page
// puts the chosen one into the current carrier's room-cooling factor.
class CInfoCoolingFactorDlg : public CInfoChoiceDlg {
public:
    explicit CInfoCoolingFactorDlg(CUiContext& ui, CWnd* parentWindow = nullptr);
};
