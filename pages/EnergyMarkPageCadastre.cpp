// pages/EnergyMarkPageCadastre.cpp: the energy label page's cadastral fields, its county and
// municipality combos and the municipality typed as a number.
#include "pages/EnergyMarkPage.h"

#include "evaluation/Municipality.h"
#include "model/InputPage.h"
#include "platform/AppContext.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/NumberText.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

using namespace EnergyMarkControl;

constexpr int kMinMunicipalityNumber = 101;
constexpr int kMaxMunicipalityNumber = 10000;
constexpr float kMaxCadastreNumber = 10000.0f;
constexpr std::int64_t kMaxBuildingNumber = 1000000000;

const CMunicipality* MunicipalityOf(const CComboBox& combo, int index) {
    return reinterpret_cast<const CMunicipality*>(combo.GetItemData(index));
}

// The county combo's index of `municipality`: its county, else the first; none without one.
int CountyOf(const CMunicipality* municipality) {
    if (municipality == nullptr) {
        return -1;
    }
    return std::max(municipality->GetCountyIndex(), 0);
}

} // namespace

// The four cadastral numbers, then the post code: whole numbers held as floats, as the label
// stores them; the building number between them is an integer.
std::vector<CSimPropertyPage::CNumberField> CEnergyMarkPage::CadastreFields() {
    return {{kGNumber, &values.gNumber, 0.0f, kMaxCadastreNumber, 0, "gårdsnummer", true},
            {kBNumber, &values.bNumber, 0.0f, kMaxCadastreNumber, 0, "bruksnummer", true},
            {kSNumber, &values.sNumber, 0.0f, kMaxCadastreNumber, 0, "seksjonsnummer", true},
            {kFNumber, &values.fNumber, 0.0f, kMaxCadastreNumber, 0, "festenummer", true},
            {kZip, &values.zipNumber, 0.0f, kMaxCadastreNumber, 0, "postnummer", true}};
}

// Texts are taken as typed; the numbers are checked in the label's order, greyed ones too.
void CEnergyMarkPage::SaveCadastre(CDataExchange& dx) {
    dx.PrepareEditCtrl(kMunicipalityNumber);
    if (ValidateInt(values.municipalityNumber, kMunicipalityNumber, kMinMunicipalityNumber,
                    kMaxMunicipalityNumber, "kommunenummer") == 0) {
        dx.Fail();
    }
    LookUpTypedMunicipality();
    const std::vector<CNumberField> fields = CadastreFields();
    ValidateNumbers(dx, std::span(fields).first(4));
    dx.PrepareEditCtrl(kBuildingNumber);
    if (ValidateInt64(values.buildingNumber, kBuildingNumber, 0, kMaxBuildingNumber, "bygningsnummer") == 0) {
        dx.Fail();
    }
    ValidateNumbers(dx, std::span(fields).last(1));
}

void CEnergyMarkPage::ShowCadastre() {
    typedNumberPending = false;
    SetIntText(values.municipalityNumber, kMunicipalityNumber);
    WriteNumbers(CadastreFields());
    SetDlgItemInt64(values.buildingNumber, kBuildingNumber);
    if (countiesFilled == 0) {
        for (std::string_view county : kCountyNames) {
            countyCombo->AddString(county);
        }
        countiesFilled = 1;
    }
    countyCombo->SetCurSel(CountyOf(values.municipality));
    FillMunicipalityCombo();
}

const CMunicipalityList* CEnergyMarkPage::GetMunicipalityList() const {
    CAppContext* context = GetAppContext();
    return context != nullptr ? &context->State<CMunicipalities>().current : nullptr;
}

