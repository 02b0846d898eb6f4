// The zone connection in its stored forms: the project document with re-linking of the twins, the
// older programs' record, project XML (one element per pair), the version-7 export and clipboard
// text; and copies below measures, which never make twins of their own.
#include "ZoneConnectionFixture.h"

#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "model/XmlFields.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Gives the value of the first attribute with that name. A missing attribute comes back as the
// text "<absent>" rather than an empty string, so a test can tell an attribute that was left out
// from one written empty.
std::string Attribute(const XmlElem& element, const std::string& name) {
    for (const auto& attribute : element.GetAttributes()) {
        if (attribute->GetName() == name) {
            return attribute->GetValue();
        }
    }
    return "<absent>";
}

// Looks exactly two levels down, at the children of the project's children, so a connection nested
// deeper is not counted. The pointers belong to the element tree passed in, which must outlive the
// vector when the elements themselves are read.
std::vector<const XmlElem*> ConnectionElements(const XmlElem& project) {
    std::vector<const XmlElem*> found;
    for (const auto& zone : project.GetChildren()) {
        for (const auto& child : zone->GetChildren()) {
            if (child->GetName() == "zone_connection") {
                found.push_back(child.get());
            }
        }
    }
    return found;
}

// The project of `f` written as project XML and read into a new fixture's document, whose
// project then replaces the fixture's own: 1 read.
int ReadBack(CConnectionFixture& f, CConnectionFixture& g) {
    XmlDoc read;
    read.LoadText(XmlText(f.project.WriteXml()));
    auto project = std::make_unique<CProject>(&g.document);
    CXmlReadContext context = g.Reader();
    const int result = project->ReadXml(read, context);
    // The project is handed to the document whatever the result was, so a caller has to check for
    // 1 before it looks at the zones. From then on they are found through Zones(g.document), not
    // through the zones the fixture made.
    g.document.SetProject(std::move(project));
    return result;
}

std::vector<CInputPage*> Zones(CSimpleDocument& document) {
    std::vector<CInputPage*> zones;
    static_cast<CProject*>(document.GetProject())->GetZones(zones);
    return zones;
}

// `source` stored on its own and read into a new connection for `g`; with `selfPartner` its stored
// partner number is its own pairing number.
std::unique_ptr<CZoneConnection> Reloaded(CConnectionFixture& g, CZoneConnection& source, bool selfPartner) {
    const int pairing = source.GetPairingNumber();
    return Renumbered(g, source, pairing, selfPartner ? pairing : source.GetPartnerNumber());
}

TEST(ZoneConnectionStorage, TheArchiveStoresEachSideAndLinksThePairByItsNumbers) {
    CConnectionFixture f;
    // K1 takes the numbers 0 and 1 and K2 takes 2 and 3, one for each side, which is why the
    // connection inserted at the end of the test gets 4. K2 starts in zone B, so its own side is
    // the second connection of B and its twin the second of A.
    f.Insert("K1");
    f.Insert("K2", &f.b).SetType(CZoneConnection::kCeiling);
    CConnectionFixture g;
    LoadProject(f, g);
    const std::vector<CInputPage*> zones = Zones(g.document);
    ASSERT_EQ(zones.size(), 2u);
    const auto inA = CConnectionFixture::ConnectionsOf(*zones[0]);
    const auto inB = CConnectionFixture::ConnectionsOf(*zones[1]);
    ASSERT_EQ(inA.size(), 2u);
    ASSERT_EQ(inB.size(), 2u);
    ExpectPair(*inA[0], *inB[0]);
    ExpectPair(*inB[1], *inA[1]);
    EXPECT_EQ(inB[1]->GetConnectionType(), CZoneConnection::kCeiling);
    EXPECT_EQ(inA[1]->GetConnectedZone(), zones[1]);
    EXPECT_TRUE(g.document.GetMessages().empty());
    // New numbers are drawn past those in use.
    EXPECT_EQ(CZoneConnection::Insert(&g.document, *static_cast<CZone*>(zones[0]), -1).GetPairingNumber(), 4);
}

