// pages/HeatingPage.h: the room heating's page: capacity and water side, set points and
// operating hours, and another strategy for the summer months.
#pragma once

#include "model/NormValues.h"
#include "pages/OpHoursCtrl.h"
#include "pages/RoomUnitPage.h"
#include "services/Heating.h"

// Four tabs: capacity, operating strategy, summer strategy, comment. The summer strategy's tab
// is usable only while the strategy is on, yet always checked when the page is left. The notes
// tell where set points or hours leave the building category's standard values.
class CHeatingPage : public CRoomUnitPage {
public:
    CHeatingPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnOpHoursChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;
    void SetNormativeValues() override;

    // Filled and read by the heating element.
    CHeatingValues values;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    CRoomUnitValues& Unit() override { return values.unit; }

private:
    void OnTyped(CNotify& notify);
    void OnSummerStrategy();
    void OnSlider(CNotify& notify);
    void EnableControls();
    void ShowFrames();
    void ShowNotes();

    COpHoursCtrl opHours;
    COpHoursCtrl summerOpHours;
    CNormHeatingValues norm; // of the project's building category, fetched at every fill
};
