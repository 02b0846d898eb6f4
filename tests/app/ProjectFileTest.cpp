// The held project file: opened under its lock or read-only, and saved through a locked sibling
// file that takes the target's place in one step.
#include "app/ProjectFile.h"

#include "platform/FileLock.h"
#include "platform/TemporaryFolder.h"

#include "AppTestContext.h"
#include "platform/WithoutFilePrivileges.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// Read permission for everyone, write permission for nobody.
constexpr std::filesystem::perms kReadOnly = std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read;

// Lets users without privileges reach the files in `folder`.
void AllowOthersIn(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
}

// The file at `path` opened for loading as a user without privileges opens it.
CProjectFile OpenUnprivileged(const std::filesystem::path& path) {
    const CWithoutFilePrivileges unprivileged;
    return CProjectFile::OpenForLoading(path);
}

class ProjectFileTest : public ::testing::Test {
protected:
    std::filesystem::path PathOf(const char* name) const { return folder.GetPath() / name; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    CTemporaryFolder folder;
    const Bytes project{1, 2, 3, 4};
    const Bytes changed{5, 6};
};

TEST_F(ProjectFileTest, OpensWritableUnderTheLockOrReadOnlyWhenAnotherOpeningHoldsIt) {
    WriteAll(PathOf("a.tvi"), project);
    CProjectFile first = CProjectFile::OpenForLoading(PathOf("a.tvi"));
    ASSERT_TRUE(first.IsOpen());
    EXPECT_FALSE(first.IsReadOnly());
    EXPECT_TRUE(IsLockedElsewhere(PathOf("a.tvi")));

    CProjectFile second = CProjectFile::OpenForLoading(PathOf("a.tvi"));
    ASSERT_TRUE(second.IsOpen());
    EXPECT_TRUE(second.IsReadOnly());
    std::string error;
    EXPECT_EQ(second.ReadAll(1024, error), project);
    EXPECT_EQ(second.ReadAll(1024, error), project); // from the start every time
    EXPECT_FALSE(second.ReadAll(3, error));

    first.Close();
    EXPECT_FALSE(IsLockedElsewhere(PathOf("a.tvi")));
}

TEST_F(ProjectFileTest, NothingIsOpenedWhereThereIsNoRegularFile) {
    std::filesystem::create_directory(PathOf("folder.tvi"));
    ASSERT_EQ(::mkfifo(PathOf("pipe.tvi").c_str(), 0600), 0);
    for (const char* name : {"missing.tvi", "folder.tvi", "pipe.tvi"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CProjectFile::OpenForLoading(PathOf(name)).IsOpen());
    }
}

TEST_F(ProjectFileTest, ASaveReplacesTheHeldFileKeepsItsModeAndItsLockAndLeavesNothingBehind) {
    WriteAll(PathOf("a.tvi"), project);
    ASSERT_EQ(::chmod(PathOf("a.tvi").c_str(), 0640), 0);
    CProjectFile held = CProjectFile::OpenForLoading(PathOf("a.tvi"));
    // A reader that opened the old file keeps reading it whole.
    CProjectFile reader = CProjectFile::OpenForLoading(PathOf("a.tvi"));
    ProjectSaveFailure failure = ProjectSaveFailure::Other;
    held = CProjectFile::Save(CheckedFixtureFile(PathOf("a.tvi")), changed, held, failure);
    EXPECT_EQ(failure, ProjectSaveFailure::None);
    ASSERT_TRUE(held.IsOpen());
    EXPECT_EQ(ReadAll(PathOf("a.tvi")), changed);
    EXPECT_TRUE(IsLockedElsewhere(PathOf("a.tvi")));
    EXPECT_EQ(std::filesystem::status(PathOf("a.tvi")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    std::string error;
    EXPECT_EQ(reader.ReadAll(1024, error), project);
    EXPECT_EQ(held.ReadAll(1024, error), changed);
    EXPECT_EQ(Names(), std::vector<std::string>{"a.tvi"});
}

TEST_F(ProjectFileTest, ASaveThroughASymbolicLinkReplacesTheFileItNamesAndKeepsTheLink) {
    WriteAll(PathOf("real.tvi"), project);
    std::filesystem::create_symlink(PathOf("real.tvi"), PathOf("link.tvi"));
    ProjectSaveFailure failure = ProjectSaveFailure::None;
    const CProjectFile saved =
        CProjectFile::Save(CheckedFixtureFile(PathOf("link.tvi")), changed, CProjectFile(), failure);
    ASSERT_TRUE(saved.IsOpen());
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link.tvi")));
    EXPECT_EQ(ReadAll(PathOf("real.tvi")), changed);
    EXPECT_EQ(saved.GetPath(), PathOf("link.tvi"));
}

// The file a link names may not exist yet: the save makes it there, held and locked, and the link
// stays, also when it names its file relative to its own folder.
TEST_F(ProjectFileTest, ASaveThroughALinkToAMissingFileCreatesItWhereTheLinkLeads) {
    std::filesystem::create_directory(PathOf("prosjekter"));
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"absolute.tvi", PathOf("prosjekter") / "a.tvi"},
        {"relative.tvi", std::filesystem::path("prosjekter") / "b.tvi"},
    };
    for (const auto& [name, held] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::create_symlink(held, PathOf(name));
        ProjectSaveFailure failure = ProjectSaveFailure::Other;
        const CProjectFile saved =
            CProjectFile::Save(CheckedFixtureFile(PathOf(name)), changed, CProjectFile(), failure);
        EXPECT_EQ(failure, ProjectSaveFailure::None);
        ASSERT_TRUE(saved.IsOpen());
        EXPECT_TRUE(std::filesystem::is_symlink(PathOf(name)));
        EXPECT_EQ(std::filesystem::read_symlink(PathOf(name)), held);
        const std::filesystem::path target = held.is_absolute() ? held : folder.GetPath() / held;
        EXPECT_EQ(ReadAll(target), changed);
        EXPECT_TRUE(IsLockedElsewhere(target));
        EXPECT_EQ(saved.GetPath(), PathOf(name));
    }
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheTargetAsItWasAndSaysWhy) {
    WriteAll(PathOf("held.tvi"), project);
    WriteAll(PathOf("plain.tvi"), project);
    WriteAll(PathOf("protected.tvi"), project);
    AllowOthersIn(folder.GetPath());
    std::filesystem::permissions(PathOf("protected.tvi"), kReadOnly);
    const CProjectFile other = CProjectFile::OpenForLoading(PathOf("held.tvi"));
    const CProjectFile readOnly = CProjectFile::OpenForLoading(PathOf("held.tvi"));
    std::filesystem::create_directory(PathOf("folder.tvi"));
    struct Case {
        const char* name;
        std::filesystem::path target;
        const CProjectFile* held;
        ProjectSaveFailure failure;
        bool unprivileged = false; // saved as a user without privileges
    };
    const CProjectFile none;
    const CProjectFile writeProtected = OpenUnprivileged(PathOf("protected.tvi"));
    ASSERT_TRUE(writeProtected.IsWriteProtected());
    const Case cases[] = {
        {"held by another opening", PathOf("held.tvi"), &none, ProjectSaveFailure::InUse},
        {"held read-only by the saver", PathOf("held.tvi"), &readOnly, ProjectSaveFailure::InUse},
        {"not writable", PathOf("protected.tvi"), &none, ProjectSaveFailure::WriteProtected, true},
        {"held by the saver, not writable", PathOf("protected.tvi"), &writeProtected,
         ProjectSaveFailure::WriteProtected},
        {"a folder", PathOf("folder.tvi"), &none, ProjectSaveFailure::Other},
        {"in a missing folder", PathOf("missing/a.tvi"), &none, ProjectSaveFailure::NotFound},
        {"below a file", PathOf("plain.tvi") / "a.tvi", &none, ProjectSaveFailure::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectSaveFailure failure = ProjectSaveFailure::None;
        std::optional<CWithoutFilePrivileges> unprivileged;
        if (c.unprivileged) {
            unprivileged.emplace();
        }
        EXPECT_FALSE(CProjectFile::Save(CheckedFixtureFile(c.target), changed, *c.held, failure).IsOpen());
        EXPECT_EQ(failure, c.failure);
    }
    EXPECT_EQ(ReadAll(PathOf("held.tvi")), project);
    EXPECT_EQ(ReadAll(PathOf("plain.tvi")), project);
    EXPECT_EQ(ReadAll(PathOf("protected.tvi")), project);
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.tvi", "held.tvi", "plain.tvi", "protected.tvi"}));
}

// The place changed after the save's check (while the user answered the question about a file
// changed by another program): a link to a file elsewhere put where there was no file or in place
// of the held file, another file put in place of the one checked, or the held file
// write-protected. The save is refused and leaves all as it is.
TEST_F(ProjectFileTest, ASaveRefusesAPlaceChangedSinceItsCheckAndLeavesItAsItIs) {
    WriteAll(PathOf("eget.txt"), project);
    AllowOthersIn(folder.GetPath());
    std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::add);
    struct Case {
        const char* name;
        const char* target;
        bool there; // a project file at the target when it is checked
        bool held;  // and held by the saver
        std::function<void(const std::filesystem::path&)> change;
        ProjectSaveFailure failure;
    };
    const auto linkElsewhere = [this](const std::filesystem::path& target) {
        std::filesystem::remove(target);
        std::filesystem::create_symlink(PathOf("eget.txt"), target);
    };
    const auto anotherFile = [this](const std::filesystem::path& target) {
        WriteAll(PathOf("annen.tvi"), Bytes{9});
        std::filesystem::permissions(PathOf("annen.tvi"), std::filesystem::perms::others_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::rename(PathOf("annen.tvi"), target);
    };
    const Case cases[] = {
        {"a link where no file was", "ny.tvi", false, false, linkElsewhere, ProjectSaveFailure::Other},
        {"a link in place of the held file", "a.tvi", true, true, linkElsewhere, ProjectSaveFailure::Other},
        {"another file in place of the one checked", "c.tvi", true, false, anotherFile,
         ProjectSaveFailure::Other},
        {"the held file write-protected", "b.tvi", true, true,
         [](const std::filesystem::path& target) { std::filesystem::permissions(target, kReadOnly); },
         ProjectSaveFailure::WriteProtected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path target = PathOf(c.target);
        CProjectFile held;
        if (c.there) {
            WriteAll(target, project);
            std::filesystem::permissions(target, std::filesystem::perms::others_all,
                                         std::filesystem::perm_options::add);
        }
        if (c.held) {
            held = CProjectFile::OpenForLoading(target);
            ASSERT_FALSE(held.IsReadOnly());
        }
        const CCheckedFile checked = CheckedFixtureFile(target);
        c.change(target);
        const Bytes before = ReadAll(target);
        ProjectSaveFailure failure = ProjectSaveFailure::None;
        {
            const CWithoutFilePrivileges unprivileged;
            EXPECT_FALSE(CProjectFile::Save(checked, changed, held, failure).IsOpen());
        }
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(ReadAll(target), before);
        EXPECT_EQ(ReadAll(PathOf("eget.txt")), project);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("ny.tvi")));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("a.tvi")));
}

