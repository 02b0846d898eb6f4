// tests/qt/Main.cpp: the Qt tests' entry: the application object exists before the first test.
#include "qt/QtApplication.h"

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>
#define TERVAK_CHECKS_LEAKS 1
#endif
#endif

#ifdef TERVAK_CHECKS_LEAKS
namespace {

// Qt lets its worker threads go detached, so that one may still be on its way out after the
// application object is gone; LeakSanitizer, stopping such a thread for its check, now and then
// crashes after every test passed. The check waits until the count of threads has settled.
void CheckLeaksOnceThreadsHaveEnded() {
    const auto threadCount = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator());
    };
    auto count = threadCount();
    for (int steady = 0, polls = 0; steady < 3 && polls < 300; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto now = threadCount();
        steady = now == count ? steady + 1 : 0;
        count = now;
    }
    __lsan_do_leak_check();
}

} // namespace
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS(); // listing needs no display
    }
    int result = 0;
    {
        CQtApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
#ifdef TERVAK_CHECKS_LEAKS
    CheckLeaksOnceThreadsHaveEnded();
#endif
    return result;
}
