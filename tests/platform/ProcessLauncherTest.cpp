// Starting programs with an argument vector and no shell; ended children are collected.
#include "platform/RecordingProcessLauncher.h"
#include "platform/SpawnProcessLauncher.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Process ids of the children of this process's main thread, which launches them.
std::set<pid_t> Children() {
    std::ifstream in("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    std::set<pid_t> children;
    for (pid_t child = 0; in >> child;) {
        children.insert(child);
    }
    return children;
}

// A shell that runs until the file `flag` exists, so that the test tells it when to end.
const std::vector<std::string> kUntilFlag = {"-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done"};

// Launches a shell that runs until `flag` exists and answers its process id: the one child this
// process has now that it did not have before, whatever earlier tests left. -1 when the launch
// failed or found no new child.
pid_t LaunchUntil(CSpawnProcessLauncher& launcher, const std::filesystem::path& flag) {
    const std::set<pid_t> before = Children();
    std::vector<std::string> arguments = kUntilFlag;
    arguments.push_back(flag.string());
    if (!launcher.Launch("sh", arguments)) {
        return -1;
    }
    std::vector<pid_t> started;
    std::ranges::set_difference(Children(), before, std::back_inserter(started));
    return started.size() == 1 ? started.front() : -1;
}

// Whether `child` is still a child of this process, running or ended and not yet collected.
bool IsUncollectedChild(pid_t child) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Whether `holds` became true within ten seconds.
bool Eventually(const std::function<bool()>& holds) {
    for (int i = 0; i < 1000; ++i) {
        if (holds()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return holds();
}

TEST(SpawnProcessLauncher, PassesEveryArgumentAsItStands) {
    CTemporaryFolder folder;
    const std::filesystem::path name = folder.GetPath() / "it's a \"name\" $HOME; `true` | & *";
    CSpawnProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch("touch", {name.string()}));
    ASSERT_TRUE(Eventually([&name] { return std::filesystem::exists(name); }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

TEST(SpawnProcessLauncher, FailsForAProgramThatCannotBeStarted) {
    CTemporaryFolder folder;
    CSpawnProcessLauncher launcher;
    EXPECT_FALSE(launcher.Launch(folder.GetPath() / "no-such-program", {}));
    EXPECT_FALSE(launcher.Launch("tervak-no-such-program-in-path", {"x"}));
    EXPECT_FALSE(launcher.Launch(folder.GetPath(), {}));
}

// A viewer closed while the program sits idle is collected then, without a further launch or the
// program's end; two that end in the other order than they started, each as it ends.
TEST(SpawnProcessLauncher, CollectsEachChildAsItEndsSoNoZombieStays) {
    CTemporaryFolder folder;
    CSpawnProcessLauncher launcher;
    const std::filesystem::path firstFlag = folder.GetPath() / "first";
    const std::filesystem::path secondFlag = folder.GetPath() / "second";
    const pid_t first = LaunchUntil(launcher, firstFlag);
    const pid_t second = LaunchUntil(launcher, secondFlag);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    std::ofstream{secondFlag};
    EXPECT_TRUE(Eventually([second] { return !IsUncollectedChild(second); })) << "the ended child stays a zombie";
    EXPECT_TRUE(IsUncollectedChild(first)) << "the running child is still there";
    std::ofstream{firstFlag};
    EXPECT_TRUE(Eventually([first] { return !IsUncollectedChild(first); })) << "the ended child stays a zombie";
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
