// Titles and lines fitted to their room: made smaller down to 5 pt, then cut, and kept apart.
#include "results/FittedText.h"
#include "results/ItemView.h"
#include "ui/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// At 100 dpi a font of t tenths of a point is (t × 100 + 360) / 720 units high and half that wide a
// character: 12 pt 17 and 8, 5 pt 7 and 3.
TEST(FittedText, ATextTooWideIsMadeSmallerDownToFivePointsBeforeItIsCut) {
    const std::string title = "Inndata fasader"; // 15 characters
    struct Case {
        const char* what;
        int ownTenthsPt;
        int width;
        int fittedTenthsPt;
        std::string shown;
    };
    const Case cases[] = {
        {"at its own font where it fits", 120, 120, 120, title},
        {"the largest font that fits: 9,7 pt, 6 a character", 120, 100, 97, title},
        {"at 5 pt it would need 45 units: cut there", 120, 44, kSmallestReadableTenthsPt, "Inndata fasad…"},
        {"a font under 5 pt of its own is not made smaller", 40, 44, 40, "Inndata fasad…"},
        {"72 pt made smaller: 29,8 pt, 20 a character", 720, 300, 298, title},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
        const CFittedText fitted = FitText(canvas, CFontSpec{"Arial", c.ownTenthsPt}, title, c.width);
        EXPECT_EQ(fitted.font.heightTenthsPt, c.fittedTenthsPt);
        EXPECT_EQ(fitted.text, c.shown);
        EXPECT_LE(canvas.GetTextExtent(fitted.text).cx, c.width) << "measured in the font it leaves selected";
    }
}

TEST(FittedText, EachTextSharesTheBeginningItHasInCommonWithAnotherThatDiffers) {
    const std::vector<std::string_view> titles = {
        "Inndata fasader sone 1", "Inndata fasader sone 2", "Inndata vinduer", "Inndata vinduer",
        "Månedlige temperaturer", "Månedlige tall",         "Møter",           "Sammendrag"};
    // "Må" and "Mø" share the first byte of their second letter too, but not the letter.
    EXPECT_EQ(SharedBeginnings(titles), (std::vector<std::size_t>{21, 21, 8, 8, 12, 12, 1, 0}));
}

// A hostile file's section of thousands of long titles that share most of their letters is told
// apart in the time of sorting them: each title shares with the next different one beside it.
TEST(FittedText, ThousandsOfLongTitlesAreToldApartQuickly) {
    const std::string common(3000, 'x');
    std::vector<std::string> titles;
    for (int i = 0; i < 2000; ++i) {
        titles.push_back(common + std::to_string(100000 + i) + common);
    }
    titles.push_back(common);
    const std::vector<std::string_view> views(titles.begin(), titles.end());
    const std::vector<std::size_t> shared = SharedBeginnings(views);
    EXPECT_EQ(shared.front(), 3000u + 5) << "\"…100000…\" and \"…100001…\" differ in their sixth figure";
    EXPECT_EQ(shared[1999], 3000u + 5);
    EXPECT_EQ(shared.back(), 3000u) << "a beginning of all the others";
}

// Titles that differ never show the same text: a report's titles that share long beginnings, each
// fitted apart from the others as the page does, in rooms from a whole title down to four letters
// at 5 pt (where three hold no more than "…", a letter and "…", no cut could keep them apart).
TEST(FittedText, TitlesThatDifferNeverShowTheSameText) {
    const std::vector<std::string_view> titles = {
        "Inndata fasader sone 1", "Inndata fasader sone 2",       "Inndata fasader sone 12",
        "Inndata fasader",        "Inndata vinduer sone 1",       "Månedlige temperaturer",
        "Månedlige tall",         "Dokumentasjon av inndata (1)", "Dokumentasjon av inndata (2)"};
    const std::vector<std::size_t> shared = SharedBeginnings(titles);
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (int width = 4 * 3; width <= 120; ++width) {
        SCOPED_TRACE(testing::Message() << width << " units");
        std::set<std::string> shown;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const CFittedText fitted = FitText(canvas, CFontSpec{"Arial", 720}, titles[i], width, shared[i]);
            EXPECT_TRUE(shown.insert(fitted.text).second) << "\"" << fitted.text << "\" twice";
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
