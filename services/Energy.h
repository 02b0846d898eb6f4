// services/Energy.h: the project's energy supply: eight energy carriers that turn net energy into delivered
// energy, CO2 emission and cost.
#pragma once

#include "model/BuildingTotals.h"
#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/ReportElements.h"
#include "services/CalcEfficiency.h"
#include "services/EnergyCarrier.h"

#include <array>
#include <memory>
#include <span>
#include <string>

class CElementMakers;
class CElementXmlReaders;
class CTextLineReader;
class CXmlReadContext;

// What the user gives for one carrier (its calculators apart).
struct CCarrierValues {
    int used = 0;                                   // nonzero: the carrier counts anywhere
    float roomHeating = 0;                          // system efficiency of room heating [-]
    float tapWater = 0;                             // of tap-water heating [-]
    float heatingCoil = 0;                          // of ventilation heating coils [-]
    float roomCooling = 0;                          // cooling factor of room cooling [-]
    float coolingCoil = 0;                          // of ventilation cooling coils [-]
    float co2 = 0;                                  // [g/kWh]
    float price = 0;                                // [kr/kWh]
    std::array<float, Coverage::kCount> coverage{}; // share of each purpose [%]
    std::string comment;

    bool operator==(const CCarrierValues&) const = default;
};

// A carrier's three efficiency calculators, whose totals back its heating efficiencies.
struct CCarrierCalculators {
    CCalcEfficiencyRH roomHeating;
    CCalcEfficiencyWH tapWater;
    CCalcEfficiencyHC heatingCoil;
};

using CCarrierArray = std::array<CCarrierValues, Carrier::kCount>;
using CNetEnergy = std::array<float, NetEnergyPost::kCount>; // [kWh]

