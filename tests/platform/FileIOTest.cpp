// Whole-file reads and atomic saves: bounds, odd file types, failures that keep the old file.
#include "platform/FileIO.h"
#include "platform/FileLock.h"
#include "platform/FileNameLength.h"
#include "platform/ManualClock.h"
#include "platform/RetryFile.h"
#include "platform/SaveSiblings.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include "SmallDisk.h"
#include "WithoutFilePrivileges.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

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

// The start of a file, however large it is; a pipe, a folder and a missing file give none.
TEST(FileIO, TheStartOfAFileIsReadUpToItsBound) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "a.dat";
    ASSERT_TRUE(Save(file, Bytes{1, 2, 3, 4, 5}));
    const auto fifo = folder.GetPath() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_EQ(ReadFileStart(file, 3, error), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadFileStart(file, 64, error), (Bytes{1, 2, 3, 4, 5}));
    for (const std::filesystem::path& none : {fifo, folder.GetPath(), folder.GetPath() / "mangler"}) {
        SCOPED_TRACE(none.string());
        EXPECT_EQ(ReadFileStart(none, 64, error), std::nullopt);
    }
}

// Why a read failed, as an errno value that a message can name; 0 for a read that succeeded. A
// pipe is refused without waiting for a writer.
TEST(FileIO, AReadSaysWhyItFailed) {
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "a.dat";
    ASSERT_TRUE(Save(file, Bytes{1, 2, 3}));
    ASSERT_EQ(::mkfifo((folder.GetPath() / "pipe").c_str(), 0600), 0);
    const auto closed = folder.GetPath() / "lukket.dat";
    ASSERT_TRUE(Save(closed, Bytes{1}));
    std::filesystem::permissions(closed, std::filesystem::perms::none);
    std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    const struct {
        const char* what;
        std::filesystem::path path;
        std::size_t maxBytes;
        int cause;
        bool unprivileged = false;
    } cases[] = {
        {"a regular file", file, 3, 0},
        {"a missing file", folder.GetPath() / "missing", 1000, ENOENT},
        {"a path through a file", file / "b.dat", 1000, ENOTDIR},
        {"a folder", folder.GetPath(), 1000, EISDIR},
        {"a pipe", folder.GetPath() / "pipe", 1000, ENOTSUP},
        {"a device", "/dev/null", 1000, ENOTSUP},
        {"a file too large", file, 2, EFBIG},
        {"a file that may not be read", closed, 1000, EACCES, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<CWithoutFilePrivileges> unprivileged;
        if (c.unprivileged) {
            unprivileged.emplace();
        }
        std::string error;
        int cause = -1;
        EXPECT_EQ(ReadFileBytes(c.path, c.maxBytes, error, nullptr, &cause).has_value(), c.cause == 0);
        EXPECT_EQ(cause, c.cause) << error;
    }
}

// The bytes the process has taken through read() and its kin so far ("rchar" of /proc/self/io).
std::uintmax_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uintmax_t value = 0;
    while (io >> field >> value) {
        if (field == "rchar:") {
            return value;
        }
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// A file past the bound is refused from its size, so a gigabyte costs neither its reading nor
// its memory; each reader gives the size it refused. A pipe has no size: it is refused once it
// has given one byte more than the bound.
TEST(FileIO, AFileLargerThanTheBoundIsRefusedFromItsSizeBeforeAnyOfItIsRead) {
    constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;
    CTemporaryFolder folder;
    const auto file = folder.GetPath() / "stor.dat";
    ASSERT_TRUE(Save(file, Bytes{1, 2, 3}));
    std::filesystem::resize_file(file, kGiB); // sparse: no data written
    int pipe[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipe), 0);
    ASSERT_TRUE(WriteAllBytes(pipe[1], Bytes(2000, 7)));
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    ASSERT_EQ(::lseek(opened, 24, SEEK_SET), 24);
    CManualClock clock;
    using Reader = std::function<std::optional<Bytes>(std::string&, std::uintmax_t*)>;
    const struct {
        const char* name;
        Reader read;
        std::uintmax_t size;
        std::uintmax_t taken; // [bytes] read from it before it is refused
    } cases[] = {
        {"whole file", [&](std::string& e, std::uintmax_t* o) { return ReadFileBytes(file, 1000, e, o); },
         kGiB, 0},
        {"under a shared lock",
         [&](std::string& e, std::uintmax_t* o) { return ReadFileWithRetry(file, 1000, clock, e, o); }, kGiB,
         0},
        {"from the position of an open file",
         [&](std::string& e, std::uintmax_t* o) { return ReadDescriptorToEnd(opened, 1000, file, e, o); },
         kGiB - 24, 0},
        {"a pipe",
         [&](std::string& e, std::uintmax_t* o) { return ReadDescriptorToEnd(pipe[0], 1000, file, e, o); },
         1001, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::uintmax_t oversize = 7;
        const std::uintmax_t before = BytesReadSoFar();
        EXPECT_EQ(c.read(error, &oversize), std::nullopt);
        EXPECT_LE(BytesReadSoFar() - before, c.taken + 512u); // and /proc/self/io itself, once
        EXPECT_EQ(oversize, c.size);
        EXPECT_NE(error.find(file.string() + " holds " + std::to_string(c.size) + " bytes, more than 1000"),
                  std::string::npos)
            << error;
    }
    ::close(opened);
    ::close(pipe[0]);
    ::close(pipe[1]);
    // At the bound the file is read whole, and nothing is called too large.
    std::filesystem::resize_file(file, 1000);
    std::string error;
    std::uintmax_t oversize = 7;
    EXPECT_EQ(ReadFileBytes(file, 1000, error, &oversize).value_or(Bytes{}).size(), 1000u);
    EXPECT_EQ(oversize, 0u);
    EXPECT_EQ(ReadFileBytes(folder.GetPath() / "missing", 1000, error, &oversize), std::nullopt);
    EXPECT_EQ(oversize, 0u);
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

// A link to a file that does not exist yet, as editors treat it: the save creates the file where
// the link leads, through a relative link or a chain of links too, and every link stays.
TEST(FileIO, ASaveThroughALinkToAMissingFileCreatesTheFileWhereTheLinkLeads) {
    CTemporaryFolder scratch;
    const std::filesystem::path folder = scratch.GetPath();
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "links");
    const struct {
        const char* name;
        std::vector<std::pair<std::filesystem::path, std::filesystem::path>> links; // (link, what it holds)
        std::filesystem::path target;
    } cases[] = {
        {"absolute", {{folder / "a.dat", folder / "data" / "a.dat"}}, folder / "data" / "a.dat"},
        {"relative, from the link's folder",
         {{folder / "links" / "b.dat", std::filesystem::path("..") / "data" / "b.dat"}},
         folder / "data" / "b.dat"},
        {"a chain",
         {{folder / "c.dat", "links/c1.dat"},
          {folder / "links" / "c1.dat", folder / "links" / "c2.dat"},
          {folder / "links" / "c2.dat", "../data/c.dat"}},
         folder / "data" / "c.dat"},
    };
    CManualClock clock;
    using Saver = std::function<bool(const std::filesystem::path&, const Bytes&, std::string&)>;
    const std::pair<const char*, Saver> savers[] = {
        {"atomic", [](const auto& path, const Bytes& bytes,
                      std::string& e) { return SaveFileAtomically(path, bytes, e); }},
        {"with retry", [&clock](const auto& path, const Bytes& bytes,
                                std::string& e) { return SaveFileWithRetry(path, bytes, clock, e); }},
    };
    for (const auto& [saverName, save] : savers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(saverName) + ", " + c.name);
            for (const auto& [link, held] : c.links) {
                std::filesystem::remove(link);
                std::filesystem::create_symlink(held, link);
            }
            std::filesystem::remove(c.target);
            std::string error;
            ASSERT_TRUE(save(c.links.front().first, Bytes{4, 2}, error)) << error;
            EXPECT_EQ(Read(c.target), (Bytes{4, 2}));
            for (const auto& [link, held] : c.links) {
                EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
                EXPECT_EQ(std::filesystem::read_symlink(link), held);
            }
            EXPECT_EQ(Read(c.links.front().first), (Bytes{4, 2}));
        }
    }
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

// A folder that can be written but not read: a file can be made and renamed in it, but the
// folder cannot be opened to be flushed.
TEST(FileIO, AFolderThatCannotBeFlushedIsReported) {
    using std::filesystem::perms;
    CTemporaryFolder folder;
    const auto shut = folder.GetPath() / "shut";
    std::filesystem::create_directory(shut);
    std::filesystem::permissions(folder.GetPath(), perms::others_exec, std::filesystem::perm_options::add);
    std::filesystem::permissions(shut, perms::owner_write | perms::owner_exec | perms::group_write |
                                           perms::group_exec | perms::others_write | perms::others_exec);
    EXPECT_TRUE(FlushFolderOf(folder.GetPath() / "a.dat"));
    EXPECT_FALSE(FlushFolderOf(folder.GetPath() / "missing" / "a.dat"));
    std::string error;
    {
        const CWithoutFilePrivileges unprivileged;
        EXPECT_FALSE(FlushFolderOf(shut / "a.dat"));
        EXPECT_FALSE(SaveFileAtomically(shut / "a.dat", Bytes{3}, error));
    }
    EXPECT_NE(error.find("flush"), std::string::npos) << error;
    EXPECT_EQ(Read(shut / "a.dat"), Bytes{3}); // in place all the same
}

TEST(FileIO, AUniqueFileGetsANameOfItsOwnAndOnlyItsOwnerMayUseIt) {
    CTemporaryFolder folder;
    std::string error;
    const auto first = SaveUniqueFile(folder.GetPath(), "NyFil~", ".MBK", Bytes{1, 2}, error);
    const auto second = SaveUniqueFile(folder.GetPath(), "NyFil~", ".MBK", Bytes{3}, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    for (const auto& [path, bytes] : {std::pair{*first, Bytes{1, 2}}, std::pair{*second, Bytes{3}}}) {
        SCOPED_TRACE(path.string());
        const std::string name = path.filename().string();
        EXPECT_EQ(path.parent_path(), folder.GetPath());
        EXPECT_TRUE(name.starts_with("NyFil~") && name.ends_with(".MBK"));
        EXPECT_EQ(name.size(), std::string("NyFil~XXXXXX.MBK").size());
        EXPECT_EQ(Read(path), bytes);
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_FALSE(SaveUniqueFile(folder.GetPath() / "missing", "a", ".MBK", Bytes{1}, error));
    EXPECT_FALSE(error.empty());
}

TEST(FileIO, AnOpenFileIsAtItsPathUntilItIsMovedOrReplaced) {
    CTemporaryFolder folder;
    const auto path = folder.GetPath() / "a.dat";
    ASSERT_TRUE(Save(path, Bytes{1}));
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    EXPECT_TRUE(IsOpenFileAt(descriptor, path));
    std::filesystem::rename(path, folder.GetPath() / "b.dat");
    EXPECT_FALSE(IsOpenFileAt(descriptor, path));
    EXPECT_TRUE(IsOpenFileAt(descriptor, folder.GetPath() / "b.dat"));
    ASSERT_TRUE(Save(path, Bytes{1}));
    EXPECT_FALSE(IsOpenFileAt(descriptor, path));
    ::close(descriptor);
}

// What names a node of the file system: which one, and of what kind; its contents when a folder.
struct CNodeIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    std::vector<std::string> entries;
    friend bool operator==(const CNodeIdentity&, const CNodeIdentity&) = default;
};

CNodeIdentity IdentityOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    CNodeIdentity identity{status.st_dev, status.st_ino, status.st_mode, {}};
    if (S_ISDIR(status.st_mode)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            identity.entries.push_back(entry.path().filename().string());
        }
        std::sort(identity.entries.begin(), identity.entries.end());
    }
    return identity;
}