// A file that may not be written opens for reading only, as one another opening holds does, but
// says that it is write-protected.
TEST_F(ProjectFileTest, AFileThatMayNotBeWrittenOpensWriteProtectedAndAHeldOneOnlyReadOnly) {
    WriteAll(PathOf("a.tvi"), project);
    WriteAll(PathOf("b.tvi"), project);
    AllowOthersIn(folder.GetPath());
    std::filesystem::permissions(PathOf("a.tvi"), kReadOnly);
    const CProjectFile protectedFile = OpenUnprivileged(PathOf("a.tvi"));
    EXPECT_TRUE(protectedFile.IsReadOnly());
    EXPECT_TRUE(protectedFile.IsWriteProtected());
    std::string error;
    EXPECT_EQ(protectedFile.ReadAll(1024, error), project);

    const CProjectFile holder = CProjectFile::OpenForLoading(PathOf("b.tvi"));
    const CProjectFile inUse = CProjectFile::OpenForLoading(PathOf("b.tvi"));
    EXPECT_TRUE(inUse.IsReadOnly());
    EXPECT_FALSE(inUse.IsWriteProtected());
}

// The held file was moved away and another opening made and holds a new file at its path: the
// save does not replace that file. With no holder the new file is replaced as any other file.
TEST_F(ProjectFileTest, ASaveReplacesTheHeldFileOnlyWhileItIsStillTheFileAtItsPath) {
    WriteAll(PathOf("a.tvi"), project);
    CProjectFile held = CProjectFile::OpenForLoading(PathOf("a.tvi"));
    std::filesystem::rename(PathOf("a.tvi"), PathOf("flyttet.tvi"));
    WriteAll(PathOf("a.tvi"), Bytes{9});
    CProjectFile other = CProjectFile::OpenForLoading(PathOf("a.tvi"));
    ASSERT_FALSE(other.IsReadOnly());

    ProjectSaveFailure failure = ProjectSaveFailure::None;
    EXPECT_FALSE(CProjectFile::Save(CheckedFixtureFile(PathOf("a.tvi")), changed, held, failure).IsOpen());
    EXPECT_EQ(failure, ProjectSaveFailure::InUse);
    EXPECT_EQ(ReadAll(PathOf("a.tvi")), Bytes{9});
    EXPECT_EQ(ReadAll(PathOf("flyttet.tvi")), project);

    other.Close();
    held = CProjectFile::Save(CheckedFixtureFile(PathOf("a.tvi")), changed, held, failure);
    EXPECT_EQ(failure, ProjectSaveFailure::None);
    EXPECT_TRUE(held.IsOpen());
    EXPECT_EQ(ReadAll(PathOf("a.tvi")), changed);
}

