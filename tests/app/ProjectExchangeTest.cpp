// The project exchange: project XML in and out, the version-7 export, zones from another project
// file, their commands, file dialogs and messages, and what a failure leaves.
#include "app/ProjectFile.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/ClimateList.h"
#include "ui/UserFileWrites.h"
#include "xml/XmlFile.h"

#include "AppTestContext.h"
#include "FakeViews.h"
#include "platform/CountingAllocator.h"
#include "platform/SmallDisk.h"
#include "platform/WithoutFilePrivileges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// The numbers are passed straight to OnCmdMsg by TheCommandsAskForTheirFilesAndTellOfExports, so
// they have to stay equal to the program's own command numbers; a changed number would make that
// test send some other command.
constexpr int kAddZonesFromFile = 32875;
constexpr int kImportXml = 32889;
constexpr int kExportXml = 32901;
constexpr int kExportVersion7 = 32918;

// The bytes are taken as they stand, with no translation of line ends, so a comparison of two
// files also covers their "\r\n" and their indentation.
std::string TextOf(const std::filesystem::path& path) {
    const Bytes bytes = ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    WriteAll(path, Bytes(text.begin(), text.end()));
}

// The names keep the order in which ZonesOf gives the zones. The tests rely on this when they
// check a name by its place in the list and then take the zone at the same index.
std::vector<std::string> ZoneNames(const CTERVAKDoc& document) {
    std::vector<std::string> names;
    for (const CZone* zone : ZonesOf(document)) {
        names.push_back(zone->GetNameText());
    }
    return names;
}

// Writes a project with the zones "Kjøkken" and "Bad" (a thermal bridge in the first) with a
// program of its own, and returns its path.
std::filesystem::path WriteTwoZoneProject(CAppTestContext& test) {
    // This starts a second program and ends it again before returning, so a test has to call it
    // before Start().
    const std::filesystem::path path = test.Home() / "annet.tvi";
    auto other = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*other);
    CZone& kitchen = CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
    kitchen.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 5, 0.125f));
    CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so cannot
    // stand in a function that returns a path.
    EXPECT_TRUE(document.DoSave(path.string()));
    other->ExitInstance();
    return path;
}

// The program starts only when a test has written the project files it needs: a program that
// writes one loads the data files again, under the running program's elements.
class ProjectExchangeTest : public ::testing::Test {
protected:
    // The data files and the user settings are put in place before a program starts. The two names
    // come back as the user and company attributes that TheVersion7ExportOfASmallProject expects
    // on the root tag.
    ProjectExchangeTest() {
        test.WriteDataFiles();
        test.UserSettings().WriteString("Settings", "User Name", "Kari Nordmann");
        test.UserSettings().WriteString("Settings", "Company Name", "Ulvetrakt");
    }

    // The returned document belongs to the program held in the fixture, so the reference is good
    // as long as that program lives. Without a file name the test works on an untitled project,
    // which the messages call "NyFil".
    CTERVAKDoc& Start(const std::string& file = {}) {
        app = StartApp(test, file);
        return DocumentOf(*app);
    }
    std::filesystem::path PathOf(const char* name) const { return test.Home() / name; }

    // A project of every kind of element there is, with values off their defaults: two zones,
    // one with thermal bridges, the climate location "Bergen", changed expert values and
    // documentation texts.
    void BuildProject(CTERVAKDoc& document) {
        CProject& project = *document.GetProject();
        project.SetName("Rekkehus");
        project.SetComment("Tre etasjer");
        project.SetPerson("Ola");
        project.SetBuildingType(3);
        project.SetUnits(4);
        project.SetDocumentationText(0, "Målt på tegning");
        project.SetDocumentationText(44, "Ingen horisont");
        // The version-7 export of an untouched project shows an air velocity of 0.15, so 0.25 can
        // be told from the default wherever a test checks that the value was carried over or kept.
        document.GetExpert().Set(ExpertValue::AirVelocity, 0.25f);
        document.GetClimate()->SetLocationByName("Bergen");
        CZone& living = CZone::Create(&document, project, "Stue", 50, 125);
        // The values are copied out, changed and set back as a whole, so the ones not named here
        // keep what the new zone was given.
        CZoneValues values = living.GetValues();
        values.leakageN50 = 2.5f;
        values.thermalBridgeKind = 1;
        values.ownOperatingDays = 1;
        values.monthMasks[6] = 0x7Fu;
        values.ownFurniture = 1;
        values.furnitureCapacity = 7.5f;
        living.SetValues(values);
        living.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Vindussmyg", 12.5f, 0.03f));
        living.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Bjelkelag", 8, 0.07f));
        // The second zone has a comment and no thermal bridges, so a reader that mixed up the two
        // zones' contents would show in the checks.
        CZone::Create(&document, project, "Soverom", 14, 35).SetComment("Mot nord");
        document.ConnectViews(false); // the shown page shows what was built, not what it held before
        document.SetModifiedFlag();   // as the pages do
    }

    // Members are destroyed in reverse order, so the program goes first, while the context with
    // its home folder, message box and file dialogs still exists. Swapping the two lines would let
    // the program outlive what it was started with.
    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

// The project goes out to XML, back into the same document and out once more. The comparison of
// the two texts covers whatever the export writes, while the checks after it point to the element
// that went wrong and look at what the text cannot show, such as the document pointer.
TEST_F(ProjectExchangeTest, AProjectOfEveryElementKindComesBackFromItsXmlEqual) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    EXPECT_TRUE(document.IsModified()); // the export changes nothing
    const std::string exported = TextOf(PathOf("ut.xml"));

