// Every link of every element kind to a component-database item, in a table written apart from the
// elements' own list of their links: each link holds an item of its own, and keeps it, with the
// element as its one user, through each kind of saved database edit, a save and a reopen; the
// element leaves it when it goes. A measure in force keeps the element a user of its own items.
#include "envelope/Cellar.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/OperatingScheme.h"
#include "reference/Person.h"
#include "reference/ThermalCapInterior.h"
#include "reference/UnheatedZone.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "services/Persons.h"

#include "DatabaseSessionFixture.h"

#include <functional>
#include <set>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

template <class T> bool Is(const CInputPage& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}
template <class T> T& As(CInputPage& element) {
    return dynamic_cast<T&>(element);
}

CConstructionData DataOf(CInputPage& element) {
    CConstructionData data;
    As<CConstrPage>(element).GetConstructionData(data);
    return data;
}

// As a page gives the element the item the user chose.
void Choose(CInputPage& element, CDatabaseItem& item) {
    element.SetDatabaseItem(&item);
}

// The page gives the other side's layer to the twin, or to the pending layer of a side without one.
void ChooseOtherSide(CInputPage& element, CDatabaseItem& item) {
    auto& side = As<CZoneConnection>(element);
    CZoneConnection::CLayerSide other = side.GetTwinLayerSide();
    other.layer = dynamic_cast<CAccLayer*>(&item);
    side.SetTwinLayerSide(other);
}

// A kind of link: the elements that have it, its list, the item it holds and how a page sets it.
struct CLink {
    const char* name;
    std::function<bool(const CInputPage&)> has;
    std::function<int(CInputPage&)> list;
    std::function<CDatabaseItem*(CInputPage&)> held;
    std::function<void(CInputPage&, CDatabaseItem&)> choose = &Choose;
    // Whether the project file stores the item; a side without twin (a measure's copy) reads its
    // pending layer back as its list's first.
    std::function<bool(CInputPage&)> stored = [](CInputPage&) { return true; };
};

bool HasTwin(CInputPage& element) {
    return As<CZoneConnection>(element).GetTwin() != nullptr;
}

constexpr int kGroundList = 17;
constexpr int kUnheatedZoneList = 19;
constexpr int kWindowTypeList = 11;

