// The envelope's test fixture.
#include "EnvelopeFixture.h"

#include "reference/DatabaseTestSupport.h"

#include "envelope/EnvelopeClasses.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/FindItemByName.h"
#include "model/ModelClasses.h"
#include "reference/AccLayer.h"
#include "reference/ClimateRun.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "results/Table.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace envelope_test {

namespace {

// Items are appended behind the defaults, so new windows still start with the default pane, frame
// and shading, and tests have to ask for these by name.
void AddWindowItems(DatabaseItemLists& lists) {
    auto pane = std::make_unique<CWindowType>();
    pane->SetName("Trelags rute");
    pane->SetUValue(kTriplePaneU);
    // The list takes over ownership and leaves the local pointer null, so each item has to be
    // filled in before it is moved.
    lists[11].push_back(std::move(pane));
    auto frame = std::make_unique<CWindowFrame>();
    frame->SetName("Trekarm");
    frame->SetUValue(kWoodFrameU);
    frame->SetEdgePsi(kWoodFramePsi);
    lists[12].push_back(std::move(frame));
    auto screen = std::make_unique<CConstShading>();
    screen->SetName("Fast skjerm");
    auto blind = std::make_unique<CVarShading>();
    blind->SetName("Persienne");
    // Every month gets its own factor, so that a test notices when the wrong month is looked up.
    for (int month = 0; month < 12; ++month) {
        screen->SetSolarFactor(month, ScreenFactor(month));
        blind->SetSolarFactorActive(month, BlindActiveFactor(month));
        blind->SetSolarFactorInactive(month, BlindInactiveFactor(month));
    }
    lists[13].push_back(std::move(screen));
    lists[14].push_back(std::move(blind));
}

// Floors and cellars: a second ground, edge insulation, unheated zone and floor construction.
void AddGroundItems(DatabaseItemLists& lists) {
    auto ground = std::make_unique<CGroundCondition>();
    ground->SetName("Leire");
    ground->SetHeatCapacity(kClayCapacity);
    ground->SetConductivity(kClayConductivity);
    lists[17].push_back(std::move(ground));
    auto edge = std::make_unique<CEdgeInsulation>();
    edge->SetName("XPS");
    edge->SetConductivity(kXpsConductivity);
    edge->SetThickness(kXpsThickness);
    lists[16].push_back(std::move(edge));
    auto unheated = std::make_unique<CUnheatedZone>();
    unheated->SetName("Kaldloft");
    unheated->SetHeatLossFactor(kColdLoftFactor);
    lists[19].push_back(std::move(unheated));
    // The number given to the constructor is not the list index: 5 goes with list 8, as 4 does
    // with list 7 and 0 with list 4 in EnvelopeLists.
    auto floor = std::make_unique<CConstruction>(5);
    floor->SetName("Isolert gulv");
    floor->SetUValue(kInsulatedFloorU);
    lists[8].push_back(std::move(floor));
}

// Starts from the default lists and only appends. The first item of each list therefore stays the
// default, which tests rely on when they take front() as the type of a new element.
DatabaseItemLists EnvelopeLists() {
    DatabaseItemLists lists = database_test::DefaultLists();
    auto wall = std::make_unique<CConstruction>(0);
    wall->SetName("Tung vegg");
    wall->SetUValue(kHeavyWallU);
    lists[4].push_back(std::move(wall));
    auto roof = std::make_unique<CConstruction>(4);
    roof->SetName("Kompakt tak");
    roof->SetUValue(kCompactRoofU);
    lists[7].push_back(std::move(roof));
    auto layer = std::make_unique<CAccLayer>(0);
    layer->SetName("Betong");
    layer->SetHeatCapacity(kConcreteCapacity);
    lists[1].push_back(std::move(layer));
    auto door = std::make_unique<CDoorType>();
    door->SetName("Tett dør");
    door->SetUValue(kTightDoorU);
    lists[10].push_back(std::move(door));
    AddWindowItems(lists);
    AddGroundItems(lists);
    return lists;
}

// The file has to be in the test's data folder before the database is constructed. The items thus
// pass through their stored form and are not the objects built in EnvelopeLists.
std::unique_ptr<CDatabase> OpenDatabase(CTestContext& test) {
    database_test::WriteAll(test.Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(EnvelopeLists()));
    return std::make_unique<CDatabase>(test.Context());
}

// The document reaches the database through the context from the start.
CProject& AddProject(CSimpleDocument& document, CTestContext& test) {
    document.SetAppContext(&test.Context());
    // The document owns the project. The cast back is exact because the object handed over on this
    // line is a CProject.
    return static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
}

} // namespace

