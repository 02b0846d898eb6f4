// Test doubles for the zone.
#include "ZoneTestSupport.h"

#include "reference/DatabaseTestSupport.h"

#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/FindItemByName.h"
#include "model/ModelClasses.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// Found by GoogleTest when a comparison of CZoneValues fails, which then shows these fields. Of
// the masks only January's is printed, so two values that differ in another month may read alike
// in the message.
void PrintTo(const CZoneValues& v, std::ostream* out) {
    *out << "{volume " << v.volume << ", area " << v.floorArea << ", furniture " << v.furnitureCapacity << "/"
         << v.ownFurniture << ", own days " << v.ownOperatingDays << ", jan mask " << v.monthMasks[0] << ", n50 "
         << v.leakageN50 << ", shielding " << v.shielding << ", facades " << v.facades << ", bridges "
         << v.thermalBridgeKind << "/" << v.normThermalBridge << "}";
}

namespace testing_zone {

namespace {

// Type codes are indexes into kChildClassNames, so the valid ones run from 0 to one below this
// count.
constexpr int kChildTypeCount = static_cast<int>(kChildClassNames.size());

using CMaker = std::unique_ptr<CZoneChild> (*)(IElementDocument*, CInputPage*);

// The type is a template argument, since each type has its own class. One plain function per type
// is what lets a table pick the class from a number at run time.
template <int Type> std::unique_ptr<CZoneChild> Make(IElementDocument* document, CInputPage* parent) {
    return std::make_unique<CZoneChildOf<Type>>(document, parent);
}

// Expands the sequence 0, 1, 2 and so on into one pointer per type, so that entry 3 is &Make<3>
// and the position in the table is the type code.
template <std::size_t... Types> constexpr std::array<CMaker, sizeof...(Types)> MakersOf(std::index_sequence<Types...>) {
    return {&Make<static_cast<int>(Types)>...};
}

// Sized by kChildClassNames, so a name added there brings its maker along.
constexpr auto kMakers = MakersOf(std::make_index_sequence<kChildClassNames.size()>());

// The fold over the comma operator registers the runtime classes one by one, in rising order of
// type.
template <std::size_t... Types> void RegisterAll(CClassRegistry& registry, std::index_sequence<Types...>) {
    (registry.Register(CZoneChildOf<static_cast<int>(Types)>::runtimeClass), ...);
}

// The tags of the zone's children in project XML, with their type codes.
const std::vector<std::pair<std::string, int>> kChildTags{
    {"facade", ElementType::Wall},          {"roof", ElementType::Roof},
    {"floor", ElementType::Floor},          {"cellar", ElementType::Cellar},
    {"partition", ElementType::Partition},  {"zone_connection", ElementType::ZoneConnection},
    {"window_airing", ElementType::WindowAiring}, {"internal_gain", ElementType::IntGain},
    {"heating", ElementType::Heating},      {"cooling", ElementType::Cooling}};

// Makes the reader for one tag. The type is captured by value because the reader is kept in the
// registry long after this call has returned.
CElementXmlReader ReaderOf(int type) {
    return [type](CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
        // The child joins its parent before it is read, so it is already in the tree while ReadXml
        // runs and is not taken out here if that returns 0.
        auto& child = parent.AddChild(MakeChild(type, parent.GetDocument(), &parent), -1);
        return child.ReadXml(element, context);
    };
}

// Follows the parents upwards until there is none; an element without a parent is its own root.
CInputPage* RootOf(CInputPage& element) {
    CInputPage* root = &element;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    return root;
}

// The database is given only the context, so the lists reach it through the file, which must be
// written first. Changes to the lists after this don't reach the database.
std::unique_ptr<CDatabase> OpenDatabase(CTestContext& test, const DatabaseItemLists& lists) {
    database_test::WriteAll(test.Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(lists));
    return std::make_unique<CDatabase>(test.Context());
}

} // namespace

// Relies on the type codes from Wall to Partition being consecutive; a code put between them would
// count as a building body too.
int CZoneChild::IsBuildingBody() {
    return GetType() >= ElementType::Wall && GetType() <= ElementType::Partition ? 1 : 0;
}

// Adds to the six sums instead of setting them, so that several children can share one array. A
// value of 2 adds 2, 4, 6, 8, 10 and 12, which a test can work out by hand.
void CZoneChild::AddAirFlows(std::span<float, 6> sums) const {
    for (std::size_t i = 0; i < sums.size(); ++i) {
        sums[i] += value * static_cast<float>(i + 1);
    }
}

// Two zone connections belong together when they have the same name. The search starts at the root
// because the partner usually sits in another zone, and it gives the first match other than this
// one, or null.
CInputPage* CZoneChild::GetPartner() {
    std::vector<CInputPage*> connections;
    RootOf(*this)->CollectByType(ElementType::ZoneConnection, connections);
    for (CInputPage* connection : connections) {
        if (connection != this && connection->GetNameText() == GetNameText()) {
            return connection;
        }
    }
    return nullptr;
}

// The base part comes first in both directions; storing and loading must keep the same order, or
// the value would be read from the wrong place.
void CZoneChild::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        ar << value;
    } else {
        ar >> value;
    }
}

