// pages/ProjectPage.cpp: the project page's controls, exchange and category values, and the project's side
// of the exchange.
#include "pages/ProjectPage.h"

#include "model/BuildingCategories.h"
#include "model/Project.h"
#include "platform/Numbers.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"

namespace {

constexpr int kPerson = 1112;
constexpr int kCategory = 1847;
constexpr int kUnits = 1764;
constexpr int kUnitsLabel = 2365;
constexpr int kUnitsNote = 2364;
constexpr int kNameGroup = 3001; // group boxes
constexpr int kPersonGroup = 3002;
constexpr int kCategoryGroup = 3003;
constexpr int kCommentGroup = 3004;
constexpr int kMaxPersonChars = 255;

// The value texts, in the order of the labels.
constexpr int kValueIds[] = {1895, 1896, 1897, 1898, 1899, 1415, 1416, 1417, 1418};

// The nine value texts start empty and are filled by ShowCategoryValues. The label and the note
// about dwelling units have ids of their own because they are enabled and disabled with their
// edit; captions that stay the same use IDC_STATIC.
constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, "Navn bygning/sone"},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {kPersonGroup, ControlKind::GroupBox, "Simuleringene er utført av:"},
    {kPerson, ControlKind::Edit, "", 0, {}, -1, kPersonGroup},
    {kCategoryGroup, ControlKind::GroupBox, "Bygningskategori"},
    {kCategory, ControlKind::ComboBox, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC,
     ControlKind::Static,
     "Bygningskategorien brukes ved evaluering mot Byggteknisk forskrift (TEK). Ved evaluering av "
     "bygninger som faller under flere kategorier må bygningen deles opp og beregnes hver for seg. "
     "Hver enkelt del må tilfredsstille byggeforskriftene.",
     0,
     {},
     -1,
     kCategoryGroup},
    {IDC_STATIC,
     ControlKind::Static,
     "Valg av bygningskategori påvirker også standardverdiene for en rekke inndata. Disse "
     "standardverdiene er hentet fra tillegg A og B i NS 3031",
     0,
     {},
     -1,
     kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Effekt belysning [W/m²]:", 0, {}, -1, kCategoryGroup},
    {1895, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Effekt utstyr [W/m²]:", 0, {}, -1, kCategoryGroup},
    {1896, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Ventilasjon [m³/m²h]:", 0, {}, -1, kCategoryGroup},
    {1897, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Effekt tappevann [W/m²]:", 0, {}, -1, kCategoryGroup},
    {1898, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Varmeavg. personer [W/m²]:", 0, {}, -1, kCategoryGroup},
    {1899, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Romtemperatur [°C]:", 0, {}, -1, kCategoryGroup},
    {1415, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Driftstid internlaster:", 0, {}, -1, kCategoryGroup},
    {1416, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Arbeidstid personer:", 0, {}, -1, kCategoryGroup},
    {1417, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static, "Driftstid ventilasjon:", 0, {}, -1, kCategoryGroup},
    {1418, ControlKind::Static, "", 0, {}, -1, kCategoryGroup},
    {kUnitsLabel, ControlKind::Static, "Antall boenheter:", 0, {}, -1, kCategoryGroup},
    {kUnits, ControlKind::Edit, "", 0, {}, -1, kCategoryGroup},
    {kUnitsNote,
     ControlKind::Static,
     "For å fastsette minste tillatte luftmengder i boliger  og boligblokker må antall boenheter "
     "oppgis slik at midlere bruksareal pr enhet kan beregnes.",
     0,
     {},
     -1,
     kCategoryGroup},
    {kCommentGroup, ControlKind::GroupBox, "Kommentar"},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, -1, kCommentGroup},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{161, "Prosjekt", {345, 334}, kControls, kDialogChild};

// The nine value texts of `category`, decimals with a comma.
std::array<std::string, 9> CategoryTexts(int category) {
    namespace N = NormValue;
    // Picks the category's entry from a table with one value per category. The index is not
    // checked here, so the caller must pass a category within the range, as ShowCategoryValues
    // does.
    const auto at = [category](const CCategoryValues& values) {
        return static_cast<double>(values[static_cast<std::size_t>(category)]);
    };
    // Categories 0 and 1 share fixed dwelling values for lighting and equipment; the others read
    // theirs from the tables.
    const bool dwelling = category == 0 || category == 1;
    const double lighting = dwelling ? N::kDwellingLightingPower : at(N::kLightingPower);
    const double equipment = dwelling ? N::kDwellingEquipmentPower : at(N::kEquipmentPower);
    const CBuildingCategory& entry = kBuildingCategories[static_cast<std::size_t>(category)];
    // The order must match kValueIds, since the texts are paired with the controls by index: the
    // lighting power goes to 1895, the temperatures at index 5 to 1415. Lighting of 1.95 becomes
    // "1,95"; set points of 21 and 19 become "21/19", with no decimals and so no comma. Category 1
    // shows a fixed range for the air flow instead of an on/off pair.
    return {WithDecimalComma(FormatString("%.2f", lighting)),
            WithDecimalComma(FormatString("%.2f", equipment)),
            category == 1
                ? std::string("1,2-1,7")
                : WithDecimalComma(FormatString("%.1f/%.1f", at(N::kAirFlowOn), at(N::kAirFlowOff))),
            WithDecimalComma(FormatString("%.1f", at(N::kHotWaterPower))),
            WithDecimalComma(FormatString("%.1f", at(N::kPersonGain))),
            FormatString("%.0f/%.0f", at(N::kHeatingSetPointOn), at(N::kHeatingSetPointOff)),
            std::string(entry.gainsHours),
            std::string(entry.personsHours),
            std::string(entry.ventilationHours)};
}

} // namespace

CProjectPage::CProjectPage(CUiContext& ui, IInputView& view)
    : CInputPropPage(ui, kTemplate, view, "project") {
    On(kPerson, Notification::EditChange, &CProjectPage::OnCtrlChanged);
    On(kUnits, Notification::EditChange, &CProjectPage::OnCtrlChanged);
    // The category has its own handler because a new choice also changes the values shown and
    // which controls are enabled.
    On(kCategory, Notification::SelChange, &CProjectPage::OnCategoryChanged);
}

// The category is not read here when the page is left: OnCategoryChanged has already stored it.
// Only the base page's fields, the person and the dwelling units are taken from the controls.
void CProjectPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    DDX_Text(dx, kPerson, person);
    DDV_MaxChars(dx, person, kMaxPersonChars);
    DDX_Control(dx, kCategory, categories);
    if (dx.saveAndValidate) {
        dx.PrepareEditCtrl(kUnits);
        // A result of 0 refuses the whole exchange. The number of units is checked whatever the
        // category, so a 0 is refused even while the edit is disabled for a building other than a
        // dwelling.
        if (ValidateFloat(units, kUnits, 1, 1000, "antall boenheter") == 0) {
            dx.Fail();
        }
        return;
    }
    SetFloat(kUnits, units, 1);
    // Filled only once, as another round would add every category a second time. The list is not
    // sorted, so a row's position is its category number; SetCurSel below and GetCurSel in
    // OnCategoryChanged both depend on that.
    if (comboFilled == 0) {
        for (const CBuildingCategory& entry : kBuildingCategories) {
            categories->AddString(entry.name);
        }
        comboFilled = 1;
    }
    // Has to come after the filling, since an empty list has no row to select.
    categories->SetCurSel(category);
    ShowCategoryValues();
}

void CProjectPage::ShowCategoryValues() {
    // A category outside the table leaves the texts and the enabling as they were, and keeps
    // CategoryTexts from indexing past its tables.
    if (category < 0 || category >= kBuildingCategoryCount) {
        return;
    }
    const std::array<std::string, 9> texts = CategoryTexts(category);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        GetDlgItem(kValueIds[i])->SetWindowText(texts[i]);
    }
    // The dwelling units matter for categories 0 and 1 only. For the others the edit is disabled
    // but keeps its number.
    const bool dwelling = category == 0 || category == 1;
    for (int id : {kUnitsLabel, kUnits, kUnitsNote}) {
        GetDlgItem(id)->EnableWindow(dwelling);
    }
}

// The energy labels' category-dependent choice is reset now, whether or not the page is accepted.
void CProjectPage::OnCategoryChanged() {
    const int selected = categories->GetCurSel();
    // With no row selected the former category stays.
    if (selected < 0) {
        return;
    }
    // Stored before the next call, which reads `category` to choose the texts.
    category = selected;
    ShowCategoryValues();
    OnCtrlChanged();
    // Skipped when the page's element is not a project. The new category itself reaches the
    // project later, in TakeFromPage.
    if (auto* project = dynamic_cast<CProject*>(GetElement())) {
        project->ResetEnergyMarks();
    }
}

void CProject::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CProjectPage*>(&page);
    if (own == nullptr) {
        return;
    }
    // All fields are copied before the update, which moves them from the page object into its
    // controls.
    own->name = GetNameText();
    own->comment = GetComment();
    own->person = person;
    own->category = category;
    own->units = units;
    page.SafeUpdateData(false);
}

// Returns 0 only when the page refuses its input, and then the project is left as it was. A page
// of another kind counts as accepted with nothing taken.
int CProject::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CProjectPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    // Compared before the setters run; afterwards both sides would be equal and no change could be
    // seen. Going from 1 to 4 units, for instance, is noticed here and marks the document below,
    // while leaving an untouched page does not.
    const bool changed = own->name != GetNameText() || own->comment != GetComment() ||
                         own->person != person || own->category != category || own->units != units;
    SetName(own->name);
    SetComment(own->comment);
    person = own->person;
    SetBuildingType(own->category);
    units = own->units;
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