    // This has to be a copy taken before the import: the import replaces the project, and the zone
    // it was read from goes with it.
    const CZoneValues livingValues = ZonesOf(document)[0]->GetValues();
    // No gives up the changes and lets the import go on; Cancel would stop it, as
    // CancellingTheQuestionLeavesTheOpenProject shows. The answer must be queued before the
    // import, which asks while it runs.
    test.MessageBox().QueueAnswer(MessageAnswer::No); // "Lagre forandringer i NyFil?"
    ASSERT_TRUE(document.ImportXml(PathOf("ut.xml").string()));
    // Comparing the whole list also proves that a successful export or import called directly on
    // the document adds no message of its own.
    EXPECT_EQ(test.Messages(), std::vector<std::string>{"Lagre forandringer i NyFil?"});
    ASSERT_TRUE(document.ExportXml(PathOf("igjen.xml").string()));
    // Equality here includes the id attributes, so the elements must come back with the ids they
    // were exported with, not just with equal values.
    EXPECT_EQ(TextOf(PathOf("igjen.xml")), exported);

    EXPECT_EQ(document.GetProject()->GetPerson(), "Ola");
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Bergen");
    EXPECT_EQ(document.GetExpert().Get(ExpertValue::AirVelocity), 0.25f);
    ASSERT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom"}));
    const CZone& living = *ZonesOf(document)[0];
    EXPECT_EQ(living.GetValues(), livingValues);
    EXPECT_EQ(ZonesOf(document)[1]->GetComment(), "Mot nord");
    EXPECT_EQ(document.GetProject()->GetBuildingType(), 3);
    EXPECT_EQ(document.GetProject()->GetDocumentationText(44), "Ingen horisont");
    ASSERT_EQ(living.GetThermalBridges().size(), 2u);
    EXPECT_EQ(living.GetThermalBridges()[1]->GetName(), "Bjelkelag");
    EXPECT_EQ(living.GetThermalBridges()[1]->GetValue(), 0.07f);
    // The elements read from the file must belong to the open document, not to some document used
    // while reading.
    EXPECT_EQ(living.GetDocument(), &document);
    EXPECT_TRUE(HasUniqueIds(document));
    // The new project's own energy supply took the file's.
    std::vector<CInputPage*> supplies;
    document.GetProject()->CollectByType(ElementType::Energy, supplies);
    EXPECT_EQ(supplies.size(), 1u);
}

// XML allows single quotes around values, as other tools write them: the project reads as the one
// written with double quotes. A start tag whose values cannot be read is refused, and says which,
// rather than read as an element without them.
TEST_F(ProjectExchangeTest, ValuesInSingleQuotesReadAsWrittenAndAnUnreadableTagIsRefused) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    const std::string exported = TextOf(PathOf("ut.xml"));
    std::string singleQuoted = exported;
    // This changes the quotes of the XML declaration as well as those around attribute values. It
    // gives well-formed XML only as long as the exported values hold no apostrophe, which would
    // end a single-quoted value early; keep that in mind when changing the texts in BuildProject.
    std::replace(singleQuoted.begin(), singleQuoted.end(), '"', '\'');
    // Guards the test itself: without a double quote in the export, the import below would read
    // the same text again and prove nothing.
    ASSERT_NE(singleQuoted, exported);
    WriteText(PathOf("enkle.xml"), singleQuoted);
    test.MessageBox().QueueAnswer(MessageAnswer::No); // "Lagre forandringer i NyFil?"
    ASSERT_TRUE(document.ImportXml(PathOf("enkle.xml").string()));
    ASSERT_TRUE(document.ExportXml(PathOf("igjen.xml").string()));
    EXPECT_EQ(TextOf(PathOf("igjen.xml")), exported);

    // The space after the name keeps the search to a start tag with attributes. The replacement
    // below starts from this place, so that the tag which is spoiled is the zone's, the one the
    // message has to name.
    const std::size_t zone = exported.find("<zone ");
    ASSERT_NE(zone, std::string::npos);
    std::string unquoted = exported;
    // The 11 characters are name="Stue" with both quotes: four for the name, one equals sign, two
    // quotes and four for the value. A different zone name in BuildProject needs a different
    // count.
    unquoted.replace(unquoted.find("name=\"Stue\"", zone), 11, "name=Stue");
    WriteText(PathOf("feil.xml"), unquoted);
    // The project imported above counts as modified, yet no answer is queued and just one message
    // may follow. The tag must therefore be refused before the question about saving is asked.
    const std::size_t before = test.Messages().size();
    EXPECT_FALSE(document.ImportXml(PathOf("feil.xml").string()));
    ASSERT_EQ(test.Messages().size(), before + 1);
    // The start and the end of the message are checked apart, because the tag quoted between them
    // holds the zone's id and its remaining attributes, which this test does not fix.
    EXPECT_TRUE(test.Messages().back().starts_with(
        "Feil ved åpning av xml-fil: Attributtene i taggen <zone id=\"sone#"))
        << test.Messages().back();
    EXPECT_TRUE(test.Messages().back().ends_with("kan ikke leses (en verdi må stå i anførselstegn)"));
    EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom"}));
}

TEST_F(ProjectExchangeTest, AnImportedProjectIsUntitledModifiedAndHoldsNoFile) {
    const std::filesystem::path held = PathOf("hus.tvi");
    WriteProject(test, held);
    CTERVAKDoc& document = Start(held.string());
    // The export comes before the refusing view is added, since a shown page that refuses its
    // values stops an export, as APageThatRefusesItsValuesStopsTheExportSilently shows. An import
    // must not be stopped in that way.
    ASSERT_TRUE(document.ExportXml(PathOf("hus.xml").string()));
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    input.refusing = true; // the page of the project that goes cannot keep it

    ASSERT_TRUE(document.ImportXml(PathOf("hus.xml").string()));
    EXPECT_TRUE(test.Messages().empty()); // nothing to save
    EXPECT_EQ(document.GetPathName(), "");
    EXPECT_EQ(document.GetTitle(), "NyFil");
    // The new project has no project file behind it, so it counts as modified from the start,
    // although nobody has edited it.
    EXPECT_TRUE(document.IsModified());
    // The document must let go of the old project's file as well as its name. If it kept the file
    // open, hus.tvi would stay locked while the program showed an untitled project.
    EXPECT_FALSE(document.GetHeldFile().IsOpen());
    EXPECT_FALSE(IsLockedElsewhere(held));
    EXPECT_EQ(ZoneNames(document), std::vector<std::string>{"Stue"});
    ASSERT_FALSE(input.log.empty());
    // Just the last entry of each log is checked: however the views were updated on the way, both
    // must end at the climate data of the new project and not at an element of the old one.
    EXPECT_EQ(input.log.back(), "show unchecked Klimadata#0");
    EXPECT_EQ(input.shown, document.GetClimate());
    ASSERT_FALSE(tree.log.empty());
    EXPECT_EQ(tree.log.back(), "select Klimadata#0");
    // The fake views are locals and are destroyed before the fixture's program, so they must be
    // taken out of the document here, or it would be left with views that no longer exist.
    document.RemoveView(input);
    document.RemoveView(tree);
}

