// Tables measured, laid out, shaded and given as text on the recording canvas.
#include "results/EvalTable.h"
#include "results/MultilineTable.h"
#include "ui/Clipboard.h"
#include "ui/RecordingCanvas.h"
#include "ui/VectorPicture.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;
using Widths = std::vector<std::int32_t>;

// At 100 dpi the recording canvas's body font is 14 units high and 7 wide per character, the
// heading-2 font 17 and 8; the cell margins are 8 units across and 2 down at screen scale.
class TableDraw : public testing::Test {
protected:
    CRecordingCanvas canvas{CanvasDevice::Screen, 100, 100};
    CPageLayout layout;

    template <class T>
    T Made(const Texts& headers, const Texts& labels, const Texts& cells, std::string_view title = "Tittel") {
        T table;
        table.FillTexts(title, headers, labels, cells);
        table.SetView(&layout);
        return table;
    }

    // The colours of the band fills, in drawing order.
    Texts FillColours() const {
        Texts colours;
        for (const std::string& line : canvas.GetLog()) {
            if (line.rfind("fill ", 0) == 0) {
                colours.push_back(line.substr(line.rfind(' ') + 1));
            }
        }
        return colours;
    }

    bool Logged(const std::string& line) const {
        return std::find(canvas.GetLog().begin(), canvas.GetLog().end(), line) != canvas.GetLog().end();
    }
};

TEST_F(TableDraw, ColumnsTakeTheWidestTextAndTheFirstColumnTheSpareWidth) {
    auto table = Made<CTable>({"Post", "Verdi"}, {"Lys"}, {"12,5 kWh"});
    // Widths 28 ("Post", in the body font it is drawn in) and 56 ("12,5 kWh"), margins 3 × 8; the
    // title's band 17 (the title in the heading-2 font) + 2, the rows 14 (the body font) + 2.
    EXPECT_EQ(table.Layout({10, 20}, 100, canvas), 20 + 19 + 2 * 16 + 2);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{28, 56}));
    EXPECT_EQ(table.GetRect(), CRect(10, 20, 10 + 108, 73));

    table.Layout({10, 20}, 200, canvas);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{120, 56}));
    EXPECT_EQ(table.GetRect().Width(), 200);
}

// A row, the heading row too, is as tall as its text in the body font it is drawn in, whatever
// the headings' size; the title's band as tall as the title in its own font. So a small body under
// large headings keeps its rows small, and a large body under small headings its title band small.
TEST_F(TableDraw, RowsAreAsTallAsTheirBodyTextAndTheTitleBandAsItsTitle) {
    const struct {
        const char* what;
        int body;
        int headings;
        int bodyLine;  // [units] at 100 dpi
        int titleLine; // [units]
    } cases[] = {
        {"the default fonts", 100, 120, 14, 17},
        {"6 pt under 72 pt headings", 60, 720, 8, 100},
        {"72 pt under 6 pt headings", 720, 60, 100, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CFontSpec headings{"Arial", c.headings};
        layout.SetFonts({CFontSpec{"Arial", c.body}, headings, headings});
        auto plain = Made<CTable>({"Post", "Verdi"}, {"Lys", "Vifter"}, {"12,5 kWh", "3 kWh"});
        auto lines = Made<CMultilineTable>({"Post", "Verdi"}, {"Lys", "Vifter"}, {"12,5 kWh", "3 kWh"});
        for (CTable* table : {&plain, static_cast<CTable*>(&lines)}) {
            SCOPED_TRACE(table->GetRuntimeClass()->className);
            // Each band has its text and a margin of 2; 2 more under the last row of the plain table.
            const int below = table == &plain ? 2 : 0;
            EXPECT_EQ(table->Layout({0, 10}, 2000, canvas),
                      10 + c.titleLine + 2 + 3 * (c.bodyLine + 2) + below);
            EXPECT_EQ(table->GetHeadHeight(), c.titleLine + 2 + c.bodyLine + 2);
            EXPECT_EQ(table->GetTallestPart(), c.titleLine + 2 + 2 * (c.bodyLine + 2) + below);
        }
        EXPECT_EQ(lines.GetRowHeights(), (Widths{c.titleLine, c.bodyLine, c.bodyLine, c.bodyLine}));
    }
}

TEST_F(TableDraw, TextsSitInTheirColumnsTheFirstLeftTheOthersRight) {
    auto table = Made<CTable>({"Post", "Verdi"}, {"Lys"}, {"12,5 kWh"});
    table.Layout({10, 20}, 100, canvas);
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 10, 500, 500));
    EXPECT_TRUE(Logged("text 64,12 \"Tittel\"")); // centred, top + padY
    EXPECT_TRUE(Logged("text 18,31 \"Post\""));   // left + padX, pitch + padY
    EXPECT_TRUE(Logged("text 110,31 \"Verdi\"")); // right edge of column 1
    EXPECT_TRUE(Logged("text 110,47 \"12,5 kWh\""));
    EXPECT_TRUE(Logged("line 10,45 118,45")); // the rule under the heading
    EXPECT_TRUE(Logged("frame 10,10 118,63 rgb(0,0,0)"));

    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 200, 500, 500));
    EXPECT_TRUE(canvas.GetLog().empty()) << "a table outside the visible part draws nothing";
}

