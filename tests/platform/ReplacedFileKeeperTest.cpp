// The data file a save replaces: one that reads is kept as the one backup, one that does not is copied
// aside; the program's own save is not kept again, and a file someone else changed is told apart.
#include "platform/ReplacedFileKeeper.h"

#include "WithoutFilePrivileges.h"
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Found = CReplacedFileKeeper::Found;

void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::string error;
    ASSERT_TRUE(SaveFileAtomically(path, bytes, error)) << error;
}

// The file's bytes; none for no file.
Bytes Read(const std::filesystem::path& path) {
    std::string error;
    return ReadFileBytes(path, 1000, error).value_or(Bytes{});
}

// A file reads when it starts with 'G'.
CReplacedFileKeeper MakeKeeper() {
    return CReplacedFileKeeper(
        1000, [](std::span<const std::uint8_t> bytes) { return !bytes.empty() && bytes.front() == 'G'; });
}

const Bytes g1{'G', '1'}, g2{'G', '2'}, g3{'G', '3'}, x{'X'}, y{'Y'};

class ReplacedFileKeeperTest : public ::testing::Test {
protected:
    CTemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "TERVAK.dat";
    const std::filesystem::path backup = folder.GetPath() / "TERVAK-forrige.dat";
    const std::filesystem::path aside = folder.GetPath() / "TERVAK.dat.bak";
    CReplacedFileKeeper keeper = MakeKeeper();
    CReplacedFileKeeper::CKept kept;
    std::string error;
};

// One run of a program: it reads g1, saves twice, then another program saves over it, first a
// file that reads, then one that does not.
TEST_F(ReplacedFileKeeperTest, KeepsTheFileItReadOnceAndWhatOthersLeftEachTime) {
    struct Step {
        const char* what;
        Bytes othersFile;  // what another program writes before the save; empty: nothing
        Found found;       // what the keeper finds
        Bytes backupAfter; // the backup after the keeping
        Bytes asideAfter;  // the copy aside after the keeping
        Bytes saved;       // what the program's save then writes
    };
    Write(file, g1);
    keeper.NoteRead(file, g1, 0);
    const Step steps[] = {
        {"the file the program read", {}, Found::Read, g1, {}, {'G', 'a'}},
        {"the program's own save", {}, Found::Own, g1, {}, {'G', 'b'}},
        {"another program's save", g2, Found::Changed, g2, {}, {'G', 'c'}},
        {"the program's own save again", {}, Found::Own, g2, {}, {'G', 'd'}},
        {"another program's file that does not read", x, Found::Changed, g2, x, {'G', 'e'}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.othersFile.empty()) {
            Write(file, step.othersFile);
        }
        ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
        EXPECT_EQ(kept.found, step.found);
        EXPECT_EQ(Read(backup), step.backupAfter);
        EXPECT_EQ(Read(aside), step.asideAfter);
        Write(file, step.saved);
        keeper.NoteSaved(file, step.saved);
    }
}