// Members are initialised in the order the header declares them, and each needs the ones before
// it: the database the context, the project the document, the zone both. Destruction runs the
// other way, so the document and its elements go while the database items they use still exist.
// Reordering the members would break both.
CEnvelopeFixture::CEnvelopeFixture()
    : database(OpenDatabase(test)), project(AddProject(document, test)),
      zone(CZone::Create(&document, project, -1)) {
    zone.SetName("Sone");
    // Readers and makers live in the context's state, where XML reading and pasting look them up.
    // They are filled in here so that every test can do either at once.
    auto& readers = test.Context().State<CElementXmlReaders>();
    auto& makers = test.Context().State<CElementMakers>();
    RegisterModelReaders(readers, makers);
    RegisterEnvelopeReaders(readers, makers);
}

CEnvelopeFixture::~CEnvelopeFixture() = default;

// Without a parent the wall goes directly into the zone. The element tree owns it, so the
// reference is good until the wall is removed from its parent.
CWall& CEnvelopeFixture::AddWall(const std::string& name, CInputPage* parent) {
    CWall& wall = CWall::Create(&document, parent != nullptr ? *parent : zone, -1);
    wall.SetName(name);
    return wall;
}

CRoof& CEnvelopeFixture::AddRoof(const std::string& name, CInputPage* parent) {
    CRoof& roof = CRoof::Create(&document, parent != nullptr ? *parent : zone, -1);
    roof.SetName(name);
    return roof;
}

CDoor& CEnvelopeFixture::AddDoor(CWall& wall, const std::string& name, float area) {
    CDoor& door = CDoor::Create(&document, wall, -1);
    door.SetName(name);
    door.SetArea(area);
    return door;
}

CWindow& CEnvelopeFixture::AddWindow(CInputPage& parent, const std::string& name, int number, float width,
                                     float height) {
    CWindow& window = CWindow::Create(&document, parent, -1);
    window.SetName(name);
    // The inputs are fetched, changed in three fields and set again, so that the pane, frame and
    // shading a new window starts with are kept.
    CWindowInputs inputs = window.GetInputs();
    inputs.size.number = number;
    inputs.size.width = width;
    inputs.size.height = height;
    window.SetInputs(inputs);
    return window;
}

// Just the one list is searched, by the indices used in EnvelopeLists, for example 10 for door
// types and 4 for walls.
CDatabaseItem* CEnvelopeFixture::Item(int listIndex, const std::string& name) {
    return FindItemByName(name, database->GetList(listIndex));
}

// Message box texts come first and the document's after them, whatever order they arose in.
// Comparing the result with a full list also proves that neither source holds anything more.
std::vector<std::string> CEnvelopeFixture::Messages() {
    std::vector<std::string> texts = database_test::Messages(test.MessageBox());
    texts.insert(texts.end(), document.GetMessages().begin(), document.GetMessages().end());
    return texts;
}

// In any one month the three factors differ, so mixing them up shows. For June, month 5, they are
// 0.35 for the screen, 0.25 for the drawn blind and 0.65 for the withdrawn one.
float ScreenFactor(int month) {
    return 0.3f + 0.01f * static_cast<float>(month);
}

float BlindActiveFactor(int month) {
    return 0.2f + 0.01f * static_cast<float>(month);
}

float BlindInactiveFactor(int month) {
    return 0.6f + 0.01f * static_cast<float>(month);
}

