// pages/EnergyMarkPage.cpp: the energy label page's exchange, in its saving order, and its handlers.
#include "pages/EnergyMarkPage.h"

#include "evaluation/EnergyMark.h"
#include "model/Project.h"
#include "platform/Numbers.h"
#include "ui/DataExchange.h"
#include "ui/DateTimeCtrl.h"
#include "ui/ItemsCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"

namespace {

using namespace EnergyMarkControl;

// Shared by every length check in DoDataExchange, so the texts of this page have the same limit.
constexpr int kMaxTextChars = 255;
// These bounds are floats because the year fields go through the same number descriptors as the
// amounts; whole years of this size are exact in a float.
constexpr float kFirstMeasuredYear = 2000.0f;
constexpr float kLastMeasuredYear = 2100.0f;
constexpr float kMaxMeasuredAmount = 1000000000.0f;
constexpr int kFirstYearBuilt = 1800;
constexpr int kLastYearBuilt = 2100;

} // namespace

// Wires each control to one of two kinds of handler. Check boxes and choices that other controls
// may depend on are stored in `values` at once, while edits, dates and the plain radio groups only
// report a change and are read when DoDataExchange saves.
CEnergyMarkPage::CEnergyMarkPage(CUiContext& ui, IInputView& view)
    : CIncludedZonePage(ui, EnergyMarkPageTemplate(), view, "energymark", kNoIncludedZoneText,
                        TakeOrder::BeforeCheck) {
    SetHelpButton(kHelp);
    // Pairs a check box with the int member it stands for, so that one lambda serves the six.
    // Flags held in arrays cannot be named by such a member pointer and are wired in the loop
    // further down.
    const std::pair<int, int CEnergyMarkValues::*> flags[] = {
        {kLighting, &CEnergyMarkValues::lightingGiven},
        {kCertificate, &CEnergyMarkValues::writeCertificate},
        {kMeasured, &CEnergyMarkValues::measuredGiven},
        {kIncomplete, &CEnergyMarkValues::measuredIncomplete},
        {kLeakage, &CEnergyMarkValues::airtightnessDateGiven},
        {kDuty, &CEnergyMarkValues::techCheckGiven}};
    for (const auto& [id, member] : flags) {
        // The member pointer is copied into the lambda, since the handler outlives both the loop
        // and the local table. It is applied to `values` at the click, so the handler works on the
        // record as it is then.
        OnNotification(id, id, Notification::Clicked,
                       [this, flag = member](CNotify&) { ToggleFlag(values.*flag); });
    }
    // The index is captured by value for the same reason: each handler must keep its own position
    // in the parallel id and value arrays.
    for (std::size_t i = 0; i < kAssessmentCount; ++i) {
        OnNotification(kInstallations[i], kInstallations[i], Notification::Clicked,
                       [this, i](CNotify&) { ToggleFlag(values.assessed[i]); });
        OnNotification(kDone[i], kDone[i], Notification::Clicked,
                       [this, i](CNotify&) { ToggleFlag(values.assessmentDone[i]); });
        // A changed date is not stored here; SaveNumbersAndDates takes it from the picker.
        On(kDates[i], Notification::DateTimeChange, &CEnergyMarkPage::OnCtrlChanged);
    }
    // The numbers passed are the positions in the radio group that DDX_Radio exchanges from
    // kExisting on: 2617 gives 0 and 2618 gives 1. Reordering the group would need both changed
    // together.
    OnNotification(kExisting, kExisting, Notification::Clicked, [this](CNotify&) { OnProjectType(0); });
    OnNotification(kNew, kNew, Notification::Clicked, [this](CNotify&) { OnProjectType(1); });
    // These handlers store nothing themselves: `values.scale` and `values.buildingCode` get the
    // choice from DDX_Radio in the exchange.
    for (int id : {kScale, 2402, 2403, kRules, 2620, 2621, 2622}) {
        On(id, Notification::Clicked, &CEnergyMarkPage::OnCtrlChanged);
    }
    for (int id : {kCertificatePath, kLightingPower, kCompany, kPerson, kUnheatedArea}) {
        On(id, Notification::EditChange, &CEnergyMarkPage::OnCtrlChanged);
    }
    for (const auto& row : kAmounts) {
        for (int id : row) {
            On(id, Notification::EditChange, &CEnergyMarkPage::OnCtrlChanged);
        }
    }
    for (int id : kYears) {
        On(id, Notification::EditChange, &CEnergyMarkPage::OnCtrlChanged);
    }
    On(kLeakageDate, Notification::DateTimeChange, &CEnergyMarkPage::OnCtrlChanged);
    On(kSubtype, Notification::SelChange, &CEnergyMarkPage::OnSubtype);
    On(kYearBuilt, Notification::Scroll, &CEnergyMarkPage::OnYearBuilt);
    // Both inner tab controls share one handler, and the captured id tells it which of them was
    // switched.
    for (int id : {kInfoTabs, kCadastreTabs}) {
        OnNotification(id, id, Notification::SelChange, [this, id](CNotify&) { OnInnerTab(id); });
    }
    On(kExcludeZones, Notification::Clicked, &CEnergyMarkPage::ExcludeAllZones);
    On(kShowProject, Notification::Clicked, &CEnergyMarkPage::OnShowProject);
    OnNotification(kIncludeCadastre, kIncludeCadastre, Notification::Clicked,
                   [this](CNotify&) { ToggleFlag(values.idInputGiven); });
    OnNotification(kNumberTyped, kNumberTyped, Notification::Clicked,
                   [this](CNotify&) { ToggleFlag(values.municipalityGiven); });
    // As with the project type, 0 and 1 must match the positions of the radio group that starts at
    // kManualSource.
    OnNotification(kManualSource, kManualSource, Notification::Clicked, [this](CNotify&) { OnCadastreSource(0); });
    OnNotification(kFileSource, kFileSource, Notification::Clicked, [this](CNotify&) { OnCadastreSource(1); });
    for (int id : {kGNumber, kBNumber, kSNumber, kFNumber, kBuildingNumber, kUnitNumber, kAddress, kPostPlace, kZip,
                   kDescription}) {
        On(id, Notification::EditChange, &CEnergyMarkPage::OnCtrlChanged);
    }
    // The two notifications work as a pair. Each edit tries the number as it stands against the
    // current list; leaving the field runs the full lookup, and only if the edit left one pending.
    // SaveCadastre runs the same lookup, which covers a save while the focus is still in the
    // field.
    On(kMunicipalityNumber, Notification::EditChange, &CEnergyMarkPage::OnMunicipalityNumberTyped);
    On(kMunicipalityNumber, Notification::KillFocus, &CEnergyMarkPage::LookUpTypedMunicipality);
    On(kCounty, Notification::SelChange, &CEnergyMarkPage::OnCountyChosen);
    On(kMunicipality, Notification::SelChange, &CEnergyMarkPage::OnMunicipalityChosen);
    On(kImportCadastre, Notification::Clicked, &CEnergyMarkPage::OnImportCadastre);
    OnNotification(kCadastreHelp, kCadastreHelp, Notification::Clicked,
                   [this](CNotify&) { ShowHelpTopic("::/html/matrikkel.htm"); });
    On(kSetCertificatePath, Notification::Clicked, &CEnergyMarkPage::OnSetCertificatePath);
}

