// One drawing on every output: the recording canvas, PNG, SVG, PDF pages and the print preview.
#include "QtUiFixture.h"
#include "RenderedPages.h"
#include "qt/QtCanvas.h"
#include "qt/QtImages.h"
#include "qt/QtPictures.h"
#include "qt/QtPrintPreview.h"
#include "qt/QtPrinting.h"

#include "platform/FileIO.h"
#include "platform/ManualClock.h"
#include "platform/Numbers.h"
#include "ui/CanvasText.h"
#include "ui/CheckedFixtureFile.h"
#include "ui/EventLoop.h"
#include "ui/Printable.h"
#include "ui/RecordingCanvas.h"
#include "xml/XmlDoc.h"
#include "xml/XmlTextItem.h"

#include <QBuffer>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

// A report page in the manner of the viewer's items: a heading, a framed table, a pie, a
// polygon, a picture and the page number at the foot. Sizes in millimetres reach the device
// as the viewer converts them.
void DrawReportPage(CCanvas& canvas, int page, int pages) {
    // Positions below are given in millimetres and converted for each axis by its own resolution,
    // so one routine fits every output. At 96 dpi, 160 mm becomes 605 units; at 600 dpi it becomes
    // about 3780.
    const double mmX = MmPerDeviceUnit(canvas.GetDpiX());
    const double mmY = MmPerDeviceUnit(canvas.GetDpiY());
    auto x = [mmX](double mm) { return MmToDevice(mm, mmX); };
    auto y = [mmY](double mm) { return MmToDevice(mm, mmY); };
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.SelectFont(CFontSpec{"Arial", 120, true});
    canvas.DrawText({x(10), y(10)}, "Energibudsjett for sone 1");
    canvas.SelectFont(CFontSpec{"Arial", 100});
    canvas.SelectPen(CPen{PenStyle::Solid, 0, RGB(0, 0, 0)});
    canvas.SelectBrush(CBrush{BrushStyle::Solid, RGB(255, 255, 200)});
    canvas.DrawRectangle(CRect(x(10), y(20), x(100), y(40)));
    canvas.DrawLine({x(10), y(30)}, {x(100), y(30)});
    canvas.DrawText({x(12), y(22)}, "Oppvarming");
    // With right alignment the position is where the text ends: 98 mm leaves 2 mm to the table's
    // right edge at 100.
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.DrawText({x(98), y(22)}, "12,5 kWh/m²");
    canvas.SelectBrush(CBrush{BrushStyle::Solid, RGB(200, 60, 60)});
    // The two points lie at the right and the top of the circle around (130, 40), so they bound a
    // quarter. Swapping them would select the other three quarters.
    canvas.DrawPie(CRect(x(110), y(20), x(150), y(60)), {x(150), y(40)}, {x(130), y(20)});
    const CPoint arrow[] = {{x(10), y(50)}, {x(40), y(50)}, {x(25), y(60)}};
    canvas.DrawPolygon(arrow);
    canvas.DrawImage(CImage{471, 96, 96, {}}, CRect(x(60), y(45), x(75), y(60)));
    canvas.FrameRect(CRect(x(5), y(5), x(160), y(65)), RGB(0, 0, 255));
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.DrawText({x(160), y(66)}, FormatString("Side %d av %d", page, pages));
}

// Draws the same page each time and notes how it was called, so that the tests can check the order
// of pages and that each begin has its end.
class CReport : public IPrintable {
public:
    explicit CReport(int pages) : pages(pages) {}

    int BeginPrinting(CCanvas&, const CPrintInfo& printInfo) override {
        info = printInfo;
        ++begun;
        // The returned number is the report's length, which also limits a requested page range.
        return pages;
    }
    void PrintPage(CCanvas& canvas, int page) override {
        printed.push_back(page);
        DrawReportPage(canvas, page, pages);
    }
    void EndPrinting() override { ++ended; }

    int pages;
    // Each new run overwrites this, so it describes the latest one only.
    CPrintInfo info;
    int begun = 0;
    int ended = 0;
    std::vector<int> printed;
};

// Gives an empty string when reading fails and drops the reason, so a caller sees the failure as
// missing content. The limit, 64 << 20, is 67,108,864 bytes.
std::string ReadAll(const std::filesystem::path& path) {
    std::string error;
    const auto bytes = ReadFileBytes(path, 64 << 20, error);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Stops at the first pixel that is not opaque white. Transparency is compared too, so a
// transparent pixel counts as ink; an image without pixels has none.
bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                return true;
            }
        }
    }
    return false;
}

// Every text of the SVG tree, in document order.
void CollectTexts(const XmlElem& element, std::string& out) {
    for (const auto& item : element.GetTextItems()) {
        // The bar after each text keeps two neighbours from running together into a match that
        // neither holds.
        out += item->GetText() + "|";
    }
    for (const auto& child : element.GetChildren()) {
        CollectTexts(*child, out);
    }
}

// The order of the members matters: the loop is built on the clock, and printing on the loop and
// the images, so each must come after what it uses.
class QtOutput : public testing::Test {
protected:
    CQtImages images;
    CManualClock clock;
    CEventLoop loop{clock};
    CQtPrinting printing{loop, images};
};

