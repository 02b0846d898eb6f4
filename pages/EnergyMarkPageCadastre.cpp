// pages/EnergyMarkPageCadastre.cpp: the energy label page's cadastral fields, its county and
// municipality combos and the municipality typed as a number.
#include "pages/EnergyMarkPage.h"

#include "evaluation/Municipality.h"
#include "platform/AppContext.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/NumberText.h"

#include <algorithm>
#include <climits>

namespace {

using namespace EnergyMarkControl;

constexpr int kMinMunicipalityNumber = 101;
constexpr int kMaxMunicipalityNumber = 10000;
constexpr float kMaxCadastreNumber = 10000.0f;
constexpr std::int64_t kMaxBuildingNumber = 1000000000;

const CMunicipality* MunicipalityOf(const CComboBox& combo, int index) {
    return reinterpret_cast<const CMunicipality*>(combo.GetItemData(index));
}

// The county combo's index of `municipality`: its county, else the first.
int CountyOf(const CMunicipality* municipality) {
    const int county = municipality != nullptr ? municipality->GetCountyIndex() : -1;
    return county < 0 ? 0 : county;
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
    const std::vector<CNumberField> fields = CadastreFields();
    ValidateNumbers(dx, std::span(fields).first(4));
    dx.PrepareEditCtrl(kBuildingNumber);
    if (ValidateInt64(values.buildingNumber, kBuildingNumber, 0, kMaxBuildingNumber, "bygningsnummer") == 0) {
        dx.Fail();
    }
    ValidateNumbers(dx, std::span(fields).last(1));
}

void CEnergyMarkPage::ShowCadastre() {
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
    values.municipality = found;
    countyCombo->SetCurSel(CountyOf(found));
    FillMunicipalityCombo();
    return true;
}

void CEnergyMarkPage::OnCadastreSource(int source) {
    values.idInputMode = source;
    OnCtrlChanged();
    RefreshControls();
}

// Every keystroke looks the number up; a partial number simply finds nothing yet.
void CEnergyMarkPage::OnMunicipalityNumberTyped() {
    const std::string text = GetDlgItem(kMunicipalityNumber)->GetWindowText();
    const std::optional<std::int64_t> read = ReadOneInteger(text);
    if (read && *read > 0 && *read <= INT_MAX) {
        SelectMunicipality(static_cast<int>(*read));
    }
    OnCtrlChanged();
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