TEST(ZoneConnectionStorage, ConnectionsWithoutTheirOtherSideAreRemovedWithOneMessage) {
    CConnectionFixture f;
    f.Insert("God");
    CConnectionFixture g;
    LoadProject(f, g);
    // One side whose twin is not in the file, and one whose partner number is its own.
    CInputPage& zone = *Zones(g.document)[0];
    // The project was stored before Borte and Selv were inserted in f, so g has neither of their
    // twins. Borte draws 2 and 3 and is stored as 2 with partner 3, which nothing in g answers to;
    // Selv draws 4 and 5 but is stored with 4 as both numbers.
    zone.AddChild(Reloaded(g, f.Insert("Borte"), false), -1);
    zone.AddChild(Reloaded(g, f.Insert("Selv"), true), -1);
    // Linking is run once both strays are in place, so they end up in the same message. Comparing
    // the whole list also shows that God, whose two sides were both stored, gave no message.
    g.document.GetProject()->ResolveLinks();
    const std::vector<CInputPage*> zones = Zones(g.document);
    EXPECT_EQ(ChildNames(*zones[0]), std::vector<std::string>{"God"});
    EXPECT_EQ(ChildNames(*zones[1]), std::vector<std::string>{"God"});
    EXPECT_EQ(g.document.GetMessages(),
              std::vector<std::string>{
                  "Sonekoblingen Borte, Selv mangler motparten i den andre sonen og er fjernet."});
}

} // namespace

namespace {

TEST(ZoneConnectionStorage, ASideFacingADeletedZoneIsLeftOutOfTheFiles) {
    CConnectionFixture f;
    f.Insert("K");
    // Deleting zone A takes along the side of K in zone B as well, so neither the project XML, the
    // version-7 export nor the archive holds a side of the pair. A lone side in the archive would
    // show up below as a removal message on loading.
    f.a.Delete();
    const std::unique_ptr<XmlElem> xml = f.project.WriteXml();
    EXPECT_TRUE(ConnectionElements(*xml).empty());
    EXPECT_TRUE(ConnectionElements(*f.project.WriteXmlV7()).empty());
    CConnectionFixture g;
    LoadProject(f, g);
    const std::vector<CInputPage*> zones = Zones(g.document);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(ChildNames(*zones[0]), std::vector<std::string>{});
    EXPECT_TRUE(g.document.GetMessages().empty());
}

TEST(ZoneConnectionStorage, ZonesFromAnotherProjectKeepTheirPairsWithNewNumbers) {
    CConnectionFixture other;
    other.Insert("K");
    std::unique_ptr<CObject> loaded = Load(other, Store(other.project));
    auto& project = static_cast<CProject&>(*loaded);
    // The pair is linked inside its own project first. Its numbers 0 and 1 are the same as those
    // of Egen in f, so after the move the numbers alone could not tell which sides belong
    // together. There the pair is renumbered to 2 and 3.
    project.ResolveZoneLinks(nullptr);
    CConnectionFixture f;
    f.Insert("Egen");
    f.project.TakeZonesFrom(project);
    std::vector<CInputPage*> zones;
    f.project.GetZones(zones);
    ASSERT_EQ(zones.size(), 4u);
    const auto inA = CConnectionFixture::ConnectionsOf(*zones[2]);
    const auto inB = CConnectionFixture::ConnectionsOf(*zones[3]);
    ASSERT_EQ(inA.size(), 1u);
    ASSERT_EQ(inB.size(), 1u);
    ExpectPair(*inA[0], *inB[0]);
    EXPECT_EQ(inA[0]->GetPairingNumber(), 2);
    EXPECT_EQ(inB[0]->GetPairingNumber(), 3);
}

TEST(ZoneConnectionStorage, TheOlderProgramsRecordGivesPeriodsAndTheWindowsUValue) {
    CConnectionFixture f;
    f.test.Context().State<COlderProgramImport>().kliFile = 1;
    const CClassRegistry registry = Registry();
    const Bytes bytes = LegacyConnection(CZoneConnection::kWindow, 0, 2);
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    CZoneConnection& connection = CZoneConnection::Create(&f.document, f.a, -1);
    connection.Serialize(ar);
    // No byte may be left over: a field skipped or read with the wrong width would leave some, or
    // shift the values checked below.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    EXPECT_EQ(connection.GetPairingNumber(), 5);
    EXPECT_EQ(connection.GetPartnerNumber(), 6);
    EXPECT_EQ(connection.GetConnectionType(), CZoneConnection::kWindow);
    EXPECT_EQ(connection.GetUValue(), 1.1f);
    EXPECT_EQ(connection.GetHeatCapacity(), 44.0f);
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        // The opening covers slots 32 to 63 and the transfer the wider span 28 to 67; the end
        // slot, 64 or 68, is already outside.
        EXPECT_EQ(connection.GetOpening().schedule[i], i >= 32 && i < 64 ? 1 : 0) << i;
        EXPECT_EQ(connection.GetTransfer().schedule[i], i >= 28 && i < 68 ? 1 : 0) << i;
    }
    EXPECT_EQ(connection.GetTransfer().offDays, 5.0f);
    // The numbers 5 and 6 are read, but nothing here runs the linking step that would turn them
    // into a twin.
    EXPECT_EQ(connection.GetTwin(), nullptr);
}

