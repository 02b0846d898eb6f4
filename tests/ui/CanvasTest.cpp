// The recording canvas and the helpers on top of any canvas: the bound on a text's length,
// millimetres, lines, word wrap, elision.
#include "ui/CanvasText.h"
#include "ui/RecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using ::testing::ElementsAre;

namespace {

// 10 pt at 96 dpi: 13 units high (round(100 × 96 / 720)), 6 units per character.
CRecordingCanvas BodyCanvas() {
    CRecordingCanvas canvas;
    canvas.SelectFont(CFontSpec{"Arial", 100});
    // SelectFont writes a "font" line to the log. Clearing it here lets a test compare the whole
    // log with only what it drew itself.
    canvas.ClearLog();
    return canvas;
}

TEST(RecordingCanvas, HasFixedMetricsScaledByTheDevice) {
    CRecordingCanvas screen = BodyCanvas();
    // Six characters of 6 units make 36. In the next check Æ, Ø and Å take two bytes each in
    // UTF-8, so a width counted in bytes would come out as 36 instead of 18.
    EXPECT_EQ(screen.GetTextExtent("Side 1"), CSize(36, 13));
    EXPECT_EQ(screen.GetTextExtent("ÆØÅ"), CSize(18, 13)); // characters, not bytes
    const CTextMetrics metrics = screen.GetTextMetrics();
    EXPECT_EQ(metrics.height, 13);
    EXPECT_EQ(metrics.ascent + metrics.descent, 13);

    CRecordingCanvas printer(CanvasDevice::Printer, 600, 600);
    // Sizes are in tenths of a point, 720 to the inch, so the height is 280 × 600 / 720 = 233.3,
    // rounded to 233. The size in the font is the same for screen and printer; only the dpi given
    // to the canvas changes the result.
    printer.SelectFont(CFontSpec{"Arial", 280});
    EXPECT_EQ(printer.GetTextExtent("A").cy, 233); // 28 pt at 600 dpi
    EXPECT_EQ(printer.GetDevice(), CanvasDevice::Printer);
}

TEST(RecordingCanvas, LogsEveryDrawingAndStateCall) {
    CRecordingCanvas canvas;
    const CPoint triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    canvas.SelectFont(CFontSpec{"Arial", 120, true});
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.SetTextColour(RGB(255, 255, 255));
    canvas.DrawText({100, 20}, "Side 1 av 3");
    canvas.SelectPen(CPen{PenStyle::Dot, 2, RGB(0, 0, 0)});
    canvas.SelectBrush(CBrush{BrushStyle::Hollow});
    canvas.DrawLine({0, 0}, {10, 10});
    canvas.DrawPolyline(triangle);
    canvas.DrawRectangle(CRect(1, 2, 3, 4));
    canvas.DrawPolygon(triangle);
    canvas.DrawPie(CRect(0, 0, 20, 20), {20, 10}, {10, 0});
    canvas.FillRect(CRect(0, 0, 5, 5), RGB(224, 224, 224));
    canvas.FrameRect(CRect(0, 0, 5, 5), RGB(0, 0, 0));
    canvas.InvertPolygon(triangle);
    // The log names an image by its number, its size in pixels and the rectangle it is drawn in,
    // so an image without pixel data is enough here.
    canvas.DrawImage(CImage{471, 96, 96, {}}, CRect(0, 0, 48, 48));
    canvas.PushClip(CRect(0, 0, 50, 50));
    // Clips nest by intersection: 25,25 100,100 inside 0,0 50,50 leaves 25,25 50,50, and that is
    // what the log shows rather than the rectangle passed in. Each push needs its own pop, which
    // brings the depth checked at the end back to 0.
    canvas.PushClip(CRect(25, 25, 100, 100));
    canvas.PopClip();
    canvas.PopClip();
    // ElementsAre compares the whole log in order, so an extra, missing or reordered line fails
    // the test. A change to the wording of a log line must be made here too.
    EXPECT_THAT(
        canvas.GetLog(),
        ElementsAre("font Arial 120 bold", "align right top", "textcolour rgb(255,255,255)",
                    "text 100,20 \"Side 1 av 3\"", "pen dot 2 rgb(0,0,0)", "brush hollow", "line 0,0 10,10",
                    "polyline 0,0 10,0 5,8", "rectangle 1,2 3,4", "polygon 0,0 10,0 5,8",
                    "pie 0,0 20,20 20,10 10,0", "fill 0,0 5,5 rgb(224,224,224)", "frame 0,0 5,5 rgb(0,0,0)",
                    "invert 0,0 10,0 5,8", "image 471 96x96 0,0 48,48", "clip 0,0 50,50", "clip 25,25 50,50", "unclip", "unclip"));
    EXPECT_EQ(canvas.GetClipDepth(), 0);
}

TEST(CanvasText, ConvertsMillimetresToDeviceUnitsRounded) {
    struct Case {
        double mm;
        int dpi;
        int units;
    };
    // Rounding is to the nearest unit: 2.0 mm at 96 dpi is 2.0 × 96 / 25.4 = 7.56, so 8, and 0.5
    // mm is 1.89, so 2. Cutting off the decimals would give 7 and 1.
    const Case cases[] = {{0.8, 96, 3},   {2.0, 96, 8},   {0.5, 96, 2},
                          {1.0, 600, 24}, {25.4, 96, 96}, {0.0, 96, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mm << " mm at " << c.dpi << " dpi");
        EXPECT_EQ(MmToDevice(c.mm, MmPerDeviceUnit(c.dpi)), c.units);
    }
    EXPECT_DOUBLE_EQ(DeviceToMm(96, MmPerDeviceUnit(96)), 25.4);
}

// A text of millions of letters (a name read from a file) is measured and drawn as its first
// 4 095 characters and "…", also where it is wrapped or cut into lines; a text of up to 4 096
// characters whole.
TEST(Canvas, MeasuresAndDrawsAtMostItsFirst4096CharactersOfAText) {
    // The texts below are built around the number 4096, so with another bound their expected
    // values would mean nothing; ASSERT stops the test at once.
    ASSERT_EQ(CCanvas::kMostShownChars, 4096u);
    const std::string letters(4096, 'a');
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // Dropping one letter with substr(1) leaves 4095, and "…" makes it 4096 again. In the long
    // text "Å" replaces two x's, being two bytes itself; a cut by bytes would keep 4093 x's after
    // it instead of 4094.
    const Case cases[] = {
        {"4 096 characters", letters, letters},
        {"4 097 characters", letters + "b", letters.substr(1) + "…"},
        {"a million characters, some of two bytes", std::string(1'000'000, 'x').replace(0, 2, "Å") + "Å",
         "Å" + std::string(4094, 'x') + "…"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingCanvas canvas = BodyCanvas();
        EXPECT_EQ(ShownText(c.text), c.shown);
        // Measuring must use the same cut as drawing. Otherwise a layout would reserve room for a
        // million characters where 4096 are drawn.
        EXPECT_EQ(canvas.GetTextExtent(c.text), canvas.GetTextExtent(c.shown));
        canvas.DrawText({0, 0}, c.text);
        EXPECT_THAT(canvas.GetLog(), ElementsAre("text 0,0 \"" + c.shown + "\""));
    }
    CRecordingCanvas canvas = BodyCanvas();
    // The bound is applied before wrapping: "ab " takes 3 of the 4095 characters kept, which
    // leaves 4092 c's and the "…". The width of 30 has room for 5 characters, yet the long word
    // stays whole on its own line.
    const std::string words = "ab " + std::string(1'000'000, 'c');
    EXPECT_EQ(WrapText(canvas, words, 30), (std::vector<std::string>{"ab", std::string(4092, 'c') + "…"}));
    // A lone carriage return is a break of its own, so 4095 of them make 4096 lines, the last
    // holding the "…".
    EXPECT_EQ(MeasureLines(canvas, std::string(20'000, '\r')).cy, 13 * 4096) << "4 095 breaks and the …";
}

// Cut to fewer characters than a canvas shows (a tab's text), a text keeps its first but one and "…".
TEST(CanvasText, CutsATextToAtMostTheCharactersAsked) {
    const struct {
        std::string text;
        std::size_t most;
        std::string shown;
    } cases[] = {
        {"Kjøkken", 7, "Kjøkken"},
        {"Kjøkken", 6, "Kjøkk…"},
        {"Kjøkken", 3, "Kj…"},
        {"Kjøkken", 2, "K…"},
        {std::string(1'000'000, 'x'), 40, std::string(39, 'x') + "…"},
    };
    // The limit counts characters and includes the "…": "Kjøkken" is 7 characters in 8 bytes, so
    // it stays whole at 7, and at 6 it keeps 5 letters.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.substr(0, 10) << " in " << c.most);
        EXPECT_EQ(ShownText(c.text, c.most), c.shown);
    }
}

// A text wider than its room keeps its longest beginning that fits with "…" after it. Cut so that
// it keeps its unit, a text that ends in a unit in brackets keeps it after the "…" where "…" and
// the unit fit (`keepingUnit`, where that is not `elided`).
TEST(CanvasText, ElidesATextWiderThanItsRoom) {
    CRecordingCanvas canvas = BodyCanvas(); // 6 units a character
    struct Case {
        std::string text;
        int width;
        std::string elided;
        std::string keepingUnit;
    };
    // A width is worth as many characters as whole sixes fit in it: 72 holds all 12, 71 and 66
    // hold 11 (10 and the "…"), 65 holds 10. Even at 5, too narrow for the "…" itself, the "…" is
    // returned. For the unit, 48 holds 8 characters, "Te…" and " [°C]"; 36 holds just "… [°C]",
    // and at 35 the plain elision takes over. Blanks after the unit count and are kept, and a unit
    // is found at the end of a text far longer than a canvas shows.
    const Case cases[] = {
        {"Sone: Kontor", 72, "Sone: Kontor", ""},
        {"Sone: Kontor", 71, "Sone: Kont…", ""},
        {"Sone: Kontor", 66, "Sone: Kont…", ""},
        {"Sone: Kontor", 65, "Sone: Kon…", ""},
        {"Sone: Kontor", 12, "S…", ""},
        {"Sone: Kontor", 5, "…", ""},
        {"Sone: ÅÅÅÅÅÅ", 36, "Sone:…", ""},
        {"Sone: " + std::string(1'000'000, 'x'), 600, "Sone: " + std::string(93, 'x') + "…", ""},
        {"Temp. [°C]", 60, "Temp. [°C]", ""},
        {"Temp. [°C]", 48, "Temp. […", "Te… [°C]"},
        {"Temp. [°C]", 36, "Temp.…", "… [°C]"},
        {"Temp. [°C]", 35, "Temp…", ""},
        {"Effekt [W]   ", 54, "Effekt […", "E… [W]   "},
        {"[kWh]", 24, "[kW…", ""},
        {"Effekt " + std::string(1'000'000, 'x') + " [kW]", 60, "Effekt xx…", "Effe… [kW]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.substr(0, 20) << " in " << c.width);
        EXPECT_EQ(ElideText(canvas, c.text, c.width), c.elided);
        EXPECT_EQ(ElideKeepingUnit(canvas, c.text, c.width),
                  c.keepingUnit.empty() ? c.elided : c.keepingUnit);
    }
}

// Cut short where it shares its beginning with another text, a text keeps in view what follows
// that beginning: as much of the beginning as fits, "…", and the rest, itself cut where it is long.
TEST(CanvasText, ElidesATextApartFromTheTextsThatShareItsBeginning) {
    CRecordingCanvas canvas = BodyCanvas(); // 6 units a character
    const std::string zone = "Inndata fasader sone 1";
    struct Case {
        const char* what;
        std::string text;
        int width;
        std::size_t shared;
        std::string elided;
    };
    // At width 60 there is room for 10 characters. Of the zone name the first 21 are shared, so
    // "Inndata " (8), "…" and the differing "1" fill it. With 3 shared, plain elision already
    // shows 9 characters, past the shared part, and is used as it is. Where the shared length
    // covers the whole text, its last character serves as the rest.
    const Case cases[] = {
        {"whole where it fits", zone, 132, 21, zone},
        {"sharing nothing, as ElideText", zone, 60, 0, "Inndata f…"},
        {"cut past what it shares", zone, 60, 3, "Inndata f…"},
        {"cut within what it shares", zone, 60, 21, "Inndata …1"},
        {"its rest too long as well", zone + "2345678901", 60, 21, "…12345678…"},
        {"sharing all of itself with a longer one: its end", "Inndata", 30, 7, "Inn…a"},
        {"differing inside a word: from the letter before", "Kontor-1-temperaturer-2", 60, 21, "Kontor…r-2"},
        {"ending inside that word", "Kontor-1-temperaturer", 60, 21, "Kontor-1…r"},
        {"a word too long to show from its beginning", "Sone " + std::string(30, 'x') + "-2", 60, 35,
         "Sone x…x-2"},
        {"ending in a blank that the other goes on from", "Inndata ", 30, 8, "Inn… "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ElideApart(canvas, c.text, c.width, c.shared), c.elided);
    }
}

TEST(CanvasText, CutsLinesAtEveryBreakButCountsCrLfAndLfLfOnce) {
    struct Case {
        const char* text;
        // The expected views point at string literals, which live as long as the program, so they
        // stay valid.
        std::vector<std::string_view> lines;
    };
    // Two carriage returns in a row do give an empty line between them, unlike two line feeds. A
    // break at the very end adds no empty line, while an empty text is still one line.
    const Case cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\n\ncd", {"ab", "cd"}},
        {"ab\r\rcd", {"ab", "", "cd"}},
        {"ab\n", {"ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitLines(c.text), c.lines);
    }
    CRecordingCanvas canvas = BodyCanvas();
    // The width is that of the widest line, 6 × 6 = 36, and the height is the number of lines
    // times 13. An empty text therefore still takes the height of one line.
    EXPECT_EQ(MeasureLines(canvas, "a\r\nlonger"), CSize(36, 26));
    EXPECT_EQ(MeasureLines(canvas, ""), CSize(0, 13));
}

TEST(CanvasText, WrapsBetweenWordsAndNeverCutsAWord) {
    CRecordingCanvas canvas = BodyCanvas(); // 6 units a character
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // "one two" is 7 characters, 42 units: it fits a width of exactly 42 and is split at 41. A
    // word wider than the room gets a line to itself, and breaks in the text hold however wide the
    // room is.
    const Case cases[] = {
        {"one two three", 60, {"one two", "three"}},
        {"one two three", 42, {"one two", "three"}},
        {"one two three", 41, {"one", "two", "three"}},
        {"a verylongword b", 30, {"a", "verylongword", "b"}},
        {"line\r\nbreak kept", 1000, {"line", "break kept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.width);
        EXPECT_EQ(WrapText(canvas, c.text, c.width), c.lines);
    }
    // The longest word is 12 × 6 = 72 units, so the measured width can exceed the width asked for;
    // callers can't take 30 as an upper bound.
    EXPECT_EQ(MeasureWrapped(canvas, "a verylongword b", 30), CSize(72, 39));
}

TEST(CanvasText, DrawsWrappedTextTopDownInsideItsBox) {
    CRecordingCanvas canvas = BodyCanvas();
    // The box is 52 − 10 = 42 units wide, and each line starts 13 below the one before. The clip
    // comes before the text and is taken off last, so the canvas is left without it.
    DrawWrapped(canvas, "one two three", CRect(10, 20, 52, 100));
    EXPECT_THAT(canvas.GetLog(), ElementsAre("clip 10,20 52,100", "align left top", "text 10,20 \"one two\"",
                                             "text 10,33 \"three\"", "unclip"));
    canvas.ClearLog();
    // Wrapping leaves "threefold" whole at 54 units, and the drawing then elides it to the 42 of
    // the box: 6 letters and the "…". The cut is thus in what is drawn, not in what WrapText
    // returns.
    DrawWrapped(canvas, "one threefold", CRect(10, 20, 52, 100));
    EXPECT_THAT(canvas.GetLog(), ElementsAre("clip 10,20 52,100", "align left top", "text 10,20 \"one\"",
                                             "text 10,33 \"threef…\"", "unclip"))
        << "a word wider than the box cut short";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
