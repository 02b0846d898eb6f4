// reference/ClimateDayDlg.cpp: editing a climate day hour by hour.
#include "reference/ClimateDayDlg.h"

#include "platform/Numbers.h"

namespace {

// Edits a climate day through one set of ten number fields that is refilled for each hour. Edit
// copies the day into the dialog, and only after OK is that copy written back. In between, the
// base class calls StoreEntry for the hour being left and LoadEntry for the hour chosen; both move
// numbers between day.hours and the values buffer, which the base class exchanges with the edit
// controls. kFields and kHourValues are paired by index, so a row moved in one must move in the
// other.
constexpr CFloatField kFields[] = {
    {1694, 1, -80.0f, 100.0f, "Utetemperatur"},
    {1143, 1, 0.0f, 100.0f, "Vindhastighet"},
    {1696, 0, 0.0f, 360.0f, "Vindretning"},
    {1144, 1, 0.0f, 100.0f, "Relativ luftfuktighet"},
    {1145, 0, 0.0f, 200000.0f, "Global illuminans"},
    {1146, 0, 0.0f, 200000.0f, "Diffus illuminans"},
    {1147, 0, 0.0f, 2000.0f, "Direkte normal solstråling (beam)"},
    {1148, 0, 0.0f, 2000.0f, "Diffus horisontal solstråling"},
    {1805, 1, -90.0f, 90.0f, "Solhøyde"},
    {1150, 1, -180.0f, 180.0f, "Azimuthvinkel sol"},
};

// The hour's value that each field of kFields shows.
constexpr float CClimateHour::*kHourValues[] = {
    &CClimateHour::temperature,      &CClimateHour::windSpeed,         &CClimateHour::windDirection,
    &CClimateHour::relativeHumidity, &CClimateHour::globalIlluminance, &CClimateHour::diffuseIlluminance,
    &CClimateHour::directNormal,     &CClimateHour::diffuseHorizontal, &CClimateHour::solarAltitude,
    &CClimateHour::solarAzimuth,
};
// Compares the lengths only: two swapped rows would still compile and show one quantity under
// another's name. The size of values in the header is a separate count and must be kept equal by
// hand.
static_assert(std::size(kFields) == std::size(kHourValues));

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Time:"},
    {kClimateHourComboId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Utetemperatur [°C]:", kGroup},
    {1694, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Vindhastighet [m/s]:"},
    {1143, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Vindretning [0-360°]:"},
    {1696, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Relativ luftfuktighet [%]:"},
    {1144, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Global illuminans [Lux]:"},
    {1145, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Diffus illuminans [Lux]:"},
    {1146, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Direkte normal solstråling [W/m²]:"},
    {1147, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Diffus horisontal solstråling [W/m²]:"},
    {1148, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Solhøyde [°]:"},
    {1805, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Azimuthvinkel sol [°]:"},
    {1150, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{381, "Klimadøgn", {240, 220}, kControls};

} // namespace

// The base class receives a view of values before that member is initialised, so its constructor
// may keep the span but must not read the numbers.
CClimateDayDlg::CClimateDayDlg(CUiContext& ui, CWnd* parentWindow)
    : CClimateEntriesDlg(ui, kTemplate, kClimateHourComboId, kFields, values, parentWindow) {
    AppendHelpTopic("::/html/climateday.htm");
}

std::vector<std::string> CClimateDayDlg::EntryNames() const {
    std::vector<std::string> names;
    // An entry's position equals its starting hour, so the combo index serves directly as the
    // index into day.hours. Index 13 gives "13:00 - 14:00".
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        names.push_back(FormatString("%02d:00 - %02d:00", hour, hour + 1));
    }
    return names;
}

void CClimateDayDlg::LoadEntry(int index) {
    const CClimateHour& hour = day.hours.at(static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = hour.*kHourValues[i];
    }
}

// Writes to the dialog's own copy, so Cancel also drops the hours stored earlier while switching.
void CClimateDayDlg::StoreEntry(int index) {
    CClimateHour& hour = day.hours.at(static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < values.size(); ++i) {
        hour.*kHourValues[i] = values[i];
    }
}

int CClimateDay::Edit(CUiContext& ui, CWnd* parentWindow) {
    CClimateDayDlg dialog(ui, parentWindow);
    dialog.day.CopyFrom(*this);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    CopyFrom(dialog.day);
    return 1;
}
