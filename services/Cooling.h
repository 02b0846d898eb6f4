// services/Cooling.h: the local cooling of a zone.
#pragma once

#include "model/GbXmlChildren.h"
#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/Schedule.h"
#include "model/ZoneChildren.h"
#include "services/RoomUnit.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CXmlReadContext;
class XmlElem;

// The set point at which a zone is never cooled [°C].
inline constexpr float kCoolingOff = 1000.0f;

// Everything a cooling element stores. Months 0 (January) to 11.
struct CCoolingValues {
    int operativeControl = 0; // 0: the zone's air temperature is controlled; 1: the operative one
    float setPoint = 22.0f;   // [°C]
    CRoomUnitValues unit{40.0f, 0.5f, 1, 13.0f, 17.0f, 0.6f};
    int noCoolingOnHolidays = 0; // 1: no cooling on the zone's non-operating days
    int monthWindow = 0;         // 1: cooling only from the start month up to the stop month
    int startMonth = 3;
    int stopMonth = 8;       // the first month without cooling
    CDaySchedule schedule{}; // 1: operating time in the quarter hour
    // The clipboard text carries a 97th schedule entry that is no part of the day.
    int scheduleExtra = 0;

    // True when both months lie in 0–11.
    bool HasValidMonths() const { return IsMonth(startMonth) && IsMonth(stopMonth); }
    bool operator==(const CCoolingValues&) const = default;
};

// The local-cooling element (type code 16), a child of a zone without children of its own. It
// does no work in the steps: at the start of a run and of every month it writes the zone's
// cooling set point of each quarter hour (1000 °C where it is off); the zone then asks it for
// the power it needs, which the element limits to its capacity and takes out of the zone's
// gains. A water-borne element notes its months and largest power for the pump energy at the
// end of a year run.
//
// Owns its values and those it keeps while a measure's copy stands in for it. Points to nothing
// beyond the element base's links.
//
// Sources: Cooling.cpp (construction, defaults, registration), CoolingRun.cpp (set-point
// profile, operation, removal, pump energy), CoolingArchive.cpp (project document layouts, the
// older programs' record), CoolingXml.cpp (project XML), CoolingText.cpp (clipboard text),
// CoolingReports.cpp (input table, key figures, certificate figures), CoolingEditing.cpp
// (validation, copies, standard values, measures).
class CCooling : public CInputPage, public IZoneCooling, public IGbXmlCooling {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction and defaults (Cooling.cpp)
    // Dynamic creation: no document, no parent.
    CCooling();
    // The parent is only recorded (Create makes the element a child).
    CCooling(IElementDocument* document, CInputPage* parent);
    // A new element after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CCooling& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CCoolingValues& GetValues() const { return values; }
    // Takes `newValues` with the months brought into 0–11.
    void SetValues(const CCoolingValues& newValues);
    void SetSetPoint(float setPoint); // [°C]
    // Property page (pages/CoolingPage.cpp): fills the page, takes it back; 0 when the page refuses.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    // "cooling" below zones and measures, and the maker for clipboard text.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Set-point profile, operation, removal, pump energy (CoolingRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    // Writes the zone's cooling set points of the run's month and registers with the zone.
    void BuildDayProfile(IZoneRun& run);
    // 1 when `month` (0–11) lies in the month window: start ≤ month < stop, wrapping over the new
    // year when start > stop; equal months give none.
    int IsInOperatingMonths(int month) const;
    // 1 when the cooling operates at `hour` of a day (0 ≤ hour < 24) of `month`, a non-operating
    // day when `nonOperatingDay` is 1; without summer time or standard values.
    int IsOn(float hour, int nonOperatingDay, int month) const;
    float DeliverPower(IZoneRun& run, float demand) override;
    float GetConvectiveShare() const override { return values.unit.convectiveShare; }
    int IsOperativeControl() const override { return values.operativeControl; }
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override;
    const CRoomUnitRun& GetRunState() const { return runState; }

    // Project document and the older programs' record (CoolingArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar);

    // Project XML (CoolingXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // None: the version-7 export has no cooling.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read, 0 at a refused value (the message shown; the values read before it stay).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // A gbXML design temperature [°C] as the set point, when the reader would take it;
    // false when it would not.
    bool ImportGbXmlSetPoint(float temperature) override;

    // Clipboard text (CoolingText.cpp)
    void WriteText(std::string& text) override;
    // False, and nothing taken, for a text that ends early, a line that is no number, a month
    // out of 0–11 or a child.
    bool ReadText(std::string_view& text) override;

    // Input table, key figures, certificate figures (CoolingReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;

    // Validation, copies, standard values, measures (CoolingEditing.cpp); global changes keep
    // the base's answer, none.
    int Validate(CErrorList& errors, int mode) override;
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    void SetStandardValues() override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

private:
    // CoolingRun.cpp
    // 1 when the zone runs on the category's constant set point: normative mode outside the
    // dwellings and kindergartens.
    int UsesStandardSetPoint(const CZone& zone) const;
    // CoolingEditing.cpp
    CCooling& CopyInputsTo(CCooling& copy) const;

    // Stored fields
    CCoolingValues values;
    // Kept while a measure is applied
    CMeasureSwap<CCoolingValues> keptValues;

    // Run state
    CRoomUnitRun runState;
};
