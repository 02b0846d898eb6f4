// pages/WindowAiringPage.cpp: the window-airing page's controls, exchange and difference frames,
// and the window-airing element's side of the exchange.
#include "pages/WindowAiringPage.h"

#include "model/Calendar.h"
#include "model/Rounding.h"
#include "pages/OpHoursGeometry.h"

#include <cmath>

namespace {

// Lays out the input page of a window-airing element in constant tables and keeps three sets of
// values in step: the controls, the page's `values` and the element's own. The constructor binds
// notifications to handlers, which change `values` and end in OnCtrlChanged; that runs
// EnableControls, which sets what is usable and has the difference frames redrawn. DoDataExchange
// carries the whole set at once, filling the controls or checking them when the page is left.
// FillPage and TakeFromPage are the element's end of the path. Control ids tie the tables
// together, so a new control has to appear with the same id in each table that concerns it.
constexpr int kTabs = 1549;
constexpr int kArea = 1379;
constexpr int kHeight = 1327;
constexpr int kNumber = 1328;
constexpr int kHinged = 2136;
constexpr int kAngle = 1329;
constexpr int kAngleLabel = 1569;
constexpr int kHingedNote = 2137;
constexpr int kFirstMonth = 1483;
constexpr int kFirstMonthText = 1484;
constexpr int kLastMonth = 1486;
constexpr int kLastMonthText = 1485;
constexpr int kOpHours = 1881;
constexpr int kOutdoorMode = 1436;
constexpr int kFrequencyMode = 1437;
constexpr int kTemperatureMode = 1438;
constexpr int kStartTemp = 1490;
constexpr int kStartTempLabel = 1455;
constexpr int kEndTemp = 1395;
constexpr int kEndTempLabel = 2646;
constexpr int kOpeningGroup = 3601; // group boxes of our own
constexpr int kMonthsGroup = 3602;
constexpr int kFrequencyGroup = 3603;

// January to December, and their captions (ids of our own).
constexpr int kShares[] = {1489, 1384, 1385, 1386, 1387, 1388, 1389, 1390, 1391, 1392, 1393, 1394};
// Parallel to kShares, kShareCaptions and values.monthlyShare: the index is the month, 0 for
// January. Reordering one of them alone would put a typed percentage under the wrong month.
constexpr int kShareLabels[] = {1700, 1701, 1702, 1703, 1704, 1705, 1706, 1707, 1708, 1709, 1710, 1711};
constexpr std::string_view kShareCaptions[] = {
    "Prosent åpent i Januar [%]:",  "Prosent åpent i Februar [%]:",  "Prosent åpent i Mars [%]:",
    "Prosent åpent i April [%]:",   "Prosent åpent i Mai [%]:",      "Prosent åpent i Juni [%]:",
    "Prosent åpent i Juli [%]:",    "Prosent åpent i August [%]:",   "Prosent åpent i September [%]:",
    "Prosent åpent i Oktober [%]:", "Prosent åpent i November [%]:", "Prosent åpent i Desember [%]:"};
// Handed to GetFloat when a month's share is typed. The check on leaving the page works without it
// and reports the field by kShareName instead.
constexpr float kShareTypedDefault = 20; // [%]
constexpr std::string_view kShareName = "Prosent åpen i driftstiden";

// The controls of the first tab. The difference frames 2566 to 2569 are left out here and get
// their tab from kFrames.
constexpr int kOpeningTab[] = {kOpeningGroup, 1570,    kArea,       1571,   kHeight,    1572,
                               kNumber,       kHinged, kAngleLabel, kAngle, kHingedNote};
constexpr int kMonthsTab[] = {kMonthsGroup, 1573,           kFirstMonthText, kFirstMonth,
                              1574,         kLastMonthText, kLastMonth,      kOpHours};
// Repeats the ids of kShares and kShareLabels as plain numbers, so a change of a month's id has to
// be made here too.
constexpr int kFrequencyTab[] = {kFrequencyGroup,
                                 kOutdoorMode,
                                 kFrequencyMode,
                                 1489,
                                 1384,
                                 1385,
                                 1386,
                                 1387,
                                 1388,
                                 1389,
                                 1390,
                                 1391,
                                 1392,
                                 1393,
                                 1394,
                                 1700,
                                 1701,
                                 1702,
                                 1703,
                                 1704,
                                 1705,
                                 1706,
                                 1707,
                                 1708,
                                 1709,
                                 1710,
                                 1711,
                                 kTemperatureMode,
                                 kStartTempLabel,
                                 kStartTemp,
                                 kEndTempLabel,
                                 kEndTemp};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this list is the tab index that kControls and kFrames use: 0 the opening, 1 the
// months, 2 the frequency, 3 the comment. Inserting a tab shifts those numbers.
constexpr CPageTab kPageTabs[] = {{"Størrelse åpning", kOpeningTab},
                                  {"Driftsstrategi", kMonthsTab},
                                  {"Luftefrekvens", kFrequencyTab},
                                  {"Kommentar", kCommentTab}};

// In the order the page checks them when it is left, after the number of openings.
constexpr CPageFloatField<CWindowAiringValues> kFields[] = {
    {kArea, &CWindowAiringValues::openingArea, 2, 0, 10000, 1, 0, 1000, "Åpningsareal"},
    {kHeight, &CWindowAiringValues::openingHeight, 2, 0, 100, 1, 0, 10, "Åpningshøyde"},
    {kAngle, &CWindowAiringValues::openingAngle, 1, 0, 90, 10, 0, 90, "Åpningsvinkel"},
    {kStartTemp, &CWindowAiringValues::startTemp, 1, 0, 50, 1, 0, 50, "starttemperatur lufting"},
    {kEndTemp, &CWindowAiringValues::endTemp, 1, 0, 50, 1, 0, 50, "slutttemperatur lufting"},
};

// Links each slider to its member of `values` and to the static text beside it. SetupMonthSliders
// and ReadMonthSlider both work from this table, so the two directions cannot disagree on which
// slider is which.
constexpr CMonthSlider<CWindowAiringValues> kSliders[] = {
    {kFirstMonth, &CWindowAiringValues::firstMonth, kFirstMonthText, kMonthNames},
    {kLastMonth, &CWindowAiringValues::lastMonth, kLastMonthText, kMonthNames},
};

// Area, height, number, hinged window, months and hours, the three modes' values.
constexpr CDifferenceFrame kFrames[] = {{2566, 0}, {2567, 0}, {2568, 0}, {2569, 0}, {2557, 1},
                                        {2562, 2}, {2563, 2}, {2564, 2}, {2565, 2}};

// Builds the caption and the edit of each month for the frequency tab, 24 controls for 12 months,
// so that kControls need not spell them out.
constexpr std::array<CControlTemplate, 24> ShareControls() {
    std::array<CControlTemplate, 24> controls{};
    for (std::size_t m = 0; m < 12; ++m) {
        // Captions take the even places and edits the odd ones, which puts each caption directly
        // before its edit. June, m = 5, fills places 10 and 11 with ids 1705 and 1388.
        controls[2 * m] = {kShareLabels[m], ControlKind::Static, kShareCaptions[m], 0, {}, 2,
                           kFrequencyGroup};
        controls[2 * m + 1] = {kShares[m], ControlKind::Edit, "", 0, {}, 2, kFrequencyGroup};
    }
    return controls;
}

// Joined in three pieces so that the generated month controls stand between the second and the
// third mode button. The three buttons still form one radio group, as in a Windows dialog:
// kOutdoorMode opens it with kGroup, and the next kGroup is on the comment edit. Giving kGroup to
// a control in between would cut kTemperatureMode off from the other two.
constexpr auto kControls = Joined(
    Joined(
        WithNavigation({
            {IDC_STATIC, ControlKind::Static, "Navn:"},
            {PageControl::kName, ControlKind::Edit},
            {kTabs, ControlKind::TabControl, ""},
            // Størrelse åpning
            {kOpeningGroup, ControlKind::GroupBox, "", 0, {}, 0},
            {1570, ControlKind::Static, "Åpningsareal [m²]:", 0, {}, 0, kOpeningGroup},
            {kArea, ControlKind::Edit, "", 0, {}, 0, kOpeningGroup},
            {2566, ControlKind::Frame, "", kHidden, {}, 0, kOpeningGroup},
            {1571, ControlKind::Static, "Åpningshøyde [m]:", 0, {}, 0, kOpeningGroup},
            {kHeight, ControlKind::Edit, "", 0, {}, 0, kOpeningGroup},
            {2567, ControlKind::Frame, "", kHidden, {}, 0, kOpeningGroup},
            {1572, ControlKind::Static, "Antall like åpninger:", 0, {}, 0, kOpeningGroup},
            {kNumber, ControlKind::Edit, "", 0, {}, 0, kOpeningGroup},
            {2568, ControlKind::Frame, "", kHidden, {}, 0, kOpeningGroup},
            {kHinged, ControlKind::CheckBox, "Bunnhengslet vindu", 0, {}, 0, kOpeningGroup},
            {kAngleLabel, ControlKind::Static, "Åpningsvinkel (0-90°):", 0, {}, 0, kOpeningGroup},
            {kAngle, ControlKind::Edit, "", 0, {}, 0, kOpeningGroup},
            {2569, ControlKind::Frame, "", kHidden, {}, 0, kOpeningGroup},
            {kHingedNote,
             ControlKind::Static,
             "Når du velger bunnhengslet vindu skal åpningsareal og åpningshøyde tilsvare et helt åpent "
             "vindu.",
             0,
             {},
             0,
             kOpeningGroup},
            // Driftsstrategi
            {kMonthsGroup, ControlKind::GroupBox, "Måneder med vinduslufting", 0, {}, 1},
            {1573, ControlKind::Static, "Første måned:", 0, {}, 1, kMonthsGroup},
            {kFirstMonthText, ControlKind::Static, "", 0, {}, 1, kMonthsGroup},
            {kFirstMonth, ControlKind::Slider, "", 0, {}, 1, kMonthsGroup},
            {1574, ControlKind::Static, "Siste måned:", 0, {}, 1, kMonthsGroup},
            {kLastMonthText, ControlKind::Static, "", 0, {}, 1, kMonthsGroup},
            {kLastMonth, ControlKind::Slider, "", 0, {}, 1, kMonthsGroup},
            {kOpHours, ControlKind::Bitmap, "", 0, {}, 1, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
            {2557, ControlKind::Frame, "", kHidden, {}, 1},
            // Luftefrekvens
            {kFrequencyGroup, ControlKind::GroupBox, "", 0, {}, 2},
            {kOutdoorMode,
             ControlKind::RadioButton,
             "Lufting skjer ut fra utetemperatur og vindhastighet ihht. EN 15242",
             kGroup,
             {},
             2,
             kFrequencyGroup},
            {kFrequencyMode,
             ControlKind::RadioButton,
             "Prosent åpen i driftstiden for aktuelle måneder",
             0,
             {},
             2,
             kFrequencyGroup},
            {2562, ControlKind::Frame, "", kHidden, {}, 2, kFrequencyGroup},
            {2563, ControlKind::Frame, "", kHidden, {}, 2, kFrequencyGroup},
            {2564, ControlKind::Frame, "", kHidden, {}, 2, kFrequencyGroup},
        }),
        ShareControls()),
    std::to_array<CControlTemplate>({
        {kTemperatureMode,
         ControlKind::RadioButton,
         "Lufting styrt av lufttemperatur i sonen",
         0,
         {},
         2,
         kFrequencyGroup},
        {kStartTempLabel, ControlKind::Static, "Starter lufting ved [°C]:", 0, {}, 2, kFrequencyGroup},
        {kStartTemp, ControlKind::Edit, "", 0, {}, 2, kFrequencyGroup},
        {kEndTempLabel, ControlKind::Static, "Avslutter lufting ved [°C]:", 0, {}, 2, kFrequencyGroup},
        {kEndTemp, ControlKind::Edit, "", 0, {}, 2, kFrequencyGroup},
        {2565, ControlKind::Frame, "", kHidden, {}, 2, kFrequencyGroup},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 3},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
    }));

constexpr CDialogTemplate kTemplate{234, "Window Airing", {345, 330}, kControls, kDialogChild};

} // namespace