// Hidden files that interrupted saves of project files left beside them go with the next save to
// their folder, unless an opening holds them; other hidden files stay.
TEST_F(ProjectFileTest, ASaveRemovesTheHiddenFilesOfInterruptedSavesThatNobodyHolds) {
    const char* left[] = {".a.tvi.k3Jd9Q", ".b.tvi.Zz0000", ".notat.txt.k3Jd9Q", ".b.tvi.k3Jd9",
                          "b.tvi.k3Jd9Q",  ".b.tvi.k3-d9Q", ".b.tvi.held00"};
    for (const char* name : left) {
        WriteAll(PathOf(name), project);
    }
    CFileLock saving;
    std::string error;
    ASSERT_EQ(saving.TryLock(PathOf(".b.tvi.held00"), CFileLock::Mode::Exclusive, error),
              CFileLock::Result::Locked);
    std::filesystem::create_symlink(PathOf(".notat.txt.k3Jd9Q"), PathOf(".c.tvi.link00"));

    ProjectSaveFailure failure = ProjectSaveFailure::None;
    ASSERT_TRUE(
        CProjectFile::Save(CheckedFixtureFile(PathOf("a.tvi")), changed, CProjectFile(), failure).IsOpen());
    EXPECT_EQ(Names(),
              (std::vector<std::string>{".b.tvi.held00", ".b.tvi.k3-d9Q", ".b.tvi.k3Jd9", ".c.tvi.link00",
                                        ".notat.txt.k3Jd9Q", "a.tvi", "b.tvi.k3Jd9Q"}));
}

