// pages/RoofPage.h: the roof's page: area, construction, solar exposure, heat-storing layer, the
// horizons towards north and south, direction and tilt.
#pragma once

#include "pages/ConstructionPage.h"

class CRoof;
class CSliderCtrl;

// Built as the wall page, with a second slider for the tilt and two horizon controls: the roof's
// first 200 cells towards north, the next 200 towards south.
class CRoofPage : public CConstructionPage {
public:
    CRoofPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;

    const CHorizonCtrl& GetNorthCtrl() const { return northCtrl; }
    const CHorizonCtrl& GetSouthCtrl() const { return southCtrl; }

    // Filled and read by the roof, besides the shared values.
    float direction = 0; // the way the roof slopes [degrees], 0 north, 90 east
    float tilt = 0;      // [degrees], 0 flat
    const CHorizonGrid::Cells* northCells = nullptr; // the roof's, not owned
    const CHorizonGrid::Cells* southCells = nullptr;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnSlider(CNotify& notify);
    void EnableControls();
    void ShowFrames();

    CSliderCtrl* directionSlider = nullptr;
    CSliderCtrl* tiltSlider = nullptr;
    CHorizonCtrl northCtrl;
    CHorizonCtrl southCtrl;
};
