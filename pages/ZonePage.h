// pages/ZonePage.h: the zone's page: size, infiltration, furniture, operating days, thermal
// bridges and comment.
#pragma once

#include "pages/CalendarCtrl.h"
#include "pages/ElementPage.h"

#include <memory>
#include <vector>

class CListBox;
class COperatingScheme;
class CThermalBridge;
class CThermalCapInterior;
class CZone;

// The size stands above five tabs. The infiltration shown is only what the typed values give;
// the zone computes its own in the runs. The furniture item, the operating scheme and the
// thermal bridges reach the zone at once; every other value when the page is left.
class CZonePage : public CElementPage {
public:
    CZonePage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;
    void SetNormativeValues() override;

    // The infiltration e × N50 of the shielding and facade situation [1/h]; 0 for N50 ≤ 0.
    static float Infiltration(float n50, int shielding, int facades);
    // The operating days of `month` (0-11) that `mask` leaves, in a year without a leap day.
    static int CountOperatingDays(int month, std::uint32_t mask);

    // Filled and read by the zone.
    float n50 = 0;       // [1/h]
    int shielding = 0;   // 0 none, 1 moderate, 2 high
    int facades = 0;     // 0 one wind-exposed facade, 1 more than one
    int bridgeKind = 0;  // 0 normalised value, 1 the list of thermal bridges
    float volume = 0;    // [m³]
    float floorArea = 0; // [m²]
    float normThermalBridge = 0; // [W/(m²K)]
    int ownFurniture = 0;
    int ownDays = 0;
    float furnitureCapacity = 0; // [Wh/(m²K)]
    CThermalCapInterior* furniture = nullptr; // not owned
    COperatingScheme* scheme = nullptr;       // not owned
    CCalendarMasks masks{};
    std::vector<std::unique_ptr<CThermalBridge>>* bridges = nullptr; // the zone's, not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnShielding(CNotify& notify);
    void OnBridgeKind(CNotify& notify);
    void OnFurnitureChanged();
    void OnSchemeChanged();
    void OnOwnFurniture();
    void OnOwnDays();
    void OnTypicalValues();
    void OnAddBridge();
    void OnEditBridge();
    void OnDeleteBridge();
    // The selected bridge's index; -1 after telling the user to select one.
    int SelectedBridge();
    void BridgeChanged();
    void TakeSchemeMasks();
    void WriteDayCounts();
    void ShowInfiltration();
    void EnableControls();
    void ShowFrames();
    void ShowNotes();
    CZone* Zone() const;

    CComboBox* schemes = nullptr;
    CComboBox* furnitureItems = nullptr;
    CListBox* bridgeList = nullptr;
    CCalendarCtrl calendar;
};