// The new file took the target's place, but the folder, writable and not readable, cannot be
// flushed: the save says so and holds the new file all the same.
TEST_F(ProjectFileTest, ASaveWhoseFolderCannotBeFlushedHoldsTheNewFileAndSaysSo) {
    using std::filesystem::perms;
    const std::filesystem::path shut = PathOf("shut");
    std::filesystem::create_directory(shut);
    WriteAll(shut / "a.tvi", project);
    AllowOthersIn(folder.GetPath());
    std::filesystem::permissions(shut, perms::owner_write | perms::owner_exec | perms::group_write |
                                           perms::group_exec | perms::others_write | perms::others_exec);
    std::filesystem::permissions(shut / "a.tvi", perms::owner_read | perms::owner_write | perms::others_read |
                                                     perms::others_write);
    ProjectSaveFailure failure = ProjectSaveFailure::None;
    CProjectFile saved;
    {
        const CWithoutFilePrivileges unprivileged;
        saved = CProjectFile::Save(CheckedFixtureFile(shut / "a.tvi"), changed, CProjectFile(), failure);
    }
    EXPECT_EQ(failure, ProjectSaveFailure::Unflushed);
    EXPECT_TRUE(saved.IsOpen());
    EXPECT_TRUE(IsLockedElsewhere(shut / "a.tvi"));
    EXPECT_EQ(ReadAll(shut / "a.tvi"), changed);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
