// The QPainter canvas: what each call covers, pixel by pixel, and how text and fonts measure.
#include "qt/QtCanvas.h"
#include "qt/QtImages.h"
#include "qt/QtPictures.h"

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Green at half strength: probes for it compare with QColor(0, 128, 0), since Qt::green is 0, 255,
// 0.
constexpr COLORREF kGreen = RGB(0, 128, 0);

// Each call paints on a new image with its own image store, so no pen, brush or clip carries over
// from one drawing to the next.
QImage Paint(const CDrawing& draw, CSize size = {60, 40}, int dpi = 96) {
    CQtImages images;
    return PaintImage(size, dpi, CanvasDevice::Screen, images, draw);
}

struct Probe {
    int x;
    int y;
    QColor expected;
};

void ExpectPixels(const QImage& image, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        // The names are compared in the form #rrggbb, which leaves alpha out and makes a failure
        // readable.
        EXPECT_EQ(image.pixelColor(p.x, p.y).name(), p.expected.name());
    }
}

// The ink of the image: the box of every pixel that is not white; empty when there is none.
QRect Ink(const QImage& image) {
    // Starts as a null rectangle, which united() ignores, so the first inked pixel alone sets the
    // box. QRect's right() and bottom() are the last inked column and row, not one past them.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

const QColor kWhite(Qt::white);

TEST(QtCanvas, RectanglesCoverTheirLeftAndTopEdgesButNotTheirRightAndBottomOnes) {
    struct Case {
        const char* name;
        CDrawing draw;
        std::vector<Probe> probes;
    };
    // CRect(10, 10, 20, 15) covers columns 10 to 19 and rows 10 to 14. The probes sit on the last
    // covered pixel and on the first one beyond it, where an error of one pixel shows.
    const std::vector<Case> cases = {
        {"fill",
         [](CCanvas& c) { c.FillRect(CRect(10, 10, 20, 15), kRed); },
         {{10, 10, Qt::red}, {19, 14, Qt::red}, {20, 14, kWhite}, {19, 15, kWhite}, {9, 10, kWhite}}},
        {"frame",
         [](CCanvas& c) { c.FrameRect(CRect(10, 10, 20, 15), kBlue); },
         {{10, 10, Qt::blue},
          {19, 10, Qt::blue},
          {10, 14, Qt::blue},
          {19, 14, Qt::blue},
          {11, 11, kWhite},
          {20, 10, kWhite},
          {10, 15, kWhite}}},
        {"outlined and filled",
         [](CCanvas& c) {
             c.SelectPen(CPen{PenStyle::Solid, 1, RGB(0, 0, 0)});
             c.SelectBrush(CBrush{BrushStyle::Solid, kGreen});
             c.DrawRectangle(CRect(10, 10, 20, 15));
         },
         {{10, 10, Qt::black},
          {19, 14, Qt::black},
          {15, 12, QColor(0, 128, 0)},
          {20, 14, kWhite},
          {15, 15, kWhite}}},
        {"hollow brush",
         [](CCanvas& c) {
             // The brush carries a colour that must not appear. No pen is selected here, so the
             // black corner also shows that a canvas starts with a black one.
             c.SelectBrush(CBrush{BrushStyle::Hollow, kGreen});
             c.DrawRectangle(CRect(10, 10, 20, 15));
         },
         {{10, 10, Qt::black}, {15, 12, kWhite}}},
        {"no pen fills all",
         [](CCanvas& c) {
             // With no outline, the fill itself has to reach the last column and row; it must not
             // stop short where a pen would have drawn.
             c.SelectPen(CPen{PenStyle::None, 1, RGB(0, 0, 0)});
             c.SelectBrush(CBrush{BrushStyle::Solid, kRed});
             c.DrawRectangle(CRect(10, 10, 20, 15));
         },
         {{10, 10, Qt::red}, {19, 14, Qt::red}, {20, 14, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPixels(Paint(c.draw), c.probes);
    }
}

TEST(QtCanvas, PiesRunCounterClockwiseFromTheStartRayAndPolygonsFillByTheAlternateRule) {
    const QImage pie = Paint([](CCanvas& c) {
        c.SelectPen(CPen{PenStyle::None});
        c.SelectBrush(CBrush{BrushStyle::Solid, kRed});
        // The two points give directions from the centre of the box at (20, 20). Going
        // counter-clockwise from three o'clock to twelve leaves the upper right quarter, so of the
        // four probes only (28, 12) is red.
        c.DrawPie(CRect(0, 0, 40, 40), CPoint(40, 20), CPoint(20, 0)); // three to twelve o'clock
    });
    ExpectPixels(pie, {{28, 12, Qt::red}, {12, 12, kWhite}, {28, 28, kWhite}, {12, 28, kWhite}});

    const QImage whole = Paint([](CCanvas& c) {
        c.SelectBrush(CBrush{BrushStyle::Solid, kRed});
        // Equal start and end rays mean the full ellipse, not an empty slice, so all four quarters
        // are filled.
        c.DrawPie(CRect(0, 0, 40, 40), CPoint(40, 20), CPoint(40, 20));
    });
    ExpectPixels(whole, {{28, 12, Qt::red}, {12, 12, Qt::red}, {12, 28, Qt::red}, {28, 28, Qt::red}});

    // A five-pointed star drawn in one stroke: its inner pentagon is crossed twice and stays empty.
    std::vector<CPoint> star;
    // Each step turns 144 degrees and so skips a corner. The first point is the top one, (30, 2),
    // since y grows downwards and the angle starts at minus 90 degrees.
    for (int i = 0; i < 5; ++i) {
        const double angle = -3.14159265 / 2 + i * 4 * 3.14159265 / 5;
        star.emplace_back(30 + static_cast<int>(std::lround(18 * std::cos(angle))),
                          20 + static_cast<int>(std::lround(18 * std::sin(angle))));
    }
    const QImage polygon = Paint([&star](CCanvas& c) {
        c.SelectPen(CPen{PenStyle::None});
        c.SelectBrush(CBrush{BrushStyle::Solid, kBlue});
        c.DrawPolygon(star);
    });
    // (30, 21) lies in the inner pentagon, which the outline winds round twice: an even count, so
    // it stays white, where a winding fill would paint it. (30, 6) is inside the top point.
    ExpectPixels(polygon, {{30, 21, kWhite}, {30, 6, Qt::blue}});
}

// Inverting is a pixel operation: twice gives the picture back, and a vector file has no pixels.
TEST(QtCanvas, InvertingAPolygonTurnsItsPixelsToTheirComplementOnRasterDevicesOnly) {
    const CPoint square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    // Builds a drawing that inverts the square the given number of times over a half red, half
    // white ground. The square is held by reference and must outlive the drawing.
    const auto draw = [&square](int times) {
        return [&square, times](CCanvas& c) {
            c.FillRect(CRect(0, 0, 20, 40), kRed);
            for (int i = 0; i < times; ++i) {
                c.InvertPolygon(square);
            }
        };
    };
    const QImage once = Paint(draw(1));
    // Red turns to cyan left of column 20 and white to black right of it. The square ends before
    // column and row 30, so (29, 29) is inverted and (25, 31) is not.
    ExpectPixels(once, {{15, 15, Qt::cyan}, {25, 25, Qt::black}, {10, 10, Qt::cyan}, {29, 29, Qt::black},
                        {5, 5, Qt::red}, {35, 15, kWhite}, {25, 31, kWhite}});
    EXPECT_EQ(Paint(draw(2)), Paint(draw(0)));
    CQtImages images;
    // The SVG output must be the same with one inversion as with none: the call adds nothing to a
    // vector file.
    EXPECT_EQ(DrawSvg({60, 40}, 96, images, draw(1)), DrawSvg({60, 40}, 96, images, draw(0)));
}

TEST(QtCanvas, ClipsNarrowAsTheyArePushedAndWidenAgainWhenPopped) {
    const QImage image = Paint([](CCanvas& c) {
        c.PushClip(CRect(0, 0, 20, 40));
        // The second clip is cut with the first: columns 0 to 19 and 10 to 59 leave 10 to 19 for
        // the red fill. The first pop brings back 0 to 19, the second the whole image.
        c.PushClip(CRect(10, 0, 60, 40));
        c.FillRect(CRect(0, 0, 60, 20), kRed);
        c.PopClip();
        c.FillRect(CRect(0, 20, 60, 30), kBlue);
        c.PopClip();
        c.FillRect(CRect(0, 30, 60, 40), kGreen);
    });
    ExpectPixels(image, {{15, 5, Qt::red},
                         {5, 5, kWhite},
                         {25, 5, kWhite},
                         {5, 25, Qt::blue},
                         {25, 25, kWhite},
                         {55, 35, QColor(0, 128, 0)}});
}

TEST(QtCanvas, TextLandsOnItsAnchorAsAligned) {
    struct Case {
        TextAlignX x;
        TextAlignY y;
    };
    const CPoint anchor(100, 40);
    for (const Case& a :
         {Case{TextAlignX::Left, TextAlignY::Top}, Case{TextAlignX::Right, TextAlignY::Baseline},
          Case{TextAlignX::Center, TextAlignY::Bottom}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(a.x) << "/" << static_cast<int>(a.y));
        CSize extent;
        CTextMetrics metrics;
        const QImage image = Paint(
            [&](CCanvas& c) {
                c.SelectFont(CFontSpec{"Arial", 200});
                c.SetTextAlign(a.x, a.y);
                // Measured in the same drawing, with the font that draws the text, because the
                // canvas exists only while Paint runs.
                extent = c.GetTextExtent("HH");
                metrics = c.GetTextMetrics();
                c.DrawText(anchor, "HH");
            },
            {200, 80});
        const QRect ink = Ink(image);
        // An empty box would still give numbers for its edges, so the comparisons below need real
        // ink.
        ASSERT_FALSE(ink.isEmpty());
        // Works back from the anchor to the left edge of the text box: for right alignment the
        // anchor is the right edge, so the whole advance is taken off, for centring half of it.
        const int left = a.x == TextAlignX::Left    ? anchor.x
                         : a.x == TextAlignX::Right ? anchor.x - extent.cx
                                                    : anchor.x - extent.cx / 2;
        const int top = a.y == TextAlignY::Top        ? anchor.y
                        : a.y == TextAlignY::Baseline ? anchor.y - metrics.ascent
                                                      : anchor.y - metrics.height;
        // Capital letters stand on the baseline and keep inside the advance of the text.
        EXPECT_GE(ink.left(), left);
        EXPECT_LE(ink.right(), left + extent.cx);
        EXPECT_GT(ink.top(), top);
        // The baseline lies one ascent below the top, and capitals end on the row just above it.
        // One pixel is allowed for the smoothing of edges.
        EXPECT_NEAR(ink.bottom(), top + metrics.ascent - 1, 1);
    }
}

TEST(QtCanvas, FontsTakeTheResolutionOfTheDevice) {
    CTextMetrics at96;
    CTextMetrics at192;
    CSize extent96;
    CSize extent192;
    Paint([&](CCanvas& c) {
        EXPECT_EQ(c.GetDpiY(), 96);
        c.SelectFont(CFontSpec{"Arial", 100});
        at96 = c.GetTextMetrics();
        extent96 = c.GetTextExtent("Side 1 av 3");
    });
    Paint(
        [&](CCanvas& c) {
            EXPECT_EQ(c.GetDpiY(), 192);
            c.SelectFont(CFontSpec{"Arial", 100});
            at192 = c.GetTextMetrics();
            extent192 = c.GetTextExtent("Side 1 av 3");
        },
        {60, 40}, 192);
    EXPECT_EQ(at96.height, at96.ascent + at96.descent);
    // Twice the resolution gives about twice the height; two pixels are allowed because each size
    // is rounded to whole pixels on its own.
    EXPECT_NEAR(at192.height, 2 * at96.height, 2);
    EXPECT_NEAR(extent192.cx, 2 * extent96.cx, extent96.cx / 10); // hinting rounds each size apart
    EXPECT_EQ(extent96.cy, at96.height);
}

// The viewer's pages are laid out at 100 units per inch and drawn at that scale on the screen
// (whatever its resolution) and on paper (where the painter scales the units to dots): the text
// measures as on a 100-dpi device everywhere, and a one-unit frame is a unit wide on paper too.
TEST(QtCanvas, ACanvasOfItsOwnUnitsMeasuresItsTextForThemOnEveryDevice) {
    CTextMetrics reference;
    CSize referenceExtent;
    // The yardstick is a real 100-dpi image, where a canvas unit and a pixel are the same size.
    Paint(
        [&](CCanvas& c) {
            c.SelectFont(CFontSpec{"Arial", 100});
            reference = c.GetTextMetrics();
            referenceExtent = c.GetTextExtent("Side 1 av 25");
        },
        {60, 40}, 100);
    CQtImages images;
    const struct {
        const char* what;
        int dpi;
        double scale; // device dots per canvas unit
    } cases[] = {{"screen at 96 dpi", 96, 1}, {"screen at 120 dpi", 120, 1}, {"paper at 600 dpi", 600, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(static_cast<int>(60 * c.scale), static_cast<int>(40 * c.scale), QImage::Format_ARGB32);
        // QImage takes its resolution in dots per metre. An inch is 0.0254 m, and the added half
        // rounds to the nearest whole number: 96 dpi becomes 3780.
        image.setDotsPerMeterX(static_cast<int>(c.dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(static_cast<int>(c.dpi / 0.0254 + 0.5));
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(c.scale, c.scale);
        {
            // The 100 sets the canvas's own units per inch, and GetDpiY must report it instead of
            // the image's resolution. The inner block ends the canvas before painter.end() closes
            // the painting it draws through.
            CQtCanvas canvas(painter, CanvasDevice::Printer, images, 100);
            EXPECT_EQ(canvas.GetDpiY(), 100);
            canvas.SelectFont(CFontSpec{"Arial", 100});
            EXPECT_NEAR(canvas.GetTextMetrics().height, reference.height, 1);
            EXPECT_NEAR(canvas.GetTextExtent("Side 1 av 25").cx, referenceExtent.cx, referenceExtent.cx / 50);
            canvas.FrameRect(CRect(10, 10, 50, 30), kBlue);
        }
        painter.end();
        const int dot = static_cast<int>(c.scale);
        // Row 20 lies midway down the frame, so only its left edge is met. At scale 6 that edge
        // fills columns 60 to 65 and 66 is white; at scale 1 it is column 10 alone.
        ExpectPixels(image, {{10 * dot, 20 * dot, Qt::blue}, {11 * dot - 1, 20 * dot, Qt::blue}, {11 * dot, 20 * dot, kWhite}});
    }
}

TEST(QtCanvas, ArialIsDrawnInAFaceOfTheSameMetrics) {
    // QFontInfo tells which font is really used, not which was asked for, so both families must be
    // installed. The second check shows that a face other than Arial keeps its own name.
    EXPECT_EQ(QFontInfo(ToQFont(CFontSpec{"Arial", 100})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(ToQFont(CFontSpec{"DejaVu Sans", 100})).family(), "DejaVu Sans");
}

TEST(QtCanvas, EveryStyleOfTheFontReachesTheQtFont) {
    // All four flags are on, so a style lost in the conversion fails its own line below.
    const QFont font = ToQFont(CFontSpec{"Arial", 100, true, true, true, true});
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
}

TEST(QtCanvas, ImagesStretchIntoTheirRectangle) {
    // Pixels are 0xAARRGGBB, row by row from the top: red and green, then blue and white.
    // Stretched to 20 by 20, each covers a block of ten by ten, and the probes stay clear of the
    // seams.
    const CImage checker{0, 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}};
    const QImage image = Paint([&checker](CCanvas& c) { c.DrawImage(checker, CRect(0, 0, 20, 20)); });
    ExpectPixels(image, {{4, 4, Qt::red}, {15, 4, Qt::green}, {4, 15, Qt::blue}, {25, 25, kWhite}});

    // A picture that does not hold its pixels draws nothing rather than reading past them.
    const CImage broken{0, 4, 4, {0xFFFF0000u}};
    // Four by four calls for 16 pixels and only one is there; not even that one may be drawn.
    EXPECT_TRUE(Ink(Paint([&broken](CCanvas& c) { c.DrawImage(broken, CRect(0, 0, 20, 20)); })).isEmpty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
