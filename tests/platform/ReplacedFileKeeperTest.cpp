// The data file a save replaces: one that reads is kept as the one backup, one that does not is copied
// aside; the program's own save is not kept again, and a file someone else changed is told apart.
#include "platform/ReplacedFileKeeper.h"

#include "WholeFiles.h"
#include "WithoutFilePrivileges.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using whole_files::Bytes;
using whole_files::Read;
using whole_files::Write;
using Found = CReplacedFileKeeper::Found;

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
    keeper.NoteRead(file, g1, 0, true);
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

// Stand-ins written over a file that did not read would replace it; so would a save where the
// file is missing while its backup reads, and the next save would then replace that backup. The
// read decides, and a refused save leaves the folder as it was.
TEST_F(ReplacedFileKeeperTest, OnlyAFileThatWasReadOrIsMissingWithoutABackupThatReadsMayBeSaved) {
    struct Case {
        const char* what;
        std::optional<Bytes> atPath; // before the read; none: no file
        std::optional<Bytes> backup; // beside it; none: no backup
        std::optional<Bytes> read;   // the bytes read; none: not readable or missing
        int cause;                   // why none were read
        bool taken;
        bool mayBeSaved;
    };
    const Case cases[] = {
        {"a file read and taken", g1, std::nullopt, g1, 0, true, true},
        {"bytes its reader refused", x, g2, x, 0, false, false},
        {"a file that could not be read", g1, std::nullopt, std::nullopt, EACCES, false, false},
        {"a file held too long by another program", g1, std::nullopt, std::nullopt, EBUSY, false, false},
        {"a file too large", x, std::nullopt, std::nullopt, EFBIG, false, false},
        {"no file and no backup", std::nullopt, std::nullopt, std::nullopt, ENOENT, false, true},
        {"no file beside a backup that reads", std::nullopt, g2, std::nullopt, ENOENT, false, false},
        {"no file beside a backup that does not read", std::nullopt, y, std::nullopt, ENOENT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTemporaryFolder fresh;
        const std::filesystem::path path = fresh.GetPath() / "TERVAK.dat";
        if (c.atPath) {
            Write(path, *c.atPath);
        }
        if (c.backup) {
            Write(CReplacedFileKeeper::BackupPath(path), *c.backup);
        }
        CReplacedFileKeeper one = MakeKeeper();
        EXPECT_TRUE(one.MayBeSaved()) << "before any read";
        one.NoteRead(path, c.read, c.cause, c.taken);
        EXPECT_EQ(one.MayBeSaved(), c.mayBeSaved);
        const auto before = std::distance(std::filesystem::directory_iterator(fresh.GetPath()), {});
        EXPECT_EQ(one.KeepBeforeSave(path, kept, error), c.mayBeSaved) << error;
        EXPECT_EQ(kept.notRead, !c.mayBeSaved);
        if (!c.mayBeSaved) {
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fresh.GetPath()), {}), before);
        }
        EXPECT_EQ(Read(path), c.atPath.value_or(Bytes{}));
    }
}

// A file made where the program found none is another program's, and kept as the backup.
TEST_F(ReplacedFileKeeperTest, AFileMadeWhereThereWasNoneIsKeptAsAnotherProgramsFile) {
    keeper.NoteRead(file, std::nullopt, ENOENT, false);
    Write(file, g1);
    ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
    EXPECT_EQ(kept.found, Found::Changed);
    EXPECT_TRUE(kept.readable);
    EXPECT_EQ(kept.copy, backup);
    EXPECT_EQ(Read(backup), g1);
}

// A file that cannot be read now (another program took the permission to read it) cannot be
// copied: the save that would replace it is refused, and it stays as it was.
TEST_F(ReplacedFileKeeperTest, AFileThatCannotBeReadAtTheSaveIsNotReplaced) {
    using std::filesystem::perms;
    Write(file, g1);
    keeper.NoteRead(file, g1, 0, true);
    std::filesystem::permissions(folder.GetPath(), perms::others_all, std::filesystem::perm_options::add);
    std::filesystem::permissions(file, perms::owner_write);
    {
        const CWithoutFilePrivileges unprivileged;
        errno = 0;
        EXPECT_FALSE(keeper.KeepBeforeSave(file, kept, error));
        EXPECT_EQ(errno, EACCES);
    }
    EXPECT_EQ(kept.readCause, EACCES);
    EXPECT_TRUE(kept.copy.empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    EXPECT_EQ(Read(file), g1);
}

// Nothing a save replaces stands there: no file, or something the save itself refuses.
TEST_F(ReplacedFileKeeperTest, KeepsNothingWhereNoFileStands) {
    std::filesystem::create_directory(folder.GetPath() / "mappe");
    for (const char* name : {"TERVAK.dat", "mappe"}) {
        SCOPED_TRACE(name);
        keeper.NoteRead(folder.GetPath() / name, g1, 0, true);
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
        keeper.NoteRead(file, g1, 0, true);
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
    keeper.NoteRead(file, g1, 0, true);
    ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(backup)));
    EXPECT_EQ(Read(backup), g1);
    EXPECT_EQ(Read(unrelated), y);
}

// Another program left a file that does not read: it is copied aside under the first free name,
// up to ".bak100", and never over a copy; with every name used the save is refused.
TEST_F(ReplacedFileKeeperTest, CopiesAsideUnderTheFirstFreeNameAndNeverOverOne) {
    Write(file, x);
    Write(aside, y);
    keeper.NoteRead(file, g1, 0, true);
    ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
    EXPECT_EQ(kept.copy, folder.GetPath() / "TERVAK.dat.bak2");
    EXPECT_EQ(Read(kept.copy), x);
    EXPECT_EQ(Read(aside), y);
    for (int n = 3; n <= 99; ++n) {
        Write(folder.GetPath() / ("TERVAK.dat.bak" + std::to_string(n)), y);
    }
    ASSERT_TRUE(keeper.KeepBeforeSave(file, kept, error)) << error;
    EXPECT_EQ(kept.copy, folder.GetPath() / "TERVAK.dat.bak100");
    EXPECT_EQ(Read(kept.copy), x);
    EXPECT_EQ(Read(folder.GetPath() / "TERVAK.dat.bak99"), y);
    EXPECT_FALSE(keeper.KeepBeforeSave(file, kept, error));
    EXPECT_TRUE(kept.copy.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.GetPath() / "TERVAK.dat.bak101"));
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