// Binds the notifications after the base has received the template and the tabs. A control without
// a binding here would change on screen without its value reaching `values` until the next full
// exchange.
CWindowAiringPage::CWindowAiringPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "window_airing", kTabs, kPageTabs) {
    values.inputMode = -1;
    // The same five ids as in kFields; OnTyped finds the member through that table. A new float
    // field needs its id in both places.
    for (int id : {kArea, kHeight, kAngle, kStartTemp, kEndTemp}) {
        On(id, Notification::EditChange, &CWindowAiringPage::OnTyped);
    }
    for (int id : kShares) {
        On(id, Notification::EditChange, &CWindowAiringPage::OnTyped);
    }
    // Has its own handler because the number is an int and so has no row in kFields.
    On(kNumber, Notification::EditChange, &CWindowAiringPage::OnNumberTyped);
    for (int id : {kOutdoorMode, kFrequencyMode, kTemperatureMode}) {
        On(id, Notification::Clicked, &CWindowAiringPage::OnMode);
    }
    On(kHinged, Notification::Clicked, &CWindowAiringPage::OnHinged);
    On(kFirstMonth, Notification::Scroll, &CWindowAiringPage::OnSlider);
    On(kLastMonth, Notification::Scroll, &CWindowAiringPage::OnSlider);
}

