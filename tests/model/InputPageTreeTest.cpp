// The element tree: insertion by position id, navigation, lazy keys, lookup, adoption and tree items.
#include "TestElements.h"

#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

// A project with three zones; the second zone holds a wall with a window and a roof.
struct CSmallProject : CProjectDocument {
    CInputPage& zone1 = AddElement(project, ElementType::Zone, "Sone 1");
    CInputPage& zone2 = AddElement(project, ElementType::Zone, "Sone 2");
    CInputPage& wall = AddElement(zone2, ElementType::Wall, "Vegg");
    CInputPage& window = AddElement(wall, ElementType::Window, "Vindu");
    CInputPage& roof = AddElement(zone2, ElementType::Roof, "Tak");
    CInputPage& zone3 = AddElement(project, ElementType::Zone, "Sone 3");
};

TEST(InputPageTree, InsertsAfterTheChildWhoseSubtreeHoldsThePositionId) {
    CSmallProject p;
    const struct {
        const char* what;
        int afterId;
        std::vector<std::string> expected;
    } cases[] = {
        {"after -1: at the end", -1, {"Sone 1", "Sone 2", "Sone 3", "Ny"}},
        {"after a direct child", p.zone1.GetId(), {"Sone 1", "Ny", "Sone 2", "Sone 3"}},
        {"after a grandchild: behind the child holding it", p.window.GetId(), {"Sone 1", "Sone 2", "Ny", "Sone 3"}},
        {"after the last child", p.zone3.GetId(), {"Sone 1", "Sone 2", "Sone 3", "Ny"}},
        {"an id nobody holds: at the end", 999, {"Sone 1", "Sone 2", "Sone 3", "Ny"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CInputPage& added = AddElement(p.project, ElementType::Zone, "Ny", c.afterId);
        EXPECT_EQ(ChildNames(p.project), c.expected);
        EXPECT_EQ(added.GetParent(), &p.project);
        p.project.RemoveChild(&added);
    }
}

TEST(InputPageTree, NewElementsTakeIdsFromTheDocumentCounter) {
    CSmallProject p;
    EXPECT_EQ(p.project.GetId(), 0);
    EXPECT_EQ(p.zone1.GetId(), 1);
    EXPECT_EQ(p.window.GetId(), 4);
    EXPECT_EQ(p.zone3.GetId(), 6);
    EXPECT_EQ(p.window.GetDocument(), &p.document);
}

TEST(InputPageTree, NextGoesDownThenSidewaysAndPreviousGoesBackOrUp) {
    CSmallProject p;
    EXPECT_EQ(p.zone2.GetNext(), &p.wall);
    EXPECT_EQ(p.window.GetNext(), nullptr); // last child: no climbing to the wall's sibling
    EXPECT_EQ(p.wall.GetNext(), &p.window);
    EXPECT_EQ(p.roof.GetNext(), nullptr);
    EXPECT_EQ(p.zone1.GetNext(), &p.zone2);
    EXPECT_EQ(p.roof.GetPrevious(), &p.wall);
    EXPECT_EQ(p.wall.GetPrevious(), &p.zone2); // first child: the parent
    EXPECT_EQ(p.project.GetPrevious(), nullptr);
    EXPECT_EQ(p.project.GetNext(), &p.zone1);
}

// A key not yet made is found only when it is exactly the one the element's type and id make.
TEST(InputPageTree, AnUnmadeKeyIsFoundOnlyWhenSpelledExactly) {
    CSmallProject p;
    for (const char* wanted :
         {"sone#02", "sone#2 ", "sone2", "sone#", "one#2", "sone#-2", "fasade#2", "sone#22"}) {
        EXPECT_EQ(p.project.FindByKey(wanted), nullptr) << wanted;
    }
    EXPECT_EQ(p.project.FindByKey("sone#2"), &p.zone2);
    EXPECT_EQ(p.project.FindByKey("fasade#3"), &p.wall);

    // An element that holds a key, read from a file or kept when its id changed, answers to that
    // key alone: the key its id would make names another element, or none.
    XmlDoc xml;
    xml.LoadText("<?xml version=\"1.0\"?><zone id=\"sone#77\" name=\"Sone 3\"/>");
    p.zone3.ReadXmlIdentity(*xml.GetRoot());
    ASSERT_EQ(p.zone1.GetKey(), "sone#1");
    p.zone1.SetStoredId(9);
    const struct {
        const char* what;
        const char* wanted;
        const CInputPage* found;
    } held[] = {
        {"read: the key its id makes", "sone#6", nullptr},
        {"read: its own", "sone#77", &p.zone3},
        {"kept: the key its new id makes", "sone#9", nullptr},
        {"kept: its own", "sone#1", &p.zone1},
    };
    for (const auto& c : held) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(p.project.FindByKey(c.wanted), c.found);
    }
}

TEST(InputPageTree, KeysAreMadeOnlyWhenNeeded) {
    CSmallProject p;
    EXPECT_EQ(p.zone2.GetStoredKey(), "");
    EXPECT_EQ(p.project.FindByStoredKey("sone#2"), nullptr);
    EXPECT_EQ(p.project.FindByKey("vindu#99"), nullptr);
    EXPECT_EQ(p.project.FindByKey("sone#2"), &p.zone2);
    EXPECT_EQ(p.zone2.GetStoredKey(), "sone#2");
    // The search passed the project and the first zone, and found nothing on its first run.
    EXPECT_EQ(p.project.GetStoredKey(), "");
    EXPECT_EQ(p.zone1.GetStoredKey(), "");
    EXPECT_EQ(p.window.GetStoredKey(), "");
    EXPECT_EQ(p.project.FindByStoredKey("sone#2"), &p.zone2);
    EXPECT_EQ(p.window.GetKey(), "vindu#4");
    EXPECT_EQ(p.project.FindDescendantByKey(p.project.GetKey()), nullptr);
    EXPECT_EQ(p.zone2.FindDescendantByKey("tak#5"), &p.roof);
}

TEST(InputPageTree, TypesThatShareAPrefixDifferOnlyByIdInTheirKeys) {
    CSmallProject p;
    CInputPage& cav = AddElement(p.zone1, ElementType::Cav, "CAV");
    CInputPage& vav = AddElement(p.zone1, ElementType::Vav, "VAV");
    CInputPage& gains = AddElement(p.zone1, ElementType::IntGain, "Internlaster");
    CInputPage& persons = AddElement(p.zone1, ElementType::Persons, "Personer");
    EXPECT_EQ(cav.GetKey(), "ventilasjon#7");
    EXPECT_EQ(vav.GetKey(), "ventilasjon#8");
    EXPECT_EQ(gains.GetKey(), "internlaster#9");
    EXPECT_EQ(persons.GetKey(), "internlaster#10");
    EXPECT_EQ(vav.GetTypeTitle(), "VAV-ventilasjon");
    EXPECT_EQ(persons.GetTypeTitle(), "Personer");
}

TEST(InputPageTree, TypeTableGivesTagPrefixAndTitle) {
    EXPECT_EQ(GetElementTypeInfo(ElementType::Project).xmlTag, "tervak_project");
    EXPECT_EQ(GetElementTypeInfo(ElementType::Cooling).keyPrefix, "kjoling");
    EXPECT_EQ(GetElementTypeInfo(ElementType::PassivSim).title, "Energimerke");
    EXPECT_EQ(GetElementTypeInfo(ElementType::SolarPanel).title, "Solcellepanel (PV-system)");
    EXPECT_EQ(GetElementTypeInfo(28).keyPrefix, "");
    EXPECT_EQ(GetElementTypeInfo(-1).xmlTag, "");
}

// Burns ids of `document` so that the next element it makes gets `id`.
void SkipToId(CLoggingDocument& document, int id) {
    while (document.NewElementId() < id - 1) {
    }
}

// Zones moved in from another project keep their keys unless an element of the receiving
// project already has, or would get on first use, the same key. A kept key's number is reserved,
// so the elements adopted after it count on past it.
TEST(InputPageTree, AdoptionKeepsFreeKeysAndRemakesCollidingOnes) {
    CSmallProject p; // ids 0 to 6; zone 2 has no key yet but would get sone#2
    CProjectDocument source;
    CLoggingDocument& other = source.document;
    CInputPage& otherProject = source.project;
    SkipToId(other, 2);
    CInputPage& clash = AddElement(otherProject, ElementType::Zone, "Lik"); // id 2
    SkipToId(other, 40);
    CInputPage& free = AddElement(otherProject, ElementType::Zone, "Fri"); // id 40
    CInputPage& lazy = AddElement(otherProject, ElementType::Zone, "Lat"); // id 41, no key
    clash.MakeKey();
    free.MakeKey();

    for (CInputPage* moving : {&free, &clash, &lazy}) {
        p.project.AddChild(otherProject.RemoveChild(moving), -1).Adopt(&p.project, &p.document);
    }
    EXPECT_EQ(free.GetId(), 7);
    EXPECT_EQ(free.GetStoredKey(), "sone#40");
    EXPECT_EQ(clash.GetId(), 41);
    EXPECT_EQ(clash.GetStoredKey(), "sone#41");
    EXPECT_EQ(lazy.GetId(), 42);
    EXPECT_EQ(lazy.GetStoredKey(), "");
    for (const auto& zone : p.project.GetChildren()) {
        SCOPED_TRACE(zone->GetNameText());
        EXPECT_EQ(p.project.FindByKey(zone->GetKey()), zone.get());
    }
}

// A kept key of the receiving project may be the key an adopted element without a key would
// make from its new id: that element then draws another id.
TEST(InputPageTree, AdoptionSkipsIdsWhoseKeyIsAlreadyKept) {
    CSmallProject p; // the next id is 7
    CProjectDocument source;
    CLoggingDocument& other = source.document;
    CInputPage& otherProject = source.project;
    SkipToId(other, 8);
    CInputPage& first = AddElement(otherProject, ElementType::Zone, "Først"); // id 8
    CInputPage& incoming = AddElement(otherProject, ElementType::Zone, "Inn"); // id 9
    CInputPage& wall = AddElement(incoming, ElementType::Wall, "Vegg");        // id 10
    first.MakeKey();
    wall.MakeKey();

    p.project.AddChild(otherProject.RemoveChild(&first), -1).Adopt(&p.project, &p.document);
    p.project.AddChild(otherProject.RemoveChild(&incoming), -1).Adopt(&p.project, &p.document);
    EXPECT_EQ(first.GetId(), 7);
    EXPECT_EQ(first.GetStoredKey(), "sone#8");
    EXPECT_EQ(incoming.GetId(), 9); // 8 would give sone#8, which `first` keeps
    EXPECT_EQ(incoming.GetStoredKey(), "");
    EXPECT_EQ(wall.GetId(), 10);
    EXPECT_EQ(wall.GetStoredKey(), "fasade#10");
    EXPECT_EQ(wall.GetParent(), &incoming);
    EXPECT_EQ(wall.GetDocument(), &p.document);
    EXPECT_EQ(p.project.FindByKey("sone#8"), &first);
    EXPECT_EQ(p.project.FindByKey("sone#9"), &incoming);
}

// A zone adopted with the key sone#40 into a project whose counter stands far below 40: the zones
// made afterwards never make sone#40 again, and the key still finds the adopted zone.
TEST(InputPageTree, ElementsMadeAfterAnAdoptionNeverMakeItsKeptKey) {
    CProjectDocument receiving; // the project has id 0
    CProjectDocument source;
    SkipToId(source.document, 40);
    CInputPage& kept = AddElement(source.project, ElementType::Zone, "Beholdt");
    kept.MakeKey();
    receiving.project.AddChild(source.project.RemoveChild(&kept), -1)
        .Adopt(&receiving.project, &receiving.document);
    EXPECT_EQ(kept.GetId(), 1);
    EXPECT_EQ(kept.GetStoredKey(), "sone#40");

    std::vector<CInputPage*> made;
    for (int i = 0; i < 41; ++i) {
        made.push_back(&AddElement(receiving.project, ElementType::Zone, "Ny"));
    }
    EXPECT_GT(made.front()->GetId(), 40);
    for (CInputPage* zone : made) {
        EXPECT_NE(zone->GetKey(), "sone#40");
    }
    EXPECT_EQ(receiving.project.FindByKey("sone#40"), &kept);
}

TEST(InputPageTree, TreeItemsFollowTheChildOrderWithIconsChecksAndCutNames) {
    CSmallProject p;
    p.zone3.SetName(std::string(60, 'x').append("æøå"));
    p.zone1.SetIncluded(0);
    CFakeView view;
    view.InsertElement(p.project, false);
    EXPECT_EQ(view.tree.Count(), 7u);
    const HTREEITEM projectItem = p.project.GetTreeItem();
    EXPECT_EQ(view.tree.ChildTexts(projectItem),
              (std::vector<std::string>{"Sone 1", "Sone 2", std::string(60, 'x').append("æø")}));
    EXPECT_EQ(view.tree.ChildTexts(p.zone2.GetTreeItem()), (std::vector<std::string>{"Vegg", "Tak"}));
    EXPECT_EQ(view.tree.Item(p.window.GetTreeItem()).image, ElementType::Window);
    EXPECT_EQ(view.tree.Item(p.window.GetTreeItem()).selectedImage, ElementType::Window + 31);
    EXPECT_FALSE(view.tree.Item(p.zone1.GetTreeItem()).checked);
    EXPECT_TRUE(view.tree.Item(p.zone2.GetTreeItem()).checked);
    EXPECT_EQ(p.zone3.GetNameText().size(), 66u); // the element keeps the whole name
    EXPECT_EQ(p.project.FindByTreeItem(p.roof.GetTreeItem()), &p.roof);
    EXPECT_EQ(p.project.FindByTreeItem(kNoTreeItem), nullptr);
}

TEST(InputPageTree, CollectByTypeDoesNotLookBelowAMatch) {
    CSmallProject p;
    AddElement(p.window, ElementType::Zone, "Sone under vindu");
    std::vector<CInputPage*> zones;
    p.project.CollectByType(ElementType::Zone, zones);
    EXPECT_EQ(zones, (std::vector<CInputPage*>{&p.zone1, &p.zone2, &p.zone3}));
    EXPECT_EQ(p.zone2.HasChildOfType(ElementType::Roof), 1);
    EXPECT_EQ(p.zone2.HasChildOfType(ElementType::Window), 0);
    EXPECT_EQ(p.zone2.GetChildIndex(&p.roof), 1);
    EXPECT_EQ(p.zone2.GetChildIndex(&p.window), -1);
}

TEST(InputPageTree, ReplaceChildPutsTheNewElementInTheOldPlaceAndDestroysTheOld) {
    CLoggingDocument source;
    CSmallProject p;
    auto stranger = MakeElement(ElementType::Zone, nullptr, nullptr); // id 0: the project's, no child's
    EXPECT_EQ(p.project.ReplaceChild(std::move(stranger)), 0);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(p.project.GetChildren().size(), 3u);

    SkipToId(source, p.zone2.GetId());
    auto replacement = MakeElement(ElementType::Zone, &source, nullptr);
    replacement->SetName("Ny sone 2");
    replacement->SetDocument(&p.document);
    CInputPage& placed = *replacement;
    EXPECT_EQ(p.project.ReplaceChild(std::move(replacement)), 1);
    EXPECT_EQ(ChildNames(p.project), (std::vector<std::string>{"Sone 1", "Ny sone 2", "Sone 3"}));
    EXPECT_EQ(placed.GetParent(), &p.project);
    EXPECT_EQ(p.document.destroyedIds, (std::vector<int>{2, 3, 4, 5}));
}

TEST(InputPageTree, ValidationRecordsAreNotRepeatedButARenamedElementIsNew) {
    CSmallProject p;
    CErrorList errors;
    EXPECT_EQ(p.zone1.AddValidationMessage(errors, 10, 0), 1);
    EXPECT_EQ(p.zone1.AddValidationMessage(errors, 10, 1), 1); // a warning is another finding
    errors[0]->SetFound(0);
    EXPECT_EQ(p.zone1.AddValidationMessage(errors, 10, 0), 0);
    EXPECT_EQ(errors[0]->IsFound(), 1);
    p.zone1.SetName("Omdøpt");
    EXPECT_EQ(p.zone1.AddValidationMessage(errors, 10, 0), 1);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]->GetElementName(), "Sone 1");
    p.zone1.SetName("Sone 1"); // the first name again: its first record counts again
    EXPECT_EQ(p.zone1.AddValidationMessage(errors, 10, 0), 0);
    EXPECT_EQ(errors.size(), 3u);
    // The records of an element leave together; the others are still found.
    EXPECT_EQ(p.zone2.AddValidationMessage(errors, 10, 0), 1);
    errors.RemoveRecordsOf(&p.zone1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(p.zone2.AddValidationMessage(errors, 10, 0), 0);
    EXPECT_EQ(p.zone1.AddValidationMessage(errors, 10, 0), 1);
    EXPECT_EQ(errors.size(), 2u);
    // Elements that go one after another take their records along, with nothing read between;
    // the others keep their order, and a record added after them comes last.
    EXPECT_EQ(p.zone3.AddValidationMessage(errors, 11, 0), 1);
    errors.RemoveRecordsOf(&p.zone2);
    errors.RemoveRecordsOf(&p.zone3);
    EXPECT_EQ(p.zone2.AddValidationMessage(errors, 12, 1), 1);
    std::vector<std::pair<const CInputPage*, int>> left;
    for (const auto& record : errors) {
        left.emplace_back(record->GetElement(), record->GetMessageId());
    }
    EXPECT_EQ(left, (std::vector<std::pair<const CInputPage*, int>>{{&p.zone1, 10}, {&p.zone2, 12}}));
    EXPECT_EQ(errors.FindSame(&p.zone3, 11, 0), nullptr);
}

