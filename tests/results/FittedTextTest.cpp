// Titles and lines fitted to their room: made smaller down to 5 pt, then cut, and kept apart.
#include "results/FittedText.h"
#include "results/ItemView.h"
#include "ui/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <algorithm>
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
// They differ after a blank, inside a word and where one ends.
TEST(FittedText, TitlesThatDifferNeverShowTheSameText) {
    const std::vector<std::string_view> titles = {
        "Inndata fasader sone 1", "Inndata fasader sone 2",       "Inndata fasader sone 12",
        "Inndata fasader",        "Inndata vinduer sone 1",       "Månedlige temperaturer",
        "Månedlige tall",         "Dokumentasjon av inndata (1)", "Dokumentasjon av inndata (2)",
        "Kontor-1-temperaturer",  "Kontor-1-temperaturer-2",      "Kontor-1-temperaturer-12"};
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

// A text of `size` bytes in a mapping of its own: `fill` over and over, then `end`. Guard() makes
// all of it but its first and last `kept` bytes unreadable: any reading there ends the program.
class CMappedText {
public:
    CMappedText(std::size_t size, std::string_view fill, std::string_view end) : size(size) {
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        bytes = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
        if (bytes == nullptr) {
            return;
        }
        // The fill once, then what is filled copied after itself.
        const std::size_t filled = size - end.size();
        std::size_t done = std::min(fill.size(), filled);
        std::copy_n(fill.begin(), done, bytes);
        for (; done < filled; done *= 2) {
            std::copy_n(bytes, std::min(done, filled - done), bytes + done);
        }
        std::copy(end.begin(), end.end(), bytes + filled);
    }
    ~CMappedText() {
        if (bytes != nullptr) {
            munmap(bytes, size);
        }
    }
    CMappedText(const CMappedText&) = delete;
    CMappedText& operator=(const CMappedText&) = delete;

    bool IsMapped() const { return bytes != nullptr; }
    std::string_view Text() const { return {bytes, size}; }
    bool Guard(std::size_t kept) { return mprotect(bytes + kept, size - 2 * kept, PROT_NONE) == 0; }

private:
    std::size_t size;
    char* bytes = nullptr;
};

// Two titles of 20 MB that differ only in their last letter are told apart by one comparison of
// their beginnings; then each is fitted reading no more of it than a page shows, at its beginning
// and around where it differs: what lies between may not be read. Over blanks the cut shows the
// word in which they differ, without blanks the letter before it.
TEST(FittedText, TitlesOfTwentyMegabytesAreFittedApartReadingOnlyWhatAPageShows) {
    constexpr std::size_t kSize = 20 << 20;
    constexpr std::size_t kKept = 64 << 10; // what a page shows of a text, many times over
    const struct {
        const char* fill;
        const char* end; // and "1" or "2"
        std::string_view shownEnd[2];
    } cases[] = {{"Sone 1 ", " Kontor-", {"…Kontor-1", "…Kontor-2"}}, {"x", "Kontor-", {"x…-1", "x…-2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        CMappedText titles[] = {{kSize, c.fill, std::string(c.end) + "1"},
                                {kSize, c.fill, std::string(c.end) + "2"}};
        ASSERT_TRUE(titles[0].IsMapped() && titles[1].IsMapped());
        const std::string_view texts[] = {titles[0].Text(), titles[1].Text()};
        const std::vector<std::size_t> shared = SharedBeginnings(texts);
        EXPECT_EQ(shared, (std::vector<std::size_t>{kSize - 1, kSize - 1}));
        ASSERT_TRUE(titles[0].Guard(kKept) && titles[1].Guard(kKept));
        CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
        for (int i = 0; i < 2; ++i) {
            const CFittedText fitted = FitText(canvas, CFontSpec{"Arial", 720}, texts[i], 120, shared[i]);
            EXPECT_EQ(fitted.font.heightTenthsPt, kSmallestReadableTenthsPt);
            EXPECT_TRUE(fitted.text.ends_with(c.shownEnd[i])) << fitted.text;
            EXPECT_LE(canvas.GetTextExtent(fitted.text).cx, 120);
        }
    }
}

// An axis title too wide for its room is made smaller down to 5 pt before it is cut; cut, it
// keeps its unit where "…" and the unit fit (at 100 dpi, 5 pt is 3 units a character).
TEST(FittedText, AnAxisTitleIsMadeSmallerBeforeItIsCutAndKeepsItsUnit) {
    const struct {
        int width;
        int fittedTenthsPt;
        std::string shown;
    } cases[] = {
        {80, 100, "Temp. [°C]"}, // 7 a character at 10 pt
        {60, 97, "Temp. [°C]"},  // 6 a character
        {30, 53, "Temp. [°C]"},
        {29, kSmallestReadableTenthsPt, "Tem… [°C]"},
        {18, kSmallestReadableTenthsPt, "… [°C]"},
        {17, kSmallestReadableTenthsPt, "Temp…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
        const CFittedText fitted = FitAxisTitle(canvas, CFontSpec{"Arial", 100}, "Temp. [°C]", c.width);
        EXPECT_EQ(fitted.font.heightTenthsPt, c.fittedTenthsPt);
        EXPECT_EQ(fitted.text, c.shown);
    }
}

// Lines that stand together are drawn at one size, the largest at which the widest of them fits
// its own room; only where one does not fit at 5 pt is it cut, apart from the others.
TEST(FittedText, LinesThatStandTogetherShareTheSizeTheWidestNeeds) {
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const std::vector<std::string_view> lines = {"Sol", "Varighetskurve oppvarming",
                                                 "Varighetskurve kjøling"};
    struct Case {
        const char* what;
        std::vector<int> widths;
        int fittedTenthsPt;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"all fit: 7 a character", {300, 300, 300}, 100, {lines.begin(), lines.end()}},
        {"the widest made smaller: 25 characters of 6", {300, 150, 300}, 97, {lines.begin(), lines.end()}},
        {"a narrower room for a narrower line: 22 of 5", {300, 300, 110}, 82, {lines.begin(), lines.end()}},
        {"cut at 5 pt, apart",
         {300, 36, 36},
         kSmallestReadableTenthsPt,
         {"Sol", "V…oppvarming", "Vari…kjøling"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CFittedLines fitted = FitLines(canvas, CFontSpec{"Arial", 100}, lines, c.widths);
        EXPECT_EQ(fitted.font.heightTenthsPt, c.fittedTenthsPt);
        EXPECT_EQ(fitted.texts, c.shown);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