// Runs in both directions. On saving, the controls are read and checked and the function returns
// early; otherwise the controls are filled from `values` and the enabled state and frames are
// brought up to date.
void CWindowAiringPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Text(dx, kNumber, values.number);
    // Stricter than OnNumberTyped, which accepts 0 to 10000 while the user types: 5000 openings
    // are taken there but refused here when the page is left.
    DDV_MinMaxInt(dx, values.number, 1, 1000);
    DDX_Check(dx, kHinged, values.hinged);
    // The mode is the position of the chosen button counted from kOutdoorMode, so the AiringMode
    // constants have to follow the order of the buttons in the dialog.
    DDX_Radio(dx, kOutdoorMode, values.inputMode);
    if (dx.saveAndValidate) {
        ValidateFloats(dx, values, kFields);
        for (std::size_t m = 0; m < 12; ++m) {
            // The shares are not in kFields and go through this loop instead of ValidateFloats. As
            // in MFC, PrepareEditCtrl has to come before the check, because it marks the edit that
            // Fail returns the user to.
            dx.PrepareEditCtrl(kShares[m]);
            if (ValidateFloat(values.monthlyShare[m], kShares[m], 0, 100, kShareName) == 0) {
                dx.Fail();
            }
        }
        return;
    }
    WriteFloats(values, kFields);
    for (std::size_t m = 0; m < 12; ++m) {
        SetFloatValue(values.monthlyShare[m], kShares[m], 1);
    }
    SetupMonthSliders(values, kSliders);
    // Hands the schedule to the dials. No handler on this page copies the hours back;
    // OnOpHoursChanged just refreshes the page.
    opHours.Init(kOpHours, *this, values.schedule);
    EnableControls();
}

