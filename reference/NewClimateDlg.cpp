// reference/NewClimateDlg.cpp: the location editor, and editing a location with it.
#include "reference/NewClimateDlg.h"

#include "model/Calendar.h"
#include "platform/Numbers.h"
#include "platform/TrimText.h"
#include "reference/NewClimate.h"
#include "ui/BrowseEdit.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/UiContext.h"
#include "ui/UserFileWrites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

// Edits a location on copies of its values. CNewClimate::Edit fills the dialog's public members,
// runs it and copies them back after OK, so Cancel leaves the location as it was. DoDataExchange
// carries values between the fields and these members; import, export and OK call it through
// UpdateData before they use them. The part editors and the import change the copies directly and
// set `modified`, which makes Cancel ask first. An import can also compute sun columns that it
// left out, using the position and time zone just read.
constexpr int kMaxNameChars = 60;
constexpr int kMaxFileNameChars = 255;
// Slider positions cannot be negative here, so this offset is subtracted when a position is read
// and added when one is set.
constexpr int kTimeZoneOffset = 12; // slider position of GMT

// The ten column check boxes follow the order of kTextColumnIds, so the box labelled n belongs to
// columns[n - 1].
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Navn på klimasted:"},
    {kLocationNameId, ControlKind::Edit},
    {kLocationProtectedId, ControlKind::CheckBox, "Beskyttet klimasted"},
    {IDC_STATIC, ControlKind::GroupBox, "Posisjon", kGroup},
    {IDC_STATIC, ControlKind::Static, "Breddegrad [° ']:"},
    {kLatitudeDegreesId, ControlKind::Edit},
    {kLatitudeMinutesId, ControlKind::Edit, "", kSameRow},
    {IDC_STATIC, ControlKind::Static, "Lengdegrad [° ']:"},
    {kLongitudeDegreesId, ControlKind::Edit},
    {kLongitudeMinutesId, ControlKind::Edit, "", kSameRow},
    {IDC_STATIC, ControlKind::Static, "Tidssone:"},
    {kTimeZoneSliderId, ControlKind::Slider},
    {kTimeZoneLabelId, ControlKind::Static, "", kSameRow},
    {IDC_STATIC, ControlKind::GroupBox, "Klimadata", kGroup},
    {IDC_STATIC, ControlKind::Static, "Måned:"},
    {kLocationMonthComboId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Dag:"},
    {kLocationDayComboId, ControlKind::ComboBox},
    {kSelectedDayButtonId, ControlKind::PushButton, "Valgt døgn..."},
    {kMonthsButtonId, ControlKind::PushButton, "CO2 og markrefleksjonskoeffisient (albedo)..."},
    {kSummerDayButtonId, ControlKind::PushButton, "Dimensjonerende sommerdøgn..."},
    {kWinterDayButtonId, ControlKind::PushButton, "Dimensjonerende vinterdøgn..."},
    {IDC_STATIC, ControlKind::GroupBox, "Import og eksport av klimadata (tabulatorseparert tekstfil)",
     kGroup},
    {IDC_STATIC, ControlKind::Static, "Filnavn:"},
    {kTextFileNameId, ControlKind::Edit},
    {kTextFileBrowseId, ControlKind::PushButton, "Søk...", kSameRow},
    {kTextColumnIds[0], ControlKind::CheckBox, "1. Temperatur [°C]"},
    {kTextColumnIds[1], ControlKind::CheckBox, "2. Relativ luftfuktighet [%]"},
    {kTextColumnIds[2], ControlKind::CheckBox, "3. Vindhastighet [m/s]"},
    {kTextColumnIds[3], ControlKind::CheckBox, "4. Vindretning [0-360°]"},
    {kTextColumnIds[4], ControlKind::CheckBox, "5. Global sol illuminans [Lux]"},
    {kTextColumnIds[5], ControlKind::CheckBox, "6. Diffus sol illuminans [Lux]"},
    {kTextColumnIds[6], ControlKind::CheckBox, "7. Direkte solflux [W/m²]"},
    {kTextColumnIds[7], ControlKind::CheckBox, "8. Diffus horisontal solflux [W/m²]"},
    {kTextColumnIds[8], ControlKind::CheckBox, "9. Solhøyde [°]"},
    {kTextColumnIds[9], ControlKind::CheckBox, "10. Azimuthvinkel sol [°]"},
    {kTextImportId, ControlKind::PushButton, "Importer fra fil"},
    {kTextExportId, ControlKind::PushButton, "Eksporter til fil", kSameRow},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{380, "Klimasted", {320, 330}, kControls};

// The position its fields give; `position` itself while they still show it, so that a position
// between whole minutes keeps its value when its fields are left as they were.
float TakePosition(float position, CDegreesMinutes typed) {
    // For example, 59.9139 shows as 59° 55'. If the fields still say so, 59.9139 is returned;
    // joining them would give 59.9167 and move the location slightly.
    const CDegreesMinutes shown = SplitPosition(position);
    const bool untouched = typed.degrees == shown.degrees && typed.minutes == shown.minutes;
    return untouched ? position : JoinPosition(typed.degrees, typed.minutes);
}

// The sun's columns of an import, in the order of SunColumn: their check boxes and their names in
// the sentence that says they were computed.
struct CSunColumn {
    SunColumn column;
    ClimateTextColumn check;
    std::string_view name;
};
// ComputedSunNote uses a SunColumn value as an index into this table, so a row out of order would
// put the wrong name in the sentence.
constexpr CSunColumn kSunColumns[] = {
    {SunColumn::Altitude, ClimateTextColumn::SolarAltitude, "solhøyde"},
    {SunColumn::Azimuth, ClimateTextColumn::SolarAzimuth, "azimuthvinkel sol"},
};

// The sun columns an import of `selected` leaves out, when it takes any column and `year` holds no
// angles of its own (HoldsNoSunOfItsOwn, with those computed at `computedFor`); asked before the
// import reads the file, so that sun columns it takes do not count as the year's own.
std::vector<SunColumn> SunColumnsToCompute(const CClimateYear& year, const ClimateTextColumns& selected,
                                           const CSunPlace& computedFor) {
    const bool takesAny = std::ranges::any_of(selected, [](bool taken) { return taken; });
    // One column with angles of its own is enough to compute neither, so computed angles are not
    // mixed with the year's own.
    const bool ownAngles = std::ranges::any_of(kSunColumns, [&](const CSunColumn& sun) {
        return !HoldsNoSunOfItsOwn(year, computedFor, sun.column);
    });
    std::vector<SunColumn> leftOut;
    if (!takesAny || ownAngles) {
        return leftOut;
    }
    for (const CSunColumn& sun : kSunColumns) {
        // With both sun boxes ticked nothing is added, and the empty list tells ComputeSun to do
        // nothing.
        if (!selected[static_cast<std::size_t>(sun.check)]) {
            leftOut.push_back(sun.column);
        }
    }
    return leftOut;
}

std::string FormatPosition(float position) {
    const CDegreesMinutes parts = SplitPosition(position);
    return FormatString("%d° %d'", parts.degrees, parts.minutes);
}

// "Solhøyde og azimuthvinkel sol er ikke importert, men beregnet …" for the columns `computed`.
std::string ComputedSunNote(const std::vector<SunColumn>& computed, const CSunPlace& place) {
    // Needs at least one column, because the first letter is changed below; ComputeSun returns
    // before calling this with an empty list. Two columns are joined as "solhøyde og azimuthvinkel
    // sol".
    std::string names;
    for (const SunColumn column : computed) {
        names +=
            (names.empty() ? "" : " og ") + std::string(kSunColumns[static_cast<std::size_t>(column)].name);
    }
    // std::toupper is defined for unsigned char values and EOF, hence the inner cast; a plain char
    // may be negative.
    names[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(names[0])));
    return FormatString("%s er ikke importert, men beregnet for hver time fra klimastedets breddegrad %s, "
                        "lengdegrad %s og tidssone %s. Endres posisjonen eller tidssonen, må filen "
                        "importeres på nytt.",
                        names.c_str(), FormatPosition(place.latitude).c_str(),
                        FormatPosition(place.longitude).c_str(),
                        FormatTimeZone(static_cast<int>(place.timeZone)).c_str());
}

