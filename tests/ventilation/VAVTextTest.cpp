// The variable-air-volume element's clipboard text: its lines, a paste that gives the inputs
// back, and texts the paste refuses.
#include "VavTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

std::pair<bool, CVAV*> Paste(CVavFixture& f, const std::string& text) {
    CVAV& vav = CVAV::Create(&f.document, f.zone, -1);
    std::string_view rest = text;
    const bool read = vav.ReadText(rest);
    return {read, &vav};
}

} // namespace

// 155 lines of its own; 07:00-17:00 gives 28 zeros, 40 ones and 28 zeros in lines 11 to 106, and
// line 107 stands for a slot the element does not keep.
TEST(VAVText, LinesOfTheElement) {
    CVavFixture f;
    f.Edit([](CVavValues& v) { FillSchedule(v.operatingSchedule, 7.0f, 17.0f); });
    std::string text;
    f.vav.WriteText(text);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 155u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
              (std::vector<std::string>{"0", "1", "800.0", "23.0", "10.00", "7.00", "3.00", "3.00", "2.00",
                                        "1.50"}));
    const auto count = [&lines](std::size_t first, std::size_t last, const char* value) {
        return std::count(lines.begin() + static_cast<std::ptrdiff_t>(first),
                          lines.begin() + static_cast<std::ptrdiff_t>(last), std::string(value));
    };
    EXPECT_EQ(count(10, 38, "0"), 28);
    EXPECT_EQ(count(38, 78, "1"), 40);
    EXPECT_EQ(count(78, 106, "0"), 28);
    EXPECT_EQ(lines[106], "0");
    EXPECT_EQ(lines[107], "19.0");
    EXPECT_EQ(lines[146], "0"); // heat pump present
    EXPECT_EQ(lines[147], "-10.0");
    EXPECT_EQ(Lines(f.vav.GetClipboardText()).back(), "0"); // no children
}

// The contamination risk is not in the text: a pasted element keeps the one of a new element.
TEST(VAVText, PasteGivesTheInputsBack) {
    CVavFixture f;
    FillInputs(f);
    const auto [read, pasted] = Paste(f, PastedPart(f.vav));
    ASSERT_TRUE(read);
    EXPECT_EQ(pasted->GetValues(), f.vav.GetValues());
    EXPECT_EQ(pasted->GetHeatPump(), f.vav.GetHeatPump());
    EXPECT_EQ(pasted->GetContaminationRisk(), 0);
    EXPECT_EQ(pasted->GetComment(), "første\nandre");
}

// A text that ends early, holds a line that is no number, a choice out of its range or children
// is refused, and the element keeps what it had.
TEST(VAVText, PasteRefusesDamagedTexts) {
    struct Case {
        const char* name;
        std::size_t line; // of the element's own lines, after name, comment and measure key
        const char* text; // null: the text ends before the line
    };
    const Case cases[] = {
        {"ends early", 120, nullptr}, {"no number", 4, "x"},  {"summer month", 110, "12"},
        {"fan position", 128, "2"},   {"children", 155, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        std::vector<std::string> lines = Lines(PastedPart(f.vav));
        const std::size_t at = 3 + c.line;
        ASSERT_LT(at, lines.size());
        if (c.text == nullptr) {
            lines.resize(at);
        } else {
            lines[at] = c.text;
        }
        const auto [read, pasted] = Paste(f, Join(lines));
        EXPECT_FALSE(read);
        EXPECT_EQ(pasted->GetValues(), f.vav.GetValues());
    }
}

// A zone copied with its element pastes the element through the maker of its type code.
TEST(VAVText, ZonePasteMakesTheElement) {
    CVavFixture f;
    f.Edit([](CVavValues& v) { v.maxAirflow = 12.5f; });
    const std::string text = PastedPart(f.zone);
    CZone& pasted = CZone::Create(&f.document, f.project, -1);
    std::string_view rest = text;
    ASSERT_TRUE(pasted.ReadText(rest));
    ASSERT_EQ(pasted.GetChildren().size(), 1u);
    const auto* vav = dynamic_cast<const CVAV*>(pasted.GetChildren().front().get());
    ASSERT_NE(vav, nullptr);
    EXPECT_EQ(vav->GetValues(), f.vav.GetValues());
}

} // namespace TERVAK_TEST_UNIT
