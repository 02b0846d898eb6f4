// The item classes: defaults, stored values, comparison, the lists of the types, name checks.
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/DatabaseLists.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/OperatingScheme.h"
#include "reference/Person.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

// Tests what the item classes store, how they compare, which list a type belongs to and when a
// name is free. Store writes an item into a fresh archive and returns the bytes, which the tests
// compare with hand-built ones or read back through a second archive made from them. The tables of
// cases run in loops, where SCOPED_TRACE names the failing row. The name checks at the end share a
// fixture that fills a few lists and makes them reachable through the test context.
Bytes Store(CDatabaseItem& item) {
    CArchive ar;
    item.Serialize(ar);
    return ar.GetBytes();
}

std::vector<float> Repeated(std::initializer_list<float> values, int times) {
    std::vector<float> repeated;
    for (int i = 0; i < times; ++i) {
        repeated.insert(repeated.end(), values);
    }
    return repeated;
}

TEST(DatabaseItemClasses, DefaultItemOfEveryListHasItsNameAndStoredValues) {
    struct Case {
        const char* name;
        std::vector<float> floats;        // after the common part
        std::optional<std::int32_t> type; // after the floats
    };
    const std::vector<float> uValue{0.25f};
    const std::vector<float> layer{18.0f};
    // The row number is the list index, so the rows must stay in list order. List 9 expects type
    // 6, although type 3 belongs to that list as well.
    const Case cases[kDatabaseListCount] = {
        {"Standard varmekapasitet interiør", {8.0f}, {}},
        {"Standard akkumulerende sjikt", layer, 0},
        {"Standard akkumulerende sjikt", layer, 1},
        {"Standard akkumulerende sjikt", layer, 2},
        {"Standard konstruksjon", uValue, 0},
        {"Standard konstruksjon", uValue, 1},
        {"Standard konstruksjon", uValue, 2},
        {"Standard konstruksjon", uValue, 4},
        {"Standard konstruksjon", uValue, 5},
        {"Standard konstruksjon", uValue, 6},
        {"Standard ytterdør", {1.9f}, {}},
        {"Standard vindusrute", {1.2f}, {}},
        {"Standard karm/ramme vindu", {1.1f, 0.2f}, {}},
        {"Standard konstant solskjerming", Repeated({0.75f}, 12), {}},
        {"Standard variabel solskjerming", Repeated({0.5f, 0.75f}, 12), {}},
        {"Standard varmeavgivelse personer", {100.0f, 60.0f, 0.6f, 1.0f, 80.0f, 40.0f, 1.0f, 1.0f}, {}},
        {"Standard kantisolasjon", {5.0f, 0.05f}, {}}, // the thickness first
        {"Standard varmekap./varmeledn. grunn", {556.0f, 2.0f}, {}},
        {"Standard driftsdager", Repeated({0.0f}, 12), {}}, // 48 zero bytes
        {"Standard uoppvarmet sone", {0.8f}, {}},
    };
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        SCOPED_TRACE(listIndex);
        const Case& c = cases[listIndex];
        const std::unique_ptr<CDatabaseItem> item = MakeDefaultItem(listIndex);
        // Compares addresses, so the item must report the very class object that the list names,
        // not one with equal contents.
        EXPECT_EQ(item->GetRuntimeClass(), &GetListClass(listIndex));
        EXPECT_EQ(item->GetListIndex(), listIndex);
        EXPECT_EQ(item->GetName(), c.name);
        EXPECT_EQ(item->GetProtected(), 0);

        // Copying into a plain CDatabaseItem cuts off the derived part, so its Serialize writes
        // just the name and the protected flag. The values of the row are then appended to the
        // same archive, which makes the expected bytes independent of the derived class's own
        // Serialize.
        CDatabaseItem common(*item);
        CArchive expected;
        common.Serialize(expected);
        for (float value : c.floats) {
            expected << value;
        }
        // Asks whether the row has a type, not whether it is nonzero: list 1 has type 0 and still
        // expects four more bytes.
        if (c.type) {
            expected << *c.type;
        }
        EXPECT_EQ(Store(*item), expected.GetBytes());
    }
}

