// The page header laid out and drawn on every page, with its logos, rules and page numbers.
#include "DrawnTexts.h"
#include "results/Header.h"
#include "results/ItemView.h"
#include "ui/RecordingCanvas.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// At screen scale: rules 3 units, gaps 4; at 100 dpi the program name is 39 units high, the
// report title 17, a body line 14.
class HeaderDraw : public testing::Test {
protected:
    HeaderDraw() {
        header.Fill(CHeaderSource{}, "Årssimulering", "Kontor", "Sone 1");
        header.SetView(&layout);
    }

    std::vector<std::string> Drawn(const CRect& visible) {
        canvas.ClearLog();
        header.Draw(canvas, visible);
        return canvas.GetLog();
    }

    static bool Has(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    CRecordingCanvas canvas{CanvasDevice::Screen, 100, 100};
    CPageLayout layout;
    CHeader header{2};
};

TEST_F(HeaderDraw, LogosTitlesAndLinesStandUnderTheTopRule) {
    // Its bottom is the top of the eighth line: 59 + 3 + 4 + 56 (logo) + 4 + 3 + 4 + 7 × 14.
    EXPECT_EQ(header.Layout({59, 59}, 700, canvas), 231);
    EXPECT_EQ(header.GetLeftLogoRect(), CRect(59, 66, 115, 122));
    EXPECT_EQ(header.GetRightLogoRect(), CRect(759, 66, 759, 122)) << "no user's logo";
    header.SetPages(1, 1169, 59);

    const auto log = Drawn(CRect(0, 0, 858, 1169));
    for (const char* line :
         {"line 59,59 759,59", "line 59,126 759,126", "pen solid 3 rgb(0,0,0)",
          "image 471 96x96 59,66 115,122", "text 119,66 \"TERVAK\"",
          "text 119,105 \"Resultater årssimulering\"", "text 59,133 \"Simuleringsnavn: Årssimulering\"",
          "text 59,231 \"Sone: Sone 1\"", "text 59,1110 \"TERVAK; Resultater årssimulering\"",
          "text 759,1110 \"Side 1 av 1\""}) {
        EXPECT_TRUE(Has(log, line)) << line;
    }
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("image", 0) == 0; }),
        1);
}

TEST_F(HeaderDraw, TheUsersLogoKeepsItsAspectAtTheRightEdge) {
    struct Case {
        const char* what;
        CImage logo;
        int left;
    };
    const Case cases[] = {
        {"four times as wide as high", CImage{0, 200, 50, std::vector<std::uint32_t>(200 * 50)},
         759 - 4 * 56},
        {"square", CImage{0, 10, 10, std::vector<std::uint32_t>(100)}, 759 - 56},
        {"no height is no logo", CImage{0, 10, 0, {}}, 759},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        header.SetUserLogo(c.logo);
        header.Layout({59, 59}, 700, canvas);
        header.SetPages(1, 1169, 59);
        EXPECT_EQ(header.GetRightLogoRect(), CRect(c.left, 66, 759, 122));
        const auto log = Drawn(CRect(0, 0, 858, 1169));
        const bool drawn =
            Has(log, "image 0 " + std::to_string(c.logo.width) + "x" + std::to_string(c.logo.height) + " " +
                         std::to_string(c.left) + ",66 759,122");
        EXPECT_EQ(drawn, c.logo.height > 0);
    }
}

