// pages/PersonsPage.cpp: the persons page's controls, exchange by month, person-type pick, and the
// persons element's side of the exchange.
#include "pages/PersonsPage.h"

#include "pages/MonthTabs.h"
#include "reference/Person.h"
#include "ui/FloatExchange.h"

namespace {

constexpr int kTabs = 1549;
constexpr int kMonthTabs = 1797;
constexpr int kPersonTypes = 1194;
constexpr int kOwnValues = 1195;
constexpr int kSeparateMonths = 1796;
constexpr int kOpHours = 1881;
constexpr int kCopy = 1798;
constexpr int kCountOn = 1094;
constexpr int kCountOff = 1101;
constexpr int kCountHoliday = 1103;
constexpr int kNameGroup = 3501; // a group box of our own
constexpr int kPersonList = 15;

// An activity edit: the season's value it holds, its range when the page is left.
struct CActivityField {
    int id;
    bool winter;
    // A pointer to member lets one row serve either season: DoDataExchange picks `values.winter`
    // or `values.summer` by `winter`, then applies this pointer to it.
    float CPersonValues::*value;
    float minimum;
    float maximum;
    int decimals; // shown after a pick
};

// In the order the page checks them when it is left.
constexpr CActivityField kActivityFields[] = {
    {1096, true, &CPersonValues::heatGain, 5, 10000, 0},  {1262, true, &CPersonValues::vapour, 0, 5000, 0},
    {1106, true, &CPersonValues::clothing, 0, 500, 2},    {1107, true, &CPersonValues::activity, 0, 500, 2},
    {1095, false, &CPersonValues::heatGain, 5, 10000, 0}, {1261, false, &CPersonValues::vapour, 0, 5000, 0},
    {1339, false, &CPersonValues::clothing, 0, 500, 2},   {1340, false, &CPersonValues::activity, 0, 500, 2},
};

// The eight edits and their captions, enabled while the values are the user's own.
constexpr int kActivityControls[] = {1095, 1196, 1261, 1197, 1096, 1198, 1262, 1199,
                                     1339, 1405, 1340, 1406, 1106, 1407, 1107, 1408};

// The month tabs and the copy button are left out on purpose: they depend on the month flag as
// well as on the tab, so EnableControls shows and hides them itself.
constexpr int kNumbersTab[] = {kSeparateMonths, 3502, kCountOn, 3503, kCountOff, 3504, kCountHoliday, kOpHours};
// A new activity edit has to be entered here as well as in kActivityFields, kActivityControls and
// kControls, or it will miss its tab, its range check or its enabling.
constexpr int kActivityTab[] = {kPersonTypes, kOwnValues, 1095, 1196, 1261, 1197, 1096, 1198, 1262, 1199,
                                1339, 1405, 1340, 1406, 1106, 1407, 1107, 1408};
constexpr int kCommentTab[] = {PageControl::kComment};
// The order fixes the tab numbers: the 0, 1 and 2 given to the controls below count these rows,
// and EnableControls tests for tab 0 to recognise the numbers of persons.
constexpr CPageTab kPageTabs[] = {
    {"Antall personer", kNumbersTab}, {"Aktivitetsnivå/bekledning", kActivityTab}, {"Kommentar", kCommentTab}};

constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, "Navn"},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {kTabs, ControlKind::TabControl, ""},
    // Antall personer
    {kSeparateMonths, ControlKind::CheckBox, "Separate verdier for hver enkelt måned", 0, {}, 0},
    {kMonthTabs, ControlKind::TabControl, "", 0, {}, 0},
    {3502, ControlKind::Static, "Antall personer i arbeidstiden:", 0, {}, 0},
    {kCountOn, ControlKind::Edit, "", 0, {}, 0},
    {3503, ControlKind::Static, "Antall personer utenfor arbeidstiden:", 0, {}, 0},
    {kCountOff, ControlKind::Edit, "", 0, {}, 0},
    {3504, ControlKind::Static, "Antall personer på helge/fridager:", 0, {}, 0},
    {kCountHoliday, ControlKind::Edit, "", 0, {}, 0},
    {kOpHours, ControlKind::Bitmap, "", 0, {}, 0, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
    {kCopy, ControlKind::PushButton, "Kopier verdier til gjenstående måneder", 0, {}, 0},
    // Aktivitetsnivå/bekledning
    {kPersonTypes, ControlKind::ComboBox, "", kSorted, {}, 1},
    {kOwnValues, ControlKind::CheckBox, "Egendefinert aktivitetsnivå og bekledning:", 0, {}, 1},
    {1196, ControlKind::Static, "Varmeavgivelse sommer [W]:", 0, {}, 1},
    {1095, ControlKind::Edit, "", 0, {}, 1},
    {1197, ControlKind::Static, "Fuktproduksjon sommer [g/h]:", 0, {}, 1},
    {1261, ControlKind::Edit, "", 0, {}, 1},
    {1405, ControlKind::Static, "Bekledning sommer [clo]:", 0, {}, 1},
    {1339, ControlKind::Edit, "", 0, {}, 1},
    {1406, ControlKind::Static, "Aktivitetsnivå sommer [Met]:", 0, {}, 1},
    {1340, ControlKind::Edit, "", 0, {}, 1},
    {1198, ControlKind::Static, "Varmeavgivelse vinter [W]:", 0, {}, 1},
    {1096, ControlKind::Edit, "", 0, {}, 1},
    {1199, ControlKind::Static, "Fuktproduksjon vinter [g/h]:", 0, {}, 1},
    {1262, ControlKind::Edit, "", 0, {}, 1},
    {1407, ControlKind::Static, "Bekledning vinter [clo]:", 0, {}, 1},
    {1106, ControlKind::Edit, "", 0, {}, 1},
    {1408, ControlKind::Static, "Aktivitetsnivå vinter [Met]:", 0, {}, 1},
    {1107, ControlKind::Edit, "", 0, {}, 1},
    // Kommentar
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 2},
    {IDC_STATIC, ControlKind::Static,
     "Ved evaluering mot byggeforskrifter vil programmet bruke faste verdier for arbeidstid og varmetilskudd fra "
     "personer (se tillegg A i NS 3031:2014).\nVed andre simuleringer brukes verdiene gitt her.",
     kGroup},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
});