TEST_F(TableDraw, BandsAlternateAndShowTheSelectionOnlyOnTheScreen) {
    const std::string grey = "rgb(224,224,224)", darkGrey = "rgb(208,208,208)";
    const std::string yellow = "rgb(238,238,0)", darkYellow = "rgb(221,221,0)";
    struct Case {
        const char* what;
        CanvasDevice device;
        bool selected;
        Texts colours;
    };
    const Case cases[] = {
        {"screen", CanvasDevice::Screen, false, {grey, grey, darkGrey, grey, darkGrey}},
        {"selected on screen", CanvasDevice::Screen, true, {yellow, yellow, darkYellow, yellow, darkYellow}},
        {"selected on paper", CanvasDevice::Printer, true, {grey, grey, darkGrey, grey, darkGrey}},
        {"selected in a copy", CanvasDevice::Vector, true, {grey, grey, darkGrey, grey, darkGrey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas = CRecordingCanvas(c.device, 100, 100);
        auto table = Made<CTable>({"a", "b"}, {"1", "2", "3"}, {"x", "y", "z"});
        table.Layout({0, 0}, 100, canvas);
        if (c.selected) {
            ASSERT_TRUE(table.HitTest({1, 1}, CRect(0, 0, 100, 100)));
        }
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 500, 500));
        EXPECT_EQ(FillColours(), c.colours);
    }
}

TEST_F(TableDraw, EvaluationBandsFollowTheirRowsMarksAndTheTitleTheHeadingRows) {
    CEvalTable table;
    table.FillTextsMarked("Krav", {"Post", "Krav"}, {"a", "b", "c"}, {"1", "2", "3"},
                          std::vector<std::int32_t>{0, 1, 1, 0});
    table.SetView(&layout);
    table.Layout({0, 0}, 100, canvas);
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 0, 500, 500));
    const std::string redLight = "rgb(233,197,186)", redDark = "rgb(219,185,174)";
    const std::string greenLight = "rgb(210,237,216)", greenDark = "rgb(185,215,191)";
    EXPECT_EQ(FillColours(), (Texts{redLight, redLight, greenDark, greenLight, redDark}));

    table.HitTest({1, 1}, CRect(0, 0, 100, 100));
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 0, 500, 500));
    EXPECT_EQ(FillColours(), (Texts{"rgb(244,185,115)", "rgb(244,185,115)", "rgb(211,215,115)",
                                    "rgb(236,240,127)", "rgb(222,170,108)"}));
}

