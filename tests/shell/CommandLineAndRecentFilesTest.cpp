// The main program's command line, and the recent-file list in the settings.
#include "shell/CommandLineInfo.h"
#include "shell/RecentFileList.h"

#include "platform/MemorySettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(CommandLine, TheFirstArgumentThatIsNoOptionNamesTheProject) {
    struct Case {
        std::vector<const char*> arguments;
        const char* fileName;
        bool exitAfterStart;
    };
    // Unknown options and empty arguments are skipped, and a second file name is ignored. After
    // "--" nothing counts as an option, so "--exit-after-start" becomes the file name there and
    // leaves the flag false.
    const Case cases[] = {
        {{}, "", false},
        {{"hus.tvi"}, "hus.tvi", false},
        {{"/p/hus.tvi", "andre.tvi"}, "/p/hus.tvi", false},
        {{"-unknown", "hus.tvi"}, "hus.tvi", false},
        {{"--exit-after-start", "hus.tvi"}, "hus.tvi", true},
        {{"--", "-hus.tvi"}, "-hus.tvi", false},
        {{"--", "--exit-after-start"}, "--exit-after-start", false},
        {{"", "hus.tvi"}, "hus.tvi", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const CCommandLineInfo info = CCommandLineInfo::Parse(c.arguments);
        EXPECT_EQ(info.fileName, c.fileName);
        EXPECT_EQ(info.exitAfterStart, c.exitAfterStart);
    }
}

TEST(RecentFiles, NewestFirstEachOnceAtMostEightAndWrittenAtOnce) {
    CMemorySettings settings;
    CRecentFileList list(settings, 8);
    // Nine additions to a list of eight push out the oldest, /p/1.tvi. Adding /p/5.tvi again moves
    // it to the front and drops nothing.
    for (int i = 1; i <= 9; ++i) {
        list.Add("/p/" + std::to_string(i) + ".tvi");
    }
    list.Add("/p/5.tvi");
    const std::vector<std::string> expected{"/p/5.tvi", "/p/9.tvi", "/p/8.tvi", "/p/7.tvi",
                                            "/p/6.tvi", "/p/4.tvi", "/p/3.tvi", "/p/2.tvi"};
    EXPECT_EQ(list.GetEntries(), expected);

    // A second list on the same settings sees the entries although the first was given no call to
    // save, so Add must have written them.
    CRecentFileList reread(settings, 8);
    reread.ReadList();
    EXPECT_EQ(reread.GetEntries(), expected);

    reread.Remove(0);
    // An index past the end changes nothing.
    reread.Remove(42);
    // The stored names count from 1, so File1 is entry 0. After the removal the other entries move
    // up, and the File8 left over has to be deleted, or a later read would find an old entry
    // there.
    EXPECT_EQ(settings.GetString("Recent File List", "File1"), "/p/9.tvi");
    EXPECT_FALSE(settings.Find("Recent File List", "File8").has_value());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
