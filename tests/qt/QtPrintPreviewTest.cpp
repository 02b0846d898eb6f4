// The preview shows each page as the print draws it: every section of the examples' long year
// reports, and a zone's section of a report of several hundred zones on paper lying down, previewed
// through the preview window's own printer and painting and printed to a PDF file, compared page
// by page at a low resolution, after the scrolling, tabs, zooming, prints, print setup and other
// files a user goes through first.
#include "ExampleReports.h"
#include "QtViewerFixture.h"
#include "RenderedPages.h"
#include "platform/Object.h"
#include "qt/QtPrintSetupDialog.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "shell/CommandIds.h"
#include "ui/CheckedFixtureFile.h"
#include "viewer/ViewerMenu.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

namespace fs = std::filesystem;

// The pages are drawn at 100 dots per inch and compared at A4's size at 10 dots per inch, in cells
// of about 2.5 × 2.5 cm. [px]
const QSize kCompared(83, 117);
constexpr int kCellsAcross = 8;
constexpr int kCellsDown = 12;
// The most two pictures of a page may differ in the mean darkness of a cell (0 to 255): the preview
// and the PDF's renderer smooth text apart; a missing line of text or title differs by more.
constexpr int kMostInkDifference = 3;
// The zones of the large report.
constexpr int kManyZones = 300;
// The reports compared: those with a section of this many pages or more.
constexpr int kLongReport = 15;

QImage Shrunk(const QImage& page) {
    return page.convertToFormat(QImage::Format_Grayscale8)
        .scaled(kCompared, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The largest difference, over the cells of the page, between the mean darkness of the two
// pictures' pixels there.
int InkDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int row = 0; row < kCellsDown; ++row) {
        for (int column = 0; column < kCellsAcross; ++column) {
            const QRect cell(column * kCompared.width() / kCellsAcross, row * kCompared.height() / kCellsDown,
                             kCompared.width() / kCellsAcross, kCompared.height() / kCellsDown);
            long difference = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    difference += qGray(a.pixel(x, y)) - qGray(b.pixel(x, y));
                }
            }
            most = std::max(most, static_cast<int>(std::labs(difference) / (cell.width() * cell.height())));
        }
    }
    return most;
}