// A socket bound at `path`; the descriptor stays open for the test's life.
int BindSocket(const std::filesystem::path& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    return socket;
}

// Both saves refuse the node at `path` (what it names after any link) with `cause` in errno and
// touch nothing: the node, a link to it and the folder keep what they were and held.
void ExpectEverySaveRefuses(const std::filesystem::path& path, int cause) {
    const std::filesystem::path folder = path.parent_path();
    const CNodeIdentity before = IdentityOf(path);
    const CNodeIdentity target = IdentityOf(std::filesystem::canonical(path));
    const CNodeIdentity folderBefore = IdentityOf(folder);
    CManualClock clock;
    std::string error;
    errno = 0;
    EXPECT_FALSE(SaveFileAtomically(path, Bytes{1}, error));
    EXPECT_EQ(errno, cause);
    EXPECT_NE(error.find(std::filesystem::canonical(path).filename().string()), std::string::npos) << error;
    errno = 0;
    EXPECT_FALSE(SaveFileWithRetry(path, Bytes{1}, clock, error));
    EXPECT_EQ(errno, cause);
    EXPECT_TRUE(clock.GetSleeps().empty());
    EXPECT_EQ(IdentityOf(path), before);
    EXPECT_EQ(IdentityOf(std::filesystem::canonical(path)), target);
    EXPECT_EQ(IdentityOf(folder), folderBefore);
}

