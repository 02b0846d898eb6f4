// A document with a project, one zone and a component database, whose context knows the readers
// and makers of the model's and the envelope's elements; and small helpers of the envelope's tests.
#pragma once

#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Opening.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "platform/TestContext.h"
#include "reference/Database.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CEnergyMark;
class CGraphicsItem;
struct CRunClimateBlock;

namespace envelope_test {

using Bytes = std::vector<std::uint8_t>;

// Items of the fixture's database besides the default item of every list.
inline constexpr float kHeavyWallU = 0.3f;        // "Tung vegg", facade list [W/(m²K)]
inline constexpr float kCompactRoofU = 0.13f;     // "Kompakt tak", roof list [W/(m²K)]
inline constexpr float kConcreteCapacity = 60.0f; // "Betong", wall layers [Wh/(m²K)]
inline constexpr float kTightDoorU = 1.0f;        // "Tett dør" [W/(m²K)]
inline constexpr float kStandardWallU = 0.25f;    // the default construction [W/(m²K)]
inline constexpr float kStandardCapacity = 18.0f; // the default layer [Wh/(m²K)]
inline constexpr float kStandardDoorU = 1.9f;     // the default door type [W/(m²K)]
inline constexpr float kTriplePaneU = 0.8f;       // "Trelags rute" [W/(m²K)]
inline constexpr float kWoodFrameU = 1.4f;        // "Trekarm" [W/(m²K)]
inline constexpr float kWoodFramePsi = 0.05f;     // "Trekarm" [W/(mK)]
inline constexpr float kClayCapacity = 800.0f;    // "Leire", ground [Wh/(m³K)]
inline constexpr float kClayConductivity = 1.2f;  // "Leire" [W/(mK)]
inline constexpr float kXpsConductivity = 0.035f; // "XPS", edge insulation [W/(mK)]
inline constexpr float kXpsThickness = 10.0f;     // "XPS" [cm]
inline constexpr float kColdLoftFactor = 0.6f;    // "Kaldloft", unheated zone [-]
inline constexpr float kInsulatedFloorU = 0.15f;  // "Isolert gulv", floors on the ground [W/(m²K)]
// The default items of the floors' and cellars' lists.
inline constexpr float kStandardGroundCapacity = 556.0f;   // [Wh/(m³K)]
inline constexpr float kStandardGroundConductivity = 2.0f; // [W/(mK)]
inline constexpr float kStandardEdgeConductivity = 0.05f;  // [W/(mK)]
inline constexpr float kStandardEdgeThickness = 5.0f;      // [cm]
inline constexpr float kStandardUnheatedFactor = 0.8f;
// The default items of the window's lists.
inline constexpr float kStandardPaneU = 1.2f;    // [W/(m²K)]
inline constexpr float kStandardFrameU = 1.1f;   // [W/(m²K)]
inline constexpr float kStandardFramePsi = 0.2f; // [W/(mK)]
inline constexpr float kStandardConstFactor = 0.75f;
inline constexpr float kStandardActiveFactor = 0.5f;
inline constexpr float kStandardInactiveFactor = 0.75f;
// "Fast skjerm" (constant) has 0.30 + 0.01 × month, "Persienne" (variable) 0.20 + 0.01 × month
// drawn and 0.60 + 0.01 × month withdrawn, month 0 being January.
float ScreenFactor(int month);
float BlindActiveFactor(int month);
float BlindInactiveFactor(int month);

struct CEnvelopeFixture {
    CEnvelopeFixture();
    ~CEnvelopeFixture();

    CTestContext test;
    std::unique_ptr<CDatabase> database;
    CSimpleDocument document;
    CProject& project;
    CZone& zone;

