// pages/SolarPanelPage.h: the solar panel's page: panel data, horizon, export and comment.
#pragma once

#include "pages/ElementPage.h"
#include "platform/Time.h"

#include <array>

// Four tabs, whose switch changes nothing of the panel. Values typed are read at once within
// their typing bounds and checked against their own ranges when the page is left; the direction
// takes up to 3600° while typing but only 360° when the page is left.
class CSolarPanelPage : public CElementPage {
public:
    CSolarPanelPage(CUiContext& ui, IInputView& view);

    // Filled and read by the solar panel.
    float area = 0;         // [m²]
    float direction = 0;    // faced: 0 north, 90 east, 180 south, 270 west [degrees]
    float tilt = 0;         // from the horizontal [degrees]
    float efficiency = 0;   // nominal, at standard test conditions [-]
    float inverterLoss = 0; // factor [-]
    float panelLoss = 0;    // factor [-]
    std::array<float, 8> horizon{}; // elevation of sectors 1 to 8, from north over east [degrees]
    int snowCover = 0;
    CTime snowStart;
    CTime snowEnd;
    int exporting = 0;
    float exportPrice = 0; // [kr/kWh]

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnPageTab();
    void OnSnowCover();
    void OnExporting();
    void OnTyped(CNotify& notify);
    void OnHorizonTyped();
    void OnSnowDate(CNotify& notify);
    void EnableControls();
    void ShowFrames();
};
