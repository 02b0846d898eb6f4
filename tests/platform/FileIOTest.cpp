// Whole-file reads and atomic saves: bounds, odd file types, failures that keep the old file.
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool Save(const std::filesystem::path& path, const Bytes& bytes) {
    std::string error;
    return SaveFileAtomically(path, bytes, error);
}

std::optional<Bytes> Read(const std::filesystem::path& path, std::size_t maxBytes = 1000) {
    std::string error;
    return ReadFileBytes(path, maxBytes, error);
}

TEST(FileIO, SavesAndReadsBackWithinTheBound) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "a.dat";
    ASSERT_TRUE(Save(file, Bytes{1, 2, 3}));
    ASSERT_TRUE(Save(file, Bytes{4, 5}));
    EXPECT_EQ(Read(file), (Bytes{4, 5}));
    EXPECT_EQ(Read(file, 1), std::nullopt);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

TEST(FileIO, RefusesFilesThatAreNoRegularFiles) {
    CTemporaryFolder folder;
    const auto fifo = folder.GetPath() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_EQ(ReadFileBytes(fifo, 1000, error), std::nullopt);
    EXPECT_NE(error.find("not a regular file"), std::string::npos);
    EXPECT_EQ(Read(folder.GetPath()), std::nullopt);
    EXPECT_EQ(Read(folder.GetPath() / "missing"), std::nullopt);
}

TEST(FileIO, SaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
    CTemporaryFolder folder;
    const auto target = folder.GetPath() / "real.dat";
    const auto link = folder.GetPath() / "link.dat";
    ASSERT_TRUE(Save(target, Bytes{1}));
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(Save(link, Bytes{2}));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read(target), Bytes{2});
}

TEST(FileIO, FailedSaveLeavesTheOldFile) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "a.dat";
    ASSERT_TRUE(Save(file, Bytes{7}));
    std::string error;
    EXPECT_FALSE(SaveFileAtomically(folder.GetPath() / "no-such-folder" / "b.dat", Bytes{1}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(file), Bytes{7});
}

} // namespace
