// A data file that could not be read is copied aside before the first save over it.
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "platform/UnreadFileGuard.h"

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

} // namespace

} // namespace TERVAK_TEST_UNIT