constexpr CDialogTemplate kTemplate{227, "Personer", {345, 300}, kControls, kDialogChild};

// The three numbers of persons, in the order they are exchanged.
constexpr std::pair<int, CMonthValues CPersonsValues::*> kCounts[] = {
    {kCountOn, &CPersonsValues::countOn},
    {kCountOff, &CPersonsValues::countOff},
    {kCountHoliday, &CPersonsValues::countHoliday},
};

} // namespace

// Typed numbers only raise OnCtrlChanged; they stay in the edits until an exchange reads them. A
// handler that needs the current counts therefore calls TakeMonth first.
CPersonsPage::CPersonsPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "persons", kTabs, kPageTabs) {
    On(kMonthTabs, Notification::SelChange, &CPersonsPage::OnMonthTab);
    On(kPersonTypes, Notification::SelChange, &CPersonsPage::OnSelectPerson);
    On(kOwnValues, Notification::Clicked, &CPersonsPage::OnOwnValues);
    On(kSeparateMonths, Notification::Clicked, &CPersonsPage::OnSeparateMonths);
    On(kCopy, Notification::Clicked, &CPersonsPage::OnCopyToRemainingMonths);
    for (int id : {kCountOn, kCountOff, kCountHoliday}) {
        On(id, Notification::EditChange, &CPersonsPage::OnCtrlChanged);
    }
    for (const CActivityField& field : kActivityFields) {
        On(field.id, Notification::EditChange, &CPersonsPage::OnCtrlChanged);
    }
}

