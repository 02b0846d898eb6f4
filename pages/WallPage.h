// pages/WallPage.h: the exterior wall's page: area, construction, solar exposure, heat-storing
// layer, direction and horizon.
#pragma once

#include "pages/ConstructionPage.h"

class CSliderCtrl;
class CWall;

// The horizon control edits a copy of the wall's cells, taken back cell by cell.
class CWallPage : public CConstructionPage {
public:
    CWallPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;

    const CHorizonCtrl& GetHorizonCtrl() const { return horizonCtrl; }

    // Filled and read by the wall, besides the shared values.
    float direction = 0; // [degrees], 0 north, 90 east
    const CHorizonGrid::Cells* horizonCells = nullptr; // the wall's, not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnDirectionTyped();
    void OnSlider();
    void EnableControls();
    void ShowFrames();

    CSliderCtrl* slider = nullptr;
    CHorizonCtrl horizonCtrl;
};