TEST(ZoneConnectionStorage, OneXmlElementPerPairUnderTheZoneWrittenFirst) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    CZoneConnection::COpening opening = a.GetOpening();
    FillSchedule(opening.schedule, 8.0f, 16.0f);
    opening.percentOpen = 40.0f;
    a.SetOpening(opening);
    a.GetTwin()->SetOpening(opening);
    // The export is run twice because it keeps track of written pairs with a flag on the
    // connections. A flag left behind would make the second round find something other than the
    // one element expected.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<XmlElem> xml = f.project.WriteXml();
        const std::vector<const XmlElem*> written = ConnectionElements(*xml);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(Attribute(*written[0], "facing"), f.b.GetKey());
        EXPECT_EQ(Attribute(*written[0], "start_opening"), "8.00");
        EXPECT_EQ(Attribute(*written[0], "end_opening"), "16.00");
        EXPECT_EQ(Attribute(*written[0], "airflow_direction"), "<absent>");
    }
    // The export cleared the flag it set: the twin writes the pair when it comes first.
    EXPECT_NE(a.GetTwin()->WriteXml(), nullptr);
    CConnectionFixture g;
    ASSERT_EQ(ReadBack(f, g), 1);
    const std::vector<CInputPage*> zones = Zones(g.document);
    const auto inA = CConnectionFixture::ConnectionsOf(*zones[0]);
    const auto inB = CConnectionFixture::ConnectionsOf(*zones[1]);
    ASSERT_EQ(inA.size(), 1u);
    ASSERT_EQ(inB.size(), 1u);
    ExpectPair(*inA[0], *inB[0]);
    EXPECT_EQ(inA[0]->GetOpening().schedule, opening.schedule);
    EXPECT_EQ(inA[0]->GetOpening().percentOpen, 40.0f);
}