// Edits `part` in its dialog: true when OK left it otherwise than it was.
template <class Part> bool EditedOtherwise(Part& part, CUiContext& ui, CWnd* parentWindow) {
    // The copy is taken before the editor opens, since Edit changes the part in place. Closing
    // with OK without changing anything therefore does not count as a change, and after any result
    // other than 1 the comparison is skipped.
    Part before;
    before.CopyFrom(part);
    return part.Edit(ui, parentWindow) == 1 && part.IsDifferent(before);
}

} // namespace

// Rounding down keeps the minutes positive on both sides of zero: -0.25 has floor -1 and remainder
// 0.75, giving -1 and 45, which JoinPosition turns back into -0.25.
CDegreesMinutes SplitPosition(float position) {
    const float degrees = std::floor(position);
    const int minutes = static_cast<int>(std::lround((position - degrees) * 60.0f));
    // A remainder just below a whole degree rounds up to 60: 10.995 gives 59.7 minutes, so the
    // result is 11° 0' rather than 10° 60'.
    if (minutes == 60) {
        return {static_cast<int>(degrees) + 1, 0};
    }
    return {static_cast<int>(degrees), minutes};
}

// The minutes are added for negative degrees too, which matches the rounding down in
// SplitPosition; subtracting them would turn -1° 45' into -1.75 instead of -0.25.
float JoinPosition(int degrees, int minutes) {
    return static_cast<float>(degrees) + static_cast<float>(minutes) / 60.0f;
}