std::unique_ptr<XmlElem> CZoneChild::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    // Nine significant digits are enough to bring any float back unchanged from its text.
    WriteXmlFloat(*element, "value", value, "%.9g");
    if (GetType() == ElementType::Cav || GetType() == ElementType::Vav) {
        WriteXmlString(*element, "type", GetType() == ElementType::Vav ? "vav" : "cav");
    }
    return element;
}

// The name and measure id are taken before the value is checked, so a child that returns 0 for a
// bad value has already been given them.
int CZoneChild::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    if (ReadXmlFloat(context, element, "value", value, -1e9f, 1e9f, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    return readXmlResult;
}

void CZoneChild::WriteText(std::string& text) {
    text += FormatNumber("%.9g", value) + '\n';
}

// Takes the base part and then one line for the value. A missing line fails the read, while a line
// that is no number counts as 0.
bool CZoneChild::ReadText(std::string_view& text) {
    std::string_view line;
    if (!CInputPage::ReadText(text) || !TakeLine(text, line)) {
        return false;
    }
    value = static_cast<float>(ParseDecimal(line).value_or(0.0));
    // The callback makes no element for any type, as these children have none of their own.
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

CInputPage* CZoneChild::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    // A given parent wins. Without one the copy goes beside the original, unless noDefaultParent
    // forbids that, in which case the parent is null and nothing is made.
    CInputPage* parent = newParent != nullptr || noDefaultParent != 0 ? newParent : GetParent();
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy gets no document even though it is placed under the parent. The parent owns
    // the copy, and the caller gets a plain pointer.
    auto& copy = parent->AddChild(MakeChild(GetType(), detached != 0 ? nullptr : GetDocument(), parent), -1);
    CopyNameAndComment(copy);
    copy.value = value;
    return &copy;
}

// Unlike Clone, this has no fallback to the present parent: null gives null. The copy goes to the
// given document and to the place given by afterId.
CInputPage* CZoneChild::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    auto& copy = newParent->AddChild(MakeChild(GetType(), newDocument, newParent), afterId);
    CopyNameAndComment(copy);
    // Has to follow CopyNameAndComment, which would otherwise put the plain name back.
    copy.SetName(GetNameText() + " (kopi)");
    copy.value = value;
    return &copy;
}

std::unique_ptr<CZoneChild> MakeChild(int type, IElementDocument* document, CInputPage* parent) {
    // A type outside the table throws std::out_of_range from at(); a negative one does so too,
    // since the cast turns it into a very large index.
    return kMakers.at(static_cast<std::size_t>(type))(document, parent);
}

CZoneChild& AddChild(CInputPage& parent, int type, const std::string& name, float value) {
    auto& child = parent.AddChild(MakeChild(type, parent.GetDocument(), &parent), -1);
    child.SetName(name);
    child.value = value;
    return child;
}

// Must run before a test reads a project with zone children, as it ties their tags and type codes
// to the test classes in this context.
void RegisterReaders(CAppContext& context) {
    auto& readers = context.State<CElementXmlReaders>();
    auto& makers = context.State<CElementMakers>();
    RegisterModelReaders(readers, makers);
    for (const auto& [tag, type] : kChildTags) {
        readers.Register(ElementType::Zone, tag, ReaderOf(type));
    }
    // Ventilation children are registered under a key of their own and not under the zone, with
    // "cav" and "vav" telling them apart.
    readers.Register(kXmlVentilationKind, "cav", ReaderOf(ElementType::Cav));
    readers.Register(kXmlVentilationKind, "vav", ReaderOf(ElementType::Vav));
    for (int type = ElementType::Wall; type < kChildTypeCount; ++type) {
        // The type is captured by value: the loop variable has moved on and is gone by the time
        // the maker is called.
        makers.Register(type, [type](CInputPage& parent) -> CInputPage& {
            return parent.AddChild(MakeChild(type, parent.GetDocument(), &parent), -1);
        });
    }
}

// Builds a new registry on each call, so a test can't disturb the registry of another.
CClassRegistry Registry() {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterAll(registry, std::make_index_sequence<kChildClassNames.size()>());
    return registry;
}