TEST(ZoneConnectionStorage, WindowsWriteTheirGlazingAndOthersTheTwinsLayer) {
    struct Case {
        int type;
        bool version7;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Types are given as numbers, 1 for a window and 0 for a wall. The last row shows the
    // difference in version 7: even a window is written with the twin's layer there, and without
    // the window attributes.
    const std::vector<Case> cases{
        {1, false, {"window_uvalue", "window_type"}, {"thermal_cap2", "internal_layer2"}},
        {0, false, {"thermal_cap2", "internal_layer2"}, {"window_uvalue", "window_type"}},
        {1,
         true,
         {"thermal_cap2", "internal_layer2", "opening", "overflow", "airflow_direction"},
         {"window_uvalue", "window_type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + (c.version7 ? 10 : 0));
        CConnectionFixture f;
        CZoneConnection& a = f.Insert("K");
        a.SetType(c.type);
        const std::unique_ptr<XmlElem> element = c.version7 ? a.WriteXmlV7() : a.WriteXml();
        for (const std::string& name : c.present) {
            EXPECT_NE(Attribute(*element, name), "<absent>") << name;
        }
        for (const std::string& name : c.absent) {
            EXPECT_EQ(Attribute(*element, name), "<absent>") << name;
        }
    }
}

// A pair read from an element of the file: 1 and the read side, or the reader's result.
std::string ConnectionXml(const std::string& attributes) {
    // The attributes are put in unescaped after a fixed id, name and type, so the caller passes
    // finished XML text and must not repeat those three names. XML does not allow the same
    // attribute twice in one element.
    return "<zone_connection id=\"sonekobling#90\" name=\"K\" type=\"vegg\" " + attributes + "/>";
}

TEST(ZoneConnectionStorage, TheDirectionWordSetsTheTransferInAnyLetterCase) {
    struct Case {
        std::string attribute;
        int overflow;
        int direction;
    };
    // A known word in upper or mixed case switches the transfer on and sets its direction: "UT"
    // gives 1 and "Inn" gives 0. An absent or unknown word such as "opp" leaves both at 0 and is
    // not an error, so overflow is what separates "Inn" from no word at all.
    for (const Case& c : {Case{"airflow_direction=\"UT\"", 1, 1}, Case{"airflow_direction=\"Inn\"", 1, 0},
                          Case{"", 0, 0}, Case{"airflow_direction=\"opp\"", 0, 0}}) {
        SCOPED_TRACE(c.attribute);
        CConnectionFixture f;
        ASSERT_EQ(ReadXmlChildText(f, f.a, ConnectionXml("facing=\"" + f.b.GetKey() + "\" " + c.attribute)),
                  1);
        // The twin is looked for after FinishXmlRead, because the zone in facing is resolved there
        // and not while the element is read.
        ASSERT_EQ(f.project.FinishXmlRead(), 1);
        const CZoneConnection& read = *CConnectionFixture::ConnectionsOf(f.a)[0];
        EXPECT_EQ(read.GetTransfer().overflow, c.overflow);
        EXPECT_EQ(read.GetTransfer().direction, c.direction);
        ASSERT_EQ(CConnectionFixture::ConnectionsOf(f.b).size(), 1u);
        ExpectPair(read, *CConnectionFixture::ConnectionsOf(f.b)[0]);
    }
}

TEST(ZoneConnectionStorage, AnUnknownTypeOrFacingEndsTheRead) {
    {
        CConnectionFixture f;
        // The type is judged while the element is read, so the read itself gives 0. An unknown
        // facing, further down, passes this step and fails in FinishXmlRead.
        EXPECT_EQ(ReadXmlChildText(f, f.a, "<zone_connection type=\"dør\"/>"), 0);
        EXPECT_EQ(f.Messages(),
                  std::vector<std::string>{"Feil ved lesing av xml-fil: Ukjent sonekoblingstype (må "
                                           "være 'vegg', 'vindu', 'himling' eller 'gulv')"});
    }
    for (const char* facing : {"sone#999", "own"}) {
        SCOPED_TRACE(facing);
        CConnectionFixture f;
        // The word own stands for the key of zone A, which is not known before the fixture exists.
        // A connection that faces its own zone is turned down with the same message as one that
        // faces a zone not in the project.
        const std::string key = std::string(facing) == "own" ? f.a.GetKey() : std::string(facing);
        ASSERT_EQ(ReadXmlChildText(f, f.a, ConnectionXml("facing=\"" + key + "\"")), 1);
        EXPECT_EQ(f.project.FinishXmlRead(), 0);
        EXPECT_EQ(f.Messages(), std::vector<std::string>{
                                    "Feil ved lesing av xml-fil: Sonekobling til ukjent sone (" + key + ")"});
        // The failed finish leaves the connection that was read in zone A and makes no twin in B.
        EXPECT_EQ(CConnectionFixture::ConnectionsOf(f.a).size(), 1u);
        EXPECT_TRUE(CConnectionFixture::ConnectionsOf(f.b).empty());
    }
}

// Splits at line feeds and drops what follows the last one: a text of two lines gives both if the
// second ends in a line feed, and just the first if it does not. Joined puts a line feed after
// each line, so the two undo each other for text that ends in one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// Lines of the clipboard text: the frame's four, the base part's eleven, then the connection's.
constexpr std::size_t kTypeLine = 4 + 11;
// Positions count from 0. The type is at 4 + 11 = 15, the opening's height at 15 + 1 + 97 + 1 =
// 114, the direction at 114 + 5 = 119 and the zone name at 15 + 206 = 221. If the clipboard format
// gains or loses a line, these must follow.
constexpr std::size_t kOpeningHeightLine = kTypeLine + 1 + 97 + 1;
constexpr std::size_t kDirectionLine = kOpeningHeightLine + 5;
constexpr std::size_t kZoneNameLine = kTypeLine + 206;

TEST(ZoneConnectionStorage, ClipboardTextMakesATwinInTheZoneOfTheName) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    a.SetType(CZoneConnection::kFloor);
    const std::string text = a.GetClipboardText();
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), kTypeLine + 210 + 1);
    EXPECT_EQ(lines[kZoneNameLine], "B");
    EXPECT_EQ(lines.back(), "0");

    CConnectionFixture g;
    // The text comes from the project of f, whose zones do not exist in g. The name B is what
    // leads to a zone there, and the twin is made in it.
    auto* pasted = dynamic_cast<CZoneConnection*>(Paste(g, g.a, text, ElementType::ZoneConnection));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(CConnectionFixture::ConnectionsOf(g.b).size(), 1u);
    ExpectPair(*pasted, *CConnectionFixture::ConnectionsOf(g.b)[0]);
    EXPECT_EQ(pasted->GetConnectionType(), CZoneConnection::kFloor);
    EXPECT_EQ(g.view.inserted, std::vector<std::string>{"K"});

    // Where no other zone has the name, the connection stays without twin for its reader to drop.
    std::vector<std::string> elsewhere = lines;
    elsewhere[kZoneNameLine] = "C";
    auto* alone =
        dynamic_cast<CZoneConnection*>(Paste(g, g.a, Joined(elsewhere), ElementType::ZoneConnection));
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetPartner(), nullptr);
    EXPECT_EQ(CConnectionFixture::ConnectionsOf(g.b).size(), 1u);
}

