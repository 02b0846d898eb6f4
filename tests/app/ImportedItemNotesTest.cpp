// A project read from project XML that names a database item the database lacks: the element keeps
// the item it holds and its comment says so, in one note an element; the import's notice says how
// many elements did and lists them, each with what the file gave and what the import chose, those
// whose comment lacks room for the whole note first. The notes stay through save, reopen, export
// and a second import, which adds none.
#include "AppTestContext.h"

#include "app/TERVAKDoc.h"
#include "app/XmlImportNoticeDlg.h"
#include "model/InputPage.h"
#include "model/Project.h"
#include "model/XmlFields.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"
#include "ui/ItemsCtrl.h"
#include "ui/UserDriver.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// Every list of the database holds "Første" and "Andre": an element takes "Første" when it is made,
// but for a zone's operating days, which the list holds after them under the name its building
// category's standard values give.
constexpr const char* kFirst = "Første";
constexpr const char* kSecond = "Andre";
constexpr const char* kUnknown = "Ukjent";
constexpr int kOperatingDaysList = 18;
constexpr const char* kOfficeDays = "5-dagers uke; ingen ferie";

constexpr const char* kOneTook =
    "Ett element bruker et annet databaseelement enn XML-filen oppgir, fordi databasen ikke har "
    "elementet med det navnet:";
constexpr const char* kCommentsTell =
    "Kommentaren til hvert element sier hva XML-filen oppga og hva importen valgte.";

std::string ManyTook(std::size_t count) {
    return std::to_string(count) +
           " elementer bruker et annet databaseelement enn XML-filen oppgir, fordi databasen ikke har "
           "elementene med de navnene:";
}

void WriteDataFiles(CAppTestContext& test) {
    test.WriteDataFiles();
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        for (const char* name : {kFirst, kSecond}) {
            auto item = MakeDefaultItem(i);
            item->SetName(name);
            lists[static_cast<std::size_t>(i)].push_back(std::move(item));
        }
    }
    auto officeDays = MakeDefaultItem(kOperatingDaysList);
    officeDays->SetName(kOfficeDays);
    lists[kOperatingDaysList].push_back(std::move(officeDays));
    WriteAll(test.Paths().ResolveDataFile(std::string(kDatabaseFileName)), CDatabase::Store(lists));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    WriteAll(path, Bytes(text.begin(), text.end()));
}

// The sentence of one link in a note.
std::string Noted(const std::string& name, const std::string& list, const std::string& used = kFirst) {
    return "XML-filen oppga \"" + name + "\", som listen " + list + " ikke har; importen valgte \"" + used +
           "\"";
}

// One link in the notice's line of an element.
std::string Listed(const std::string& name, const std::string& list, const std::string& used = kFirst) {
    return "\"" + name + "\" til \"" + used + "\" (" + list + ")";
}

std::string Replaced(std::string text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
    return text;
}

// What a project of the tests holds beside its two zones, "A" and "B", zone A's facade "Vegg"
// and the measure "Tiltak": zone A's attributes and what stands below zone A, "Vegg" and the
// measure.
struct CContents {
    std::string zoneAttributes;
    std::string inZone;
    std::string inWall;
    std::string inMeasure;
};

std::string Project(const CContents& c) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<tervak_project name="P" building_type="Kontorbygg">
  <climate name="Oslo"/>
  <zone id="sone#1" name="A" area="40.0" volume="100.0" )" +
           c.zoneAttributes + R"(>
    <facade id="fasade#2" name="Vegg" area="30.0" direction="180">)" +
           c.inWall + "</facade>\n" + c.inZone + R"(
  </zone>
  <zone id="sone#3" name="B" area="20.0" volume="50.0"/>
  <measure name="Tiltak" status="evaluated">)" +
           c.inMeasure + R"(</measure>
</tervak_project>
)";
}

// Where an element of a case stands: zone A's attributes (the zone itself), below zone A, below
// its facade "Vegg", or below the measure.
enum class Place { ZoneAttributes, Zone, Wall, Measure };

std::string Project(Place place, const std::string& xml) {
    CContents contents;
    switch (place) {
    case Place::ZoneAttributes:
        contents.zoneAttributes = xml;
        break;
    case Place::Zone:
        contents.inZone = xml;
        break;
    case Place::Wall:
        contents.inWall = xml;
        break;
    case Place::Measure:
        contents.inMeasure = xml;
        break;
    }
    return Project(contents);
}

