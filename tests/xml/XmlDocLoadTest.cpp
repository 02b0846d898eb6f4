// Loading documents from files: missing, empty, unreadable, UTF-16LE and 8-bit files.
#include "XmlTestFiles.h"
#include "xml/XmlDoc.h"
#include "xml/XmlFile.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using xmltest::ReadBytes;
using xmltest::TempFolder;
using xmltest::WriteBytes;

// Writes files with chosen bytes to a temporary folder, loads them through XmlDoc and checks the
// status, the root and the remembered file name together. A refused load still leaves a root named
// "root" but forgets the file name, so a later Save has no target and cannot replace a file that
// was not read. A missing file is no failure: its name is kept and Save creates it. The last tests
// compare text decoded from UTF-16LE and 8-bit input with the expected UTF-8.
TEST(XmlDocLoad, MissingFileGivesAnEmptyRootAndKeepsTheNameForSaving) {
    TempFolder folder;
    const std::string file = folder.File("ny.xml");
    XmlDoc document(file, XmlLoadKind::File);
    EXPECT_EQ(document.GetParseStatus(), 0);
    EXPECT_TRUE(document.IsValid());
    EXPECT_EQ(document.GetRoot()->GetName(), "root");
    EXPECT_EQ(document.GetRoot()->GetChildCount(), 0);
    EXPECT_EQ(document.GetFileName(), file);
    EXPECT_TRUE(document.Save());
    EXPECT_EQ(ReadBytes(file), std::string(kDefaultXmlDeclaration) + "\r\n<root/>\r\n");
}

TEST(XmlDocLoad, EmptyFileGivesStatusOne) {
    TempFolder folder;
    const std::string file = folder.File("tom.xml");
    WriteBytes(file, "");
    XmlDoc document(file, XmlLoadKind::File);
    EXPECT_EQ(document.GetParseStatus(), 1);
    EXPECT_EQ(document.GetRoot()->GetName(), "root");
    // Unlike a missing file, an empty one is a failed load, so its name is dropped.
    EXPECT_EQ(document.GetFileName(), "");
}

TEST(XmlDocLoad, FileThatCannotBeReadIsNeverSavedOver) {
    TempFolder folder;
    XmlDoc document(folder.Path().string(), XmlLoadKind::File); // a folder exists but cannot be read
    EXPECT_EQ(document.GetParseStatus(), 1);
    EXPECT_EQ(document.GetFileName(), "");
    // Asking for a save on clear must not bring back a target: Save still fails.
    document.SetSaveOnClear(true);
    EXPECT_FALSE(document.Save());
}

// A file larger than the library reads is refused from its size, unread, and never saved over;
// the size stays known until the next load.
TEST(XmlDocLoad, AFileLargerThanTheLimitIsRefusedUnreadAndItsSizeKept) {
    TempFolder folder;
    const std::string file = folder.File("stor.xml");
    // The nearest size above the limit, and one of 1 GiB.
    const std::uintmax_t sizes[] = {kMaxXmlFileBytes + 1, std::uintmax_t{1} << 30};
    for (const std::uintmax_t size : sizes) {
        SCOPED_TRACE(size);
        // The file starts as a small well-formed document, so its size is the one reason left to
        // refuse it.
        WriteBytes(file, "<?xml version=\"1.0\"?><a/>");
        std::filesystem::resize_file(file, size); // sparse
        // Shows that a refusal leaves the caller's text untouched.
        std::string text = "kept";
        std::uintmax_t oversize = 0;
        EXPECT_EQ(ReadXmlFile(file, text, &oversize), XmlFileState::TooLarge);
        EXPECT_EQ(oversize, size);
        EXPECT_EQ(text, "kept");
        XmlDoc document(file, XmlLoadKind::File);
        EXPECT_EQ(document.GetParseStatus(), 1);
        EXPECT_EQ(document.GetRefusedFileSize(), size);
        EXPECT_EQ(document.GetRoot()->GetName(), "root");
        EXPECT_EQ(document.GetFileName(), "");
        EXPECT_FALSE(document.Save());
        // Loading from text counts as the next load and resets the size to 0.
        document.LoadText("<?xml version=\"1.0\"?><b/>");
        EXPECT_EQ(document.GetRefusedFileSize(), 0u);
    }
}

