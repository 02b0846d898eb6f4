// envelope/Cellar.h: a heated basement of a zone: its floor and its walls against the ground.
#pragma once

#include "envelope/ConstrPage.h"
#include "envelope/GroundHeat.h"
#include "envelope/GroundInputs.h"
#include "model/MeasureSwap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CXmlReadContext;

// A heated basement (type code 6): the construction base is its floor (a floor-on-ground
// construction with a floor layer); the cellar adds the walls around it below ground, with their
// own construction and heat-storing layer, and the ground. At a run start it stores heat in floor
// and walls and loses heat through the ground: every month a monthly loss of its zone when the
// zone is heated, else a conductance to the outdoor air. It does nothing in the quarter-hour
// steps.
//
// Points to (not owned): its five database items (two through the construction base), whose user
// lists it is on while it points to them (its own items also while a measure's are in force).
//
// Sources: Cellar.cpp (construction, values in force, database links, copies, validation, global
// change, measures), CellarRun.cpp (run start, month start, basement coefficients),
// CellarStorage.cpp (archive, older programs' record, XML, clipboard text, reader and maker),
// CellarReports.cpp (input report, key figures, certificate figures, heat-loss sums).
class CCellar : public CConstrPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The inputs of the cellar besides the construction base's, as copies and measures take them.
    struct CInputs {
        float wallLength = 30.0f;   // around the basement, the exposed perimeter P [m]
        float wallHeight = 1.5f;    // below ground, the basement's depth z [m]
        float wallThickness = 0.3f; // w [m]
        CGroundInputs ground;
        CConstructionData wall{0.25f, 0, nullptr, 60.0f, 0, nullptr}; // the walls' construction and layer
    };

    // Construction, values in force, database links, copies, validation, measures (Cellar.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CCellar();
    // A new cellar with the defaults and the first items of its lists, only recorded as the
    // parent's (Create makes it a child).
    CCellar(IElementDocument* document, CInputPage* parent);
    static CCellar& Create(IElementDocument* document, CInputPage& parent, int afterId);
    ~CCellar() override;
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    const CInputs& GetInputs() const { return inputs; }
    // Takes the record; for each item that differs the cellar leaves the old item's user list and
    // joins the new one's.
    void SetInputs(const CInputs& record);
    // The walls' values in force; 0 without item.
    float GetWallUValue() const;       // [W/(m²K)]
    float GetWallHeatCapacity() const; // per area [Wh/(m²K)]
    float GetWallArea() const;         // length × height [m²]
    std::string GetWallConstructionName() const;
    std::string GetWallLayerName() const;
    std::string GetGroundConditionName() const;
    // Floor and walls [Wh/K].
    float GetTotalHeatCapacity() const override;

    // A floor layer or floor-on-ground construction goes to the base, any other layer or
    // construction to the walls, a ground condition to the ground; the document is marked
    // modified in every case.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The base's, the ground and the walls' construction and layer, and those a measure keeps.
    void ListItemLinks(CItemLinks& links) override;

    // The base checks; a name; the walls' items; the ground; what the coefficients divide by.
    int Validate(CErrorList& errors, int mode) override;
    // Kind 1 (constructions) selector 2 (floor-on-ground constructions): the floor's
    // construction item or typed U-value.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run, basement coefficients (CellarRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    // The basement's coefficients of the current inputs.
    CBasementCoefficients GetCoefficients() const;
    // Of the last run start or month start of a heated zone [W/K].
    float GetKeptPeriodicCoefficient() const { return periodicCoefficient; }
    float GetKeptSteadyCoefficient() const { return steadyCoefficient; }

    // Page exchange (pages/CellarPage.cpp): the page shows a copy of the values; taking it back
    // fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Archive, XML, clipboard text (CellarStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // Fills this cellar, just made below its parent: 1 read, 0 refused (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "cellar" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Reports (CellarReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Cellar.cpp
    static void AddInputLinks(CInputs& record, CItemLinks& links);
    void CopyCellarTo(CCellar& copy) const;

    // CellarRun.cpp
    void InitRun(IZoneRun& run);
    // A heated zone's monthly ground loss of the run's month; nothing elsewhere.
    void AddMonthlyLoss(IZoneRun& run);

    // CellarStorage.cpp
    void AddCellarXmlAttributes(XmlElem& element, bool withFillDepth);
    int ReadXmlValues(const XmlElem& element, CXmlReadContext& context);

    // Stored fields
    CInputs inputs;

    // Measure state
    CMeasureSwap<CInputs> measure;

    // Run state
    float periodicCoefficient = 0; // H_pe [W/K]
    float steadyCoefficient = 0;   // H_g [W/K]
};
