// The data file a save replaces: one that could not be read is copied aside before the first save
// over it; one that reads is kept as the backup, once for each file the program did not write.
#include "platform/UnreadFileGuard.h"
#include "platform/FileIO.h"
#include "platform/ReplacedFileKeeper.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::string error;
    ASSERT_TRUE(SaveFileAtomically(path, bytes, error)) << error;
}

Bytes Read(const std::filesystem::path& path) {
    std::string error;
    return ReadFileBytes(path, 1000, error).value_or(Bytes{});
}

TEST(UnreadFileGuard, CopiesAnUnreadFileAsideOnceBeforeTheSave) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "TERVAK.dat";
    Write(file, Bytes{1, 2, 3});
    Write(folder.GetPath() / "TERVAK.dat.bak", Bytes{9});
    CUnreadFileGuard guard;
    guard.NoteLoad(file, false);
    std::string error;
    ASSERT_TRUE(guard.KeepAsideBeforeSave(file, error));
    EXPECT_EQ(guard.GetKeptCopy(), folder.GetPath() / "TERVAK.dat.bak2");
    EXPECT_EQ(Read(guard.GetKeptCopy()), (Bytes{1, 2, 3}));
    Write(file, Bytes{4});
    ASSERT_TRUE(guard.KeepAsideBeforeSave(file, error));
    EXPECT_FALSE(std::filesystem::exists(folder.GetPath() / "TERVAK.dat.bak3"));
}

TEST(UnreadFileGuard, LeavesLoadedAndMissingFilesAlone) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "climate.dat";
    CUnreadFileGuard guard;
    std::string error;
    guard.NoteLoad(file, false); // missing: nothing to keep
    Write(file, Bytes{1});
    ASSERT_TRUE(guard.KeepAsideBeforeSave(file, error));
    guard.NoteLoad(file, true);
    ASSERT_TRUE(guard.KeepAsideBeforeSave(file, error));
    EXPECT_TRUE(guard.GetKeptCopy().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

// A file reads when it starts with 'G'.
CReplacedFileKeeper MakeKeeper() {
    return CReplacedFileKeeper(
        1000, [](std::span<const std::uint8_t> bytes) { return !bytes.empty() && bytes.front() == 'G'; });
}

TEST(ReplacedFileKeeper, KeepsWhatOthersLeftAReadableFileAsTheBackupAnUnreadableOneAside) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "TERVAK.dat";
    const auto backup = folder.GetPath() / "TERVAK-forrige.dat";
    const auto aside = folder.GetPath() / "TERVAK.dat.bak";
    CReplacedFileKeeper keeper = MakeKeeper();
    std::string error;

    // Empty bytes: no file.
    struct Step {
        const char* what;
        Bytes found;       // what stands at the path before the save
        bool ownSave;      // the program wrote it with its last save
        Bytes backupAfter; // the backup after the keeping
        Bytes asideAfter;  // the unreadable file's copy after the keeping
    };
    const Bytes g1{'G', '1'}, g2{'G', '2'}, g3{'G', '3'}, x{'X'};
    const Step steps[] = {
        {"nothing to replace", {}, false, {}, {}},
        {"the file the program started from", g1, false, g1, {}},
        {"the program's own save", g2, true, g1, {}},
        {"another program's save", g3, false, g3, {}},
        {"a file that does not read", x, false, g3, x},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.found.empty()) {
            Write(file, step.found);
        }
        if (step.ownSave) {
            keeper.NoteSaved(step.found);
        }
        ASSERT_TRUE(keeper.KeepBeforeSave(file, error)) << error;
        EXPECT_EQ(Read(backup), step.backupAfter);
        EXPECT_EQ(Read(aside), step.asideAfter);
    }
}

// A backup that cannot be written stops the save, which would otherwise replace the file unkept.
TEST(ReplacedFileKeeper, ABackupThatCannotBeWrittenRefusesTheSave) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "TERVAK.dat";
    Write(file, Bytes{'G'});
    std::filesystem::create_directory(folder.GetPath() / "TERVAK-forrige.dat");
    CReplacedFileKeeper keeper = MakeKeeper();
    std::string error;
    EXPECT_FALSE(keeper.KeepBeforeSave(file, error));
    EXPECT_FALSE(error.empty());
}

TEST(ReplacedFileKeeper, NamesTheBackupBesideTheFileBeforeItsExtension) {
    const std::pair<std::filesystem::path, std::filesystem::path> cases[] = {
        {"/data/TERVAK/TERVAK.dat", "/data/TERVAK/TERVAK-forrige.dat"},
        {"/srv/felles/kontor.db.dat", "/srv/felles/kontor.db-forrige.dat"},
        {"database", "database-forrige"},
    };
    for (const auto& [path, backup] : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(CReplacedFileKeeper::BackupPath(path), backup);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
