// envelope/Window.h: a group of identical windows in an exterior wall, or skylights in a roof.
#pragma once

#include "envelope/Opening.h"
#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/XmlRange.h"
#include "model/ZoneChildren.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CAppContext;
class CIfcMissingValues;
class IIfcFillingView;
class CConstShading;
class CElementMakers;
class CElementXmlReaders;
struct CGbXmlUnits;
class CItemNotes;
class CVarShading;
class CWindowFrame;
class CWindowType;
class CXmlReadContext;
class CZone;
class IIrradiatedSurface;
class XmlElem;

// The size of one window of the group and how its frame is described.
struct CWindowSize {
    int number = 1;           // identical windows in the group
    float width = 1.2f;       // outer frame size [m]
    float height = 1.4f;      // [m]
    float frameFactor = 0.2f; // frame share of the window area, when no frame width is given [-]
    int frameWidthGiven = 0;  // 1: frameWidth describes the frame
    float frameWidth = 0.08f; // on all four sides of the pane [m]

    bool operator==(const CWindowSize&) const = default;
};

// The heat loss: one total U-value, or pane, frame and pane edge, each typed or from its item.
struct CWindowGlazing {
    float uValuePane = 1.0f;           // typed, or last taken from the window type [W/(m²K)]
    float uValueFrame = 1.0f;          // typed, or last taken from the frame [W/(m²K)]
    float thermalBridgeFrame = 0.2f;   // along the pane edge, likewise [W/(mK)]
    int totalUValueGiven = 0;          // 1: uValue stands for pane, frame and edge
    float uValue = 1.4f;               // total U-value of one window [W/(m²K)]
    int ownWindowType = 0;             // 1: uValuePane is in force, not the window type's
    int ownFrame = 0;                  // 1: uValueFrame and thermalBridgeFrame are in force
    CWindowType* windowType = nullptr; // link: component database, not owned
    CWindowFrame* frame = nullptr;     // link: component database, not owned

    bool operator==(const CWindowGlazing&) const = default;
};

// The solar shading: constant, or variable between a drawn and a withdrawn solar factor.
struct CWindowShading {
    int variable = 0;                      // 1: variable (controllable) shading
    CConstShading* constShading = nullptr; // link: component database, not owned
    CVarShading* varShading = nullptr;     // link: component database, not owned
    int ownConstShading = 0;               // 1: constFactor is in force, not the item's
    int ownVarShading = 0;                 // 1: the two typed factors are in force
    float activeFactor = 0.38f;            // total solar factor with the shading drawn [-]
    float inactiveFactor = 0.51f;          // with the shading withdrawn [-]
    float constFactor = 0.5f;              // of the constant shading [-]
    int automatic = 0;                     // 1: drawn whenever the irradiance reaches autoFlux
    float autoFlux = 100.0f;               // [W/m²]

    bool operator==(const CWindowShading&) const = default;
};

// The overhang above the windows and the two vertical fins beside them. The first fin is
// described by the "right" values and the second by the "left" ones, in every stored form and
// in the shading; the reports call the first the fin on the left.
struct CWindowProjections {
    int overhang = 0;
    int firstFin = 0;
    int secondFin = 0;
    float depthOverhang = 1.2f;          // [m]
    float distanceOverhang = 0.6f;       // from the window's top edge [m]
    float depthExtensionRight = 1.2f;    // first fin [m]
    float distanceExtensionRight = 1.0f; // from the window's side edge [m]
    float depthExtensionLeft = 1.2f;     // second fin [m]
    float distanceExtensionLeft = 1.0f;  // [m]

    bool operator==(const CWindowProjections&) const = default;
};

// Every input of a window.
struct CWindowInputs {
    CWindowSize size;
    CWindowGlazing glazing;
    CWindowShading shading;
    CWindowProjections projections;

    bool operator==(const CWindowInputs&) const = default;
};