TEST_F(HeaderDraw, EveryPageInViewGetsItsHeaderAndItsOwnNumber) {
    header.Layout({59, 59}, 700, canvas);
    header.SetPages(3, 1169, 59);
    struct Case {
        const char* what;
        CRect visible;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"page 1", CRect(0, 0, 858, 1169), {"text 759,1110 \"Side 1 av 3\""}},
        {"only the foot of page 2", CRect(0, 1169 + 1100, 858, 2 * 1169), {"text 759,10 \"Side 2 av 3\""}},
        {"foot of page 1 and head of page 2",
         CRect(0, 1000, 858, 1400),
         {"text 759,110 \"Side 1 av 3\"", "text 759,1279 \"Side 2 av 3\""}},
        {"the gap between header and foot", CRect(0, 500, 858, 900), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> numbers;
        for (const std::string& line : Drawn(c.visible)) {
            if (line.find("\"Side ") != std::string::npos) {
                numbers.push_back(line);
            }
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

// A line wider than the header is made smaller, down to 5 pt, and only there cut short with "…" at
// the right margin: a zone's name of a million letters at 3 units a character, 233 of them in 700
// units; the other lines under the rule at its size, and at its pitch, 7 units. The line at the
// foot and the page number stand at one size, the largest at which both fit with a blank between
// them: in 200 units, "TERVAK; Resultater årssimulering", a blank and "Side 1 av 1" (44
// characters) at 6,8 pt, 4 units a character.
TEST_F(HeaderDraw, ALineWiderThanTheHeaderIsMadeSmallerAndOnlyAtFivePointsEndsInAnEllipsis) {
    const auto fontOf = [](const std::vector<std::string>& log, const std::string& line) {
        std::string font;
        for (const std::string& logged : log) {
            font = logged.starts_with("font ") ? logged : font;
            if (logged == line) {
                return font;
            }
        }
        return std::string("not drawn");
    };
    header.Fill(CHeaderSource{}, "Årssimulering", "Kontor", std::string(1'000'000, 'x'));
    header.Layout({59, 59}, 700, canvas);
    header.SetPages(1, 1169, 59);
    const std::string zone = "text 59,182 \"Sone: " + std::string(226, 'x') + "…\"";
    EXPECT_EQ(fontOf(Drawn(CRect(0, 0, 858, 1169)), zone), "font Arial 50");
    EXPECT_EQ(fontOf(Drawn(CRect(0, 0, 858, 1169)), "text 59,133 \"Simuleringsnavn: Årssimulering\""),
              "font Arial 50")
        << "the lines under the rule at one size";
    EXPECT_EQ(header.GetTextBottom(), 182 + 7) << "the eighth line's foot";
    EXPECT_EQ(header.GetFootHeight(), 14) << "a body line: the most the foot takes";

    header.Layout({59, 59}, 200, canvas);
    header.SetPages(1, 1169, 59);
    const auto log = Drawn(CRect(0, 0, 858, 1169));
    EXPECT_EQ(fontOf(log, "text 59,1110 \"TERVAK; Resultater årssimulering\""), "font Arial 68");
    EXPECT_EQ(fontOf(log, "text 59,133 \"Simuleringsnavn: Årssimulering\""), "font Arial 50");
    EXPECT_EQ(fontOf(log, "text 259,1110 \"Side 1 av 1\""), "font Arial 68");
}

// However wide the header and however many its pages, its lines stand at the pitch of the size
// they are drawn at, and at each page's foot the product line and the page number share one size
// and keep at least a blank of it between them, the number never past the header's side: also
// where the header is made so small that the product line is cut even at 5 pt.
TEST_F(HeaderDraw, TheLinesStandAtThePitchOfTheirSizeAndTheFootsPartsApart) {
    CHeaderSource source;
    source.inputPath = "/home/bruker/prosjekter/" + std::string(43, 'k') + "/kontor.xml";
    header.Fill(source, "Årssimulering", "Kontor", "Sone 1");
    const struct {
        double scale;
        int width;
    } sizes[] = {{1, 700}, {1, 400}, {1, 250}, {1, 180}, {0.1, 100}};
    for (const auto& size : sizes) {
        for (const int pages : {1, 10, 100}) {
            SCOPED_TRACE(testing::Message()
                         << size.width << " wide at " << size.scale << ", " << pages << " pages");
            header.SetScale(size.scale);
            header.Layout({59, 59}, size.width, canvas);
            header.SetPages(pages, 1169, 59);
            const std::vector<CDrawnText> texts =
                DrawnTexts(Drawn(CRect(0, (pages - 1) * 1169, 858, pages * 1169)), 100);
            std::vector<CDrawnText> lines;
            std::copy_if(texts.begin(), texts.end(), std::back_inserter(lines),
                         [](const CDrawnText& t) { return t.box.left == 59 && t.box.top < 1000; });
            ASSERT_EQ(lines.size(), 8u);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].box.top - lines[i - 1].box.top, lines[0].box.Height()) << lines[i].text;
            }
            EXPECT_EQ(header.GetTextBottom(), lines.back().box.bottom);
            const CDrawnText& product = texts[texts.size() - 1];
            const CDrawnText& number = texts[texts.size() - 2];
            ASSERT_EQ(number.text, "Side " + std::to_string(pages) + " av " + std::to_string(pages));
            EXPECT_EQ(product.box.Height(), number.box.Height()) << "one size";
            EXPECT_GE(number.box.left - product.box.right, std::max(1, product.box.Height() / 2))
                << "a blank apart: \"" << product.text << "\"";
            EXPECT_LE(number.box.right, 59 + header.GetRect().Width());
        }
    }
}

