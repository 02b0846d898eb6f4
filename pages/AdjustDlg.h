// pages/AdjustDlg.h: dialog 566, "Driftstid": one operating period set with two sliders in quarter hours.
#pragma once

#include "ui/HlpDlg.h"

class CSliderCtrl;

// The caller sets the start and end hours, runs the dialog and reads them after OK. The sliders
// run over the day in quarter hours (0..96) and the texts beside them show the hours as
// "hh:mm". The end may lie before the start: the period then wraps past midnight. "Hjelp" opens
// the help file's start page.
class CAdjustDlg : public CHlpDlg {
public:
    static constexpr int kStartSliderId = 1077;
    static constexpr int kStartTextId = 1080;
    static constexpr int kEndSliderId = 1081;
    static constexpr int kEndTextId = 1082;

    explicit CAdjustDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    float startHour = 0; // [h]
    float endHour = 0;   // [h]

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnStartScroll();
    void OnEndScroll();
    // A slider's range, steps and position, and its hour as text.
    void ShowHour(CSliderCtrl& slider, int textId, float hours);
    // The slider's position as the hour, shown beside it.
    void TakeHour(const CSliderCtrl& slider, int textId, float& hours);

    CSliderCtrl* startSlider = nullptr;
    CSliderCtrl* endSlider = nullptr;
};
