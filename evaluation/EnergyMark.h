// evaluation/EnergyMark.h: the energy label: the administrative data of a building's label, the
// two-pass run under the normalised climate, the grade A to G and the certificate record.
#pragma once

#include "evaluation/EnergyMarkValues.h"
#include "evaluation/IncludedZoneRun.h"
#include "model/EnergyLabelSubtype.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "results/EnergyGrade.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class CEnergy;

// What the label shows of its own: the start refusal, and the notices after the grade.
inline constexpr std::string_view kNoIncludedZoneText = "Feil: Minst en sone må være med i energimerkingen";
inline constexpr std::string_view kGradeANotice =
    "Bygningen tilfredsstiller karakter A når det gjelder levert energi. Forskriftene fastsetter at det skal "
    "gjennomføres tetthetsmåling for å verifisere oppgitt lekkasjetall";
inline constexpr std::string_view kMeasuredUseNotice =
    "For yrkesbygg som er i drift skal målt energibruk oppgis.";
inline constexpr std::string_view kCoolingFactorNotice =
    "Advarsel: Ved opplasting av xml-filen i energimerkesystemet er maksverdi for effektfaktor kjøling 3,0";
inline constexpr std::string_view kEfficiencyNotice =
    "Advarsel: Ved opplasting av xml-filen i energimerkesystemet "
    "er maksverdien for systemvirkningsgraden er satt til 0,98";
// The same text as the label's page lists as a warning of the input check.
inline constexpr std::string_view kAirFlowNotice = EvaluationPageMessage::kAirFlowTooLow.text;

// Energy carrier groups of the label's delivered-energy table and of the certificate: electricity,
// oil, gas, district heating, biofuel, other, total.
inline constexpr std::size_t kCarrierGroupCount = 7;
// How the messages name the certificate among the files a run writes.
inline constexpr std::string_view kCertificateFileWhat = "XML-filen for energimerking";
// "%02d.%02d.%d" of day, month and year, as the label's files write dates.
std::string FormatLabelDate(CTime time);

// What the run computes of the included zones, besides the year run's building totals.
struct CEnergyMarkResults {
    // Normalised climate (second pass)
    float deliveredTotal = 0;    // [kWh]
    float deliveredHeating = 0;  // its heating part [kWh]
    float specificDelivered = 0; // [kWh/m²], rounded to 0.01
    // Local climate (first pass)
    float localDeliveredTotal = 0;                            // [kWh]
    float localSpecificDelivered = 0;                         // [kWh/m²], not rounded
    std::array<float, kCarrierGroupCount> deliveredByGroup{}; // [kWh]
    std::array<float, kCarrierGroupCount> co2ByGroup{};       // [kg]
    float heatingGradeShare = 0;                              // [%], rounded to 0.1
    float heatRecoveryShare = 0;                              // recovery ÷ (recovery + shortfall) [-]
    float heatPumpRatio = 0;     // extract-air heat pump: heat ÷ electricity [-]
    float includedFloorArea = 0; // [m²]
    float totalFloorArea = 0;    // of every zone of the run [m²]
};