// The extra items go at the end of their lists, so the default ones keep their places and the
// first scheme remains the one used when a category's own is missing.
DatabaseItemLists StandardLists(bool withCategorySchemes) {
    DatabaseItemLists lists = database_test::DefaultLists();
    auto heavy = std::make_unique<CThermalCapInterior>();
    heavy->SetName("Tunge møbler");
    heavy->SetHeatCapacity(kHeavyFurniture);
    lists[0].push_back(std::move(heavy));
    if (!withCategorySchemes) {
        return lists;
    }
    // Scheme 0 is left out on purpose of the lists: a zone of category 0 finds no item by that
    // name and has to take the first scheme.
    for (const std::size_t scheme : {std::size_t{1}, std::size_t{2}}) {
        auto item = std::make_unique<COperatingScheme>();
        item->SetName(std::string(kNormSchemes[scheme].name));
        for (int month = 0; month < 12; ++month) {
            item->SetMonthMask(month, kNormSchemes[scheme].masks[static_cast<std::size_t>(month)]);
        }
        lists[18].push_back(std::move(item));
    }
    return lists;
}

CZoneFixture::CZoneFixture(int category, const DatabaseItemLists& lists)
    : database(OpenDatabase(test, lists)),
      project(static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)))) {
    // Must be set before zones are added, because a zone takes its defaults from the category when
    // it is made.
    project.SetBuildingType(category);
    document.SetAppContext(&test.Context());
    RegisterReaders(test.Context());
}

CZoneFixture::~CZoneFixture() = default;

CZone& CZoneFixture::AddZone(const std::string& name) {
    // The zone is created first and named afterwards, so whoever is told of its arrival still sees
    // it without the new name.
    CZone& zone = CZone::Create(&document, project, -1);
    zone.SetName(name);
    return zone;
}

CDatabaseItem* CZoneFixture::Item(int listIndex, const std::string& name) {
    return FindItemByName(name, database->GetList(listIndex));
}

std::vector<std::string> CZoneFixture::Messages() {
    // The message box texts come first and the document's after them, whatever order they were
    // given in.
    std::vector<std::string> texts = database_test::Messages(test.MessageBox());
    texts.insert(texts.end(), document.GetMessages().begin(), document.GetMessages().end());
    return texts;
}

// A zone whose inputs are set away from their defaults, so that a field lost in copying, saving or
// reading shows up in a comparison.
CZone& FilledZone(CZoneFixture& f, const std::string& name) {
    CZone& zone = f.AddZone(name);
    zone.SetComment("Første linje\nandre linje");
    CZoneValues values;
    values.volume = 300.5f;
    values.floorArea = 120.5f;
    values.furnitureCapacity = 15.5f;
    values.ownFurniture = 1;
    values.ownOperatingDays = 1;
    // January leaves out days 1 and 7, March days 1 and 29 to 31. June's bit 30 lies past the end
    // of that month: it counts for no day but is still part of the value compared.
    values.monthMasks = {0x41u, 0, 0x70000001u, 0, 0, 0x40000000u, 0, 0, 0, 0, 0, 0x7FFFFFFFu};
    values.leakageN50 = 3.25f;
    values.shielding = 2;
    values.facades = 0;
    values.thermalBridgeKind = 1;
    values.normThermalBridge = 0.125f;
    zone.SetValues(values);
    zone.SetStartTemperature(0, 23.5f);
    zone.SetStartTemperature(1, 18.5f);
    // Linking doesn't touch the values, so the zone keeps its own capacity of 15.5 and the masks
    // above.
    zone.SetDatabaseItem(f.Item(0, "Tunge møbler"));
    zone.SetDatabaseItem(f.Item(18, std::string(kNormSchemes[2].name)));
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Balkong", 12.5f, 0.125f));
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 3.0f, -0.05f));
    AddChild(zone, ElementType::Wall, "A", 40.0f);
    AddChild(zone, ElementType::Roof, "B", 25.0f);
    AddChild(zone, ElementType::Heating, "C");
    return zone;
}

// Items are compared by name and not by pointer, so the two zones may be linked to different
// databases. Names, comments, start temperatures and children of the zones are not compared here.
void ExpectSameInputs(const CZone& expected, const CZone& actual) {
    EXPECT_EQ(actual.GetValues(), expected.GetValues());
    EXPECT_EQ(actual.GetFurnitureItemName(), expected.GetFurnitureItemName());
    EXPECT_EQ(actual.GetOperatingSchemeName(), expected.GetOperatingSchemeName());
    // Keeps the index below in range. On a mismatch it leaves only this function, and the calling
    // test goes on.
    ASSERT_EQ(actual.GetThermalBridges().size(), expected.GetThermalBridges().size());
    for (std::size_t i = 0; i < expected.GetThermalBridges().size(); ++i) {
        const CThermalBridge& a = *actual.GetThermalBridges()[i];
        const CThermalBridge& e = *expected.GetThermalBridges()[i];
        EXPECT_EQ(a.GetName(), e.GetName());
        EXPECT_EQ(a.GetLength(), e.GetLength());
        EXPECT_EQ(a.GetValue(), e.GetValue());
    }
}

} // namespace testing_zone
