// The examples' year reports (written by the ExampleBudget tests) on paper lying down, on a smaller
// paper and on every paper of the print setup: every item lies in the band of its own page, below
// the header, above the foot and between the side margins (or, too tall or too wide for it at the
// smallest size, is cut at that foot or at the right margin), and drawn, each page shows outside
// that band only what its header draws there, the same header on every page of a section.
#include "ExampleReports.h"
#include "QtUiFixture.h"
#include "platform/Object.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtImages.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtPictures.h"
#include "qt/QtPrintSetupDialog.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "viewer/ResultPages.h"

#include <QComboBox>
#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

namespace fs = std::filesystem;

struct CPaper {
    std::string name;
    double widthMm;
    double heightMm;
};
// A4 lying down and A5 standing, without margins, as the print setup gives them for a PDF file.
const CPaper kPapers[] = {{"A4 liggende", 297, 210}, {"A5 stående", 148, 210}};

// Where a page's items may draw, from the page's top left corner [device units].
CRect BandOf(const CPageLayout& layout, const CGraphicsItem& header, CSize page) {
    return {layout.MmToDeviceX(kLeftMarginMm), header.GetRect().bottom + layout.MmToDeviceY(kItemGapMm),
            page.cx - layout.MmToDeviceX(kRightMarginMm), page.cy - layout.MmToDeviceY(kBottomMarginMm)};
}

std::optional<CResultFile> Load(const fs::path& path) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    std::optional<CResultFile> file = LoadResultFile(path, registry, error);
    EXPECT_TRUE(file.has_value()) << path << ": " << error << " (the ExampleBudget tests write it)";
    return file;
}

// The two pictures of one size are alike in `area`.
bool SameIn(const QImage& a, const QImage& b, const CRect& area) {
    const CRect inside = area.Intersect(CRect(0, 0, a.width(), a.height()));
    const auto bytes = [&](int x) { return static_cast<std::size_t>(x * a.depth() / 8); };
    for (int y = inside.top; y < inside.bottom; ++y) {
        if (std::memcmp(a.constScanLine(y) + bytes(inside.left), b.constScanLine(y) + bytes(inside.left),
                        bytes(inside.Width())) != 0) {
            return false;
        }
    }
    return true;
}

// The papers the print setup offers where the pages go to a PDF file, in both orientations.
std::vector<CPaper> OfferedPapers() {
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const CQtPrintSetupDialog setup(pdf, {});
    std::vector<CPaper> papers;
    for (int i = 0; i < setup.Papers().count(); ++i) {
        const std::string name = setup.Papers().itemText(i).toStdString();
        const QSizeF size = setup.Papers().itemData(i).value<QPageSize>().size(QPageSize::Millimeter);
        papers.push_back({name + " stående", size.width(), size.height()});
        papers.push_back({name + " liggende", size.height(), size.width()});
    }
    return papers;
}

class QtPaperPages : public testing::Test {
protected:
    QtPaperPages() { RegisterViewerArtwork(images); }

    // A file laid out: the pages of each section, and the pages (counted from 1 through the file)
    // that hold an item cut at their foot or right margin.
    struct CLaidOut {
        std::vector<CPagination> sections;
        std::set<int> cut;
    };

    // Every item after the header lies in its own page's band. Where `cutAllowed`, one as small as
    // items are made may pass its page's foot when at the top of its band, and its right margin.
    CLaidOut CheckLayout(CResultFile& file, bool cutAllowed) {
        CLaidOut laidOut;
        int first = 1;
        for (const CResultSection& section : file.sections) {
            SCOPED_TRACE(section.name);
            const CPagination pages = layout.LayoutPages(section.items, measuring.Canvas());
            laidOut.sections.push_back(pages);
            const CRect pageBand =
                BandOf(layout, *section.items.front(), {pages.pageWidth, pages.pageHeight});
            for (std::size_t i = 1; i < section.items.size(); ++i) {
                const CGraphicsItem& item = *section.items[i];
                const CRect& rect = item.GetRect();
                const int page = rect.top / pages.pageHeight;
                const CRect band = pageBand.Offset({0, page * pages.pageHeight});
                const bool smallest = cutAllowed && item.GetScale() == layout.SmallestScale();
                const bool cutAtFoot = smallest && rect.top == band.top && rect.bottom > band.bottom;
                const bool cutAtRight = smallest && rect.right > band.right;
                SCOPED_TRACE(testing::Message() << "item " << i << " (" << item.GetRuntimeClass()->className
                                                << " \"" << item.GetTitle() << "\") on page " << page + 1);
                EXPECT_LT(page, pages.pageCount);
                EXPECT_LE(item.GetScale(), 1) << "larger than itself";
                EXPECT_GE(rect.top, band.top);
                EXPECT_TRUE(cutAtFoot || rect.bottom <= band.bottom)
                    << rect.bottom - band.bottom << " below the foot";
                EXPECT_GE(rect.left, band.left);
                EXPECT_TRUE(cutAtRight || rect.right <= band.right)
                    << rect.right - band.right << " right of the right margin at scale " << item.GetScale();
                if (cutAtFoot || cutAtRight) {
                    laidOut.cut.insert(first + page);
                }
            }
            first += pages.pageCount;
        }
        return laidOut;
    }