// A rename over a folder, pipe, socket or device would destroy it (or fail only after the new file
// was written): every save refuses it first, also at the end of a symbolic link.
TEST(FileIO, ASaveNeverReplacesAFolderAPipeOrASocket) {
    CTemporaryFolder scratch;
    const std::filesystem::path folder = scratch.GetPath();
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    ASSERT_TRUE(Save(folder / "folder" / "inside.dat", Bytes{5}));
    const int socket = BindSocket(folder / "socket");
    std::filesystem::create_symlink(folder / "pipe", folder / "link-to-pipe");
    std::filesystem::create_symlink(folder / "folder", folder / "link-to-folder");
    const std::pair<const char*, int> cases[] = {
        {"pipe", ENOTSUP},         {"folder", EISDIR},         {"socket", ENOTSUP},
        {"link-to-pipe", ENOTSUP}, {"link-to-folder", EISDIR},
    };
    for (const auto& [name, cause] : cases) {
        SCOPED_TRACE(name);
        ExpectEverySaveRefuses(folder / name, cause);
    }
    EXPECT_EQ(Read(folder / "folder" / "inside.dat"), Bytes{5});
    ::close(socket);
}

// A device node of its own in a scratch folder, with the numbers of the null device: only the
// superuser may make one.
TEST(FileIO, ASaveNeverReplacesADevice) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may make a device node";
    }
    CTemporaryFolder scratch;
    const std::filesystem::path device = scratch.GetPath() / "null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0);
    ExpectEverySaveRefuses(device, ENOTSUP);
    EXPECT_TRUE(std::filesystem::is_character_file(device));
}