// Each file that is no readable project XML; the open project stays, with its file.
TEST_F(ProjectExchangeTest, AFileThatIsNoReadableXmlLeavesTheOpenProject) {
    const std::filesystem::path held = PathOf("hus.tvi");
    WriteProject(test, held);
    CTERVAKDoc& document = Start(held.string());
    // With unsaved changes an import that reached the question would have to ask it. This is what
    // gives the count of messages at the end its meaning.
    document.SetModifiedFlag();
    // The address is kept so that the checks can tell the same project object from an equal one
    // put in its place.
    const CProject* project = document.GetProject();
    struct Case {
        const char* name;
        // An optional tells the absent file from the empty one: the first case writes nothing,
        // while the last one writes a file of zero bytes.
        std::optional<std::string> text; // none: no file
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"not XML", "Dette er en tekstfil"},
        {"unclosed element", "<?xml version=\"1.0\"?><tervak_project name=\"Hus\">"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = PathOf("inn.xml");
        // The cases share one path, so the file of the case before must go first; otherwise the
        // case without a file would depend on its place in the table.
        std::filesystem::remove(path);
        if (c.text) {
            WriteText(path, *c.text);
        }
        EXPECT_FALSE(document.ImportXml(path.string()));
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), "Feil ved åpning av xml-fil: Dette er ikke en lesbar xml-fil");
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_TRUE(document.IsModified());
        // The lock is checked through the file itself: a refused import must not have released the
        // project file, even for the time it took to read the XML.
        EXPECT_TRUE(IsLockedElsewhere(held));
    }
    EXPECT_EQ(test.Messages().size(), std::size(cases)); // no question about the open project
}

// Under the program's own bounds: the elements are counted as the file is parsed, so that one of
// more than a project of its size may hold is refused before its elements are made, within little
// memory; well-formed XML is never called unreadable. Nothing is asked about the open project.
TEST_F(ProjectExchangeTest, AFileOfMoreElementsThanItsSizeMayHoldIsRefusedWhileItIsParsed) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    const CProject* project = document.GetProject();
    const auto repeated = [](std::string_view element, int count) {
        std::string text = "<?xml version=\"1.0\"?><tervak_project building_type=\"Småhus\">";
        // The 20 extra bytes leave room for the end tag, which has 17 characters, so the text of
        // several megabytes is built without growing step by step.
        text.reserve(text.size() + element.size() * static_cast<std::size_t>(count) + 20);
        for (int i = 0; i < count; ++i) {
            text += element;
        }
        return text + "</tervak_project>";
    };
    // Elements that make nothing of the tree are bounded by the items a text of its size may hold,
    // not by the project's budget: their memory is not the project's to bound.
    struct CCase {
        const char* name;
        std::string text;
        // True where the memory bound applies, which is for the cases made of zones.
        bool zones;
    };
    // The first zone element takes 52 bytes with its line end, so 20 000 of them make 1 040 000
    // bytes. The bare ones take 7 bytes each, 4 900 000 in all, and the elements of no kind 4
    // bytes each, 1 600 000 in all. The files are thus small next to the number of elements in
    // them.
    const CCase cases[] = {
        {"20 000 zones in a megabyte", repeated("<zone name=\"Sone\" comment=\"Et kontor i bygningen\"/>\n", 20000),
         true},
        {"700 000 bare zones", repeated("<zone/>", 700000), true},
        {"400 000 elements of no kind", repeated("<x/>", 400000), false},
    };
    for (const auto& [name, text, zones] : cases) {
        SCOPED_TRACE(name);
        WriteText(PathOf("stor.xml"), text);
        const std::size_t messages = test.Messages().size();
        // The scope opens after the file has been written, directly before the import, so that the
        // memory of the test's own texts stays out of the measured rise.
        const CPeakMemoryScope memory;
        EXPECT_FALSE(document.ImportXml(PathOf("stor.xml").string()));
        if (zones) {
            // The bound is 64 MiB, or 67 108 864 bytes. Making all 700 000 zones before counting
            // them is what this is meant to catch.
            EXPECT_LE(memory.Rise(), std::size_t{64} << 20);
        }
        // BuildProject left the document modified, so a single new message, which the next line
        // shows to be the refusal, proves that the question about saving was not asked.
        ASSERT_EQ(test.Messages().size(), messages + 1);
        EXPECT_EQ(test.Messages().back(), kXmlTooLargeText);
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_EQ(ZoneNames(document).size(), 2u);
    }
}

