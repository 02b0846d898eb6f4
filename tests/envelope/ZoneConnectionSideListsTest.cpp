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
constexpr const char* kCeilingSide = "akkumulerende lag himling";
constexpr const char* kFloorSide = "akkumulerende sjikt gulv";

// The note on a side whose file named "Betong", which the side's list `list` lacks: project XML's,
// or the project document's.
std::string XmlNote(const std::string& list) {
    return "<Importmelding: XML-filen oppga \"Betong\", som listen " + list +
           " ikke har; importen valgte \"Standard akkumulerende sjikt\">";
}
std::string DocumentNote(const std::string& list) {
    return "<Importmelding: Prosjektfilen oppga \"Betong\", som listen " + list +
           " ikke har; innlesingen valgte \"Standard akkumulerende sjikt\">";
}

struct CLayerListsFixture : CConnectionFixture {
    CLayerListsFixture() {
        AddLayer(kCeilingLayers, 1, "Gipshimling");
        AddLayer(kFloorLayers, 2, "Parkett");
        AddLayer(kWallLayers, 0, "Gipshimling");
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
        std::string note;   // on the twin
    };
    const Case cases[] = {
        {"gulv", R"(internal_layer2="egendefinert" thermal_cap2="33.0")", kFirst, 1, ""},
        {"gulv", "", kFirst, 0, ""},
        {"gulv", R"(internal_layer2="Betong")", kFirst, 0, XmlNote(kCeilingSide)},
        {"himling", R"(internal_layer2="Betong")", kFirst, 0, XmlNote(kFloorSide)},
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
    EXPECT_EQ(read->GetComment(), XmlNote(kCeilingSide));
    EXPECT_EQ(read->GetTwin()->GetComment(), "");
}

// How a project is stored and read back in `g`: the project document, or project XML.
enum class Form { Archive, Xml };

// The project `f`'s document holds, stored in `form` and read back into `g`'s document.
void ReadStored(CConnectionFixture& f, CConnectionFixture& g, Form form) {
    auto& stored = static_cast<CProject&>(*f.document.GetProject());
    if (form == Form::Archive) {
        LoadProject(f, g);
        return;
    }
    XmlDoc read;
    read.LoadText(XmlText(stored.WriteXml()));
    auto project = std::make_unique<CProject>(&g.document);
    CXmlReadContext context = g.Reader();
    ASSERT_EQ(project->ReadXml(read, context), 1);
    g.document.SetProject(std::move(project));
}

// The two sides of the pair in `f`'s project: the one in zone A first.
std::pair<CZoneConnection*, CZoneConnection*> StoredPair(CConnectionFixture& f) {
    std::vector<CInputPage*> zones;
    static_cast<CProject*>(f.document.GetProject())->GetZones(zones);
    if (zones.size() != 2 || CConnectionFixture::ConnectionsOf(*zones[0]).size() != 1) {
        ADD_FAILURE() << "not one pair between two zones";
        return {};
    }
    CZoneConnection* inA = CConnectionFixture::ConnectionsOf(*zones[0]).front();
    return {inA, inA->GetTwin()};
}

// Earlier versions made the twin of a floor or ceiling connection with a wall's layer: the stored
// project opens in either form without a question, the side taking the item of the same name its
// list holds, else the list's first item with a note on that side, on the first line of an empty
// comment and after the user's own; both forms give the same pair, and project XML written from it
// reads back with each side's comment on its side.
TEST(ZoneConnectionSideLists, AWallsLayerStoredOnAFloorsOrCeilingsSideGivesWayToItsListsItem) {
    struct Case {
        int type;              // of the side in zone A
        const char* wallLayer; // on the side in zone B
        const char* comment;   // of the side in zone B
        int listOfB;
        const char* taken;
        const char* notedList; // the list B's note names, null for none
    };
    const Case cases[] = {
        {CZoneConnection::kFloor, "Betong", "", kCeilingLayers, kFirst, kCeilingSide},
        {CZoneConnection::kCeiling, "Betong", "", kFloorLayers, kFirst, kFloorSide},
        {CZoneConnection::kCeiling, "Betong", "Over stua", kFloorLayers, kFirst, kFloorSide},
        {CZoneConnection::kFloor, "Gipshimling", "", kCeilingLayers, "Gipshimling", nullptr},
    };
    for (const Case& c : cases) {
        for (const Form form : {Form::Archive, Form::Xml}) {
            SCOPED_TRACE(std::to_string(c.type) + " " + c.wallLayer + " '" + c.comment + "'" +
                         (form == Form::Xml ? " XML" : " archive"));
            // B's comment after reading, with the note of the reader of its form.
            const std::string noted =
                c.notedList == nullptr
                    ? std::string(c.comment)
                    : std::string(c.comment) + (*c.comment != '\0' ? "\r\n" : "") +
                          (form == Form::Xml ? XmlNote(c.notedList) : DocumentNote(c.notedList));
            CLayerListsFixture f;
            CZoneConnection& a = f.Insert("Dekke");
            a.SetType(c.type);
            a.SetComment("Under loftet");
            a.GetTwin()->SetDatabaseItem(f.Item(kWallLayers, c.wallLayer));
            a.GetTwin()->SetComment(c.comment);
            CLayerListsFixture g;
            database_test::CScriptedQuestions questions;
            g.database->SetItemQuestions(&questions);
            ReadStored(f, g, form);
            EXPECT_TRUE(questions.conflicts.empty());
            EXPECT_TRUE(questions.missing.empty());
            EXPECT_EQ(g.database->IsModified(), 0);
            const auto [inA, inB] = StoredPair(g);
            ASSERT_NE(inB, nullptr);
            ExpectPair(*inA, *inB);
            g.ExpectLayersOfTheirLists(*inA);
            g.ExpectLayersOfTheirLists(*inB);
            EXPECT_EQ(inB->GetLayerSide().layer, g.Item(c.listOfB, c.taken));
            EXPECT_EQ(inB->GetComment(), noted);
            EXPECT_EQ(inA->GetComment(), "Under loftet");
            EXPECT_TRUE(g.Messages().empty());

            CLayerListsFixture h;
            ReadStored(g, h, Form::Xml);
            const auto [againA, againB] = StoredPair(h);
            ASSERT_NE(againB, nullptr);
            EXPECT_EQ(againB->GetLayerSide().layer, h.Item(c.listOfB, c.taken));
            EXPECT_EQ(againB->GetComment(), noted);
            EXPECT_EQ(againA->GetComment(), "Under loftet");
        }
    }
}

// A measure's copy of one side of a floor has no twin and stores no pending layer: read back, it
// waits with the first layer of its twin's list, which a twin made from it takes.
TEST(ZoneConnectionSideLists, AMeasuresCopyOfAFloorOrCeilingReopensWaitingWithALayerOfTheTwinsList) {
    for (const int type : {CZoneConnection::kCeiling, CZoneConnection::kFloor}) {
        SCOPED_TRACE(type);
        CLayerListsFixture f;
        CInputPage& measure = f.project.AddChild(std::make_unique<CTestMeasure>(&f.document, &f.project), -1);
        CZoneConnection& source = f.Insert("Dekke");
        source.SetType(type);
        ASSERT_NE(source.Clone(&measure, 1, 0, 0), nullptr);
        CLayerListsFixture g;
        ReadStored(f, g, Form::Archive);
        std::vector<CInputPage*> measures;
        static_cast<CProject*>(g.document.GetProject())->GetMeasures(measures);
        ASSERT_EQ(measures.size(), 1u);
        const std::vector<CZoneConnection*> copies = CConnectionFixture::ConnectionsOf(*measures[0]);
        ASSERT_EQ(copies.size(), 1u);
        CZoneConnection& copy = *copies.front();
        ASSERT_EQ(copy.GetTwin(), nullptr);
        g.ExpectLayersOfTheirLists(copy);

        std::vector<CInputPage*> zones;
        static_cast<CProject*>(g.document.GetProject())->GetZones(zones);
        CZoneConnection* made = static_cast<CZoneConnection*>(copy.CloneInto(&g.document, zones[0], -1));
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->GetTwin(), nullptr);
        g.ExpectLayersOfTheirLists(*made->GetTwin());
    }
}