const CLink kLinks[] = {
    {"lag", &Is<CConstrPage>, [](CInputPage& e) { return LayerTypeList(As<CConstrPage>(e).GetLayerKind()); },
     [](CInputPage& e) -> CDatabaseItem* { return DataOf(e).layer; }},
    {"konstruksjon", &Is<CConstrPage>,
     [](CInputPage& e) { return ConstructionTypeList(As<CConstrPage>(e).GetConstructionType()); },
     [](CInputPage& e) -> CDatabaseItem* { return DataOf(e).construction; }},
    {"grunn under gulv", &Is<CFloor>, [](CInputPage&) { return kGroundList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CFloor>(e).GetInputs().ground.item; }},
    {"kantisolasjon", &Is<CFloor>, [](CInputPage&) { return 16; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CFloor>(e).GetInputs().edge.item; }},
    {"uoppvarmet sone under gulv", &Is<CFloor>, [](CInputPage&) { return kUnheatedZoneList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CFloor>(e).GetInputs().unheated.item; }},
    {"grunn rundt kjeller", &Is<CCellar>, [](CInputPage&) { return kGroundList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CCellar>(e).GetInputs().ground.item; }},
    {"kjellerveggkonstruksjon", &Is<CCellar>, [](CInputPage&) { return 5; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CCellar>(e).GetInputs().wall.construction; }},
    {"kjellervegglag", &Is<CCellar>, [](CInputPage&) { return LayerTypeList(0); },
     [](CInputPage& e) -> CDatabaseItem* { return As<CCellar>(e).GetInputs().wall.layer; }},
    {"rute i skillevegg", &Is<CPartition>, [](CInputPage&) { return kWindowTypeList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CPartition>(e).GetWindowType(); }},
    {"uoppvarmet sone bak skillevegg", &Is<CPartition>, [](CInputPage&) { return kUnheatedZoneList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CPartition>(e).GetUnheatedZone(); }},
    {"rute i sonekobling", &Is<CZoneConnection>, [](CInputPage&) { return kWindowTypeList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CZoneConnection>(e).GetWindowType(); }},
    // The layer the page shows for the other side: the twin's, the pending one without a twin.
    {"lag på andre siden", &Is<CZoneConnection>,
     [](CInputPage& e) {
         const int kind = As<CZoneConnection>(e).GetLayerKind(); // a ceiling faces a floor
         return LayerTypeList(kind == 1 ? 2 : kind == 2 ? 1 : 0);
     },
     [](CInputPage& e) -> CDatabaseItem* { return As<CZoneConnection>(e).GetTwinLayerSide().layer; },
     &ChooseOtherSide, &HasTwin},
    {"vindusrute", &Is<CWindow>, [](CInputPage&) { return kWindowTypeList; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CWindow>(e).GetInputs().glazing.windowType; }},
    {"karm", &Is<CWindow>, [](CInputPage&) { return 12; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CWindow>(e).GetInputs().glazing.frame; }},
    {"fast solskjerming", &Is<CWindow>, [](CInputPage&) { return 13; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CWindow>(e).GetInputs().shading.constShading; }},
    {"regulerbar solskjerming", &Is<CWindow>, [](CInputPage&) { return 14; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CWindow>(e).GetInputs().shading.varShading; }},
    {"dørtype", &Is<CDoor>, [](CInputPage&) { return 10; },
     [](CInputPage& e) -> CDatabaseItem* {
         CDoorData data;
         As<CDoor>(e).GetDoorData(data);
         return data.doorType;
     }},
    {"møbler", &Is<CZone>, [](CInputPage&) { return 0; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CZone>(e).GetFurnitureItem(); }},
    {"driftsdager", &Is<CZone>, [](CInputPage&) { return 18; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CZone>(e).GetOperatingScheme(); }},
    {"persontype", &Is<CPersons>, [](CInputPage&) { return 15; },
     [](CInputPage& e) -> CDatabaseItem* { return As<CPersons>(e).GetPersonType(); }},
};

// A saved edit on the editor's working lists, which renames items (`Renamed`) or leaves their
// names; every item is replaced by its working copy whatever the edit.
struct CAction {
    const char* what;
    std::function<void(DatabaseItemLists&, const std::string& tag)> edit;
    bool renames = false;
};

constexpr const char* kOfTheMeasure = " i tiltak";

std::string Renamed(const std::string& name) {
    return name + " (endret)";
}

template <class Each> void ForTagged(DatabaseItemLists& lists, const std::string& tag, Each each) {
    for (DatabaseItemList& list : lists) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (list[i]->GetName().starts_with(tag)) {
                each(list, *list[i]);
            }
        }
    }
}

const CAction kActions[] = {
    {"nothing changed", [](DatabaseItemLists&, const std::string&) {}},
    {"a new item in every list",
     [](DatabaseItemLists& lists, const std::string& tag) {
         for (DatabaseItemList& list : lists) {
             list.push_back(list.front()->CopyOrClone());
             list.back()->SetName(tag + "ny");
         }
     }},
    {"a copy of every held item",
     [](DatabaseItemLists& lists, const std::string& tag) {
         ForTagged(lists, tag, [](DatabaseItemList& list, CDatabaseItem& item) {
             list.push_back(item.CopyOrClone());
             list.back()->SetName("Kopi av " + item.GetName());
         });
     }},
    {"every held item renamed",
     [](DatabaseItemLists& lists, const std::string& tag) {
         ForTagged(lists, tag,
                   [](DatabaseItemList&, CDatabaseItem& item) { item.SetName(Renamed(item.GetName())); });
     },
     true},
    {"an unused item before the held ones deleted",
     [](DatabaseItemLists& lists, const std::string&) {
         for (DatabaseItemList& list : lists) {
             if (list.size() > 1 && list.front()->GetUserCount() == 0) {
                 list.erase(list.begin());
             }
         }
     }},
};