// A save past the process's file-size limit, in a child process: without the signal ignored the
// limit ends the process.
TEST(FileIO, ASavePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
    CTemporaryFolder folder;
    const auto path = folder.GetPath() / "a.dat";
    ASSERT_TRUE(Save(path, Bytes{7}));
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{1000, 1000};
        LetOversizeWritesFail();
        std::string error;
        const bool refused = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                             !SaveFileAtomically(path, Bytes(5000, 1), error) && Read(path) == Bytes{7};
        ::_exit(refused ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Links in a ring lead to no file, and a link into a folder that does not exist leads where
// nothing can be made: each save is refused with the cause, and every link stays as it was.
TEST(FileIO, ASaveThroughLinksThatLeadToNoPossibleFileIsRefusedAndKeepsTheLinks) {
    CTemporaryFolder scratch;
    const std::filesystem::path folder = scratch.GetPath();
    std::filesystem::create_symlink("ring2.dat", folder / "ring1.dat");
    std::filesystem::create_symlink("ring1.dat", folder / "ring2.dat");
    std::filesystem::create_symlink(folder / "borte" / "a.dat", folder / "borte.dat");
    const std::pair<const char*, int> cases[] = {{"ring1.dat", ELOOP}, {"borte.dat", ENOENT}};
    CManualClock clock;
    for (const auto& [name, cause] : cases) {
        SCOPED_TRACE(name);
        const CNodeIdentity before = IdentityOf(folder / name);
        std::string error;
        errno = 0;
        EXPECT_FALSE(SaveFileAtomically(folder / name, Bytes{1}, error));
        EXPECT_EQ(errno, cause);
        EXPECT_FALSE(error.empty());
        errno = 0;
        EXPECT_FALSE(SaveFileWithRetry(folder / name, Bytes{1}, clock, error));
        EXPECT_EQ(errno, cause);
        EXPECT_EQ(IdentityOf(folder / name), before);
    }
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"borte.dat", "ring1.dat", "ring2.dat"}));
}

// The hidden files that interrupted saves of the same file left beside it go with the next save,
// unless a save holds them; those of other files, and names of other shapes, stay.
TEST(FileIO, ASaveRemovesTheHiddenFilesOfInterruptedSavesOfItsFile) {
    CTemporaryFolder folder;
    const auto path = folder.GetPath() / "aar.tvo";
    const char* left[] = {".aar.tvo.k3Jd9Q", ".aar.tvo.Zz0000", ".aar.tvo.held00", ".b.tvo.k3Jd9Q",
                          ".aar.tvo.k3Jd9", "aar.tvo.k3Jd9Q", ".aar.tvo.k3-d9Q"};
    for (const char* name : left) {
        ASSERT_TRUE(Save(folder.GetPath() / name, Bytes{9}));
    }
    CFileLock saving;
    std::string error;
    ASSERT_EQ(saving.TryLock(folder.GetPath() / ".aar.tvo.held00", CFileLock::Mode::Exclusive, error),
              CFileLock::Result::Locked);
    ASSERT_TRUE(Save(path, Bytes{1, 2}));
    EXPECT_EQ(Names(folder.GetPath()), (std::vector<std::string>{".aar.tvo.held00", ".aar.tvo.k3-d9Q",
                                                                 ".aar.tvo.k3Jd9", ".b.tvo.k3Jd9Q", "aar.tvo",
                                                                 "aar.tvo.k3Jd9Q"}));
    EXPECT_EQ(Read(path), (Bytes{1, 2}));
}

