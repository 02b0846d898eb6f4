// The writer's exact layout, memory and file output, UTF-16 files and safe saving.
#include "XmlTestFiles.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace TERVAK_TEST_UNIT {

namespace {

using xmltest::ReadBytes;
using xmltest::TempFolder;
using xmltest::WriteBytes;

// The tests build documents in memory or load them from a temporary folder, write them out and
// compare the result byte for byte, including the CRLF line ends. Named makes the elements, and
// the parent takes ownership when one is added. The project tree and its expected text belong
// together: a change to one needs the same change in the other. The later tests turn to failing
// saves and to saving on reload, where the state of the file on disk matters as much as the return
// value.
std::unique_ptr<XmlElem> Named(const char* name) {
    auto element = std::make_unique<XmlElem>();
    element->SetName(name);
    return element;
}

// The text of a file that the default declaration opens. (Built by appending: g++ 12 at -O3 warns of a
// false overrun where a temporary string and a literal are added.)
std::string WithDefaultDeclaration(std::string_view rest) {
    std::string text(kDefaultXmlDeclaration);
    return text.append(rest);
}

// A small project the way the system's writers build one.
void BuildProject(XmlDoc& document) {
    auto project = Named("tervak_project");
    project->AddAttribute(std::make_unique<XmlAttr>("name", "Blåbær & Co"));
    project->AddAttribute(std::make_unique<XmlAttr>("version", "8.1"));
    // AddChild takes the ownership and returns a plain pointer to the child, which allows it to be
    // filled after it has moved into the tree.
    XmlElem* zone = project->AddChild(Named("zone"));
    zone->AddAttribute(std::make_unique<XmlAttr>("id", "Sone#1"));
    zone->AddAttribute(std::make_unique<XmlAttr>("comment", "\"Vest\" <2>"));
    XmlElem* wall = zone->AddChild(Named("wall"));
    wall->AddAttribute(std::make_unique<XmlAttr>("area", "12.50"));
    // The text looks like a character reference but is meant literally. The writer must escape its
    // ampersand, giving A&amp;#66;, or it would load again as "AB".
    zone->AddChild(Named("window"))->AddTextItemText("A&#66;", 0);
    project->AddChild(Named("climate"));
    document.SetRoot(std::move(project));
    document.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
}

// Limits the size of files this process writes, so that writes fail as on a full disk (also
// for root, who passes every permission check).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write returns an error that the code under test can handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // Only the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the signal handler a second time, perhaps while another
    // limit is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// Each level adds one tab, an element without content closes itself, and a text gets a line of its
// own one level below its element.
constexpr const char* kProjectFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
    "<tervak_project name=\"Blåbær &amp; Co\" version=\"8.1\">\r\n"
    "\t<zone id=\"Sone#1\" comment=\"&quot;Vest&quot; &lt;2&gt;\">\r\n"
    "\t\t<wall area=\"12.50\"/>\r\n"
    "\t\t<window>\r\n"
    "\t\t\tA&amp;#66;\r\n"
    "\t\t</window>\r\n"
    "\t</zone>\r\n"
    "\t<climate/>\r\n"
    "</tervak_project>\r\n";

TEST(XmlWriter, WritesTheSystemsProjectFileByteForByte) {
    TempFolder folder;
    const std::string file = folder.File("prosjekt.xml");
    XmlDoc document;
    BuildProject(document);
    ASSERT_TRUE(document.Save(file));
    EXPECT_EQ(ReadBytes(file), kProjectFile);

    XmlDoc loaded(file, XmlLoadKind::File);
    ASSERT_EQ(loaded.GetParseStatus(), 0);
    ASSERT_TRUE(loaded.IsValid());
    EXPECT_EQ(loaded.GetRoot()->Compare(*document.GetRoot()), 0);
    EXPECT_EQ(loaded.GetRoot()->GetChild(0)->GetChild(1)->GetTextItem(0)->GetText(), "A&#66;");
    // Save without arguments goes back to the path the document was loaded from. Writing the
    // loaded tree must give the same bytes, so repeated loading and saving does not alter a file.
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(ReadBytes(file), kProjectFile);
}

TEST(XmlWriter, RawWritesStoredFormsAndOtherwiseUnescaped) {
    XmlElem element;
    element.SetName("v");
    // The last argument marks the value as already escaped, so &lt; is stored as it stands.
    element.AddAttribute(std::make_unique<XmlAttr>("value", "5 &lt; 6", true));
    std::string raw;
    element.Export(raw, true, true, XmlOutputKind::Memory, nullptr);
    EXPECT_EQ(raw, "<v value=\"5 &lt; 6\"/>\r\n");
    // Export appends to the string it is given, so the text already there has to survive. With the
    // third argument false the value comes out unescaped, which is for reading and not for parsing
    // again.
    std::string plain = "before\r\n";
    element.Export(plain, true, false, XmlOutputKind::Memory, nullptr);
    EXPECT_EQ(plain, "before\r\n<v value=\"5 < 6\"/>\r\n");
}

TEST(XmlWriter, PlacesItemsBeforeTheChildOfTheirPosition) {
    XmlElem a;
    a.SetName("a");
    a.AddChild(Named("b"));
    a.AddChild(Named("c"));
    // The second argument is the index of the child that the item goes in front of. 1 puts "t"
    // between b and c, and 2 puts an item after the last child.
    a.AddTextItemText("t", 1);
    a.AddCommentText("late", 5);
    a.AddCDataText("d", 0);
    a.AddCommentText("first", 0);
    a.AddTextItemText("end", 2);
    a.AddCDataText("tail", 2);
    std::string out;
    // What is left after the last child comes out by kind: comments, then CDATA, then text. This
    // is why "tail" stands before "end" although it was added later.
    a.Export(out, true, true, XmlOutputKind::Memory, nullptr);
    // Each kind in array order: "first" waits behind "late", whose position is past every child.
    EXPECT_EQ(out, "<a>\r\n"
                   "\t<![CDATA[d]]>\r\n"
                   "\t<b/>\r\n"
                   "\tt\r\n"
                   "\t<c/>\r\n"
                   "\t<!--late-->\r\n"
                   "\t<!--first-->\r\n"
                   "\t<![CDATA[tail]]>\r\n"
                   "\tend\r\n"
                   "</a>\r\n");
    std::string withoutChildren;
    // The second argument leaves out the child elements.
    a.Export(withoutChildren, false, true, XmlOutputKind::Memory, nullptr);
    EXPECT_EQ(withoutChildren.find("<b/>"), std::string::npos);
}

TEST(XmlWriter, IndentsByTheFormatOfEachElement) {
    auto a = Named("a");
    a->AddChild(Named("b"))->AddChild(Named("c"));
    std::string tabs;
    a->Export(tabs, true, true, XmlOutputKind::Memory, nullptr);
    EXPECT_EQ(tabs, "<a>\r\n\t<b>\r\n\t\t<c/>\r\n\t</b>\r\n</a>\r\n");

    // The fields are blanks instead of tabs, the number per level, and text on one line. With 3
    // blanks a level, c at the second level is indented by 6.
    const XmlFormat blanks{true, 3, false};
    a->SetFormat(&blanks);
    std::string spaced;
    a->Export(spaced, true, true, XmlOutputKind::Memory, nullptr);
    EXPECT_EQ(spaced, "<a>\r\n   <b>\r\n      <c/>\r\n   </b>\r\n</a>\r\n");

    const XmlFormat wide{false, 80, false};
    a->SetFormat(&wide);
    // The format set on the parent also holds for its child, and the count of 80 is cut to the
    // maximum of 50.
    EXPECT_EQ(a->GetChild(0)->GetFormat().indentCount, 50);
}

TEST(XmlWriter, InlineTextFormatWritesALoneTextOnOneLineInFiles) {
    TempFolder folder;
    XmlDoc document;
    auto root = Named("r");
    root->AddChild(Named("name"))->AddTextItemText("Kontor", 0);
    document.SetRoot(std::move(root));
    const XmlFormat format{false, 1, true};
    document.SetFormat(&format);
    ASSERT_TRUE(document.Save(folder.File("inline.xml")));
    EXPECT_EQ(ReadBytes(folder.File("inline.xml")), "<r>\r\n\t<name>Kontor</name>\r\n</r>\r\n");
    std::string memory;
    // The same format does not put the text on one line in memory output: there the text follows a
    // line break without indentation, and the closing tag comes directly after it with its own
    // tab.
    document.WriteTo(memory, true, XmlOutputKind::Memory);
    EXPECT_EQ(memory, "<r>\r\n\t<name>\r\nKontor\t</name>\r\n</r>\r\n");
}

TEST(XmlWriter, SavesUtf16WithTheMarkAndTheMatchingDeclaration) {
    TempFolder folder;
    const std::string utf16File = folder.File("utf16.xml");
    // The second character of the value lies outside the 16-bit range and takes two UTF-16 units,
    // so the test also covers joining and splitting such pairs.
    WriteBytes(utf16File, xmltest::Utf16LeOf("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a b=\"ø𝄞\"/>"));
    XmlDoc document(utf16File, XmlLoadKind::File);
    ASSERT_EQ(document.GetParseStatus(), 0);

    ASSERT_TRUE(document.Save(folder.File("utf8.xml"), true, XmlOutputKind::Utf8File));
    EXPECT_EQ(ReadBytes(folder.File("utf8.xml")), WithDefaultDeclaration("\r\n<a b=\"ø𝄞\"/>\r\n"));

    ASSERT_TRUE(document.Save(utf16File, true, XmlOutputKind::Utf16File));
    // The writer adapts the declaration to the kind of output: it names UTF-16 here and gains the
    // standalone part that the loaded file did not have.
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\" ?>\r\n<a b=\"ø𝄞\"/>\r\n";
    EXPECT_EQ(ReadBytes(utf16File), xmltest::Utf16LeOf(expected));
    XmlDoc again(utf16File, XmlLoadKind::File);
    EXPECT_EQ(again.GetRoot()->Compare(*document.GetRoot()), 0);
}

TEST(XmlWriter, RefusesToSaveWithoutPathOrToMemory) {
    XmlDoc document;
    BuildProject(document);
    // The document was built in memory and has no path to fall back on.
    EXPECT_FALSE(document.Save());
    EXPECT_FALSE(document.Save("/tmp/never.xml", true, XmlOutputKind::Memory));
}

TEST(XmlWriter, FailedSaveLeavesThePreviousFileIntact) {
    TempFolder folder;
    const std::string file = folder.File("prosjekt.xml");
    WriteBytes(file, "old contents");
    XmlDoc document;
    BuildProject(document);
    // This path treats an ordinary file as a folder, so nothing can be created there.
    EXPECT_FALSE(document.Save(folder.File("prosjekt.xml/under.xml")));
    EXPECT_FALSE(document.Save(folder.File("missing/prosjekt.xml")));
    {
        // The declaration and its line break take 58 bytes, so the limit strikes inside the second
        // line, after writing has begun. The block ends the limit before the checks below.
        const FileSizeLimit limit(64);
        EXPECT_FALSE(document.Save(file));
    }
    EXPECT_EQ(ReadBytes(file), "old contents");
    const auto entries = std::filesystem::directory_iterator(folder.Path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1); // no temporary file is left
}

TEST(XmlWriter, SaveOnClearWritesTheOldContentsBeforeReloading) {
    TempFolder folder;
    const std::string file = folder.File("auto.xml");
    WriteBytes(file, "<?xml version=\"1.0\"?><a><b/></a>");
    XmlDoc document(file, XmlLoadKind::File);
    document.GetRoot()->AddChild(Named("c"));
    document.SetSaveOnClear(true);
    // The order is what counts: clearing first writes the tree with c to the old path, and only
    // then is the file read. Read the other way round, the root would have one child instead of
    // two.
    document.Load(file, XmlLoadKind::File);
    EXPECT_EQ(document.GetRoot()->GetChildCount(), 2);
    EXPECT_EQ(ReadBytes(file), WithDefaultDeclaration("\r\n<a>\r\n\t<b/>\r\n\t<c/>\r\n</a>\r\n"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