    // Each page (of `only`, when given) as the pages of the file draw it, against the header alone
    // on that page: alike outside the band (above, below and beside it), and alike in the header
    // band on every page of a section.
    void CheckDrawing(CResultFile& file, const CResultPages& pages, const CLaidOut& laidOut,
                      const std::string& name, const std::set<int>* only = nullptr) {
        int first = 1;
        for (std::size_t s = 0; s < laidOut.sections.size(); ++s) {
            SCOPED_TRACE(file.sections[s].name);
            const CPagination& section = laidOut.sections[s];
            CGraphicsItem& header = *file.sections[s].items.front();
            const CSize size(section.pageWidth, section.pageHeight);
            const CRect band = BandOf(layout, header, size);
            QImage firstPage;
            for (int page = 0; page < section.pageCount; ++page) {
                if (only != nullptr && !only->contains(first + page)) {
                    continue;
                }
                const QImage drawn =
                    Paint(size, [&](CCanvas& canvas) { pages.DrawPage(canvas, first + page); });
                const CRect visible(0, page * section.pageHeight, section.pageWidth,
                                    (page + 1) * section.pageHeight);
                const QImage alone = Paint(size, [&](CCanvas& canvas) { header.Draw(canvas, visible); });
                firstPage = firstPage.isNull() ? drawn : firstPage;
                const CRect above(0, 0, size.cx, band.top);
                const bool headerKept = SameIn(drawn, alone, above) && SameIn(drawn, firstPage, above);
                const bool footKept = SameIn(drawn, alone, CRect(0, band.bottom, size.cx, size.cy));
                const bool sidesKept = SameIn(drawn, alone, CRect(0, 0, band.left, size.cy)) &&
                                       SameIn(drawn, alone, CRect(band.right, 0, size.cx, size.cy));
                EXPECT_TRUE(headerKept) << "an item draws in the header band of page " << page + 1;
                EXPECT_TRUE(footKept) << "an item draws below the foot line of page " << page + 1;
                EXPECT_TRUE(sidesKept) << "an item draws in a side margin of page " << page + 1;
                if ((!headerKept || !footKept || !sidesKept) && !saved) {
                    saved = drawn.save(QString::fromStdString(OutputPath(name + ".png").string()));
                }
            }
            first += section.pageCount;
        }
    }

    // Each example's year report on each paper, laid out and drawn: every page, or where items may
    // be cut, the pages that hold one and the pages after them.
    void CheckReports(const std::vector<CPaper>& papers, bool cutAllowed) {
        const std::vector<std::string> examples = ExamplesWithAYearRun();
        ASSERT_GE(examples.size(), 7u);
        for (const CPaper& paper : papers) {
            SCOPED_TRACE(paper.name);
            layout.SetPaper(paper.widthMm, paper.heightMm);
            for (const std::string& example : examples) {
                SCOPED_TRACE(example);
                std::optional<CResultFile> file = Load(ExampleYearReport(example));
                ASSERT_TRUE(file.has_value());
                const CResultPages pages(*file, layout, measuring.Canvas());
                const CLaidOut laidOut = CheckLayout(*file, cutAllowed);
                std::set<int> drawn;
                for (const int page : laidOut.cut) {
                    drawn.insert({page, page + 1});
                }
                CheckDrawing(*file, pages, laidOut, example + "-" + paper.name,
                             cutAllowed ? &drawn : nullptr);
            }
        }
    }

    QImage Paint(CSize size, const CDrawing& draw) const {
        return PaintImage(size, kScreenUnitsPerInch, CanvasDevice::Screen, images, draw);
    }

    CQtImages images;
    CQtMeasuringCanvas measuring{images, kScreenUnitsPerInch};
    CPageLayout layout;
    bool saved = false;
};

TEST_F(QtPaperPages, NoItemOfTheExamplesReportsReachesAnotherPagesHeaderAnyFootOrASideMargin) {
    CheckReports({std::begin(kPapers), std::end(kPapers)}, false);
}

// On the smallest papers some items do not fit even made as small as their text allows: each is cut
// at its own page's foot or right margin, and the pages that hold one and the pages after them show
// nothing of it outside its band.
TEST_F(QtPaperPages, OnEveryPaperOfThePrintSetupAnItemStaysOnItsPageOrIsCutAtItsFootOrRightMargin) {
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    CheckReports(papers, true);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
