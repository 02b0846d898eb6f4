// pages/CellarPage.h: the cellar's page: size, wall and floor constructions and the ground, with
// the equivalent U-values of floor and walls computed while the user types.
#pragma once

#include "pages/ElementPage.h"

class CAccLayer;
class CConstruction;
class CGroundCondition;

// The floor is the construction element's own construction and layer, the walls the cellar's
// second pair; each is picked from the component database at once, or typed when its check box
// is ticked.
class CCellarPage : public CElementPage {
public:
    CCellarPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;

    // The basement's equivalent U-values of the values typed so far [W/(m²K)]; 0 where one has
    // no finite value.
    struct CEquivalentU {
        float floor = 0;
        float wall = 0;
    };
    CEquivalentU EquivalentU() const;

    // Filled and read by the cellar.
    float area = 0;          // of the floor [m²]
    float wallLength = 0;    // [m]
    float wallHeight = 0;    // mean, from the floor to the ground level [m]
    float wallThickness = 0; // [m]
    int ownFloorConstruction = 0;
    float floorU = 0; // [W/(m²K)]
    int ownFloorLayer = 0;
    float floorCapacity = 0; // [Wh/(m²K)]
    int ownGround = 0;
    float groundConductivity = 0; // [W/(mK)]
    float groundCapacity = 0;     // [Wh/(m³K)]
    int ownWallConstruction = 0;
    float wallU = 0; // [W/(m²K)]
    int ownWallLayer = 0;
    float wallCapacity = 0;                     // [Wh/(m²K)]
    CConstruction* wallConstruction = nullptr;  // not owned
    CConstruction* floorConstruction = nullptr; // not owned
    CAccLayer* wallLayer = nullptr;             // not owned
    CAccLayer* floorLayer = nullptr;            // not owned
    CGroundCondition* ground = nullptr;         // not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnSizeTyped(CNotify& notify);
    void OnSelectWallLayer();
    void OnSelectFloorLayer();
    void OnSelectWallConstruction();
    void OnSelectFloorConstruction();
    void OnSelectGround();
    void OnOwnWallLayer();
    void OnOwnFloorLayer();
    void OnOwnWallConstruction();
    void OnOwnFloorConstruction();
    void OnOwnGround();
    void PickLayer(const CComboBox& combo, int own, CAccLayer*& item, float& capacity, int edit);
    void PickConstruction(const CComboBox& combo, int own, CConstruction*& item, float& uValue, int edit);
    template <class Item>
    void Restore(int checkId, int& own, const Item* item, float (Item::*get)() const, float& value, int edit,
                 int decimals);
    void ShowGround(int capacityDecimals);
    void CalcEquivalentU();
    void ShowWallArea();
    void EnableControls();
    void ShowFrames();

    CComboBox* wallLayers = nullptr;
    CComboBox* wallConstructions = nullptr;
    CComboBox* floorLayers = nullptr;
    CComboBox* floorConstructions = nullptr;
    CComboBox* grounds = nullptr;
};