TEST_F(QtOutput, TheRecordedDrawingGivesAPngAndAnSvgThatOpen) {
    CRecordingCanvas recording(CanvasDevice::Vector);
    DrawReportPage(recording, 1, 1);
    const auto& log = recording.GetLog();
    // The page number is placed at 160 and 66 mm. At 96 dpi that is 604.7 and 249.4, rounded to
    // the 605 and 249 in the log.
    EXPECT_NE(std::find(log.begin(), log.end(), "text 605,249 \"Side 1 av 1\""), log.end());
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("pie ", 0) == 0; }),
        1);

    // The page number starts 249 units down at 96 dpi, so a height of 260 takes in the framed
    // drawing and reaches into that last line.
    const CSize size(640, 260);
    std::string error;
    const std::filesystem::path pngPath = OutputPath("report.png");
    ASSERT_TRUE(WritePng(
        CheckedFixtureFile(pngPath),
        PaintImage(size, 96, CanvasDevice::Vector, images, [](CCanvas& c) { DrawReportPage(c, 1, 1); }),
        error))
        << error;
    // The file is read back from disk, so the check covers what was written and not the image in
    // memory.
    const QImage png(QString::fromStdString(pngPath.string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(size.cx, size.cy));
    EXPECT_TRUE(HasInk(png));

    const std::string svg = DrawSvg(size, 96, images, [](CCanvas& c) { DrawReportPage(c, 1, 1); });
    XmlDoc doc;
    doc.LoadText(svg);
    ASSERT_TRUE(doc.IsValid()) << doc.GetParseStatus();
    EXPECT_EQ(doc.GetRoot()->GetName(), "svg");
    std::string texts;
    CollectTexts(*doc.GetRoot(), texts);
    for (const char* shown : {"Energibudsjett for sone 1", "12,5 kWh/m²", "Side 1 av 1"}) {
        EXPECT_NE(texts.find(shown), std::string::npos) << shown;
    }
    EXPECT_FALSE(RenderSvg(svg).isNull());
    // Broken SVG must give a null image; otherwise the check before this one would prove nothing.
    EXPECT_TRUE(RenderSvg("<svg").isNull());
}

// One call to WritePdf has to run the report once from begin to end, with the pages in order and
// not marked as a preview.
TEST_F(QtOutput, PdfPagesComeFromThePrintRoutineAndOpen) {
    CReport report(3);
    const std::filesystem::path pdfPath = OutputPath("report.pdf");
    std::string error;
    ASSERT_TRUE(printing.WritePdf(CheckedFixtureFile(pdfPath), report, error)) << error;
    EXPECT_EQ(report.printed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(report.begun, 1);
    EXPECT_EQ(report.ended, 1);
    EXPECT_FALSE(report.info.preview);
    EXPECT_NEAR(report.info.widthMm, 210, 1);
    EXPECT_NEAR(report.info.heightMm, 297, 1);
    EXPECT_NEAR(report.info.units.cx, 210 / 25.4 * 600, 10); // A4 at 600 dpi, no margins

    EXPECT_EQ(ReadAll(pdfPath).substr(0, 5), "%PDF-");
    // This needs the pdfinfo program on the machine. Its error output is joined to the text, so a
    // failed check shows why.
    const std::string info = RunCommand("pdfinfo '" + pdfPath.string() + "' 2>&1");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The 6 skips the word "Pages:" itself; atoi then passes over the blanks and stops after the
    // number.
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 3) << info;
}

// Both ends of a range are included, and the result is the number of pages painted: 2 to 4 gives
// 3. A range past the end is cut at the last page, so 4 to 9 of five pages gives 2.
TEST_F(QtOutput, APageRangePaintsOnlyItsPagesAndAlwaysEndsTheRun) {
    CReport report(5);
    QBuffer buffer;
    // The PDF is written to memory. The buffer is opened before the writer uses it and, being
    // declared first, outlives it.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    EXPECT_EQ(printing.PaintPages(writer, 2, 4, false, report), 3);
    EXPECT_EQ(report.printed, (std::vector<int>{2, 3, 4}));
    report.printed.clear();
    EXPECT_EQ(printing.PaintPages(writer, 4, 9, false, report), 2);
    EXPECT_EQ(report.printed, (std::vector<int>{4, 5}));
    EXPECT_EQ(report.ended, 2);
}

TEST_F(QtOutput, ThePreviewShowsThePrintedPagesAndStepsThroughThem) {
    CReport report(3);
    CQtPrintPreview preview(printing, report, nullptr);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    QTest::qWait(50);
    EXPECT_EQ(preview.View().pageCount(), 3);
    EXPECT_TRUE(report.info.preview);
    // The view may run the report more than once, so the test asks only that every begun run was
    // ended, not for a fixed number.
    EXPECT_EQ(report.ended, report.begun);
    QPushButton* nextPage = nullptr;
    QPushButton* previousPage = nullptr;
    for (QPushButton* button : preview.findChildren<QPushButton*>()) {
        // A button that does not match leaves the earlier find in place, so the order of the
        // buttons does not matter.
        nextPage = button->text() == "&Neste side" ? button : nextPage;
        previousPage = button->text() == "&Forrige side" ? button : previousPage;
    }
    ASSERT_TRUE(nextPage && previousPage);
    EXPECT_FALSE(previousPage->isEnabled());
    QTest::mouseClick(nextPage, Qt::LeftButton);
    EXPECT_EQ(preview.GetCurrentPage(), 2);
    QTest::mouseClick(nextPage, Qt::LeftButton);
    EXPECT_EQ(preview.GetCurrentPage(), 3);
    // On the third of three pages there is nowhere further to go, just as the button for the
    // previous page was disabled on the first.
    EXPECT_FALSE(nextPage->isEnabled());
    bool numberShown = false;
    for (QLabel* label : preview.findChildren<QLabel*>()) {
        numberShown = numberShown || label->text() == "Side 3";
    }
    EXPECT_TRUE(numberShown);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