TEST_F(TableDraw, AMultilineTableTooWideWrapsItsLastColumnAndANarrowOneWidensItsFirst) {
    auto table = Made<CMultilineTable>({"Navn", "Tekst"}, {"a"}, {"ett to tre fire"});
    // Widths 28 and 105 (15 body characters), 157 with the margins: 37 too wide for 120. The
    // heading row is as tall as its cells in the body font they are drawn in.
    EXPECT_EQ(table.Layout({0, 0}, 120, canvas), 17 + 14 + 28 + 3 * 2);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{28, 68}));
    EXPECT_EQ(table.GetRowHeights(), (Widths{17, 14, 28})) << "\"ett to\" / \"tre fire\"";
    EXPECT_EQ(table.GetRect().Width(), 120);

    EXPECT_EQ(table.Layout({0, 0}, 300, canvas), 17 + 14 + 14 + 3 * 2);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{28 + 143, 105}));

    table.Layout({0, 0}, 10, canvas);
    EXPECT_EQ(table.GetRowHeights().back(), 4 * 14) << "one word per line";
    auto empty = Made<CMultilineTable>({"Navn", ""}, {"a long label"}, {""});
    empty.Layout({0, 0}, 10, canvas);
    EXPECT_EQ(empty.GetColumnWidths().back(), 1) << "an empty last column keeps one unit";
}

// No wrapping cuts a word, of a cell or of the heading: the last column is never narrower than the
// widest of them in the body font, and the table is as wide as it is drawn, also where that is
// wider than it was asked to be (a page then makes it smaller).
TEST_F(TableDraw, AMultilineTablesLastColumnKeepsItsWidestWord) {
    const struct {
        const char* what;
        Texts headers;
        const char* cell;
        int width;
        int last; // the last column's width
    } cases[] = {
        {"the heading, 11 body characters", {"Navn", "Beskrivelse"}, "ett to tre fire", 120, 77},
        {"a word of 5 in a table asked for 10 units", {"Navn", "Tekst"}, "ett to tre fire", 10, 35},
        {"a long word in a cell", {"Navn", "Tekst"}, "ett energiforsyning", 120, 105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = Made<CMultilineTable>(c.headers, {"a"}, {c.cell});
        table.Layout({0, 0}, c.width, canvas);
        EXPECT_EQ(table.GetColumnWidths().back(), c.last);
        EXPECT_EQ(table.GetRect().Width(), 28 + c.last + 3 * 8);
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 500, 500));
        EXPECT_TRUE(Logged("text 44,19 \"" + c.headers.back() + "\"")) << "the heading, on one line";
    }
}

// A zone's name too long for the table to fit the width offered even at 6 pt is cut short with "…"
// in its row label, so that the page need not make the values smaller than that: at 10 pt the table
// is laid out at most 10/6,2 as wide as offered (6,2 pt is the least size printed 6 pt high). The
// title is made smaller to fit that width, and only at 5 pt cut short, its band as tall as it is.
TEST_F(TableDraw, ALongNameIsCutShortWhereTheTableWouldNotFitAtSixPoints) {
    const struct {
        std::size_t letters;
        std::string title; // as drawn
        int firstRow;      // [units] from the table's top
    } cases[] = {
        // 89 characters in the 484 units between the title's margins: 5 a character at 8,2 pt,
        // a line 11 high.
        {74, "Sammendrag for " + std::string(74, 'x'), 11 + 2 + 16 + 2},
        // At 5 pt, 3 a character and a line 7 high: 160 characters and "…".
        {490, "Sammendrag for " + std::string(145, 'x') + "…", 7 + 2 + 16 + 2},
        {1'000'000, "Sammendrag for " + std::string(145, 'x') + "…", 7 + 2 + 16 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        const std::string name(c.letters, 'x');
        auto table = Made<CTable>({"Sone", "Verdi"}, {name}, {"12,5 kWh"}, "Sammendrag for " + name);
        table.Layout({0, 0}, 310, canvas);
        // 500 less the value column of 56 and three margins of 8 leaves 420 for the labels: 59
        // letters and "…" of 7 units each.
        EXPECT_EQ(table.GetColumnWidths(), (Widths{420, 56}));
        EXPECT_EQ(table.GetRect().Width(), 500);
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 600, 500));
        EXPECT_TRUE(Logged("text 250,2 \"" + c.title + "\""));
        EXPECT_TRUE(Logged("text 8," + std::to_string(c.firstRow) + " \"" + std::string(59, 'x') + "…\""));
        EXPECT_TRUE(Logged("text 492," + std::to_string(c.firstRow) + " \"12,5 kWh\""));
        EXPECT_EQ(table.GetText(), "Sammendrag for " + name + "\nSone" + std::string(c.letters - 4, ' ') +
                                       "\tVerdi\n" + name + "\t12,5\tkWh\n")
            << "the clipboard has the whole name";
    }
    auto shorter = Made<CTable>({"Sone", "Verdi"}, {std::string(59, 'x')}, {"12,5 kWh"});
    shorter.Layout({0, 0}, 310, canvas);
    EXPECT_EQ(shorter.GetColumnWidths(), (Widths{413, 56})) << "whole where it fits at 6 pt";
}

