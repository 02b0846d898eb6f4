// The zone's part of the project document: the current layout byte for byte, round trips with
// the database items, the older layout, and the older programs' record with its conversions.
#include "ZoneTestSupport.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_zone;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The zone stored with its class tag, as its project stores it.
Bytes Store(CZone& zone) {
    CArchive ar;
    ar.WriteObject(&zone);
    return ar.GetBytes();
}

// A zone read from `bytes` with the context of `f`, which must use every byte, appended to the
// project of `f`.
CZone& Load(CZoneFixture& f, const Bytes& bytes) {
    // The registry decides which class tags the archive can turn into objects.
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    // The context has to be in place before reading, because the furniture item and the operating
    // scheme are looked up in its database.
    ar.SetContext(&f.test.Context());
    std::unique_ptr<CObject> object = ar.ReadObject(&CZone::runtimeClass);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    // ReadObject was asked for a CZone, which is what makes the static_cast valid. Ownership
    // passes from the archive's pointer to the project, so the returned reference lives only as
    // long as `f`.
    auto& zone = f.project.AddChild(std::unique_ptr<CZone>(static_cast<CZone*>(object.release())), -1);
    zone.SetDocument(&f.document);
    return zone;
}

// The zone's own fields as the older layout stores them after the thermal bridges, with one
// start temperature at the marker's place; the items are those of the default lists.
Bytes OlderLayout(float startTemperature, std::int32_t shielding) {
    CArchive ar;
    CZone zone;
    zone.SetName("Gammel");
    // The qualified call writes the base page's part alone. A plain Serialize would write the zone
    // in its current layout instead.
    zone.CInputPage::Serialize(ar);
    ar.WriteCount(0);
    // Leakage, volume, floor area, thermal bridge, furniture capacity and the own-furniture flag,
    // then the start temperature. The current layout has -100 in that last place, so any other
    // number there, such as 19, identifies the older layout.
    ar << 2.0f << 90.0f << 30.0f << 0.07f << 6.0f << std::int32_t{1} << startTemperature;
    // Shielding, facades, thermal-bridge kind and the flag for own operating days, which is set
    // here.
    ar << shielding << std::int32_t{0} << std::int32_t{0} << std::int32_t{1};
    // Each month's mask is its own index, so a mask read into the wrong month would show: month 11
    // must read back as 11.
    for (std::uint32_t month = 0; month < 12; ++month) {
        ar << month;
    }
    CDatabase::WritePlaceholderItem(ar, std::make_unique<CThermalCapInterior>());
    CDatabase::WritePlaceholderItem(ar, std::make_unique<COperatingScheme>());
    return ar.GetBytes();
}

// The base page and the two items are written by their own Serialize. The zone's fields between
// them are spelled out as bytes, so a change in their order, width or default values fails here
// even when writing and reading still agree with each other.
TEST(ZoneArchive, CurrentLayoutIsByteExact) {
    CZoneFixture f;
    CZone& zone = f.AddZone("S");
    zone.SetStartTemperature(0, 20.0f);
    zone.SetStartTemperature(1, 18.0f);
    CArchive ar;
    // Serialize called directly writes no class tag, unlike WriteObject in Store.
    zone.Serialize(ar);

    CArchive expected;
    zone.CInputPage::Serialize(expected);
    // Numbers are stored with the lowest byte first: 1.5 is 0x3FC00000 and appears as 00 00 C0 3F.
    const Bytes own{
        0x00, 0x00,             // no thermal bridges
        0x00, 0x00, 0xC0, 0x3F, // n50 1.5
        0x00, 0x00, 0xD0, 0x41, // volume 26
        0x00, 0x00, 0x40, 0x41, // floor area 12
        0x8F, 0xC2, 0x75, 0x3D, // normalised thermal bridge 0.06
        0x00, 0x00, 0x00, 0x41, // furniture 8
        0x00, 0x00, 0x00, 0x00, // not own furniture
        0x00, 0x00, 0xC8, 0xC2, // the marker -100
        0x00, 0x00, 0xA0, 0x41, // summer 20
        0x00, 0x00, 0x90, 0x41, // winter 18
        0x01, 0x00, 0x00, 0x00, // shielding
        0x01, 0x00, 0x00, 0x00, // facades
        0x00, 0x00, 0x00, 0x00, // thermal-bridge kind
        0x00, 0x00, 0x00, 0x00, // not own operating days
    };
    expected.WriteRaw(own.data(), own.size());
    // A new zone's masks are those of the second norm scheme, stored even though the flag for own
    // operating days is off.
    for (const std::uint32_t mask : kNormSchemes[1].masks) {
        expected << mask;
    }
    zone.GetFurnitureItem()->Serialize(expected);
    zone.GetOperatingScheme()->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());
}

