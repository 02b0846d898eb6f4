// The window airing's clipboard text: its lines, a paste that gives the inputs back, values the
// paste brings into their ranges, and texts it refuses.
#include "WindowAiringTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace airing_test;

namespace {

// Name, comment and measure key come before the element's own lines.
constexpr std::size_t kBaseLines = 3;
constexpr std::size_t kOwnLines = 119;

// The text after the type line, as the paste hands it to the new element.
std::string PastedPart(CInputPage& element) {
    const std::string text = element.GetClipboardText();
    return text.substr(text.find('\n') + 1);
}

// `text` pasted into a new element of the fixture's zone: the result and the element.
std::pair<bool, CWindowAiring*> Paste(CAiringFixture& f, const std::string& text) {
    CWindowAiring& airing = CWindowAiring::Create(&f.document, f.zone, -1);
    std::string_view rest = text;
    const bool read = airing.ReadText(rest);
    return {read, &airing};
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// The pasted part of the fixture's element with own line `line` replaced by `text`, or cut
// before it when `text` is null.
std::string Changed(CAiringFixture& f, std::size_t line, const char* text) {
    std::vector<std::string> lines = Lines(PastedPart(f.airing));
    const std::size_t at = kBaseLines + line;
    if (text == nullptr) {
        lines.resize(at);
    } else {
        lines.at(at) = text;
    }
    return Join(lines);
}

} // namespace

// Number, opening, hinge, mode, 97 flags (the last is no slot of the day), the shares, the
// months and the temperatures; then the base's child count.
TEST(WindowAiringText, LinesOfTheElement) {
    CAiringFixture f;
    FillInputs(f);
    std::string text;
    f.airing.WriteText(text);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), kOwnLines);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"3", "0.75", "1.25", "1", "45.50", "2"}));
    EXPECT_EQ(lines[6], "1");   // 00:00
    EXPECT_EQ(lines[30], "0");  // 06:00
    EXPECT_EQ(lines[101], "1"); // 23:45
    EXPECT_EQ(lines[102], "0"); // the 97th entry
    EXPECT_EQ(lines[103], "1.5");
    EXPECT_EQ(lines[114], "12.0");
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"9", "1", "25.5", "22.5"}));
    EXPECT_EQ(Lines(f.airing.GetClipboardText()).back(), "0");
}

TEST(WindowAiringText, PasteGivesTheInputsBack) {
    CAiringFixture f;
    FillInputs(f);
    const auto [read, pasted] = Paste(f, PastedPart(f.airing));
    ASSERT_TRUE(read);
    EXPECT_EQ(pasted->GetValues(), f.airing.GetValues());
    EXPECT_EQ(pasted->GetComment(), "første\nandre");
}

// A month outside 0–11 is January, an unknown mode the monthly share; the numbers come into the
// ranges project XML reads.
TEST(WindowAiringText, PasteBringsValuesIntoTheirRanges) {
    struct Case {
        std::size_t line;
        const char* text;
        bool (*check)(const CWindowAiringValues&);
    };
    const Case cases[] = {
        {0, "5000", [](const CWindowAiringValues& v) { return v.number == 1000; }},
        {1, "-1", [](const CWindowAiringValues& v) { return v.openingArea == 0.0f; }},
        {2, "-0.5", [](const CWindowAiringValues& v) { return v.openingHeight == 0.0f; }},
        {4, "120", [](const CWindowAiringValues& v) { return v.openingAngle == 90.0f; }},
        {5, "3", [](const CWindowAiringValues& v) { return v.inputMode == AiringMode::kFrequency; }},
        {5, "-1", [](const CWindowAiringValues& v) { return v.inputMode == AiringMode::kFrequency; }},
        {103, "150", [](const CWindowAiringValues& v) { return v.monthlyShare[0] == 100.0f; }},
        {115, "12", [](const CWindowAiringValues& v) { return v.firstMonth == 0; }},
        {116, "-3", [](const CWindowAiringValues& v) { return v.lastMonth == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.text);
        CAiringFixture f;
        FillInputs(f);
        const auto [read, pasted] = Paste(f, Changed(f, c.line, c.text));
        ASSERT_TRUE(read);
        EXPECT_TRUE(c.check(pasted->GetValues()));
    }
}

// A text that ends early, holds a line that is no number or a child is refused, and the element
// keeps what it had.
TEST(WindowAiringText, PasteRefusesDamagedTexts) {
    struct Case {
        const char* name;
        std::size_t line;
        const char* text; // null: the text ends before the line
    };
    const Case cases[] = {
        {"ends early", 60, nullptr},
        {"no number", 1, "bred"},
        {"not finite", 117, "inf"},
        {"children", 119, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAiringFixture f;
        FillInputs(f);
        const auto [read, pasted] = Paste(f, Changed(f, c.line, c.text));
        EXPECT_FALSE(read);
        EXPECT_EQ(pasted->GetValues(), CWindowAiring().GetValues());
    }
}

// A zone copied with its element pastes the element through the maker of its type code.
TEST(WindowAiringText, ZonePasteMakesTheElement) {
    CAiringFixture f;
    CZone& copied = CZone::Create(&f.document, f.project, "Andre", 20.0f, 50.0f);
    CWindowAiring& airing = CWindowAiring::Create(&f.document, copied, -1);
    airing.SetValues(f.airing.GetValues());
    airing.SetName("Lufting");
    const std::string text = PastedPart(copied);
    CZone& pasted = CZone::Create(&f.document, f.project, -1);
    std::string_view rest = text;
    ASSERT_TRUE(pasted.ReadText(rest));
    ASSERT_EQ(pasted.GetChildren().size(), 1u);
    const auto* read = dynamic_cast<const CWindowAiring*>(pasted.GetChildren().front().get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetValues(), airing.GetValues());
    EXPECT_EQ(read->GetNameText(), "Lufting");
}

} // namespace TERVAK_TEST_UNIT