// Project XML and gbXML alike: a file past the reader's size limit is refused from its size, unread
// and within little memory, and one nested past the parser's depth is told so; neither is called
// unreadable, and the open project stays without a question.
TEST_F(ProjectExchangeTest, AFileTooLargeOrNestedTooDeeplyIsToldSoAndLeavesTheOpenProject) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    document.SetModifiedFlag();
    const CProject* project = document.GetProject();
    // `levels` elements of one name, each in the one before, below the root's start tag.
    const auto nested = [](std::string_view root, std::string_view element, int levels) {
        const std::string start = std::string(1, '<').append(element).append(1, '>');
        const std::string end = std::string("</").append(element).append(1, '>');
        std::string text = std::string("<?xml version=\"1.0\"?>").append(root);
        for (int i = 0; i < levels; ++i) {
            text += start;
        }
        for (int i = 0; i < levels; ++i) {
            text += end;
        }
        // This end tag matches neither of the roots, so the text as a whole is not well-formed.
        // The expected message comes out because the parser meets the depth limit long before it
        // gets to the end.
        return text.append("</x>");
    };
    const std::string tooDeep =
        "Feil ved åpning av xml-fil: Elementene er nestet for dypt (mer enn 1000 nivåer)";
    struct CCase {
        const char* name;
        std::string head;
        // The size the file is stretched to after its head is written. The first case takes 2 to
        // the power of 30, or 1 073 741 824 bytes; the second is one byte over the limit of 536
        // 870 912, which fixes the exact edge.
        std::uintmax_t size; // 0: the head alone
        std::string message;
    };
    const CCase cases[] = {
        {"project XML of a gigabyte", "<?xml version=\"1.0\"?><tervak_project building_type=\"Småhus\">",
         std::uintmax_t{1} << 30,
         "Feil ved åpning av xml-fil: filen er for stor (1 073 741 824 byte; grensen er 536 870 912 byte)."},
        {"gbXML a byte past the limit", "<?xml version=\"1.0\"?><gbXML useSIUnitsForResults=\"true\">",
         kMaxXmlFileBytes + 1,
         "Feil ved åpning av xml-fil: filen er for stor (536 870 913 byte; grensen er 536 870 912 byte)."},
        {"project XML nested too deeply", nested("<tervak_project building_type=\"Småhus\">", "zone", 1000),
         0, tooDeep},
        {"gbXML nested too deeply", nested("<gbXML>", "Campus", 1000), 0, tooDeep},
    };
    for (const auto& [name, head, size, message] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = PathOf("inn.xml");
        WriteText(path, head);
        // Stretching the file fills it with zero bytes behind the head. The import never gets to
        // judge that content, because the size alone decides.
        if (size != 0) {
            std::filesystem::resize_file(path, size); // sparse
        }
        const std::size_t messages = test.Messages().size();
        const CPeakMemoryScope memory;
        EXPECT_FALSE(document.ImportXml(path.string()));
        // One MiB is allowed, against a file of 1024 MiB in the first case, so the test fails if
        // the content is loaded before its size is checked.
        EXPECT_LE(memory.Rise(), std::size_t{1} << 20);
        ASSERT_EQ(test.Messages().size(), messages + 1);
        EXPECT_EQ(test.Messages().back(), message);
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_EQ(ZoneNames(document).size(), 2u);
        EXPECT_TRUE(document.IsModified());
    }
}

TEST_F(ProjectExchangeTest, CancellingTheQuestionLeavesTheOpenProject) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    const CProject* project = document.GetProject();
    // The file is a good one, so the import does get as far as the question. Cancel then makes it
    // return false with the project untouched, whereas No in the same place would have given the
    // project up.
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(document.ImportXml(PathOf("ut.xml").string()));
    EXPECT_EQ(document.GetProject(), project);
    EXPECT_EQ(ZoneNames(document).size(), 2u);
    EXPECT_TRUE(document.IsModified());
}

// The reader's message, then a fresh project: the open one was given up at the question, and
// what was read before the refusal is not kept.
TEST_F(ProjectExchangeTest, ContentTheReaderRefusesLeavesAFreshProject) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    struct Case {
        const char* name;
        std::string xml;
        std::string message;
    };
    // These files are well-formed XML and so pass the parser; it is the reader of project elements
    // that refuses them, after the question. In the second case the zone "Stue" has already been
    // read when the unknown tag is met, so an empty list of zones proves that the half-read
    // project is dropped.
    const Case cases[] = {
        {"root", "<?xml version=\"1.0\"?><prosjekt/>",
         "Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag"},
        {"tag after a zone",
         "<?xml version=\"1.0\"?><tervak_project name=\"Hus\" building_type=\"Småhus\"><zone name=\"Stue\"/>"
         "<notes/></tervak_project>",
         "Feil ved lesing av xml-fil: Ukjent tag ('notes')"},
        {"location",
         "<?xml version=\"1.0\"?><tervak_project building_type=\"Småhus\"><climate name=\"Tromsø\"/>"
         "</tervak_project>",
         "Feil ved lesing av xml-fil: Ukjent klimasted ('Tromsø')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag must be set again in each round, since the fresh project left by the round
        // before is unmodified. Without it no question would come, and the queued No would stay
        // behind for a later one.
        document.SetModifiedFlag();
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        WriteText(PathOf("inn.xml"), c.xml);
        // Cleared so that the last two entries looked at below belong to this round; stepping back
        // two from the end also needs at least two entries to be there.
        tree.log.clear();
        EXPECT_FALSE(document.ImportXml(PathOf("inn.xml").string()));
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), c.message);
        EXPECT_TRUE(ZoneNames(document).empty());
        EXPECT_EQ(document.GetProject()->GetNameText(), "");
        // BuildProject chose "Bergen", so "Oslo" shows that the climate data was made anew and not
        // carried over from the project given up.
        EXPECT_EQ(document.GetClimate()->GetNameText(), "Oslo");
        EXPECT_EQ(document.GetTitle(), "NyFil");
        // Unlike a project that was imported in full, the fresh one left by a failure holds
        // nothing to save and must not count as modified.
        EXPECT_FALSE(document.IsModified());
        // The fresh project's energy supply is brought into view after the selection.
        EXPECT_EQ(std::vector<std::string>(tree.log.end() - 2, tree.log.end()),
                  (std::vector<std::string>{"select Klimadata#0", "visible Energiforsyning#2"}));
        EXPECT_EQ(input.shown, document.GetClimate());
    }
    document.RemoveView(input);
    document.RemoveView(tree);
}