// A negative number prints its own minus sign, while a positive one needs the plus written in the
// format.
std::string FormatTimeZone(int hours) {
    if (hours < 0) {
        return FormatString("(GMT%d)", hours);
    }
    return hours == 0 ? std::string("(GMT)") : FormatString("(GMT+%d)", hours);
}

// `others` and `edited` are kept as references, so the list and the location must outlive the
// dialog.
CNewClimateDlg::CNewClimateDlg(CUiContext& ui, const std::vector<std::unique_ptr<CNewClimate>>& others,
                               const CNewClimate& edited, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), year(std::make_unique<CClimateYear>()), others(others),
      edited(edited) {
    // All ten columns start ticked, so an import leaves no sun column to compute until the user
    // clears one of the two sun boxes.
    columns.fill(1);
    AppendHelpTopic("::/html/climate_location.html");
    On(kTimeZoneSliderId, Notification::Scroll, &CNewClimateDlg::OnHScroll);
    On(kLocationNameId, Notification::EditChange, &CNewClimateDlg::OnNameChanged);
    On(kLocationMonthComboId, Notification::SelChange, &CNewClimateDlg::OnMonthChanged);
    On(kSelectedDayButtonId, Notification::Clicked, &CNewClimateDlg::OnSelectedDay);
    On(kMonthsButtonId, Notification::Clicked, &CNewClimateDlg::OnMonths);
    On(kSummerDayButtonId, Notification::Clicked, &CNewClimateDlg::OnSummerDay);
    On(kWinterDayButtonId, Notification::Clicked, &CNewClimateDlg::OnWinterDay);
    On(kTextFileBrowseId, Notification::Clicked, &CNewClimateDlg::OnBrowse);
    On(kTextImportId, Notification::Clicked, &CNewClimateDlg::OnImportFile);
    On(kTextExportId, Notification::Clicked, &CNewClimateDlg::OnExportFile);
}

CNewClimateDlg::~CNewClimateDlg() = default;

bool CNewClimateDlg::OnInitDialog() {
    // Records the place before any field can alter it; the first import compares the year's angles
    // with this place to tell whether they are the year's own.
    sunComputedFor = {latitude, longitude, timeZone};
    // The parts must be split before the base call, whose data exchange puts them in the fields;
    // otherwise the fields would show 0° 0'.
    latitudeParts = SplitPosition(latitude);
    longitudeParts = SplitPosition(longitude);
    // The slider and the two combo boxes are null until the exchange in this call binds them, so
    // everything that uses them comes after it.
    const bool result = CHlpDlg::OnInitDialog();
    // Positions 0 to 23 stand for GMT-12 to GMT+11; GMT+1 is position 13.
    slider->SetRange(0, 2 * kTimeZoneOffset - 1);
    slider->SetLineSize(1);
    slider->SetPageSize(3);
    slider->SetPos(static_cast<int>(timeZone) + kTimeZoneOffset);
    ShowTimeZone();
    for (std::string_view month : kMonthNames) {
        months->AddString(month);
    }
    months->SetCurSel(0);
    // Fills the day list for January, the month selected just above.
    OnMonthChanged();
    // Cleared last, so that nothing done while setting up makes Cancel ask about lost changes.
    modified = 0;
    return result;
}

