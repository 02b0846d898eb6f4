// Number formatting in the C locale with the decimal comma, format checks and decimal parsing.
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks the helpers that turn numbers into text and text into numbers. FormatDecimalComma and
// FormatNumber take a printf format with one floating conversion and differ in the decimal sign
// they show; IsSingleNumberFormat tells whether a format qualifies. ParseDecimal and ParseInteger
// return no value for text they cannot read as a whole, and NarrowToFloat gives infinity for what
// a float cannot hold.
TEST(Numbers, FormatsWithTheDecimalComma) {
    EXPECT_EQ(FormatDecimalComma("%.1f °C", 21.25), "21,2 °C");
    // 1234.5 lies exactly between two integers and is rounded to the even one.
    EXPECT_EQ(FormatDecimalComma("%.0f kWh", 1234.5), "1234 kWh");
    // The point in the format's own text becomes a comma as well, not just the decimal point.
    EXPECT_EQ(FormatDecimalComma("v.%.2f", 1.5), "v,1,50");
    EXPECT_EQ(FormatNumber("%.3f", 1.5), "1.500");
    EXPECT_EQ(FormatString("%s-%d", "a", 7), "a-7");
    EXPECT_EQ(FormatString("%s", std::string(1000, 'x').c_str()).size(), 1000u);
}

// Only what the format shows decides: a value that rounds to zero has no sign to show.
TEST(Numbers, AValueShownAsZeroHasNoMinusSign) {
    struct Case {
        const char* format;
        double value;
        const char* shown;
    };
    // The digits shown decide: -0.04 with one decimal reads 0,0 and loses its sign, -0.06 reads
    // -0,1 and keeps it. The exponent form keeps it too, as its digits are 1,00. The format
    // without a conversion falls back to the bare number.
    const Case cases[] = {
        {"%.0f kWh", -0.0, "0 kWh"},  {"%.1f kWh/m²", -0.0, "0,0 kWh/m²"},
        {"%.0f", -0.04, "0"},         {"%.1f", -0.04, "0,0"},
        {"%.1f", -0.06, "-0,1"},      {"%.0f kr", -0.6, "-1 kr"},
        {"%.2e", -1e-9, "-1,00e-09"}, {"%g", -0.0, "0"},
        {"%.1f", 0.04, "0,0"},        {"no format", -0.0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatDecimalComma(c.format, c.value), c.shown);
    }
    EXPECT_EQ(FormatNumber("%.1f", -0.04), "0.0");
    // Finding "nan" at position 1 means one character, the sign, precedes it: the rule for zero
    // leaves a negative NaN alone.
    EXPECT_EQ(FormatNumber("%.1f", -std::numeric_limits<double>::quiet_NaN()).find("nan"), 1u);
}

TEST(Numbers, AcceptsOnlyFormatsWithOneFloatingConversion) {
    struct Case {
        const char* format;
        bool single;
    };
    // A doubled percent sign is literal text and does not count as a conversion. "%*f" would take
    // its width from a further argument, and "%.100f" is refused for its precision although it has
    // just one conversion.
    const Case cases[] = {
        {"%.1f", true},   {"%.0f kWh", true}, {"%5.2e %%", true}, {"%-+g", true},
        {"%s", false},    {"%d", false},      {"%.1f %.1f", false}, {"text", false},
        {"%n", false},    {"%.100f", false},  {"%", false},         {"%*f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(IsSingleNumberFormat(c.format), c.single);
    }
    // A refused format is not applied to the value; the plain number is shown instead.
    EXPECT_EQ(FormatNumber("%s", 2.5), "2.5");
}

TEST(Numbers, ParsesDecimalsWithPointOrComma) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // An empty pair of braces means no value. Hexadecimal, inf and nan are refused here although
    // strtod would accept them.
    const Case cases[] = {
        {"1,5", 1.5},   {" -2.25 ", -2.25}, {"+3", 3.0},   {".5", 0.5},        {"5.", 5.0},
        {"1e3", 1000.0}, {"0x10", {}},     {"inf", {}},   {"nan", {}},        {"", {}},
        {"1,5x", {}},   {"-", {}},          {".", {}},     {"1e", {}},         {"--1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecimal(c.text), c.value);
    }
}

TEST(Numbers, ParsesIntegersWithoutOverflow) {
    EXPECT_EQ(ParseInteger(" 42 "), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInteger("4.5"), std::nullopt);
    EXPECT_EQ(ParseInteger(""), std::nullopt);
}

} // namespace

namespace {

TEST(Numbers, NarrowsToFloatWithInfinityBeyondItsRange) {
    EXPECT_EQ(NarrowToFloat(1.5), 1.5f);
    // A plain cast of a double beyond float's range is undefined in C++, so the result must be set
    // explicitly.
    EXPECT_EQ(NarrowToFloat(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(-1e39), -std::numeric_limits<float>::infinity());
    // This is the largest float written as a double; it must stay finite, which fixes the edge of
    // the range.
    EXPECT_EQ(NarrowToFloat(3.4028234663852886e38), std::numeric_limits<float>::max());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