TEST_F(ProjectExchangeTest, NoNewProjectOfAnImportOffersABackup) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    // Without changes the import below asks nothing, so no answer needs to be queued and the list
    // of messages can be checked as a whole.
    document.SetModifiedFlag(false);
    // The backup is laid out after the program has started, so the start itself cannot find it; an
    // offer could come just from the two imports.
    std::filesystem::create_directories(app->GetTempFolder());
    WriteText(app->GetTempFolder() / "Annet.MBK", "reserve");
    WriteText(PathOf("feil.xml"), "<?xml version=\"1.0\"?><prosjekt/>");

    EXPECT_TRUE(document.ImportXml(PathOf("ut.xml").string()));
    // The import has marked its project as modified. The flag is cleared again so that the failing
    // import reaches its fresh project without a question.
    document.SetModifiedFlag(false);
    EXPECT_FALSE(document.ImportXml(PathOf("feil.xml").string()));
    // Both ways to a new project have now been taken, the successful import and the refused one.
    // An offer of the backup in either would stand in this list beside the reader's message.
    EXPECT_EQ(
        test.Messages(),
        std::vector<std::string>{"Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag"});
    EXPECT_TRUE(std::filesystem::exists(app->GetTempFolder() / "Annet.MBK"));
}

// The whole file is compared, so the order of tags and attributes, the number of decimals, the
// tabs and the line ends are all fixed by this test.
TEST_F(ProjectExchangeTest, TheVersion7ExportOfASmallProject) {
    CTERVAKDoc& document = Start();
    CProject& project = *document.GetProject();
    project.SetName("Hytte");
    project.SetPerson("Ola");
    CZone& zone = CZone::Create(&document, project, "Stue", 40, 100);
    // The value 0.125 is exact in binary and lies midway between two texts of two decimals; the
    // export is expected to write 0.12, not 0.13. The length 5 comes out as 5.00.
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 5, 0.125f));
    ASSERT_TRUE(document.ExportVersion7(PathOf("hytte.txi").string()));
    // The ids show what the export leaves out: the climate is number 0, the project 1 and the zone
    // 3, while number 2, the energy supply of a fresh project, has no tag here.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
        "<tervak_project id=\"prosjekt#1\" name=\"Hytte\" comment=\"\" measure_id=\"\" person=\"Ola\" "
        "user=\"Kari Nordmann\" company=\"Ulvetrakt\">\r\n"
        "\t<zone id=\"sone#3\" name=\"Stue\" comment=\"\" measure_id=\"\" building_type=\"Småhus\" "
        "area=\"40.0\" volume=\"100.0\" n50=\"2.50\" furniture=\"Standard varmekapasitet interiør\" "
        "thermal_cap_furniture=\"8.0\" shielding=\"moderat\" facades=\"flere\" "
        "thermal_bridge_type=\"normalisert\" norm_thermal_bridge=\"0.06\" working_days=\"Standard "
        "driftsdager\">\r\n"
        "\t\t<thermal_bridge name=\"Hjørne\" length=\"5.00\" value=\"0.12\"/>\r\n"
        "\t</zone>\r\n"
        "\t<climate id=\"klima#0\" name=\"Oslo\" comment=\"\" measure_id=\"\" hour_val_file=\"oslo\" "
        "latitude=\"59.92\" longitude=\"10.75\" mean_temperature=\"0.0\" time_zone=\"1.0\" "
        "dim_summer_temperature=\"25.0\" dim_winter_temperature=\"-20.0\" albedo=\"std\" "
        "albedo_jan=\"0.20\" albedo_feb=\"0.20\" albedo_mar=\"0.20\" albedo_apr=\"0.20\" "
        "albedo_may=\"0.20\" albedo_jun=\"0.20\" albedo_jul=\"0.20\" albedo_aug=\"0.20\" "
        "albedo_sep=\"0.20\" albedo_oct=\"0.20\" albedo_nov=\"0.20\" albedo_dec=\"0.20\"/>\r\n"
        "\t<global_vars conv_share_lighting_gain=\"0.30\" conv_share_equipment_gain=\"0.50\" "
        "conv_share_person_gain=\"0.50\" conv_share_solar_gain=\"0.50\" "
        "conv_thermal_transfer_coeff_wall=\"2.5\" conv_thermal_transfer_coeff_ceiling=\"2.0\" "
        "conv_thermal_transfer_coeff_floor=\"3.0\" thermal_cond_acc_layer=\"20.0\" "
        "bypass_cooling_coil=\"0.25\" int_res_window_pane=\"0.13\" air_velocity=\"0.15\" "
        "distance_from_window=\"0.60\" turbulence_intensity=\"25.0\"/>\r\n"
        "\t<input_documentation area_wall=\"\" area_roof=\"\" area_floor=\"\" area_window_door=\"\" "
        "heated_floor_area=\"\" heated_air_volume=\"\" uvalue_wall=\"\" uvalue_roof=\"\" uvalue_floor=\"\" "
        "uvalue_window_door=\"\" percent_window_door=\"\" norm_thermal_bridge=\"\" "
        "internal_thermal_cap=\"\" n50_air_leakage=\"\" efficiency_exchanger=\"\" "
        "frost_protection_exchanger=\"\" sfp=\"\" airflow_on=\"\" airflow_off=\"\" efficiency_heating=\"\" "
        "capacity_heating=\"\" setpoint_temp_heating=\"\" efficiency_cooling=\"\" capacity_cooling=\"\" "
        "setpoint_temp_cooling=\"\" spp_room_heating=\"\" spp_heating_coil=\"\" spp_room_cooling=\"\" "
        "spp_cooling_coil=\"\" op_hours_heating=\"\" op_hours_cooling=\"\" op_hours_ventilation=\"\" "
        "op_hours_lighting=\"\" op_hours_equipment=\"\" op_hours_persons=\"\" power_lighting=\"\" "
        "gain_lighting=\"\" power_equipment=\"\" gain_equipment=\"\" power_hotwater=\"\" gain_hotwater=\"\" "
        "gain_persons=\"\" shading_factor=\"\" frame_factor=\"\" horizon_factor=\"\"/>\r\n"
        "</tervak_project>\r\n";
    EXPECT_EQ(TextOf(PathOf("hytte.txi")), expected);
}

