// The one rule by which a typed text, or a file's value, is taken as a number: one number with a
// unit or a word after it is taken; a second number after it refuses the text.
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(NumberText, TakesOneNumberWithAUnitAndRefusesOneFollowedByAnother) {
    using enum NumberTextKind;
    struct Case {
        const char* text;
        NumberTextKind kind;
        double value = 0;
        bool followedByText = false;
    };
    const Case cases[] = {
        {"12,5", One, 12.5},
        {" \t12.5 \r\n", One, 12.5},
        {"12,5 m2", One, 12.5, true},
        {"12,5 m²", One, 12.5, true},
        {"0,18 W/m2K", One, 0.18, true},
        {"-0,5", One, -0.5},
        {"+3", One, 3},
        {"1e3", One, 1000},
        {"1,5E-1", One, 0.15},
        {",5", One, 0.5},
        {"5.", One, 5},
        {"12,5.", One, 12.5, true},
        {"5 -", One, 5, true},
        {"1e", One, 1, true},
        {"7 %", One, 7, true},
        {"\u00A07", One, 7},
        {"1 200", Several},
        {"1\u00A0200", Several}, // a no-break space between thousands, as spreadsheets copy it
        {"1\u202F200", Several},
        {"1.200,5", Several},
        {"1,200.5", Several},
        {"2,5,1", Several},
        {"12,5,0", Several},
        {"2, 5", Several},
        {"1/2", Several},
        {"5-7", Several},
        {"5 - 7", Several},
        {"1 200 m²", Several},
        {"", None},
        {"   ", None},
        {"-", None},
        {".", None},
        {"abc", None},
        {"m2 12", None},
        {"0x10", Several},
        {"2 × 3", Several},
        {"12,5 xyz", One, 12.5, true},
        {"inf", None},
        {"nan", None},
        // Any digit before a letter is a second number, whatever stands between.
        {"1'200", Several},
        {"1_5", Several},
        {"8'2", Several},
        {"1\u2007200", Several}, // figure space
        {"1\u2009200", Several}, // thin space
        {"1\u3000200", Several}, // ideographic space
        {"1\u200B200", Several}, // zero-width space
        {"5 # 3", Several},
        {"5 ° 3", Several},
        {"100 x 2", Several},
        {"5 \xFF 3", Several}, // a byte that is no character hides no digit either
        {"2\uFF13", Several},  // a full-width digit
        {"20 °C", One, 20, true},
        {"12,5 m2", One, 12.5, true},
        {"3 Ω2", One, 3, true},
        {"4 æ1", One, 4, true},
        {"2 xyz 3", One, 2, true},
        {"\u30007\u3000", One, 7},
        {"\u20077", One, 7},
        // Every character Unicode counts as a number is a digit after the number.
        {"1½", Several},
        {"1⅓", Several},
        {"3 ½ m", Several},
        {"1 ٢٠٠", Several}, // Arabic-Indic digits
        {"1 २००", Several}, // Devanagari digits
        {"1٫5", Several},   // an Arabic decimal separator before an Arabic-Indic digit
        {"1 𝟐", Several},   // a mathematical bold digit
        {"1 ①", Several},
        {"5 Ⅱ", Several},
        {"2X3", Several},
        {"5 ²", Several},
        {"5²", Several},
        {"5 m²", One, 5, true},
        {"٣", None}, // another script's digits alone are no number here
        {"½", None},
        {"\u202F5", One, 5},
        {"5\u202F", One, 5},
        {"5,-", One, 5, true}, // a sign after the number is no second number
        {"5-", One, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CNumberText read = ReadNumberText(c.text);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_DOUBLE_EQ(read.value, c.value);
        EXPECT_EQ(read.followedByText, c.followedByText);
    }
}

TEST(NumberText, ANumberBeyondWhatAFloatOrADoubleHoldsIsNone) {
    EXPECT_EQ(ReadNumberText("1e999").kind, NumberTextKind::One);
    EXPECT_EQ(ReadOneNumber("1e999"), std::nullopt);
    EXPECT_EQ(ReadOneNumber("1e39"), 1e39);
    EXPECT_EQ(ReadOneFloat("1e39"), std::nullopt);
    EXPECT_EQ(ReadOneFloat("-1e39"), std::nullopt);
    EXPECT_EQ(ReadOneFloat("1e-50"), 0.0f);
    EXPECT_EQ(ReadOneFloat("0,1 m"), 0.1f);
}

// Whole-number fields refuse a fraction rather than cut it, and read their digits exactly.
TEST(NumberText, AWholeNumberHoldsNoFraction) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"42", 42},
        {" -7 stk", -7},
        {"2,0", 2},
        {"2.00", 2},
        {"1e3", 1000},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9007199254740993", 9007199254740993}, // past the doubles' whole numbers
        {"9223372036854775808", std::nullopt},
        {"1e19", std::nullopt},
        {"2,5", std::nullopt},
        {"1,9", std::nullopt},
        {"-0,5", std::nullopt},
        {"1 200", std::nullopt},
        {"12 34", std::nullopt},
        {"x", std::nullopt},
        {"9007199254740993,5", std::nullopt}, // a fraction a double would round away
        {"4503599627370495,5", std::nullopt},
        {"1,0000000000000000001", std::nullopt},
        {"2,5e1", 25},
        {"25e-1", std::nullopt},
        {"250e-1", 25},
        {"0,0e5", 0},
        {"1e-400", std::nullopt},
        {"0000000000000000000000042", 42},
        {"1e999999999999999999999", std::nullopt},
        {"1'200", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadOneInteger(c.text), c.value);
    }
}

// A whole-number field tells a fraction from a value too large, by the digits as written.
TEST(NumberText, AFractionIsSeenInTheDigitsAsWritten) {
    struct Case {
        const char* text;
        bool fraction;
    };
    const Case cases[] = {
        {"2,5", true},    {"9007199254740993,5", true},
        {"25e-1", true},  {"1e-400", true},
        {"2,0", false},   {"2,5e1", false},
        {"1e999", false}, {"99999999999999999999", false},
        {"abc", false},   {"1 200,5", false},
        {"-0,0", false},  {"0,5 m", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HoldsFraction(c.text), c.fraction);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