// Cut, the widest columns are made as narrow as one another, but not below 24 figures: a table too
// wide even then is made smaller by its page.
TEST_F(TableDraw, TheWidestColumnsAreCutToOneWidthButNotBelowTwentyFourFigures) {
    const struct {
        const char* what;
        Texts cells;
        int width; // 6,2/10 of what the table may take
        Widths widths;
        std::string value; // as drawn
    } cases[] = {
        {"a long value and a long label",
         {std::string(100, 'v')},
         248,
         {188, 188},
         std::string(25, 'v') + "…"},
        {"no column below 24 figures", {std::string(100, 'v')}, 62, {168, 168}, std::string(23, 'v') + "…"},
        {"a short value keeps its width", {"1"}, 62, {168, 35}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = Made<CTable>({"Sone", "Verdi"}, {std::string(100, 'x')}, c.cells);
        table.Layout({0, 0}, c.width, canvas);
        EXPECT_EQ(table.GetColumnWidths(), c.widths);
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 1000, 500));
        EXPECT_TRUE(
            Logged("text " + std::to_string(16 + c.widths[0] + c.widths[1]) + ",37 \"" + c.value + "\""));
    }
}

// A multi-line table is as wide as it is offered, also where its title is wider: the title is made
// smaller and at 5 pt cut short with "…" (104 units between its margins, 33 characters of 3 and
// "…"), its band as tall as it is then.
TEST_F(TableDraw, AMultilineTablesTitleWiderThanTheWidthOfferedIsCutShort) {
    auto table = Made<CMultilineTable>({"Navn", "Tekst"}, {"a"}, {"ett to"}, "Sammendrag for " + std::string(490, 'x'));
    table.Layout({0, 0}, 120, canvas);
    EXPECT_EQ(table.GetRect().Width(), 120);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{54, 42}));
    EXPECT_EQ(table.GetRowHeights().front(), 7);
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 0, 500, 500));
    EXPECT_TRUE(Logged("text 60,2 \"Sammendrag for " + std::string(18, 'x') + "…\""));
}

// A word longer than 24 figures (a name of hundreds of letters) does not keep the last column as
// wide as itself: the column is 24 figures wide and the word cut short there.
TEST_F(TableDraw, AMultilineWordLongerThanTwentyFourFiguresIsCutShortInItsColumn) {
    auto table = Made<CMultilineTable>({"Navn", "Tekst"}, {"a"}, {"Sone: " + std::string(490, 'x')});
    table.Layout({0, 0}, 120, canvas);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{28, 168}));
    EXPECT_EQ(table.GetRowHeights(), (Widths{17, 14, 28})) << "\"Sone:\" / the name";
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 0, 500, 500));
    EXPECT_TRUE(Logged("text 44,35 \"Sone:\""));
    EXPECT_TRUE(Logged("text 44,49 \"" + std::string(23, 'x') + "…\""));
}

