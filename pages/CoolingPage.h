// pages/CoolingPage.h: the local cooling's page: control, set point, power, water side and when
// the cooling is available.
#pragma once

#include "pages/OpHoursCtrl.h"
#include "pages/RoomUnitPage.h"
#include "services/Cooling.h"

// Three tabs: the cooling system, its operating time, the comment. The notes tell where the
// entries leave the standard values: a set point other than 22 °C, or cooling not all day and
// all year.
class CCoolingPage : public CRoomUnitPage {
public:
    CCoolingPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnOpHoursChanged() override;
    void SetNormativeValues() override;

    // Filled and read by the cooling element; the control mode starts at -1, none chosen.
    CCoolingValues values;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    CRoomUnitValues& Unit() override { return values.unit; }

private:
    void OnTyped(CNotify& notify);
    void OnMode(CNotify& notify);
    void OnNoCoolingOnHolidays();
    void OnMonthWindow();
    void OnSlider(CNotify& notify);
    void EnableControls();
    void ShowFrames();
    void ShowNotes();

    COpHoursCtrl opHours;
    int writingNormative = 0; // 1: the set point's edit is written by the standard values
};
