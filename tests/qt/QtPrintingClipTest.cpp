// Every page a print draws is cut at the paper's printable area: what a page draws past it leaves
// the margins white, on the first page as on the others.
#include "QtUiFixture.h"
#include "RenderedPages.h"
#include "qt/QtImages.h"
#include "qt/QtPrinting.h"

#include "platform/ManualClock.h"
#include "ui/Canvas.h"
#include "ui/CheckedFixtureFile.h"
#include "ui/EventLoop.h"
#include "ui/Printable.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// Pages that each fill a block from the middle of the printable area to twice its size, far past
// its right and bottom edges.
class COverflowingPages : public IPrintable {
public:
    int BeginPrinting(CCanvas&, const CPrintInfo& printInfo) override {
        info = printInfo;
        return 3;
    }
    void PrintPage(CCanvas& canvas, int) override {
        const CSize size = info.units;
        canvas.FillRect(CRect(size.cx / 2, size.cy / 2, size.cx * 2, size.cy * 2), RGB(0, 0, 0));
    }
    void EndPrinting() override {}

private:
    CPrintInfo info;
};

bool Inked(const QImage& page, int x, int y) {
    return qGray(page.pixel(x, y)) < 250;
}

TEST(QtPrintingClip, APageThatDrawsPastItsPrintableAreaLeavesTheMarginsWhite) {
    CQtImages images;
    CManualClock clock;
    CEventLoop loop{clock};
    const CQtPrinting printing{loop, images};
    COverflowingPages pages;
    const std::filesystem::path pdf = OutputPath("utenfor-marg.pdf");
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                            QPageLayout::Millimeter);
    std::string error;
    ASSERT_TRUE(printing.WritePdf(CheckedFixtureFile(pdf), pages, paper, error)) << error;
    // At 20 dots per inch, A4 is 165 × 234 dots and each margin nearly 16; the block's corner lies
    // at the middle, (83, 117).
    const std::filesystem::path folder = OutputPath("utenfor-marg");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RunCommand("pdftoppm -png -r 20 '" + pdf.string() + "' '" + (folder / "side").string() + "'");
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const QImage page(
            QString::fromStdString((folder / ("side-" + std::to_string(number) + ".png")).string()));
        ASSERT_FALSE(page.isNull());
        const int right = page.width() - 1;
        const int bottom = page.height() - 1;
        EXPECT_TRUE(Inked(page, right - 20, bottom - 20)) << "the block inside the printable area";
        for (int inset : {1, 8, 12}) {
            SCOPED_TRACE(inset);
            EXPECT_FALSE(Inked(page, right - inset, bottom - 30)) << "the right margin";
            EXPECT_FALSE(Inked(page, right - 30, bottom - inset)) << "the bottom margin";
            EXPECT_FALSE(Inked(page, right - inset, bottom - inset)) << "the corner";
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