// An export checked before and written after a run, as tervak-run writes the project as the run
// left it, finds at its place a file of another kind, project XML that may no longer be written,
// or a link to a file elsewhere: refused with the reason, the place left as it is.
TEST_F(ProjectExchangeTest, AnExportWhosePlaceChangedSinceItsCheckIsRefusedAndLeftAsItIs) {
    using std::filesystem::perms;
    CTERVAKDoc& document = Start();
    const std::filesystem::path folder = PathOf("ut");
    std::filesystem::create_directories(folder);
    // Others get full access to both folders, so that the refusals below, made without file
    // privileges, come from the target file and not from a folder that cannot be entered or
    // written.
    for (const std::filesystem::path& open : {test.Home(), folder}) {
        std::filesystem::permissions(open, perms::others_all, std::filesystem::perm_options::add);
    }
    const std::string projectXml = "<?xml version=\"1.0\"?>\n<tervak_project name=\"Gammel\"/>\n";
    // What happens to the target between the check and the export; each value is paired below with
    // the reason that the refusal must give.
    enum class Change { OtherKind, WriteProtected, Link };
    const std::pair<Change, std::string> changes[] = {
        {Change::OtherKind, "det finnes en annen slags fil med samme navn"},
        {Change::WriteProtected, "du har ikke skrivetillatelse"},
        {Change::Link, "filnavnet fører nå til en annen fil eller et annet sted enn da det ble kontrollert"},
    };
    int n = 0;
    for (const auto& [change, reason] : changes) {
        SCOPED_TRACE(reason);
        // The counter gives each round a target and a neighbouring file of its own, such as
        // etter1.xml and eget1.txt, so nothing from an earlier round stands in the way.
        const std::filesystem::path target = folder / ("etter" + std::to_string(++n) + ".xml");
        const std::filesystem::path elsewhere = folder / ("eget" + std::to_string(n) + ".txt");
        WriteText(elsewhere, "eget");
        // The check is made while nothing exists at the target, and it must pass. The changes
        // follow after it; put the other way round, the check itself would meet them and the
        // export would never be tested.
        const CUserFileWrites checked(kFileNotSavedText, CProtectedFiles(),
                                      CNamedFile{"XML-filen etter kjøringen", target, &kProjectXmlKind});
        ASSERT_FALSE(checked.IsRefused()) << checked.GetRefusal();
        const std::string there = change == Change::OtherKind ? "PK\x03\x04 tilbud" : projectXml;
        if (change == Change::Link) {
            std::filesystem::create_symlink(elsewhere, target);
        } else {
            WriteText(target, there);
            // The file of another kind stays writable for everyone, so its refusal must come from
            // its content. The protected one holds project XML, a kind that may be replaced, so
            // there the missing permission alone is the reason.
            std::filesystem::permissions(target, change == Change::WriteProtected
                                                     ? perms::owner_read | perms::others_read
                                                     : perms::owner_all | perms::others_all);
        }
        {
            // A superuser may write to a read-only file, so the write-protected case would not be
            // refused without this. The block ends the scope before the files are read back and
            // checked.
            const CWithoutFilePrivileges unprivileged;
            EXPECT_FALSE(document.ExportXml(checked.GetFiles().front()));
        }
        EXPECT_FALSE(checked.GetFiles().front().WasWritten());
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(),
                  "Kan ikke opprette xml-fil '" + target.string() + "': " + reason + ".");
        // Writing through the link would have changed this file, so its content is checked in the
        // link case as in the others.
        EXPECT_EQ(TextOf(elsewhere), "eget");
        if (change == Change::Link) {
            EXPECT_TRUE(std::filesystem::is_symlink(target));
        } else {
            EXPECT_EQ(TextOf(target), there);
        }
    }
}

TEST_F(ProjectExchangeTest, AnExportThatCannotBeWrittenSaysWhy) {
    CTERVAKDoc& document = Start();
    // The folder "mangler" is never created. The path is kept without an extension so that both
    // kinds of export can be tried on it.
    const std::string path = (test.Home() / "mangler" / "ut").string();
    std::filesystem::create_directory(PathOf("mappe.xml"));
    EXPECT_FALSE(document.ExportXml(path + ".xml"));
    EXPECT_FALSE(document.ExportVersion7(path + ".txi"));
    EXPECT_FALSE(document.ExportXml(PathOf("mappe.xml").string()));
    EXPECT_EQ(test.Messages(),
              (std::vector<std::string>{"Kan ikke opprette xml-fil '" + path + ".xml': mappen finnes ikke.",
                                        "Kan ikke opprette xml-fil '" + path + ".txi': mappen finnes ikke.",
                                        "Kan ikke opprette xml-fil '" + PathOf("mappe.xml").string() +
                                            "': det finnes en mappe med samme navn."}));
    // Besides the refusal itself, this makes sure that no partly written or temporary file was put
    // inside the folder that has the target's name.
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("mappe.xml")));
    EXPECT_FALSE(document.IsModified());
}

