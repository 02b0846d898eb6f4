// Which characters Unicode counts as numbers and which as letters: the tables the number rule
// reads, checked at their edges and across scripts.
#include "ui/UnicodeCategories.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks both tables for each character, so that one wrongly found in the other table fails as
// well.
TEST(UnicodeCategories, KnowsEveryScriptsDigitsAndLettersAndNeitherForSigns) {
    struct Case {
        char32_t c;
        bool number;
        bool letter;
    };
    // The slash and the colon stand directly before 0 and after 9, so a range one too wide is
    // caught. The multiplication sign lies among the accented Latin letters and must be left out.
    // Superscripts, fractions and Roman numerals count as numbers, not only decimal digits, and
    // the last entries lie above 16 bits.
    const Case cases[] = {
        {U'0', true, false},  {U'9', true, false},          {U'/', false, false},
        {U':', false, false}, {U'a', false, true},          {U'Z', false, true},
        {U'²', true, false},  {U'½', true, false},          {U'¾', true, false},
        {U'¿', false, false}, {U'À', false, true},          {U'æ', false, true},
        {U'×', false, false}, {U'µ', false, true},          {U'٠', true, false},
        {U'٩', true, false},  {U'٫', false, false},         {U'ا', false, true},
        {U'२', true, false},  {U'क', false, true},          {U'⅓', true, false},
        {U'Ⅻ', true, false},  {U'①', true, false},          {U'°', false, false},
        {U'Ω', false, true},  {U'€', false, false},         {U'\u202F', false, false},
        {U'０', true, false}, {U'Ａ', false, true},         {U'𝟐', true, false},
        {U'𝐀', false, true},  {U'\U0001FBF9', true, false}, {U'\U0010FFFF', false, false},
    };
    for (const Case& c : cases) {
        // Names the code point in hexadecimal, such as U+b2 for the superscript two, since some of
        // these characters are hard to tell apart in print.
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.c));
        EXPECT_EQ(IsUnicodeNumber(c.c), c.number);
        EXPECT_EQ(IsUnicodeLetter(c.c), c.letter);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
