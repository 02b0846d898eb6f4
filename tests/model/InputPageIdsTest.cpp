// Ids and keys of elements that come from files: kept keys reserve their numbers, and trees whose
// elements share ids or keys are renumbered so that each names one element and links still hold.
#include "TestElements.h"

#include "model/ElementType.h"
#include "platform/Archive.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// Every element of the subtree, depth first.
void Collect(CInputPage& element, std::vector<CInputPage*>& all) {
    all.push_back(&element);
    for (const auto& child : element.GetChildren()) {
        Collect(*child, all);
    }
}

// The tree below `root` as an archive reads it back: new objects without a document.
std::unique_ptr<CInputPage> Reread(CInputPage& root) {
    CArchive out;
    out.WriteObject(&root);
    const std::vector<std::uint8_t> bytes = out.GetBytes();
    const CClassRegistry registry = TestRegistry();
    CArchive in(bytes, registry);
    std::unique_ptr<CObject> object = in.ReadObject(&CInputPage::runtimeClass);
    return std::unique_ptr<CInputPage>(static_cast<CInputPage*>(object.release()));
}

// Reading a key from XML moves the document's counter past the number that ends it, where there is
// one and the counter can pass it.
TEST(InputPageIds, AKeyReadFromXmlReservesItsNumber) {
    const struct {
        const char* key;
        int next; // the id the next new element gets
    } cases[] = {
        {"sone#40", 41},
        {"fasade#0040", 41},
        {"sone#2", 3},
        {"Space_1", 3},
        {"sone#", 3},
        {"sone#-5", 3},
        {"sone#12x", 3},
        {"sone#99999999999", 3},
        {"sone#2147483646", 3}, // the counter cannot pass it, nor reach it
        {"sone#2147483645", kIntMax - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CProjectDocument p;
        CInputPage& zone = AddElement(p.project, ElementType::Zone, "Sone");
        AddElement(p.project, ElementType::Zone, "Sone");
        XmlDoc xml;
        xml.LoadText(std::string("<?xml version=\"1.0\"?><zone id=\"") + c.key + "\"/>");
        zone.ReadXmlIdentity(*xml.GetRoot());
        EXPECT_EQ(zone.GetStoredKey(), c.key);
        EXPECT_EQ(p.document.NewElementId(), c.next);
    }
    CProjectDocument p;
    CInputPage& space = AddElement(p.project, ElementType::Zone, "Rom");
    XmlDoc gbXml;
    gbXml.LoadText("<?xml version=\"1.0\"?><Space id=\"rom#17\"/>");
    space.ReadGbXmlHeader(*gbXml.GetRoot());
    EXPECT_EQ(p.document.NewElementId(), 18);
}

// Two roots read from one file: the climate element and the project both hold id 0, a wall holds
// a zone's id, a zone holds a key another zone makes, and ids and a kept key lie past the counter.
struct CDamagedTrees {
    CProjectDocument source;
    CInputPage& zone1 = AddElement(source.project, ElementType::Zone, "Sone 1");      // id 1
    CInputPage& zone2 = AddElement(source.project, ElementType::Zone, "Sone 2");      // id 2
    CInputPage& wall = AddElement(zone2, ElementType::Wall, "Vegg");                  // id 3 → 1
    CInputPage& zone3 = AddElement(source.project, ElementType::Zone, "Sone 3");      // id 4, key sone#1
    CInputPage& zone4 = AddElement(source.project, ElementType::Zone, "Sone 4");      // id 5 → 50
    CInputPage& measure = AddElement(source.project, ElementType::Measure, "Tiltak"); // id 6
    CInputPage& copy = AddElement(measure, ElementType::Wall, "Vegg (tiltak)");       // id 7
    CInputPage& zone5 = AddElement(source.project, ElementType::Zone, "Sone 5");      // id 8, key sone#60

    std::unique_ptr<CInputPage> climate = MakeElement(ElementType::Climate, nullptr, nullptr); // id 0
    std::unique_ptr<CInputPage> project;
    int counter = 9;

    CDamagedTrees() {
        wall.SetStoredId(1);
        XmlDoc xml;
        xml.LoadText("<?xml version=\"1.0\"?><zone id=\"sone#1\" name=\"Sone 3\"/>");
        zone3.ReadXmlIdentity(*xml.GetRoot());
        zone4.SetStoredId(50);
        xml.LoadText("<?xml version=\"1.0\"?><zone id=\"sone#60\" name=\"Sone 5\"/>");
        zone5.ReadXmlIdentity(*xml.GetRoot());
        // The copy stores the wall's key as the wall would make it, after the wall was stored
        // without one.
        copy.LinkToModel(&wall);
        project = Reread(source.project);
    }
};

TEST(InputPageIds, LaterHoldersOfAnIdOrKeyAreRenumberedAndLinksStillFindTheirElement) {
    CDamagedTrees t;
    CInputPage* const roots[] = {t.climate.get(), t.project.get()};
    ASSERT_TRUE(CInputPage::MakeIdsUnique(roots, t.counter));

    std::vector<CInputPage*> all{t.climate.get()};
    Collect(*t.project, all);
    const struct {
        const char* name;
        int id;
        const char* storedKey;
    } expected[] = {
        {"", 0, ""},            // the climate element keeps id 0
        {"", 61, "prosjekt#0"}, // the project gives it up and keeps the key it had
        {"Sone 1", 1, ""},
        {"Sone 2", 2, ""},
        {"Vegg", 62, "fasade#1"}, // the key the copy's link names
        {"Sone 3", 63, ""},       // sone#1 belongs to the first zone
        {"Sone 4", 50, ""},
        {"Tiltak", 6, ""},
        {"Vegg (tiltak)", 7, ""},
        {"Sone 5", 8, "sone#60"},
    };
    ASSERT_EQ(all.size(), std::size(expected));
    std::set<int> ids;
    std::set<std::string> keys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->GetNameText(), expected[i].name);
        EXPECT_EQ(all[i]->GetId(), expected[i].id);
        EXPECT_EQ(all[i]->GetStoredKey(), expected[i].storedKey);
        EXPECT_TRUE(ids.insert(all[i]->GetId()).second);
        EXPECT_TRUE(keys.insert(all[i]->GetKey()).second);
    }
    EXPECT_EQ(t.counter, 64);

    CInputPage& project = *t.project;
    EXPECT_EQ(project.FindByKey("sone#1"), all[2]);
    project.ResolveMeasureLink();
    const CInputPage& copy = *project.GetChildren()[4]->GetChildren()[0];
    EXPECT_EQ(copy.GetMeasure(), all[4]);
}

TEST(InputPageIds, IdsOrACounterPastTheRangeAreRefused) {
    const struct {
        const char* what;
        int id;
        int counter;
        bool accepted;
    } cases[] = {
        {"the last id the counter passes", kIntMax - 2, 5, true},
        {"an id the counter cannot pass", kIntMax - 1, 5, false},
        {"the highest id", kIntMax, 5, false},
        {"a counter at its end", 3, kIntMax - 1, true},
        {"a counter past its end", 3, kIntMax, false},
        {"a duplicate with no id left to give", 0, kIntMax - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLoggingDocument document;
        CInputPage& project = document.SetProject(MakeElement(ElementType::Project, &document, nullptr));
        AddElement(project, ElementType::Zone, "Sone").SetStoredId(c.id);
        CInputPage* const roots[] = {&project};
        int counter = c.counter;
        EXPECT_EQ(CInputPage::MakeIdsUnique(roots, counter), c.accepted);
        if (c.accepted) {
            EXPECT_GT(counter, c.id);
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
