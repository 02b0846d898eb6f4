// What a field's text that is not the one number it must hold is told: the text quoted as typed
// and the field named, so that a refusal says what is wrong.
#include "ui/NumberRefusal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(NumberRefusal, QuotesATextThatIsNoNumberOrNoWholeOneAndLeavesANumberToItsRange) {
    struct Case {
        const char* text;
        bool whole;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"1 200", false, "Feil ved inntasting. Verdien '1 200' for \"Areal\" er ikke ett tall"},
        {"1.200,5", false, "Feil ved inntasting. Verdien '1.200,5' for \"Areal\" er ikke ett tall"},
        {"  abc  ", false, "Feil ved inntasting. Verdien 'abc' for \"Areal\" er ikke ett tall"},
        {"", false, "Feil ved inntasting. Verdien '' for \"Areal\" er ikke ett tall"},
        {"2,5", true, "Feil ved inntasting. Verdien '2,5' for \"Areal\" er ikke et helt tall"},
        {"2,5", false, std::nullopt},
        {"12,5 m²", false, std::nullopt},
        {"2,0", true, std::nullopt},
        {"1e999", false, std::nullopt}, // one number: its range says why it is refused
        {"99999999999999999999", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NotANumberMessage(c.text, "Areal", c.whole), c.message);
    }
}

// A file's value may be long and hold any letters: the quote is cut after 40 characters, never
// inside one.
TEST(NumberRefusal, CutsALongQuoteAtACharacter) {
    EXPECT_EQ(QuotedValueText(std::string(39, 'x') + "æøå"), std::string(39, 'x') + "æ…");
    EXPECT_EQ(QuotedValueText(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(QuotedValueText(" \t1 200\r\n"), "1 200");
}

TEST(NumberRefusal, AnImportNamesTheLineTheFieldItsTextAndItsRange) {
    EXPECT_EQ(
        ImportFieldMessage(151, "8'2", "Relativ luftfuktighet [%]", 0, 100, false),
        "En feil oppsto ved lesing av linje 151 i importfilen: Verdien '8'2' for \"Relativ luftfuktighet "
        "[%]\" er ikke ett tall i området 0 - 100");
    EXPECT_EQ(
        ImportFieldMessage(3, "2,5", "Antall vinduer", 1, 10000, true),
        "En feil oppsto ved lesing av linje 3 i importfilen: Verdien '2,5' for \"Antall vinduer\" er ikke et "
        "helt tall i området 1 - 10000");
    EXPECT_EQ(
        ImportFieldMessage(2, "", "Temperatur [°C]", -80, 0.1, false),
        "En feil oppsto ved lesing av linje 2 i importfilen: Verdien '' for \"Temperatur [°C]\" er ikke ett "
        "tall i området -80 - 0,1");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