TEST(ZoneConnectionStorage, ClipboardValuesOutOfRangeAreReplaced) {
    CConnectionFixture f;
    std::vector<std::string> lines = Lines(f.Insert("K").GetClipboardText());
    // Type 7 becomes a wall, a height of -2.00 becomes 0 and direction 5 becomes 1. The paste
    // itself still succeeds: each value is replaced by itself, and the text is not refused because
    // of it.
    lines[kTypeLine] = "7";
    lines[kOpeningHeightLine] = "-2.00";
    lines[kDirectionLine] = "5";
    CConnectionFixture g;
    auto* pasted = dynamic_cast<CZoneConnection*>(Paste(g, g.a, Joined(lines), ElementType::ZoneConnection));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetConnectionType(), CZoneConnection::kWall);
    EXPECT_EQ(pasted->GetOpening().height, 0.0f);
    EXPECT_EQ(pasted->GetAirflowDirection(), 1);
}

// A measure's copies of a pair, paired with each other as the measure pairs them.
struct CMeasureCopies : CConnectionFixture {
    // The references measure and source are set in the order they are declared and after the base
    // has made the project they need. The copies come last, since they are cloned from source and
    // its twin into the measure.
    CMeasureCopies()
        : measure(project.AddChild(std::make_unique<CTestMeasure>(&document, &project), -1)),
          source(Insert("K")) {
        first = static_cast<CZoneConnection*>(source.Clone(&measure, 1, 0, 0));
        second = static_cast<CZoneConnection*>(source.GetTwin()->Clone(&measure, 1, 0, 0));
        first->SetTwin(*second);
    }
    CInputPage& measure;
    CZoneConnection& source;
    CZoneConnection* first = nullptr;
    CZoneConnection* second = nullptr;
};