// A name as long as the folder takes leaves no room for the hidden file's eight more bytes: its
// name is cut short in the hidden file, which the save still makes, and the next save of the
// file still recognises and removes when an interrupted save left it; so for another file of a
// given extension (a project file).
TEST(FileIO, FilesWithNamesAsLongAsTheFolderTakesAreSavedAndTheirLeftoversRemoved) {
    CTemporaryFolder folder;
    ASSERT_EQ(LongestNameIn(folder.GetPath()), 255u);
    for (const std::size_t bytes : {237u, 240u, 247u, 248u, 250u, 255u}) {
        SCOPED_TRACE(bytes);
        std::string name;
        while (name.size() + 6 <= bytes - 4) {
            name += "æøå";
        }
        name += std::string(bytes - 4 - name.size(), 'x') + ".tvi";
        ASSERT_EQ(name.size(), bytes);
        const auto path = folder.GetPath() / name;
        std::filesystem::path left;
        const int interrupted = CreateSiblingFile(path, left);
        ASSERT_GE(interrupted, 0) << std::strerror(errno);
        ::close(interrupted);
        EXPECT_LE(left.filename().string().size(), 255u);
        const auto other = folder.GetPath() / (std::string(bytes - 4, 'y') + ".tvi");
        std::filesystem::path otherLeft;
        const int otherInterrupted = CreateSiblingFile(other, otherLeft);
        ASSERT_GE(otherInterrupted, 0);
        ::close(otherInterrupted);

        ASSERT_TRUE(Save(path, Bytes{1}));
        ASSERT_TRUE(Save(path, Bytes{2, 3}));
        EXPECT_EQ(Read(path), (Bytes{2, 3}));
        EXPECT_FALSE(std::filesystem::exists(left));
        EXPECT_TRUE(std::filesystem::exists(otherLeft));
        RemoveAbandonedSiblings(path, ".tvi");
        EXPECT_FALSE(std::filesystem::exists(otherLeft));
        EXPECT_EQ(Names(folder.GetPath()), std::vector<std::string>{name});
        std::filesystem::remove(path);
    }
}

// Cut at the end of a character, the stem first so that the extension stays.
TEST(FileIO, ANameIsCutShortAtTheEndOfACharacterKeepingItsExtension) {
    struct Case {
        const char* name;
        std::size_t maxBytes;
        const char* cut;
    };
    const Case cases[] = {
        {"hus.tvi", 7, "hus.tvi"},
        {"huset.tvi", 7, "hus.tvi"},
        {"hæ.tvi", 6, "h.tvi"},          // "æ" takes two bytes: it goes whole
        {"blåbær", 3, "bl"},             // no extension: the end goes
        {"a.lang-endelse", 6, "a.lang"}, // the extension would leave no room for the stem
        {".skjult", 4, ".skj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenedName(c.name, c.maxBytes), c.cut);
    }
}

// A disk without room for the new file: the save fails with the cause in errno, the old file
// stays and no hidden file is left.
TEST(FileIO, AFullDiskFailsTheSaveAndSaysSo) {
    CTemporaryFolder folder;
    const auto disk = folder.GetPath() / "disk";
    std::filesystem::create_directory(disk);
    const std::optional<bool> held = RunOnSmallDisk(disk, 64 * 1024, [&disk] {
        const auto path = disk / "a.dat";
        if (!Save(path, Bytes{7})) {
            return false;
        }
        std::string error;
        const bool refused = !SaveFileAtomically(path, Bytes(256 * 1024, 1), error);
        const bool full = IsDiskFullError(errno);
        return refused && full && Read(path) == Bytes{7} && Names(disk) == std::vector<std::string>{"a.dat"};
    });
    if (!held) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_TRUE(*held);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
