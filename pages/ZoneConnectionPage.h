// pages/ZoneConnectionPage.h: the zone connection's page: the connected zone, the construction
// with a layer on each side, the opening, infiltration and unbalanced ventilation.
#pragma once

#include "model/Schedule.h"
#include "pages/ElementPage.h"
#include "pages/OpHoursCtrl.h"
#include "pages/PaneOrConstruction.h"

class CAccLayer;
class CZone;
class CZoneConnection;

// One page edits both twins: the outer layer is the twin's, the construction or pane goes to
// both, and leaving the page writes the shared values into both sides. The connected zone and
// the type reach the pair as they are chosen; a measure copy can change neither. The opening
// and the ventilation have an operating-hours control each.
class CZoneConnectionPage : public CElementPage {
public:
    CZoneConnectionPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnOpHoursChanged() override;
    void OnDatabaseChanged() override;

    // Filled and read by the zone connection.
    float area = 0; // [m²]
    int ownInner = 0;
    int ownOuter = 0;
    int ownConstruction = 0;
    float innerCapacity = 0;   // this side's layer [Wh/(m²K)]
    float outerCapacity = 0;   // the twin's layer [Wh/(m²K)]
    float uValue = 0;          // [W/(m²K)]
    int connectionType = -1;   // 0 wall/door, 1 window, 2 ceiling, 3 floor
    float openingArea = 0;     // [m²]
    float openingHeight = 0;   // [m]
    float percentOpen = 0;     // during the operating time [%]
    float infiltration = 0;    // [m³/h]
    int unbalanced = 0;
    int direction = -1;        // 0 into this zone, 1 out of it
    float flowOperating = 0;   // [m³/h]
    float flowOutside = 0;     // [m³/h]
    float flowOffDays = 0;     // [m³/h]
    int permanent = 0;
    CAccLayer* innerLayer = nullptr;       // not owned
    CAccLayer* outerLayer = nullptr;       // not owned
    CPaneOrConstruction constructionOrPane;
    CZone* connectedZone = nullptr;        // not owned
    CDaySchedule openingSchedule{};
    CDaySchedule ventilationSchedule{};

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    CZoneConnection* Connection() const;
    void OnTyped(CNotify& notify);
    void OnSelectZone();
    void OnType(CNotify& notify);
    void OnSelectInner();
    void OnSelectOuter();
    void OnSelectConstruction();
    void OnPermanent();
    void OnUnbalanced();
    void OnDirection(CNotify& notify);
    void OnOwnValue(CNotify& notify);
    // The layer and construction combos for the current type, selecting the current items.
    void FillTypeCombos();
    // The value behind own-value check box `ownId` from its item while the item is in force;
    // a value that is the user's own, or has no item, stays as typed.
    void ShowItemValue(int ownId);
    void ShowItemValues();
    void FillZoneCombo();
    // The outer layer goes to the twin, or to the connection's pending twin layer without one.
    void GiveOuterLayer(CAccLayer* item);
    // The construction or pane goes to both sides.
    void GiveConstruction(CDatabaseItem* item);
    void EnableControls();
    void ShowFrames();

    COpHoursCtrl openingHours;
    COpHoursCtrl ventilationHours;
    int hourControlsCreated = 0;
    CComboBox* constructions = nullptr;
    CComboBox* innerLayers = nullptr;
    CComboBox* outerLayers = nullptr;
    CComboBox* zones = nullptr;
};