void CEnergyMarkPage::FillMunicipalityCombo() {
    municipalityCombo->ResetContent();
    const CMunicipalityList* list = GetMunicipalityList();
    if (list == nullptr) {
        return;
    }
    const int county = countyCombo->GetCurSel();
    if (county < 0) {
        return;
    }
    for (const CMunicipality& municipality : list->GetEntries()) {
        if (municipality.GetCountyIndex() != county) {
            continue;
        }
        const int index = municipalityCombo->AddString(municipality.GetName());
        municipalityCombo->SetItemData(index, reinterpret_cast<std::uintptr_t>(&municipality));
        if (values.municipality != nullptr && municipality.GetName() == values.municipality->GetName()) {
            municipalityCombo->SetCurSel(index);
        }
    }
}

bool CEnergyMarkPage::SelectMunicipality(int number) {
    const CMunicipalityList* list = GetMunicipalityList();
    const CMunicipality* found = list != nullptr ? list->Find(number) : nullptr;
    if (found == nullptr) {
        return false;
    }
    ShowMunicipality(found);
    return true;
}

void CEnergyMarkPage::ShowMunicipality(const CMunicipality* municipality) {
    values.municipality = municipality;
    countyCombo->SetCurSel(CountyOf(municipality));
    FillMunicipalityCombo();
}

std::optional<int> CEnergyMarkPage::TypedMunicipalityNumber() const {
    const std::optional<std::int64_t> read = ReadOneInteger(GetDlgItem(kMunicipalityNumber)->GetWindowText());
    if (!read || *read <= 0 || *read > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*read);
}

void CEnergyMarkPage::OnCadastreSource(int source) {
    values.idInputMode = source;
    OnCtrlChanged();
    RefreshControls();
}

// While a number is typed, it chooses the current municipality of exactly that number and
// otherwise none: a partial number never chooses, nor keeps the municipality chosen before. A
// number of an older numbering is looked up once it is finished, so that its partial forms show
// no renumbering notice.
void CEnergyMarkPage::OnMunicipalityNumberTyped() {
    const std::optional<int> number = TypedMunicipalityNumber();
    const CMunicipalityList* list = GetMunicipalityList();
    const CMunicipality* found = number && list != nullptr ? list->Find(*number) : nullptr;
    ShowMunicipality(found);
    typedNumberPending = found == nullptr;
    OnCtrlChanged();
}

// The finished number goes through the lookup a loaded label uses: an older number is brought to
// the current numbering, with its notice; a number that finds no municipality chooses none.
void CEnergyMarkPage::LookUpTypedMunicipality() {
    if (!std::exchange(typedNumberPending, false)) {
        return;
    }
    const std::optional<int> number = TypedMunicipalityNumber();
    CAppContext* context = GetAppContext();
    IElementDocument* document = GetElement() != nullptr ? GetElement()->GetDocument() : nullptr;
    const CMunicipality* found =
        number && context != nullptr ? FindMunicipality(*context, *number, document) : nullptr;
    ShowMunicipality(found);
    if (found != nullptr && found->GetNumber() != *number) {
        values.municipalityNumber = found->GetNumber();
        SetIntText(values.municipalityNumber, kMunicipalityNumber);
    }
}

// A county without municipalities in the list chooses none and leaves the number as it is.
void CEnergyMarkPage::OnCountyChosen() {
    const int county = countyCombo->GetCurSel();
    const CMunicipalityList* list = GetMunicipalityList();
    if (county < 0 || list == nullptr) {
        return;
    }
    const auto entries = list->GetEntries();
    const auto first = std::ranges::find(entries, county, &CMunicipality::GetCountyIndex);
    if (first != entries.end()) {
        values.municipality = &*first;
    }
    FillMunicipalityCombo();
    if (first != entries.end()) {
        values.municipalityNumber = first->GetNumber();
        SetIntText(values.municipalityNumber, kMunicipalityNumber);
    }
    OnCtrlChanged();
}

void CEnergyMarkPage::OnMunicipalityChosen() {
    const int index = municipalityCombo->GetCurSel();
    if (index < 0) {
        return;
    }
    values.municipality = MunicipalityOf(*municipalityCombo, index);
    values.municipalityNumber = values.municipality->GetNumber();
    SetIntText(values.municipalityNumber, kMunicipalityNumber);
    OnCtrlChanged();
}