// Page `page` (from 1) as the preview window paints it, without the desk around it, drawn on a
// picture of `size`.
QImage ShownPage(QPrintPreviewWidget& preview, int page, QSize size) {
    preview.setCurrentPage(page);
    preview.fitInView();
    QCoreApplication::processEvents();
    auto* view = preview.findChild<QGraphicsView*>();
    QList<QGraphicsItem*> pages = view->scene()->items();
    std::sort(pages.begin(), pages.end(),
              [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
    const QGraphicsItem& item = *pages.at(page - 1);
    // A page's bounds hold an equal border around its paper.
    const QRectF bounds = item.boundingRect();
    const QRectF paper(0, 0, bounds.width() + 2 * bounds.left(), bounds.height() + 2 * bounds.top());
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    view->scene()->render(&painter, QRectF(shown.rect()), item.mapRectToScene(paper));
    return shown;
}

// The pages of a PDF file as pdftoppm draws them.
std::vector<QImage> PdfPages(const fs::path& pdf, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    RunCommand("pdftoppm -r 100 '" + pdf.string() + "' '" + (folder / "side").string() + "'");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<QImage> pages;
    for (const fs::path& file : files) {
        pages.emplace_back(QString::fromStdString(file.string()));
    }
    return pages;
}

// A report of `zones` zones: the two-zone example's building section, then its zones' sections
// over and over.
fs::path ManyZones(const fs::path& example, const fs::path& path, int zones) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    CResultFile many;
    many.zoneCount = zones;
    while (static_cast<int>(many.sections.size()) <= zones) {
        std::optional<CResultFile> copy = LoadResultFile(example, registry, error);
        if (!copy || copy->sections.size() < 2) {
            ADD_FAILURE() << example << ": " << error;
            return {};
        }
        const std::size_t first = many.sections.empty() ? 0 : 1;
        for (std::size_t s = first; s < copy->sections.size() && static_cast<int>(many.sections.size()) <= zones;
             ++s) {
            if (!many.sections.empty()) {
                copy->sections[s].name = "Sone " + std::to_string(many.sections.size());
            }
            many.sections.push_back(std::move(copy->sections[s]));
        }
    }
    EXPECT_TRUE(SaveResultFile(CheckedFixtureFile(path), many, error)) << error;
    return path;
}

class QtPrintPreview : public CQtViewerFixture {
protected:
    // Opens the report (the first in a new window) and, when one of its sections runs to
    // kLongReport pages or more, compares the pages of its `sections` (all when none are named),
    // from the last, each shown on its tab and scrolled first; the most pages of a section.
    int Compare(const fs::path& report, std::vector<int> sections = {}) {
        if (!started) {
            started = Start(report) != nullptr;
        } else {
            EXPECT_TRUE(app.OpenDocumentFile(report.string()));
        }
        if (sections.empty()) {
            sections.resize(static_cast<std::size_t>(app.GetDocument().GetSectionCount()));
            std::iota(sections.begin(), sections.end(), 0);
        }
        int longest = 0;
        for (const int section : sections) {
            app.GetDocument().SetCurrentSection(section);
            longest = std::max(longest, View().GetPagination().pageCount);
        }
        if (longest < kLongReport) {
            return longest;
        }
        std::sort(sections.rbegin(), sections.rend());
        for (const int section : sections) {
            SCOPED_TRACE(testing::Message() << report.parent_path().filename().string() << "/"
                                            << report.filename().string() << ", section " << section);
            app.GetDocument().SetCurrentSection(section);
            View().OnKeyDown(CKeyEvent{Key::PageDown});
            const std::vector<QImage> printed = Printed();
            if (printed.empty()) {
                ADD_FAILURE() << "nothing printed";
                continue;
            }
            const std::vector<QImage> previewed = Previewed(printed.front().size());
            EXPECT_EQ(previewed.size(), printed.size());
            for (std::size_t page = 0; page < std::min(previewed.size(), printed.size()); ++page) {
                const QImage preview = Shrunk(previewed[page]);
                const QImage print = Shrunk(printed[page]);
                const int difference = InkDifference(preview, print);
                EXPECT_LE(difference, kMostInkDifference) << "page " << page + 1;
                if (difference > kMostInkDifference) {
                    SaveScreenshotPair(preview, print, page + 1);
                }
            }
        }
        return longest;
    }

    // The section shown, printed: without a printer into a PDF file.
    std::vector<QImage> Printed() {
        const fs::path pdf = folder.GetPath() / "utskrift.pdf";
        test.FileDialogs().Answer(pdf.string());
        CUserDriver(test.Ui()).Command(kCmdFilePrint);
        return PdfPages(pdf, folder.GetPath() / "utskrift");
    }

    // The section shown, previewed, zoomed in as a user might before paging through; each page
    // drawn on a picture of `size`.
    std::vector<QImage> Previewed(QSize size) {
        std::vector<QImage> pages;
        WhenThePreviewOpens([&pages, size](CQtPrintPreview& preview) {
            QPrintPreviewWidget& view = preview.View();
            view.zoomIn();
            for (int page = 1; page <= view.pageCount(); ++page) {
                pages.push_back(ShownPage(view, page, size));
            }
            preview.reject();
        });
        CUserDriver(test.Ui()).Command(kCmdFilePrintPreview);
        return pages;
    }

    // The preview's page beside the print's, for a look at a difference.
    void SaveScreenshotPair(const QImage& previewed, const QImage& printed, std::size_t page) {
        QImage pair(kCompared.width() * 2 + 4, kCompared.height(), QImage::Format_Grayscale8);
        pair.fill(Qt::black);
        QPainter painter(&pair);
        painter.drawImage(0, 0, previewed);
        painter.drawImage(kCompared.width() + 4, 0, printed);
        painter.end();
        pair.save(QString::fromStdString(OutputPath("preview-print-" + std::to_string(page) + ".png").string()));
    }

    bool started = false;
};

TEST_F(QtPrintPreview, ShowsEveryPageOfEverySectionAsThePrintDrawsIt) {
    if (!printer.PrintsToFile()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    int longest = 0;
    const std::vector<std::string> examples = ExamplesWithAYearRun();
    ASSERT_GE(examples.size(), 7u);
    for (const std::string& example : examples) {
        const fs::path report = ExampleYearReport(example);
        ASSERT_TRUE(fs::exists(report)) << report << " (the ExampleBudget tests write it)";
        longest = std::max(longest, Compare(report));
    }
    EXPECT_GE(longest, kLongReport);

    // On paper lying down, charts taller than a page's room are drawn smaller to fit it.
    const fs::path many = ManyZones(ExampleYearReport("to-soner"), folder.GetPath() / "mange-soner.tvo", kManyZones);
    ASSERT_FALSE(many.empty());
    WithModalDialog([this] { CUserDriver(test.Ui()).Command(kCmdFilePrintSetup); },
                    [](QDialog& setup) { dynamic_cast<CQtPrintSetupDialog&>(setup).Landscape().click(); },
                    Qt::Key_Enter);
    EXPECT_GE(Compare(many, {kManyZones}), kLongReport);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
