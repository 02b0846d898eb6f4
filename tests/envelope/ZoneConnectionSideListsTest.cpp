// Each side of a zone connection names the heat-storing layer of the list its type uses for that
// side (walls for a wall or window, ceilings for a ceiling, floors for a floor), whichever way the
// pair was made: its type set before its twin existed, read from project XML, from the project
// document or from the older programs' record; a project that holds a wall's layer on a floor's
// or ceiling's side opens without a question, the side taking its list's item with a note.
#include "ZoneConnectionFixture.h"

#include "model/OlderProgramImport.h"
#include "reference/AccLayer.h"
#include "reference/DatabaseTestSupport.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

constexpr int kWallLayers = 1;
constexpr int kCeilingLayers = 2;
constexpr int kFloorLayers = 3;

// The layer lists of a connection of each type: its own side's, then its twin's.
struct CSideLists {
    int own;
    int twin;
};
constexpr CSideLists kListsOfType[] = {{kWallLayers, kWallLayers},
                                       {kWallLayers, kWallLayers},
                                       {kCeilingLayers, kFloorLayers},
                                       {kFloorLayers, kCeilingLayers}};

// Each layer list starts with its "Standard akkumulerende sjikt"; "Betong" is a wall layer only,
// and the wall list holds a "Gipshimling" of its own beside the ceiling layer of that name.
constexpr const char* kFirst = "Standard akkumulerende sjikt";
constexpr const char* kNoteOnCeilingSide =
    "\r\n<Importmelding: Databaseelementet Betong finnes ikke i listen "
    "akkumulerende lag himling; bruker Standard akkumulerende sjikt>";
constexpr const char* kNoteOnFloorSide = "\r\n<Importmelding: Databaseelementet Betong finnes ikke i listen "
                                         "akkumulerende sjikt gulv; bruker Standard akkumulerende sjikt>";

struct CLayerListsFixture : CConnectionFixture {
    CLayerListsFixture() {
        Add(kCeilingLayers, 1, "Gipshimling");
        Add(kFloorLayers, 2, "Parkett");
        Add(kWallLayers, 0, "Gipshimling");
    }
    void Add(int listIndex, int layerType, const char* name) {
        auto layer = std::make_unique<CAccLayer>(layerType);
        layer->SetName(name);
        database->GetList(listIndex).push_back(std::move(layer));
    }
    // The list of the database that holds `item`; -1 for none.
    int ListHolding(const CDatabaseItem* item) {
        for (int i = 0; i < kDatabaseListCount; ++i) {
            const DatabaseItemList& list = database->GetList(i);
            if (std::ranges::any_of(list, [item](const auto& entry) { return entry.get() == item; })) {
                return i;
            }
        }
        return -1;
    }
    // Both sides' layers, the twin's whether it exists yet or not, are items of their type's lists.
    void ExpectLayersOfTheirLists(const CZoneConnection& side) {
        const CSideLists& lists = kListsOfType[side.GetConnectionType()];
        EXPECT_EQ(ListHolding(side.GetLayerSide().layer), lists.own);
        EXPECT_EQ(ListHolding(side.GetTwinLayerSide().layer), lists.twin);
    }
};

TEST(ZoneConnectionSideLists, ATypeSetBeforeTheTwinExistsGivesTheTwinALayerOfItsList) {
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        CLayerListsFixture f;
        CZoneConnection& a = CZoneConnection::Create(&f.document, f.a, -1);
        a.SetType(type);
        f.ExpectLayersOfTheirLists(a);
        a.SetConnectedZone(&f.b);
        a.MakeGbXmlTwin();
        ASSERT_NE(a.GetTwin(), nullptr);
        ExpectPair(a, *a.GetTwin());
        f.ExpectLayersOfTheirLists(a);
        f.ExpectLayersOfTheirLists(*a.GetTwin());
    }
}

// A pair read from project XML in zone A facing zone B: the side read, in A.
CZoneConnection* ReadPair(CConnectionFixture& f, const std::string& type, const std::string& layers) {
    const std::string text = "<zone_connection id=\"sonekobling#90\" name=\"K\" type=\"" + type +
                             "\" facing=\"" + f.b.GetKey() + "\" " + layers + "/>";
    if (ReadXmlChildText(f, f.a, text) != 1 || f.project.FinishXmlRead() != 1) {
        ADD_FAILURE() << "not read: " << text;
        return nullptr;
    }
    CZoneConnection* read = CConnectionFixture::ConnectionsOf(f.a).at(0);
    if (read->GetTwin() == nullptr) {
        ADD_FAILURE() << "no twin: " << text;
        return nullptr;
    }
    return read;
}

// The twin layer the file gives by a name its list holds is taken; one it names but the list
// lacks, marks as the user's own or leaves out is the list's first item, as the page gives it,
// and only the one the file named leaves a note, on the side that holds it.
TEST(ZoneConnectionSideLists, TheTwinsLayerFromProjectXmlIsOfItsListOrTheListsFirstItem) {
    struct Case {
        const char* type;
        const char* layer2; // the attribute, empty for none
        const char* taken;  // by the twin
        int own;            // the twin's own-layer flag
        const char* note;   // on the twin
    };
    const Case cases[] = {
        {"gulv", R"(internal_layer2="egendefinert" thermal_cap2="33.0")", kFirst, 1, ""},
        {"gulv", "", kFirst, 0, ""},
        {"gulv", R"(internal_layer2="Betong")", kFirst, 0, kNoteOnCeilingSide},
        {"himling", R"(internal_layer2="Betong")", kFirst, 0, kNoteOnFloorSide},
        {"himling", R"(internal_layer2="egendefinert")", kFirst, 1, ""},
        {"gulv", R"(internal_layer2="Gipshimling")", "Gipshimling", 0, ""},
        {"himling", R"(internal_layer2="Parkett")", "Parkett", 0, ""},
        {"vegg", R"(internal_layer2="Betong")", "Betong", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.layer2);
        CLayerListsFixture f;
        const CZoneConnection* read = ReadPair(f, c.type, c.layer2);
        ASSERT_NE(read, nullptr);
        const CZoneConnection& twin = *read->GetTwin();
        f.ExpectLayersOfTheirLists(*read);
        f.ExpectLayersOfTheirLists(twin);
        const CAccLayer* taken = twin.GetLayerSide().layer;
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->GetName(), c.taken);
        EXPECT_EQ(twin.GetLayerSide().ownLayer, c.own);
        EXPECT_EQ(twin.GetComment(), c.note);
        EXPECT_EQ(read->GetComment(), "");
        EXPECT_TRUE(f.Messages().empty());
    }
}