class ElementItemLinksTest : public DatabaseSessionTest {
protected:
    // A zone with a facade holding a window and a door, a floor, a cellar, a partition, a side of
    // a zone connection to another zone and occupants, and a measure with a copy of the side
    // alone, without twin; each link of each holds an item of its own, named by `tag`, the
    // element and the link. The twin holds the side's other layer.
    void Build(const std::string& tag) {
        itemTag = tag;
        names.clear();
        CTERVAKDoc& document = Document();
        CZone& zone = CZone::Create(&document, Project(), "Sone", 100.0f, 300.0f);
        CZone::Create(&document, Project(), "Nabosone", 100.0f, 300.0f);
        CWall& wall = CWall::Create(&document, zone, -1);
        CZoneConnection& side = CZoneConnection::Insert(&document, zone, -1);
        CInputPage* elements[] = {&zone,
                                  &wall,
                                  &CWindow::Create(&document, wall, -1),
                                  &CDoor::Create(&document, wall, -1),
                                  &CFloor::Create(&document, zone, -1),
                                  &CCellar::Create(&document, zone, -1),
                                  &CPartition::Create(&document, zone, -1),
                                  &side,
                                  &zone.AddChild(std::make_unique<CPersons>(&document, &zone), -1),
                                  side.Clone(&CTiltak::Create(&document, Project(), -1), 1, 0, 1)};
        for (CInputPage* element : elements) {
            const std::string name = "Element " + std::to_string(names.size());
            element->SetName(name);
            names.push_back(name);
            ChooseOwnItems(*element, "");
        }
    }

    // Each link of `element` takes a new item of its list named after it, `more` and the tag.
    void ChooseOwnItems(CInputPage& element, const std::string& more) {
        for (const CLink& link : kLinks) {
            if (!link.has(element)) {
                continue;
            }
            DatabaseItemList& list = app->GetDatabase()->GetList(link.list(element));
            list.push_back(list.front()->CopyOrClone());
            list.back()->SetName(ItemName(element, link) + more);
            link.choose(element, *list.back());
        }
    }
    std::string ItemName(CInputPage& element, const CLink& link) const {
        return itemTag + element.GetNameText() + ": " + link.name;
    }

    // The built elements as the project holds them now.
    std::vector<CInputPage*> Built() {
        std::vector<CInputPage*> built;
        for (CInputPage* element : Elements()) {
            if (std::ranges::find(names, element->GetNameText()) != names.end()) {
                built.push_back(element);
            }
        }
        EXPECT_EQ(built.size(), names.size());
        return built;
    }

    // Each link of each built element holds the installed item named after it (renamed or not),
    // which has the element as its one user; a link the file does not store holds an item of
    // its list after a reopen. The element's own list of links lists the table's, no more.
    void ExpectLinks(bool renamed, bool reopened) {
        for (CInputPage* element : Built()) {
            SCOPED_TRACE(element->GetNameText());
            std::multiset<int> lists;
            for (const CLink& link : kLinks) {
                if (!link.has(*element)) {
                    continue;
                }
                SCOPED_TRACE(link.name);
                lists.insert(link.list(*element));
                CDatabaseItem* item = link.held(*element);
                ASSERT_TRUE(IsDatabaseItem(item));
                if (reopened && !link.stored(*element)) {
                    EXPECT_EQ(item->GetListIndex(), link.list(*element));
                    continue;
                }
                const std::string name = ItemName(*element, link);
                EXPECT_EQ(item->GetName(), renamed ? Renamed(name) : name);
                EXPECT_EQ(item->GetUserCount(), 1);
            }
            std::multiset<int> listed;
            for (const CItemLink& link : element->GetItemLinks()) {
                listed.insert(link.GetListIndex());
            }
            EXPECT_EQ(listed, lists);
        }
    }