    CWall& AddWall(const std::string& name, CInputPage* parent = nullptr);
    CDoor& AddDoor(CWall& wall, const std::string& name, float area);
    CRoof& AddRoof(const std::string& name, CInputPage* parent = nullptr);
    // A group of `number` windows `width` × `height` [m] with the defaults otherwise.
    CWindow& AddWindow(CInputPage& parent, const std::string& name, int number, float width, float height);
    // The item of list `listIndex` named `name`; null without one.
    CDatabaseItem* Item(int listIndex, const std::string& name);
    CXmlReadContext Reader() { return CXmlReadContext(test.Context()); }
    // The texts of the message boxes and of the document's messages.
    std::vector<std::string> Messages();
    // The energy label is only passed on by the elements: they are handed a stand-in's address.
    CEnergyMark& Label() { return *reinterpret_cast<CEnergyMark*>(&labelStandIn); }

private:
    std::max_align_t labelStandIn{};
};

// The construction, the layer or the door's U-value becomes the user's own with `value`.
void SetOwnUValue(CConstrPage& element, float value);
void SetOwnHeatCapacity(CConstrPage& element, float value);
void SetOwnUValue(CDoor& door, float value);

// The label and value rows of an input table, its heading row left out.
using Rows = std::vector<std::pair<std::string, std::string>>;
Rows RowsOf(const CGraphicsItem& table);

// The message ids of the records, in their order.
std::vector<int> MessageIds(const CErrorList& errors);

// The names of the element's children in their order.
std::vector<std::string> ChildNames(const CInputPage& element);

// Name, comment, area, solar exposure and the two items are the same.
void ExpectSameConstruction(const CConstrPage& expected, const CConstrPage& actual);

// The classes a project document of zones, walls and doors holds.
CClassRegistry Registry();

// `element` stored with its class tag, and read back with the context of `f` (which must use
// every byte).
Bytes Store(CObject& element);
std::unique_ptr<CObject> Load(CEnvelopeFixture& f, const Bytes& bytes);

// The attributes of an element's XML after those of the element base (id, name, comment,
// measure_id).
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;
XmlAttributes OwnXmlAttributes(const XmlElem& element);

// A sun at noon of quarter hour `q` in the south, 0.6 rad high, with 800 W/m² direct normal and
// 100 W/m² diffuse irradiance and a ground albedo of 0.2.
void PutNoonSun(CRunClimateBlock& climate, std::size_t q);

// The element written as project XML text, and an element read from such a text below `parent`
// by the reader its tag is registered with: the reader's result.
std::string XmlText(std::unique_ptr<XmlElem> element);
int ReadXmlChildText(CEnvelopeFixture& f, CInputPage& parent, const std::string& text);
// A new fixture's zone refuses the element `text` with the one message `message`, keeping the
// element it began with and at most one of its children.
void ExpectXmlRefused(const std::string& text, const std::string& message);

// `text`, the clipboard text of an element of `type` with its type line, pasted below `parent`
// through the type's maker; null when the element refuses the text.
CInputPage* Paste(CEnvelopeFixture& f, CInputPage& parent, const std::string& text, int type);
// The clipboard text of `element` with one child of `childType` in place of its last child.
std::string WithChildOfType(CInputPage& element, int childType);

// Writes the older programs' door record under the door's class name, so that a loading archive
// makes a door of it.
class CLegacyDoorWriter : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;

    std::string name = "Gammel dør";
    std::int32_t id = 4;
    std::int32_t count = 2;
    float height = 2.1f; // [m]
    float width = 1.0f;  // [m]
    float uValue = 1.6f; // [W/(m²K)]
    float glazedShare = 0.0f;
    float solarFactor = 0.7f;
    std::int32_t ownUValue = 1;
    // Outside shading, overhang, first and second fin, and their six values in the window's order.
    std::int32_t outsideShading = 1;
    std::array<std::int32_t, 3> projections{1, 0, 1};
    std::array<float, 6> projectionValues{0.5f, 0.2f, 0.6f, 0.3f, 0.7f, 0.4f};
    float typeUValue = 2.0f; // of the embedded door type [W/(m²K)]
    float typeGlazedShare = 0.0f;
    float typeSolarFactor = 0.8f;
};

} // namespace envelope_test
