// services/IntGain.h: the internal gains of a zone: lighting, equipment, tap water and persons.
#pragma once

#include "model/GbXmlChildren.h"
#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/ZoneChildren.h"
#include "services/GainProfile.h"
#include "services/GainValues.h"

#include <array>
#include <memory>
#include <string>

class CElementMakers;
class CElementXmlReaders;
class CPersons;
class CTextLineReader;
class CXmlReadContext;
struct CNormInternalGains;

// The four parts of the internal gains, in the order of their flags and of every stored form.
namespace GainPart {
inline constexpr int kLighting = 0;
inline constexpr int kEquipment = 1;
inline constexpr int kTapWater = 2;
inline constexpr int kPersons = 3;
inline constexpr int kCount = 4;
} // namespace GainPart

// Everything an internal-gains element stores. "On" is operating time, "Off" outside it and
// "Holiday" non-operating days; for tap water "On" is operating days and "Off" non-operating days.
struct CIntGainValues {
    std::array<int, GainPart::kCount> used{};     // 1: the part is present
    std::array<int, GainPart::kCount> perMonth{}; // 1: each month its own values; 0: January's
    CMonthValues lightingOn{};                    // electric power [W/m²]
    CMonthValues lightingOff{};
    CMonthValues lightingHoliday{};
    CMonthValues lightingShareOn{}; // part of the power that heats the zone [%]
    CMonthValues lightingShareOff{};
    CMonthValues lightingShareHoliday{};
    CMonthValues equipmentOn{}; // [W/m²]
    CMonthValues equipmentOff{};
    CMonthValues equipmentHoliday{};
    CMonthValues equipmentShareOn{}; // [%]
    CMonthValues equipmentShareOff{};
    CMonthValues equipmentShareHoliday{};
    CMonthValues tapWaterOn{}; // mean power over the day [W/m²]
    CMonthValues tapWaterOff{};
    CMonthValues tapWaterShareOn{}; // [%]
    CMonthValues tapWaterShareOff{};
    CMonthValues vapourOn{}; // for the whole zone, not per m² [g/h]
    CMonthValues vapourOff{};
    CMonthValues personsOn{}; // person heat gain [W/m²]
    CMonthValues personsOff{};
    CMonthValues personsHoliday{};
    CMonthSchedules lightingSchedule{};
    CMonthSchedules equipmentSchedule{};
    CMonthSchedules personsSchedule{};

    bool operator==(const CIntGainValues&) const = default;
};

// An internal-gains element (type code 13), a child of a zone without children of its own: the
// heat and moisture that lighting, technical equipment, tap-water heating and occupants give off
// in the zone, with the electric powers and the operating schedules behind them. In a run it
// builds a day profile at the start and at every month start and adds the step's quarter hour
// to the zone's heat balance, energy categories, CO2 and moisture.
//
// Owns its values, the values it keeps while a measure's copy stands in for it, and its run
// profile. Points to nothing beyond the element base's links.
//
// Sources: IntGain.cpp (construction, standard values, validation, copies, measures, global
// changes, key figures), IntGainRun.cpp (day profile and step), IntGainArchive.cpp (project
// document and the older programs' records), IntGainXml.cpp (project XML), IntGainText.cpp
// (clipboard text), IntGainReport.cpp (input report).
class CIntGain : public CInputPage, public IZoneGains, public IGbXmlGains {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction and inputs (IntGain.cpp)
    // Dynamic creation: no document, no parent; the values of an element without document.
    CIntGain();
    // With the building category's values of `document`'s project (fixed values without one);
    // the parent is only recorded, the creator hands the element to it.
    CIntGain(IElementDocument* document, CInputPage* parent);
    // A new element below `parent`, after the child whose subtree holds `afterId` (-1: at the end).
    static CIntGain& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CIntGainValues& GetValues() const { return values; }
    void SetValues(const CIntGainValues& newValues) { values = newValues; }
    // The operating-time lighting power, equipment power [W/m²] and person heat gain [W/m²] of
    // all twelve months (the zone's gbXML import).
    void SetAllMonths(float lightingPower, float equipmentPower, float personGain);
    // The category's values, all parts present, January's values for every month.
    void SetStandardValues() override;
    int Validate(CErrorList& errors, int mode) override;

    // Copies and measures (IntGain.cpp)
    // The copy takes name, comment, flags, values and the 96 quarter hours of each schedule.
    // Null when the copy would have no parent to own it.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    // Keeps every stored input and takes those of `copy`, an internal-gains element; a second
    // application before the undo keeps the element's own inputs.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Global changes and key figures (IntGain.cpp)
    // Kind 5, fields 0–3 the powers and person heat gains, 5–7 the schedules (old and new start
    // in `oldValue`/`newValue`, old and new end in the second pair); the number of matches.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    // Rows 35–41 and the lighting, equipment and occupancy schedules.
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;

    // Day profile and step, no allocation (IntGainRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;

    // Project document and the older programs' records (IntGainArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar);
    // Takes name, id and the persons of an older occupants element: only the persons part is
    // present, its heat gains for the whole zone [W] until DivideByArea.
    void TakeLegacyPersons(const CPersons& persons);
    void DivideByArea(float floorArea) override;

    // Project XML (IntGainXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // Internal gains have no place in the version-7 export: null.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // January's values into all twelve months, no per-month flags: 1 read, 0 after a refused
    // value (the message shown; the values read before it stay).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // "internal_gain" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    // A gbXML room's values into all twelve months (operating time) [W/m²]; each value the reader
    // would refuse leaves its months, and is told in the answer.
    CGbXmlGainsRefused ImportGbXmlGains(float lightingPower, float equipmentPower, float personGain) override;

    // Clipboard text (IntGainText.cpp)
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // Type code 13; the occupants' code 14 makes no element.
    static void RegisterMaker(CElementMakers& makers);

    // Input report (IntGainReport.cpp)
    // One table per present part.
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;

    // Page exchange (pages/IntGainPage.cpp): name, comment and every value of every month.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

private:
    // IntGain.cpp
    void TakeCategoryValues(const CNormInternalGains& gains);
    void CopyInputsTo(CIntGain& copy) const;
    int ChangeValue(int kind, int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                    bool replace);
    // IntGainRun.cpp
    // True when the run or the zone's normative mode leaves the gains to the zone.
    static bool IsLeftToZone(IZoneRun& run, const CZone& zone);
    void Step(IZoneRun& run);
    // IntGainText.cpp
    static void ReadTextValues(CTextLineReader& lines, CIntGainValues& read);

    // Stored fields
    CIntGainValues values;
    // Kept while a measure's copy is applied
    CMeasureSwap<CIntGainValues> keptValues;

    // Run state
    CGainProfile profile;
};
