// pages/PartitionPage.h: the partition's page: what it faces, its type, construction or pane and
// heat-storing layer.
#pragma once

#include "pages/ElementPage.h"
#include "pages/PaneOrConstruction.h"

class CAccLayer;
class CUnheatedZone;

// The type and facing reach the partition as they are clicked; a new type brings the first
// layer and construction of its lists at once, and their values to the fields. A window or door picks a pane instead of a
// construction. The typed values reach it when the page is left.
class CPartitionPage : public CElementPage {
public:
    CPartitionPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;

    // Filled and read by the partition.
    float area = 0; // [m²]
    int ownLayer = 0;
    int ownConstruction = 0;
    int ownUnheated = 0;
    float lossFactor = 0;      // of the unheated room [-]
    float heatCapacity = 0;    // [Wh/(m²K)]
    float uValue = 0;          // [W/(m²K)]
    int partitionType = -1;    // 0 wall, 1 window/door, 2 ceiling, 3 floor
    int facing = -1;           // 0 same temperature, 1 defined here, 2 unheated
    float winterTemp = 0;      // [°C]
    float summerTemp = 0;      // [°C]
    float airExchange = 0;     // [m³/h]
    float summerHumidity = 0;  // [%]
    float winterHumidity = 0;  // [%]
    float co2 = 0;             // [ppm]
    CAccLayer* layer = nullptr;            // not owned
    CPaneOrConstruction constructionOrPane;
    CUnheatedZone* unheated = nullptr;     // not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnFacing(CNotify& notify);
    void OnType(CNotify& notify);
    void OnSelectLayer();
    void OnSelectConstruction();
    void OnSelectUnheated();
    void OnOwnLayer();
    void OnOwnConstruction();
    void OnOwnUnheated();
    // The layer and construction combos for the current type, selecting the current items.
    void FillTypeCombos();
    // The U-value of the pane for a window or door, else of the construction, when there is one.
    void ShowItemUValue();
    // The heat capacity of the layer, when there is one.
    void ShowLayerCapacity();
    void EnableControls();
    void ShowFrames();

    CComboBox* constructions = nullptr;
    CComboBox* layers = nullptr;
    CComboBox* unheatedZones = nullptr;
};
