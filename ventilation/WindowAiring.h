// ventilation/WindowAiring.h: airing of a zone through opened windows.
#pragma once

#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/Schedule.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CXmlReadContext;
class XmlElem;

// How the share of time with open windows is found.
namespace AiringMode {
inline constexpr int kOutdoor = 0;     // from outdoor temperature and wind
inline constexpr int kFrequency = 1;   // the month's percentage
inline constexpr int kTemperature = 2; // the month's percentage while the room is warm
inline constexpr int kCount = 3;
} // namespace AiringMode

// The upper limits project XML accepts (from 0); values from files and the clipboard are clamped
// into them.
namespace AiringLimit {
inline constexpr float kOpeningArea = 1000.0f;  // [m²]
inline constexpr float kOpeningHeight = 100.0f; // [m]
inline constexpr int kOpenings = 1000;
inline constexpr float kOpeningAngle = 90.0f; // [°]
inline constexpr float kShare = 100.0f;       // [%]
} // namespace AiringLimit

// Everything a window-airing element stores. Months 0 (January) to 11.
struct CWindowAiringValues {
    float openingArea = 0.5f;   // of one opening [m²]
    float openingHeight = 0.5f; // [m]
    int number = 1;             // of equal openings
    int hinged = 0;             // 1: a hinged window whose opening angle limits the flow
    float openingAngle = 10.0f; // of a hinged window [°]
    int inputMode = AiringMode::kFrequency;
    CDaySchedule schedule{}; // 1: airing allowed in the quarter hour
    std::array<float, 12> monthlyShare{0, 0, 5, 10, 20, 25, 25, 25, 20, 10, 0, 0}; // of operating time [%]
    int firstMonth = 4;
    int lastMonth = 8;       // included; the range may wrap over the new year
    float startTemp = 24.0f; // the temperature mode opens the windows from here [°C]
    float endTemp = 21.0f;   // and closes them below this [°C]

    bool operator==(const CWindowAiringValues&) const = default;
};

// Brings values from a file or the clipboard into the ranges the run and the reports rely on:
// a month outside 0–11 becomes January, an unknown mode the monthly share, and the numbers are
// clamped into the ranges project XML accepts.
void ClampWindowAiringValues(CWindowAiringValues& values);

// The window-airing element (type code 12), a child of a zone without children of its own. In
// the months and operating hours given it opens the windows for a share of the time and adds
// the outdoor air this lets in to the zone's balance of each quarter hour.
//
// Owns its values and those it keeps while a measure's copy stands in for it. Points to nothing
// beyond the element base's links; its zone is its parent.
//
// Sources: WindowAiring.cpp (construction, defaults, registration), WindowAiringRun.cpp (run
// preparation, the quarter-hour step), WindowAiringArchive.cpp (project document, the older
// programs' record), WindowAiringXml.cpp (project XML), WindowAiringText.cpp (clipboard text),
// WindowAiringReports.cpp (input table), WindowAiringEditing.cpp (validation, copies, measures).
class CWindowAiring : public CInputPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction and defaults (WindowAiring.cpp)
    // Dynamic creation: no document, no parent.
    CWindowAiring();
    // Operating flags 07:00–17:00; the parent is only recorded (Create makes the element a child).
    CWindowAiring(IElementDocument* document, CInputPage* parent);
    // A new element after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CWindowAiring& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CWindowAiringValues& GetValues() const { return values; }
    // Takes `newValues` brought into their ranges (ClampWindowAiringValues).
    void SetValues(const CWindowAiringValues& newValues);
    // Property page (pages/WindowAiringPage.cpp): fills the page, takes it back; 0 when the page refuses.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    // "window_airing" below zones and measures, and the maker for clipboard text.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Run preparation and the quarter-hour step, no allocation (WindowAiringRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void PrepareRun(IZoneRun& run);
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    void CalcTimeStep(IZoneRun& run);
    // What the opening angle leaves of the flow of a hinged window (1 for any other opening).
    static float GetAngleFactor(int hinged, float angle);
    float GetStepFlow() const { return runState.stepFlow; }       // [m³/h]
    float GetAngleFactor() const { return runState.angleFactor; } // [-]
    bool IsWindowOpen() const { return runState.windowOpen; }

    // Project document and the older programs' record (WindowAiringArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar);

    // Project XML (WindowAiringXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // None: the version-7 export has no window airing.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read, 0 at a refused value (the message shown; the values read before it stay).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);

    // Clipboard text (WindowAiringText.cpp)
    void WriteText(std::string& text) override;
    // False, and nothing taken, for a text that ends early, a line that is no number or a child.
    bool ReadText(std::string_view& text) override;

    // Input table (WindowAiringReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;

    // Validation, copies, measures (WindowAiringEditing.cpp)
    int Validate(CErrorList& errors, int mode) override;
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

private:
    // WindowAiringRun.cpp
    // The share of the quarter hour with open windows [%]; none when the temperature mode keeps
    // them closed.
    std::optional<float> GetOpenShare(int month, float outdoorTemp, float roomTemp, float windSpeed);

    // Stored fields
    CWindowAiringValues values;
    // Kept while a measure is applied
    CMeasureSwap<CWindowAiringValues> keptValues;

    // Run state
    struct CRunState {
        float stepFlow = 0;      // airing flow of the last quarter hour that aired [m³/h]
        float angleFactor = 1;   // set at run preparation [-]
        bool windowOpen = false; // the temperature mode's hysteresis
    };
    CRunState runState;
};
