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
#include "reference/DoorType.h"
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
    auto door = std::make_unique<CDoorType>();
    door->SetName("Tett dør");
    door->SetUValue(kTightDoorU);
    lists[10].push_back(std::move(door));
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
    auto& readers = test.Context().State<CElementXmlReaders>();
    auto& makers = test.Context().State<CElementMakers>();
    RegisterModelReaders(readers, makers);
    RegisterEnvelopeReaders(readers, makers);
}

CEnvelopeFixture::~CEnvelopeFixture() = default;

CWall& CEnvelopeFixture::AddWall(const std::string& name, CInputPage* parent) {
    CWall& wall = CWall::Create(&document, parent != nullptr ? *parent : zone, -1);
    wall.SetName(name);
    return wall;
}

CDoor& CEnvelopeFixture::AddDoor(CWall& wall, const std::string& name, float area) {
    CDoor& door = CDoor::Create(&document, wall, -1);
    door.SetName(name);
    door.SetArea(area);
    return door;
}

CDatabaseItem* CEnvelopeFixture::Item(int listIndex, const std::string& name) {
    return FindItemByName(name, database->GetList(listIndex));
}

std::vector<std::string> CEnvelopeFixture::Messages() {
    std::vector<std::string> texts = database_test::Messages(test.MessageBox());
    texts.insert(texts.end(), document.GetMessages().begin(), document.GetMessages().end());
    return texts;
}

void SetOwnUValue(CConstrPage& element, float value) {
    CConstructionData data;
    element.GetConstructionData(data);
    data.ownConstruction = 1;
    data.uValue = value;
    element.SetConstructionData(data);
}

void SetOwnHeatCapacity(CConstrPage& element, float value) {
    CConstructionData data;
    element.GetConstructionData(data);
    data.ownLayer = 1;
    data.heatCapacity = value;
    element.SetConstructionData(data);
}

void SetOwnUValue(CDoor& door, float value) {
    CDoorData data;
    door.GetDoorData(data);
    data.ownUValue = 1;
    data.uValue = value;
    door.SetDoorData(data);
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

const CRuntimeClass CLegacyDoorWriter::runtimeClass{"CDoor", 1, &CObject::runtimeClass, nullptr};

void CLegacyDoorWriter::Serialize(CArchive& ar) {
    ar << name << std::int32_t{4};
    ar.WriteCount(0);
    ar << count << width << height << uValue << glazedShare << 0.5f << 0.7f << ownUValue;
    for (int i = 0; i < 5; ++i) {
        ar << std::int32_t{i};
    }
    for (int i = 0; i < 7; ++i) {
        ar << static_cast<float>(i);
    }
    ar << "Type" << typeUValue << typeGlazedShare << 0.8f << 0.9f;
}

} // namespace envelope_test
