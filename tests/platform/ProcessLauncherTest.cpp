// Starting programs with an argument vector and no shell; ended children are collected.
#include "platform/RecordingProcessLauncher.h"
#include "platform/SpawnProcessLauncher.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Process ids of the children of this (single-threaded) test process.
std::set<pid_t> Children() {
    std::ifstream in("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    std::set<pid_t> children;
    for (pid_t child = 0; in >> child;) {
        children.insert(child);
    }
    return children;
}

// Launches `program` and answers the child it started: the one child this process has now that it
// did not have before, whatever earlier tests left. -1 when the launch failed or found no new child.
pid_t LaunchChild(CSpawnProcessLauncher& launcher, const std::filesystem::path& program,
                  const std::vector<std::string>& arguments) {
    const std::set<pid_t> before = Children();
    if (!launcher.Launch(program, arguments)) {
        return -1;
    }
    std::vector<pid_t> started;
    std::ranges::set_difference(Children(), before, std::back_inserter(started));
    return started.size() == 1 ? started.front() : -1;
}

// Waits until `child` has ended, and leaves it to be collected: true when it ended as a child
// of this process that nobody has collected yet.
bool WaitUntilEnded(pid_t child) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) == 0;
}

// Whether `child` is still a child of this process, running or ended and not yet collected.
bool IsUncollectedChild(pid_t child) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

TEST(SpawnProcessLauncher, PassesEveryArgumentAsItStands) {
    CTemporaryFolder folder;
    const std::filesystem::path name = folder.GetPath() / "it's a \"name\" $HOME; `true` | & *";
    CSpawnProcessLauncher launcher;
    const pid_t child = LaunchChild(launcher, "touch", {name.string()});
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitUntilEnded(child));
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

TEST(SpawnProcessLauncher, FailsForAProgramThatCannotBeStarted) {
    CTemporaryFolder folder;
    CSpawnProcessLauncher launcher;
    EXPECT_FALSE(launcher.Launch(folder.GetPath() / "no-such-program", {}));
    EXPECT_FALSE(launcher.Launch("tervak-no-such-program-in-path", {"x"}));
    EXPECT_FALSE(launcher.Launch(folder.GetPath(), {}));
}

TEST(SpawnProcessLauncher, CollectsEndedChildrenSoNoZombieStays) {
    auto launcher = std::make_unique<CSpawnProcessLauncher>();
    const pid_t first = LaunchChild(*launcher, "/bin/true", {});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilEnded(first));
    const pid_t second = LaunchChild(*launcher, "/bin/true", {});
    ASSERT_GT(second, 0);
    EXPECT_FALSE(IsUncollectedChild(first)) << "the ended child was collected by the next launch";
    ASSERT_TRUE(WaitUntilEnded(second));
    launcher.reset();
    EXPECT_FALSE(IsUncollectedChild(second)) << "the destructor collected it";
}

TEST(RecordingProcessLauncher, RecordsEachLaunchAndAnswersAsSet) {
    CRecordingProcessLauncher launcher;
    EXPECT_TRUE(launcher.Launch("tervak-viewer", {"/p/år.tvo"}));
    launcher.SetResult(false);
    EXPECT_FALSE(launcher.Launch("/usr/bin/tervak-viewer", {}));
    ASSERT_EQ(launcher.GetLaunches().size(), 2u);
    EXPECT_EQ(launcher.GetLaunches()[0].program, "tervak-viewer");
    EXPECT_EQ(launcher.GetLaunches()[0].arguments, std::vector<std::string>{"/p/år.tvo"});
    EXPECT_TRUE(launcher.GetLaunches()[1].arguments.empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
