// simulation/WinterSim.h: the design winter-day run: the building through a design winter day, repeated
// for a number of identical days, and its report of powers and lowest temperatures.
#pragma once

#include "simulation/DesignDaySim.h"

#include <array>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CExtremeSim;

// "Vintersimulering" (type code 20, XML tag "wintersim"). The day's climate is the location's
// design winter day or this run's own values (daily mean, amplitude, time of maximum and the
// rest). Options: heating without its capacity limits, internal gains held at a constant value
// per m², no sun.
//
// Sources: WinterSim.cpp (construction, the answers elements ask, registration),
// WinterSimStorage.cpp (archive layouts, clipboard text, older files), WinterSimXml.cpp (project
// XML), WinterSimReport.cpp (the building section's own tables), pages/WinterSimPage.cpp (page exchange).
class CWinterSim : public CDesignDaySim {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kResultFlagCount = 13;

    // The page exchange (pages/WinterSimPage.cpp): the shared part and the winter run's own
    // settings. Taking refuses values the page refuses, and takes nothing while a run is
    // registered.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Construction, settings, registration (WinterSim.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CWinterSim();
    // "Vintersimulering" with output path "vintersimulering.tvo", 16 January, three days, all
    // flags on, month January; only recorded as the parent's child.
    CWinterSim(IElementDocument* document, CInputPage* parent);
    // A new run with the defaults at the end of `parent`'s children.
    static CWinterSim& Create(IElementDocument* document, CInputPage& parent);
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);
    void SetMeanTemperature(float value) { meanTemperature = value; }
    void SetAmplitude(float value) { amplitude = value; }
    int GetConstantGainsOption() const { return constantGains; }
    void SetConstantGains(int on, float gain);
    void SetNoSun(int on) { noSun = ClampFlag(on); }

    // Own design temperature: mean + amplitude × cos((t − tmax) × π / 12) [°C].
    float GetDesignOutdoorTemp(float clockHour) const override;
    int GetDimTempType() const override { return 0; }
    float GetOwnMinTemp() const override { return meanTemperature - amplitude; }
    float GetOwnMaxTemp() const override { return meanTemperature + amplitude; }
    int UsesConstantInternalGains() const override { return constantGains; }
    float GetConstantInternalGain() const override { return constantGain; }
    int IsWithoutSun() const override { return noSun; }
    RunKind GetRunKind() const override { return RunKind::WinterDay; }
    int AnyFrostProtection() const { return anyFrostProtection; }
    int AnyHeatingCoil() const { return anyHeatingCoil; }
    int AnyRoomHeating() const { return anyRoomHeating; }

    // Archive layouts, clipboard text, older files (WinterSimStorage.cpp)
    void Serialize(CArchive& ar) override;
    void WriteText(std::string& text) override;
    // Also takes the child-count line after the run's own lines.
    bool ReadText(std::string_view& text) override;
    // Date, days, day type and the own climate of an older file's winter record.
    void ImportLegacySettings(const CExtremeSim& record);

    // Project XML (WinterSimXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // 1 when read; 0 when a value was refused (its message shown; what was read before stays).
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);

    // The building section's own tables (WinterSimReport.cpp)
    std::unique_ptr<CTable> BuildDesignResultTable() override;
    std::unique_ptr<CTable> BuildSettingsTable() override;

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

    // Stored fields beside the common ones
    float meanTemperature = -20.0f; // daily mean of the own climate [°C]
    float amplitude = 2.5f;         // above and below the mean [K]
    int constantGains = 0;          // 1: internal gains held at constantGain
    float constantGain = 4.0f;      // [W/m² floor]
    int noSun = 0;                  // 1: no solar radiation reaches the building

    // Run state
    int anyHeatingCoil = 0;
    int anyRoomHeating = 0;
    int anyFrostProtection = 0;
};
