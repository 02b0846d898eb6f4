// Starting programs with an argument vector and no shell; ended children are collected.
#include "platform/RecordingProcessLauncher.h"
#include "platform/SpawnProcessLauncher.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

using std::chrono::milliseconds;

// Polls `done` for up to five seconds.
template <class Condition> bool WaitFor(Condition done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return done();
}

// Process ids of the children of this (single-threaded) test process.
std::vector<pid_t> Children() {
    std::ifstream in("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; in >> child;) {
        children.push_back(child);
    }
    return children;
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie), or '\0' when the process is gone.
char ProcessState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line) || line.rfind(')') == std::string::npos ||
        line.rfind(')') + 2 >= line.size()) {
        return '\0';
    }
    return line[line.rfind(')') + 2];
}

TEST(SpawnProcessLauncher, PassesEveryArgumentAsItStands) {
    CTemporaryFolder folder;
    const std::filesystem::path name = folder.GetPath() / "it's a \"name\" $HOME; `true` | & *";
    CSpawnProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch("touch", {name.string()}));
    EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(name); }));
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
    ASSERT_TRUE(Children().empty()) << "the test expects to start with no children";
    auto launcher = std::make_unique<CSpawnProcessLauncher>();
    ASSERT_TRUE(launcher->Launch("/bin/true", {}));
    std::vector<pid_t> children;
    ASSERT_TRUE(WaitFor([&] {
        children = Children();
        return children.size() == 1 && ProcessState(children[0]) == 'Z';
    }));
    ASSERT_TRUE(launcher->Launch("/bin/sleep", {"0.1"}));
    EXPECT_EQ(ProcessState(children[0]), '\0') << "the ended child was collected by the next launch";
    ASSERT_TRUE(WaitFor([&] {
        children = Children();
        return children.size() == 1 && ProcessState(children[0]) == 'Z';
    }));
    launcher.reset();
    EXPECT_EQ(ProcessState(children[0]), '\0') << "the destructor collected it";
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
