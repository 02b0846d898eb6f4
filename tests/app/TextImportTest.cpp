// Building data from a tab-separated text file: which lines make which elements where, how
// numbers are read, and what a wrong line leaves behind.
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/TreeControl.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include "EditingFixture.h"

#include <fstream>
#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

class TextImportTest : public EditingTest {
protected:
    std::string Write(const std::string& text, const char* name = "bygg.txt") {
        const std::filesystem::path path = test.Home() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    int Import(const std::string& text) {
        shownBefore = test.Messages().size();
        return Document().ImportElementsFromText(Write(text));
    }
    std::vector<std::string> NewMessages() const {
        const std::vector<std::string> all = test.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(shownBefore), all.end()};
    }
    std::vector<CInputPage*> Zones() {
        std::vector<CInputPage*> zones;
        Project().CollectByType(ElementType::Zone, zones);
        return zones;
    }
    // The names of the element's children with their type codes.
    static std::vector<std::pair<int, std::string>> ChildrenOf(const CInputPage& element) {
        std::vector<std::pair<int, std::string>> children;
        for (const auto& child : element.GetChildren()) {
            children.emplace_back(child->GetType(), child->GetNameText());
        }
        return children;
    }
    CInputPage& LastZone() { return *Zones().back(); }

    std::size_t shownBefore = 0;
};

constexpr const char* kWrongLine2 =
    "En feil oppsto ved lesing av linje 2 i importfilen (sjekk at formatet er korrekt)";

// The stop at a field of a line: its name, what it held and its range.
std::string WrongField(int line, const std::string& text, const char* field, const char* range,
                       const char* number = "ett tall") {
    return FormatString(
        "En feil oppsto ved lesing av linje %d i importfilen: Verdien '%s' for \"%s\" er ikke %s i "
        "området %s",
        line, text.c_str(), field, number, range);
}

TEST_F(TextImportTest, AWholeFileAddsItsElementsToTheTreeAndMarksTheProject) {
    Document().SetModifiedFlag(false);
    const std::size_t zonesBefore = Zones().size();
    ASSERT_EQ(Import("\xEF\xBB\xBFZone\tKontor\t50\t150\r\n"
                     "wall\tSør\t30,5\t180\r\n"
                     "window\tV1\t2.0\t1.2\t1.5\r\n"
                     "door\tD1\t2.1\r\n"
                     "roof\tTak\t50\t0\t20\r\n"
                     "window\tTaklys\t1\t1\t1\r\n"
                     "// comment\r\n"
                     "wall\tIgnored // a data line with two slashes\t10\t0\r\n"
                     "  \t\r\n"
                     "floor\tG1\tExternal\t50\t28\r\n"
                     "floor\tG2\texternal\t40\n"
                     "FLOOR\tG3\tunheated_zone\t30"),
              1);
    EXPECT_EQ(NewMessages(), std::vector<std::string>{"Bygningsdata er importert"});
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().icon, MessageIcon::Information);
    ASSERT_EQ(Zones().size(), zonesBefore + 1);
    CZone& zone = dynamic_cast<CZone&>(LastZone());
    EXPECT_EQ(zone.GetNameText(), "Kontor");
    EXPECT_FLOAT_EQ(zone.GetFloorArea(), 50.0f);
    EXPECT_FLOAT_EQ(zone.GetValues().volume, 150.0f);
    EXPECT_EQ(ChildrenOf(zone), (std::vector<std::pair<int, std::string>>{{ElementType::Wall, "Sør"},
                                                                          {ElementType::Roof, "Tak"},
                                                                          {ElementType::Floor, "G1"},
                                                                          {ElementType::Floor, "G2"},
                                                                          {ElementType::Floor, "G3"}}));
    const auto& wall = dynamic_cast<const CWall&>(*zone.GetChildren()[0]);
    EXPECT_FLOAT_EQ(wall.GetArea(), 30.5f);
    EXPECT_FLOAT_EQ(wall.GetDirection(), 180.0f);
    EXPECT_EQ(ChildrenOf(wall), (std::vector<std::pair<int, std::string>>{{ElementType::Window, "V1"},
                                                                          {ElementType::Door, "D1"}}));
    const auto& window = dynamic_cast<const CWindow&>(*wall.GetChildren()[0]);
    EXPECT_EQ(window.GetInputs().size.number, 2);
    EXPECT_FLOAT_EQ(window.GetInputs().size.width, 1.2f);
    EXPECT_FLOAT_EQ(window.GetInputs().size.height, 1.5f);
    EXPECT_EQ(window.GetInputs().glazing.totalUValueGiven, 1);
    EXPECT_FLOAT_EQ(window.GetTotalUValue(), 1.2f);
    EXPECT_FLOAT_EQ(dynamic_cast<const CDoor&>(*wall.GetChildren()[1]).GetArea(), 2.1f);
    const auto& roof = dynamic_cast<const CRoof&>(*zone.GetChildren()[1]);
    EXPECT_FLOAT_EQ(roof.GetInclination(), 20.0f);
    EXPECT_EQ(ChildrenOf(roof), (std::vector<std::pair<int, std::string>>{{ElementType::Window, "Taklys"}}));

    struct FloorCase {
        int type;
        float area;
        float perimeter;
    };
    const FloorCase floors[] = {
        {FloorType::kGround, 50, 28}, {FloorType::kOutdoorAir, 40, 40}, {FloorType::kUnheatedZone, 30, 40}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& floor = dynamic_cast<const CFloor&>(*zone.GetChildren()[2 + i]);
        EXPECT_EQ(floor.GetInputs().floorType, floors[i].type);
        EXPECT_FLOAT_EQ(floor.GetArea(), floors[i].area);
        EXPECT_FLOAT_EQ(floor.GetInputs().perimeter, floors[i].perimeter);
    }
    EXPECT_NE(window.GetTreeItem(), kNoTreeItem);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(TextImportTest, EveryWayOfWritingTheKindStartsAZone) {
    for (const char* kind : {"Zone", "ZONE", "zone"}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(Import(std::string(kind) + "\tZ\t10\t30\n"), 1);
        EXPECT_EQ(LastZone().GetNameText(), "Z");
        LastZone().SetName("");
    }
}