// A disk without room for the export: the message says so, and no file is left.
TEST_F(ProjectExchangeTest, AnExportOntoAFullDiskSaysTheDiskIsFull) {
    CTERVAKDoc& document = Start();
    BuildProject(document);
    const std::filesystem::path disk = PathOf("disk");
    std::filesystem::create_directory(disk);
    const std::optional<bool> held = RunOnSmallDisk(disk, 4096, [&] {
        // The export runs before the messages are compared and the disk is looked at. The outcome
        // is gathered in one bool because that is what RunOnSmallDisk hands back, and the folder
        // is checked in here, while the small disk is still the one in use.
        const bool refused = !document.ExportXml((disk / "ut.xml").string());
        return refused &&
               test.Messages() ==
                   std::vector<std::string>{"Kan ikke opprette xml-fil '" + (disk / "ut.xml").string() +
                                            "': det er ikke nok plass på disken."} &&
               std::filesystem::is_empty(disk);
    });
    // No value means that the check never ran, which is neither a pass nor a failure; a false
    // value, by contrast, fails the expectation below.
    if (!held) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_TRUE(*held);
}

TEST_F(ProjectExchangeTest, APageThatRefusesItsValuesStopsTheExportSilently) {
    CTERVAKDoc& document = Start();
    CFakeInputView input;
    document.AddView(input);
    // The page must be showing an element for its refusal to count: before writing, the export
    // takes over the values of the shown page.
    input.shown = document.GetClimate();
    input.refusing = true;
    EXPECT_FALSE(document.ExportXml(PathOf("ut.xml").string()));
    EXPECT_FALSE(document.ExportVersion7(PathOf("ut.txi").string()));
    // The refusal must come before a file is created, so neither export may leave even an empty
    // one.
    EXPECT_FALSE(std::filesystem::exists(PathOf("ut.xml")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("ut.txi")));
    EXPECT_TRUE(test.Messages().empty());
    document.RemoveView(input);
}

TEST_F(ProjectExchangeTest, ZonesFromAnotherFileArriveWithNewIdsAndNothingElse) {
    const std::filesystem::path other = WriteTwoZoneProject(test);
    CTERVAKDoc& document = Start();
    BuildProject(document);
    // Cleared so that the check of the flag further down proves that adding zones marks the
    // project as modified, and not that BuildProject did.
    document.SetModifiedFlag(false);
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    const std::string climateName = document.GetClimate()->GetNameText();
    // Counting the children catches what the zone names would not show: two more means the two
    // zones, and no second climate or energy supply from the other file.
    const std::size_t children = document.GetProject()->GetChildren().size();

    ASSERT_TRUE(document.AddZonesFromFile(other.string()));
    EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom", "Kjøkken", "Bad"}));
    EXPECT_EQ(document.GetProject()->GetChildren().size(), children + 2);
    const CZone& kitchen = *ZonesOf(document)[2];
    EXPECT_EQ(kitchen.GetParent(), document.GetProject());
    // The zones were read from another project's file, so both their parent and their document
    // must have been turned to the open project.
    EXPECT_EQ(kitchen.GetDocument(), &document);
    ASSERT_EQ(kitchen.GetThermalBridges().size(), 1u);
    EXPECT_EQ(kitchen.GetThermalBridges()[0]->GetName(), "Hjørne");
    EXPECT_EQ(document.GetClimate()->GetNameText(), climateName); // the other file's is dropped
    EXPECT_EQ(document.GetExpert().Get(ExpertValue::AirVelocity), 0.25f);
    EXPECT_TRUE(HasUniqueIds(document));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(tree.log.front(), "rebuild Klimadata#0 Bygning#1");
    EXPECT_TRUE(test.Messages().empty());
    document.RemoveView(input);
    document.RemoveView(tree);
}

// The doubled zones take free names: two zones of one name would stop every run.
TEST_F(ProjectExchangeTest, AddingZonesFromTheProjectsOwnFileDoublesThem) {
    const std::filesystem::path held = PathOf("hus.tvi");
    WriteProject(test, held, "Stue");
    CTERVAKDoc& document = Start(held.string());
    // The document itself holds this file open and locked, so the zones have to be read in spite
    // of its own lock.
    ASSERT_TRUE(document.AddZonesFromFile(held.string()));
    EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Stue (2)"}));
    EXPECT_EQ(
        test.Messages(),
        std::vector<std::string>{"Sonenavn som allerede var i bruk, er endret:\n\"Stue\" til \"Stue (2)\""});
    const std::vector<CZone*> zones = ZonesOf(document);
    // The copies were stored with the same ids as the originals, so they must be given new ones on
    // arrival.
    EXPECT_NE(zones[0]->GetId(), zones[1]->GetId());
    EXPECT_FALSE(document.GetProject()->HasLaterNamesake(*zones[0]));
    // Reading zones from a file must not touch the document's own tie to its file, even where the
    // two are the same: the path stays and so does the lock.
    EXPECT_EQ(document.GetPathName(), CTERVAKDoc::FullPath(held.string()));
    EXPECT_TRUE(IsLockedElsewhere(held));
}

// The arriving zones' connections join them to each other, not to the zones whose names they had.
TEST_F(ProjectExchangeTest, RenamedZonesFromAFileKeepTheirConnectionsToEachOther) {
    CTERVAKDoc& document = Start();
    CZone& a = CZone::Create(&document, *document.GetProject(), "A", 20, 50);
    CZone& b = CZone::Create(&document, *document.GetProject(), "B", 20, 50);
    // B is the one other zone there is, so the new connection joins A to it.
    EXPECT_EQ(CZoneConnection::Insert(&document, a, -1).GetConnectedZone(), &b);
    const std::filesystem::path own = PathOf("hus.tvi");
    // The file is written once the connection exists, so it holds A and B already joined; the same
    // project then takes them in again under new names.
    ASSERT_TRUE(document.DoSave(own.string()));
    ASSERT_TRUE(document.AddZonesFromFile(own.string()));
    EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"A", "B", "A (2)", "B (2)"}));
    const std::vector<CZone*> zones = ZonesOf(document);
    for (std::size_t i = 0; i < zones.size(); ++i) {
        SCOPED_TRACE(zones[i]->GetNameText());
        const auto* connection = dynamic_cast<const CZoneConnection*>(zones[i]->GetChildren().back().get());
        ASSERT_NE(connection, nullptr);
        // Flipping the lowest bit of the index pairs 0 with 1 and 2 with 3: A with B, and "A (2)"
        // with "B (2)". If connections were resolved by the old names, "A (2)" would lead to B at
        // index 1 instead of index 3.
        EXPECT_EQ(connection->GetConnectedZone(), zones[i ^ 1u]);
        // A connection has a twin in the zone at its other end, and both ends must lie within the
        // same pair.
        EXPECT_EQ(connection->GetTwin()->GetParent(), zones[i ^ 1u]);
    }
}

