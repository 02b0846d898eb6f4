// The zone's data model: defaults by building category, its queries, its database items and
// what it tells the project.
#include "ZoneTestSupport.h"

#include "model/ValidationMessages.h"
#include "reference/Construction.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_zone;

namespace {

// A project child that records the zones it is told of, as the energy-label runs keep them.
class CZoneListener : public CInputPage {
public:
    // Built with the project as parent and the project's document, but it hears of zones only once
    // AddListener has put it among the project's children.
    explicit CZoneListener(CInputPage& project) : CInputPage(project.GetDocument(), &project, ElementType::EnergyMark) {}
    std::vector<std::string> events;
    // The name is read at the moment of the call, so a zone that is named later is recorded as a
    // bare "+".
    void OnZoneAdded(CZone& zone) override { events.push_back("+" + zone.GetNameText()); }
    void OnZoneRemoved(CZone& zone) override { events.push_back("-" + zone.GetNameText()); }
};

CZoneListener& AddListener(CProject& project) {
    return project.AddChild(std::make_unique<CZoneListener>(project), -1);
}

// A null item gives -1, so a missing link can't be mistaken for an item with no users, which gives
// 0.
int UserCount(CDatabaseItem* item) {
    return item != nullptr ? item->GetUserCount() : -1;
}

// Checks what a new zone holds before anything is set on it: part of it depends on the project's
// category, the rest is the same in these four cases.
TEST(Zone, DefaultsFollowTheBuildingCategory) {
    struct Case {
        int category;
        float leakage;
        float startTemperature;
        std::string scheme;
        // Index into kNormSchemes for the expected masks. It is kept apart from the scheme name
        // because the linked item and the masks can come from different schemes, as for category
        // 0.
        std::size_t normScheme;
    };
    const Case cases[] = {
        {0, 2.5f, 19.0f, "Standard driftsdager", 0}, // "Drift alle dager" is not in the database
        {3, 1.5f, 19.0f, "5-dagers uke; ingen ferie", 1},
        {9, 1.5f, 17.0f, "5-dagers uke; 8 uker ferie", 2},
        {12, 1.5f, 19.0f, "5-dagers uke; ingen ferie", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // A new fixture per case, because the user counts below must come from one zone only.
        CZoneFixture f(c.category);
        const CZone& zone = f.AddZone("Sone");
        const CZoneValues& values = zone.GetValues();
        EXPECT_EQ(values.leakageN50, c.leakage);
        EXPECT_EQ(zone.GetStartTemperature(0), c.startTemperature);
        EXPECT_EQ(zone.GetStartTemperature(1), c.startTemperature);
        EXPECT_EQ(zone.GetOperatingSchemeName(), c.scheme);
        EXPECT_EQ(values.monthMasks, kNormSchemes[c.normScheme].masks);
        EXPECT_EQ(values.ownOperatingDays, 0);
        EXPECT_EQ(zone.GetFurnitureItemName(), "Standard varmekapasitet interiør");
        EXPECT_EQ(values.furnitureCapacity, kStandardFurniture);
        EXPECT_EQ(values.volume, 26.0f);
        EXPECT_EQ(values.floorArea, 12.0f);
        EXPECT_EQ(values.normThermalBridge, 0.06f);
        EXPECT_EQ(values.shielding, 1);
        EXPECT_EQ(values.facades, 1);
        // Exactly 1 shows that the zone entered itself once with its item; a link made twice would
        // show here as 2.
        EXPECT_EQ(UserCount(zone.GetFurnitureItem()), 1);
        EXPECT_EQ(UserCount(zone.GetOperatingScheme()), 1);
    }
}

// The masks come from the category's own scheme, not from the item linked in its place, so the
// name and the masks of one zone may disagree.
TEST(Zone, AMissingCategorySchemeLinksTheFirstSchemeButKeepsTheCategoryMasks) {
    DatabaseItemLists lists = StandardLists(false);
    // Gives the first scheme a January mask of 0x3, days 1 and 2, so that its masks can be told
    // from those of the category. It has to happen before the fixture stores the lists.
    static_cast<COperatingScheme&>(*lists[18].front()).SetMonthMask(0, 0x3u);
    CZoneFixture f(3, lists);
    const CZone& zone = f.AddZone("Sone");
    EXPECT_EQ(zone.GetOperatingSchemeName(), "Standard driftsdager");
    EXPECT_EQ(zone.GetValues().monthMasks, kNormSchemes[1].masks);

    // Declared after the fixture and so destroyed before it, while the items it is linked to still
    // exist.
    CZone detached(&f.document, nullptr); // without a project: the first scheme with its masks
    EXPECT_EQ(detached.GetOperatingSchemeName(), "Standard driftsdager");
    EXPECT_EQ(detached.GetValues().monthMasks[0], 0x3u);
    EXPECT_EQ(detached.GetValues().leakageN50, 1.5f);
    // With no project there is no category to ask, and the start is 21 degrees instead of the 19
    // or 17 of the category cases.
    EXPECT_EQ(detached.GetStartTemperature(0), 21.0f);
}

TEST(Zone, WithoutFurnitureItemsTheCapacityIsFourAndValidationAsksForOne) {
    // Declared before the fixture so that it outlives it: the context keeps pointing at these
    // lists, and the zone stays linked to a scheme in them until it is destroyed.
    DatabaseItemLists empty = StandardLists();
    empty[0].clear();
    CZoneFixture f;
    // Must come before AddZone, since a zone picks its items when it is made.
    f.test.Context().State<CDatabaseLists>().PointAt(&empty);
    CZone& zone = f.AddZone("Sone");
    EXPECT_EQ(zone.GetFurnitureItem(), nullptr);
    EXPECT_EQ(zone.GetValues().furnitureCapacity, 4.0f);
    CErrorList errors;
    zone.Validate(errors, 0);
    // Stops the test on an empty list, on which front() would be undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front()->GetMessageId(), ZoneMessage::kNoFurniture.id);
    zone.SetDatabaseItem(nullptr); // no item leaves the zone as it was
    EXPECT_EQ(zone.GetFurnitureItem(), nullptr);
}

TEST(Zone, CreatedWithNameAreaAndVolumeAtTheEnd) {
    CZoneFixture f;
    f.AddZone("Første");
    const CZone& zone = CZone::Create(&f.document, f.project, "Import", 55.5f, 140.0f);
    EXPECT_EQ(ChildNames(f.project), (std::vector<std::string>{"Første", "Import"}));
    EXPECT_EQ(zone.GetValues().floorArea, 55.5f);
    EXPECT_EQ(zone.GetValues().volume, 140.0f);
}

// A set bit takes a day out of operation, bit 0 being day 1. Bits beyond the month's last day must
// not be subtracted, or short months would lose days they don't have.
TEST(Zone, CountOperatingDaysIgnoresBitsPastTheMonthsEnd) {
    struct Case {
        const char* name;
        std::uint32_t mask; // every month
        // Counts from 0 for January; -1 asks for the whole year, and 12 is past the end and gives
        // 0 days.
        int month;
        float days;
    };
    // April has 30 days, so of 0x40000001 only bit 0 counts: 30 - 1 = 29. January's 0x41 is bits 0
    // and 6: 31 - 2 = 29. Day 31 exists in seven months, hence 365 - 7 = 358 for the year.
    const Case cases[] = {
        {"February all set", 0xFFFFFFFFu, 1, 0.0f},
        {"February bits 28 to 31 only", 0xF0000000u, 1, 28.0f},
        {"April bit 30 and day 1", 0x40000001u, 3, 29.0f},
        {"January days 1 and 7", 0x41u, 0, 29.0f},
        {"the year, all set", 0xFFFFFFFFu, -1, 0.0f},
        {"the year, none set", 0u, -1, 365.0f},
        {"the year, day 31 of every month", 0x40000000u, -1, 358.0f},
        {"no month 12", 0u, 12, 0.0f},
    };
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZoneValues values = zone.GetValues();
        values.monthMasks.fill(c.mask);
        zone.SetValues(values);
        EXPECT_EQ(zone.CountOperatingDays(c.month), c.days);
    }
}

// The entered figure is used until the kind is set to 1; from then on the result is the sum of
// length times value over the listed bridges, divided by the floor area.
TEST(Zone, NormalisedThermalBridgeFromTheKindAndTheList) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    CZoneValues values = zone.GetValues();
    values.floorArea = 50.0f;
    values.normThermalBridge = 0.08f;
    zone.SetValues(values);
    EXPECT_EQ(zone.GetNormThermalBridge(), 0.08f);