// Made as small as a page makes it, the header keeps its texts off its rules: a rule is a unit wide
// at least, and each text stands clear of it by what a print may draw below the line it was
// measured in.
TEST_F(HeaderDraw, AtEveryScaleItsTextsStandClearOfItsRules) {
    for (const double scale : {1.0, 0.5, 0.25, 0.1, 0.05}) {
        SCOPED_TRACE(scale);
        header.SetScale(scale);
        header.Layout({59, 59}, 700, canvas);
        header.SetPages(1, 1169, 59);
        const std::vector<std::string> log = Drawn(CRect(0, 0, 858, 1169));
        const std::vector<CRect> rules = DrawnRules(log);
        ASSERT_EQ(rules.size(), 2u);
        EXPECT_EQ(TextsOnRules(DrawnTexts(log, 100), rules, kLineRoundingUnits), std::vector<std::string>{});
    }
}

// The input file's path, of up to 80 characters, is the widest line: where it is wider than the
// header, every line under the rule is made as small as it needs, and every one is drawn whole.
TEST_F(HeaderDraw, ALongInputPathMakesTheLinesSmallerAndKeepsThemWhole) {
    CHeaderSource source;
    source.inputPath = "/home/bruker/prosjekter/" + std::string(43, 'k') + "/kontor.xml"; // 78 characters
    header.Fill(source, "Årssimulering", "Kontor", "Sone 1");
    header.Layout({59, 59}, 400, canvas);
    header.SetPages(1, 1169, 59);
    std::set<std::string> fonts;
    std::string font;
    int lines = 0;
    for (const std::string& line : Drawn(CRect(0, 0, 858, 1169))) {
        font = line.starts_with("font ") ? line : font;
        if (line.starts_with("text 59,") && line.find("\"Side ") == std::string::npos &&
            line.find("TERVAK;") == std::string::npos) {
            EXPECT_EQ(line.find("…"), std::string::npos) << line;
            fonts.insert(font);
            ++lines;
        }
    }
    EXPECT_EQ(lines, 8);
    ASSERT_EQ(fonts.size(), 1u) << "the lines at one size";
    const int tenthsPt = std::stoi(fonts.begin()->substr(fonts.begin()->rfind(' ') + 1));
    EXPECT_LT(tenthsPt, 100);
    EXPECT_GE(tenthsPt, 50);
}

// Narrower than its logo and program name need, the header is as wide as they are: the page then
// makes it smaller.
TEST_F(HeaderDraw, TheHeaderIsAtLeastAsWideAsItsLogoAndProgramName) {
    header.Layout({59, 59}, 50, canvas);
    EXPECT_EQ(header.GetRect().Width(), 56 + 4 + 6 * 19) << "logo, gap and \"TERVAK\" at 19 a character";
    header.SetUserLogo(CImage{0, 10, 10, std::vector<std::uint32_t>(100)});
    header.Layout({59, 59}, 50, canvas);
    EXPECT_EQ(header.GetRect().Width(), 56 + 4 + 6 * 19 + 4 + 56) << "and the user's logo";
}

TEST_F(HeaderDraw, TheHeaderCanBeSelectedButHasNoTextToCopy) {
    header.Layout({59, 59}, 700, canvas);
    EXPECT_TRUE(header.HitTest({100, 100}, CRect(0, 0, 858, 1169)));
    EXPECT_FALSE(header.HitTest({100, 100}, CRect(0, 300, 858, 1469)));
    EXPECT_EQ(header.GetItemKind(), CGraphicsItem::kPageHeader);
    EXPECT_EQ(header.GetText(), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