// Reads the current data first, so that the layer and the chosen construction survive the write.
// The flag has to be set along with the number, as it marks the U-value as the user's own.
void SetOwnUValue(CConstrPage& element, float value) {
    CConstructionData data;
    element.GetConstructionData(data);
    data.ownConstruction = 1;
    data.uValue = value;
    element.SetConstructionData(data);
}

// Sets the layer's flag alone; whether the U-value is typed or comes from the construction stays
// as it was.
void SetOwnHeatCapacity(CConstrPage& element, float value) {
    CConstructionData data;
    element.GetConstructionData(data);
    data.ownLayer = 1;
    data.heatCapacity = value;
    element.SetConstructionData(data);
}

// The door type stays in the data and the door remains one of its users, although the typed value
// now decides.
void SetOwnUValue(CDoor& door, float value) {
    CDoorData data;
    door.GetDoorData(data);
    data.ownUValue = 1;
    data.uValue = value;
    door.SetDoorData(data);
}

Rows RowsOf(const CGraphicsItem& table) {
    // The cast to a reference throws when the item is not a table, which fails the test at once
    // instead of giving empty rows.
    const auto& cells = dynamic_cast<const CTable&>(table);
    Rows rows;
    // Row 0 is the heading. Only the first two columns are read, and a table with nothing below
    // its heading gives an empty list.
    for (std::int32_t row = 1; row < cells.GetRows(); ++row) {
        rows.emplace_back(cells.GetCell(row, 0), cells.GetCell(row, 1));
    }
    return rows;
}

std::vector<int> MessageIds(const CErrorList& errors) {
    std::vector<int> ids;
    for (const auto& record : errors) {
        ids.push_back(record->GetMessageId());
    }
    return ids;
}

// Goes one level down: children of children are not listed.
std::vector<std::string> ChildNames(const CInputPage& element) {
    std::vector<std::string> names;
    for (const auto& child : element.GetChildren()) {
        names.push_back(child->GetNameText());
    }
    return names;
}

// U-value and heat capacity are not compared, so a test with typed values has to check those
// itself. Areas and absorption must match exactly, without a tolerance.
void ExpectSameConstruction(const CConstrPage& expected, const CConstrPage& actual) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetComment(), expected.GetComment());
    EXPECT_EQ(actual.GetArea(), expected.GetArea());
    EXPECT_EQ(actual.IsSolarExposed(), expected.IsSolarExposed());
    EXPECT_EQ(actual.GetAbsorption(), expected.GetAbsorption());
    EXPECT_EQ(actual.GetConstructionName(), expected.GetConstructionName());
    EXPECT_EQ(actual.GetLayerName(), expected.GetLayerName());
}

CClassRegistry Registry() {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterEnvelopeClasses(registry);
    return registry;
}

// WriteObject puts the class tag ahead of the element's data, which Load needs to know what to
// create. A direct call of Serialize writes the data alone.
Bytes Store(CObject& element) {
    CArchive ar;
    ar.WriteObject(&element);
    return ar.GetBytes();
}

std::unique_ptr<CObject> Load(CEnvelopeFixture& f, const Bytes& bytes) {
    // Declared before the archive so that it outlives it, as the archive looks up the stored class
    // names here while reading.
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    // Has to be set before the read, because elements find their database items through the
    // context.
    ar.SetContext(&f.test.Context());
    std::unique_ptr<CObject> object = ar.ReadObject(&CInputPage::runtimeClass);
    // Bytes left over are reported as a failure, but the object is still returned. The caller owns
    // it, and it hangs under no parent.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return object;
}

XmlAttributes OwnXmlAttributes(const XmlElem& element) {
    XmlAttributes attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), attribute->GetValue());
    }
    // Relies on the four base attributes being there and coming first; an element with fewer would
    // put the start behind the end.
    return XmlAttributes(attributes.begin() + 4, attributes.end());
}

