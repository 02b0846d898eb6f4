// Test doubles for the project.
#include "ProjectTestElements.h"

#include "evaluation/Tiltak.h"
#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace testing_project {

namespace {

// Used for elements that may be copies inside a measure, so the measure key is read along with the
// identity. The supply and climate readers read the identity alone.
void ReadIdentity(CInputPage& element, const XmlElem& xml) {
    element.ReadXmlIdentity(xml);
    element.ReadXmlMeasureId(xml);
}

// Reads the children in document order and stops at the first one whose reader returns 0. That 0
// travels up through each enclosing reader, and elements added before it stay in the tree, since
// nothing here removes them.
int ReadChildren(CInputPage& element, const XmlElem& xml, CXmlReadContext& context) {
    for (const auto& child : xml.GetChildren()) {
        if (ReadXmlChild(element, *child, context) == 0) {
            return 0;
        }
    }
    return 1;
}

// The type is a template argument, so each instance has the plain reader signature and its address
// can be registered directly.
template <int Type> int ReadNode(CInputPage& parent, const XmlElem& xml, CXmlReadContext& context) {
    auto& element =
        parent.AddChild(std::make_unique<testing_model::CTestNode<Type>>(parent.GetDocument(), &parent), -1);
    // The element is already attached to its parent here, so its children are added below a node
    // that is part of the tree, and a failure further down leaves it in place.
    ReadIdentity(element, xml);
    return ReadChildren(element, xml, context);
}

int ReadZone(CInputPage& parent, const XmlElem& xml, CXmlReadContext& context) {
    auto& zone = parent.AddChild(std::make_unique<CTestZone>(parent.GetDocument(), &parent), -1);
    // A zone whose own values are rejected has already been added, so it remains in the parent
    // after the read ends.
    return zone.ReadXml(xml, context);
}

int ReadEnergySupply(CInputPage& parent, const XmlElem& xml, CXmlReadContext&) {
    // The cast holds because this reader is registered below ElementType::Project only.
    CInputPage* supply = static_cast<CProject&>(parent).GetEnergySupply();
    // A supply the project already has is reused, so reading the tag into such a project renames
    // that element instead of adding another.
    if (supply == nullptr) {
        supply = &parent.AddChild(
            std::make_unique<testing_model::CTestNode<ElementType::Energy>>(parent.GetDocument(), &parent),
            -1);
    }
    supply->ReadXmlIdentity(xml);
    return 1;
}

// The climate element hangs on the document, not on the project, so the parent serves only to
// reach the document and no child is added. The document must have a climate element before the
// read.
int ReadClimate(CInputPage& parent, const XmlElem& xml, CXmlReadContext&) {
    parent.GetDocument()->GetClimate()->ReadXmlIdentity(xml);
    return 1;
}

} // namespace

// Names CInputPage as the base although the C++ base is CTestElement.
const CRuntimeClass CTestZone::runtimeClass{"CTestZone", 1, &CInputPage::runtimeClass,
                                            &CreateObject<CTestZone>};

// The archive holds bare values without field names, so both branches must handle the same fields
// in the same order after the base part. Air flows and temperatures are not stored.
void CTestZone::Serialize(CArchive& ar) {
    CTestElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << floorArea;
    } else {
        ar >> floorArea;
    }
}

void CTestZone::AddVentilationAirFlows(std::span<float, 6> sums) const {
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Adds to the caller's figures instead of replacing them, so several zones can be summed
        // into one array, which the caller must have initialised.
        sums[i] += flows[i];
    }
}

std::unique_ptr<XmlElem> CTestZone::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    // One decimal is written: 412.5 survives a round trip exactly, while 412.56 would come back as
    // 412.6.
    WriteXmlFloat(*element, "area", floorArea, "%.1f");
    return element;
}

