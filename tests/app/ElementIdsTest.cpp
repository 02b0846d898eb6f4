// Every element of an opened, restored, imported or merged project has an id and a key of its own,
// new elements never meet them, and links that name elements by key still find their element.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// A test context whose programs have their data files.
struct CContext : CAppTestContext {
    CContext() { WriteDataFiles(); }
};

// A measure holding a copy that stands for `zone`: the archive stores the link as the zone's key.
void AddMeasureCopy(CTERVAKDoc& document, CInputPage& zone) {
    CTiltak::Create(&document, *document.GetProject(), -1).AddAffectedObject(zone, zone.GetNameText());
}

// The model element of the copy of the project's first measure.
const CInputPage* LinkedByFirstMeasure(const CTERVAKDoc& document) {
    std::vector<CInputPage*> measures;
    document.GetProject()->GetMeasures(measures);
    return measures.at(0)->GetChildren().at(0)->GetMeasure();
}

CZone* ZoneNamed(const CTERVAKDoc& document, const std::string& name) {
    for (CZone* zone : ZonesOf(document)) {
        if (zone->GetNameText() == name) {
            return zone;
        }
    }
    return nullptr;
}

std::string TextOf(const std::filesystem::path& path) {
    const Bytes bytes = ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A damaged project: the project element and the zone "Stue" hold the climate element's id 0,
// the zone "Bad" an id far past the counter, and a measure copy names "Stue" by the key it makes
// from id 0. Saved at `path`, and left as the backup of a program that ended without asking.
void WriteDamagedProject(CAppTestContext& test, const std::filesystem::path& path) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CZone& living = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    CZone& bath = CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
    AddMeasureCopy(document, living);
    document.GetProject()->SetStoredId(0);
    living.SetStoredId(0);
    bath.SetStoredId(500);
    document.SetCurrentElement(document.GetClimate());
    EXPECT_TRUE(document.DoSave(path.string()));
    document.SetModifiedFlag();
}

TEST(ElementIds, ADamagedProjectOpensOrIsRestoredWithIdsOfItsOwnAndItsLinks) {
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restored from its backup" : "opened");
        CContext test;
        const std::filesystem::path path = test.Home() / "skadet.tvi";
        WriteDamagedProject(test, path);
        if (restore) {
            test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        }
        auto app = StartApp(test, restore ? std::string() : path.string());
        CTERVAKDoc& document = DocumentOf(*app);
        ASSERT_EQ(ZonesOf(document).size(), 2u);

        EXPECT_TRUE(HasUniqueIds(document));
        EXPECT_EQ(document.GetClimate()->GetId(), 0);
        EXPECT_EQ(document.FindCurrentElement(), document.GetClimate());
        CZone* living = ZoneNamed(document, "Stue");
        EXPECT_EQ(ZoneNamed(document, "Bad")->GetId(), 500);
        EXPECT_GT(living->GetId(), 500);
        EXPECT_EQ(LinkedByFirstMeasure(document), living);
        EXPECT_GT(CZone::Create(&document, *document.GetProject(), "Ny", 10, 25).GetId(), living->GetId());
        EXPECT_TRUE(HasUniqueIds(document));
    }
}

// Both zones of the file carry the key sone#42: the first keeps it, the second takes its own,
// and zones made afterwards never make it.
TEST(ElementIds, KeysReadFromXmlAreNeverMadeAgainAndEachNamesOneZone) {
    CContext test;
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    const int first = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125).GetId();
    const int second = CZone::Create(&document, *document.GetProject(), "Bad", 6, 15).GetId();
    const std::filesystem::path path = test.Home() / "inn.xml";
    ASSERT_TRUE(document.ExportXml(path.string()));
    std::string text = TextOf(path);
    ReplaceAll(text, "id=\"sone#" + std::to_string(first) + "\"", "id=\"sone#42\"");
    ReplaceAll(text, "id=\"sone#" + std::to_string(second) + "\"", "id=\"sone#42\"");
    WriteAll(path, Bytes(text.begin(), text.end()));
    document.SetModifiedFlag(false);

    ASSERT_TRUE(document.ImportXml(path.string()));
    CZone* living = ZoneNamed(document, "Stue");
    CZone* bath = ZoneNamed(document, "Bad");
    ASSERT_NE(bath, nullptr);
    EXPECT_EQ(living->GetStoredKey(), "sone#42");
    EXPECT_LT(living->GetId(), 42);
    std::vector<CZone*> zones{living, bath};
    do {
        zones.push_back(&CZone::Create(&document, *document.GetProject(), "Ny", 10, 25));
    } while (zones.back()->GetId() < 42);
    EXPECT_GT(zones.back()->GetId(), 42);
    for (CZone* zone : zones) {
        SCOPED_TRACE(zone->GetNameText());
        EXPECT_EQ(document.GetProject()->FindByKey(zone->GetKey()), zone);
    }
    EXPECT_TRUE(HasUniqueIds(document));
}

