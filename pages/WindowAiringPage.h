// pages/WindowAiringPage.h: the window airing's page: openings, airing months and hours, and how
// much the windows are opened.
#pragma once

#include "pages/ElementPage.h"
#include "pages/OpHoursCtrl.h"
#include "ventilation/WindowAiring.h"

// Four tabs: the opening, the airing months and hours, the airing frequency, the comment. A
// month's percentage is usable only in the monthly mode and within the airing months, yet every
// percentage is checked when the page is left.
class CWindowAiringPage : public CElementPage {
public:
    CWindowAiringPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnOpHoursChanged() override;

    // Filled and read by the window-airing element; the mode starts at -1, none chosen.
    CWindowAiringValues values;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnNumberTyped();
    void OnMode(CNotify& notify);
    void OnHinged();
    void OnSlider(CNotify& notify);
    void EnableControls();
    void ShowFrames();

    COpHoursCtrl opHours;
};