    values.thermalBridgeKind = 1;
    zone.SetValues(values);
    // The entered 0.08 is still stored but no longer used.
    EXPECT_EQ(zone.GetNormThermalBridge(), 0.0f); // an empty list
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Balkong", 10.0f, 0.2f));
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 5.0f, 0.1f));
    // 10 * 0.2 + 5 * 0.1 = 2.5, spread over 50 of floor area, gives 0.05. The comparison allows
    // for float rounding.
    EXPECT_FLOAT_EQ(zone.GetNormThermalBridge(), 2.5f / 50.0f);

    values.floorArea = 0.0f;
    zone.SetValues(values);
    EXPECT_EQ(zone.GetNormThermalBridge(), 0.0f); // not a division by zero
}

TEST(Zone, AirFlowsAndKeyFiguresOfTheZoneAndItsChildren) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    CZoneValues values = zone.GetValues();
    values.floorArea = 10.0f;
    values.volume = 30.0f;
    values.leakageN50 = 2.0f;
    values.ownFurniture = 1;
    values.furnitureCapacity = 5.0f;
    zone.SetValues(values);
    AddChild(zone, ElementType::Cav, "CAV", 2.0f);
    AddChild(zone, ElementType::Vav, "VAV", 3.0f);
    // The value of 100 is large enough to spoil the sums below if a heating child were ever
    // counted as ventilation.
    AddChild(zone, ElementType::Heating, "Varme", 100.0f); // no ventilation
    EXPECT_EQ(zone.GetMaxAirFlow(), 50.0f);
    // Starts at zero because the zone adds to what is already there.
    std::array<float, 6> flows{};
    zone.AddVentilationAirFlows(flows);
    // The children give their value times 1 to 6, so 2 and 3 together make 5 times 1 to 6.
    EXPECT_EQ(flows, (std::array<float, 6>{5, 10, 15, 20, 25, 30}));

    std::array<float, kKeyFigureCount> figures{};
    zone.AddKeyFigures(figures, {}, 0);
    EXPECT_EQ(figures[4], 10.0f);
    EXPECT_EQ(figures[5], 30.0f);
    EXPECT_FLOAT_EQ(figures[11], 0.6f);
    // Furniture capacity times floor area: 5 * 10 = 50, from the zone's own capacity while
    // ownFurniture is 1.
    EXPECT_EQ(figures[12], 50.0f);
    EXPECT_EQ(figures[13], 60.0f);

    values.ownFurniture = 0; // the item's capacity
    zone.SetValues(values);
    std::array<float, kKeyFigureCount> fromItem{};
    zone.AddKeyFigures(fromItem, {}, 0);
    // The 5.0 still held in the values is passed over, and the linked item's capacity is
    // multiplied by the floor area of 10.
    EXPECT_EQ(fromItem[12], kStandardFurniture * 10.0f);
}