// The energy label ("Energimerke", type code 23, XML tag "energymark"): a year run on the included
// zones, first on the project's own climate location, then on "Oslo" with the building category's
// standard values. From the second pass it grades the specific delivered energy, fills the
// certificate record, writes one result-file section and, when asked, the certificate XML.
// Beside its run settings it keeps the administrative data of a label: building subtype, year
// built, adviser, measured energy use, airtightness test, technical assessments and the
// building's cadastral identification.
//
// Owns: its fields, the certificate record, the results. Points to (not owned): the chosen
// municipality of the program's table, and what the included-zone run points to.
//
// Sources: EnergyMark.cpp (construction, defaults, answers, validation, registration),
// EnergyMarkRun.cpp (the passes' results, key figures, result file), EnergyMarkGrade.cpp
// (thresholds, grade, notices, report items), EnergyMarkXml.cpp (project XML),
// EnergyMarkStorage.cpp (archive layouts, clipboard text), EnergyMarkCertificate.cpp (the
// certificate record), EnergyMarkCertificateXml.cpp (its XML file).
class CEnergyMark : public CIncludedZoneRun, public IEnergyLabelSubtype {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, defaults, answers, validation, registration (EnergyMark.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CEnergyMark();
    // "Energimerke" with result file "energimerke.tvo" and certificate "energimerke.xml"; the
    // defaults from the project, the program's settings and its clock; every zone included.
    CEnergyMark(IElementDocument* document, CInputPage* parent);
    static CEnergyMark& Create(IElementDocument* document, CInputPage& parent);
    ~CEnergyMark() override;

    // Mode 2 only: the identification, cadastre and measured-use checks. 1 when a message was added.
    int Validate(CErrorList& errors, int mode) override;
    // The included zones from the stored keys, the subtype checked against the category, and
    // the municipality of a loaded record looked up.
    void ResolveLinks() override;
    // Zones and components take the category's standard schedules and loads: 1.
    int UsesStandardValues() const override;
    int IsLightingPowerGiven() const override { return values.lightingGiven; }
    float GetLightingPower() const override { return values.lightingPower; }
    RunKind GetRunKind() const override { return RunKind::EnergyLabel; }
    // IEnergyLabelSubtype: a subtype outside the category's list becomes 0.
    void SetBuildingSubtype(int subtype) override;
    // The text of the subtype in the project's category; empty when there is none.
    std::string_view GetBuildingSubtypeText() const;
    // The subtype texts of category 0–12; empty outside.
    static std::span<const std::string_view> GetSubtypeTexts(int category);
    // The project's building category, 0 without a project.
    int GetCategory() const;

    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // The passes' results, key figures, result file (EnergyMarkRun.cpp)
    // The first pass's delivered energy under the local climate.
    void StoreFirstPassResults() override;
    // The second pass's results, the certificate record, then the section built by ComputeGrade.
    void WriteOutput(CResultFile& file) override;
    // The certificate XML after a saved result file, when asked, before the viewer starts.
    void WriteFollowingFiles(bool resultSaved) override;
    // The year run's files, and the certificate when asked.
    void GetRunOutputs(std::vector<CNamedFile>& outputs) const override;
    // The second pass's results over the included zones: delivered energy, its specific value,
    // carrier groups, CO2, heating-grade share, heat recovery and heat-pump figures.
    void ComputeResults();
    // The key figures of the included zones, the category's normative values and the lighting
    // power when given.
    void ComputeLabelKeyFigures();
    // "Beregnet levert energi" and "Forventet levert energi".
    void AddDeliveredEnergyTables(CResultList& items) const;
    // Delivered `energy` [kWh] per m² of `area`, rounded to 0.01; 0 without area.
    static float RoundSpecific(float energy, float area);
    // The heating-grade share [%] rounded to 0.1.
    static float RoundHeatingShare(float share);
    const CEnergyMarkResults& GetResults() const { return results; }

    // Thresholds, grade, notices, report items (EnergyMarkGrade.cpp)
    // The upper limits of grades A to F for `category`, `scale` and floor area `bra` [m²],
    // each rounded to 0.01; a category or scale out of range takes 0 and 2.
    static CGradeLimits ComputeThresholds(int category, int scale, float bra);
    // Appends the section's items and shows the notices, in their order.
    void ComputeGrade(CResultList& items, const std::string& sectionName);
    const std::string& GetGradeLetter() const { return gradeLetter; }

    // The certificate record and its XML file (EnergyMarkCertificate.cpp)
    // The record from the project's and the elements' figures, balanced and turned into the
    // certificate's quantities.
    void FillCertificateRecord();
    // The file at the certificate path (GetResultPath) where the start checked it; tells the user,
    // by its full path, whether it was saved.
    void WriteCertificateXml();
    std::span<float, ::kCertificateNumberCount> GetCertificateNumbers() { return certificateNumbers; }
    std::span<std::string, ::kCertificateTextCount> GetCertificateTexts() { return certificateTexts; }
    std::span<const float, ::kCertificateNumberCount> GetCertificateNumbers() const {
        return certificateNumbers;
    }
    std::span<const std::string, ::kCertificateTextCount> GetCertificateTexts() const {
        return certificateTexts;
    }

    // Project XML (EnergyMarkXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // The label is not part of the version-7 export.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read; 0 when a number is out of range (the message shown, fields read so far kept).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);

    // Archive layouts, clipboard text (EnergyMarkStorage.cpp)
    void Serialize(CArchive& ar) override;
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;

    // The municipality of `number` from the program's table (renumbered when the table says so):
    // the chosen municipality and the number follow it; an unknown number keeps the number and
    // leaves no municipality chosen.
    void ChooseMunicipality(int number);

    // The page's exchange (pages/EnergyMarkPageExchange.cpp): the record and the include flags
    // that differ are taken back.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    const CEnergyMarkValues& GetValues() const { return values; }
    // Takes `newValues` with the subtype, scale, codes and modes brought into their ranges.
    void SetValues(const CEnergyMarkValues& newValues);

protected:
    std::string_view GetNoZoneText() const override { return kNoIncludedZoneText; }
    // Measures, zones and panels prepare with the standard values: 1.
    int GetStandardFlag() const override;

private:
    // EnergyMarkRun.cpp
    // The included zones' totals (CollectIncludedTotals) and the floor areas the label divides by.
    void CollectLabelTotals();
    const CEnergy* GetEnergy() const;
    // `energy` per m² of the included floor area; 0 without area.
    float PerIncludedArea(float energy) const;

    // EnergyMarkGrade.cpp: notices 998, 999, 1000, 1001 and 33, each when its rule calls for it.
    void ShowGradeNotices(const CProject* project);

    // EnergyMarkXml.cpp
    void WriteIdentificationXml(XmlElem& element) const;
    // False when a number was out of its range (the message shown).
    bool ReadXmlBuilding(const XmlElem& element, CXmlReadContext& context);
    bool ReadXmlMeasured(const XmlElem& element, CXmlReadContext& context);
    bool ReadXmlIdentification(const XmlElem& element, CXmlReadContext& context);

    // EnergyMarkStorage.cpp
    // The record of any layout, told apart by its first int.
    void LoadLabel(CArchive& ar);
    // The municipality chosen when stored, when the table knows it; else the stored number's.
    // Looked up once the label belongs to a document of the program, at once or when its links
    // are resolved.
    void TakeStoredMunicipality();
    // EnergyMark.cpp: the measured years and assessment dates a new label starts with, from the
    // program's clock.
    void TakeClockDefaults(const CTime& now);

    CEnergyMarkValues values;
    CEnergyMarkResults results;
    std::array<float, ::kCertificateNumberCount> certificateNumbers{};
    std::array<std::string, ::kCertificateTextCount> certificateTexts{};
    std::string gradeLetter; // of the last run
    // The chosen municipality's number a loaded record held (0: none), until it is looked up.
    std::optional<int> storedChosenNumber;
    // Made without the program's clock (read into no document yet), and no record gave the measured
    // years and assessment dates: they are taken once the label belongs to a document.
    bool clockDefaultsPending = false;
};