// A number field holds one number and nothing more: blanks and a pair of quotes may stand around
// it, a comma or a point between its digits, a sign and an exponent in it; anything else after
// it (a thousands separator, a second comma or point, a unit, a word) would make it another
// number than the one written and refuses the field.
TEST_F(TextImportTest, ANumberFieldHoldsOneNumberAndNothingMore) {
    struct Case {
        std::string line;
        int result;
        float value;
        std::string rest;
    };
    const Case cases[] = {
        {"2,5\tx", 1, 2.5f, "x"}, {"2.5", 1, 2.5f, ""},       {"\"2,5\"\tx", 1, 2.5f, "x"},
        {"\"2.5\"", 1, 2.5f, ""}, {" 2,5 \tx", 1, 2.5f, "x"}, {" \" 2,5 \" ", 1, 2.5f, ""},
        {"+2,5", 1, 2.5f, ""},    {"1e1", 1, 10.0f, ""},      {",5", 1, 0.5f, ""},
        {"2,5,1\tx", 0, 0, "x"},  {"7 m²", 0, 0, ""},         {"0x10", 0, 0, ""},
        {"1 200", 0, 0, ""},      {"1.234,5", 0, 0, ""},      {"1,234.5", 0, 0, ""},
        {"0\"5", 0, 0, ""},       {"\"2,5", 0, 0, ""},        {"2,5\"", 0, 0, ""},
        {"\"", 0, 0, ""},         {"1e", 0, 0, ""},           {"10.0001", 0, 0, ""},
        {"-0.5", 0, 0, ""},       {"\tx", 0, 0, "x"},         {"abc\tx", 0, 0, "x"},
        {"inf", 0, 0, ""},        {"nan", 0, 0, ""},          {"1e40", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        float value = 0;
        EXPECT_EQ(CTERVAKDoc::ReadTabbedFloat(line, value, 0, 10), c.result);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(line, c.rest);
    }
}

// A window count is a whole number: a fraction stops the import at its line, where it was cut to
// the whole number below it.
TEST_F(TextImportTest, AWindowCountIsAWholeNumber) {
    struct Case {
        const char* count;
        int windows; // 0: the line is refused
    };
    const Case cases[] = {{"2", 2},   {"2,0", 2}, {"2.0", 2}, {"\"3\"", 3}, {"1e1", 10},  {"10000", 10000},
                          {"2,5", 0}, {"1,9", 0}, {"2.9", 0}, {"0", 0},     {"10001", 0}, {"1 2", 0},
                          {"2,00000000000000001", 0}, {"2½", 0}, {"2 ٢", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const int result = Import("zone\tZ" + std::to_string(&c - cases) +
                                  "\t10\t30\nwall\tW\t10\t0\nwindow\tV\t" + c.count + "\t1\t1\n");
        EXPECT_EQ(result, c.windows > 0 ? 1 : 0);
        const auto& wall = *LastZone().GetChildren().at(0);
        if (c.windows == 0) {
            EXPECT_EQ(NewMessages(), std::vector<std::string>{WrongField(3, c.count, "Antall vinduer",
                                                                         "1 - 10000", "et helt tall")});
            EXPECT_TRUE(wall.GetChildren().empty());
            continue;
        }
        ASSERT_EQ(wall.GetChildren().size(), 1u);
        EXPECT_EQ(dynamic_cast<const CWindow&>(*wall.GetChildren()[0]).GetInputs().size.number, c.windows);
    }
}

// A zone area written with a thousands separator or a unit stops the import at its line with the
// line's message, where it became another area and "Bygningsdata er importert"; the lines before
// it stay.
TEST_F(TextImportTest, ANumberWithMoreAfterItStopsTheImportAtItsLine) {
    for (const char* area : {"1 200", "1.234,5", "1,234.5", "50 m²", "2,5,1"}) {
        SCOPED_TRACE(area);
        const std::size_t zonesBefore = Zones().size();
        EXPECT_EQ(
            Import(std::string("zone\tFør\t50\t150\nzone\tStor\t") + area + "\t3600\nzone\tEtter\t50\t150\n"),
            0);
        EXPECT_EQ(NewMessages(),
                  std::vector<std::string>{WrongField(2, area, "Oppvarmet gulvareal", "1 - 100000")});
        ASSERT_EQ(Zones().size(), zonesBefore + 1);
        EXPECT_EQ(LastZone().GetNameText(), "Før");
        LastZone().SetName("");
    }
}

TEST_F(TextImportTest, TextFieldsEndAtATabAndAreNotTrimmed) {
    struct Case {
        std::string line;
        std::string field;
        std::string rest;
    };
    const Case cases[] = {
        {"Navn\tx", "Navn", "x"},
        {" \"Navn\" \tx", " \"Navn\" ", "x"},
        {"Navn", "", "Navn"},
        {"\tNavn", "", "\tNavn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        EXPECT_EQ(CTERVAKDoc::ReadTabbedField(line), c.field);
        EXPECT_EQ(line, c.rest);
    }
}

// A window line goes into the facade or roof whose line came last; a door only into a facade.
TEST_F(TextImportTest, OpeningsNeedTheParentWhoseLineCameLast) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"window after roof after wall",
         "zone\tZ\t10\t30\nwall\tW\t10\t0\nroof\tR\t10\t0\t0\nwindow\tV\t1\t1\t1\n",
         {"Bygningsdata er importert"}},
        {"door after roof",
         "zone\tZ\t10\t30\nroof\tR\t10\t0\t0\ndoor\tD\t2\n",
         {"En feil oppsto ved lesing av linje 3 i importfilen: dør uten vegg"}},
        {"window before any parent",
         "zone\tZ\t10\t30\nWINDOW\tV\t1\t1\t1\n",
         {"En feil oppsto ved lesing av linje 2 i importfilen: vindu uten vegg/tak"}},
        {"wall before any zone",
         "\nwall\tW\t10\t0\n",
         {"En feil oppsto ved lesing av linje 2 i importfilen: vegg uten sone"}},
        {"roof before any zone",
         "roof\tR\t10\t0\t0\n",
         {"En feil oppsto ved lesing av linje 1 i importfilen: tak uten sone"}},
        {"floor before any zone",
         "// gulv\n\nfloor\tG\texternal\t10\n",
         {"En feil oppsto ved lesing av linje 3 i importfilen: gulv uten sone"}},
        {"unknown kind", "zone\tZ\t10\t30\nvegg\tW\t10\t0\n", {"Ukjent elementtype: vegg", kWrongLine2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Import(c.text);
        EXPECT_EQ(NewMessages(), c.messages);
        LastZone().SetName("");
    }
    // The first case's window is in the roof.
    const CInputPage& first = *Zones()[Zones().size() - 4];
    EXPECT_EQ(ChildrenOf(*first.GetChildren()[1]),
              (std::vector<std::pair<int, std::string>>{{ElementType::Window, "V"}}));
    EXPECT_TRUE(first.GetChildren()[0]->GetChildren().empty());
}

// The zones before the wrong line stay, shown in the tree, and the project must be saved.
TEST_F(TextImportTest, AWrongLineStopsTheImportAndKeepsWhatCameBefore) {
    Document().SetModifiedFlag(false);
    const std::size_t zonesBefore = Zones().size();
    EXPECT_EQ(Import("zone\tA\t10\t30\nzone\tB\t0\t30\nzone\tC\t10\t30\n"), 0);
    EXPECT_EQ(NewMessages(),
              std::vector<std::string>{WrongField(2, "0", "Oppvarmet gulvareal", "1 - 100000")});
    ASSERT_EQ(Zones().size(), zonesBefore + 1);
    EXPECT_EQ(LastZone().GetNameText(), "A");
    EXPECT_NE(LastZone().GetTreeItem(), kNoTreeItem);
    EXPECT_TRUE(Document().IsModified());
}

// A line whose last number field is missing builds nothing: the field is not taken as 0 or as
// the default, and the message names it.
TEST_F(TextImportTest, ALineThatEndsBeforeItsLastNumberIsWrong) {
    struct Case {
        const char* line;
        int type;
        const char* text;
        const char* field;
        const char* range;
    };
    const Case cases[] = {
        {"zone\tB\t10", ElementType::Zone, "", "Oppvarmet luftvolum", "1 - 100000"},
        {"wall\tW\t100", ElementType::Wall, "", "Retning", "0 - 360"},
        {"wall\tW\t100\t", ElementType::Wall, "", "Retning", "0 - 360"},
        {"roof\tR\t100\t180", ElementType::Roof, "", "Helningsvinkel", "0 - 90"},
        {"floor\tG\tground\t50", ElementType::Floor, "", "Omkrets", "0 - 10000"},
        {"window\tV\t2\t1.2", ElementType::Window, "", "Høyde vindu", "0,1 - 1000"},
        {"door\tD", ElementType::Door, "D", "Areal", "0,1 - 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<CInputPage*> before;
        Project().CollectByType(c.type, before);
        const bool opening = c.type == ElementType::Window || c.type == ElementType::Door;
        EXPECT_EQ(
            Import(std::string("zone\tA\t10\t30\n") + (opening ? "wall\tF\t20\t0\n" : "") + c.line + "\n"),
            0);
        EXPECT_EQ(NewMessages(),
                  std::vector<std::string>{WrongField(opening ? 3 : 2, c.text, c.field, c.range)});
        std::vector<CInputPage*> after;
        Project().CollectByType(c.type, after);
        EXPECT_EQ(after.size(), before.size() + (c.type == ElementType::Zone ? 1 : 0));
        LastZone().SetName("");
    }
}

// Nothing to import is no success: the project is not marked and the tree not rebuilt.
TEST_F(TextImportTest, AFileWithoutElementsSaysNothingWasImported) {
    const char* const texts[] = {"", "\xEF\xBB\xBF", "\r\n\n", "  \t \r\n",
                                 "// kommentar\nzone\tA // ikke\t10\t30\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Document().SetModifiedFlag(false);
        const std::size_t zonesBefore = Zones().size();
        EXPECT_EQ(Import(text), 0);
        EXPECT_EQ(NewMessages(),
                  std::vector<std::string>{
                      "Ingen bygningsdata er importert: filen har ingen linjer med elementer"});
        EXPECT_EQ(Zones().size(), zonesBefore);
        EXPECT_FALSE(Document().IsModified());
    }
}

// A zone under a name the project has, or an earlier line of the file gave, takes the first free
// "<name> (n)", and the closing message says so, also when a later line stops the import.
TEST_F(TextImportTest, AZoneWhoseNameIsTakenGetsTheFirstFreeOne) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> names; // of the zones the file made
        std::string message;
    };
    const Case cases[] = {
        {"new names", "zone\tA\t10\t30\nzone\tB\t10\t30\n", {"A", "B"}, "Bygningsdata er importert"},
        {"the same file again",
         "zone\tA\t10\t30\nzone\tB\t10\t30\n",
         {"A (2)", "B (2)"},
         "Bygningsdata er importert\n\nSonenavn som allerede var i bruk, er endret:\n"
         "\"A\" til \"A (2)\"\n\"B\" til \"B (2)\""},
        {"a name twice in the file, past a numbered one",
         "zone\tA (3)\t10\t30\nzone\tA\t10\t30\nzone\tA\t10\t30\nzone\tC\t10\t30\nzone\tC\t10\t30\n",
         {"A (3)", "A (4)", "A (5)", "C", "C (2)"},
         "Bygningsdata er importert\n\nSonenavn som allerede var i bruk, er endret:\n"
         "\"A\" til \"A (4)\"\n\"A\" til \"A (5)\"\n\"C\" til \"C (2)\""},
        {"six renames, then a wrong line",
         "zone\tA\t10\t30\nzone\tA\t10\t30\nzone\tA\t10\t30\nzone\tB\t10\t30\nzone\tB\t10\t30\n"
         "zone\tB\t10\t30\nzone\tB\t0\t30\n",
         {"A (6)", "A (7)", "A (8)", "B (3)", "B (4)", "B (5)"},
         "En feil oppsto ved lesing av linje 7 i importfilen: Verdien '0' for \"Oppvarmet gulvareal\" er "
         "ikke ett tall i "
         "området 1 - 100000\n\n"
         "Sonenavn som allerede var i bruk, er endret:\n\"A\" til \"A (6)\"\n\"A\" til \"A (7)\"\n"
         "\"A\" til \"A (8)\"\n\"B\" til \"B (3)\"\n\"B\" til \"B (4)\"\nog 1 til"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t zonesBefore = Zones().size();
        Import(c.text);
        EXPECT_EQ(NewMessages(), std::vector<std::string>{c.message});
        std::vector<std::string> names;
        for (std::size_t i = zonesBefore; i < Zones().size(); ++i) {
            names.push_back(Zones()[i]->GetNameText());
        }
        EXPECT_EQ(names, c.names);
    }
    for (const CInputPage* zone : Zones()) {
        EXPECT_FALSE(Project().HasLaterNamesake(*zone)) << zone->GetNameText();
    }
}

TEST_F(TextImportTest, AFileThatCannotBeReadIsNamed) {
    const std::string path = (test.Home() / "mangler.txt").string();
    EXPECT_EQ(Document().ImportElementsFromText(path), 0);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Kan ikke åpne tekstfil for lesing (" + path + ")");
}

// Names come as UTF-8 or as 8-bit Latin text.
// The second name is the first's, so it takes a free one.
TEST_F(TextImportTest, NamesInLatinTextBecomeUtf8) {
    ASSERT_EQ(Import("zone\tR\xF8r\t10\t30\nzone\tR\xC3\xB8r\t10\t30\n"), 1);
    EXPECT_EQ(Zones()[Zones().size() - 2]->GetNameText(), "Rør");
    EXPECT_EQ(LastZone().GetNameText(), "Rør (2)");
}

// A file cannot take a project past the import's bound; the message names that bound as the
// text import's own (a project read from project XML may hold more), not the well-formed line.
TEST_F(TextImportTest, TheElementCountIsBoundedByTheImportsOwnBudget) {
    const std::function<std::size_t(const CInputPage&)> count = [&count](const CInputPage& element) {
        std::size_t elements = 1;
        for (const auto& child : element.GetChildren()) {
            elements += count(*child);
        }
        return elements;
    };
    const std::size_t limit = count(Project()) + 2;
    test.App().State<CProjectFileBounds>().memoryBase = limit * CProjectFileBounds::kLargestElementBytes;
    const std::size_t zonesBefore = Zones().size();
    EXPECT_EQ(Import("zone\tA\t10\t30\nwall\tW\t10\t0\nwindow\tV\t1\t1\t1\n"), 0);
    EXPECT_EQ(NewMessages(),
              std::vector<std::string>{
                  "Importen stoppet ved linje 3: import fra tekstfil fyller prosjektet opp til høyst " +
                  std::to_string(limit) + " elementer"});
    EXPECT_EQ(Zones().size(), zonesBefore + 1);
}

// The bytes of `text` as UTF-16 in either order, with the byte-order mark a spreadsheet's
// "Unicode text" begins with; `units` change the code units before they are written.
std::string Utf16File(const std::string& text, bool little,
                      const std::function<void(std::u16string&)>& units = nullptr) {
    std::u16string coded = u"\uFEFF" + Utf8ToUtf16(text);
    if (units) {
        units(coded);
    }
    std::string bytes;
    for (const char16_t unit : coded) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// A spreadsheet's "Unicode text" is read as UTF-16 in either byte order, letters beyond the
// first 65 536 too.
TEST_F(TextImportTest, AFileWithAUtf16MarkIsReadAsUtf16) {
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        ASSERT_EQ(Import(Utf16File("zone\tRør 𝄞\t10\t30\r\nwall\tSør\t30,5\t180\r\n", little)), 1);
        EXPECT_EQ(NewMessages(), std::vector<std::string>{"Bygningsdata er importert"});
        EXPECT_EQ(LastZone().GetNameText(), "Rør 𝄞");
        EXPECT_EQ(ChildrenOf(LastZone()),
                  (std::vector<std::pair<int, std::string>>{{ElementType::Wall, "Sør"}}));
        EXPECT_FLOAT_EQ(dynamic_cast<const CWall&>(*LastZone().GetChildren()[0]).GetArea(), 30.5f);
        LastZone().SetName("");
    }
}

// UTF-16 that breaks off inside a letter, or holds half a pair of surrogates, is refused as a
// whole, with what to save it as; nothing of it is imported.
TEST_F(TextImportTest, AUtf16FileThatCannotBeReadIsRefusedWithWhatToSaveItAs) {
    const std::string text = "zone\tA\t10\t30\r\nzone\tB\t10\t30\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an odd number of bytes", Utf16File(text, true) + "z"},
        {"a high surrogate alone", Utf16File(text, true, [](std::u16string& units) { units[20] = 0xD834; })},
        {"a low surrogate alone", Utf16File(text, false, [](std::u16string& units) { units[3] = 0xDD1E; })},
        {"a high surrogate at the end",
         Utf16File(text, false, [](std::u16string& units) { units.back() = 0xD834; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document().SetModifiedFlag(false);
        const std::size_t zonesBefore = Zones().size();
        shownBefore = test.Messages().size();
        const std::string path = Write(c.bytes);
        EXPECT_EQ(Document().ImportElementsFromText(path), 0);
        EXPECT_EQ(NewMessages(),
                  std::vector<std::string>{
                      "Tekstfilen " + path +
                      " begynner som UTF-16-tekst, men resten kan ikke leses som UTF-16. Lagre "
                      "den som «tekst (tabulatorseparert)» og importer den på nytt."});
        EXPECT_EQ(Zones().size(), zonesBefore);
        EXPECT_FALSE(Document().IsModified());
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