// A side stored without a layer or a construction stores the placeholder, a default item whose
// type belongs to the wall list: it reads back as no item, on a floor's or ceiling's side too,
// and the reader has nothing to note.
TEST(ZoneConnectionSideLists, ASideStoredWithoutItemsReopensWithoutThemAndWithoutANote) {
    for (const int type : {CZoneConnection::kCeiling, CZoneConnection::kFloor}) {
        SCOPED_TRACE(type);
        CLayerListsFixture f;
        CZoneConnection& a = f.Insert("Dekke");
        a.SetType(type);
        for (CZoneConnection* side : {&a, a.GetTwin()}) {
            CConstructionData none;
            side->GetConstructionData(none);
            none.layer = nullptr;
            none.construction = nullptr;
            side->SetConstructionData(none);
        }
        CLayerListsFixture g;
        ReadStored(f, g, Form::Archive);
        const auto [inA, inB] = StoredPair(g);
        ASSERT_NE(inB, nullptr);
        for (const CZoneConnection* side : {inA, inB}) {
            CConstructionData read;
            side->GetConstructionData(read);
            EXPECT_EQ(read.layer, nullptr);
            EXPECT_EQ(read.construction, nullptr);
            EXPECT_EQ(side->GetComment(), "");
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
        // As the import makes it: no document until the file has been read. The record's own
        // values are in force on its side; the twin made later takes the pending layer.
        CZoneConnection connection;
        connection.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
        ASSERT_EQ(connection.GetTwin(), nullptr);
        EXPECT_EQ(connection.GetLayerSide().ownLayer, 1);
        EXPECT_EQ(f.ListHolding(connection.GetTwinLayerSide().layer), kListsOfType[type].twin);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
