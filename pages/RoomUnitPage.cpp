// pages/RoomUnitPage.cpp: the capacity, convective share and water side of the heating and
// cooling pages.
#include "pages/RoomUnitPage.h"

#include "model/Rounding.h"

// Moves a room unit's values between the derived page's value set, reached through Unit(), and the
// controls. The five-entry field table drives validation, writing and typed input, and its order
// decides which fields are checked early and which late. Unit() is pure virtual here, so the
// constructor only stores the table and ids and must not call it.
CRoomUnitPage::CRoomUnitPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                             std::string_view helpTopic, std::span<const CPageTab> tabs,
                             CUnitFields unitFields, int waterCheck, int powerText,
                             std::span<const int> waterControls)
    : CElementPage(ui, dialogTemplate, view, helpTopic, 1549, tabs), unitFields(unitFields),
      waterCheck(waterCheck), powerText(powerText), waterControls(waterControls) {
    On(waterCheck, Notification::Clicked, &CRoomUnitPage::OnWaterBorne);
}

void CRoomUnitPage::ExchangeUnitChecks(CDataExchange& dx) {
    DDX_Check(dx, waterCheck, Unit().waterBorne);
}

void CRoomUnitPage::ValidateUnitBefore(CDataExchange& dx) {
    // The split goes by position in the table, which leaves room for the derived page's own checks
    // before ValidateUnitAfter.
    ValidateFloats(dx, Unit(), std::span<const CPageFloatField<CRoomUnitValues>>(unitFields.first(4)));
}

void CRoomUnitPage::ValidateUnitAfter(CDataExchange& dx) {
    ValidateFloats(dx, Unit(), std::span<const CPageFloatField<CRoomUnitValues>>(unitFields.last(1)));
}

void CRoomUnitPage::WriteUnit() {
    WriteFloats(Unit(), std::span<const CPageFloatField<CRoomUnitValues>>(unitFields));
}

bool CRoomUnitPage::ReadTypedUnit(int id) {
    if (!ReadTypedFloat(Unit(), std::span<const CPageFloatField<CRoomUnitValues>>(unitFields), id)) {
        return false;
    }
    // The power text depends on the capacity, so other fields leave it alone.
    if (id == kCapacity) {
        ShowPower();
    }
    return true;
}

void CRoomUnitPage::ShowPower() {
    ShowPowerForArea(powerText, Unit().capacity);
}

void CRoomUnitPage::EnableWater() {
    EnableAll(waterControls, Unit().waterBorne != 0);
}

void CRoomUnitPage::OnWaterBorne() {
    // Flips the stored flag without reading the check box, so it must run once per click.
    Unit().waterBorne = Unit().waterBorne != 0 ? 0 : 1;
    OnCtrlChanged();
}

void CRoomUnitPage::CompareUnit(const CRoomUnitValues& model, std::span<bool, 6> differs) {
    const CRoomUnitValues& unit = Unit();
    // Only this page's unit counts: if just the model is water-borne, differs[2] is set and the
    // last three stay false.
    const bool water = unit.waterBorne != 0;
    differs[0] = CompareRounded(unit.capacity, model.capacity, 1) != 0;
    differs[1] = CompareRounded(unit.convectiveShare, model.convectiveShare, 2) != 0;
    differs[2] = unit.waterBorne != model.waterBorne;
    differs[3] = water && CompareRounded(unit.supplyTemp, model.supplyTemp, 1) != 0;
    differs[4] = water && CompareRounded(unit.returnTemp, model.returnTemp, 1) != 0;
    differs[5] = water && CompareRounded(unit.pumpPower, model.pumpPower, 2) != 0;
}
