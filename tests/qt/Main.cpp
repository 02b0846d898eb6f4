// tests/qt/Main.cpp: the Qt tests' entry: the application object exists before the first test.
#include "qt/QtApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS(); // listing needs no display
    }
    CQtApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