// The common end of the handlers. EnableControls decides from `values`, not from the controls, so
// a handler has to store its change before it calls this.
void CWindowAiringPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CWindowAiringPage::OnOpHoursChanged() {
    OnCtrlChanged();
}

// Tries the fields of kFields first. When none of them has the id, the month is found by its
// position in kShares: id 1386 stands at index 3 and sets April's share, read within 0 to 100.
void CWindowAiringPage::OnTyped(CNotify& notify) {
    if (!ReadTypedFloat(values, kFields, notify.id)) {
        for (std::size_t m = 0; m < 12; ++m) {
            if (kShares[m] == notify.id) {
                values.monthlyShare[m] = GetFloat(notify.id, 0, 100, kShareTypedDefault);
            }
        }
    }
    OnCtrlChanged();
}

// Read as a number and cut to a whole one; only leaving the page insists on a whole number.
void CWindowAiringPage::OnNumberTyped() {
    // The cut goes towards zero, so 2.7 counts as 2 and 0.5 as 0 while the user is typing.
    values.number = static_cast<int>(std::trunc(GetFloat(kNumber, 0, 10000, 1)));
    OnCtrlChanged();
}

void CWindowAiringPage::OnMode(CNotify& notify) {
    // The last case needs no test of its own, since the constructor binds this handler to the
    // three mode buttons and no others.
    values.inputMode = notify.id == kOutdoorMode     ? AiringMode::kOutdoor
                       : notify.id == kFrequencyMode ? AiringMode::kFrequency
                                                     : AiringMode::kTemperature;
    OnCtrlChanged();
}

