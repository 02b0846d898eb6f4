// services/Heating.h: the room heating of a zone.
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
struct CNormHeatingValues;

// A set of set points with its schedule: the element's own, its summer strategy's, or the
// building category's.
struct CHeatingSet {
    float setPointOn = 0;  // in operating time [°C]
    float setPointOff = 0; // outside it and on non-operating days [°C]
    CDaySchedule schedule{};
};

// Everything a heating element stores. Months 0 (January) to 11.
struct CHeatingValues {
    int summerStrategy = 0; // 1: the summer set points and schedule in the summer months
    int firstSummerMonth = 4;
    int lastSummerMonth = 8;         // included
    float setPointOn = 21.0f;        // in operating time [°C]
    float setPointOff = 19.0f;       // outside it and on non-operating days [°C]
    float summerSetPointOn = 20.0f;  // [°C]
    float summerSetPointOff = 16.0f; // [°C]
    CRoomUnitValues unit{50.0f, 0.5f, 0, 38.0f, 32.0f, 0.5f};
    CDaySchedule schedule{};       // 1: operating time in the quarter hour
    CDaySchedule summerSchedule{}; // the same in the summer months
    // The clipboard text carries a 97th entry of each schedule that is no part of the day.
    int scheduleExtra = 0;
    int summerScheduleExtra = 0;

    // True when both months lie in 0–11.
    bool HasValidMonths() const { return IsMonth(firstSummerMonth) && IsMonth(lastSummerMonth); }
    bool operator==(const CHeatingValues&) const = default;
};

// The room-heating element (type code 15), a child of a zone without children of its own. It
// does no work in the steps: at the start of a run and of every month it writes the zone's
// heating set point of each quarter hour; the zone then asks it for the power it needs, which
// the element limits to its capacity and puts into the zone's gains. A water-borne element notes
// its months and largest power for the pump energy at the end of a year run.
//
// Owns its values and those it keeps while a measure's copy stands in for it. Points to nothing
// beyond the element base's links.
//
// Sources: Heating.cpp (construction, defaults, registration), HeatingRun.cpp (set-point
// profile, delivery, pump energy), HeatingArchive.cpp (project document, the older programs'
// record), HeatingXml.cpp (project XML), HeatingText.cpp (clipboard text), HeatingReports.cpp
// (input table, key figures, certificate figures), HeatingEditing.cpp (validation, copies,
// standard values, global changes, measures).
class CHeating : public CInputPage, public IZoneHeating, public IGbXmlHeating {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction and defaults (Heating.cpp)
    // Dynamic creation: no document, no parent; operating time all day.
    CHeating();
    // With the building category's set points and schedule of `document`'s project; the parent
    // is only recorded (Create makes the element a child).
    CHeating(IElementDocument* document, CInputPage* parent);
    // A new element after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CHeating& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CHeatingValues& GetValues() const { return values; }
    // Takes `newValues` with the summer months brought into 0–11.
    void SetValues(const CHeatingValues& newValues);
    void SetSetPoints(float on, float off); // [°C]
    // Property page (pages/HeatingPage.cpp): fills the page, takes it back; 0 when the page refuses.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    // "heating" below zones and measures, and the maker for clipboard text.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Set-point profile, delivery, pump energy (HeatingRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    float DeliverPower(IZoneRun& run, float power) override;
    float GetConvectiveShare() const override { return values.unit.convectiveShare; }
    float GetSetPointOn() const override { return values.setPointOn; }
    float GetDaySetPoint() const override;
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override;
    const CRoomUnitRun& GetRunState() const { return runState; }

    // Project document and the older programs' record (HeatingArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar);

    // Project XML (HeatingXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // None: the version-7 export has no heating.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read, 0 at a refused value (the message shown; the values read before it stay).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // A gbXML design temperature [°C] as both set points, when the reader would take it;
    // false when it would not.
    bool ImportGbXmlSetPoint(float temperature) override;

    // Clipboard text (HeatingText.cpp)
    void WriteText(std::string& text) override;
    // False, and nothing taken, for a text that ends early, a line that is no number, a summer
    // month out of 0–11 or a child.
    bool ReadText(std::string_view& text) override;

    // Input table, key figures, certificate figures (HeatingReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;

    // Validation, copies, standard values, global changes, measures (HeatingEditing.cpp)
    int Validate(CErrorList& errors, int mode) override;
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    void SetStandardValues() override;
    // Kind 0: field 2 the two set points, 3 the capacity, 4 the operating time (old and new start
    // in `oldValue`/`newValue`, old and new end in the second pair); the number of matches.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

private:
    // Heating.cpp
    void TakeCategoryValues(const CNormHeatingValues& norm);
    // HeatingRun.cpp
    // The set the zone follows in the run's month.
    CHeatingSet GetMonthSet(const IZoneRun& run, const CZone& zone) const;
    // HeatingEditing.cpp
    CHeating& CopyInputsTo(CHeating& copy) const;
    int ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                     bool replace);

    // Stored fields
    CHeatingValues values;
    // Kept while a measure is applied
    CMeasureSwap<CHeatingValues> keptValues;

    // Run state
    CRoomUnitRun runState;
};
