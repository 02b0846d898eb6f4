// Test doubles for the zone: children that stand in for the envelope and services classes, a
// document with a project, a component database and the readers of zones and their children.
#pragma once

#include "TestElements.h"

#include "model/ElementType.h"
#include "model/Project.h"
#include "model/XmlReadContext.h"
#include "model/Zone.h"
#include "model/ZoneChildren.h"
#include "platform/TestContext.h"
#include "reference/Database.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <iosfwd>

class CClassRegistry;

// Prints the zone's values in test failures.
void PrintTo(const CZoneValues& values, std::ostream* out);

namespace testing_zone {

// Stands in for every child class of a zone, told apart by its type code: construction
// elements are building bodies with `value` as heat capacity [Wh/K]; ventilation answers
// `value` as its largest flow per area [m³/(h·m²)] and adds flows of `value` × (i + 1) [m³/h];
// `divisor` records the floor area older-program totals were divided by; a zone connection's
// partner is the connection of the same name elsewhere in the tree. It stores and writes
// `value` (archive, "value" in XML, one clipboard line) and copies itself with its children.
class CZoneChild : public CInputPage,
                   public IBuildingBody,
                   public IZoneVentilation,
                   public IZoneGains,
                   public IZoneConnectionPartner {
public:
    using CInputPage::CInputPage;
    float value = 0;
    float divisor = 0;
    int readXmlResult = 1; // what ReadXml answers after reading

    int IsBuildingBody() override;
    float GetTotalHeatCapacity() const override { return value; }
    void AddAirFlows(std::span<float, 6> sums) const override;
    float GetMaxAirFlowPerArea() const override { return value; }
    void DivideCoilCapacities(float floorArea) override { divisor = floorArea; }
    void DivideByArea(float floorArea) override { divisor = floorArea; }
    CInputPage* GetPartner() override;
    CPairingNumbers GetPairingNumbers() const override { return {}; }
    // The older programs' readers give elements the ids of their records.
    void SetIdForTest(int id) { SetStoredId(id); }

    void Serialize(CArchive& ar) override;
    std::unique_ptr<XmlElem> WriteXml() override;
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
};

// The child double of one type code, with its own run-time class "CZoneChild<code>".
template <int Type> class CZoneChildOf : public CZoneChild {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CZoneChildOf() : CZoneChild(nullptr, nullptr, Type) {}
    CZoneChildOf(IElementDocument* document, CInputPage* parent) : CZoneChild(document, parent, Type) {}
};

inline constexpr std::array<const char*, 17> kChildClassNames{
    "CZoneChild0",  "CZoneChild1",  "CZoneChild2",  "CZoneChild3",  "CZoneChild4",  "CZoneChild5",
    "CZoneChild6",  "CZoneChild7",  "CZoneChild8",  "CZoneChild9",  "CZoneChild10", "CZoneChild11",
    "CZoneChild12", "CZoneChild13", "CZoneChild14", "CZoneChild15", "CZoneChild16"};

template <int Type>
const CRuntimeClass CZoneChildOf<Type>::runtimeClass{kChildClassNames[Type], 1, &CInputPage::runtimeClass,
                                                     &CreateObject<CZoneChildOf<Type>>};

// A new child double of `type` (0 to 16) for `document`, not yet added to `parent`.
std::unique_ptr<CZoneChild> MakeChild(int type, IElementDocument* document, CInputPage* parent);

// A new child of `type` appended to `parent`, named `name`.
CZoneChild& AddChild(CInputPage& parent, int type, const std::string& name, float value = 0);

// Registers the zone's readers and makers, and those of the child doubles below zones.
void RegisterReaders(CAppContext& context);
// The model's classes and the child doubles' classes.
CClassRegistry Registry();

// Items of the fixture's database.
inline constexpr float kStandardFurniture = 8.0f; // capacity of the first furniture item [Wh/(m²K)]
inline constexpr float kHeavyFurniture = 12.0f;   // of "Tunge møbler"
// The component database the fixture installs: the default item of every list, then
// "Tunge møbler" in the furniture list and, unless left out, the category schemes of five-day
// weeks in the operating-scheme list.
DatabaseItemLists StandardLists(bool withCategorySchemes = true);

// A document with a project of `category` and a component database, and a context that knows
// the readers of zones and of the child doubles.
struct CZoneFixture {
    explicit CZoneFixture(int category = 3, const DatabaseItemLists& lists = StandardLists());
    ~CZoneFixture();

    CTestContext test;
    std::unique_ptr<CDatabase> database;
    testing_model::CLoggingDocument document;
    CProject& project;

    CZone& AddZone(const std::string& name);
    CXmlReadContext Reader() { return CXmlReadContext(test.Context()); }
    // The item of list `listIndex` named `name`; null without one.
    CDatabaseItem* Item(int listIndex, const std::string& name);
    std::vector<std::string> Messages();
};

// A zone of `f` with every input away from its defaults, own values, two thermal bridges and
// the children wall A, roof B and heating C.
CZone& FilledZone(CZoneFixture& f, const std::string& name);

// Expects the same inputs, items (by name) and thermal bridges.
void ExpectSameInputs(const CZone& expected, const CZone& actual);

// Names of the direct children, in order.
using testing_model::ChildNames;

} // namespace testing_zone