    // Every item of the tag has no user.
    void ExpectTaggedItemsUnused() {
        for (const DatabaseItemList& list : app->GetDatabase()->GetLists()) {
            for (const auto& item : list) {
                if (item->GetName().starts_with(itemTag)) {
                    EXPECT_EQ(item->GetUserCount(), 0) << item->GetName();
                }
            }
        }
    }

    void Edit(const std::function<void(DatabaseItemLists&)>& edit) {
        database_test::CScriptedEditor editor([&edit](DatabaseItemLists& lists) {
            edit(lists);
            return true;
        });
        ASSERT_EQ(app->GetDatabase()->EditDatabase(editor), 1);
    }

    std::string itemTag;
    std::vector<std::string> names;
};

TEST_F(ElementItemLinksTest, EachLinkKeepsItsItemThroughEveryDatabaseActionASaveAndAReopen) {
    const std::filesystem::path path = test.Home() / "lenker.tvi";
    int round = 0;
    for (const CAction& action : kActions) {
        SCOPED_TRACE(action.what);
        ASSERT_TRUE(Document().OnNewDocument());
        const std::string tag = "R" + std::to_string(++round) + " ";
        Build(tag);
        ExpectLinks(false, false);

        Edit([&](DatabaseItemLists& lists) { action.edit(lists, tag); });
        ExpectLinks(action.renames, false);

        const std::size_t shown = test.Messages().size();
        ASSERT_TRUE(Document().DoSave(path.string()));
        ASSERT_TRUE(Document().OnOpenDocument(path.string()));
        EXPECT_EQ(test.Messages().size(), shown) << test.Messages().back();
        ExpectLinks(action.renames, true);

        ASSERT_TRUE(Document().OnNewDocument());
        ExpectTaggedItemsUnused();
    }
}

// While a measure is in force its copies' items are in the elements' links (those it swaps), and
// each element stays the one user of its own items, which it keeps: they come back re-pointed by a
// database edit made meanwhile, and an element that goes while the measure is in force leaves
// them.
TEST_F(ElementItemLinksTest, AMeasureInForceLeavesEachElementTheUserOfItsOwnItems) {
    Build("");
    auto& measure = CTiltak::Create(&Document(), Project(), -1);
    for (CInputPage* element : Built()) {
        if (element->GetParent()->GetType() == ElementType::Measure) {
            continue;
        }
        if (CInputPage* copy = measure.AddAffectedObject(*element, element->GetNameText() + " i tiltak")) {
            ChooseOwnItems(*copy, kOfTheMeasure);
        }
    }
    measure.SetStatus(CTiltak::kAccepted);
    measure.ApplyToModelObjects();
    const auto expectUsers = [this](int own, int ofTheMeasure) {
        for (const DatabaseItemList& list : app->GetDatabase()->GetLists()) {
            for (const auto& item : list) {
                if (item->GetName().starts_with("Element")) {
                    EXPECT_EQ(item->GetUserCount(), item->GetName().ends_with(kOfTheMeasure) ? ofTheMeasure : own)
                        << item->GetName();
                }
            }
        }
    };
    expectUsers(1, 1);
    Edit([](DatabaseItemLists& lists) {
        ForTagged(lists, "Element", [](DatabaseItemList&, CDatabaseItem& item) {
            if (!item.GetName().ends_with(kOfTheMeasure)) {
                item.SetName(Renamed(item.GetName()));
            }
        });
    });
    measure.RestoreModelObjects();
    ExpectLinks(true, false);

    measure.ApplyToModelObjects();
    ASSERT_TRUE(Document().OnNewDocument());
    expectUsers(0, 0);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