// Works in two modes. With `monthOnly` at -1 the whole page is exchanged; at 0 only the shown
// month's counts are, and on a fill its working time too. The month-only fill uses the pointer to
// the month tabs, so a full exchange must have bound it before.
void CPersonsPage::DoDataExchange(CDataExchange& dx) {
    if (monthOnly < 0) {
        // Without separate months January alone counts: another month kept from the element
        // shown before would take typed numbers where nothing reads them.
        shownMonth = values.perMonth != 0 || dx.saveAndValidate ? shownMonth : 0;
        CInputPropPage::DoDataExchange(dx);
        ExchangeTabs(dx);
        DDX_Control(dx, kMonthTabs, monthTabs);
        DDX_Control(dx, kPersonTypes, personTypes);
        DDX_Check(dx, kSeparateMonths, values.perMonth);
        DDX_Check(dx, kOwnValues, values.ownValues);
        // Each range check directly follows the exchange of its own edit, so it judges the number
        // just read: a winter heat gain of 3 lies under its minimum of 5.
        for (const CActivityField& field : kActivityFields) {
            CPersonValues& season = field.winter ? values.winter : values.summer;
            float& value = season.*field.value;
            DDX_Float(dx, field.id, value);
            DDV_MinMaxFloat(dx, value, field.minimum, field.maximum);
        }
    }
    // Taken after the block above, which may have moved `shownMonth` back to January; an index
    // computed earlier could point to the wrong month.
    const auto month = static_cast<std::size_t>(shownMonth);
    for (const auto& [id, counts] : kCounts) {
        DDX_Float(dx, id, (values.*counts)[month]);
        DDV_MinMaxFloat(dx, (values.*counts)[month], 0, 10000);
    }
    // When reading, the work ends here; everything below only fills controls.
    if (dx.saveAndValidate) {
        return;
    }
    if (monthOnly < 0) {
        FillItemCombo(*personTypes, kPersonList, personType != nullptr ? personType->GetName() : std::string());
        // The dials are attached to their control once for the page; later fills only hand them
        // new data.
        if (opHoursAttached == 0) {
            opHours.Init(kOpHours, *this, values.schedule[month]);
            opHoursAttached = 1;
        }
        InsertMonthTabs(*monthTabs);
    }
    // Needed on each fill, since Init has seen only the month shown at the first one.
    opHours.SetData(values.schedule[month]);
    monthTabs->SetCurSel(shownMonth);
    EnableControls();
}

// While the scope holds `monthOnly` at 0, UpdateData reads the three counts of `shownMonth` and
// nothing else. An unfinished number on the activity tab therefore can't block a change of month.
bool CPersonsPage::TakeMonth() {
    const CGroupOnlyScope scope(monthOnly, 0);
    return UpdateData(true);
}

// Overwrites the count edits with the numbers stored for `shownMonth`. Set the month first, and
// call TakeMonth before that if typed numbers are to be kept.
void CPersonsPage::ShowMonth() {
    const CGroupOnlyScope scope(monthOnly, 0);
    UpdateData(false);
}

void CPersonsPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

// A refused switch puts the month tab back on the month the edits show.
void CPersonsPage::OnMonthTab() {
    const int selected = monthTabs->GetCurSel();
    if (selected < 0 || selected == shownMonth) {
        return;
    }
    // The edits must be read while `shownMonth` is still the old month. Going from March to May,
    // they are stored at index 2, and only then does the month become 4 and its numbers appear. In
    // the other order March's numbers would land in May.
    if (!TakeMonth()) {
        monthTabs->SetCurSel(shownMonth);
        return;
    }
    shownMonth = selected;
    OnTabSwitched();
    ShowMonth();
}

// The type's January values are the winter's, its July values the summer's.
void CPersonsPage::OnSelectPerson() {
    if (!PickItem(*personTypes, values.ownValues, personType)) {
        return;
    }
    // Without a person type the edits keep their numbers, but the page still counts as changed.
    if (personType != nullptr) {
        for (const CActivityField& field : kActivityFields) {
            const int month = field.winter ? 0 : 6;
            // The field's pointer to member selects the getter. The last branch takes whatever is
            // not heat gain, vapour or clothing, so a further quantity in the table needs a branch
            // of its own.
            const float value = field.value == &CPersonValues::heatGain ? personType->GetHeatGain(month)
                                : field.value == &CPersonValues::vapour ? personType->GetVapour(month)
                                : field.value == &CPersonValues::clothing ? personType->GetClothing(month)
                                                                          : personType->GetActivity(month);
            // Only the edit is written here; `values` gets the number at the next full exchange.
            SetFloatValue(value, field.id, field.decimals);
        }
    }
    OnCtrlChanged();
}