// Runs in both directions: members to fields when the dialog opens, fields to members when
// `saveAndValidate` is set. Each range or length check directly follows the exchange of the value
// it checks.
void CNewClimateDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTimeZoneSliderId, slider);
    DDX_Control(dx, kLocationMonthComboId, months);
    DDX_Control(dx, kLocationDayComboId, days);
    DDX_Text(dx, kLocationNameId, name);
    DDV_MaxChars(dx, name, kMaxNameChars);
    DDX_Check(dx, kLocationProtectedId, isProtected);
    DDX_Text(dx, kLatitudeDegreesId, latitudeParts.degrees);
    DDV_MinMaxInt(dx, latitudeParts.degrees, -90, 90);
    DDX_Text(dx, kLatitudeMinutesId, latitudeParts.minutes);
    // Sixty minutes are accepted as well and carry into the degrees when joined: 59° 60' becomes
    // 60.0.
    DDV_MinMaxInt(dx, latitudeParts.minutes, 0, 60);
    DDX_Text(dx, kLongitudeDegreesId, longitudeParts.degrees);
    DDV_MinMaxInt(dx, longitudeParts.degrees, -180, 180);
    DDX_Text(dx, kLongitudeMinutesId, longitudeParts.minutes);
    DDV_MinMaxInt(dx, longitudeParts.minutes, 0, 60);
    DDX_Text(dx, kTextFileNameId, fileName);
    DDV_MaxChars(dx, fileName, kMaxFileNameChars);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        DDX_Check(dx, kTextColumnIds[i], columns[i]);
    }
    if (dx.saveAndValidate) {
        // Reading the fields repeatedly, as several imports do, does not make the position drift:
        // once joined, it splits into the same degrees and minutes and is then kept as it is.
        latitude = TakePosition(latitude, latitudeParts);
        longitude = TakePosition(longitude, longitudeParts);
        // The slider holds whole hours, so the comparison is made on whole hours: a zone of 5.5
        // puts it at 17, and as long as it stays there the zone remains 5.5 instead of becoming 5.
        if (const int hours = slider->GetPos() - kTimeZoneOffset; hours != static_cast<int>(timeZone)) {
            timeZone = static_cast<float>(hours);
        }
    }
}

void CNewClimateDlg::OnHScroll(CNotify&) {
    ShowTimeZone();
    modified = 1;
}

void CNewClimateDlg::ShowTimeZone() {
    GetDlgItem(kTimeZoneLabelId)->SetWindowText(FormatTimeZone(slider->GetPos() - kTimeZoneOffset));
}

void CNewClimateDlg::OnNameChanged() {
    modified = 1;
}

// A combo box without a selection gives -1, which is treated as January. The day list is rebuilt
// and returns to the 1st, since the day chosen before may not exist in the new month.
void CNewClimateDlg::OnMonthChanged() {
    const int month = std::max(months->GetCurSel(), 0);
    days->ResetContent();
    for (int day = 1; day <= DaysInMonth[static_cast<std::size_t>(month)]; ++day) {
        days->AddString(FormatString("%d.", day));
    }
    days->SetCurSel(0);
}

// Sets the mark but does not clear it, so an editor closed without changes cannot hide an earlier
// change.
void CNewClimateDlg::EditPart(bool changed) {
    if (changed) {
        modified = 1;
    }
}

void CNewClimateDlg::OnSelectedDay() {
    const int month = std::max(months->GetCurSel(), 0);
    // Both terms count from zero, giving the day of the year from 0: 3 February is 31 + 2 = 33.
    const int day = MonthStartDay[static_cast<std::size_t>(month)] + std::max(days->GetCurSel(), 0);
    EditPart(EditedOtherwise(year->Day(day), Ui(), this));
}

void CNewClimateDlg::OnMonths() {
    EditPart(EditedOtherwise(year->Months(), Ui(), this));
}

void CNewClimateDlg::OnSummerDay() {
    EditPart(EditedOtherwise(summerDay, Ui(), this));
}

void CNewClimateDlg::OnWinterDay() {
    EditPart(EditedOtherwise(winterDay, Ui(), this));
}

void CNewClimateDlg::OnBrowse() {
    BrowseIntoEdit(*this, kTextFileNameId, "txt", "Tekstfiler (*.txt)|*.txt|Alle filer (*.*)|*.*||");
}

// Turns the check boxes' ints, which the exchange needs, into the flags the text file code takes,
// in the same column order.
ClimateTextColumns CNewClimateDlg::SelectedColumns() const {
    ClimateTextColumns selected{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        selected[i] = columns[i] != 0;
    }
    return selected;
}