// The energy supply (type code 18), one child of the project without children of its own. Its
// figures turn a year run's building totals into delivered energy, CO2 and cost per carrier and
// give the electricity per unit of net energy that the zones' hourly values use.
//
// Owns its carriers' values and calculators, and the values kept while a measure's copy stands
// in for it. Points to nothing beyond the element base's links.
//
// Sources: Energy.cpp (defaults, validation, copies, measures), EnergyArchive.cpp (project
// document), EnergyXml.cpp (project XML), EnergyText.cpp (clipboard text), EnergyDelivered.cpp
// (delivered energy and the figures the runs ask for), EnergyReports.cpp (report items).
class CEnergy : public CInputPage,
                public IEnergySupplyReport,
                public IElectricityFactors,
                public IEnergyEfficiencies {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction and inputs (Energy.cpp)
    // Dynamic creation: no document, no parent.
    CEnergy();
    // Electricity alone in use; the parent is only recorded, the creator hands the element to it.
    CEnergy(IElementDocument* document, CInputPage* parent);
    // A new energy supply below `parent`, after the child whose subtree holds `afterId` (-1: at the end).
    static CEnergy& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CCarrierValues& GetCarrier(int c) const { return carriers[static_cast<std::size_t>(c)]; }
    void SetCarrier(int c, const CCarrierValues& values) { carriers[static_cast<std::size_t>(c)] = values; }
    CCarrierCalculators& GetCalculators(int c) { return calculators[static_cast<std::size_t>(c)]; }
    const CCarrierCalculators& GetCalculators(int c) const {
        return calculators[static_cast<std::size_t>(c)];
    }
    // Coverage sums of 100 % per purpose, a carrier in use, usable divisors; mode 2 adds the
    // energy label's upper limits as warnings.
    int Validate(CErrorList& errors, int mode) override;

    // Copies and measures (Energy.cpp)
    // The copy takes name, comment, values and calculators, but not the carriers' comments.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    // Keeps the carriers' values and comments and takes those of `copy`; the calculators stay.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Project document (EnergyArchive.cpp)
    void Serialize(CArchive& ar) override;

    // Project XML (EnergyXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // The energy supply has no place in the version-7 export: null.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // An "energy_supply" element: 1 read, 0 failed (a message shown where the reader has one).
    int ReadXmlList(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlCarrier(const XmlElem& element, CXmlReadContext& context);
    std::unique_ptr<XmlElem> WriteXmlCarrier(int c) const;
    // "energy_supply" below the project (read into its energy supply) and below measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);

    // Clipboard text (EnergyText.cpp)
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    static void RegisterMaker(CElementMakers& makers);

    // Delivered energy and the runs' figures (EnergyDelivered.cpp). None changes the element
    // but PrepareEfficiencies. `totals` are a year run's building totals; N a net-energy vector.
    // Delivered energy of carrier c for N, whether used or not [kWh].
    float GetCarrierDeliveredEnergy(int c, const CNetEnergy& net) const;
    // Its room-heating, tap-water and heating-coil part [kWh].
    float GetCarrierHeatingDelivered(int c, const CNetEnergy& net) const;
    // Heating energy as the heating grade counts it [kWh].
    float GetCarrierHeatingEnergy(int c, const CNetEnergy& net) const;
    // Mean heating efficiency of one carrier for the three needs [kWh] [-].
    float GetCarrierHeatingEfficiency(int c, float roomHeating, float heatingCoil, float tapWater) const;
    // Mean heating efficiency of the used carriers weighted by the three needs; `totals` null
    // for a run that is no year run (no extract-air heat pump blended in) [-].
    float GetMeanHeatingEfficiency(const CBuildingTotals* totals, float roomHeating, float tapWater,
                                   float heatingCoil) const;
    float GetMeanCoolingFactor(float roomCooling, float coolingCoil) const;
    // The electricity per kWh of net energy of each purpose, from electricity, heat pump and
    // solar thermal; at the start of every year-type run.
    void PrepareEfficiencies() override;
    float GetElFactorRoomHeating() const override { return elFactors[0]; }
    float GetElFactorHeatingCoil() const override { return elFactors[1]; }
    float GetElFactorCoolingCoil() const override { return elFactors[2]; }
    float GetElFactorRoomCooling() const override { return elFactors[3]; }
    float GetElFactorTapWater() const override { return elFactors[4]; }
    // The eight delivered-energy rows of the reports, before the solar electricity [kWh].
    std::array<float, Carrier::kCount> GetDeliveredRows(const CBuildingTotals& totals) const;
    // Electricity group, oil, gas, district heating, bio fuel, other, total [kWh] or [kg].
    void CalcDeliveredEnergyByCarrier(const CBuildingTotals& totals, std::array<float, 7>& out) const;
    void CalcCO2ByCarrier(const CBuildingTotals& totals, bool energyLabel, std::array<float, 7>& out) const;
    void CalcDeliveredTotals(const CBuildingTotals& totals, float& total, float& heating) const;
    // Share of the heating need covered by electricity, fossil fuels and district heating
    // (weight 0.2 with `scale` 2, else 0.3), below 100 [%].
    float GetHeatingGradeShare(const CBuildingTotals& totals, int scale) const;
    // Share of the covered heat from non-fossil sources [%].
    float GetNonFossilHeatShare(const CBuildingTotals& totals) const;
    bool UsesFossilFuel(const CNetEnergy& net) const;
    bool IsOilExceeded(const CNetEnergy& net) const;
    // Electricity and fossil fuels less the solar electricity used, not below 0 [kWh].
    float GetTotalDeliveredEnergy(const CBuildingTotals& totals) const;
    // The certificate's carrier block: heating share, tap-water share and efficiency of each
    // carrier [-], electricity, heat pump and solar thermal first by kind, then the others by carrier.
    void FillCertificateCarrierValues(const CBuildingTotals& totals, std::span<float, 24> values) const;
    // The certificate's mean room-heating efficiency and cooling factor [%] and its text of the
    // heating sources, from the label run's building totals (evaluation/EnergyMarkCertificate.cpp).
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void FillCertificateHeatingFigures(const CBuildingTotals& totals, std::span<float> numbers,
                                       std::span<std::string> texts) const;
    // Delivered energy [kWh], cost [kr] and CO2 [kg] less the solar electricity.
    void CalcEnergyCostAndCO2(float& total, float& cost, float& co2, const CBuildingTotals& totals) const;

    // Report items (EnergyReports.cpp)
    // `flag` 1: the passive-house evaluation's title.
    std::unique_ptr<CTable> CreateDeliveredEnergyTable(IYearReportRun& run, int flag) override;
    std::unique_ptr<CTable> CreateCoverageTable(IYearReportRun& run) override;
    std::unique_ptr<CTable> CreateCO2Table(IYearReportRun& run) override;
    std::unique_ptr<CTable> CreateCostTable(IYearReportRun& run) override;
    std::unique_ptr<CPieChart> CreateDeliveredEnergyPie(IYearReportRun& run) override;
    std::unique_ptr<CTable> CreateInputTable() override;

    // Page exchange (pages/EnergyPage.cpp): the eight carriers with comments and calculators.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

private:
    // Energy.cpp
    void CopyInputsTo(CEnergy& copy) const;
    // EnergyArchive.cpp
    void SerializeCarrier(CArchive& ar, int c, int layout);
    // EnergyText.cpp
    static void ReadTextCarrier(CTextLineReader& lines, CCarrierValues& read);
    // EnergyDelivered.cpp
    // Covered part of `need` for purpose `purpose` of carrier c, divided by `efficiency` [kWh].
    float Term(int c, int purpose, float need, float efficiency) const;
    float CoveredHeat(int c, const CNetEnergy& net) const;

    // Stored fields
    CCarrierArray carriers{};
    std::array<CCarrierCalculators, Carrier::kCount> calculators{};
    // Kept while a measure's copy is applied
    CMeasureSwap<CCarrierArray> measure;

    // Run state: electricity per kWh of room heating, heating coils, cooling coils, room cooling
    // and tap water [-]
    std::array<float, 5> elFactors{};
};
