// pages/RoomUnitPage.h: what the heating and cooling pages share: capacity with its power over
// the zone, convective share and the water-borne distribution.
#pragma once

#include "pages/ElementPage.h"
#include "services/RoomUnit.h"

#include <array>
#include <span>
#include <string_view>

// Tab 0's group of the water-borne distribution: check box `check` with its caption and frame,
// supply and return temperatures and pump power with their captions and frames.
constexpr std::array<CControlTemplate, 12> WaterGroupControls(int group, int check,
                                                              std::string_view checkCaption, int checkFrame) {
    return {{
        {group, ControlKind::GroupBox, "", 0, {}, 0},
        {check, ControlKind::CheckBox, checkCaption, 0, {}, 0, group},
        {checkFrame, ControlKind::Frame, "", kHidden, {}, 0, group},
        {1991, ControlKind::Static, "Turtemperatur [°C]:", 0, {}, 0, group},
        {1990, ControlKind::Edit, "", 0, {}, 0, group},
        {2579, ControlKind::Frame, "", kHidden, {}, 0, group},
        {1323, ControlKind::Static, "Returtemperatur [°C]:", 0, {}, 0, group},
        {1324, ControlKind::Edit, "", 0, {}, 0, group},
        {2580, ControlKind::Frame, "", kHidden, {}, 0, group},
        {1322, ControlKind::Static, "Spesifikk pumpeeffekt (SPP)  [kW/(l/s)]:", 0, {}, 0, group},
        {1320, ControlKind::Edit, "", 0, {}, 0, group},
        {2581, ControlKind::Frame, "", kHidden, {}, 0, group},
    }};
}

// The ids of the shared fields are the same on both pages; their leave ranges and names are
// each page's own. Owns nothing; the unit values live in the derived page's value set.
class CRoomUnitPage : public CElementPage {
public:
    static constexpr int kCapacity = 1112;
    static constexpr int kSupplyTemp = 1990;
    static constexpr int kReturnTemp = 1324;
    static constexpr int kPumpPower = 1320;
    static constexpr int kConvective = 1267;
    // The unit's fields in the order capacity, supply, return, pump power, convective share.
    using CUnitFields = std::span<const CPageFloatField<CRoomUnitValues>, 5>;

    CRoomUnitPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                  std::string_view helpTopic, std::span<const CPageTab> tabs, CUnitFields unitFields,
                  int waterCheck, int powerText, std::span<const int> waterControls);

protected:
    virtual CRoomUnitValues& Unit() = 0;
    void ExchangeUnitChecks(CDataExchange& dx);
    // Both pages check the first four fields before their own and the convective share after.
    void ValidateUnitBefore(CDataExchange& dx);
    void ValidateUnitAfter(CDataExchange& dx);
    void WriteUnit();
    // A typed unit field: true when `id` is one.
    bool ReadTypedUnit(int id);
    void ShowPower();
    void EnableWater();
    // Capacity, convective share, water-borne flag, then supply, return and pump power, each of
    // the last three only while the page's unit is water-borne.
    void CompareUnit(const CRoomUnitValues& model, std::span<bool, 6> differs);

private:
    void OnWaterBorne();

    CUnitFields unitFields;
    int waterCheck;
    int powerText;
    std::span<const int> waterControls;
};