// Shielding is limited to 0 to 2, so 7 becomes 2 and -1 becomes 0. The other three are flags.
TEST(Zone, ClassesAreKeptToTheirRanges) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    CZoneValues values;
    values.shielding = 7;
    values.facades = -3;
    values.thermalBridgeKind = 2;
    values.ownFurniture = 5;
    zone.SetValues(values);
    EXPECT_EQ(zone.GetValues().shielding, 2);
    // A flag that isn't zero becomes 1, even a negative one; limiting -3 to the nearest bound
    // would have given 0.
    EXPECT_EQ(zone.GetValues().facades, 1);
    EXPECT_EQ(zone.GetValues().thermalBridgeKind, 1);
    EXPECT_EQ(zone.GetValues().ownFurniture, 1);
    values.shielding = -1;
    zone.SetValues(values);
    EXPECT_EQ(zone.GetValues().shielding, 0);
}

// Choosing an item, as a user does, moves the zone between user lists and marks the document. A
// replacement offered by the database changes only the zone's pointer.
TEST(Zone, ChosenItemsMoveTheZoneBetweenUserLists) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    CDatabaseItem* standard = f.Item(0, "Standard varmekapasitet interiør");
    CDatabaseItem* heavy = f.Item(0, "Tunge møbler");
    // Cleared before each step that is checked, so that the flag read afterwards belongs to that
    // step alone.
    f.document.SetModifiedFlag(false);
    zone.SetDatabaseItem(heavy);
    EXPECT_EQ(zone.GetFurnitureItem(), heavy);
    EXPECT_EQ(UserCount(standard), 0);
    EXPECT_EQ(UserCount(heavy), 1);
    EXPECT_EQ(zone.GetValues().furnitureCapacity, kStandardFurniture); // the page hands values over
    EXPECT_TRUE(f.document.IsModified());

    CDatabaseItem* scheme = f.Item(18, "Standard driftsdager");
    // Copied before the link is made, to show that linking a scheme leaves the zone's masks alone.
    const CMonthMasks masks = zone.GetValues().monthMasks;
    zone.SetDatabaseItem(scheme);
    EXPECT_EQ(zone.GetOperatingScheme(), scheme);
    EXPECT_EQ(zone.GetValues().monthMasks, masks);

    // An item of a class the zone has no link for: the furniture link stays, yet the document is
    // marked as modified all the same.
    CConstruction construction(0);
    f.document.SetModifiedFlag(false);
    zone.SetDatabaseItem(&construction);
    EXPECT_EQ(zone.GetFurnitureItem(), heavy);
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(database_test::OfferReplacement(zone, construction, *heavy), nullptr);

    CThermalCapInterior replacement; // as the database offers its users the edited items
    f.document.SetModifiedFlag(false);
    // Called outside an offer from the database, so there is no old item to match and the zone
    // declines with null.
    EXPECT_EQ(zone.RebindDatabaseItem(&replacement), nullptr); // it replaces no item
    EXPECT_EQ(database_test::OfferReplacement(zone, replacement, *heavy), &zone);
    EXPECT_EQ(zone.GetFurnitureItem(), &replacement);
    EXPECT_EQ(UserCount(&replacement), 0); // the database moved the users already
    EXPECT_FALSE(f.document.IsModified());
    // Puts the zone back on the database's item. The replacement is a local that is destroyed
    // before the fixture, and the zone would otherwise be left pointing at it.
    database_test::OfferReplacement(zone, *heavy, replacement);
}