// Import and export read the controls first: the columns and the file name.
void CNewClimateDlg::OnImportFile() {
    // If a field is invalid, the import stops here, before the file is read or the year is
    // touched.
    if (!UpdateData(true)) {
        return;
    }
    const ClimateTextColumns selected = SelectedColumns();
    const std::vector<SunColumn> leftOut = SunColumnsToCompute(*year, selected, sunComputedFor);
    // The captures by reference are valid because the callback is handed to Import within this
    // scope, while `leftOut` still exists.
    const auto computeSun = [this, &leftOut](CClimateYear& imported) {
        return ComputeSun(imported, leftOut);
    };
    if (CClimateTextFile(selected).Import(fileName, *year, Ui().Services().messageBox, computeSun)) {
        modified = 1;
    }
}

std::string CNewClimateDlg::ComputeSun(CClimateYear& imported, const std::vector<SunColumn>& leftOut) {
    // The empty sentence says that nothing was computed, and `sunComputedFor` keeps its earlier
    // place.
    if (leftOut.empty()) {
        return {};
    }
    // These are the values OnImportFile has just read from the controls, so a position typed but
    // not yet confirmed with OK already counts.
    const CSunPlace place{latitude, longitude, timeZone};
    for (const SunColumn column : leftOut) {
        SetHourlySunColumn(imported, place, column);
    }
    // Must follow the place actually used: the next import compares the angles with it, and with
    // an old place it could take computed angles for the year's own.
    sunComputedFor = place;
    return ComputedSunNote(leftOut, place);
}

// The file is the user's to name, but never one of the program's data files or the open project.
void CNewClimateDlg::OnExportFile() {
    if (!UpdateData(true)) {
        return;
    }
    const CUserFileWrites exporting(kFileNotSavedText, Ui().GetProtectedFiles(),
                                    CNamedFile{"eksportfilen", fileName, &kClimateExportKind});
    // A refused file name ends the export with a message before Export is called.
    if (exporting.IsRefused()) {
        Ui().ShowMessage(exporting.GetRefusal(), MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    CClimateTextFile(SelectedColumns())
        .Export(exporting.GetFiles().front(), *year, Ui().Services().messageBox);
}

// Trims the working name itself, so the location also gets the trimmed name after OK, and a name
// of blanks counts as empty.
bool CNewClimateDlg::CheckName() {
    name = TrimWhiteSpace(name);
    if (name.empty()) {
        Ui().ShowMessage("Du må legge inn et navn på klimastedet");
        return false;
    }
    for (const auto& other : others) {
        // The edited location is recognised by its address, so it may keep its own name. The
        // comparison is exact: names differing in case are different names.
        if (other.get() != &edited && other->GetName() == name) {
            Ui().ShowMessage("Det finnes allerede et klimasted med dette navnet");
            return false;
        }
    }
    return true;
}

void CNewClimateDlg::OnOK() {
    // The order matters: UpdateData fills the name that CheckName tests. If either fails, the
    // dialog stays open.
    if (!UpdateData(true) || !CheckName()) {
        return;
    }
    EndDialog(IDOK);
}

void CNewClimateDlg::OnCancel() {
    // The question appears only after a change, and any answer but OK returns to the editor with
    // the working values kept.
    if (modified != 0 && Ui().ShowMessage("Forandringene vil gå tapt, ønsker du å fortsette?",
                                          MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    EndDialog(IDCANCEL);
}

// Returns 1 after OK, even if nothing was altered, and 0 otherwise, with the location untouched.
// `locations` may contain this location, which is why it is also passed as the edited one.
int CNewClimate::Edit(CUiContext& ui, const std::vector<std::unique_ptr<CNewClimate>>& locations,
                      CWnd* parentWindow) {
    CNewClimateDlg dialog(ui, locations, *this, parentWindow);
    dialog.name = name;
    dialog.isProtected = isProtected;
    dialog.latitude = latitude;
    dialog.longitude = longitude;
    dialog.timeZone = timeZone;
    dialog.year->CopyFrom(year);
    dialog.summerDay.CopyFrom(designSummerDay);
    dialog.winterDay.CopyFrom(designWinterDay);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    name = dialog.name;
    isProtected = dialog.isProtected;
    latitude = dialog.latitude;
    longitude = dialog.longitude;
    timeZone = dialog.timeZone;
    year.CopyFrom(*dialog.year);
    designSummerDay.CopyFrom(dialog.summerDay);
    designWinterDay.CopyFrom(dialog.winterDay);
    return 1;
}