// Runs in both directions. The first part is common to both and also fetches the control pointers;
// after that, saving goes to SaveNumbersAndDates and returns, while showing fills the sliders,
// combos and tabs.
void CEnergyMarkPage::DoDataExchange(CDataExchange& dx) {
    CIncludedZonePage::DoDataExchange(dx);
    DDX_Text(dx, kCertificatePath, values.certificateFile);
    DDV_MaxChars(dx, values.certificateFile, kMaxTextChars);
    DDX_Check(dx, kCertificate, values.writeCertificate);
    DDX_Check(dx, kLighting, values.lightingGiven);
    DDX_Text(dx, kCompany, values.company);
    DDV_MaxChars(dx, values.company, kMaxTextChars);
    DDX_Text(dx, kPerson, values.person);
    DDV_MaxChars(dx, values.person, kMaxTextChars);
    DDX_Check(dx, kMeasured, values.measuredGiven);
    DDX_Check(dx, kIncomplete, values.measuredIncomplete);
    DDX_Check(dx, kLeakage, values.airtightnessDateGiven);
    DDX_Radio(dx, kScale, values.scale);
    DDX_Radio(dx, kExisting, values.projectType);
    DDX_Radio(dx, kRules, values.buildingCode);
    DDX_Check(dx, kDuty, values.techCheckGiven);
    // Check boxes are exchanged as values here, but of the date pickers only the pointers are
    // fetched; their dates move later, in SaveNumbersAndDates or ShowNumbersAndDates.
    for (std::size_t i = 0; i < kAssessmentCount; ++i) {
        DDX_Check(dx, kInstallations[i], values.assessed[i]);
        DDX_Check(dx, kDone[i], values.assessmentDone[i]);
        DDX_Control(dx, kDates[i], assessmentPickers[i]);
    }
    // These pointers are null until the exchange has run, and the code below dereferences them
    // without a test, so they must be fetched before either branch.
    DDX_Control(dx, kInfoTabs, infoTabs);
    DDX_Control(dx, kCadastreTabs, cadastreTabs);
    DDX_Control(dx, kYearBuilt, yearSlider);
    DDX_Control(dx, kSubtype, subtypeCombo);
    DDX_Control(dx, kLeakageDate, leakagePicker);
    DDX_Check(dx, kIncludeCadastre, values.idInputGiven);
    DDX_Radio(dx, kManualSource, values.idInputMode);
    DDX_Check(dx, kNumberTyped, values.municipalityGiven);
    // The pairs hold pointers to the strings, so that DDX_Text writes into `values` itself and not
    // into a copy in the list.
    for (const auto& [id, text] : {std::pair{kUnitNumber, &values.unitNumber}, std::pair{kAddress, &values.address},
                                   std::pair{kPostPlace, &values.postPlace},
                                   std::pair{kDescription, &values.sectionDescription}}) {
        DDX_Text(dx, id, *text);
        DDV_MaxChars(dx, *text, kMaxTextChars);
    }
    DDX_Control(dx, kCounty, countyCombo);
    DDX_Control(dx, kMunicipality, municipalityCombo);
    // Everything after this branch is for showing only; a save must not refill the combos or reset
    // the selections.
    if (dx.saveAndValidate) {
        SaveNumbersAndDates(dx);
        return;
    }
    ShowNumbersAndDates();
    SetupSlider(*yearSlider, kFirstYearBuilt, kLastYearBuilt, 1, 10, values.yearBuilt);
    GetDlgItem(kYearBuiltText)->SetWindowText(std::to_string(values.yearBuilt));
    FillSubtypeCombo();
    InsertTabs(EnergyMarkTabTitles());
    SetUpInnerTabs();
    CheckResidentialAirflow();
    // Comes last, when the values, the combos and the current tabs are all in place.
    RefreshControls();
}