// One window's areas, as its frame is described.
struct CWindowPane {
    float area = 0;        // width × height [m²]
    float paneArea = 0;    // [m²]
    float glazedShare = 0; // pane area / area [-]
    float frameWidth = 0;  // given, or of a frame of the same area on all four sides [m]
    float perimeter = 0;   // of the pane [m]
};

// What a glazed door of an older program's file hands over to become a window.
struct CGlazedDoorRecord {
    std::string name;
    int id = 0;           // the door's record number
    int number = 1;       // doors of the size below
    float height = 0;     // [m]
    float width = 0;      // [m]
    float uValue = 0;     // of the whole door [W/(m²K)]
    float glassShare = 0; // [-]
    float solarFactor = 0;
    CWindowProjections projections;
};

// What a run keeps of the window, rebuilt at every run start.
struct CWindowRunValues {
    float groupUA = 0;         // [W/K]
    float groupArea = 0;       // [m²]
    float glazedShare = 0;     // [-]
    float frameWidth = 0;      // in force [m]
    float constFactor = 0;     // of the month [-]
    float activeFactor = 0;    // of the month [-]
    float inactiveFactor = 0;  // of the month [-]
    float overhangTangent = 0; // tangent of the overhang's profile angle [-]
    float firstFinTangent = 0;
    float secondFinTangent = 0;
    float overhangDiffuse = 1; // share of the diffuse irradiance the overhang lets through [-]
    float firstFinDiffuse = 1;
    float secondFinDiffuse = 1;
    float shadedSum = 0;   // irradiance after overhang and fins over the counted steps [W/m² summed]
    float unshadedSum = 0; // the parent's unobstructed irradiance over the same steps [W/m² summed]
};