// Flips the flag without reading the box, so the two must start out equal. DDX_Check in
// DoDataExchange sets the box from the flag on each fill.
void CWindowAiringPage::OnHinged() {
    values.hinged = values.hinged != 0 ? 0 : 1;
    OnCtrlChanged();
}

void CWindowAiringPage::OnSlider(CNotify& notify) {
    ReadMonthSlider(values, kSliders, notify.id);
    OnCtrlChanged();
}

// Derives the enabled state of the dependent controls from `values`, then refreshes the frames and
// the tab. A month's edit and caption need both the frequency mode and a month within the airing
// period; the temperatures need the temperature mode, and the angle a bottom-hinged window.
void CWindowAiringPage::EnableControls() {
    const bool frequency = values.inputMode == AiringMode::kFrequency;
    for (std::size_t m = 0; m < 12; ++m) {
        const bool on =
            frequency && IsMonthInRange(static_cast<int>(m), values.firstMonth, values.lastMonth) != 0;
        GetDlgItem(kShares[m])->EnableWindow(on);
        GetDlgItem(kShareLabels[m])->EnableWindow(on);
    }
    EnableAll(std::to_array({kStartTemp, kEndTemp, kStartTempLabel, kEndTempLabel}),
              values.inputMode == AiringMode::kTemperature);
    EnableAll(std::to_array({kAngle, kAngleLabel, kHingedNote}), values.hinged != 0);
    ShowFrames();
    ShowTabControls();
}

// Compares the page with the window airing that the element names as its measure. Without an
// element, without a measure or with a measure of another type there is nothing to compare, and an
// empty list of flags is passed.
void CWindowAiringPage::ShowFrames() {
    const CInputPage* element = GetElement();
    const auto* model =
        element != nullptr ? dynamic_cast<const CWindowAiring*>(element->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CWindowAiringValues& stored = model->GetValues();
    const int mode = values.inputMode;
    // The twelve shares have one frame between them, so a single differing month is enough to set
    // it.
    bool sharesDiffer = false;
    for (std::size_t m = 0; m < 12; ++m) {
        sharesDiffer = sharesDiffer || Differs(values.monthlyShare[m], stored.monthlyShare[m], 0);
    }
    // One flag for each entry of kFrames, in the same order. The last four depend on the mode
    // chosen on the page: with frequency chosen and outdoor stored, 2563 is marked and 2562 is
    // not. The angle counts only while the window is hinged, as its edit is disabled otherwise.
    const bool differs[] = {
        Differs(values.openingArea, stored.openingArea, 2),
        Differs(values.openingHeight, stored.openingHeight, 2),
        values.number != stored.number,
        values.hinged != stored.hinged ||
            (values.hinged != 0 && Differs(values.openingAngle, stored.openingAngle, 0)),
        values.firstMonth != stored.firstMonth || values.lastMonth != stored.lastMonth ||
            values.schedule != stored.schedule,
        mode == AiringMode::kOutdoor && stored.inputMode != AiringMode::kOutdoor,
        mode == AiringMode::kFrequency && stored.inputMode != AiringMode::kFrequency,
        mode == AiringMode::kFrequency && sharesDiffer,
        mode == AiringMode::kTemperature &&
            (Differs(values.startTemp, stored.startTemp, 1) || Differs(values.endTemp, stored.endTemp, 1)),
    };
    ShowDifferenceFrames(kFrames, differs);
}

// The extra step is empty, because what the page exchanges with the element is all held in
// CWindowAiringValues.
void CWindowAiring::FillPage(CInputPropPage& page) {
    FillValuesPage<CWindowAiringPage>(*this, page, [](CWindowAiringPage&) {});
}

// The counterpart of FillPage. The extra step takes nothing beyond the shared values and so
// returns false.
int CWindowAiring::TakeFromPage(CInputPropPage& page) {
    return TakeValuesPage<CWindowAiringPage>(*this, page,
                                             [](CWindowAiringPage&, CWindowAiringValues&) { return false; });
}
