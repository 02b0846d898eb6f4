// pages/WallPage.h: the exterior wall's page: area, construction, solar exposure, heat-storing
// layer, direction and horizon.
#pragma once

#include "envelope/HorizonGrid.h"
#include "pages/ElementPage.h"
#include "pages/HorizonCtrl.h"

class CAccLayer;
class CConstruction;
class CSliderCtrl;
class CWall;

// The construction and the layer are picked from the component database, or their values typed
// when "Egendefinert" is ticked; a pick reaches the wall at once, the typed values when the page
// is left. The horizon control edits a copy of the wall's cells, taken back cell by cell.
class CWallPage : public CElementPage {
public:
    CWallPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;

    const CHorizonCtrl& GetHorizonCtrl() const { return horizonCtrl; }

    // Filled and read by the wall.
    float area = 0;         // [m²]
    int ownLayer = 0;       // heat capacity typed
    int ownConstruction = 0; // U-value typed
    float direction = 0;    // [degrees], 0 north, 90 east
    float heatCapacity = 0; // [Wh/(m²K)]
    float uValue = 0;       // [W/(m²K)]
    int solarExposed = 0;
    float absorption = 0; // [-]
    CAccLayer* layer = nullptr;              // not owned
    CConstruction* construction = nullptr;   // not owned
    const CHorizonGrid::Cells* horizonCells = nullptr; // the wall's, not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnDirectionTyped();
    void OnSlider();
    void OnSelectLayer();
    void OnSelectConstruction();
    void OnOwnLayer();
    void OnOwnConstruction();
    void EnableControls();
    void ShowFrames();
    CWall* Wall() const;

    CComboBox* layers = nullptr;
    CComboBox* constructions = nullptr;
    CSliderCtrl* slider = nullptr;
    CHorizonCtrl horizonCtrl;
};
