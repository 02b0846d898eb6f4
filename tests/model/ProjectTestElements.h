// Test doubles for the project: zones, ventilation elements and energy labels that answer what
// the project asks of them, readers of project XML for the test elements, and a document with a
// project, a climate element and an application context.
#pragma once

#include "TestElements.h"

#include "model/ElementType.h"
#include "model/EnergyLabelSubtype.h"
#include "model/Project.h"
#include "model/VentilationFigures.h"
#include "model/XmlReadContext.h"
#include "model/ZoneFigures.h"
#include "platform/TestContext.h"

#include <array>
#include <memory>
#include <string>

class XmlElem;

namespace testing_project {

using testing_model::CLoggingDocument;
using testing_model::CTestElement;

// Stands in for the zone class: its floor area, the six air flows of its ventilation, its
// monthly air-temperature extremes; stores its floor area, and writes and reads it as "area" in XML.
class CTestZone : public CTestElement, public IZoneFigures {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CTestZone() : CTestElement(nullptr, nullptr, ElementType::Zone) {}
    CTestZone(IElementDocument* document, CInputPage* parent)
        : CTestElement(document, parent, ElementType::Zone) {}

    float floorArea = 0;              // [m²]
    std::array<float, 6> flows{};     // supply on, off, holiday, extract on, off, holiday [m³/h]
    std::array<float, 12> minTemps{}; // [°C]
    std::array<float, 12> maxTemps{}; // [°C]

    void Serialize(CArchive& ar) override;
    float GetFloorArea() const override { return floorArea; }
    void AddVentilationAirFlows(std::span<float, 6> sums) const override;
    float GetMonthlyMinAirTemp(int month) const override {
        return minTemps.at(static_cast<std::size_t>(month));
    }
    float GetMonthlyMaxAirTemp(int month) const override {
        return maxTemps.at(static_cast<std::size_t>(month));
    }
    std::unique_ptr<XmlElem> WriteXml() override;
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
};

// Stands in for a ventilation element of type code `type` (10 or 11).
class CTestVentilation : public CTestElement, public IVentilationFigures {
public:
    CTestVentilation(CInputPage* parent, int type, float extractFlowYear, int risk)
        : CTestElement(parent->GetDocument(), parent, type), extractFlowYear(extractFlowYear), risk(risk) {}
    float GetExtractFlowYear() const override { return extractFlowYear; }
    int GetContaminationRisk() const override { return risk; }

private:
    float extractFlowYear; // [m³/h per step]
    int risk;
};

// Stands in for an energy label.
class CTestEnergyLabel : public CTestElement, public IEnergyLabelSubtype {
public:
    explicit CTestEnergyLabel(CInputPage* parent)
        : CTestElement(parent->GetDocument(), parent, ElementType::EnergyMark) {}
    void SetBuildingSubtype(int value) override { subtype = value; }
    int subtype = 5;
};

// Registers readers of the test elements: below the project "zone", "solarpanel", "yearsim",
// "energy_supply" and "climate" (into the document's climate element); below zones and measures
// "facade"; below measures "zone"; below facades "window"; and the measure's own reader of
// "measure".
void RegisterTestReaders(CElementXmlReaders& readers);

// A zone of `floorArea` appended to `project`.
CTestZone& AddZone(CInputPage& project, const std::string& name, float floorArea);

// A document with a project root and a climate element, and a test context whose XML readers
// know the test elements.
struct CProjectFixture {
    CProjectFixture();
    CTestContext test;
    CLoggingDocument document;
    CProject& project;
    CInputPage& climate;
    CXmlReadContext Reader() { return CXmlReadContext(test.Context()); }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages();
};

// The texts of the message boxes shown so far.
std::vector<std::string> MessageTexts(const CScriptedMessageBox& messages);

// The text of an XML document with `root` as its root element.
std::string XmlText(std::unique_ptr<XmlElem> root);
// The names of the element's attributes and of its child elements, in order.
std::vector<std::string> AttributeNames(const XmlElem& element);
std::vector<std::string> ChildTags(const XmlElem& element);

// Expects the same elements below both roots: type, class, name, comment, stored key and
// measure key, the test zones' floor areas, in the same order.
void ExpectSameTree(const CInputPage& expected, const CInputPage& actual);

} // namespace testing_project