TEST_F(TableDraw, MultilineCellsBreakAtCrLfAndAtDoubledLineFeedsAlike) {
    for (const char* text : {"ett\r\nto", "ett\n\nto", "ett\rto"}) {
        SCOPED_TRACE(text);
        auto table = Made<CMultilineTable>({"a", "b"}, {text}, {"x"});
        table.Layout({0, 0}, 500, canvas);
        EXPECT_EQ(table.GetRowHeights()[2], 28);
    }
}

TEST_F(TableDraw, MultilineDataCellsDrawWrappedInTheirBoxes) {
    auto table = Made<CMultilineTable>({"Navn", "Tekst"}, {"a"}, {"ett to tre fire"});
    table.Layout({0, 0}, 120, canvas);
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 0, 500, 500));
    // Data row at 17 + 2 + 14 + 2; column 1 begins at 8 + 28 + 8.
    EXPECT_TRUE(Logged("text 44,35 \"ett to\""));
    EXPECT_TRUE(Logged("text 44,49 \"tre fire\""));
    EXPECT_TRUE(Logged("line 0,35 120,35")) << "the rule under the heading row";
}

TEST_F(TableDraw, TablesWithoutColumnsOrRowsLayOutAndDrawWithoutTouchingCells) {
    auto plain = Made<CTable>({}, {}, {});
    auto multiline = Made<CMultilineTable>({}, {}, {});
    for (CTable* table : {static_cast<CTable*>(&plain), static_cast<CTable*>(&multiline)}) {
        SCOPED_TRACE(table->GetRuntimeClass()->className);
        EXPECT_GT(table->Layout({0, 0}, 100, canvas), 0);
        table->Draw(canvas, CRect(0, 0, 500, 500));
        EXPECT_EQ(table->GetText(), "Tittel\n\n");
    }
}

