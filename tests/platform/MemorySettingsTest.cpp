// The settings store: absent and empty values, names without letter case, integers, names refused.
#include "platform/MemorySettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks CMemorySettings, which keeps string values by section and key in memory. Find tells an
// absent key from an empty value, while GetString and GetInt put the caller's default in place of
// a missing one. Names are matched without regard to ASCII letter case and checked on writing. The
// tests use GetSections to see what is really stored, such as the spelling kept or a section that
// should be gone.
TEST(MemorySettings, TellsAnAbsentKeyFromAnEmptyValue) {
    CMemorySettings settings;
    EXPECT_EQ(settings.Find("Files", "Climate File"), std::nullopt);
    EXPECT_EQ(settings.GetString("Files", "Climate File", "climate.dat"), "climate.dat");

    settings.WriteString("Files", "Climate File", "");
    EXPECT_EQ(settings.Find("Files", "Climate File"), "");
    // The default replaces only a missing key, so the stored empty string is returned.
    EXPECT_EQ(settings.GetString("Files", "Climate File", "climate.dat"), "");
}

TEST(MemorySettings, NamesIgnoreAsciiLetterCaseAndKeepTheirFirstSpelling) {
    CMemorySettings settings;
    settings.WriteString("Recent File List", "File1", "a.tvi");
    // This finds the entry written above and replaces its value, without adding a section or
    // changing the spelling of either name.
    settings.WriteString("recent file list", "FILE1", "b.tvi");
    EXPECT_EQ(settings.Find("RECENT FILE LIST", "file1"), "b.tvi");
    ASSERT_EQ(settings.GetSections().size(), 1u);
    EXPECT_EQ(settings.GetSections().begin()->first, "Recent File List");
    EXPECT_EQ(settings.GetSections().begin()->second.begin()->first, "File1");
    // Only ASCII letters fold: values stay as written.
    settings.WriteString("Files", "Æ", "x");
    EXPECT_EQ(settings.Find("Files", "æ"), std::nullopt);
}

TEST(MemorySettings, RemovesKeysAndEmptiedSections) {
    CMemorySettings settings;
    settings.WriteString("Recent File List", "File1", "a.tvi");
    settings.WriteString("Recent File List", "File2", "b.tvi");
    EXPECT_TRUE(settings.RemoveKey("Recent File List", "File1"));
    // Removing an absent key, or a key of an absent section, counts as success.
    EXPECT_TRUE(settings.RemoveKey("Recent File List", "File9"));
    EXPECT_TRUE(settings.RemoveKey("No Such Section", "File1"));
    EXPECT_EQ(settings.Find("Recent File List", "File1"), std::nullopt);
    EXPECT_EQ(settings.Find("Recent File List", "File2"), "b.tvi");
    // With its last key gone the section goes too, so no empty section is left in the store.
    settings.RemoveKey("Recent File List", "File2");
    EXPECT_TRUE(settings.GetSections().empty());
}

TEST(MemorySettings, ReadsIntegersOrTheDefault) {
    struct Case {
        const char* stored;
        int expected;
    };
    // The default passed below is 7, which none of the stored texts spells, so a 7 means the text
    // was refused. Outer blanks are allowed, but trailing text is not. 2147483648 is one more than
    // a 32-bit int holds and gives the default instead of wrapping round. The lowest int is
    // written as a subtraction because 2147483648 by itself does not fit an int.
    const Case cases[] = {
        {"0", 0},
        {"44", 44},
        {"-32000", -32000},
        {" 12 ", 12},
        {"", 7},
        {"12abc", 7},
        {"1.5", 7},
        {"0x10", 7},
        {"2147483647", 2147483647},
        {"2147483648", 7},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CMemorySettings settings;
        settings.WriteString("Window", "left", c.stored);
        EXPECT_EQ(settings.GetInt("Window", "left", 7), c.expected);
    }
    CMemorySettings settings;
    EXPECT_EQ(settings.GetInt("Window", "bottom", 3), 3);
    settings.WriteInt("Window", "bottom", -1);
    EXPECT_EQ(settings.Find("Window", "bottom"), "-1");
}

TEST(MemorySettings, RefusesNamesThatCannotStandInAFile) {
    // In the file's text, outer blanks would be trimmed, an equals sign would end a key early, and
    // brackets or line breaks would be taken for structure.
    const char* badNames[] = {"", " Files", "Files ", "a=b", "[Files]", "a\nb", "a\tb", "a\rb"};
    for (const char* name : badNames) {
        SCOPED_TRACE(::testing::PrintToString(std::string(name)));
        CMemorySettings settings;
        EXPECT_THROW(settings.WriteString(name, "key", "v"), std::invalid_argument);
        EXPECT_THROW(settings.WriteString("Files", name, "v"), std::invalid_argument);
        // The second call has a valid section and a bad key, so this also shows that no empty
        // "Files" section is left behind by the refusal.
        EXPECT_TRUE(settings.GetSections().empty());
    }
    CMemorySettings settings;
    // The explicit length keeps the zero byte in the string. Values are refused for that byte, but
    // may hold equals signs, brackets and line breaks, as the next line shows.
    EXPECT_THROW(settings.WriteString("Files", "key", std::string("a\0b", 3)), std::invalid_argument);
    EXPECT_NO_THROW(settings.WriteString("Recent File List", "File 1 (æ)", "any = [value]\n"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
