// envelope/Door.h: an exterior door in a facade: its area and U-value.
#pragma once

#include "envelope/Opening.h"
#include "model/InputPage.h"
#include "model/GbXmlChildren.h"
#include "model/MeasureSwap.h"
#include "model/XmlRange.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CAppContext;
class CDoorType;
class CIfcMissingValues;
class IIfcFillingView;
class CElementMakers;
class CElementXmlReaders;
struct CGbXmlUnits;
class CXmlReadContext;
class CZone;
class XmlElem;

// The door as the list-editing dialog exchanges it.
struct CDoorData {
    int ownUValue = 0;             // 1: uValue is in force, not the door type's
    CDoorType* doorType = nullptr; // link: component database, not owned
    float uValue = 1.2f;           // typed U-value [W/(m²K)]

    bool operator==(const CDoorData&) const = default;
};

// An exterior door (type code 17), always a child of a facade, which takes its area off its own.
// Its U-value is typed or taken from a door type of the component database. It stores no heat:
// in a run it gives the zone its conductance and area at the start and does nothing more.
//
// Points to (not owned): its door type, whose user list it is on while it points to it (its own
// door type also while a measure's is in force).
//
// Sources: Door.cpp (construction, copies, inputs, database links, validation, run, measures),
// DoorStorage.cpp (archive, older programs' record, XML, clipboard text, readers and maker),
// DoorReports.cpp (input report, key figures, certificate figures, heat-loss sums), DoorGbXml.cpp
// (gbXML import), pages/DoorPage.cpp (page exchange).
class CDoor : public CInputPage, public IEnvelopeOpening {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, copies, inputs, database links, validation, run, measures (Door.cpp)
    // Dynamic creation: no document, no parent, no door type; the archive fills the rest.
    CDoor();
    // A door with the first door type of the database of `document` and its U-value; only
    // recorded as the parent's (Create makes it a child).
    CDoor(IElementDocument* document, CInputPage* parent);
    // A new door put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CDoor& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // The same at the end, with `name` and `area` [m²] (text import).
    static CDoor& Create(IElementDocument* document, CInputPage& parent, std::string name, float area);
    ~CDoor() override;
    // Null when the copy would have no parent.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    float GetArea() const { return area; } // frame included [m²]
    void SetArea(float value) { area = value; }
    float GetOpeningArea() const override { return area; }
    // The typed U-value when it is the user's own, else the door type's; 0 without door type.
    float GetUValue() const;             // [W/(m²K)]
    std::string GetDoorTypeName() const; // empty without door type
    void GetDoorData(CDoorData& record) const { record = data; }
    // Takes the record; for another door type the door leaves the old type's user list and joins
    // the new one's.
    void SetDoorData(const CDoorData& record);

    // Page exchange (pages/DoorPage.cpp): taking the page back fails (0) when it refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // A door type becomes the door's; the document is marked modified in every case.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The door type, and the one a measure keeps.
    void ListItemLinks(CItemLinks& links) override;
    int Validate(CErrorList& errors, int mode) override;

    // Every run starts the same: U × A and the area into the zone of the door's facade.
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;

    // Keeps area, U-value, flag and door type and takes those of `copy`, a door, for the length
    // of a run; a second measure before the undo keeps the door's own values.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Archive, older programs' record, XML, clipboard text (DoorStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read; 0 after a bad number (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "door" below facades and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);
    // What the readers of files take.
    static constexpr CXmlRange kAreaRange{0.0f, 10000.0f}; // [m²]
    static constexpr CXmlRange kUValueRange{0.0f, 20.0f};  // [W/(m²K)]

    // gbXML import (DoorGbXml.cpp)
    // A door "Opening": key, name, comment, construction reference and its area: its outline's
    // where it gives one, else height × width (a note without one). The header reader's result.
    int ImportGbXml(const XmlElem& opening, const CGbXmlUnits& units);

    // IFC import (DoorIfc.cpp): name, and height × width as the area when it is above 0 and within
    // its range; else the area is kept and noted in `missing`.
    void ImportIfc(const IIfcFillingView& door, CIfcMissingValues& missing);
    // A "Construction" whose id is the construction reference makes its U-value the door's own (a
    // note when it has none): 1.
    int ApplyGbXmlConstruction(const XmlElem& element) override;

    // Reports (DoorReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Door.cpp
    void CopyDoorTo(CDoor& copy) const;
    CAppContext* GetAppContext() const;
    void UseDoorType(CDoorType* item);
    void InitZone();
    // DoorStorage.cpp
    void AddXmlAttributes(XmlElem& element) const;

    // Stored fields
    float area = 2.5f; // frame included [m²]
    CDoorData data;    // typed U-value, flag and door type

    // Import only, neither stored nor copied
    std::string gbXmlConstruction; // "constructionIdRef" of the gbXML opening

    // Measure state
    struct CMeasureValues {
        float area = 0;
        CDoorData data;
    };
    CMeasureSwap<CMeasureValues> measure;
};
