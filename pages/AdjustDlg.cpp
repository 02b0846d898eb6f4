// pages/AdjustDlg.cpp: the operating-period dialog of the operating-hours control.
#include "pages/AdjustDlg.h"

#include "model/Calendar.h"
#include "ui/DataExchange.h"
#include "ui/SliderCtrl.h"

namespace {

// Two sliders edit the public start and end hours in quarter-hour steps. The displaying pass binds
// both sliders and writes the hours into them and their texts. A scroll then stores the new hour
// in its field at once, so the fields follow the sliders before OK and the saving pass has nothing
// to copy.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Start driftstid:"},
    {CAdjustDlg::kStartSliderId, ControlKind::Slider},
    {CAdjustDlg::kStartTextId, ControlKind::Static, ""},
    {IDC_STATIC, ControlKind::Static, "Slutt driftstid:"},
    {CAdjustDlg::kEndSliderId, ControlKind::Slider},
    {CAdjustDlg::kEndTextId, ControlKind::Static, ""},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{566, "Driftstid", {274, 126}, kControls};

} // namespace

CAdjustDlg::CAdjustDlg(CUiContext& ui, CWnd* parentWindow) : CHlpDlg(ui, kTemplate, parentWindow) {
    On(kStartSliderId, Notification::Scroll, &CAdjustDlg::OnStartScroll);
    On(kEndSliderId, Notification::Scroll, &CAdjustDlg::OnEndScroll);
}

void CAdjustDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kStartSliderId, startSlider);
    DDX_Control(dx, kEndSliderId, endSlider);
    if (dx.saveAndValidate) {
        return;
    }
    ShowHour(*startSlider, kStartTextId, startHour);
    ShowHour(*endSlider, kEndTextId, endHour);
}

void CAdjustDlg::ShowHour(CSliderCtrl& slider, int textId, float hours) {
    slider.SetRange(0, kQuartersPerDay);
    slider.SetLineSize(1);
    slider.SetPageSize(4);
    // The cast drops what lies below a quarter: 7.5 h gives position 30, but 7.4 h gives 29, a
    // slider at 7.25 h beside the text for 7.4.
    slider.SetPos(static_cast<int>(hours * 4));
    GetDlgItem(textId)->SetWindowText(FormatHoursMinutes(hours));
}

void CAdjustDlg::OnStartScroll() {
    TakeHour(*startSlider, kStartTextId, startHour);
}

void CAdjustDlg::OnEndScroll() {
    TakeHour(*endSlider, kEndTextId, endHour);
}

void CAdjustDlg::TakeHour(const CSliderCtrl& slider, int textId, float& hours) {
    // The cast comes before the division: position 30 gives 7.5, where integer division would give
    // 7.
    hours = static_cast<float>(slider.GetPos()) / 4;
    GetDlgItem(textId)->SetWindowText(FormatHoursMinutes(hours));
}