void CPersonsPage::OnOwnValues() {
    // Stored at once because EnableControls, reached through OnCtrlChanged, goes by
    // `values.ownValues` and not by the box.
    values.ownValues = IsChecked(kOwnValues);
    OnCtrlChanged();
}

// Clearing the flag goes back to January, after the shown month's numbers were accepted; a
// refused number leaves the flag set.
void CPersonsPage::OnSeparateMonths() {
    // Setting the flag needs no exchange: the edits already show `shownMonth`, and the numbers of
    // the other months are in `values`.
    if (values.perMonth == 0) {
        values.perMonth = 1;
        CInputPropPage::OnCtrlChanged();
    } else if (TakeMonth()) {
        // Both are set before ShowMonth, which fills the edits from `shownMonth`. The other months
        // keep their numbers in `values`, so setting the flag again can show them.
        values.perMonth = 0;
        shownMonth = 0;
        CInputPropPage::OnCtrlChanged();
        ShowMonth();
    }
    // The box follows the flag, not the click. If the user clears it while a count is refused,
    // `perMonth` is still 1 and the tick comes back.
    SetChecked(kSeparateMonths, values.perMonth);
    EnableControls();
}

// Later months only: the months before the shown one keep their numbers and working time.
void CPersonsPage::OnCopyToRemainingMonths() {
    // Reads the edits first, so that numbers just typed are the ones copied; a refused number
    // stops the copy before any month is changed.
    if (!TakeMonth()) {
        return;
    }
    const auto from = static_cast<std::size_t>(shownMonth);
    // With May shown (index 4), the months 5 to 11 are overwritten. With December shown the loop
    // starts at 12 and copies nothing.
    for (std::size_t month = from + 1; month < 12; ++month) {
        for (const auto& [id, counts] : kCounts) {
            (values.*counts)[month] = (values.*counts)[from];
        }
        values.schedule[month] = values.schedule[from];
    }
    OnCtrlChanged();
}

void CPersonsPage::EnableControls() {
    // The list and the edits exclude each other: the values come either from a person type or from
    // typing.
    personTypes->EnableWindow(values.ownValues == 0);
    for (int id : kActivityControls) {
        GetDlgItem(id)->EnableWindow(values.ownValues != 0);
    }
    ShowTabControls();
    // The month tabs and the copy button need both the numbers tab in front and separate months,
    // so this runs again whenever the tab, the flag or the month changes.
    const bool months = GetCurrentTab() == 0 && values.perMonth != 0;
    monthTabs->ShowWindow(months);
    GetDlgItem(kCopy)->ShowWindow(months);
    // December has no later month to copy to.
    GetDlgItem(kCopy)->EnableWindow(shownMonth != 11);
    personTypes->Invalidate();
}

// A page not shown forgets its person type: its element may be gone; the next fill brings it back.
void CPersonsPage::OnDatabaseChanged() {
    const auto* persons = dynamic_cast<const CPersons*>(GetElement());
    if (!IsShownWithElement() || persons == nullptr) {
        personType = nullptr;
        return;
    }
    // The list is bound by the first full exchange; before that there is nothing to refill.
    if (personTypes == nullptr) {
        return;
    }
    // The type is found again by the name the element holds, not by the old pointer, which may no
    // longer be valid after the change. OnSelectPerson then puts the type's present values in the
    // edits.
    RefillItemCombo(*personTypes, kPersonList, persons->GetPersonTypeName(), personType);
    OnSelectPerson();
}

void CPersons::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CPersonsPage*>(&page);
    if (own == nullptr) {
        return;
    }
    // The page's fields are set first, because the update at the end carries them into the
    // controls. Another kind of page is left untouched.
    own->name = GetNameText();
    own->comment = GetComment();
    own->values = GetValues();
    own->personType = GetPersonType();
    page.SafeUpdateData(false);
}

// The person type is not taken back: the element took it when it was picked.
int CPersons::TakeFromPage(CInputPropPage& page) {
    return TakeValuesPage<CPersonsPage>(*this, page);
}
