// pages/EnergyMarkPage.h: the energy label's page: grade scale, certificate file, zones, project
// and building type, technical assessments, adviser, lighting and the measured energy use.
#pragma once

#include "evaluation/EnergyMarkValues.h"
#include "pages/IncludedZonePage.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CComboBox;
class CDateTimeCtrl;
class CMunicipalityList;
class CSliderCtrl;

namespace EnergyMarkControl {
inline constexpr int kCertificate = 2211;
inline constexpr int kCertificatePath = 1766;
inline constexpr int kSetCertificatePath = 2215;
inline constexpr int kScale = 2401; // radio group: 2401, 2402, 2403
inline constexpr int kScaleGroup = 3205;
inline constexpr int kExcludeZones = 1794;
inline constexpr int kAirflowNote = 1629;
inline constexpr int kInfoTabs = 2422;
inline constexpr int kCadastreTabs = 2423;
// Tab "Prosjekttype"
inline constexpr int kExisting = 2617; // radio group: 2617 existing, 2618 new
inline constexpr int kNew = 2618;
inline constexpr int kYearBuiltLabel = 2623;
inline constexpr int kYearBuiltText = 2212;
inline constexpr int kYearBuilt = 2208;
inline constexpr int kRulesGroup = 2636;
inline constexpr int kRules = 2619; // radio group: 2619 TEK97 … 2622 TEK17
// Tab "Bygningstype"
inline constexpr int kSubtype = 2207;
inline constexpr int kSubtypeNote = 2062;
inline constexpr int kShowProject = 1767;
inline constexpr int kUnheatedAreaLabel = 2484;
inline constexpr int kUnheatedArea = 2483;
inline constexpr int kUnheatedAreaNote = 2485;
// Tab "Tekniske anlegg"
inline constexpr int kDuty = 2613;
inline constexpr std::array<int, kAssessmentCount> kInstallations{2614, 2624, 2627, 2630};
inline constexpr std::array<int, kAssessmentCount> kDone{2615, 2625, 2628, 2631};
inline constexpr std::array<int, kAssessmentCount> kDates{2616, 2626, 2629, 2632};
// Tab "Energirådgiver"
inline constexpr int kCompany = 1764;
inline constexpr int kPerson = 1769;
// Tab "Internlaster"
inline constexpr int kLighting = 2060;
inline constexpr int kLightingPowerLabel = 2065;
inline constexpr int kLightingPower = 1895;
// Tab "Målte verdier"
inline constexpr int kMeasured = 2222;
inline constexpr int kIncomplete = 2633;
inline constexpr int kMeasuredGroup = 2634;
inline constexpr int kPeriodLabel = 2609;
inline constexpr std::array<int, kMeasuredYears> kYears{2610, 2611, 2612};
inline constexpr std::array<int, kMeasuredAmounts> kRowLabels{2218, 2216, 2217, 2219, 2220, 2221, 2224};
// The measured amounts: [row][year].
inline constexpr std::array<std::array<int, kMeasuredYears>, kMeasuredAmounts> kAmounts{{{2635, 2223, 2227},
                                                                                         {1770, 1771, 1777},
                                                                                         {1772, 1773, 1778},
                                                                                         {1774, 1775, 1779},
                                                                                         {1776, 1780, 1781},
                                                                                         {1782, 1783, 1784},
                                                                                         {1785, 1786, 1787}}};
inline constexpr int kMeasuredNote = 2230;
inline constexpr int kLeakage = 2225;
inline constexpr int kLeakageDateLabel = 2228;
inline constexpr int kLeakageDate = 2229;
// Tab "Matrikkel"
inline constexpr int kIncludeCadastre = 2421;
// Cadastre tab "Innhenting av data"
inline constexpr int kManualSource = 2427; // radio group: 2427 manual, 2428 from a file
inline constexpr int kManualNote = 2429;
inline constexpr int kFileSource = 2428;
inline constexpr int kFileNote = 2430;
inline constexpr int kImportCadastre = 2434;
inline constexpr int kCadastreHelp = 1793;
// Cadastre tab "Bygningsadresse"
inline constexpr int kCountyLabel = 3314;
inline constexpr int kCounty = 3275;
inline constexpr int kMunicipalityLabel = 3315;
inline constexpr int kMunicipality = 3274;
inline constexpr int kNumberTyped = 2637;
inline constexpr int kMunicipalityNumber = 1788;
inline constexpr int kAddressLabel = 3327;
inline constexpr int kAddress = 1112;
inline constexpr int kZipLabel = 3344;
inline constexpr int kZip = 3343;
inline constexpr int kPostPlaceLabel = 3326;
inline constexpr int kPostPlace = 3313;
inline constexpr int kDescriptionLabel = 2432;
inline constexpr int kDescription = 2431;
// Cadastre tab "Matrikkeldata"
inline constexpr int kGNumberLabel = 3320;
inline constexpr int kGNumber = 1789;
inline constexpr int kBNumberLabel = 3321;
inline constexpr int kBNumber = 1790;
inline constexpr int kSNumberLabel = 3322;
inline constexpr int kSNumber = 1791;
inline constexpr int kFNumberLabel = 3323;
inline constexpr int kFNumber = 1792;
inline constexpr int kBuildingNumberLabel = 3325;
inline constexpr int kBuildingNumber = 3324;
inline constexpr int kUnitNumberLabel = 3328;
inline constexpr int kUnitNumber = 3329;
inline constexpr int kCadastreNote = 2487;
inline constexpr int kHelp = 1768;
inline constexpr int kInfoTab = 1;
inline constexpr int kErrorTab = 5;
inline constexpr int kCadastreTab = 7;
} // namespace EnergyMarkControl