// One descriptor serves both ValidateNumbers and WriteNumbers, so the control, the member and the
// limits of 0 to 500 are stated once.
CSimPropertyPage::CNumberField CEnergyMarkPage::LightingField() {
    return {
        kLightingPower, &values.lightingPower, 0.0f, 500.0f, 1, "Midlere effekt i driftstiden (belysning)"};
}

// Written together with the lighting power but validated on its own at the end of the save, which
// is why it is a separate descriptor.
CSimPropertyPage::CNumberField CEnergyMarkPage::UnheatedAreaField() {
    return {kUnheatedArea, &values.unheatedFloorArea, 0.0f, 10000000.0f, 1, "Bruksareal i uoppvarmede rom"};
}

// With incomplete data only the first year and its column count; otherwise each year is
// followed by its seven amounts.
std::vector<CSimPropertyPage::CNumberField> CEnergyMarkPage::MeasuredFields() {
    // A complete set gives 3 years of 1 + 7 fields, 24 in all; an incomplete one gives 8. The
    // fields left out are not read, so the later years keep their earlier values in `values`.
    const std::size_t years = values.measuredIncomplete != 0 ? 1 : kMeasuredYears;
    std::vector<CNumberField> fields;
    for (std::size_t year = 0; year < years; ++year) {
        fields.push_back({kYears[year], &values.measuredYears[year], kFirstMeasuredYear, kLastMeasuredYear, 0,
                          "årstall for energimåling"});
        for (std::size_t row = 0; row < kMeasuredAmounts; ++row) {
            // The two indices are swapped between the tables: controls are [row][year], values are
            // [year][row]. For year 1 and row 0 the control is kAmounts[0][1], id 2223, and the
            // value is measuredAmounts[1][0].
            fields.push_back({kAmounts[row][year], &values.measuredAmounts[year][row], 0.0f,
                              kMaxMeasuredAmount, 0, "Målt energibruk"});
        }
    }
    return fields;
}

// The order in which the label's values are checked; greyed fields are checked too.
void CEnergyMarkPage::SaveNumbersAndDates(CDataExchange& dx) {
    ValidateNumbers(dx, std::array{LightingField()});
    // Dates are taken whether or not their check box is ticked, and no range is checked here.
    values.airtightnessDate = leakagePicker->GetTime();
    for (std::size_t i = 0; i < kAssessmentCount; ++i) {
        values.assessmentDates[i] = assessmentPickers[i]->GetTime();
    }
    // Depends on `measuredIncomplete`, which DoDataExchange has already read from its check box,
    // so the newly ticked state decides how many years are checked.
    ValidateNumbers(dx, MeasuredFields());
    SaveCadastre(dx);
    ValidateNumbers(dx, std::array{UnheatedAreaField()});
}

