// The settings file: created on first write, merged with other writers, never overwritten unread.
#include "platform/IniSettings.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks CIniSettings against real files in a temporary folder. ReadText and WriteText go around
// the class and handle the file's raw bytes, so its content can be set up and compared exactly. A
// second object on the same path stands for another running copy, and one made after a write shows
// what reached the disk. Where a write fails, the tests expect false, and the value still found in
// the object that tried it.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(IniSettings, CreatesTheFileAndAPrivateFolderOnTheFirstWrite) {
    CTemporaryFolder folder;
    // Neither of the two folders above the file exists yet, so the first write has to create both.
    const std::filesystem::path path = folder.GetPath() / "config" / "Ulvetrakt" / "TERVAK.conf";
    CIniSettings settings(path);
    // A missing file is no error: the key is absent and the error text stays empty.
    EXPECT_EQ(settings.Find("Settings", "AutoSave"), std::nullopt);
    EXPECT_TRUE(settings.GetLastError().empty());

    ASSERT_TRUE(settings.WriteString("Settings", "AutoSave", "Yes")) << settings.GetLastError();
    EXPECT_EQ(ReadText(path), "[Settings]\nAutoSave=Yes\n");
    struct stat status {};
    ASSERT_EQ(::stat(path.parent_path().c_str(), &status), 0);
    // The mask keeps the permission bits and drops the file type; 0700 leaves access to the owner
    // alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    EXPECT_EQ(CIniSettings(path).Find("settings", "autosave"), "Yes");
}

TEST(IniSettings, KeepsWhatAnotherCopyWroteMeanwhile) {
    CTemporaryFolder folder;
    const std::filesystem::path path = folder.GetPath() / "TERVAK.conf";
    // Both objects exist before either writes, so `first` starts without File1 and its own write
    // must not drop that entry from the file.
    CIniSettings first(path);
    CIniSettings second(path);
    ASSERT_TRUE(second.WriteString("Recent File List", "File1", "/p/b.tvi"));
    ASSERT_TRUE(first.WriteInt("Window", "left", 10));
    // Removing a key that was never written succeeds too.
    ASSERT_TRUE(first.RemoveKey("Settings", "AutoSave"));

    const CIniSettings reread(path);
    EXPECT_EQ(reread.Find("Recent File List", "File1"), "/p/b.tvi");
    EXPECT_EQ(reread.GetInt("Window", "left", 0), 10);
    EXPECT_EQ(first.Find("Recent File List", "File1"), "/p/b.tvi");

    ASSERT_TRUE(second.RemoveKey("Recent File List", "File1"));
    EXPECT_EQ(CIniSettings(path).Find("Recent File List", "File1"), std::nullopt);
}

TEST(IniSettings, NeverOverwritesAFileItCouldNotRead) {
    CTemporaryFolder folder;
    const std::filesystem::path path = folder.GetPath() / "TERVAK.conf";
    // The filler alone has kMaxBytes characters, so the 22 bytes before it push the file over the
    // limit. The entry stands in front, where a reader that merely cut off the excess would still
    // find it.
    const std::string large = "[Files]\nExpert File=x\n" + std::string(CIniSettings::kMaxBytes, ';');
    WriteText(path, large);

    CIniSettings settings(path);
    EXPECT_EQ(settings.Find("Files", "Expert File"), std::nullopt);
    EXPECT_NE(settings.GetLastError(), "");
    EXPECT_FALSE(settings.WriteString("Settings", "AutoSave", "No"));
    EXPECT_EQ(settings.Find("Settings", "AutoSave"), "No"); // still holds for this run
    EXPECT_EQ(ReadText(path), large);
}

TEST(IniSettings, ReportsAWriteThatCannotLast) {
    CTemporaryFolder folder;
    // A regular file in the folder's place makes creating the folder fail whatever the user's
    // permissions.
    WriteText(folder.GetPath() / "blocker", "a file where the folder should be");
    CIniSettings settings(folder.GetPath() / "blocker" / "TERVAK.conf");
    EXPECT_FALSE(settings.WriteString("Settings", "AutoSave", "Yes"));
    EXPECT_NE(settings.GetLastError().find("not a folder"), std::string::npos) << settings.GetLastError();
    EXPECT_EQ(settings.Find("Settings", "AutoSave"), "Yes");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
