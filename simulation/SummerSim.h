// simulation/SummerSim.h: the design summer-day run: the building through a design summer day, repeated
// for a number of identical days, and its report of highest temperatures, CO2 and cooling powers.
#pragma once

#include "simulation/DesignDaySim.h"

#include <array>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CExtremeSim;

// "Sommersimulering" (type code 19, XML tag "summersim"). The day's climate is one of the
// location's two design summer days (N50 or N20) or this run's own values (highest and lowest
// temperature, time of maximum and the rest). Option: cooling without its capacity limits.
//
// Sources: SummerSim.cpp (construction, the answers elements ask, registration),
// SummerSimStorage.cpp (archive layouts, clipboard text, older files), SummerSimXml.cpp (project
// XML), SummerSimReport.cpp (the building section's own tables), pages/SummerSimPage.cpp (page exchange).
class CSummerSim : public CDesignDaySim {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kResultFlagCount = 11;

    // The page exchange (pages/SummerSimPage.cpp): the shared part and the summer run's own
    // settings. Taking refuses values the page refuses, and takes nothing while a run is
    // registered.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Construction, settings, registration (SummerSim.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CSummerSim();
    // "Sommersimulering" with output path "sommersimulering.tvo", 20 July, five days, all flags
    // on, month June; only recorded as the parent's child.
    CSummerSim(IElementDocument* document, CInputPage* parent);
    // A new run with the defaults at the end of `parent`'s children.
    static CSummerSim& Create(IElementDocument* document, CInputPage& parent);
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);
    void SetTemperatures(float lowest, float highest);
    void SetDesignSet(int n20) { designSet = ClampFlag(n20); }
    int GetDesignSet() const { return designSet; }

    // Own design temperature: the mean of highest and lowest + half their range × cos((t − tmax)
    // × π / 12) [°C].
    float GetDesignOutdoorTemp(float clockHour) const override;
    int GetDimTempType() const override { return designSet; }
    float GetOwnMinTemp() const override { return lowestTemperature; }
    float GetOwnMaxTemp() const override { return highestTemperature; }
    RunKind GetRunKind() const override { return RunKind::SummerDay; }
    int AnyCoolingCoil() const { return anyCoolingCoil; }
    int AnyRoomCooling() const { return anyRoomCooling; }

    // Archive layouts, clipboard text, older files (SummerSimStorage.cpp)
    void Serialize(CArchive& ar) override;
    void WriteText(std::string& text) override;
    // Also takes the child-count line after the run's own lines.
    bool ReadText(std::string_view& text) override;
    // Date, days, day type and the own climate of an older file's summer record; its mean and
    // amplitude give the highest and lowest temperature.
    void ImportLegacySettings(const CExtremeSim& record);

    // Project XML (SummerSimXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // 1 when read; 0 when a value was refused (its message shown; what was read before stays).
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);

    // The building section's own tables (SummerSimReport.cpp)
    std::unique_ptr<CTable> BuildDesignResultTable() override;
    std::unique_ptr<CTable> BuildSettingsTable() override;
    // The solar production chart: one curve per solar panel of its production over the day [W].
    std::unique_ptr<CGraph> BuildMonthlyTables(std::span<const float, 97> times) override;

protected:
    bool InitClimate(CClimate& climateElement) override;
    void InitElement(CInputPage& element) override;
    void StepElement(CInputPage& element) override;
    void ClearPresenceFlags() override;
    void TakePresenceFlags(const CZone& zone) override;
    void AddZoneResults(CZone& zone, CResultList& items, int wholeBuilding) override;
    CBuildingReport GetBuildingReport() const override;
    std::unique_ptr<CTable> MakeZoneKeyTable(const CZone& zone) const override;
    std::unique_ptr<CTable> MakeClimateInputTable() const override;
    std::span<CInputPage* const> GetInputTablePanels() const override;

private:
    void LoadLayout(CArchive& ar);

    // The older layout: the transmissivity already read.
    void LoadOlderLayout(CArchive& ar, float storedTransmissivity);

    // Stored fields beside the common ones
    float lowestTemperature = 15.0f;  // of the own climate's day [°C]
    float highestTemperature = 25.0f; // [°C]
    int designSet = 0;                // the location's design day: 0 the N50 set, 1 the N20 set

    // Run state
    int anyCoolingCoil = 0;
    int anyRoomCooling = 0;
};
