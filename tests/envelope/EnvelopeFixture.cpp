// The envelope's test fixture.
#include "EnvelopeFixture.h"

#include "reference/DatabaseTestSupport.h"

#include "envelope/EnvelopeClasses.h"
#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/FindItemByName.h"
#include "model/ModelClasses.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace envelope_test {

namespace {

DatabaseItemLists EnvelopeLists() {
    DatabaseItemLists lists = database_test::DefaultLists();
    auto wall = std::make_unique<CConstruction>(0);
    wall->SetName("Tung vegg");
    wall->SetUValue(kHeavyWallU);
    lists[4].push_back(std::move(wall));
    auto layer = std::make_unique<CAccLayer>(0);
    layer->SetName("Betong");
    layer->SetHeatCapacity(kConcreteCapacity);
    lists[1].push_back(std::move(layer));
    return lists;
}

std::unique_ptr<CDatabase> OpenDatabase(CTestContext& test) {
    database_test::WriteAll(test.Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(EnvelopeLists()));
    return std::make_unique<CDatabase>(test.Context());
}

// The document reaches the database through the context from the start.
CProject& AddProject(CSimpleDocument& document, CTestContext& test) {
    document.SetAppContext(&test.Context());
    return static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
}

} // namespace

CEnvelopeFixture::CEnvelopeFixture()
    : database(OpenDatabase(test)), project(AddProject(document, test)),
      zone(CZone::Create(&document, project, -1)) {
    zone.SetName("Sone");
    RegisterModelReaders(test.Context().State<CElementXmlReaders>(), test.Context().State<CElementMakers>());
}

CEnvelopeFixture::~CEnvelopeFixture() = default;

CDatabaseItem* CEnvelopeFixture::Item(int listIndex, const std::string& name) {
    return FindItemByName(name, database->GetList(listIndex));
}

std::vector<std::string> CEnvelopeFixture::Messages() {
    std::vector<std::string> texts = database_test::Messages(test.MessageBox());
    texts.insert(texts.end(), document.GetMessages().begin(), document.GetMessages().end());
    return texts;
}

CClassRegistry Registry() {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterEnvelopeClasses(registry);
    return registry;
}

Bytes Store(CObject& element) {
    CArchive ar;
    ar.WriteObject(&element);
    return ar.GetBytes();
}

std::unique_ptr<CObject> Load(CEnvelopeFixture& f, const Bytes& bytes) {
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    std::unique_ptr<CObject> object = ar.ReadObject(&CInputPage::runtimeClass);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return object;
}

std::string XmlText(std::unique_ptr<XmlElem> element) {
    XmlDoc xml;
    xml.SetRoot(std::move(element));
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    return text;
}

int ReadXmlChildText(CEnvelopeFixture& f, CInputPage& parent, const std::string& text) {
    XmlDoc xml;
    xml.LoadText(text);
    EXPECT_NE(xml.GetRoot(), nullptr);
    if (xml.GetRoot() == nullptr) {
        return -1;
    }
    CXmlReadContext context = f.Reader();
    return ReadXmlChild(parent, *xml.GetRoot(), context);
}

} // namespace envelope_test