// A file that cannot be opened, or whose project is damaged: the message, and the open project
// as it was.
TEST_F(ProjectExchangeTest, AFileWhoseZonesCannotBeReadLeavesTheProjectAsItWas) {
    const Bytes whole = ReadAll(WriteTwoZoneProject(test));
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow it,
    // and B, a and d are all hex digits. Joined together, they would make one oversized character
    // code instead of the byte 3 and the name.
    const std::string_view secondZone = "\x03"
                                        "Bad";
    // The pattern is 4 bytes long, so a cut 10 bytes from its start falls 6 bytes after the name:
    // the first zone is whole and the second has begun but is not complete.
    const auto inSecondZone =
        std::search(whole.begin(), whole.end(), secondZone.begin(), secondZone.end()) + 10;
    ASSERT_LT(inSecondZone, whole.end());
    CTERVAKDoc& document = Start();
    BuildProject(document);
    document.SetModifiedFlag(false);
    CFakeTreeView tree;
    document.AddView(tree);
    struct Case {
        const char* name;
        std::optional<Bytes> bytes; // none: no file
        const char* message;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "Klarer ikke å åpne filen som skal importeres."},
        {"cut in the second zone", Bytes(whole.begin(), inSecondZone), kDamagedProjectFileText.data()},
        {"not a project", Bytes{'T', 'V', 'I'}, "Ukjent filformat."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = PathOf("skadet.tvi");
        std::filesystem::remove(path);
        if (c.bytes) {
            WriteAll(path, *c.bytes);
        }
        tree.log.clear();
        EXPECT_FALSE(document.AddZonesFromFile(path.string()));
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), c.message);
        // In the cut file "Kjøkken" could be read in full before the damage was met. It must not
        // be kept: either all zones arrive or none do.
        EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom"}));
        EXPECT_FALSE(document.IsModified());
        // The missing file is left out of this check. In the other two cases the tree is built
        // again and the climate data selected, although no zone arrived.
        if (c.bytes) {
            // The shown climate page was only looked at: it gives nothing back and renames no item.
            EXPECT_EQ(tree.log, (std::vector<std::string>{"rebuild Klimadata#0 Bygning#1", "select Klimadata#0"}));
        }
    }
    document.RemoveView(tree);
}

// Each command's file dialog, and the message after a successful export; a cancelled dialog
// does nothing.
TEST_F(ProjectExchangeTest, TheCommandsAskForTheirFilesAndTellOfExports) {
    const std::filesystem::path other = WriteTwoZoneProject(test);
    Start();
    // An open dialog demands that the file exists, while a save dialog asks before it overwrites
    // one; both demand an existing folder.
    constexpr unsigned kOpen = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    constexpr unsigned kSave = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    struct Case {
        int command;
        bool open;
        const char* extension;
        const char* filter;
        unsigned flags;
        std::string path;
        std::string message; // the box shown by the command
        MessageIcon icon;    // of that box
    };
    const std::string xml = PathOf("ut.xml").string();
    const std::string txi = PathOf("ut.txi").string();
    // The order matters, as the commands run on one document: the first export writes the ut.xml
    // that the last case imports, and the zones added in the third make the project modified, so
    // that the import has to ask.
    const Case cases[] = {
        {kExportXml, false, "xml", "XML-filer (*.xml)|*.xml||", kSave, xml,
         "Inndata er eksportert til: " + xml, MessageIcon::Information},
        {kExportVersion7, false, "txi", "TXI-filer (*.tXi)|*.txi||", kSave, txi,
         "Data for bygningskropp er lagret i " + txi, MessageIcon::Information},
        {kAddZonesFromFile, true, "tvi", "TERVAK inndatafil (*.tvi)|*.tvi||", kOpen, other.string(), "",
         MessageIcon::None},
        {kImportXml, true, "xml", "XML-filer (*.xml *.gbxml)|*.xml;*.gbxml||", kOpen, xml,
         "Lagre forandringer i NyFil?", MessageIcon::Question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Two answers are queued for two runs of the command: the first run meets the cancelled
        // dialog and must add no message, the second gets the path.
        test.FileDialogs().Cancel();
        test.FileDialogs().Answer(c.path);
        const std::size_t messages = test.Messages().size();
        const std::size_t requests = test.FileDialogs().GetRequests().size();
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        EXPECT_EQ(test.Messages().size(), messages);
        if (c.command == kImportXml) {
            // Queued between the two runs, since the cancelled one asks nothing; the answer
            // belongs to the question of the second.
            test.MessageBox().QueueAnswer(MessageAnswer::No);
        }
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        // Both runs must have opened a dialog, the cancelled one too, and the request checked
        // below is that of the second run.
        ASSERT_EQ(test.FileDialogs().GetRequests().size(), requests + 2);
        const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
        EXPECT_EQ(request.open, c.open);
        EXPECT_EQ(request.defaultExtension, c.extension);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.flags, c.flags);
        // An empty message in the table stands for a command that shows no box, as adding zones
        // does when no name has to be changed.
        ASSERT_EQ(test.Messages().size(), messages + (c.message.empty() ? 0 : 1));
        if (!c.message.empty()) {
            EXPECT_EQ(test.Messages().back(), c.message);
            EXPECT_EQ(test.MessageBox().GetLog().back().icon, c.icon);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(txi));
    EXPECT_TRUE(ZoneNames(DocumentOf(*app)).empty()); // the export came before the zones were added
}

} // namespace

} // namespace TERVAK_TEST_UNIT