int CTestZone::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadIdentity(*this, element);
    // Only a bad value ends the read. A missing area passes on to the children, whereas -1 lies
    // below the lower limit and returns 0 before any child is read.
    if (ReadXmlFloat(context, element, "area", floorArea, 0, 1000000, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    return ReadChildren(*this, element, context);
}

// An entry is found by parent type and tag together, which is why "facade" and "zone" are
// registered once for each kind of parent that may hold them.
void RegisterTestReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, "zone", &ReadZone);
    CTiltak::RegisterXmlReaders(readers);
    readers.Register(ElementType::Project, "solarpanel", &ReadNode<ElementType::SolarPanel>);
    readers.Register(ElementType::Project, "yearsim", &ReadNode<ElementType::YearSim>);
    readers.Register(ElementType::Project, "energy_supply", &ReadEnergySupply);
    readers.Register(ElementType::Project, "climate", &ReadClimate);
    readers.Register(ElementType::Zone, "facade", &ReadNode<ElementType::Wall>);
    readers.Register(ElementType::Measure, "facade", &ReadNode<ElementType::Wall>);
    readers.Register(ElementType::Measure, "zone", &ReadZone);
    readers.Register(ElementType::Wall, "window", &ReadNode<ElementType::Window>);
}

CTestZone& AddZone(CInputPage& project, const std::string& name, float floorArea) {
    auto& zone = project.AddChild(std::make_unique<CTestZone>(project.GetDocument(), &project), -1);
    zone.SetName(name);
    zone.floorArea = floorArea;
    return zone;
}

// Members are initialised in the order the struct declares them, so the document exists before the
// project and climate references are bound to elements handed over to it.
CProjectFixture::CProjectFixture()
    : project(static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)))),
      climate(document.SetClimate(testing_model::MakeElement(ElementType::Climate, &document, nullptr))) {
    RegisterTestReaders(test.Context().State<CElementXmlReaders>());
}

std::vector<std::string> CProjectFixture::Messages() {
    return MessageTexts(test.MessageBox());
}

std::vector<std::string> MessageTexts(const CScriptedMessageBox& messages) {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : messages.GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

// Takes over the tree; it is gone when this returns, and only the text remains.
std::string XmlText(std::unique_ptr<XmlElem> root) {
    XmlDoc xml;
    xml.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    xml.SetRoot(std::move(root));
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    return text;
}

std::vector<std::string> AttributeNames(const XmlElem& element) {
    std::vector<std::string> names;
    for (const auto& attribute : element.GetAttributes()) {
        names.push_back(attribute->GetName());
    }
    return names;
}

std::vector<std::string> ChildTags(const XmlElem& element) {
    std::vector<std::string> tags;
    for (const auto& child : element.GetChildren()) {
        tags.push_back(child->GetName());
    }
    return tags;
}

void ExpectSameTree(const CInputPage& expected, const CInputPage& actual) {
    // Traces nest with the recursion, so a failure lists the names from the root down to the
    // differing element.
    SCOPED_TRACE(expected.GetNameText());
    EXPECT_EQ(actual.GetType(), expected.GetType());
    EXPECT_EQ(actual.GetRuntimeClass(), expected.GetRuntimeClass());
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetComment(), expected.GetComment());
    EXPECT_EQ(actual.GetStoredKey(), expected.GetStoredKey());
    EXPECT_EQ(actual.GetMeasureId(), expected.GetMeasureId());
    const auto* expectedZone = dynamic_cast<const CTestZone*>(&expected);
    const auto* actualZone = dynamic_cast<const CTestZone*>(&actual);
    if (expectedZone != nullptr && actualZone != nullptr) {
        EXPECT_EQ(actualZone->floorArea, expectedZone->floorArea);
    }
    // Must be an ASSERT, because the loop below indexes both child lists. It leaves only this
    // call, so the siblings of this element are still compared.
    ASSERT_EQ(actual.GetChildren().size(), expected.GetChildren().size());
    for (std::size_t i = 0; i < expected.GetChildren().size(); ++i) {
        ExpectSameTree(*expected.GetChildren()[i], *actual.GetChildren()[i]);
    }
}

} // namespace testing_project
