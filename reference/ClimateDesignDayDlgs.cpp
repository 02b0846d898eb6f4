// reference/ClimateDesignDayDlgs.cpp: editing the design winter and summer days.
#include "reference/ClimateDesignDayDlgs.h"

#include "ui/DataExchange.h"
#include "ui/DateTimeCtrl.h"

namespace {

// Shows a design winter or summer day in a dialog and takes the values back after OK. The two
// dialogs differ only in their tables: a layout pairs each control id with a function that returns
// a reference to the day's value, and the shared template class walks those pairs in both
// directions. EditDesignDay copies the day into the dialog, OnInitDialog fills the number buffer
// and the pickers, and OnOK validates the fields, writes numbers and times to the copy and closes.
// The caller's day changes only when DoModal returns IDOK.
constexpr const char* kPickerFormat = "HH':'mm";

using Winter = CClimateDimWinterDay;
using Summer = CClimateDimSummerDay;

// Row i belongs to function i of kWinterValues, and the loops take their count from this table, so
// both need the same length and order. The ids are unique within one dialog only: 1144 is absolute
// humidity here and relative humidity in the hourly dialog.
constexpr CFloatField kWinterFields[] = {
    {1215, 1, -80.0f, 100.0f, "Døgnmiddeltemperatur"},
    {1214, 1, 0.0f, 20.0f, "Temperaturamplitude"},
    {1156, 1, 0.0f, 25.0f, "Vindhastighet"},
    {1144, 1, 0.0f, 50.0f, "Absolutt luftfuktighet"},
    {1146, 2, 0.0f, 1.0f, "Markrefleksjonskoeffisient"},
    {1155, 0, 200.0f, 1000.0f, "CO2 konsentrasjon [PPM]"},
    {1142, 2, 0.0f, 1.0f, "Transmissivitet atmosfære"},
};
// Each function returns a reference, so one table serves both for reading the day when the dialog
// opens and for writing it on OK. Index 3, for example, links field 1144 to humidityRatio.
float& (*const kWinterValues[])(Winter&) = {
    [](Winter& d) -> float& { return d.meanTemperature; },
    [](Winter& d) -> float& { return d.amplitude; },
    [](Winter& d) -> float& { return d.windSpeed; },
    [](Winter& d) -> float& { return d.humidityRatio; },
    [](Winter& d) -> float& { return d.albedo; },
    [](Winter& d) -> float& { return d.co2; },
    [](Winter& d) -> float& { return d.transmissivity; },
};
// Paired by index with kWinterTimes. The time is kept out of the field table because it goes
// through a picker, not through the float exchange.
constexpr int kWinterPickers[] = {1477};
CTime& (*const kWinterTimes[])(Winter&) = {[](Winter& d) -> CTime& { return d.maxTime; }};

// The maximum and minimum of both sets come first, N50 before N20 in each pair of rows. This order
// is independent of the layout of the controls, but kSummerValues must follow it.
constexpr CFloatField kSummerFields[] = {
    {2150, 1, -80.0f, 100.0f, "Maks. temperatur (N50)"},
    {2153, 1, -80.0f, 100.0f, "Min. temperatur (N50)"},
    {2151, 1, -80.0f, 100.0f, "Maks. temperatur (N20)"},
    {2154, 1, -80.0f, 100.0f, "Min. temperatur (N20)"},
    {1156, 1, 0.0f, 25.0f, "Vindhastighet"},
    {2155, 1, 0.0f, 50.0f, "Vanndampinnhold luft (N50)"},
    {1792, 1, 0.0f, 50.0f, "Vanndampinnhold luft (N20)"},
    {1146, 2, 0.0f, 1.0f, "Markrefleksjonskoeffisient"},
    {1155, 0, 200.0f, 1000.0f, "CO2 konsentrasjon [PPM]"},
    {1142, 2, 0.0f, 1.0f, "Transmissivitet atmosfære"},
};
// Functions are used since a single pointer to member of the summer day cannot reach a value
// inside the nested n50 or n20.
float& (*const kSummerValues[])(Summer&) = {
    [](Summer& d) -> float& { return d.n50.maxTemperature; },
    [](Summer& d) -> float& { return d.n50.minTemperature; },
    [](Summer& d) -> float& { return d.n20.maxTemperature; },
    [](Summer& d) -> float& { return d.n20.minTemperature; },
    [](Summer& d) -> float& { return d.windSpeed; },
    [](Summer& d) -> float& { return d.n50.humidityRatio; },
    [](Summer& d) -> float& { return d.n20.humidityRatio; },
    [](Summer& d) -> float& { return d.albedo; },
    [](Summer& d) -> float& { return d.co2; },
    [](Summer& d) -> float& { return d.transmissivity; },
};
// Picker 2152 sets the time of n50 and picker 1478 that of n20; swapping one list alone would
// exchange the two times.
constexpr int kSummerPickers[] = {2152, 1478};
CTime& (*const kSummerTimes[])(Summer&) = {[](Summer& d) -> CTime& { return d.n50.maxTime; },
                                           [](Summer& d) -> CTime& { return d.n20.maxTime; }};

// The dialogs keep a reference to their layout, and the layout holds only views of the tables, so
// all of these must outlive every dialog. Static storage gives them that lifetime.
const CDesignDayLayout<Winter> kWinterLayout{kWinterFields, kWinterValues, kWinterPickers, kWinterTimes};
const CDesignDayLayout<Summer> kSummerLayout{kSummerFields, kSummerValues, kSummerPickers, kSummerTimes};

// Every id in kWinterFields needs an Edit here and every id in kWinterPickers a DateTimePicker,
// because the dialog looks its controls up by those ids.
constexpr CControlTemplate kWinterControls[] = {
    {IDC_STATIC, ControlKind::Static, "Døgnmiddeltemperatur [°C]:"},
    {1215, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Temperaturamplitude [°C]:"},
    {1214, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Tidspunkt for maks. temperatur:"},
    {1477, ControlKind::DateTimePicker},
    {IDC_STATIC, ControlKind::Static, "Vindhastighet [m/s]:"},
    {1156, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Absolutt luftfuktighet [g/kg]:"},
    {1144, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Markrefleksjonskoeffisient (albedo):"},
    {1146, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "CO2 konsentrasjon [PPM]:"},
    {1155, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Transmissivitet atmosfære:"},
    {1142, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static,
     "Det antas at temperaturen varierer som en sinuskurve over døgnet med min. temperatur 12 timer før "
     "maks. temperatur."},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

// The N50 and N20 blocks repeat the same labels, so only the ids tell the two sets apart: 2150 is
// the N50 maximum and 2151 the N20 maximum.
constexpr CControlTemplate kSummerControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "N50"},
    {IDC_STATIC, ControlKind::Static, "Maks. temperatur* [°C]:"},
    {2150, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Min. temperatur [°C]:"},
    {2153, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Tidspunkt for maks. temperatur:"},
    {2152, ControlKind::DateTimePicker},
    {IDC_STATIC, ControlKind::Static, "Vanndampinnhold luft [g/kg]:"},
    {2155, ControlKind::Edit},
    {IDC_STATIC, ControlKind::GroupBox, "N20"},
    {IDC_STATIC, ControlKind::Static, "Maks. temperatur* [°C]:"},
    {2151, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Min. temperatur [°C]:"},
    {2154, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Tidspunkt for maks. temperatur:"},
    {1478, ControlKind::DateTimePicker},
    {IDC_STATIC, ControlKind::Static, "Vanndampinnhold luft [g/kg]:"},
    {1792, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Vindhastighet [m/s]:"},
    {1156, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Markrefleksjonskoeffisient (albedo):"},
    {1146, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "CO2 konsentrasjon [PPM]:"},
    {1155, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Transmissivitet atmosfære:"},
    {1142, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static,
     "*Maksimaltemperaturen under n50 og n20 er utetemperatur som overskrides 50 og 20 timer på sommeren i "
     "et normalår."},
    {IDC_STATIC, ControlKind::Static,
     "Det antas at temperaturen varierer som en sinuskurve over døgnet hvor minimumstemperaturen inntreffer "
     "12 timer før maksimumstemperuren."},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kWinterTemplate{
    569, "Dimensjonerende klimadøgn vinter", {260, 200}, kWinterControls};
constexpr CDialogTemplate kSummerTemplate{
    568, "Dimensjonerende klimadata sommer", {280, 260}, kSummerControls};

// Edits `day` in `Dialog`: 1 after OK, the day then holding the dialog's values.
template <class Dialog, class Day> int EditDesignDay(Day& day, CUiContext& ui, CWnd* parentWindow) {
    // Dialog must be named by the caller, while Day is deduced from the argument. Dialog needs a
    // constructor taking the context and parent, and a public day member of the same type.
    Dialog dialog(ui, parentWindow);
    dialog.day.CopyFrom(day);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    day.CopyFrom(dialog.day);
    return 1;
}

} // namespace

// The number buffer gets one element per field of the layout, and that size later bounds the loops
// over the day's values.
template <class Day>
CClimateDesignDayDlg<Day>::CClimateDesignDayDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                                                const CDesignDayLayout<Day>& layout, CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), layout(layout), values(layout.fields.size()) {}

template <class Day> bool CClimateDesignDayDlg<Day>::OnInitDialog() {
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = layout.values[i](day);
    }
    // The buffer must be filled before this call, since the base class runs the data exchange that
    // puts it into the edit controls. Filled afterwards, the fields would open showing zeros.
    const bool result = CHlpDlg::OnInitDialog();
    for (std::size_t i = 0; i < layout.pickers.size(); ++i) {
        // The cast is unchecked, so each id in the picker list must belong to a DateTimePicker in
        // the dialog's template.
        auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(layout.pickers[i]));
        picker->SetFormat(kPickerFormat);
        picker->SetTime(layout.times[i](day));
    }
    return result;
}

// Covers the number fields in both directions. The pickers take no part, which is why OnInitDialog
// and OnOK handle them themselves.
template <class Day> void CClimateDesignDayDlg<Day>::DoDataExchange(CDataExchange& dx) {
    DDX_FloatFields(dx, *this, layout.fields, values);
}

template <class Day> void CClimateDesignDayDlg<Day>::OnOK() {
    // Stands before any write to the day, so a refused field leaves the copy as it was, times
    // included.
    if (!UpdateData(true)) {
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        layout.values[i](day) = values[i];
    }
    for (std::size_t i = 0; i < layout.pickers.size(); ++i) {
        layout.times[i](day) = static_cast<CDateTimeCtrl*>(GetDlgItem(layout.pickers[i]))->GetTime();
    }
    EndDialog(IDOK);
}

// Template and layout are chosen together here: the controls of one must carry the ids listed in
// the other.
CClimateDimWinterDayDlg::CClimateDimWinterDayDlg(CUiContext& ui, CWnd* parentWindow)
    : CClimateDesignDayDlg(ui, kWinterTemplate, kWinterLayout, parentWindow) {
    AppendHelpTopic("::/html/dim_winter_day.htm");
}

CClimateDimSummerDayDlg::CClimateDimSummerDayDlg(CUiContext& ui, CWnd* parentWindow)
    : CClimateDesignDayDlg(ui, kSummerTemplate, kSummerLayout, parentWindow) {
    AppendHelpTopic("::/html/dim_summer_day.htm");
}

// Defined beside the dialogs, so the day's own source needs no dialog header.
int CClimateDimWinterDay::Edit(CUiContext& ui, CWnd* parentWindow) {
    return EditDesignDay<CClimateDimWinterDayDlg>(*this, ui, parentWindow);
}

int CClimateDimSummerDay::Edit(CUiContext& ui, CWnd* parentWindow) {
    return EditDesignDay<CClimateDimSummerDayDlg>(*this, ui, parentWindow);
}