TEST(InputPageTree, GlobalChangeCountsAddUpOverTheWholeTree) {
    CSmallProject p;
    p.zone1.SetName("5");
    p.window.SetName("5");
    EXPECT_EQ(p.project.CountValue(kCountNamesKind, 0, nullptr, nullptr, 5, 6, 0, 0), 2);
    EXPECT_EQ(p.project.CountValue(kCountNamesKind + 1, 0, nullptr, nullptr, 5, 6, 0, 0), 0);
    EXPECT_EQ(p.project.FinishXmlRead(), 1);
}

TEST(InputPageTree, FindItemByNameTakesTheFirstExactMatch) {
    struct CItem {
        std::string name;
        const std::string& GetName() const { return name; }
    };
    std::vector<std::unique_ptr<CItem>> items;
    items.push_back(std::make_unique<CItem>(CItem{"Betong"}));
    items.push_back(std::make_unique<CItem>(CItem{"Tre"}));
    items.push_back(std::make_unique<CItem>(CItem{"Tre"}));
    EXPECT_EQ(FindItemByName("Tre", items), items[1].get());
    EXPECT_EQ(FindItemByName("tre", items), nullptr);
    const std::vector<CItem*> pointers{items[2].get()};
    EXPECT_EQ(FindItemByName("Tre", pointers), items[2].get());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
