// reference/ClimateMonthsDlg.cpp: editing the monthly CO2 and albedo month by month.
#include "reference/ClimateMonthsDlg.h"

#include <string_view>

namespace {

// Row order follows `values`: CO2 at index 0 and albedo at 1, as LoadEntry and StoreEntry use
// them. The ids must match the edit controls in kControls.
constexpr CFloatField kFields[] = {
    {1155, 0, 200.0f, 1000.0f, "CO2 konsentrasjon [PPM]"},
    {1765, 2, 0.0f, 1.0f, "Markrefleksjonskoeffisient"},
};

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Måned:"},
    {kClimateMonthComboId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "CO2 konsentrasjon [PPM]:", kGroup},
    {1155, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Markrefleksjonskoeffisient (albedo):"},
    {1765, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{387, "CO2 og Markrefleksjon", {220, 100}, kControls};

} // namespace

// `values` is initialised after the base class, so the base constructor must not read it yet.
CClimateMonthsDlg::CClimateMonthsDlg(CUiContext& ui, CWnd* parentWindow)
    : CClimateEntriesDlg(ui, kTemplate, kClimateMonthComboId, kFields, values, parentWindow) {
    AppendHelpTopic("::/html/CO2_albedo.html");
}

std::vector<std::string> CClimateMonthsDlg::EntryNames() const {
    return {kMonthNames.begin(), kMonthNames.end()};
}

// An index outside 0 to 11 makes `at` throw std::out_of_range; -1 does too, as the cast turns it
// into a huge number.
void CClimateMonthsDlg::LoadEntry(int index) {
    const CCO2Albedo& month = months.months.at(static_cast<std::size_t>(index));
    values = {month.co2, month.albedo};
}

void CClimateMonthsDlg::StoreEntry(int index) {
    CCO2Albedo& month = months.months.at(static_cast<std::size_t>(index));
    month.co2 = values[0];
    month.albedo = values[1];
}

// The dialog gets its copy before DoModal, or it would open on default pairs. Any result but IDOK
// returns 0 and leaves this object unchanged.
int CClimateMonths::Edit(CUiContext& ui, CWnd* parentWindow) {
    CClimateMonthsDlg dialog(ui, parentWindow);
    dialog.months.CopyFrom(*this);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    CopyFrom(dialog.months);
    return 1;
}