TEST(ZoneArchive, AStoredZoneReadsBackWithItsItemsChildrenAndBridges) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CZoneValues values = zone.GetValues();
    values.monthMasks[5] = 0x80000000u; // bits past the month's end are kept as they are
    // With the flag off the zone relies on its database item, so the item has to be found again on
    // reading.
    values.ownFurniture = 0;
    zone.SetValues(values);
    zone.SetGbXmlZoneRef("aim0012");
    zone.SetStartTemperature(0, -100.0f); // the marker's value, stored after the marker
    const Bytes bytes = Store(zone);

    // The second fixture has its own database. The item of the read zone must be the entry in the
    // list of `g`, found again there and counted as used once.
    CZoneFixture g;
    CZone& read = Load(g, bytes);
    ExpectSameInputs(zone, read);
    EXPECT_EQ(read.GetFurnitureItem(), g.Item(0, "Tunge møbler"));
    EXPECT_EQ(read.GetFurnitureItem()->GetUserCount(), 1);
    EXPECT_EQ(read.GetStartTemperature(0), -100.0f);
    EXPECT_EQ(read.GetStartTemperature(1), 18.5f);
    EXPECT_EQ(read.GetComment(), zone.GetComment());
    // The reference was set on the stored zone but is not part of the record, so it comes back
    // empty.
    EXPECT_EQ(read.GetGbXmlZoneRef(), "");
    EXPECT_EQ(ChildNames(read), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(read.GetChildren()[0]->GetParent(), &read);
    EXPECT_EQ(static_cast<const CZoneChild&>(*read.GetChildren()[1]).value, 25.0f);
    // Storing the read zone again must give the same bytes, which also covers stored fields that
    // no line above compares.
    EXPECT_EQ(Store(read), bytes);
}

TEST(ZoneArchive, TheOlderLayoutHasOneStartTemperature) {
    CZoneFixture f;
    const Bytes bytes = OlderLayout(19.0f, 1);
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    CZone zone;
    zone.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    // The single stored temperature is used for both summer (0) and winter (1).
    EXPECT_EQ(zone.GetStartTemperature(0), 19.0f);
    EXPECT_EQ(zone.GetStartTemperature(1), 19.0f);
    EXPECT_EQ(zone.GetNameText(), "Gammel");
    EXPECT_EQ(zone.GetValues().volume, 90.0f);
    EXPECT_EQ(zone.GetValues().ownOperatingDays, 1);
    EXPECT_EQ(zone.GetValues().monthMasks[11], 11u);
    EXPECT_EQ(zone.GetFurnitureItem(), nullptr); // the placeholder
    EXPECT_EQ(zone.GetOperatingScheme(), nullptr);
}

// A shielding class is limited to 0-2 on reading: -5 becomes 0, while 3 and 1000 become 2. The
// load itself goes on.
TEST(ZoneArchive, StoredClassesOutsideTheirRangesAreKeptToThem) {
    const CClassRegistry registry = Registry();
    for (const std::int32_t shielding : {-5, 3, 1000}) {
        SCOPED_TRACE(shielding);
        const Bytes bytes = OlderLayout(19.0f, shielding);
        CArchive ar(bytes, registry);
        CZone zone;
        zone.Serialize(ar); // without a context: no database, the item records are read and dropped
        EXPECT_EQ(zone.GetValues().shielding, shielding < 0 ? 0 : 2);
    }
}

TEST(ZoneArchive, AZoneWithoutItemsStoresPlaceholdersAndReadsBackWithoutItems) {
    // Declared before the fixture, so the lists outlive the context that is pointed at them.
    DatabaseItemLists empty = StandardLists();
    // Lists 0 and 18 are those the zone takes its default furniture item and operating scheme
    // from. With both empty, a new zone has neither.
    empty[0].clear();
    empty[18].clear();
    CZoneFixture f;
    f.test.Context().State<CDatabaseLists>().PointAt(&empty);
    CZone& zone = f.AddZone("Uten");
    const Bytes bytes = Store(zone);
    // This fixture's lists are left as they are, so the missing items come from the stored
    // placeholders and not from an empty database.
    CZoneFixture g;
    const CZone& read = Load(g, bytes);
    EXPECT_EQ(read.GetFurnitureItem(), nullptr);
    EXPECT_EQ(read.GetOperatingScheme(), nullptr);
}

