// The settings file's text: hostile content read safely, and every value written back unchanged.
#include "platform/IniText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace std::string_literals;

// Checks ParseIniText and FormatIniText, which turn text into a CMemorySettings store and back.
// The parsing tests feed in handwritten or damaged text and look at the entries that result; a
// line that makes no sense gives no entry and no error. The formatting tests fill a store and
// compare the text or parse it again, so that what one function escapes the other must undo.
TEST(IniText, ReadsSectionsKeysAndValues) {
    // The text opens with a UTF-8 byte order mark and mixes both kinds of line end. Blanks around
    // names, values and the name inside the brackets are expected to go.
    const CMemorySettings settings = ParseIniText("\xEF\xBB\xBF"
                                                  "; written by hand\r\n"
                                                  "[Files]\r\n"
                                                  "Expert File = /opt/tervak/TERVAK.xp \r\n"
                                                  "Climate File=\r\n"
                                                  "\n"
                                                  "  [ Settings ]  \n"
                                                  "# another comment\n"
                                                  "AutoSave=Yes\n"
                                                  "Formula=a=b\n");
    EXPECT_EQ(settings.Find("Files", "Expert File"), "/opt/tervak/TERVAK.xp");
    // The carriage return must not be left as the value, and a key with nothing after the equals
    // sign is present but empty.
    EXPECT_EQ(settings.Find("Files", "Climate File"), "");
    EXPECT_EQ(settings.Find("Settings", "AutoSave"), "Yes");
    // Only the first equals sign divides the line, so the key is Formula and the value keeps the
    // second one.
    EXPECT_EQ(settings.Find("Settings", "Formula"), "a=b");
}

TEST(IniText, PassesOverWhatIsNoEntry) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t entries;
    };
    // A bad header also ends the section before it: after "[S]" and "[a=b]", key=v belongs nowhere
    // and the count is 0. The case with the zero byte needs the s suffix, since a plain literal
    // converted to std::string would end at that byte and lose the ok=1 line that is counted.
    const Case cases[] = {
        {"key before any section", "key=v\n[S]\n", 0},
        {"unclosed section header", "[S\nkey=v\n", 0},
        {"empty section name", "[]\nkey=v\n", 0},
        {"bad header drops the section before it", "[S]\n[a=b]\nkey=v\n", 0},
        {"line without equals sign", "[S]\njust text\n", 0},
        {"empty key", "[S]\n=v\n", 0},
        {"line with a zero byte", "[S]\nkey=a\0b\nok=1\n"s, 1},
        {"nothing but line ends", "\n\r\n\n", 0},
        {"no final line end", "[S]\nkey=v", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CMemorySettings settings = ParseIniText(c.text);
        std::size_t entries = 0;
        for (const auto& section : settings.GetSections()) {
            entries += section.second.size();
        }
        EXPECT_EQ(entries, c.entries);
    }
}

TEST(IniText, LaterEqualKeysWinAndSectionsMerge) {
    // [FILES] continues [Files] and A replaces a, so 3 wins over 1 and only Files and Other
    // remain.
    const CMemorySettings settings = ParseIniText("[Files]\na=1\n[Other]\nb=2\n[FILES]\nA=3\n");
    EXPECT_EQ(settings.Find("Files", "a"), "3");
    EXPECT_EQ(settings.GetSections().size(), 2u);
}

TEST(IniText, RepairsMalformedUtf8) {
    // 0xE5 starts a three-byte sequence, but the n after it cannot continue one. That single byte
    // becomes one replacement character and "ned" is kept.
    const CMemorySettings settings = ParseIniText("[S]\nname=M\xE5ned\n");
    EXPECT_EQ(settings.Find("S", "name"), "M\uFFFDned");
}

TEST(IniText, WritesEveryValueSoThatItReadsBackUnchanged) {
    // Each of these could change on the way: outer blanks would be trimmed, a raw line break would
    // end the entry, and a backslash followed by n or s must not come back as an escape. The last
    // value is a control character in well-formed UTF-8, which must not be repaired.
    const std::string values[] = {
        "",
        " ",
        "  two blanks  ",
        "\tTab",
        "C:\\TERVAK\\TERVAK.dat",
        "trailing\\",
        "line\nbreak\r\n",
        "\\n is no line break",
        "\\s",
        "æøå € 😀",
        "a=b; #c [d]",
        "\xC2\x81",
    };
    CMemorySettings settings;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        settings.WriteString("Files", "Key" + std::to_string(i), values[i]);
    }
    const std::string text = FormatIniText(settings);
    // One line for the header and one for each of the 12 values gives 13; a line break written raw
    // would raise the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(std::size(values) + 1));
    const CMemorySettings back = ParseIniText(text);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(::testing::PrintToString(values[i]));
        EXPECT_EQ(back.Find("Files", "Key" + std::to_string(i)), values[i]);
    }
    // Comparing the whole stores also catches entries that the loop does not ask for.
    EXPECT_EQ(back, settings);
}

TEST(IniText, WritesSectionsInNameOrder) {
    CMemorySettings settings;
    // Sections and keys are written in reverse order here, so the sorted text cannot come from
    // insertion order. A blank line parts the sections, with none after the last.
    settings.WriteString("Window", "left", "10");
    settings.WriteString("Files", "Viewer File", "tervak-viewer");
    settings.WriteString("Files", "Expert File", "");
    EXPECT_EQ(FormatIniText(settings),
              "[Files]\nExpert File=\nViewer File=tervak-viewer\n\n[Window]\nleft=10\n");
    EXPECT_EQ(FormatIniText(CMemorySettings()), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