// A group of identical windows (type code 9), a child of a wall or, as skylights, of a roof,
// which takes the group's area off its own. It never has children. Its heat loss goes to the
// zone as one conductance at run start; in every quarter hour it reads the irradiance its parent
// has just computed on its outer plane, shades it by the overhang and fins (in a wall) and by its
// shading device, and adds the heat through its panes to the zone's solar gain. At every run
// start it joins the zone's window list, through which the design winter day asks it after each
// quarter hour how cold its panes got.
//
// Points to (not owned): its window type, frame, constant and variable shading, whose user lists
// it is on while it points to them (its own items also while a measure's are in force); during a
// run its zone and its parent's irradiance.
//
// Sources: Window.cpp (construction, copies, database items, values in force, validation),
// WindowChanges.cpp (global change, measures), WindowRun.cpp (run), WindowStorage.cpp (archive,
// older programs' records), WindowComfort.cpp (comfort and condensation on the design winter day),
// WindowForms.cpp (project XML, version-7 export, clipboard text,
// readers and maker), WindowListEdit.cpp (the list-editing dialog's labels and records), WindowReports.cpp (input report, key figures, certificate figures,
// heat-loss sum), WindowGbXml.cpp (gbXML import), pages/WindowPageExchange.cpp (page exchange).
class CWindow : public CInputPage, public IEnvelopeOpening, public IZoneWindow {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, copies, database items, values in force, validation (Window.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CWindow();
    // A window with the first item of each of its four lists in the database of `document` and
    // their values as the typed ones; only recorded as the parent's (Create makes it a child).
    CWindow(IElementDocument* document, CInputPage* parent);
    // A new window put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CWindow& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // The same at the end, `number` windows of `width` × `height` [m] named `name`, with a given
    // total U-value of 1.2 W/(m²K) (text import).
    static CWindow& Create(IElementDocument* document, CInputPage& parent, std::string name, int number,
                           float width, float height);
    ~CWindow() override;
    // Null when the copy would have no parent.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    const CWindowInputs& GetInputs() const { return inputs; }
    // Takes every input; for each item that differs the window leaves the old item's user list
    // and joins the new one's.
    void SetInputs(const CWindowInputs& values);

    float GetArea() const; // of the group: number × height × width [m²]
    float GetOpeningArea() const override { return GetArea(); }
    CWindowPane GetPane() const;
    // Of one window: pane, frame and edge terms over its area; 0 for a window without area.
    float GetMeanUValue() const; // [W/(m²K)]
    // The given total U-value, else the mean U-value [W/(m²K)].
    float GetTotalUValue() const;
    // The heat-loss coefficient of the whole group [W/K].
    float GetGroupUA() const;
    // In force: the typed value when it is the user's own, else the item's; 0 without item.
    float GetPaneUValue() const;  // [W/(m²K)]
    float GetFrameUValue() const; // [W/(m²K)]
    float GetEdgePsi() const;     // [W/(mK)]
    float GetConstFactor(int month) const;
    float GetActiveFactor(int month) const;
    float GetInactiveFactor(int month) const;
    // The January solar factor of the shading in use: the drawn one of a variable shading.
    float GetSolarFactor() const;
    // Names of the items, empty without item.
    std::string GetWindowTypeName() const;
    std::string GetFrameName() const;
    std::string GetConstShadingName() const;
    std::string GetVarShadingName() const;

    // An item of one of the four kinds takes the place of the window's item of that kind; the
    // document is marked modified in every case.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The window type, frame and both shadings, and those a measure keeps.
    void ListItemLinks(CItemLinks& links) override;
    int Validate(CErrorList& errors, int mode) override;

    // List editing (WindowListEdit.cpp)
    // "Egendefinert" for a given total U-value; else the window type's part and the frame's,
    // each "Egendefinert" or the item's name, joined by " / ".
    std::string GetGlazingLabel() const;
    // "Egendefinert" or the name of the item of the shading in use.
    std::string GetShadingLabel() const;
    void GetGlazingData(CWindowGlazing& record) const { record = inputs.glazing; }
    void GetShadingData(CWindowShading& record) const { record = inputs.shading; }
    // Take the record; for each item that differs the window leaves the old item's user list and
    // joins the new one's.
    void SetGlazingData(const CWindowGlazing& record);
    void SetShadingData(const CWindowShading& record);
    // Of one window: its area, pane area, frame area [m²] and pane perimeter [m].
    void GetAreas(float& area, float& paneArea, float& frameArea, float& perimeter) const;

    // Page exchange (pages/WindowPageExchange.cpp): every value to the page and back, the items
    // only to it; taking it back fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Global change, measures (WindowChanges.cpp)
    // Kind 2 (U-values: 0 total, 1 window type or typed pane) and kind 3 (shading: 0 constant,
    // 1 variable), by item or by typed values.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    // Keeps every input and takes those of `copy`, a window, for the length of a run; a second
    // measure before the undo keeps the window's own values.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run (WindowRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    const CWindowRunValues& GetRunValues() const { return runValues; }

    // Comfort and condensation on the design winter day (WindowComfort.cpp)
    // Pane temperature, condensation record, draught and radiant asymmetry of the step, from
    // the room's dew point, air and mean radiant temperatures [°C].
    void EvaluateComfort(IZoneRun& run, CCondensationList& warnings, float dewPoint, float airTemp,
                         float radiantTemp, int firstStep) override;
    const CWindowComfortCurves& GetComfortCurves() const override { return comfortCurves; }

    // Archive, older programs' records (WindowStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    // Makes this new window of a glazed door; its items are the first of their lists in `context`.
    void LoadLegacyGlazedDoor(const CGlazedDoorRecord& record, CAppContext* context);
    // The older programs' overhang and fins, with their flags cleared when the record's outside
    // shading is off: twelve values of the window's and the glazed door's records.
    static CWindowProjections ReadLegacyProjections(CArchive& ar);

    // Project XML, version-7 export, clipboard text (WindowForms.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read; 0 after a bad number (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "window" below walls, roofs and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);
    // What the readers of files take.
    static constexpr CXmlRange kSizeRange{0.0f, 1000.0f};       // width and height [m]
    static constexpr CXmlRange kFrameWidthRange{0.0f, 10.0f};   // [m]
    static constexpr CXmlRange kPaneUValueRange{0.01f, 20.0f};  // pane and frame [W/(m²K)]
    static constexpr CXmlRange kSolarFactorRange{0.0f, 1.0f};   // [-]

    // gbXML import (WindowGbXml.cpp)
    // A window "Opening": key, name, comment, window-type reference, and its height and width:
    // where its outline gives one, the outline's height up its slope and the width that gives the
    // outline's area; else those of its "RectangularGeometry" (a note for each that is missing).
    // The header reader's result.
    int ImportGbXml(const XmlElem& opening, const CGbXmlUnits& units);
    // A "WindowType" whose id is the window-type reference gives the pane's U-value, the constant
    // solar factor and the frame width, each the window's own (a note for each it lacks): 1.
    int ApplyGbXmlConstruction(const XmlElem& element) override;

    // IFC import (WindowIfc.cpp): name, one window, and the overall height and width when they
    // are above 0 and within the size's range; each other is kept and noted in `missing`.
    void ImportIfc(const IIfcFillingView& window, CIfcMissingValues& missing);

    // Reports (WindowReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Window.cpp
    void CopyWindowTo(CWindow& copy) const;
    CAppContext* GetAppContext() const;
    // The first item of each list in `context`, with their January values as the typed ones.
    void TakeFirstItems(CAppContext* context);
    void UseWindowType(CWindowType* item);
    void UseFrame(CWindowFrame* item);
    void UseConstShading(CConstShading* item);
    void UseVarShading(CVarShading* item);
    static void AddInputLinks(CWindowInputs& record, CItemLinks& links);

    // WindowChanges.cpp
    // The rows of the global change: which one a change of `kind` and `selector` meets here.
    enum class GlobalChange {
        None,
        TotalUValue,
        WindowType,
        PaneUValue,
        ConstShading,
        ConstFactor,
        VarShading,
        VarFactors
    };
    GlobalChange FindChange(int kind, int selector, const CDatabaseItem* oldItem, float oldValue,
                            float oldValue2) const;
    // 1 when `item` (null: not of the kind) took the place of the window's item.
    int ReplaceWindowType(CWindowType* item);
    int ReplaceConstShading(CConstShading* item);
    int ReplaceVarShading(CVarShading* item);

    // WindowRun.cpp
    void InitRun(IZoneRun& run);
    void InitProjections();
    void StepSolar(IZoneRun& run);
    // The irradiance on a window in a wall after overhang and fins [W/m²].
    float ShadedIrradiance(IZoneRun& run) const;
    float SolarFactorOfStep(float irradiance, int quarter, int month) const;

    // WindowComfort.cpp
    void NoteCondensation(IZoneRun& run, CCondensationList& warnings, float paneTemp, float dewPoint) const;

    // WindowStorage.cpp
    void TakeOlderSize(int number, float height, float width, float glazedShare,
                       float uValue); // [m], [W/(m²K)]

    // WindowForms.cpp
    int ReadXmlNumbers(const XmlElem& element, const CXmlReadContext& context);
    void ReadXmlItems(const XmlElem& element, CItemNotes& notes);

    // WindowReports.cpp
    // Of the summer months, May to August, for the key figures.
    float GetSummerSolarFactor() const;
    float GetFrameShare() const; // [-]
    // Shaded over unshaded irradiance sum of the last run; 0 while that is not positive.
    float GetShadingFactor() const;

    // Stored fields
    CWindowInputs inputs;
    // Import only, neither stored nor copied: "windowTypeIdRef" of the gbXML opening
    std::string gbXmlWindowType;

    // Measure state
    CMeasureSwap<CWindowInputs> measure;

    // Run state
    CWindowRunValues runValues;
    CZone* zone = nullptr;                       // link: the parent's parent, during a run
    const IIrradiatedSurface* surface = nullptr; // link: the parent, during a run
    bool inWall = false;                         // the parent is a wall: overhang and fins count
    CWindowComfortCurves comfortCurves;          // design winter day, slot k the end of quarter hour k − 1
};