void CEnergyMarkPage::ShowNumbersAndDates() {
    WriteNumbers(std::array{LightingField(), UnheatedAreaField()});
    // All years are written, even with incomplete data, unlike in MeasuredFields; the later
    // columns therefore still show what the record holds.
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        SetFloat(kYears[year], values.measuredYears[year], 0);
        for (std::size_t row = 0; row < kMeasuredAmounts; ++row) {
            SetFloat(kAmounts[row][year], values.measuredAmounts[year][row], 0);
        }
    }
    ShowCadastre();
    leakagePicker->SetTime(values.airtightnessDate);
    for (std::size_t i = 0; i < kAssessmentCount; ++i) {
        assessmentPickers[i]->SetTime(values.assessmentDates[i]);
    }
}

void CEnergyMarkPage::SetUpInnerTabs() {
    // The exchange can show the page more than once, and InsertItem appends, so the titles go in
    // only the first time. The selections below are restored on each showing.
    if (innerTabsSetUp == 0) {
        for (std::string_view title : EnergyMarkInfoTabTitles()) {
            infoTabs->InsertItem(infoTabs->GetItemCount(), title);
        }
        for (std::string_view title : EnergyMarkCadastreTabTitles()) {
            cadastreTabs->InsertItem(cadastreTabs->GetItemCount(), title);
        }
        innerTabsSetUp = 1;
    }
    infoTabs->SetCurSel(currentInfoTab);
    cadastreTabs->SetCurSel(currentCadastreTab);
}

// Rebuilt on every showing, because the texts depend on the project's building type; without a
// project, type 0 is used. The stored subtype is a position in this list, not a text.
void CEnergyMarkPage::FillSubtypeCombo() {
    const CProject* project = GetProject();
    subtypeCombo->ResetContent();
    for (std::string_view text :
         CEnergyMark::GetSubtypeTexts(project != nullptr ? project->GetBuildingType() : 0)) {
        subtypeCombo->AddString(text);
    }
    subtypeCombo->SetCurSel(values.buildingSubtype);
}

// Flips the stored flag without asking the check box, so the two must agree beforehand, which the
// exchange sees to when it shows the page. Any nonzero value counts as set and becomes 0; 0
// becomes 1.
void CEnergyMarkPage::ToggleFlag(int& flag) {
    flag = flag != 0 ? 0 : 1;
    OnCtrlChanged();
    RefreshControls();
}

void CEnergyMarkPage::OnProjectType(int type) {
    // Stored at once, so that RefreshControls already works with the new type and need not wait
    // for a save.
    values.projectType = type;
    OnCtrlChanged();
    RefreshControls();
}

void CEnergyMarkPage::OnSubtype() {
    values.buildingSubtype = subtypeCombo->GetCurSel();
    OnCtrlChanged();
}

// The slider has no number of its own in the exchange: this handler is what carries its position
// into `values.yearBuilt`, and the text beside it has to be rewritten here to follow.
void CEnergyMarkPage::OnYearBuilt() {
    values.yearBuilt = yearSlider->GetPos();
    GetDlgItem(kYearBuiltText)->SetWindowText(std::to_string(values.yearBuilt));
    OnCtrlChanged();
}

// The id picks both the member to write and the control to read. The position is kept before the
// refresh, and SetUpInnerTabs selects it again when the page is next shown.
void CEnergyMarkPage::OnInnerTab(int id) {
    (id == kInfoTabs ? currentInfoTab : currentCadastreTab) =
        (id == kInfoTabs ? infoTabs : cadastreTabs)->GetCurSel();
    RefreshControls();
    OnTabSwitched();
}

// The edit's change notification marks the page modified.
void CEnergyMarkPage::OnSetCertificatePath() {
    // The chosen path goes straight into `values`; the edit is then given the same text, since the
    // next save reads the path back from it. When no path is chosen, the edit is left alone.
    if (ChooseSavePath(values.certificateFile, "XML", "XML-filer|*.xml|Alle filer|*.*||")) {
        GetDlgItem(kCertificatePath)->SetWindowText(values.certificateFile);
    }
}

void CEnergyMarkPage::OnShowProject() {
    // Without a project the button does nothing.
    if (CProject* project = GetProject()) {
        MoveTo(*project);
    }
}