TEST(ZoneConnectionSideLists, AnOwnLayerFromProjectXmlThatTheListLacksIsTheListsFirstWithANote) {
    CLayerListsFixture f;
    const CZoneConnection* read = ReadPair(f, "himling", R"(internal_layer="Betong")");
    ASSERT_NE(read, nullptr);
    f.ExpectLayersOfTheirLists(*read);
    EXPECT_EQ(read->GetLayerSide().layer, f.Item(kCeilingLayers, kFirst));
    EXPECT_EQ(read->GetComment(), kNoteOnCeilingSide);
    EXPECT_EQ(read->GetTwin()->GetComment(), "");
}

// How a project is stored and read back in `g`: the project document, or project XML.
enum class Form { Archive, Xml };

void ReadStored(CConnectionFixture& f, CConnectionFixture& g, Form form) {
    if (form == Form::Archive) {
        std::unique_ptr<CObject> loaded = Load(g, Store(f.project));
        g.document.SetProject(std::unique_ptr<CInputPage>(static_cast<CInputPage*>(loaded.release())));
        g.document.GetProject()->ResolveLinks();
        return;
    }
    XmlDoc read;
    read.LoadText(XmlText(f.project.WriteXml()));
    auto project = std::make_unique<CProject>(&g.document);
    CXmlReadContext context = g.Reader();
    ASSERT_EQ(project->ReadXml(read, context), 1);
    g.document.SetProject(std::move(project));
}

// Earlier versions made the twin of a floor or ceiling connection with a wall's layer: the stored
// project opens in either form without a question, the side taking the item of the same name its
// list holds, else the list's first item with a note; both forms give the same pair.
TEST(ZoneConnectionSideLists, AWallsLayerStoredOnAFloorsOrCeilingsSideGivesWayToItsListsItem) {
    struct Case {
        int type;              // of the side in zone A
        const char* wallLayer; // on the side in zone B
        int listOfB;
        const char* taken;
        const char* note;
    };
    const Case cases[] = {
        {CZoneConnection::kFloor, "Betong", kCeilingLayers, kFirst, kNoteOnCeilingSide},
        {CZoneConnection::kCeiling, "Betong", kFloorLayers, kFirst, kNoteOnFloorSide},
        {CZoneConnection::kFloor, "Gipshimling", kCeilingLayers, "Gipshimling", ""},
    };
    for (const Case& c : cases) {
        for (const Form form : {Form::Archive, Form::Xml}) {
            SCOPED_TRACE(std::to_string(c.type) + " " + c.wallLayer +
                         (form == Form::Xml ? " XML" : " archive"));
            CLayerListsFixture f;
            CZoneConnection& a = f.Insert("Dekke");
            a.SetType(c.type);
            a.GetTwin()->SetDatabaseItem(f.Item(kWallLayers, c.wallLayer));
            CLayerListsFixture g;
            database_test::CScriptedQuestions questions;
            g.database->SetItemQuestions(&questions);
            ReadStored(f, g, form);
            EXPECT_TRUE(questions.conflicts.empty());
            EXPECT_TRUE(questions.missing.empty());
            EXPECT_EQ(g.database->IsModified(), 0);
            std::vector<CInputPage*> zones;
            static_cast<CProject*>(g.document.GetProject())->GetZones(zones);
            ASSERT_EQ(zones.size(), 2u);
            const CZoneConnection& inB = *CConnectionFixture::ConnectionsOf(*zones[1]).at(0);
            ASSERT_NE(inB.GetTwin(), nullptr);
            ExpectPair(inB, *inB.GetTwin());
            g.ExpectLayersOfTheirLists(inB);
            g.ExpectLayersOfTheirLists(*inB.GetTwin());
            EXPECT_EQ(inB.GetLayerSide().layer, g.Item(c.listOfB, c.taken));
            EXPECT_EQ(inB.GetComment(), c.note);
            EXPECT_EQ(inB.GetTwin()->GetComment(), "");
            EXPECT_TRUE(g.Messages().empty());
        }
    }
}

TEST(ZoneConnectionSideLists, TheOlderProgramsRecordOfAFloorOrCeilingWaitsWithALayerOfTheTwinsList) {
    for (const int type : {CZoneConnection::kCeiling, CZoneConnection::kFloor}) {
        SCOPED_TRACE(type);
        CLayerListsFixture f;
        f.test.Context().State<COlderProgramImport>().kliFile = 1;
        const CClassRegistry registry = Registry();
        const Bytes bytes = LegacyConnection(type, type == CZoneConnection::kCeiling ? 1 : 2, 6);
        CArchive ar(bytes, registry);
        ar.SetContext(&f.test.Context());
        CZoneConnection& connection = CZoneConnection::Create(&f.document, f.a, -1);
        connection.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
        ASSERT_EQ(connection.GetTwin(), nullptr);
        f.ExpectLayersOfTheirLists(connection);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