// The other file's first zone keeps the key that the open project's zone makes from its id, the
// second keeps sone#40: the first key is made again, the second is kept and never made again, and
// the open project's link to its zone holds, also through its file.
TEST(ElementIds, MergedZonesTakeNoKeyOfTheOpenProjectAndItsLinkHolds) {
    CContext test;
    const std::filesystem::path other = test.Home() / "annet.tvi";
    int ownId = 0;
    std::string ownKey;
    {
        auto writer = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*writer);
        CZone& kitchen = CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
        CZone& bath = CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
        bath.SetStoredId(40);
        ownId = kitchen.GetId();
        ownKey = kitchen.GetKey();
        bath.MakeKey();
        EXPECT_TRUE(document.DoSave(other.string()));
        writer->ExitInstance();
    }
    const std::filesystem::path own = test.Home() / "hus.tvi";
    {
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        CZone& living = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
        ASSERT_EQ(living.GetId(), ownId); // its key, made when needed, is the kitchen's
        AddMeasureCopy(document, living);

        ASSERT_TRUE(document.AddZonesFromFile(other.string()));
        EXPECT_NE(ZoneNamed(document, "Kjøkken")->GetKey(), ownKey);
        EXPECT_EQ(ZoneNamed(document, "Bad")->GetKey(), "sone#40");
        EXPECT_GT(CZone::Create(&document, *document.GetProject(), "Ny", 10, 25).GetId(), 40);
        EXPECT_EQ(document.GetProject()->FindByKey(ownKey), &living);
        EXPECT_EQ(LinkedByFirstMeasure(document), &living);
        EXPECT_TRUE(HasUniqueIds(document));
        EXPECT_TRUE(document.DoSave(own.string()));
        app->ExitInstance();
    }
    auto app = StartApp(test, own.string());
    const CTERVAKDoc& document = DocumentOf(*app);
    EXPECT_EQ(LinkedByFirstMeasure(document), ZoneNamed(document, "Stue"));
    EXPECT_EQ(ZonesOf(document).size(), 4u);
}

// The other file's "Bad" stands for its kitchen by the key that the open project's "Stue" makes
// from its id. Added, it is linked at once as it will be when the project is opened again, so the
// project stores, loads and stores to the same bytes.
TEST(ElementIds, AZoneAddedFromAFileIsLinkedAsItWillBeWhenTheProjectIsOpenedAgain) {
    CContext test;
    const std::filesystem::path other = test.Home() / "annet.tvi";
    int kitchenId = 0;
    {
        auto writer = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*writer);
        CZone& kitchen = CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
        CZone& bath = CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
        ASSERT_EQ(bath.LinkToModel(&kitchen), 1);
        kitchenId = kitchen.GetId();
        EXPECT_TRUE(document.DoSave(other.string()));
        writer->ExitInstance();
    }
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CZone& living = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    ASSERT_EQ(living.GetId(), kitchenId);
    ASSERT_TRUE(document.AddZonesFromFile(other.string()));
    EXPECT_EQ(ZoneNamed(document, "Bad")->GetMeasure(), &living);
    EXPECT_EQ(living.GetStoredKey(), "sone#" + std::to_string(kitchenId));
    const Bytes stored = document.StoreArchive();
    CArchive ar(stored, test.App().State<CClassRegistry>());
    ar.SetContext(&test.App());
    document.Serialize(ar);
    EXPECT_EQ(document.StoreArchive(), stored);
    EXPECT_EQ(ZoneNamed(document, "Bad")->GetMeasure(), ZoneNamed(document, "Stue"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