TEST(XmlDocLoad, Utf16FileGivesTheSameTreeAsItsUtf8Twin) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<tervak_project name=\"Blåbærveien 7\" note=\"&lt;&#x1F3E0;&gt;\">\r\n"
                             "\t<zone name=\"Kontor ø\">Søndre fløy 𝄞</zone>\r\n"
                             "\t<!--merknad æ--><![CDATA[x<y]]>\r\n"
                             "</tervak_project>\r\n";
    TempFolder folder;
    WriteBytes(folder.File("utf8.xml"), text);
    WriteBytes(folder.File("utf16.xml"), xmltest::Utf16LeOf(text));
    XmlDoc utf8(folder.File("utf8.xml"), XmlLoadKind::File);
    XmlDoc utf16(folder.File("utf16.xml"), XmlLoadKind::File);
    ASSERT_EQ(utf8.GetParseStatus(), 0);
    ASSERT_EQ(utf16.GetParseStatus(), 0);
    EXPECT_EQ(utf16.GetRoot()->Compare(*utf8.GetRoot()), 0);
    // The entities and the character reference are decoded: F0 9F 8F A0 is U+1F3E0 in UTF-8.
    EXPECT_EQ(utf16.GetRoot()->FindAttribute("note")->GetValue(), "<\xF0\x9F\x8F\xA0>");
    // The UTF-16 file's byte order mark stays in front of the declaration, turned into its UTF-8
    // form; the twin was written without one.
    EXPECT_EQ(utf16.GetProlog()->GetDeclaration(), "\xEF\xBB\xBF" + utf8.GetProlog()->GetDeclaration());
}

TEST(XmlDocLoad, TakesBytesOfNoUtf8SequenceAsWindows1252) {
    TempFolder folder;
    const std::string file = folder.File("kommunenr.xml");
    // The choice is made per sequence and not per file. E6 before "r" is no UTF-8 and becomes æ,
    // while C3 A5 is valid and becomes å; the last C3 stands before a quote and becomes Ã. The 80
    // must give €, which it does in Windows-1252 but not in the ISO-8859-1 that is declared.
    WriteBytes(file, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><municipalities>"
                     "<municipality name=\"B\xE6rum\" number=\"3024\"/><municipality name=\"T\xF8nsberg \x80\"/>"
                     "<municipality name=\"\xC3\xA5 ok \xC3\"/></municipalities>");
    XmlDoc document(file, XmlLoadKind::File);
    ASSERT_EQ(document.GetParseStatus(), 0);
    const XmlElem* root = document.GetRoot();
    EXPECT_EQ(root->GetChild(0)->FindAttribute("name")->GetValue(), "Bærum");
    EXPECT_EQ(root->GetChild(1)->FindAttribute("name")->GetValue(), "Tønsberg €");
    EXPECT_EQ(root->GetChild(2)->FindAttribute("name")->GetValue(), "å ok Ã");
}

TEST(XmlDocLoad, BrokenUtf16GivesReplacementCharacters) {
    TempFolder folder;
    const std::string file = folder.File("broken16.xml");
    std::string bytes = xmltest::Utf16LeOf("<?xml?><a>x");
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end.
    bytes += std::string("\x00\xD8", 2);           // a high surrogate without its pair
    bytes += xmltest::Utf16LeOf("y</a>").substr(2); // without a second mark
    bytes += std::string("\x00\xDC\x41", 3);        // a lone low surrogate and an odd last byte
    WriteBytes(file, bytes);
    XmlDoc document(file, XmlLoadKind::File);
    ASSERT_EQ(document.GetParseStatus(), 0);
    // The unpaired surrogate gives one U+FFFD (EF BF BD) and does not swallow the y after it. The
    // broken bytes behind </a> do not make the load fail.
    EXPECT_EQ(document.GetRoot()->GetTextItem(0)->GetText(), "x\xEF\xBF\xBDy");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
