// The held project file: opened under its lock or read-only, and saved through a locked sibling
// file that takes the target's place in one step.
#include "app/ProjectFile.h"

#include "platform/FileLock.h"
#include "platform/TemporaryFolder.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace app_test;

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
    held = CProjectFile::Save(PathOf("a.tvi"), changed, held, failure);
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
    const CProjectFile saved = CProjectFile::Save(PathOf("link.tvi"), changed, CProjectFile(), failure);
    ASSERT_TRUE(saved.IsOpen());
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link.tvi")));
    EXPECT_EQ(ReadAll(PathOf("real.tvi")), changed);
    EXPECT_EQ(saved.GetPath(), PathOf("link.tvi"));
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheTargetAsItWasAndSaysWhy) {
    WriteAll(PathOf("held.tvi"), project);
    WriteAll(PathOf("plain.tvi"), project);
    const CProjectFile other = CProjectFile::OpenForLoading(PathOf("held.tvi"));
    const CProjectFile readOnly = CProjectFile::OpenForLoading(PathOf("held.tvi"));
    std::filesystem::create_directory(PathOf("folder.tvi"));
    struct Case {
        const char* name;
        std::filesystem::path target;
        const CProjectFile* held;
        ProjectSaveFailure failure;
    };
    const CProjectFile none;
    const Case cases[] = {
        {"held by another opening", PathOf("held.tvi"), &none, ProjectSaveFailure::InUse},
        {"held read-only by the saver", PathOf("held.tvi"), &readOnly, ProjectSaveFailure::InUse},
        {"a folder", PathOf("folder.tvi"), &none, ProjectSaveFailure::InUse},
        {"in a missing folder", PathOf("missing/a.tvi"), &none, ProjectSaveFailure::NotFound},
        {"below a file", PathOf("plain.tvi") / "a.tvi", &none, ProjectSaveFailure::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectSaveFailure failure = ProjectSaveFailure::None;
        EXPECT_FALSE(CProjectFile::Save(c.target, changed, *c.held, failure).IsOpen());
        EXPECT_EQ(failure, c.failure);
    }
    EXPECT_EQ(ReadAll(PathOf("held.tvi")), project);
    EXPECT_EQ(ReadAll(PathOf("plain.tvi")), project);
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.tvi", "held.tvi", "plain.tvi"}));
}

} // namespace
