// What the conflict question says of two items of one name: each value that differs, named as the
// item's dialog names it, the file's value against the database's, each as exact as a float is.
#include "reference/ItemDifferences.h"

#include "reference/Construction.h"
#include "reference/OperatingScheme.h"
#include "reference/Person.h"
#include "reference/WindowFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// Compares the lines that describe how two items of one name differ with literal Norwegian text.
// Each case builds an item, copies it, changes the original and passes that first, as the file's
// side, with the unchanged copy as the database's. The copy keeps the class's defaults, so the
// database values in the expected lines are those defaults, and a new default breaks these cases.
template <class Item> std::vector<std::string> Differences(const std::function<void(Item&)>& change) {
    Item project;
    project.SetName("Element");
    Item installed = project;
    change(project);
    return DescribeDifferences(project, installed);
}

TEST(ItemDifferences, EachDifferingValueIsNamedWithBothValues) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        Lines lines;
        Lines expected;
    };
    const Case cases[] = {
        {"nothing but the protected flag",
         Differences<CWindowFrame>([](CWindowFrame& item) { item.SetProtected(1); }), Lines{}},
        {"a U-value", Differences<CConstruction>([](CConstruction& item) { item.SetUValue(0.137f); }),
         Lines{"U-verdi: 0,137 i filen, 0,25 i databasen"}},
        {"the second of two values",
         Differences<CWindowFrame>([](CWindowFrame& item) { item.SetEdgePsi(0.0549f); }),
         Lines{"Kuldebro: 0,0549 i filen, 0,2 i databasen"}},
        {"a winter value of a person", Differences<CPerson>([](CPerson& item) {
             CPersonValues winter = item.GetWinter();
             winter.activity = 1.2f;
             item.SetWinter(winter);
         }),
         Lines{"Vinter, Aktivitet [met]: 1,2 i filen, 1 i databasen"}},
        {"operating days", Differences<COperatingScheme>([](COperatingScheme& item) {
             // Bit n stands for day n + 1: 0b1100000 has bits 5 and 6 set and reads as days 6 and
             // 7.
             item.SetMonthMask(0, 0b1100000U);
             item.SetMonthMask(1, 1U << 30); // past February's last day: no day
         }),
         Lines{"Helge/feiredager, januar: 6, 7 i filen, ingen i databasen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole vectors are compared, so a surplus line, such as one for February in the last
        // case, fails as well as a wrong one.
        EXPECT_EQ(c.lines, c.expected);
    }
}

TEST(ItemDifferences, TwoFloatsThatDifferNeverReadAlike) {
    // The second value is the next float above 0.14f, so rounding to a few decimals would print
    // both as 0,14.
    const float values[] = {0.14f, std::nextafter(0.14f, 1.0f), 1.0e-7f, 123456.7f, -0.5f};
    EXPECT_EQ(ItemValueText(values[0]), "0,14");
    EXPECT_NE(ItemValueText(values[1]), ItemValueText(values[0]));
    EXPECT_EQ(ItemValueText(values[2]), "1e-07");
    EXPECT_EQ(ItemValueText(values[3]), "123456,7");
    EXPECT_EQ(ItemValueText(values[4]), "-0,5");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
