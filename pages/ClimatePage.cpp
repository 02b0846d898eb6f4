// pages/ClimatePage.cpp: the climate page's location list, key figures and note, and the climate
// element's side of the exchange.
#include "pages/ClimatePage.h"

#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/DegreesMinutes.h"
#include "reference/NewClimate.h"
#include "ui/DataExchange.h"
#include "ui/DecimalComma.h"
#include "ui/ItemsCtrl.h"

namespace {

constexpr int kLocations = 1000;
constexpr int kOsloNote = 2233;
constexpr int kOsloIcon = 2236;
constexpr int kInformationIcon = 32516;
constexpr int kChoiceGroup = 3011; // group boxes
constexpr int kFiguresGroup = 3012;
constexpr int kCommentGroup = 3013;

// The id numbers tie this table to the code below: WriteKeyFigures fills the empty texts from 1147
// to 1206, and ShowOsloNote switches the note and its icon, which both start hidden. The combo is
// kSorted, so its order need not be that of the climate list.
constexpr auto kControls = WithNavigation({
    {kChoiceGroup, ControlKind::GroupBox, "Velg klimasted"},
    {kLocations, ControlKind::ComboBox, "", kSorted, {}, -1, kChoiceGroup},
    {kOsloIcon, ControlKind::Icon, "", kHidden, {}, -1, kChoiceGroup, kInformationIcon, {32, 32}},
    {kOsloNote,
     ControlKind::Static,
     "Ved evaluering mot byggeforskrifter og energimerking vil programmet alltid bruke klimadata for "
     "Oslo.\nVed andre simuleringer brukes klimastedet valgt her.",
     kHidden,
     {},
     -1,
     kChoiceGroup},
    {kFiguresGroup, ControlKind::GroupBox, "Data for valgt klimasted:"},
    {IDC_STATIC, ControlKind::Static, "Breddegrad [°]:", 0, {}, -1, kFiguresGroup},
    {1147, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Lengdegrad [°]:", 0, {}, -1, kFiguresGroup},
    {1148, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Midlere temp. dim. sommer  [°C]:", 0, {}, -1, kFiguresGroup},
    {1191, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Midlere temp. dim. vinter [°C]:", 0, {}, -1, kFiguresGroup},
    {1200, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Årsmiddeltemperatur [°C]:", 0, {}, -1, kFiguresGroup},
    {1202, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Midlere horisontal solflux [W/m²]:", 0, {}, -1, kFiguresGroup},
    {1204, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Årsmiddel relativ luftfuktighet [%]:", 0, {}, -1, kFiguresGroup},
    {1205, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {IDC_STATIC, ControlKind::Static, "Årsmiddel vindhastighet [m/s]:", 0, {}, -1, kFiguresGroup},
    {1206, ControlKind::Static, "", 0, {}, -1, kFiguresGroup},
    {kCommentGroup, ControlKind::GroupBox, "Kommentar til valg av klimasted"},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, -1, kCommentGroup},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{130, "Klima", {345, 268}, kControls, kDialogChild};

} // namespace

CClimatePage::CClimatePage(CUiContext& ui, IInputView& view)
    : CInputPropPage(ui, kTemplate, view, "climate") {
    SetNoName();
    On(kLocations, Notification::SelChange, &CClimatePage::OnLocationChanged);
}

// Null both when the page has no element and when the element is of another kind, so callers test
// the result before using it.
CClimate* CClimatePage::Climate() const {
    return dynamic_cast<CClimate*>(GetElement());
}

// Filling the page points the element at the shown location, as choosing it does; an element
// already there is left alone and the page is not marked, so that showing a page changes no
// project.
void CClimatePage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    DDX_Control(dx, kLocations, locations);
    // On the way back there is no location to read: choosing one has already handed it to the
    // element.
    if (dx.saveAndValidate) {
        return;
    }
    // The location is compared by address and not read, so one that is no longer in the list
    // simply gives no match: nothing is selected and the figures are zeros.
    const CNewClimate* matched =
        FindLocation([this](const CNewClimate& candidate) { return &candidate == location; });
    // The list must be filled and selected first, because ShowSelectedLocation reads the combo's
    // selection. It is called directly and not through OnLocationChanged, which would also report
    // a change.
    ListLocations(matched);
    TakeLocation();
    WriteKeyFigures(matched);
    if (location != nullptr) {
        ShowSelectedLocation();
    }
    GetDlgItem(PageControl::kPrevious)->EnableWindow(false);
}

void CClimatePage::TakeLocation() {
    CClimate* climate = Climate();
    // The comparison keeps a refill with the same location from calling SetLocation again. A null
    // page location is passed on too if the element still has one.
    if (climate != nullptr && climate->GetClimateData() != location) {
        climate->SetLocation(location);
    }
}

// The predicate sees each location as const, but the caller gets a changeable pointer to an object
// the climate list goes on holding. A missing element or list gives null, just as no match does.
template <class Choose> CNewClimate* CClimatePage::FindLocation(Choose choose) const {
    const CClimate* climate = Climate();
    CClimateList* list = climate != nullptr ? climate->GetClimateList() : nullptr;
    if (list == nullptr) {
        return nullptr;
    }
    for (const auto& candidate : list->GetLocations()) {
        if (choose(*candidate)) {
            return candidate.get();
        }
    }
    return nullptr;
}

void CClimatePage::ListLocations(const CNewClimate* selected) {
    locations->ResetContent();
    const CClimate* climate = Climate();
    if (climate == nullptr || climate->GetClimateList() == nullptr) {
        return;
    }
    for (const auto& candidate : climate->GetClimateList()->GetLocations()) {
        // In a sorted combo AddString returns the place the name landed, not the end of the list,
        // so the pointer must be attached at exactly that index.
        const int index = locations->AddString(candidate->GetName());
        locations->SetItemDataPtr(index, candidate.get());
    }
    // Selecting waits until every name is in, since a later insertion can move an earlier entry:
    // with "B" at 0, adding "A" puts "A" at 0 and "B" at 1. Entries are found by pointer, so two
    // locations of the same name stay distinct.
    for (int i = 0; i < locations->GetCount(); ++i) {
        if (selected != nullptr && locations->GetItemDataPtr(i) == selected) {
            locations->SetCurSel(i);
        }
    }
}

void CClimatePage::OnLocationChanged() {
    // Only a choice made in the combo reports a change; filling the page takes the same path
    // without this step.
    if (ShowSelectedLocation()) {
        OnCtrlChanged();
    }
}

bool CClimatePage::ShowSelectedLocation() {
    const int selected = locations->GetCurSel();
    if (selected < 0) {
        return false;
    }
    // The member is set before TakeLocation, which reads it. The name is later read without a null
    // test, which relies on ListLocations having given every entry its pointer.
    location = static_cast<CNewClimate*>(locations->GetItemDataPtr(selected));
    TakeLocation();
    WriteKeyFigures(location);
    ShowOsloNote(location->GetName() != kStandardLocationName);
    return true;
}

void CClimatePage::WriteKeyFigures(const CNewClimate* shown) {
    const ClimateKeyFigures figures = shown != nullptr ? shown->GetKeyFigures() : ClimateKeyFigures();
    GetDlgItem(1147)->SetWindowText(FormatDegreesMinutes(figures.latitude));
    GetDlgItem(1148)->SetWindowText(FormatDegreesMinutes(figures.longitude));
    // Each id must stay paired with the caption just before it in kControls, or a figure appears
    // under the wrong label. The angles are written separately because they are shown in degrees
    // and minutes, the other six with one decimal.
    const std::pair<int, float> values[] = {
        {1191, figures.designSummerMeanTemp}, {1200, figures.designWinterMeanTemp},
        {1202, figures.annualMeanTemp},       {1204, figures.annualMeanGlobalRadiation},
        {1205, figures.annualMeanRH},         {1206, figures.annualMeanWind},
    };
    for (const auto& [id, value] : values) {
        GetDlgItem(id)->SetWindowText(FormatFloatComma(value, 1));
    }
}

void CClimatePage::ShowOsloNote(bool show) {
    GetDlgItem(kOsloNote)->ShowWindow(show);
    GetDlgItem(kOsloIcon)->ShowWindow(show);
}

// The edited list holds new location objects; the one in use already records its user, so the
// element only follows the pointer and nothing counts as changed.
void CClimatePage::OnClimateDatabaseChanged() {
    // The page's old pointer cannot be looked up among new objects, so the location is found again
    // by its preselected mark. This comes before the combo test so that the element follows even
    // when the page has no controls yet.
    location = FindLocation([](const CNewClimate& candidate) { return candidate.IsPreselected(); });
    if (CClimate* climate = Climate(); climate != nullptr && location != nullptr) {
        climate->SetLocationPtr(location);
    }
    // The combo pointer is null until the first exchange has bound it.
    if (locations == nullptr) {
        return;
    }
    ListLocations(location);
    WriteKeyFigures(location);
}

void CClimatePage::SetNormativeValues() {
    if (locations == nullptr) {
        return;
    }
    // The standard location is recognised by the name of the object behind each entry. If it is
    // not listed, the selection and the note stay as they are.
    for (int i = 0; i < locations->GetCount(); ++i) {
        const auto* candidate = static_cast<const CNewClimate*>(locations->GetItemDataPtr(i));
        if (candidate->GetName() == kStandardLocationName) {
            locations->SetCurSel(i);
            ShowOsloNote(false);
            return;
        }
    }
}

void CClimate::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CClimatePage*>(&page);
    if (own == nullptr) {
        return;
    }
    // The location must be in place before the update, because the exchange looks it up in the
    // list to select it. A page of another kind is left untouched.
    own->location = location;
    own->comment = GetComment();
    page.SafeUpdateData(false);
}

// Returns 0, with nothing taken, when the page's values cannot be read, and 1 otherwise, also when
// nothing differed. Only the comment is compared, and the document is marked only if it changed.
int CClimate::TakeFromPage(CInputPropPage& page) {
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    if (page.comment != GetComment()) {
        SetComment(page.comment);
        MarkDocumentModified();
    }
    return 1;
}