TEST(DatabaseItemClasses, ItemCreatedForLoadingTakesTheStoredValuesAndType) {
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        SCOPED_TRACE(listIndex);
        const std::unique_ptr<CDatabaseItem> stored = MakeDefaultItem(listIndex);
        stored->SetName("Lagret");
        // Set to 1 because a default item has 0; a loader that skipped the flag would otherwise go
        // unnoticed.
        stored->SetProtected(1);
        const Bytes bytes = Store(*stored);

        const std::unique_ptr<CDatabaseItem> loaded = LoadingTemporary(listIndex);
        const CClassRegistry registry;
        CArchive ar(bytes, registry);
        loaded->Serialize(ar);
        // Reading must use up exactly what storing wrote. In an archive with several items, a
        // leftover byte would shift everything read after it.
        EXPECT_EQ(ar.BytesLeft(), 0u);
        EXPECT_FALSE(loaded->IsDifferent(*stored));
        EXPECT_EQ(loaded->GetListIndex(), listIndex);
        // Checked separately, since IsDifferent ignores the protected flag.
        EXPECT_EQ(loaded->GetProtected(), 1);
    }
    // The loop above stores default values, which a loader could match by leaving its own defaults
    // alone. Here both values differ from the defaults 5 and 0.05 and from each other, so skipped
    // or swapped fields show.
    CEdgeInsulation insulation;
    insulation.SetThickness(12.5f);
    insulation.SetConductivity(0.035f);
    const Bytes bytes = Store(insulation);
    CEdgeInsulation loaded;
    const CClassRegistry registry;
    CArchive ar(bytes, registry);
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.GetThickness(), 12.5f);
    EXPECT_EQ(loaded.GetConductivity(), 0.035f);
}

TEST(DatabaseItemClasses, DifferenceIsClassNameAndTheComparedValues) {
    struct Case {
        const char* what;
        std::unique_ptr<CDatabaseItem> a;
        std::unique_ptr<CDatabaseItem> b;
        bool different;
    };
    auto divider = [](std::int32_t type) { return std::make_unique<CConstruction>(type); };
    auto frame = std::make_unique<CWindowFrame>();
    frame->SetEdgePsi(0.21f);
    auto december = std::make_unique<CConstShading>();
    // Months count from 0, so 11 is December, the last of the twelve values; a comparison that
    // stopped one month early would miss it.
    december->SetSolarFactor(11, 0.7f);
    auto holiday = std::make_unique<COperatingScheme>();
    holiday->SetMonthMask(4, 1u << 16);
    auto winterClothing = std::make_unique<CPerson>();
    // The default winter values are 80, 40, 1 and 1, so just the third one changes.
    winterClothing->SetWinter(CPersonValues{80.0f, 40.0f, 1.2f, 1.0f});
    auto protectedItem = std::make_unique<CDoorType>();
    protectedItem->SetProtected(1);
    // Given the door's name and its default U-value of 1.9, the glazing differs from the door in
    // class alone.
    auto glazing = std::make_unique<CWindowType>();
    glazing->SetName("Dør");
    glazing->SetUValue(1.9f);
    auto door = std::make_unique<CDoorType>();
    door->SetName("Dør");
    // Types 3 and 6 count as equal because both belong to list 9, while layer types 0 and 1 belong
    // to lists 1 and 2 and make the items different.
    Case cases[] = {
        {"floor divider sides 3 and 6", divider(3), divider(6), false},
        {"layer types", std::make_unique<CAccLayer>(0), std::make_unique<CAccLayer>(1), true},
        {"frame edge value alone", std::make_unique<CWindowFrame>(), std::move(frame), true},
        {"December alone", std::make_unique<CConstShading>(), std::move(december), true},
        {"one holiday", std::make_unique<COperatingScheme>(), std::move(holiday), true},
        {"winter clothing", std::make_unique<CPerson>(), std::move(winterClothing), true},
        {"protected flag alone", std::make_unique<CDoorType>(), std::move(protectedItem), false},
        {"glazing and door", std::move(glazing), std::move(door), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a->IsDifferent(*c.b), c.different);
        // The comparison must give the same answer from either side, including between two
        // classes.
        EXPECT_EQ(c.b->IsDifferent(*c.a), c.different);
    }
}

TEST(DatabaseItemClasses, StoredTypeWithoutAListIsRefused) {
    struct Case {
        const char* what;
        std::unique_ptr<CDatabaseItem> stored;
        std::unique_ptr<CDatabaseItem> loading;
    };
    Case cases[] = {
        {"construction type 7", std::make_unique<CConstruction>(7), std::make_unique<CConstruction>()},
        {"construction type -1", std::make_unique<CConstruction>(-1), std::make_unique<CConstruction>()},
        {"layer type 3", std::make_unique<CAccLayer>(3), std::make_unique<CAccLayer>()},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Storing accepts a type that has no list; the refusal comes on loading. Store stays
        // outside EXPECT_THROW so that an exception thrown while writing cannot pass for the
        // expected one.
        const Bytes bytes = Store(*c.stored);
        const CClassRegistry registry;
        CArchive ar(bytes, registry);
        EXPECT_THROW(c.loading->Serialize(ar), CArchiveException);
    }
}