// What the keeper knew of the path at reading decides whether a file found at the save is the one
// it could not read or another program's.
TEST_F(ReplacedFileKeeperTest, TellsTheFileItCouldNotReadFromOneAnotherProgramLeft) {
    struct Case {
        const char* what;
        std::optional<Bytes> read; // the bytes read; none: not readable or missing
        int cause;                 // why none were read
        bool readElsewhere;        // at another path (an installed copy)
        Bytes found;               // at the save
        Found result;              // what the keeper says it found
        bool readable;
        std::filesystem::path copy; // where it went, in the folder
    };
    const Case cases[] = {
        {"bytes its reader refused", x, 0, false, x, Found::Unread, false, "TERVAK.dat.bak"},
        {"a file that could not be read at all", std::nullopt, EACCES, false, x, Found::Unread, false,
         "TERVAK.dat.bak"},
        {"one that reads now", std::nullopt, EBUSY, false, g1, Found::Unread, true, "TERVAK-forrige.dat"},
        {"refused bytes replaced by others", x, 0, false, y, Found::Changed, false, "TERVAK.dat.bak"},
        {"a file made where there was none", std::nullopt, ENOENT, false, g1, Found::Changed, true,
         "TERVAK-forrige.dat"},
        {"a file made beside an installed copy", g1, 0, true, g1, Found::Changed, true, "TERVAK-forrige.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTemporaryFolder fresh;
        const std::filesystem::path path = fresh.GetPath() / "TERVAK.dat";
        Write(path, c.found);
        CReplacedFileKeeper one = MakeKeeper();
        one.NoteRead(c.readElsewhere ? fresh.GetPath() / "installert" / "TERVAK.dat" : path, c.read, c.cause);
        ASSERT_TRUE(one.KeepBeforeSave(path, kept, error)) << error;
        EXPECT_EQ(kept.found, c.result);
        EXPECT_EQ(kept.readable, c.readable);
        EXPECT_EQ(kept.copy, fresh.GetPath() / c.copy);
        EXPECT_EQ(Read(kept.copy), c.found);
    }
}

// Nothing a save replaces stands there: no file, or something the save itself refuses.
TEST_F(ReplacedFileKeeperTest, KeepsNothingWhereNoFileStands) {
    std::filesystem::create_directory(folder.GetPath() / "mappe");
    for (const char* name : {"TERVAK.dat", "mappe"}) {
        SCOPED_TRACE(name);
        keeper.NoteRead(folder.GetPath() / name, g1, 0);
        ASSERT_TRUE(keeper.KeepBeforeSave(folder.GetPath() / name, kept, error)) << error;
        EXPECT_EQ(kept.found, Found::Nothing);
        EXPECT_TRUE(kept.copy.empty());
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

// A backup that cannot be written stops the save, which would otherwise replace the file unkept,
// and says which backup it was.
TEST_F(ReplacedFileKeeperTest, ABackupThatCannotBeWrittenRefusesTheSaveAndIsNamed) {
    using std::filesystem::perms;
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int cause;
    };
    const Case cases[] = {
        {"a folder", [this] { std::filesystem::create_directory(backup); }, EISDIR},
        {"a read-only file",
         [this] {
             Write(backup, g3);
             std::filesystem::permissions(backup, perms::owner_read | perms::group_read | perms::others_read);
         },
         EACCES},
    };
    std::filesystem::permissions(folder.GetPath(), perms::others_all, std::filesystem::perm_options::add);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(backup);
        c.prepare();
        Write(file, g1);
        keeper.NoteRead(file, g1, 0);
        const CWithoutFilePrivileges unprivileged;
        errno = 0;
        EXPECT_FALSE(keeper.KeepBeforeSave(file, kept, error));
        EXPECT_EQ(errno, c.cause);
        EXPECT_TRUE(kept.readable);
        EXPECT_EQ(kept.copy, backup);
        EXPECT_FALSE(error.empty());
    }
}

// A link at the backup's path could lead anywhere: the link itself gives way to the backup, and
// the file it named is left as it was.
TEST_F(ReplacedFileKeeperTest, ALinkAtTheBackupsPathIsReplacedNotFollowed) {
    const std::filesystem::path unrelated = folder.GetPath() / "rapport.txt";
    Write(unrelated, y);
    std::filesystem::create_symlink(unrelated, backup);
    Write(file, g1);
    keeper.NoteRead(file, g1, 0);
    ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(backup)));
    EXPECT_EQ(Read(backup), g1);
    EXPECT_EQ(Read(unrelated), y);
}

TEST_F(ReplacedFileKeeperTest, CopiesAsideUnderTheFirstFreeNameAndNeverOverOne) {
    Write(file, x);
    Write(aside, y);
    keeper.NoteRead(file, x, 0);
    ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
    EXPECT_EQ(kept.copy, folder.GetPath() / "TERVAK.dat.bak2");
    EXPECT_EQ(Read(kept.copy), x);
    EXPECT_EQ(Read(aside), y);
    for (int n = 3; n <= 100; ++n) {
        Write(folder.GetPath() / ("TERVAK.dat.bak" + std::to_string(n)), y);
    }
    EXPECT_FALSE(keeper.KeepBeforeSave(file, kept, error));
    EXPECT_TRUE(kept.copy.empty());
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