TEST(ZoneConnectionStorage, MeasureCopiesStandEachForItselfInEveryFormat) {
    CMeasureCopies f;
    // Paired copies under a measure give two elements, where a pair in two zones gives one.
    EXPECT_EQ(f.measure.WriteXml()->GetChildren().size(), 2u);
    for (CZoneConnection* copy : {f.first, f.second}) {
        ASSERT_EQ(ReadXmlChildText(f, f.measure, XmlText(copy->WriteXml())), 1);
    }
    EXPECT_EQ(f.project.FinishXmlRead(), 1);
    ASSERT_EQ(f.measure.GetChildren().size(), 4u);
    // The two copies were children 0 and 1, so the two elements read back are 2 and 3. They stay
    // without a twin even after FinishXmlRead, the step that gives a connection read into a zone
    // its twin.
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(static_cast<CZoneConnection*>(f.measure.GetChildren()[i].get())->GetTwin(), nullptr);
    }
    auto* pasted = dynamic_cast<CZoneConnection*>(
        Paste(f, f.measure, f.first->GetClipboardText(), ElementType::ZoneConnection));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetTwin(), nullptr);
    EXPECT_EQ(CConnectionFixture::ConnectionsOf(f.a).size(), 1u);
    EXPECT_EQ(CConnectionFixture::ConnectionsOf(f.b).size(), 1u);

    CConnectionFixture g;
    LoadProject(f, g);
    std::vector<CInputPage*> measures;
    static_cast<CProject*>(g.document.GetProject())->GetMeasures(measures);
    ASSERT_EQ(measures.size(), 1u);
    // Two clones, two read from XML and one pasted make five. They pass the archive without a
    // message, while a connection in a zone is removed on loading when its other side is missing.
    EXPECT_EQ(measures[0]->GetChildren().size(), 5u);
    EXPECT_TRUE(g.document.GetMessages().empty());
    EXPECT_EQ(CConnectionFixture::ConnectionsOf(*Zones(g.document)[0]).size(), 1u);
}

// A file may give a measure's copy the other side's comment, which the copy has no twin to give
// to: the copy keeps the text in a note on its own comment, which every format then carries.
TEST(ZoneConnectionStorage, AMeasureCopyKeepsTheOtherSidesCommentOfAFileInANote) {
    const std::string note =
        "<Importmelding: Kommentaren til den andre siden (comment2) hører ikke til en kopi "
        "i et tiltak: Gangsiden>";
    struct CCase {
        const char* comment;
        std::string expected;
    };
    // With no comment of its own the copy holds the note alone; otherwise the note follows on a
    // new line after CR LF.
    const CCase cases[] = {{"", note}, {"Kontorsiden", "Kontorsiden\r\n" + note}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.comment);
        CMeasureCopies f;
        f.first->SetComment(c.comment);
        std::unique_ptr<XmlElem> written = f.first->WriteXml();
        EXPECT_EQ(Attribute(*written, "comment2"), "<absent>");
        WriteXmlString(*written, "comment2", "Gangsiden");
        ASSERT_EQ(ReadXmlChildText(f, f.measure, XmlText(std::move(written))), 1);
        auto& read = static_cast<CZoneConnection&>(*f.measure.GetChildren().back());
        EXPECT_EQ(read.GetComment(), c.expected);
        EXPECT_EQ(f.project.FinishXmlRead(), 1);
        // Compared again after FinishXmlRead, since that step must not add the note a second time.
        EXPECT_EQ(read.GetComment(), c.expected);
        const std::unique_ptr<XmlElem> again = read.WriteXml();
        // The note now travels in the copy's own comment and comment2 is not written, so reading
        // the result again finds nothing to make another note of.
        EXPECT_EQ(Attribute(*again, "comment"), c.expected);
        EXPECT_EQ(Attribute(*again, "comment2"), "<absent>");
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