// The page holds a copy of the label's record: what it has no control for passes through it
// unchanged. The tabs "Bygningsinfo" and "Matrikkel" hold tab controls of their own, whose
// current tabs the page keeps like the main one. Saving validates every number, greyed ones too,
// since the label keeps them.
//
// Points to (not owned): its controls.
// The cadastre's combos point to the entries of the program's current municipality list, which
// never move, so a list read again leaves no item pointing at a freed entry.
//
// Sources: EnergyMarkPage.cpp (exchange and handlers), EnergyMarkPageTemplate.cpp (controls and
// tabs), EnergyMarkPageControls.cpp (enabling, inner tabs, air-flow note),
// EnergyMarkPageCadastre.cpp (the cadastral fields, county and municipality),
// EnergyMarkPageImport.cpp (the cadastral XML file), EnergyMarkPageExchange.cpp (what the label
// gives the page and takes back).
class CEnergyMarkPage : public CIncludedZonePage {
public:
    CEnergyMarkPage(CUiContext& ui, IInputView& view);

    void ShowErrors() override { ShowErrorsOnTab(EnergyMarkControl::kErrorTab); }

    // Filled and read by the label.
    CEnergyMarkValues values;

    // Current tabs of the two inner tab controls.
    int currentInfoTab = 0;
    int currentCadastreTab = 0;

    // The air-flow note's check over the included zones of a residential project: true when the
    // mean maximal air flow [m³/hm²] meets the requirement of their floor area. Zones without
    // floor area have nothing to check.
    bool CheckResidentialAirflow();

    // The cadastre (EnergyMarkPageCadastre.cpp, EnergyMarkPageImport.cpp)
    // The municipality numbered `number` in the current list becomes the chosen one, its county
    // and itself selected in the combos; false, with nothing changed, when the list has none.
    bool SelectMunicipality(int number);
    // Takes the unit's cadastral data from the XML file at `path`; the page changes only when
    // the whole file was read (false, with the reason shown, otherwise).
    bool ImportCadastralXml(const std::string& path);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void UpdateControls() override;
    bool IsShownWithinTab(int id) const override;
    // Dwellings, with the area per dwelling already given.
    int IsAirFlowTooLow(const CProject& project) const override;

private:
    // EnergyMarkPage.cpp
    void SaveNumbersAndDates(CDataExchange& dx);
    void ShowNumbersAndDates();
    std::vector<CNumberField> MeasuredFields();
    CNumberField LightingField();
    CNumberField UnheatedAreaField();
    void SetUpInnerTabs();
    void FillSubtypeCombo();
    void ToggleFlag(int& flag);
    void OnProjectType(int type);
    void OnSubtype();
    void OnYearBuilt();
    void OnInnerTab(int id);
    void OnSetCertificatePath();
    void OnShowProject();

    // EnergyMarkPageControls.cpp
    void EnableMeasured();
    void EnableAssessments();
    void EnableCadastre();

    // EnergyMarkPageCadastre.cpp
    std::vector<CNumberField> CadastreFields();
    void SaveCadastre(CDataExchange& dx);
    void ShowCadastre();
    // The municipalities of the county chosen, the chosen municipality selected among them.
    void FillMunicipalityCombo();
    const CMunicipalityList* GetMunicipalityList() const;
    void OnCadastreSource(int source);
    // The chosen municipality, its county and itself selected in the combos (none: both empty).
    void ShowMunicipality(const CMunicipality* municipality);
    // The number in the municipality field, when it holds one.
    std::optional<int> TypedMunicipalityNumber() const;
    void OnMunicipalityNumberTyped();
    void LookUpTypedMunicipality();
    void OnCountyChosen();
    void OnMunicipalityChosen();
    void OnImportCadastre();

    std::array<CDateTimeCtrl*, kAssessmentCount> assessmentPickers{};
    CDateTimeCtrl* leakagePicker = nullptr;
    CSliderCtrl* yearSlider = nullptr;
    CComboBox* subtypeCombo = nullptr;
    CTabCtrl* infoTabs = nullptr;
    CTabCtrl* cadastreTabs = nullptr;
    CComboBox* countyCombo = nullptr;
    CComboBox* municipalityCombo = nullptr;
    int innerTabsSetUp = 0;
    int countiesFilled = 0;
    bool airflowLow = false;
    bool typedNumberPending = false; // a number typed that is still to be looked up
};

// The controls and tabs of the page (EnergyMarkPageTemplate.cpp).
const CDialogTemplate& EnergyMarkPageTemplate();
std::span<const std::string_view> EnergyMarkTabTitles();
std::span<const std::string_view> EnergyMarkInfoTabTitles();
std::span<const std::string_view> EnergyMarkCadastreTabTitles();
// The controls of inner tab `index` of tab control `tabControlId`; empty for another control.
std::span<const int> EnergyMarkInnerTabControls(int tabControlId, int index);
