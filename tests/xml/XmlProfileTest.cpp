// Paths of elements, and settings kept in XML profile files: the bytes written, defaults,
// removals, typed and binary values, code pages, sections, and files that must not be written.
#include "XmlTestFiles.h"
#include "xml/XmlDoc.h"
#include "xml/XmlProfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

std::unique_ptr<XmlElem> Named(std::string_view name) {
    auto element = std::make_unique<XmlElem>();
    // SetName takes plain text and escapes it, so a name such as x&y can be passed as it is. The
    // constructor would read its argument as the text of a start tag.
    element->SetName(name);
    return element;
}

TEST(XmlPath, NamesTheStepsBelowTheRootAndFindsTheFirstChildOfEachName) {
    XmlElem root("root");
    // AddChild takes ownership and returns a plain pointer to the child, which is good for as long
    // as root keeps that child.
    XmlElem* a = root.AddChild(Named("a"));
    XmlElem* b = a->AddChild(Named("b"));
    XmlElem* second = a->AddChild(Named("b"));
    XmlElem* odd = b->AddChild(Named("x&y"));
    EXPECT_EQ(b->GetPath(), "a\\b");
    // The root's own name is not part of a path, so the path of the root is empty, and looking up
    // an empty path gives the element the search started from.
    EXPECT_EQ(root.GetPath(), "");
    EXPECT_EQ(odd->GetPath(), "a\\b\\x&y");
    EXPECT_EQ(odd->GetPath(true), "a\\b\\x&amp;y");

    EXPECT_EQ(root.FindElementByPath(""), &root);
    EXPECT_EQ(root.FindElementByPath("a\\b"), b);
    // Of two children with the same name a path reaches the first, so GetPath of the second would
    // lead to b instead.
    EXPECT_NE(root.FindElementByPath("a\\b"), second);
    EXPECT_EQ(a->FindElementByPath("b\\x&y"), odd);
    // A step is looked for among the direct children, so b is not found from the root. A doubled
    // or trailing backslash makes an empty step, which matches no child and is not skipped.
    for (const char* missing : {"b", "a\\c", "a\\b\\x&y\\z", "a\\\\b", "a\\"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(root.FindElementByPath(missing), nullptr);
    }
}

class XmlProfile : public ::testing::Test {
protected:
    // The folder must be declared before the file name, since members are initialized in this
    // order and the name is built from the folder. GoogleTest makes a new fixture for every test,
    // so no test sees the settings of another.
    xmltest::TempFolder folder;
    std::string file = folder.File("settings.xml");
};

TEST_F(XmlProfile, TheFirstWriteCreatesTheFileWithItsSections) {
    // The result is 1 when the value was set and saved. The missing file is no error here: it is
    // created, along with both sections of the path.
    EXPECT_EQ(WriteXmlProfileInt("settings\\net", "port", 8080, file), 1);
    // The exact bytes matter: lines end in carriage return and line feed, each level is indented
    // by one tab, and an element without content closes itself.
    EXPECT_EQ(xmltest::ReadBytes(file), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
                                        "<root>\r\n"
                                        "\t<settings>\r\n"
                                        "\t\t<net port=\"8080\"/>\r\n"
                                        "\t</settings>\r\n"
                                        "</root>\r\n");
    EXPECT_EQ(GetXmlProfileInt("settings\\net", "port", 0, file), 8080);
    EXPECT_EQ(GetXmlProfileString("settings\\net", "port", "x", file), "8080");
    // A second write loads the file, adds its key after those already there and saves it again, so
    // port is kept.
    EXPECT_EQ(WriteXmlProfileString("settings\\net", "host", "a&b", file), 1);
    EXPECT_NE(xmltest::ReadBytes(file).find("<net port=\"8080\" host=\"a&amp;b\"/>"), std::string::npos);
    EXPECT_EQ(GetXmlProfileString("settings\\net", "host", "", file), "a&b");
}

TEST_F(XmlProfile, ReadsTheDefaultForWhatIsMissingOrEmpty) {
    // A key that exists with an empty value must read like one that is missing, for texts as well
    // as numbers.
    ASSERT_EQ(WriteXmlProfileString("s", "empty", "", file), 1);
    struct Case {
        const char* file;
        const char* path;
        const char* key;
    };
    // The cases hold bare pointers into this string, so it has to be a variable that outlives
    // them.
    const std::string missingFile = folder.File("none.xml");
    const Case cases[] = {{missingFile.c_str(), "s", "empty"}, {file.c_str(), "t", "empty"},
                          {file.c_str(), "s", "other"}, {file.c_str(), "s", "empty"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.key);
        EXPECT_EQ(GetXmlProfileString(c.path, c.key, "standard", c.file), "standard");
        EXPECT_EQ(GetXmlProfileUInt(c.path, c.key, 7, c.file), 7u);
        EXPECT_EQ(GetXmlProfileFloat(c.path, c.key, 0.25, c.file), 0.25);
    }
    EXPECT_FALSE(std::filesystem::exists(missingFile)) << "reading never saves";
}

TEST_F(XmlProfile, NullValueRemovesTheKeyAndNullKeyTheSection) {
    ASSERT_EQ(WriteXmlProfileString("a\\b", "k", "1", file), 1);
    ASSERT_EQ(WriteXmlProfileString("a\\b", "j", "2", file), 1);
    // No value removes this one key; its neighbour j must stay.
    EXPECT_EQ(WriteXmlProfileString("a\\b", "k", std::nullopt, file), 1);
    EXPECT_EQ(GetXmlProfileString("a\\b", "k", "gone", file), "gone");
    EXPECT_EQ(GetXmlProfileString("a\\b", "j", "", file), "2");
    // With no key either, the last section of the path goes, here b with all its keys, while a
    // stays and has no subsections left.
    EXPECT_EQ(WriteXmlProfileString("a\\b", std::nullopt, std::nullopt, file), 1);
    EXPECT_EQ(GetXmlProfileSectionNames("a", file), std::vector<std::string>{});
    EXPECT_EQ(GetXmlProfileString("a\\b", "j", "gone", file), "gone");
    // An empty path means the root. Asking for its removal returns 1 but takes nothing away, so a
    // is still listed.
    EXPECT_EQ(WriteXmlProfileString("", std::nullopt, std::nullopt, file), 1) << "the root stays";
    EXPECT_EQ(GetXmlProfileSectionNames("", file), std::vector<std::string>{"a"});
}

TEST_F(XmlProfile, AGivenDocumentIsChangedButNothingIsLoadedOrSaved) {
    XmlDoc document;
    // The file named in these calls does not exist, so the 1 read below can only come from the
    // document. The root is called config here, which makes no difference, as paths start below
    // it.
    document.LoadText("<?xml version=\"1.0\"?><config><net port=\"1\"/></config>");
    EXPECT_EQ(GetXmlProfileInt("net", "port", 0, file, &document), 1);
    EXPECT_EQ(WriteXmlProfileInt("net", "port", 2, file, &document), 1);
    EXPECT_EQ(RenameXmlProfileSection("net", "nett", file, &document), 1);
    EXPECT_EQ(document.GetProfileValue("nett", "port"), "2");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(XmlProfile, NumbersAreWrittenAsTheCLibraryPrintsThem) {
    EXPECT_EQ(WriteXmlProfileUInt("n", "u", 4294967295u, file), 1);
    EXPECT_EQ(WriteXmlProfileInt("n", "i", -5, file), 1);
    // The limits of the 64-bit types show that no digit is lost by passing through a narrower type
    // or a floating-point number.
    EXPECT_EQ(WriteXmlProfileInt64("n", "l", std::numeric_limits<std::int64_t>::min(), file), 1);
    EXPECT_EQ(WriteXmlProfileUInt64("n", "m", std::numeric_limits<std::uint64_t>::max(), file), 1);
    EXPECT_EQ(WriteXmlProfileFloat("n", "f", 0.5, file), 1);
    EXPECT_EQ(WriteXmlProfileString("n", "t", "tekst", file), 1);
    // Keys stand in the order they were first written. The float gets six decimals, and 0.5
    // survives this exactly, which is why it can be compared for equality below.
    EXPECT_NE(xmltest::ReadBytes(file).find("<n u=\"4294967295\" i=\"-5\" l=\"-9223372036854775808\" "
                                            "m=\"18446744073709551615\" f=\"0.500000\" t=\"tekst\"/>"),
              std::string::npos);
    EXPECT_EQ(GetXmlProfileUInt("n", "u", 0, file), 4294967295u);
    EXPECT_EQ(GetXmlProfileInt("n", "i", 0, file), -5);
    EXPECT_EQ(GetXmlProfileInt64("n", "l", 0, file), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(GetXmlProfileUInt64("n", "m", 0, file), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(GetXmlProfileFloat("n", "f", 0, file), 0.5);
    // The default 9 stands in for a missing or empty value, not for one that cannot be read as a
    // number.
    EXPECT_EQ(GetXmlProfileInt("n", "t", 9, file), 0) << "a text that is no number reads 0";
    // The negative number wraps around in 32 bits: 4294967296 - 5 = 4294967291.
    EXPECT_EQ(GetXmlProfileUInt("n", "i", 0, file), 4294967291u) << "as \"%u\" reads -5";
}

TEST_F(XmlProfile, BinaryDataAreBase64OnOneLine) {
    std::vector<std::uint8_t> data(60);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The factor is odd, so the 60 bytes all differ even though the products wrap at 256, and
        // a byte lost or moved on the way would show.
        data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    EXPECT_EQ(WriteXmlProfileBinary("b", "data", data, file), 1);
    const std::string stored = GetXmlProfileString("b", "data", "", file);
    // Sixty bytes make 20 groups of three and so 80 base64 characters. After the first 72 come two
    // underscores where a line would break, then the last 8.
    ASSERT_EQ(stored.size(), 72u + 2u + 8u);
    EXPECT_EQ(stored.substr(72, 2), "__");
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(GetXmlProfileBinary("b", "data", "", 1000, file), data);
    // The number limits the bytes returned: a longer value is cut to its first 10, not refused.
    EXPECT_EQ(GetXmlProfileBinary("b", "data", "", 10, file), std::vector<std::uint8_t>(data.begin(), data.begin() + 10));
    // The default is base64 text as well and is decoded like a stored value, so YWJj gives abc.
    EXPECT_EQ(GetXmlProfileBinary("b", "none", "YWJj", 10, file), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_TRUE(GetXmlProfileBinary("b", "none", "", 10, file).empty());
}

TEST_F(XmlProfile, TextsInOtherEncodingsAreStoredAsUtf8) {
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape before it. The bytes E5 and E6 are å and æ in code page 1252.
    EXPECT_EQ(WriteXmlProfileStringA("frukt", "navn", "Bl\xE5" "b\xE6r", file), 1);
    EXPECT_NE(xmltest::ReadBytes(file).find("navn=\"Blåbær\""), std::string::npos);
    EXPECT_EQ(WriteXmlProfileStringW("frukt", "w", u"Østre", file), 1);
    EXPECT_EQ(WriteXmlProfileStringWide("frukt", "wide", u"Ærø", file), 1);
    EXPECT_EQ(GetXmlProfileString("frukt", "w", "", file), "Østre");
    EXPECT_EQ(GetXmlProfileString("frukt", "wide", "", file), "Ærø");

    struct Case {
        int codePage;
        const char* defaultValue;
        std::string expected;
    };
    // Code page 1252 gives one byte for each letter, and 65001 is UTF-8 itself. For 437 the
    // default comes back although the key exists. In the last case the stored text equals the
    // default and is returned in UTF-8, not in 1252 bytes.
    const Case cases[] = {{1252, "", "Bl\xE5" "b\xE6r"}, {65001, "", "Blåbær"}, {437, "standard", "standard"},
                          {1252, "Blåbær", "Blåbær"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(GetXmlProfileStringCP("frukt", "navn", c.defaultValue, file, nullptr, c.codePage), c.expected);
    }
}

TEST_F(XmlProfile, SectionsListTheirKeysAndSubsectionsAndCanBeRenamed) {
    ASSERT_EQ(WriteXmlProfileString("s", "b", "2", file), 1);
    ASSERT_EQ(WriteXmlProfileString("s", "a", "1 & 1", file), 1);
    ASSERT_EQ(WriteXmlProfileString("s\\x", "k", "v", file), 1);
    ASSERT_EQ(WriteXmlProfileString("s\\y", "k", "v", file), 1);
    const std::vector<XmlProfileKey> keys = GetXmlProfileSection("s", file);
    // Keys come in the order they were written, b before a, with their values unescaped. The
    // subsections x and y are not among them.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "b");
    EXPECT_EQ(keys[1].value, "1 & 1");
    EXPECT_EQ(GetXmlProfileSectionNames("s", file), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(GetXmlProfileSection("t", file).empty());

    // The new name replaces the last step of the path and is not a path itself. The section keeps
    // its keys and its place, so z comes before y.
    EXPECT_EQ(RenameXmlProfileSection("s\\x", "z", file), 1);
    EXPECT_NE(xmltest::ReadBytes(file).find("<z k=\"v\"/>"), std::string::npos);
    EXPECT_EQ(GetXmlProfileSectionNames("s", file), (std::vector<std::string>{"z", "y"}));
    // The old path no longer leads anywhere, so nothing is renamed and the result is 0.
    EXPECT_EQ(RenameXmlProfileSection("s\\x", "w", file), 0);
}

TEST_F(XmlProfile, WritesLeaveFilesThatDidNotLoadCleanlyAndReportFailedSaves) {
    // These texts load with status 1, 1 and 2. Saving after such a load would put what was
    // understood in place of the file: the first one would lose its line of settings, the last its
    // unfinished element.
    const std::pair<const char*, std::string> damaged[] = {
        {"no XML", "port=8080\n"},
        {"no declaration", "<root><net port=\"1\"/></root>"},
        {"element without its end", "<?xml version=\"1.0\"?><root><net port=\"1\"/><keep>"},
    };
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        xmltest::WriteBytes(file, bytes);
        // The result 0 alone is not enough; the bytes are compared below to show that the file was
        // left as it was.
        EXPECT_EQ(WriteXmlProfileInt("net", "port", 2, file), 0);
        EXPECT_EQ(RenameXmlProfileSection("net", "n", file), 0);
        EXPECT_EQ(xmltest::ReadBytes(file), bytes);
    }
    // A missing file is created on the first write, but a missing folder is not, so the save fails
    // and the caller gets 0.
    const std::string unreachable = folder.File("missing-folder/settings.xml");
    EXPECT_EQ(WriteXmlProfileInt("net", "port", 2, unreachable), 0);
    EXPECT_EQ(WriteXmlProfileInt("net", "port", 2, ""), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
