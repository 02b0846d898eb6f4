// Starting Qt under a Norwegian environment leaves the numbers in the C locale.
#include "qt/QtApplication.h"

#include "platform/Numbers.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(QtApplication, NumbersStayInTheCLocaleUnderTheNorwegianOne) {
    // The test runs with LC_ALL=nb_NO.UTF-8, and Qt took it for every other category.
    ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "nb_NO.UTF-8")
        << "the nb_NO.UTF-8 locale is missing (scripts/install-deps generates it)";
    ASSERT_STREQ(std::setlocale(LC_COLLATE, nullptr), "nb_NO.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");

    EXPECT_EQ(FormatString("%.2f", 1234.5), "1234.50");
    EXPECT_EQ(FormatDecimalComma("%.1f", 2.25), "2,2");
    EXPECT_EQ(ParseDecimal("0.5"), 0.5);
    EXPECT_EQ(ParseDecimal("0,5"), 0.5);
    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", 0.125);
    EXPECT_STREQ(printed, "0.125");
    EXPECT_EQ(std::strtod("3.75", nullptr), 3.75);
}

TEST(QtApplication, DialogBaseUnitsFollowTheFont) {
    QFont small = QApplication::font();
    small.setPointSize(8);
    QFont large = small;
    large.setPointSize(16);
    const CSize smallUnits = DialogBaseUnits(small);
    const CSize largeUnits = DialogBaseUnits(large);
    EXPECT_GT(smallUnits.cx, 2);
    EXPECT_GT(smallUnits.cy, smallUnits.cx);
    EXPECT_GT(largeUnits.cx, smallUnits.cx);
    EXPECT_GT(largeUnits.cy, smallUnits.cy);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