// The values have to agree with each other: sine, cosine and horizontal irradiance all follow from
// the altitude of 0.6 rad, the last being 800 × sin(0.6) ≈ 452 W/m². Only slot q is filled, but
// the albedo holds for the whole block.
void PutNoonSun(CRunClimateBlock& climate, std::size_t q) {
    climate.solarAltitude[q] = 0.6f;
    climate.solarAzimuth[q] = 0.0f;
    climate.solarTime[q] = 12.0f;
    climate.directNormal[q] = 800.0f;
    climate.directHorizontal[q] = 800.0f * std::sin(0.6f);
    climate.diffuseHorizontal[q] = 100.0f;
    climate.cosAltitude[q] = std::cos(0.6f);
    climate.sinAltitude[q] = std::sin(0.6f);
    climate.groundAlbedo = 0.2f;
}

// Takes over the element, so the caller's tree is gone afterwards and anything still needed from
// it has to be read before the call.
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
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is noted
    // here and the check below leaves by hand. The -1 keeps unreadable XML apart from the reader's
    // own 0 and 1.
    EXPECT_NE(xml.GetRoot(), nullptr);
    if (xml.GetRoot() == nullptr) {
        return -1;
    }
    CXmlReadContext context = f.Reader();
    return ReadXmlChild(parent, *xml.GetRoot(), context);
}

void ExpectXmlRefused(const std::string& text, const std::string& message) {
    SCOPED_TRACE(text);
    CEnvelopeFixture f;
    EXPECT_EQ(ReadXmlChildText(f, f.zone, text), 0);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{message});
    // Has to stop the test when there is no child, since front() on an empty list is undefined.
    ASSERT_EQ(f.zone.GetChildren().size(), 1u);
    EXPECT_LE(f.zone.GetChildren().front()->GetChildren().size(), 1u);
}

CInputPage* Paste(CEnvelopeFixture& f, CInputPage& parent, const std::string& text, int type) {
    std::string_view rest = text;
    std::string_view typeLine;
    EXPECT_TRUE(CInputPage::TakeLine(rest, typeLine));
    // A wrong type line is reported but does not stop the paste: the maker is chosen by the type
    // argument, not by this line.
    EXPECT_EQ(typeLine, std::to_string(type));
    CInputPage* made = f.test.Context().State<CElementMakers>().Make(type, parent);
    // Null stands both for a type without a maker's element and for a text the element refuses.
    // Whatever ReadText leaves unread after a success counts as a failure below.
    if (made == nullptr || !made->ReadText(rest)) {
        return nullptr;
    }
    EXPECT_TRUE(rest.empty());
    return made;
}

// The element needs a child to begin with, as back() is taken unchecked. Its text is cut off
// together with the two characters ahead of it, a digit and a line break, and a 1 and the new type
// are put in their place. The result stops right after the type line, so the new child has no
// lines of its own.
std::string WithChildOfType(CInputPage& element, int childType) {
    const std::string text = element.GetClipboardText();
    const std::size_t last = element.GetChildren().back()->GetClipboardText().size();
    return text.substr(0, text.size() - last - 2) + "1\n" + std::to_string(childType) + "\n";
}

const CRuntimeClass CLegacyDoorWriter::runtimeClass{"CDoor", 1, &CObject::runtimeClass, nullptr};

// The order and the width of the fields are the format itself: nothing in the record marks where
// one ends, so a change here shifts everything behind it. The bare numbers are fixed filling that
// tests cannot vary.
void CLegacyDoorWriter::Serialize(CArchive& ar) {
    ar << name << id;
    ar.WriteCount(0);
    ar << count << height << width << uValue << glazedShare << 0.5f << solarFactor << ownUValue;
    ar << outsideShading << std::int32_t{9} << projections[0] << projections[1] << projections[2] << 9.0f;
    for (const float value : projectionValues) {
        ar << value;
    }
    // The embedded door type closes the record. Its U-value and glazed share are what a door with
    // ownUValue 0 goes by.
    ar << "Type" << typeUValue << typeGlazedShare << typeSolarFactor << 0.9f;
}

} // namespace envelope_test