TEST(DatabaseItemClasses, ConstructionAndLayerTypesMapToTheirLists) {
    // Indexed by type, with the list as value. The order is not plain counting: type 3 goes to
    // list 9, which it shares with type 6, and types 4 and 5 go to lists 7 and 8.
    const int constructionLists[] = {4, 5, 6, 9, 7, 8, 9};
    const int layerLists[] = {1, 2, 3};
    DatabaseItemLists lists;
    CDatabaseLists table;
    table.PointAt(&lists);
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(ConstructionTypeList(type), constructionLists[type]);
        EXPECT_EQ(table.GetConstructionList(type), &lists[static_cast<std::size_t>(constructionLists[type])]);
        EXPECT_EQ(CConstruction(type).GetListIndex(), constructionLists[type]);
    }
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(LayerTypeList(type), layerLists[type]);
        EXPECT_EQ(table.GetLayerList(type), &lists[static_cast<std::size_t>(layerLists[type])]);
    }
    // 7 and -1 lie just outside the valid types. The type functions answer -1 for them, and the
    // table turns a missing list into a null pointer, as it does for list 20, one past the last.
    EXPECT_EQ(ConstructionTypeList(7), -1);
    EXPECT_EQ(LayerTypeList(-1), -1);
    EXPECT_EQ(table.GetConstructionList(-1), nullptr);
    EXPECT_EQ(table.GetList(20), nullptr);
    // A table not yet pointed at lists gives null even for a valid index.
    EXPECT_EQ(CDatabaseLists().GetList(0), nullptr);
}

// Puts one item in list 9 and two in list 4, without the default items. The tests pick items by
// position, so the order of the AddConstruction calls matters: "Bindingsverk" is lists[4][0] and
// "Tegl" is lists[4][1].
class ItemNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.Context().State<CDatabaseLists>().PointAt(&lists);
        AddConstruction(9, "Bjelkelag", 6);
        AddConstruction(4, "Bindingsverk", 0);
        AddConstruction(4, "Tegl", 0);
    }
    // The list owns the item, and the returned reference stays valid when the list grows, since
    // the vector moves just the pointers. The caller must pass a type that belongs to listIndex;
    // nothing here checks it.
    CDatabaseItem& AddConstruction(int listIndex, const std::string& name, std::int32_t type) {
        auto item = std::make_unique<CConstruction>(type);
        item->SetName(name);
        return *lists[static_cast<std::size_t>(listIndex)].emplace_back(std::move(item));
    }
    bool IsUnique(const CDatabaseItem& item, const std::string& name) {
        return item.IsNameUnique(name, test.Context());
    }

    CTestContext test;
    DatabaseItemLists lists;
};

TEST_F(ItemNameTest, NameMustNotBeTakenByAnotherItemOfTheSameList) {
    const CDatabaseItem& brick = *lists[4][1];
    EXPECT_TRUE(IsUnique(brick, "Tegl"));         // its own name
    EXPECT_TRUE(IsUnique(brick, "bindingsverk")); // letter case counts
    EXPECT_TRUE(IsUnique(brick, "Bjelkelag"));    // another list
    // Has to come before the refused name, which puts its message in the same box. Accepted names
    // leave it empty.
    EXPECT_TRUE(Messages(test.MessageBox()).empty());
    EXPECT_FALSE(IsUnique(brick, "Bindingsverk"));
    EXPECT_EQ(Messages(test.MessageBox()), std::vector<std::string>{"Dette navnet er allerede brukt."});
}

TEST_F(ItemNameTest, BothSidesOfAFloorDividerShareOneList) {
    // This item is in no list itself. Its type 3 leads to list 9, where the name is held by an
    // item of type 6.
    const CConstruction ceilingSide(3);
    EXPECT_FALSE(IsUnique(ceilingSide, "Bjelkelag"));
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

TEST_F(ItemNameTest, PlaceholderNameIsNeverFree) {
    EXPECT_FALSE(IsUnique(*lists[4][0], "Standard_database_element"));
    EXPECT_EQ(Messages(test.MessageBox()), std::vector<std::string>{"Dette navnet er allerede brukt."});
    const CDatabaseItem base;
    EXPECT_FALSE(IsUnique(base, "Noe helt nytt")); // the base has no list
    // Still the one message from the placeholder name: an item without a list is refused silently.
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