// Pages of 300 units whose bands run from 40 to 260. A table of ten rows laid out at 100 is
// 19 + 11 × 16 + 2 high: its title's band 19, its heading row and each row 16, and 2 lie under the
// last.
TEST_F(TableDraw, ATableBrokenOverPagesBeginsEachPageWithItsTitleAndHeadingRows) {
    Texts labels;
    Texts values;
    for (int r = 1; r <= 10; ++r) {
        labels.push_back("Rad " + std::to_string(r));
        values.push_back(std::to_string(r));
    }
    const CPageBands bands{300, 40, 260};
    struct Case {
        const char* what;
        int top;
        std::vector<CRect> parts;
        Texts firstRows; // of each part
    };
    const Case cases[] = {
        {"seven rows fit under the head on its first page",
         100,
         {CRect(0, 100, 200, 249), CRect(0, 340, 200, 425)},
         {"Rad 1", "Rad 8"}},
        {"not one row fits under its head: it begins the next band",
         230,
         {CRect(0, 340, 200, 537)},
         {"Rad 1"}},
        {"whole on a page it stays one part", 40, {CRect(0, 40, 200, 237)}, {"Rad 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = Made<CTable>({"Post", "Verdi"}, labels, values);
        table.Layout({0, c.top}, 200, canvas);
        if (c.parts.size() > 1 || c.top != 40) {
            EXPECT_EQ(table.BreakOverPages(bands), c.parts.back().bottom);
        }
        EXPECT_EQ(table.GetParts(), c.parts);
        for (std::size_t p = 0; p < c.parts.size(); ++p) {
            // Each part on its own page: its title, heading row, rule and frame, then its rows.
            const int pageTop = c.parts[p].top / 300 * 300;
            const int top = c.parts[p].top - pageTop;
            canvas.ClearLog();
            table.Draw(canvas, CRect(0, pageTop, 500, pageTop + 300));
            EXPECT_EQ(std::count(canvas.GetLog().begin(), canvas.GetLog().end(),
                                 "text 100," + std::to_string(top + 2) + " \"Tittel\""),
                      1);
            EXPECT_TRUE(Logged("text 8," + std::to_string(top + 21) + " \"Post\""));
            EXPECT_TRUE(Logged("text 8," + std::to_string(top + 37) + " \"" + c.firstRows[p] + "\""));
            EXPECT_TRUE(Logged("line 0," + std::to_string(top + 35) + " 200," + std::to_string(top + 35)));
            EXPECT_TRUE(Logged("frame 0," + std::to_string(top) + " 200," +
                               std::to_string(c.parts[p].bottom - pageTop) + " rgb(0,0,0)"));
        }
    }
}

// A multi-line row taller than a page's band begins a band and is cut at its foot; the rows after
// it go on in the next band.
TEST_F(TableDraw, AMultilineRowTallerThanABandBeginsOneAndTheNextRowsGoOn) {
    auto table = Made<CMultilineTable>({"Post", "Verdi"}, {"a", "b", "c"},
                                       {"1", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15", "3"});
    // The title's band 17 + 2; the heading row and the rows 16, 16, 212 and 16 high with their
    // margins.
    table.Layout({0, 50}, 200, canvas);
    table.BreakOverPages(CPageBands{300, 40, 200});
    EXPECT_EQ(table.GetParts(),
              (std::vector<CRect>{CRect(0, 50, 200, 101), CRect(0, 340, 200, 587), CRect(0, 640, 200, 691)}));
}

// The copy draws a table continued over pages in one piece, as tall as it is whole.
TEST_F(TableDraw, ATableContinuedOverPagesIsCopiedWhole) {
    class CLoggedPicture : public IVectorPicture {
    public:
        std::string DrawSvg(CSize size, const std::function<void(CCanvas&)>& draw) const override {
            CRecordingCanvas vector(CanvasDevice::Vector, 100, 100);
            draw(vector);
            std::string picture = std::to_string(size.cx) + "x" + std::to_string(size.cy);
            for (const std::string& line : vector.GetLog()) {
                picture += "\n" + line;
            }
            return picture;
        }
    };
    auto table = Made<CTable>({"Post", "Verdi"}, {"a", "b", "c", "d", "e", "f", "g", "h"},
                              {"1", "2", "3", "4", "5", "6", "7", "8"});
    table.Layout({0, 100}, 200, canvas);
    table.BreakOverPages(CPageBands{300, 40, 260});
    ASSERT_EQ(table.GetParts().size(), 2u);
    CMemoryClipboard clipboard;
    ASSERT_TRUE(table.CopyAsMetafile(clipboard, CLoggedPicture()));
    const std::string picture = clipboard.GetData(CF_ENHMETAFILE).value_or("");
    EXPECT_TRUE(picture.starts_with("200x165\n")) << "19 + 9 × 16 + 2 high";
    const auto count = [&picture](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = picture.find(text); at != std::string::npos; at = picture.find(text, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("\"Tittel\""), 1u);
    EXPECT_EQ(count("\"Post\""), 1u);
    EXPECT_NE(picture.find("frame 0,0 200,165"), std::string::npos);
    EXPECT_NE(picture.find("text 8,149 \"h\""), std::string::npos) << "the last row under the others";
}

// Only a cell that is a number as the results write it, alone or with a unit they write, turns its
// point and splits off its unit: a text such as "ihht. §14-2", "(tabell A.6)" or a name that
// begins with a number is copied as it is shown.
TEST_F(TableDraw, ClipboardTextSplitsValuesFromUnitsWithDecimalCommas) {
    struct Case {
        const char* what;
        Texts headers;
        Texts labels;
        Texts cells;
        std::string text;
    };
    const Case cases[] = {
        {"two columns",
         {"Post", "Verdi"},
         {"Lys", "Vifter"},
         {"12.5 kWh", "3.0 kWh"},
         "Tittel\nPost  \tVerdi\nLys   \t12,5\tkWh\nVifter\t3,0\tkWh\n"},
        {"three columns: headings over value and unit",
         {"Post", "Verdi", "Andel"},
         {"Lys"},
         {"12.5 kWh", "40.0 %"},
         "Tittel\nPost\tVerdi   \t\tAndel\nLys \t12,5\tkWh\t40,0\t%\n"},
        {"no units: one tab after each heading",
         {"Post", "Verdi"},
         {"Lys"},
         {"12.5"},
         "Tittel\nPost\tVerdi\nLys \t12,5\n"},
        {"a cell that is not one number is copied as shown",
         {"a", "b"},
         {"x.y z"},
         {"1.2.3 a b"},
         "Tittel\na    \tb\nx.y z\t1.2.3 a b\n"},
        {"text cells keep their points and blanks; a unit column keeps its cells in line",
         {"Post", "Krav", "Kilde"},
         {"U-verdi", "Vegg"},
         {"0.18 W/m²K", "ihht. §14-2", "Yttervegg 250 mm isolasjon", "(tabell A.6)"},
         "Tittel\nPost   \tKrav" + std::string(22, ' ') + "\t\tKilde\nU-verdi\t0,18\tW/m²K" +
             std::string(16, ' ') + "\tihht. §14-2\nVegg   \tYttervegg 250 mm isolasjon\t\t(tabell A.6)\n"},
        {"numbers without units take one cell",
         {"Post", "Verdi"},
         {"Lys", "Sum"},
         {"12.5", "ca. 13"},
         "Tittel\nPost\tVerdi\nLys \t12,5\nSum \tca. 13\n"},
        {"widths count characters", {"Rom", "b"}, {"Kjøkken"}, {"1"}, "Tittel\nRom    \tb\nKjøkken\t1\n"},
        {"names and times that begin with a number are copied as shown",
         {"Post", "Verdi"},
         {"a", "b", "c", "d", "e", "f"},
         {"3-lags glass, lavemisjon og argon", "1. etasje", "2 etg. nord", "15.01 kl 08", "12 kWh ekstra",
          "1."},
         "Tittel\nPost\tVerdi\na   \t3-lags glass, lavemisjon og argon\nb   \t1. etasje\nc   \t2 etg. "
         "nord\nd   \t15.01 kl 08\ne   \t12 kWh ekstra\nf   \t1.\n"},
        {"the units the results write, an angle's without a blank",
         {"Post", "Verdi"},
         {"a", "b", "c", "d"},
         {"-3.5 °C", "90°", "1,25 kW/(l/s)", "12 m³/hm²"},
         "Tittel\nPost\tVerdi\na   \t-3,5\t°C\nb   \t90\t°\nc   \t1,25\tkW/(l/s)\nd   \t12\tm³/hm²\n"},
        {"a unit in a later row makes the column two cells wide for every row",
         {"Post", "Verdi", "Kilde"},
         {"a", "b", "c"},
         {"Vegg", "x", "2 etasjer", "y", "12.5 kWh", "z"},
         "Tittel\nPost\tVerdi    \t\tKilde\na   \tVegg\t     \tx\nb   \t2 etasjer\t\ty\nc   \t12,5\tkWh "
         "\tz\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto table = Made<CTable>(c.headers, c.labels, c.cells);
        EXPECT_EQ(table.GetText(), c.text);
    }
}

TEST_F(TableDraw, CopyAsTextPutsTheTextOnTheClipboardUnlessItIsHeld) {
    const auto table = Made<CTable>({"Post", "Verdi"}, {"Lys"}, {"1.5 kWh"});
    CMemoryClipboard clipboard;
    ASSERT_TRUE(table.CopyAsText(clipboard));
    EXPECT_EQ(clipboard.GetData(CF_TEXT), table.GetText());
    clipboard.SetUnavailable(true);
    EXPECT_FALSE(table.CopyAsText(clipboard));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
