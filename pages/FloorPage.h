// pages/FloorPage.h: the floor's page: size, construction, ground, edge insulation and the
// unheated zone below, with the equivalent U-value computed while the user types.
#pragma once

#include "pages/ConstructionPage.h"

class CEdgeInsulation;
class CGroundCondition;
class CUnheatedZone;

// The floor type decides which tabs' values count; the equivalent U-value below the tabs
// follows every change that enters it. The ground, edge-insulation and unheated-zone items are
// picked like the construction: at once, unless the value is the user's own.
class CFloorPage : public CConstructionPage {
public:
    CFloorPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;

    // The equivalent U-value of the page's values [W/(m²K)]; 0 where it has no finite value.
    float EquivalentU() const;

    // Filled and read by the floor, besides the shared values.
    int floorType = -1;           // 0 on the ground, 1 over outdoor air, 2 over an unheated zone
    float perimeter = 0;          // exposed [m]
    float foundation = 0;         // thickness of the foundation walls [m]
    int ownGround = 0;            // ground values typed
    float groundCapacity = 0;     // [Wh/(m³K)]
    float groundConductivity = 0; // [W/(mK)]
    int edgeInsulation = 0;       // the floor has edge insulation
    int vertical = -1;            // 0 horizontal, 1 vertical edge insulation
    float edgeDepth = 0;          // depth or width [m]
    int ownInsulation = 0;        // insulation values typed
    float edgeConductivity = 0;   // [W/(mK)]
    float edgeThickness = 0;      // [cm]
    int ownUnheated = 0;          // heat-loss factor typed
    float lossFactor = 0;         // of the unheated zone [-]
    CGroundCondition* ground = nullptr;       // not owned
    CEdgeInsulation* insulation = nullptr;    // not owned
    CUnheatedZone* unheated = nullptr;        // not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnFloorType(CNotify& notify);
    void OnOrientation(CNotify& notify);
    void OnSelectGround();
    void OnSelectInsulation();
    void OnSelectUnheated();
    void OnOwnGround();
    void OnOwnInsulation();
    void OnOwnUnheated();
    void ShowGround();
    void ShowInsulation();
    void ShowPair(int firstId, float first, int firstDecimals, int secondId, float second, int secondDecimals);
    void ShowLossFactor();
    void CalcEquivalentU();
    void EnableControls();
    void ShowHints();
    void ShowFrames();

    CComboBox* grounds = nullptr;
    CComboBox* insulations = nullptr;
    CComboBox* unheatedZones = nullptr;
};