TEST(Zone, ADestroyedZoneLeavesItsItems) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    // Fetched first, because the zone can't be asked once it is gone; the items themselves belong
    // to the database and live on.
    CDatabaseItem* furniture = zone.GetFurnitureItem();
    CDatabaseItem* scheme = zone.GetOperatingScheme();
    // The returned owner is dropped, so the zone is destroyed in this statement.
    f.project.RemoveChild(&zone);
    EXPECT_EQ(UserCount(furniture), 0);
    EXPECT_EQ(UserCount(scheme), 0);
}

TEST(Zone, TheProjectLearnsOfZonesAddedRemovedAndRestored) {
    CZoneFixture f;
    CZoneListener& listener = AddListener(f.project);
    // AddZone names the zone after creating it, and here the name is empty anyway, so the listener
    // records "+" without a name.
    CZone& zone = f.AddZone("");
    zone.SetName("A");
    CInputPage& measure = testing_model::AddElement(f.project, ElementType::Measure, "Tiltak");
    CZone::Create(&f.document, measure, -1); // a measure's copy is no zone of the building
    CZone::Create(nullptr, f.project, -1);   // nor is one without a document
    f.document.HoldDeleted(zone);
    zone.Delete();
    zone.Undelete();
    // Three events and no more: the zone under the measure and the one without a document left no
    // trace. Removal and restoring use the name given since, "A".
    EXPECT_EQ(listener.events, (std::vector<std::string>{"+", "-A", "+A"}));
}

// The project tells the children it has when a zone comes: one that came after another zone, and
// none that left. Zones and what they hold are never told.
TEST(Zone, TheProjectTellsTheChildrenItHasNowOfEachZone) {
    CZoneFixture f;
    // Zones made with their names, so that the listeners tell them apart.
    const auto addZone = [&f](const char* name) -> CZone& { return CZone::Create(&f.document, f.project, name, 10, 25); };
    CZoneListener& first = AddListener(f.project);
    addZone("A");
    CZoneListener& second = AddListener(f.project);
    // Has the project as its parent when built but is then added to a zone, so it shows that only
    // the project's direct children are told.
    auto held = std::make_unique<CZoneListener>(f.project);
    CZoneListener& inZone = addZone("B").AddChild(std::move(held), -1);
    // Ownership is kept so that the removed listener's events can still be read after "C" is
    // added.
    const std::unique_ptr<CInputPage> gone = f.project.RemoveChild(&first);
    addZone("C");
    EXPECT_EQ(static_cast<const CZoneListener&>(*gone).events, (std::vector<std::string>{"+A", "+B"}));
    // This listener joined after "A" and was not told of it afterwards.
    EXPECT_EQ(second.events, (std::vector<std::string>{"+B", "+C"}));
    EXPECT_TRUE(inZone.events.empty());
}

TEST(Zone, StartTemperaturesAreSetForTheirRun) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    f.document.SetModifiedFlag(false);
    zone.SetStartTemperature(0, 24.0f);
    EXPECT_TRUE(f.document.IsModified());
    zone.SetStartTemperature(1, 16.0f);
    // Read again after the second run's value was set, to show that the two runs don't share one
    // value.
    EXPECT_EQ(zone.GetStartTemperature(0), 24.0f);
    EXPECT_EQ(zone.GetStartTemperature(1), 16.0f);
}

TEST(Zone, StandardValuesTakeTheCategorysShieldingAndOperatingDays) {
    CZoneFixture f(9);
    // Starts from a zone whose shielding, facades, operating days and masks differ from the
    // standard, so the checks can't pass on defaults left in place.
    CZone& zone = FilledZone(f, "Sone");
    zone.SetStandardValues();
    const CZoneValues& values = zone.GetValues();
    EXPECT_EQ(values.shielding, 1);
    EXPECT_EQ(values.facades, 1);
    EXPECT_EQ(values.ownOperatingDays, 0);
    EXPECT_EQ(values.monthMasks, kNormSchemes[2].masks);
    EXPECT_EQ(zone.GetOperatingSchemeName(), "5-dagers uke; 8 uker ferie");
    // The filled zone's own 3.25, where a new zone of this category would have 1.5.
    EXPECT_EQ(values.leakageN50, 3.25f); // untouched
    EXPECT_EQ(values.ownFurniture, 1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
