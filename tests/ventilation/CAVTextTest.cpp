// The constant-air-volume element's clipboard text: its lines, a paste that gives the inputs back
// within their formats, and texts the paste refuses.
#include "CavTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// `text` pasted into a new element of the fixture's zone: the result and the element.
std::pair<bool, CCAV*> Paste(CCavFixture& f, const std::string& text) {
    CCAV& cav = CCAV::Create(&f.document, f.zone, -1);
    std::string_view rest = text;
    const bool read = cav.ReadText(rest);
    return {read, &cav};
}

} // namespace

// 164 lines of its own; the 97th schedule line stands for a slot it does not keep; the heat pump's
// room-heating flag comes before its tap-water flag.
TEST(CAVText, LinesOfTheElement) {
    CCavFixture f;
    std::string text;
    f.cav.WriteText(text);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 164u);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "10.00");
    EXPECT_EQ(lines[9], "0");   // schedule slot 0 (00:00)
    EXPECT_EQ(lines[33], "1");  // slot 24 (06:00)
    EXPECT_EQ(lines[105], "0"); // the 97th slot
    EXPECT_EQ(lines[106], "0"); // constant supply temperature
    EXPECT_EQ(lines[107], "19.0");
    EXPECT_EQ(lines[155], "0"); // heat pump present
    EXPECT_EQ(lines[156], "-10.0");
    EXPECT_EQ(Lines(f.cav.GetClipboardText()).back(), "0"); // no children

    FillInputs(f); // its heat pump covers room heating and the heating coil, not tap water
    text.clear();
    f.cav.WriteText(text);
    const std::vector<std::string> filled = Lines(text);
    ASSERT_EQ(filled.size(), 164u);
    EXPECT_EQ(std::vector<std::string>(filled.end() - 3, filled.end()),
              (std::vector<std::string>{"1", "0", "1"}));
}

// The contamination risk is not in the text: a pasted element keeps the one of a new element.
TEST(CAVText, PasteGivesTheInputsBack) {
    CCavFixture f;
    FillInputs(f);
    f.Edit([](CCavValues& v) {
        v.summerSupplyTempOn = 1;
        v.lastSummerMonth = 9;
        v.coolingCoilCap = 33.5f;
    });
    const auto [read, pasted] = Paste(f, PastedPart(f.cav));
    ASSERT_TRUE(read);
    EXPECT_EQ(pasted->GetValues(), f.cav.GetValues());
    EXPECT_EQ(pasted->GetHeatPump(), f.cav.GetHeatPump());
    EXPECT_EQ(pasted->GetContaminationRisk(), 0);
    EXPECT_EQ(pasted->GetComment(), "første\nandre");
}

// The text's formats round: "%.1f" of the moisture efficiency and the coil capacity.
TEST(CAVText, PasteRoundsToTheTextsFormats) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.humidityEfficiency = 0.65f;
        v.heatingCoilCap = 33.33f;
    });
    const auto [read, pasted] = Paste(f, PastedPart(f.cav));
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(pasted->GetValues().humidityEfficiency, 0.6f);
    EXPECT_FLOAT_EQ(pasted->GetValues().heatingCoilCap, 33.3f);
}

// A text that ends early, holds a line that is no number, a choice out of its range or children
// is refused, and the element keeps what it had.
TEST(CAVText, PasteRefusesDamagedTexts) {
    struct Case {
        const char* name;
        std::size_t line; // of the element's own lines, after name, comment and measure key
        const char* text; // null: the text ends before the line
    };
    const Case cases[] = {
        {"ends early", 120, nullptr}, {"no number", 20, "x"},         {"type", 0, "3"},
        {"summer month", 110, "12"},  {"operating month", 135, "-1"}, {"fan position", 132, "2"},
        {"children", 164, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        std::vector<std::string> lines = Lines(PastedPart(f.cav));
        const std::size_t at = 3 + c.line;
        ASSERT_LT(at, lines.size());
        if (c.text == nullptr) {
            lines.resize(at);
        } else {
            lines[at] = c.text;
        }
        const auto [read, pasted] = Paste(f, Join(lines));
        EXPECT_FALSE(read);
        EXPECT_EQ(pasted->GetValues(), f.cav.GetValues());
    }
}

// A zone copied with its element pastes the element through the maker of its type code.
TEST(CAVText, ZonePasteMakesTheElement) {
    CCavFixture f;
    f.Edit([](CCavValues& v) { v.extractAirOn = 12.5f; });
    const std::string text = PastedPart(f.zone);
    CZone& pasted = CZone::Create(&f.document, f.project, -1);
    std::string_view rest = text;
    ASSERT_TRUE(pasted.ReadText(rest));
    ASSERT_EQ(pasted.GetChildren().size(), 1u);
    const auto* cav = dynamic_cast<const CCAV*>(pasted.GetChildren().front().get());
    ASSERT_NE(cav, nullptr);
    EXPECT_EQ(cav->GetValues(), f.cav.GetValues());
    EXPECT_EQ(cav->GetNameText(), "Aggregat");
}

} // namespace TERVAK_TEST_UNIT