TEST(ZoneArchive, CutFilesStopTheLoad) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    const Bytes whole = Store(zone);
    const CClassRegistry registry = Registry();
    // One byte short, half the record, and 40 bytes. The fixed fields and month masks alone take
    // 102 bytes, so 40 is a true cut as well.
    for (const std::size_t cut : {whole.size() - 1, whole.size() / 2, std::size_t{40}}) {
        SCOPED_TRACE(cut);
        const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        CArchive ar(bytes, registry);
        ar.SetContext(&f.test.Context());
        // A cut record must throw and not hand back a zone that is only partly filled.
        EXPECT_THROW(ar.ReadObject(&CZone::runtimeClass), CArchiveException);
    }
}

CMonthMasks Every(std::uint32_t mask) {
    CMonthMasks masks;
    masks.fill(mask);
    return masks;
}

std::unique_ptr<CInputPage> Replacement(int type, int id, const std::string& name) {
    // Built without a parent: the load puts it into the tree at the place of the child that has
    // the same id.
    std::unique_ptr<CZoneChild> element = MakeChild(type, nullptr, nullptr);
    element->SetIdForTest(id);
    element->SetName(name);
    return element;
}

// The older programs' zone record with its children.
struct CLegacyRecord {
    // Divided by 0.07 this gives a leakage number of 3.0.
    float infiltration = 0.21f;
    std::int32_t ownFurniture = 0;
    std::int32_t defaultLeakage = 0;
    std::int32_t ownOperatingDays = 0;

    Bytes Write(const std::vector<CInputPage*>& children) const {
        CArchive ar;
        ar << "Stue" << std::int32_t{42};
        ar.WriteCount(children.size());
        for (const CInputPage* child : children) {
            ar.WriteObject(child);
        }
        // 40 is the floor area that per-m² conversions divide by, 5 the record's own furniture
        // capacity and 20 its only start temperature.
        ar << infiltration << 120.0f << 40.0f << 5.0f << ownFurniture << defaultLeakage << 20.0f;
        ar << std::int32_t{7} << 1.0f << 2.0f << 3.0f << ownOperatingDays;
        for (int month = 0; month < 12; ++month) {
            // The record's own masks (0x1) differ from those of its scheme below (0x60), just as
            // its own furniture capacity of 5 differs from the item's 9. The tests can thus tell
            // which source was used.
            ar << std::uint32_t{0x1u};
        }
        ar << "Møbler" << 9.0f << "Annet" << 4.0f << 5.0f << "Kontortid";
        for (int month = 0; month < 12; ++month) {
            ar << std::uint32_t{0x60u};
        }
        return ar.GetBytes();
    }
};

// Runs the zone's normal Serialize with the import state set, so that the bytes are read as the
// older programs' record.
class ZoneLegacy : public ::testing::Test {
protected:
    void SetUp() override { f.test.Context().State<COlderProgramImport>().briFile = 1; }

    CZone& Read(const Bytes& bytes) {
        const CClassRegistry registry = Registry();
        CArchive ar(bytes, registry);
        ar.SetContext(&f.test.Context());
        // The record has no class tag, so the zone is made here and reads itself. It joins the
        // project only after the whole record has been used.
        auto zone = std::make_unique<CZone>();
        zone->Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
        return f.project.AddChild(std::move(zone), -1);
    }

    CZoneFixture f{0};
    // Writing leaves these children with `source`. The zone that is read gets new objects of its
    // own.
    CZone source; // holds the children that are written into records
};

TEST_F(ZoneLegacy, TheRecordIsConvertedToTheZonesOwnValues) {
    CZoneChild& cav = AddChild(source, ElementType::Cav, "CAV");
    AddChild(source, ElementType::Wall, "Vegg");
    CZone& zone = Read(CLegacyRecord{}.Write({&cav, source.GetChildren()[1].get()}));
    EXPECT_EQ(zone.GetNameText(), "Stue");
    EXPECT_EQ(zone.GetId(), 42);
    EXPECT_NEAR(zone.GetValues().leakageN50, 3.0f, 1e-5f);
    EXPECT_EQ(zone.GetComment(), "\r\n<Importmelding: Lekkasjetallet er satt etter infiltrasjonsdata i importfilen>");
    EXPECT_EQ(zone.GetStartTemperature(0), 20.0f);
    EXPECT_EQ(zone.GetStartTemperature(1), 20.0f);
    // The record's flag was 0, but the older item's capacity is carried over as the zone's own
    // value, so the flag comes out as 1. The same happens to the scheme's masks below.
    EXPECT_EQ(zone.GetValues().ownFurniture, 1);
    EXPECT_EQ(zone.GetValues().furnitureCapacity, 9.0f); // the older program's item
    EXPECT_EQ(zone.GetValues().ownOperatingDays, 1);
    EXPECT_EQ(zone.GetValues().monthMasks, Every(0x60u)); // the older program's scheme
    EXPECT_EQ(zone.GetFurnitureItemName(), "Standard varmekapasitet interiør");
    EXPECT_EQ(zone.GetOperatingSchemeName(), "Standard driftsdager");
    EXPECT_EQ(ChildNames(zone), (std::vector<std::string>{"CAV", "Vegg"}));
    const auto& readCav = static_cast<const CZoneChild&>(*zone.GetChildren()[0]);
    EXPECT_EQ(readCav.GetParent(), &zone);
    // The load tells the coil to divide by the floor area of 40 m². The wall has nothing given per
    // m², and its divisor stays 0.
    EXPECT_EQ(readCav.divisor, 40.0f); // coil capacities per m²
    EXPECT_EQ(static_cast<const CZoneChild&>(*zone.GetChildren()[1]).divisor, 0.0f);
}

