// The examples' year reports (written by the ExampleBudget tests) on paper lying down, on a smaller
// paper and on every paper of the print setup: every item lies in the band of its own page, below
// the header and above the foot (or, too tall for it at the smallest size, is cut at that foot),
// and drawn, each page shows outside that band only what its header draws there, the same header
// on every page of a section.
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

// Where a page's items may draw, from the page's top [device units].
struct CBand {
    int top = 0;
    int bottom = 0;
};

CBand BandOf(const CPageLayout& layout, const CGraphicsItem& header, int pageHeight) {
    return {header.GetRect().bottom + layout.MmToDeviceY(kItemGapMm),
            pageHeight - layout.MmToDeviceY(kBottomMarginMm)};
}

std::optional<CResultFile> Load(const fs::path& path) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    std::optional<CResultFile> file = LoadResultFile(path, registry, error);
    EXPECT_TRUE(file.has_value()) << path << ": " << error << " (the ExampleBudget tests write it)";
    return file;
}

// The rows [from, to) of the two pictures are alike.
bool SameRows(const QImage& a, const QImage& b, int from, int to) {
    for (int y = std::max(0, from); y < std::min({to, a.height(), b.height()}); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.bytesPerLine())) !=
            0) {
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
    // that hold an item cut at their foot.
    struct CLaidOut {
        std::vector<CPagination> sections;
        std::set<int> cut;
    };

    // Every item after the header lies in its own page's band. Where `cutAllowed`, one may pass
    // its page's foot when, at the top of its band, it is as small as items are made.
    CLaidOut CheckLayout(CResultFile& file, bool cutAllowed) {
        CLaidOut laidOut;
        int first = 1;
        for (const CResultSection& section : file.sections) {
            SCOPED_TRACE(section.name);
            const CPagination pages = layout.LayoutPages(section.items, measuring.Canvas());
            laidOut.sections.push_back(pages);
            const CBand band = BandOf(layout, *section.items.front(), pages.pageHeight);
            for (std::size_t i = 1; i < section.items.size(); ++i) {
                const CGraphicsItem& item = *section.items[i];
                const CRect& rect = item.GetRect();
                const int page = rect.top / pages.pageHeight;
                const int pageTop = page * pages.pageHeight;
                const bool cut = cutAllowed && rect.bottom > pageTop + band.bottom &&
                                 item.GetScale() == layout.SmallestScale() && rect.top == pageTop + band.top;
                EXPECT_LT(page, pages.pageCount) << "item " << i;
                EXPECT_LE(item.GetScale(), 1) << "item " << i << " larger than itself";
                EXPECT_GE(rect.top, pageTop + band.top) << "item " << i << " on page " << page + 1;
                EXPECT_TRUE(cut || rect.bottom <= pageTop + band.bottom)
                    << "item " << i << " on page " << page + 1;
                if (cut) {
                    laidOut.cut.insert(first + page);
                }
            }
            first += pages.pageCount;
        }
        return laidOut;
    }

    // Each page (of `only`, when given) as the pages of the file draw it, against the header alone
    // on that page: alike outside the band, and alike in the header band on every page of a
    // section.
    void CheckDrawing(CResultFile& file, const CResultPages& pages, const CLaidOut& laidOut,
                      const std::string& name, const std::set<int>* only = nullptr) {
        int first = 1;
        for (std::size_t s = 0; s < laidOut.sections.size(); ++s) {
            SCOPED_TRACE(file.sections[s].name);
            const CPagination& section = laidOut.sections[s];
            CGraphicsItem& header = *file.sections[s].items.front();
            const CBand band = BandOf(layout, header, section.pageHeight);
            const CSize size(section.pageWidth, section.pageHeight);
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
                const bool headerKept =
                    SameRows(drawn, alone, 0, band.top) && SameRows(drawn, firstPage, 0, band.top);
                const bool footKept = SameRows(drawn, alone, band.bottom, section.pageHeight);
                EXPECT_TRUE(headerKept) << "an item draws in the header band of page " << page + 1;
                EXPECT_TRUE(footKept) << "an item draws below the foot line of page " << page + 1;
                if ((!headerKept || !footKept) && !saved) {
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

TEST_F(QtPaperPages, NoItemOfTheExamplesReportsReachesAnotherPagesHeaderOrAnyFoot) {
    CheckReports({std::begin(kPapers), std::end(kPapers)}, false);
}

// On the smallest papers some items do not fit even made as small as their text allows: each is cut
// at its own page's foot, and the pages that hold one and the pages after them show nothing of it
// outside its band.
TEST_F(QtPaperPages, OnEveryPaperOfThePrintSetupAnItemStaysOnItsPageOrIsCutAtItsFoot) {
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    CheckReports(papers, true);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