// The element named `name` at or below `root`; null without one.
CInputPage* Find(CInputPage& root, const std::string& name) {
    if (root.GetNameText() == name) {
        return &root;
    }
    for (const auto& child : root.GetChildren()) {
        if (CInputPage* found = Find(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The element `name` at or below the element `container`.
CInputPage* FindIn(CTERVAKDoc& document, const std::string& container, const std::string& name) {
    CInputPage* holder = Find(*document.GetProject(), container);
    return holder != nullptr ? Find(*holder, name) : nullptr;
}

// The comments of the tree's elements that hold a note of an item not found, as "name: comment".
void CollectNotes(const CInputPage& element, std::vector<std::string>& notes) {
    if (element.GetComment().find("<Importmelding: XML-filen oppga") != std::string::npos) {
        notes.push_back(element.GetNameText() + ": " + element.GetComment());
    }
    for (const auto& child : element.GetChildren()) {
        CollectNotes(*child, notes);
    }
}

std::vector<std::string> NotesOf(CTERVAKDoc& document) {
    std::vector<std::string> notes;
    CollectNotes(*document.GetProject(), notes);
    return notes;
}

// One item link of one element kind as project XML names it ("{}" stands for the name). The
// element `element` at `place` holds the link and writes it as `attribute`; a note goes on the
// element of that name in `notedIn` (zone B holds the other side of a zone connection). The element
// holds `kept` before it reads the name.
struct CLink {
    const char* what;
    Place place;
    const char* xml;
    const char* element;
    const char* attribute;
    const char* list;
    const char* notedIn;
    const char* kept = kFirst;
};

// Each link project XML names an item by, of each element kind, and of the measures' copies, which
// the same readers read.
const CLink kLinks[] = {
    {"zone: operating days", Place::ZoneAttributes, R"(working_days="{}")", "A", "working_days",
     "driftsdager", "A", kOfficeDays},
    {"zone: furniture", Place::ZoneAttributes, R"(furniture="{}")", "A", "furniture",
     "varmekapasitet møbler/interiør", "A"},
    {"wall: construction", Place::Zone, R"(<facade name="E" area="20.0" construction="{}"/>)", "E",
     "construction", "fasade konstruksjon", "A"},
    {"wall: layer", Place::Zone, R"(<facade name="E" area="20.0" internal_layer="{}"/>)", "E",
     "internal_layer", "akkumulerende sjikt vegg", "A"},
    {"roof: construction", Place::Zone, R"(<roof name="E" area="20.0" construction="{}"/>)", "E",
     "construction", "takkonstruksjon", "A"},
    {"roof: layer", Place::Zone, R"(<roof name="E" area="20.0" internal_layer="{}"/>)", "E", "internal_layer",
     "akkumulerende lag himling", "A"},
    {"floor: construction", Place::Zone, R"(<floor name="E" area="20.0" type="grunn" construction="{}"/>)",
     "E", "construction", "konstruksjon gulv på grunn", "A"},
    {"floor: layer", Place::Zone, R"(<floor name="E" area="20.0" type="grunn" internal_layer="{}"/>)", "E",
     "internal_layer", "akkumulerende sjikt gulv", "A"},
    {"floor: ground", Place::Zone, R"(<floor name="E" area="20.0" type="grunn" ground_condition="{}"/>)", "E",
     "ground_condition", "grunnforhold", "A"},
    {"floor: edge insulation", Place::Zone,
     R"(<floor name="E" area="20.0" type="grunn" edge_insulation_depth="0.5" edge_insulation_product="{}"/>)",
     "E", "edge_insulation_product", "kantisolasjon", "A"},
    {"floor: unheated zone", Place::Zone,
     R"(<floor name="E" area="20.0" type="uoppvarmet" unheated_zone="{}"/>)", "E", "unheated_zone",
     "Uoppvarmet sone", "A"},
    {"cellar: construction", Place::Zone, R"(<cellar name="E" area="20.0" construction="{}"/>)", "E",
     "construction", "konstruksjon gulv på grunn", "A"},
    {"cellar: layer", Place::Zone, R"(<cellar name="E" area="20.0" internal_layer="{}"/>)", "E",
     "internal_layer", "akkumulerende sjikt gulv", "A"},
    {"cellar: wall construction", Place::Zone, R"(<cellar name="E" area="20.0" wall_construction="{}"/>)",
     "E", "wall_construction", "kjellerveggkonstruksjon", "A"},
    {"cellar: wall layer", Place::Zone, R"(<cellar name="E" area="20.0" wall_internal_layer="{}"/>)", "E",
     "wall_internal_layer", "akkumulerende sjikt vegg", "A"},
    {"cellar: ground", Place::Zone, R"(<cellar name="E" area="20.0" ground_condition="{}"/>)", "E",
     "ground_condition", "grunnforhold", "A"},
    {"partition: construction", Place::Zone,
     R"(<partition name="E" area="10.0" type="vegg" facing="annen_sone" construction="{}"/>)", "E",
     "construction", "skilleveggkonstruksjon", "A"},
    {"partition: layer", Place::Zone,
     R"(<partition name="E" area="10.0" type="himling" facing="annen_sone" internal_layer="{}"/>)", "E",
     "internal_layer", "akkumulerende lag himling", "A"},
    {"partition: window type", Place::Zone,
     R"(<partition name="E" area="10.0" type="vindu" facing="annen_sone" window_type="{}"/>)", "E",
     "window_type", "vindusrute/solskjerming", "A"},
    {"partition: unheated zone", Place::Zone,
     R"(<partition name="E" area="10.0" type="vegg" facing="uoppvarmet_sone" unheated_zone="{}"/>)", "E",
     "unheated_zone", "Uoppvarmet sone", "A"},
    {"zone connection: construction", Place::Zone,
     R"(<zone_connection name="E" type="vegg" area="10.0" facing="sone#3" construction="{}"/>)", "E",
     "construction", "skilleveggkonstruksjon", "A"},
    {"zone connection: layer", Place::Zone,
     R"(<zone_connection name="E" type="gulv" area="10.0" facing="sone#3" internal_layer="{}"/>)", "E",
     "internal_layer", "akkumulerende sjikt gulv", "A"},
    {"zone connection: the other side's layer", Place::Zone,
     R"(<zone_connection name="E" type="gulv" area="10.0" facing="sone#3" internal_layer2="{}"/>)", "E",
     "internal_layer2", "akkumulerende lag himling", "B"},
    {"zone connection: window type", Place::Zone,
     R"(<zone_connection name="E" type="vindu" area="2.0" facing="sone#3" window_type="{}"/>)", "E",
     "window_type", "vindusrute/solskjerming", "A"},
    {"window: pane", Place::Wall, R"(<window name="E" pane_type="{}"/>)", "E", "pane_type",
     "vindusrute/solskjerming", "A"},
    {"window: frame", Place::Wall, R"(<window name="E" frame_type="{}"/>)", "E", "frame_type",
     "karme/ramme vindu", "A"},
    {"window: fixed shading", Place::Wall, R"(<window name="E" sun_shading="{}"/>)", "E", "sun_shading",
     "Konstant (fast) solskjerming", "A"},
    {"window: movable shading", Place::Wall,
     R"(<window name="E" solar_factor_shaded="0.2" sun_shading="{}"/>)", "E", "sun_shading",
     "Variabel (regulerbar) solskjerming", "A"},
    {"door: type", Place::Wall, R"(<door name="E" area="2.0" type="{}"/>)", "E", "type", "dørtype", "A"},
    {"measure's wall: construction", Place::Measure,
     R"(<facade name="E" area="30.0" construction="{}" measure_id="fasade#2"/>)", "E", "construction",
     "fasade konstruksjon", "Tiltak"},
    {"measure's window: pane", Place::Measure, R"(<window name="E" pane_type="{}"/>)", "E", "pane_type",
     "vindusrute/solskjerming", "Tiltak"},
    {"measure's zone connection: the other side's layer", Place::Measure,
     R"(<zone_connection name="E" type="himling" area="10.0" internal_layer2="{}"/>)", "E", "internal_layer2",
     "akkumulerende sjikt gulv", "Tiltak"},
};

// The notice's lines as its dialog shows them: the text above the list, the list, the text below.
std::vector<std::string> NoticeLines(CUserDriver& user) {
    std::vector<std::string> lines{user.Root().GetDlgItem(CXmlImportNoticeDlg::kHeading)->GetWindowText()};
    const auto& list = user.Find<CListBox>(CXmlImportNoticeDlg::kElementList);
    for (int i = 0; i < list.GetCount(); ++i) {
        lines.push_back(list.GetText(i));
    }
    lines.push_back(user.Root().GetDlgItem(CXmlImportNoticeDlg::kCommentsText)->GetWindowText());
    return lines;
}

class ImportedItemNotesTest : public ::testing::Test {
protected:
    ImportedItemNotesTest() {
        WriteDataFiles(test);
        app = StartApp(test);
    }
    CTERVAKDoc& Document() { return DocumentOf(*app); }

    // Imports the project `text` in place of the open one through "Importer fra XML-fil": the lines
    // of the notice it showed when `noticed`, which no message box joins.
    std::vector<std::string> Import(const std::string& text, bool noticed) {
        const std::filesystem::path path = test.Home() / "prosjekt.xml";
        WriteText(path, text);
        Document().SetModifiedFlag(false);
        test.FileDialogs().Answer(path.string());
        std::vector<std::string> lines;
        if (noticed) {
            test.Then([&lines](CUserDriver& user) {
                lines = NoticeLines(user);
                user.Click(IDOK);
            });
        }
        const std::size_t before = test.Messages().size();
        EXPECT_TRUE(app->GetMainWnd()->ExecuteCommand(kCmdImportXml));
        EXPECT_EQ(test.PendingSteps(), 0u);
        EXPECT_EQ(test.Messages().size(), before);
        return lines;
    }

    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

// Where the tree shows the element of a link that took its note.
std::string PlaceOf(const CLink& link) {
    switch (link.place) {
    case Place::ZoneAttributes:
        return link.element;
    case Place::Wall:
        return std::string(link.notedIn) + " / Vegg / " + link.element;
    case Place::Zone:
    case Place::Measure:
        break;
    }
    return std::string(link.notedIn) + " / " + link.element;
}

// A name the list lacks leaves the element on the item it held, a note naming the name, the list
// and the item, and a notice that lists the element; the name of an item the list has is taken
// without either.
TEST_F(ImportedItemNotesTest, EachLinkKeepsItsItemForAnUnknownNameWithANoteAndTakesAKnownOne) {
    for (const CLink& link : kLinks) {
        for (const bool known : {false, true}) {
            SCOPED_TRACE(std::string(link.what) + (known ? ", known" : ", unknown"));
            const std::string name = known ? kSecond : kUnknown;
            const std::vector<std::string> shown =
                Import(Project(link.place, Replaced(link.xml, "{}", name)), !known);
            const std::string holder = link.place == Place::Measure ? "Tiltak" : "A";
            CInputPage* element = FindIn(Document(), holder, link.element);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(ReadXmlString(*element->WriteXml(), link.attribute), known ? kSecond : link.kept);
            const std::string note = "<Importmelding: " + Noted(kUnknown, link.list, link.kept) + ">";
            const std::vector<std::string> notes = NotesOf(Document());
            if (known) {
                EXPECT_EQ(notes, std::vector<std::string>{});
                EXPECT_EQ(shown, std::vector<std::string>{});
                continue;
            }
            CInputPage* noted = FindIn(Document(), link.notedIn, link.element);
            ASSERT_NE(noted, nullptr);
            EXPECT_EQ(noted->GetComment(), note);
            EXPECT_EQ(notes.size(), 1u);
            EXPECT_EQ(shown, (std::vector<std::string>{
                                 kOneTook, PlaceOf(link) + ": " + Listed(kUnknown, link.list, link.kept),
                                 kCommentsTell}));
        }
    }
}

// Several elements of one project, one of them with several links the database lacks, a user's
// comment on another, and a zone connection with one on each side.
constexpr const char* kSeveral = R"(
    <facade name="F" area="20.0" construction="Ukjent vegg" internal_layer="Ukjent sjikt"
            comment="Fra tegning">
      <window name="W" pane_type="Ukjent rute" frame_type="Ukjent karm" sun_shading="Ukjent skjerming"/>
      <door name="D" type="Andre"/>
    </facade>
    <zone_connection name="K" type="gulv" area="10.0" facing="sone#3" internal_layer="Ukjent gulv"
                     internal_layer2="Ukjent himling"/>)";

std::vector<std::string> SeveralNotes() {
    const auto note = [](const std::vector<std::string>& sentences) {
        std::string text = "<Importmelding: ";
        for (const std::string& sentence : sentences) {
            text += (&sentence == &sentences.front() ? "" : ". ") + sentence;
        }
        return text + ">";
    };
    return {
        "A: " + note({Noted("Ukjent drift", "driftsdager", kOfficeDays)}),
        "F: Fra tegning\r\n" + note({Noted("Ukjent sjikt", "akkumulerende sjikt vegg"),
                                     Noted("Ukjent vegg", "fasade konstruksjon")}),
        "W: " +
            note({Noted("Ukjent rute", "vindusrute/solskjerming"), Noted("Ukjent karm", "karme/ramme vindu"),
                  Noted("Ukjent skjerming", "Konstant (fast) solskjerming")}),
        "K: " + note({Noted("Ukjent gulv", "akkumulerende sjikt gulv")}),
        "K: " + note({Noted("Ukjent himling", "akkumulerende lag himling")}),
    };
}

// The notice says how many elements took another item and lists them in the tree's order, each
// with every link it took another item for; each element has one note. Saved, opened again,
// exported and imported once more, the project has the same notes and the second import says
// nothing, for the file it reads names the items the elements hold.
TEST_F(ImportedItemNotesTest, AProjectOfSeveralSaysSoOnceAndItsNotesStayThroughSaveReopenExportAndImport) {
    const std::vector<std::string> notes = SeveralNotes();
    const std::string several = Project({R"(working_days="Ukjent drift")", kSeveral, "", ""});
    EXPECT_EQ(Import(several, true), (std::vector<std::string>{
                                         ManyTook(5),
                                         "A: " + Listed("Ukjent drift", "driftsdager", kOfficeDays),
                                         "A / F: " + Listed("Ukjent sjikt", "akkumulerende sjikt vegg") +
                                             "; " + Listed("Ukjent vegg", "fasade konstruksjon"),
                                         "A / F / W: " + Listed("Ukjent rute", "vindusrute/solskjerming") +
                                             "; " + Listed("Ukjent karm", "karme/ramme vindu") + "; " +
                                             Listed("Ukjent skjerming", "Konstant (fast) solskjerming"),
                                         "A / K: " + Listed("Ukjent gulv", "akkumulerende sjikt gulv"),
                                         "B / K: " + Listed("Ukjent himling", "akkumulerende lag himling"),
                                         kCommentsTell,
                                     }));
    EXPECT_EQ(NotesOf(Document()), notes);

    const std::filesystem::path saved = test.Home() / "prosjekt.tvi";
    ASSERT_TRUE(Document().DoSave(saved.string()));
    const std::size_t before = test.Messages().size();
    ASSERT_TRUE(Document().OnOpenDocument(saved.string()));
    EXPECT_EQ(NotesOf(Document()), notes);

    const std::filesystem::path exported = test.Home() / "eksportert.xml";
    ASSERT_TRUE(Document().ExportXml(exported.string()));
    const Bytes text = ReadAll(exported);
    EXPECT_EQ(Import(std::string(text.begin(), text.end()), false), std::vector<std::string>{});
    EXPECT_EQ(NotesOf(Document()), notes);
    EXPECT_EQ(test.Messages().size(), before);
}

// Facades "F01", "F02", ... in zone A, each naming the construction "Ukjent vegg", with `comment`.
std::string UnknownFacades(int count, const std::string& comment = "") {
    std::string xml;
    for (int i = 1; i <= count; ++i) {
        xml += FormatString(R"(<facade name="F%02d" area="10.0" construction="Ukjent vegg" comment=")", i) +
               comment + R"("/>)";
    }
    return xml;
}

std::vector<std::string> FacadeLines(int first, int last) {
    std::vector<std::string> lines;
    for (int i = first; i <= last; ++i) {
        lines.push_back(FormatString("A / F%02d: ", i) + Listed("Ukjent vegg", "fasade konstruksjon"));
    }
    return lines;
}

std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The notice names all of a few elements, the first twenty of more and counts the rest, whose
// comments tell them; the count is of them all.
TEST_F(ImportedItemNotesTest, TheNoticeListsTwentyElementsAndCountsTheRest) {
    const struct {
        int facades;
        std::vector<std::string> lines;
    } cases[] = {
        {2, Joined({{ManyTook(2)}, FacadeLines(1, 2), {kCommentsTell}})},
        {20, Joined({{ManyTook(20)}, FacadeLines(1, 20), {kCommentsTell}})},
        {21, Joined({{ManyTook(21)}, FacadeLines(1, 20), {"og 1 til", kCommentsTell}})},
        {45, Joined({{ManyTook(45)}, FacadeLines(1, 20), {"og 25 til", kCommentsTell}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facades);
        EXPECT_EQ(Import(Project(Place::Zone, UnknownFacades(c.facades)), true), c.lines);
        EXPECT_EQ(NotesOf(Document()).size(), static_cast<std::size_t>(c.facades));
    }
}

// A cellar with five links the database lacks and a comment with room for part of its note, and a
// facade whose comment is full: the notice lists both before the others with every link, however
// many the others are, and says that their comments do not tell it all; more than twenty such
// elements are all listed.
TEST_F(ImportedItemNotesTest, ElementsWhoseCommentLacksRoomForTheNoteAreListedFirstWithEveryLink) {
    const std::string partly(1900, 'k');
    const std::string full(CInputPage::kMaxCommentChars, 'f');
    const std::string cellar =
        R"(<cellar name="Kjeller" area="20.0" construction="Ukjent gulv" )"
        R"(internal_layer="Ukjent sjikt" wall_construction="Ukjent mur" )"
        R"(wall_internal_layer="Ukjent veggsjikt" ground_condition="Ukjent grunn" comment=")" +
        partly + R"("/>)";
    const std::string fullFacade =
        R"(<facade name="Full" area="10.0" construction="Ukjent vegg" comment=")" + full + R"("/>)";
    const std::string cellarLine = "A / Kjeller: " + Listed("Ukjent sjikt", "akkumulerende sjikt gulv") +
                                   "; " + Listed("Ukjent gulv", "konstruksjon gulv på grunn") + "; " +
                                   Listed("Ukjent veggsjikt", "akkumulerende sjikt vegg") + "; " +
                                   Listed("Ukjent mur", "kjellerveggkonstruksjon") + "; " +
                                   Listed("Ukjent grunn", "grunnforhold");
    const std::string fullLine = "A / Full: " + Listed("Ukjent vegg", "fasade konstruksjon");
    const std::string notAllTold =
        "Kommentaren til hvert element sier hva XML-filen oppga og hva importen valgte, unntatt når den "
        "ikke hadde plass til hele meldingen (en kommentar kan ha 2048 tegn): det gjelder %s, som står "
        "først i listen.";
    const struct {
        const char* what;
        std::string xml;
        std::vector<std::string> lines;
    } cases[] = {
        {"the cellar alone", cellar, {kOneTook, cellarLine, FormatString(notAllTold.c_str(), "ett element")}},
        {"both among twenty-one facades, after them in the tree", UnknownFacades(21) + cellar + fullFacade,
         Joined({{ManyTook(23), cellarLine, fullLine},
                 FacadeLines(1, 18),
                 {"og 3 til", FormatString(notAllTold.c_str(), "2 elementer")}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Import(Project(Place::Zone, c.xml), true), c.lines);
        // The note is left out whole: a part of it would name neither list nor item.
        EXPECT_EQ(FindIn(Document(), "A", "Kjeller")->GetComment(), partly);
    }
    EXPECT_EQ(FindIn(Document(), "A", "Full")->GetComment(), full);

    EXPECT_EQ(
        Import(Project(Place::Zone, UnknownFacades(21, full)), true),
        Joined({{ManyTook(21)}, FacadeLines(1, 21), {FormatString(notAllTold.c_str(), "21 elementer")}}));
    EXPECT_EQ(FindIn(Document(), "A", "F21")->GetComment(), full);
}

// Names from a file may hold line breaks: each element stays one line of the notice, and of what
// the headless program prints.
TEST_F(ImportedItemNotesTest, ALineBreakInANameIsABlankInTheNotice) {
    const std::string facade =
        R"(<facade name="Vegg&#13;&#10;nord" area="20.0" construction="Ukjent&#10;mur&#13;vest"/>)";
    EXPECT_EQ(Import(Project(Place::Zone, facade), true),
              (std::vector<std::string>{kOneTook,
                                        "A / Vegg nord: " + Listed("Ukjent mur vest", "fasade konstruksjon"),
                                        kCommentsTell}));
}

// The notice is the import's dialog, whose "Hjelp" opens the page on the message and the note.
TEST_F(ImportedItemNotesTest, TheNoticesHelpButtonOpensThePageOnTheNotes) {
    const std::filesystem::path path = test.Home() / "prosjekt.xml";
    WriteText(path, Project(Place::Zone, UnknownFacades(1)));
    Document().SetModifiedFlag(false);
    test.FileDialogs().Answer(path.string());
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Importering fullført");
        user.Click(kHelpButtonId);
        user.Click(IDOK);
    });
    EXPECT_TRUE(app->GetMainWnd()->ExecuteCommand(kCmdImportXml));
    EXPECT_EQ(test.PendingSteps(), 0u);
    ASSERT_FALSE(test.Help().GetTopics().empty());
    EXPECT_TRUE(test.Help().GetTopics().back().ends_with("::/html/xmlimport.htm"))
        << test.Help().GetTopics().back();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
