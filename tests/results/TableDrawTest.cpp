// Tables measured, laid out, shaded and given as text on the recording canvas.
#include "results/EvalTable.h"
#include "results/MultilineTable.h"
#include "ui/Clipboard.h"
#include "ui/RecordingCanvas.h"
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

    template <class T> T Made(const Texts& headers, const Texts& labels, const Texts& cells) {
        T table;
        table.FillTexts("Tittel", headers, labels, cells);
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
    // Widths 32 (heading "Post") and 56 (body "12,5 kWh"), margins 3 × 8; rows of 17 + 2.
    EXPECT_EQ(table.Layout({10, 20}, 100, canvas), 20 + 3 * 19 + 2);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{32, 56}));
    EXPECT_EQ(table.GetRect(), CRect(10, 20, 10 + 112, 79));

    table.Layout({10, 20}, 200, canvas);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{120, 56}));
    EXPECT_EQ(table.GetRect().Width(), 200);
}

TEST_F(TableDraw, TextsSitInTheirColumnsTheFirstLeftTheOthersRight) {
    auto table = Made<CTable>({"Post", "Verdi"}, {"Lys"}, {"12,5 kWh"});
    table.Layout({10, 20}, 100, canvas);
    canvas.ClearLog();
    table.Draw(canvas, CRect(0, 10, 500, 500));
    EXPECT_TRUE(Logged("text 66,12 \"Tittel\"")); // centred, top + padY
    EXPECT_TRUE(Logged("text 18,31 \"Post\""));   // left + padX, pitch + padY
    EXPECT_TRUE(Logged("text 114,31 \"Verdi\"")); // right edge of column 1
    EXPECT_TRUE(Logged("text 114,50 \"12,5 kWh\""));
    EXPECT_TRUE(Logged("line 10,48 122,48")); // the rule under the heading
    EXPECT_TRUE(Logged("frame 10,10 122,69 rgb(0,0,0)"));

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
    // Widths 32 and 105 (15 body characters), 161 with the margins: 41 too wide for 120.
    EXPECT_EQ(table.Layout({0, 0}, 120, canvas), 17 + 17 + 28 + 3 * 2);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{32, 64}));
    EXPECT_EQ(table.GetRowHeights(), (Widths{17, 17, 28})) << "\"ett to\" / \"tre fire\"";
    EXPECT_EQ(table.GetRect().Width(), 120);

    EXPECT_EQ(table.Layout({0, 0}, 300, canvas), 17 + 17 + 14 + 3 * 2);
    EXPECT_EQ(table.GetColumnWidths(), (Widths{32 + 139, 105}));

    table.Layout({0, 0}, 10, canvas);
    EXPECT_EQ(table.GetRowHeights().back(), 4 * 14) << "one word per line";
    auto empty = Made<CMultilineTable>({"Navn", ""}, {"a"}, {""});
    empty.Layout({0, 0}, 10, canvas);
    EXPECT_EQ(empty.GetColumnWidths().back(), 1) << "an empty last column keeps one unit";
}

// No wrapping cuts a word, nor the heading, drawn on one line in the body font: the last column is
// never narrower than the widest of them, and the table is as wide as it is drawn, also where that
// is wider than it was asked to be (a page then makes it smaller).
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
        EXPECT_EQ(table.GetRect().Width(), 32 + c.last + 3 * 8);
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 500, 500));
        EXPECT_TRUE(Logged("text 48,19 \"" + c.headers.back() + "\"")) << "the heading, on one line";
    }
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
    // Data row at 17 + 2 + 17 + 2; column 1 begins at 8 + 32 + 8.
    EXPECT_TRUE(Logged("text 48,38 \"ett to\""));
    EXPECT_TRUE(Logged("text 48,52 \"tre fire\""));
    EXPECT_TRUE(Logged("line 0,38 120,38")) << "the rule under the heading row";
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
        {"only the first point and space turn",
         {"a", "b"},
         {"x.y z"},
         {"1.2.3 a b"},
         "Tittel\na    \tb\nx.y z\t1,2.3\ta b\n"},
        {"widths count characters", {"Rom", "b"}, {"Kjøkken"}, {"1"}, "Tittel\nRom    \tb\nKjøkken\t1\n"},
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