TEST_F(ZoneLegacy, OwnValuesOfTheRecordAndTheDefaultLeakage) {
    CLegacyRecord record;
    // With both flags set the record's own values win: capacity 5 instead of the item's 9, and
    // masks 0x1 instead of the scheme's 0x60.
    record.ownFurniture = 1;
    record.ownOperatingDays = 1;
    // This flag makes the load ignore the rate of 0.21, which would have given 3.0.
    record.defaultLeakage = 1;
    CZone& zone = Read(record.Write({}));
    EXPECT_EQ(zone.GetValues().leakageN50, 1.5f); // the default of a zone the archive makes
    EXPECT_EQ(zone.GetComment(),
              "\r\n<Importmelding: Bruker standardverdi for lekkasjetall (LBL-modell støttes ikke i TERVAK)>");
    EXPECT_EQ(zone.GetValues().furnitureCapacity, 5.0f);
    EXPECT_EQ(zone.GetValues().monthMasks[0], 0x1u);
}

// The leakage number is the rate divided by 0.07: a rate near the largest float has none.
TEST_F(ZoneLegacy, AnInfiltrationRateWithoutALeakageNumberStopsTheLoad) {
    CLegacyRecord record;
    // -3.0e38 / 0.07 is about -4.3e39, beyond the float range, whose limit is about 3.4e38.
    record.infiltration = -3.0e38f;
    const CClassRegistry registry = Registry();
    const Bytes bytes = record.Write({});
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    CZone zone;
    EXPECT_THROW(zone.Serialize(ar), CArchiveException);
    // The record begins with the name "Stue", yet the zone that failed to load has not taken it.
    EXPECT_EQ(zone.GetNameText(), "");
}

// Covers a direct child (11), a window inside a wall (13) and an id that nothing in the record has
// (99).
TEST_F(ZoneLegacy, ReplacementsTakeThePlaceOfTheChildWithTheirId) {
    CZoneChild& gains = AddChild(source, ElementType::IntGain, "Gammel internlast");
    gains.SetIdForTest(11);
    CZoneChild& wall = AddChild(source, ElementType::Wall, "Vegg");
    wall.SetIdForTest(12);
    AddChild(wall, ElementType::Window, "Glassdør").SetIdForTest(13);
    const Bytes bytes = CLegacyRecord{}.Write({&gains, &wall});
    auto& replacements = f.test.Context().State<COlderProgramImport>().replacements;
    replacements.push_back(Replacement(ElementType::IntGain, 11, "Internlast"));
    replacements.push_back(Replacement(ElementType::Window, 13, "Vindu"));
    replacements.push_back(Replacement(ElementType::Window, 99, "Uten plass"));

    CZone& zone = Read(bytes);
    // Also the replacement without a place is removed from the list, so none is left over for a
    // later zone.
    EXPECT_TRUE(replacements.empty());
    EXPECT_EQ(ChildNames(zone), (std::vector<std::string>{"Internlast", "Vegg"}));
    EXPECT_EQ(zone.GetChildren()[0]->GetParent(), &zone);
    // The per-m² conversion reaches the replacement and not just the child that was read.
    EXPECT_EQ(static_cast<const CZoneChild&>(*zone.GetChildren()[0]).divisor, 40.0f); // gains per m²
    EXPECT_EQ(ChildNames(*zone.GetChildren()[1]), std::vector<std::string>{"Vindu"});
}

} // namespace

} // namespace TERVAK_TEST_UNIT
