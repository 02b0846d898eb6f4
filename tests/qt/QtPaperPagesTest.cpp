// The examples' year reports (written by the ExampleBudget tests) and the reports of their energy
// label, evaluation and profitability runs on every paper of the print setup, standing and lying:
// every part of every item lies in the band of its own page, below the header, above the foot and
// between the side margins, every text an item draws is drawn whole somewhere, every row of every
// table among them and every label of the energy label, and nothing of the header passes a side
// margin. On three papers each page is drawn as well: outside its band it shows only what its
// header draws there, the same header on every page of a section. The office's and the house's
// year pages and the other runs' pages are read without effort on every paper: no text printed
// under 5 pt, no word over another. At 72 pt the energy label's chart and the pies keep every word
// inside the paper's margins and apart. The office's and the house's year pages are read as
// easily at the smallest size the font dialog offers and with a large body under small headings,
// on the tallest and the shortest common paper, every table's and chart's title at its own font.
#include "ExampleReports.h"
#include "QtUiFixture.h"
#include "TextTally.h"
#include "platform/Object.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtCanvas.h"
#include "qt/QtImages.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtPictures.h"
#include "qt/QtPrintSetupDialog.h"
#include "results/EnergyMark2Chart.h"
#include "results/Header.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/CanvasText.h"
#include "viewer/ResultPages.h"

#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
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
// Without margins, as the print setup gives them for a PDF file: A4 lying down, and A5 standing
// and lying down, the smallest.
const CPaper kPapers[] = {{"A4 liggende", 297, 210}, {"A5 stående", 148, 210}, {"A5 liggende", 210, 148}};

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

// Adds the texts of `more` to `texts`.
void Add(std::map<std::string, int>& texts, const std::map<std::string, int>& more) {
    for (const auto& [text, count] : more) {
        texts[text] += count;
    }
}

// A text an item must draw whole somewhere, `count` times; a multi-line table's cell is wrapped in
// its column, so that only a beginning of its first line is drawn as one text.
struct COwnText {
    std::string text;
    int count = 0;
    bool wrapped = false;
};

// What each data row draws at the left: its first cell, or in a multi-line table that cell's first
// line (wrapped).
void AddRowLabels(const CTable& table, std::vector<COwnText>& texts) {
    const bool lines = dynamic_cast<const CMultilineTable*>(&table) != nullptr;
    std::map<std::string, int> labels;
    for (std::int32_t r = 1; r < table.GetRows() && table.GetColumns() > 0; ++r) {
        const std::string& cell = table.GetCell(r, 0);
        const std::string_view label = lines ? SplitLines(cell).front() : std::string_view(cell);
        if (!label.empty()) {
            ++labels[std::string(label)];
        }
    }
    for (const auto& [label, count] : labels) {
        texts.push_back({label, count, lines});
    }
}

// The texts an item must draw whole somewhere, from what it holds rather than from what it draws,
// so that a text left out never passes for one that fits: a table's row labels, the energy label's
// row and column labels and its grade's letter, a pie's legend values.
std::vector<COwnText> OwnTexts(const CGraphicsItem& item) {
    std::vector<COwnText> texts;
    if (const auto* table = dynamic_cast<const CTable*>(&item)) {
        AddRowLabels(*table, texts);
    } else if (const auto* label = dynamic_cast<const CEnergyMark2Chart*>(&item)) {
        for (const std::string& text : label->GetRowLabels()) {
            texts.push_back({text, 1});
        }
        for (const std::string& text : label->GetColumnLabels()) {
            texts.push_back({text, 1});
        }
        texts.push_back({std::string(1, static_cast<char>('A' + label->FindGrade())), 1});
    } else if (const auto* pie = dynamic_cast<const CPieChart*>(&item)) {
        std::map<std::string, int> values;
        for (const std::string& value : pie->GetLegendValues()) {
            ++values[value];
        }
        for (const auto& [value, count] : values) {
            texts.push_back({value, count});
        }
    }
    return texts;
}

// Each of the item's own texts drawn as often as it holds it among `drawn` (whole texts with how
// often each was drawn): a wrapped one where a text drawn begins it with at least its first word.
void ExpectOwnTextsDrawn(const CGraphicsItem& item, const std::map<std::string, int>& drawn) {
    for (const COwnText& own : OwnTexts(item)) {
        const std::size_t firstWord = std::min(own.text.find(' '), own.text.size());
        int times = 0;
        for (const auto& [text, count] : drawn) {
            const bool match =
                own.wrapped ? text.size() >= firstWord && own.text.starts_with(text) : text == own.text;
            times += match ? count : 0;
        }
        EXPECT_GE(times, own.count) << "\"" << own.text << "\" is left out";
    }
}

// The year reports of every example and the reports of the other runs.
std::vector<fs::path> AllReports() {
    std::vector<fs::path> reports;
    for (const std::string& example : ExamplesWithAYearRun()) {
        reports.push_back(ExampleYearReport(example));
    }
    for (const fs::path& report : ExampleEvaluationReports()) {
        reports.push_back(report);
    }
    return reports;
}

constexpr int kReadableTenthsPt = 50;
constexpr std::string_view kEllipsis = "…";

// A word drawn on a page: the text it is part of, and its box.
struct CWord {
    const std::string* text;
    CRect box;
};

// No two of the words lie over one another (boxes that only touch are apart).
void ExpectApart(std::vector<CWord>& words) {
    std::sort(words.begin(), words.end(),
              [](const CWord& a, const CWord& b) { return a.box.top < b.box.top; });
    for (auto a = words.begin(); a != words.end(); ++a) {
        for (auto b = a + 1; b != words.end() && b->box.top < a->box.bottom; ++b) {
            EXPECT_FALSE(a->box.Meets(b->box))
                << "a word of \"" << *a->text << "\" lies over one of \"" << *b->text << "\"";
        }
    }
}

class QtPaperPages : public testing::Test {
protected:
    QtPaperPages() { RegisterViewerArtwork(images); }

    // Every part of every item after the header lies in the band of its own page; the header lies
    // between the side margins, its last line above the band.
    void CheckLayout(const CResultSection& section, const CPagination& pages) {
        const auto& header = dynamic_cast<const CHeader&>(*section.items.front());
        EXPECT_GE(header.GetRect().left, pages.bandLeft);
        EXPECT_LE(header.GetRect().right, pages.bandRight);
        for (int page = 0; page < pages.pageCount; ++page) {
            EXPECT_LE(header.GetTextBottom(page), pages.BandTop(page)) << "on page " << page + 1;
        }
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            const CGraphicsItem& item = *section.items[i];
            SCOPED_TRACE(testing::Message() << "item " << i << " (" << item.GetRuntimeClass()->className
                                            << " \"" << item.GetTitle() << "\")");
            EXPECT_LE(item.GetScale(), 1) << "larger than itself";
            for (const CRect& part : item.GetParts()) {
                const int page = pages.PageOf(part);
                const CRect band = pages.Band(page);
                EXPECT_LT(page, pages.pageCount);
                EXPECT_GE(part.top, band.top) << "on page " << page + 1;
                EXPECT_LE(part.bottom, band.bottom)
                    << part.bottom - band.bottom << " below the foot of page " << page + 1;
                EXPECT_GE(part.left, band.left) << "on page " << page + 1;
                EXPECT_LE(part.right, band.right)
                    << part.right - band.right << " right of the margin at scale " << item.GetScale()
                    << " on page " << page + 1;
            }
        }
    }

    // Each page drawn through a tally: no text of an item is cut by its page's band (nor by a
    // cell), none of the header passes a side margin or the paper's edge; every text that an item
    // draws whole when drawn alone is drawn whole on some page, and every table draws there a row
    // for each of the file's rows.
    void CheckTexts(CResultSection& section, const CPagination& pages) {
        CTextTally tally(measuring.Canvas());
        std::map<std::string, int> shown;
        for (int page = 0; page < pages.pageCount; ++page) {
            tally.Clear();
            DrawPages(section.items, pages, tally,
                      CRect(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight));
            for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
                if (drawn.box.IsRectEmpty()) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "\"" << drawn.text << "\" on page " << page + 1);
                if (drawn.clipDepth > 0) {
                    EXPECT_TRUE(drawn.whole) << "cut";
                    continue;
                }
                EXPECT_GE(drawn.box.left, pages.bandLeft) << "the header's text passes the left margin";
                EXPECT_LE(drawn.box.right, pages.bandRight) << "the header's text passes the right margin";
                EXPECT_LE(drawn.box.bottom, pages.pageHeight - layout.MmToDeviceY(kFootEdgeMm))
                    << "the header's text reaches the paper's foot";
            }
            Add(shown, tally.WholeTexts(1));
        }
        std::map<std::string, int> expected;
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            SCOPED_TRACE(testing::Message() << "item " << i << " (\"" << item.GetTitle() << "\")");
            tally.Clear();
            item.Draw(tally, CRect(0, 0, pages.pageWidth, pages.TotalHeight()));
            const std::map<std::string, int> own = tally.WholeTexts(0);
            ExpectOwnTextsDrawn(item, own);
            Add(expected, own);
        }
        for (const auto& [text, count] : expected) {
            EXPECT_GE(shown[text], count) << "\"" << text << "\" is drawn whole on no page";
        }
    }

    // Each page as the pages of the file draw it, against the header alone on that page: alike
    // outside the band (above, below and beside it), and alike in the header band on every page of
    // a section whose band begins at the same height (that shows the same header).
    void CheckDrawing(CResultFile& file, const CResultPages& pages, const std::vector<CPagination>& sections,
                      const std::string& name) {
        int first = 1;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            SCOPED_TRACE(file.sections[s].name);
            const CPagination& section = sections[s];
            CGraphicsItem& header = *file.sections[s].items.front();
            const CSize size(section.pageWidth, section.pageHeight);
            std::map<int, QImage> firstPages; // by where their bands begin
            for (int page = 0; page < section.pageCount; ++page) {
                const QImage drawn =
                    Paint(size, [&](CCanvas& canvas) { pages.DrawPage(canvas, first + page); });
                const CRect visible(0, page * section.pageHeight, section.pageWidth,
                                    (page + 1) * section.pageHeight);
                const CRect band = section.Band(page).Offset({0, -page * section.pageHeight});
                const QImage alone = Paint(size, [&](CCanvas& canvas) { header.Draw(canvas, visible); });
                QImage& firstPage = firstPages[band.top];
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

    // Each example's year report and each other run's report on each paper, laid out, its texts
    // drawn and, where `pictures`, its pages drawn.
    void CheckReports(const std::vector<CPaper>& papers, bool pictures) {
        const std::vector<fs::path> reports = AllReports();
        ASSERT_GE(reports.size(), 10u);
        for (const CPaper& paper : papers) {
            SCOPED_TRACE(paper.name);
            layout.SetPaper(paper.widthMm, paper.heightMm);
            for (const fs::path& report : reports) {
                SCOPED_TRACE(report.string());
                const std::string example = report.parent_path().filename().string();
                std::optional<CResultFile> file = Load(report);
                ASSERT_TRUE(file.has_value());
                const CResultPages pages(*file, layout, measuring.Canvas());
                std::vector<CPagination> sections;
                for (CResultSection& section : file->sections) {
                    SCOPED_TRACE(section.name);
                    sections.push_back(layout.LayoutPages(section.items, measuring.Canvas()));
                    CheckLayout(section, sections.back());
                    CheckTexts(section, sections.back());
                }
                if (pictures) {
                    CheckDrawing(*file, pages, sections, example + "-" + paper.name);
                }
            }
        }
    }

    // The size text of `tenthsPt` is printed at: the measuring canvas draws it a whole number of the
    // layout's units high, as Qt rounds it.
    int PrintedTenthsPt(int tenthsPt) {
        QImage image(1, 1, QImage::Format_ARGB32);
        QPainter painter(&image);
        CQtCanvas canvas(painter, CanvasDevice::Screen, images, kScreenUnitsPerInch);
        canvas.SelectFont(CFontSpec{"Arial", tenthsPt});
        return painter.fontInfo().pixelSize() * 720 / kScreenUnitsPerInch;
    }

    // Each page drawn through a tally: no text on it is printed smaller than 5 pt, and no word on it
    // lies over another.
    void CheckReadable(CResultSection& section, const CPagination& pages) {
        CTextTally tally(measuring.Canvas());
        for (int page = 0; page < pages.pageCount; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1);
            tally.Clear();
            DrawPages(section.items, pages, tally,
                      CRect(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight));
            std::vector<CWord> words;
            for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
                if (drawn.box.IsRectEmpty()) {
                    continue;
                }
                const int printed = PrintedTenthsPt(drawn.fontTenthsPt);
                EXPECT_GE(printed, kReadableTenthsPt)
                    << "\"" << drawn.text << "\" at " << printed / 10 << "," << printed % 10 << " pt";
                for (const CRect& box : drawn.words) {
                    words.push_back({&drawn.text, box});
                }
            }
            ExpectApart(words);
        }
    }

    // Each table and chart drawn alone: the first text it draws is its title, whole or cut short
    // with "…", in the heading-2 font at its own size.
    void CheckTitles(CResultSection& section, int headingTenthsPt) {
        CTextTally tally(measuring.Canvas());
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            if (item.GetTitle().empty()) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "item " << i << " (\"" << item.GetTitle() << "\")");
            tally.Clear();
            item.Draw(tally, item.GetRect());
            ASSERT_FALSE(tally.GetDrawn().empty());
            const CTextTally::CDrawn& first = tally.GetDrawn().front();
            std::string shown = first.text;
            if (shown.ends_with(kEllipsis)) {
                shown.resize(shown.size() - kEllipsis.size());
            }
            EXPECT_TRUE(item.GetTitle().starts_with(shown) && !shown.empty()) << "\"" << first.text << "\"";
            EXPECT_EQ(first.fontTenthsPt, headingTenthsPt) << "\"" << first.text << "\"";
        }
    }

    // The item's parts, each drawn alone through a tally inside its page's band as the pages draw
    // it: every text whole inside the band (so inside the margins), no word over another, and every
    // text the item holds drawn somewhere.
    void CheckItemWords(CGraphicsItem& item, const CPagination& pages) {
        CTextTally tally(measuring.Canvas());
        std::map<std::string, int> shown;
        for (const CRect& part : item.GetParts()) {
            const int page = pages.PageOf(part);
            const CRect visible(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight);
            tally.Clear();
            tally.PushClip(pages.Band(page).Offset(CPoint() - visible.TopLeft()));
            item.Draw(tally, visible);
            tally.PopClip();
            std::vector<CWord> words;
            for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
                if (drawn.box.IsRectEmpty()) {
                    continue;
                }
                EXPECT_TRUE(drawn.whole)
                    << "\"" << drawn.text << "\" passes the margins of page " << page + 1;
                for (const CRect& box : drawn.words) {
                    words.push_back({&drawn.text, box});
                }
            }
            ExpectApart(words);
            Add(shown, tally.WholeTexts(1));
        }
        ExpectOwnTextsDrawn(item, shown);
    }

    // Each section of each of the reports laid out on each of the papers, given to `check`.
    void ForEachSection(std::span<const CPaper> papers, std::span<const fs::path> reports,
                        const std::function<void(CResultSection&, const CPagination&)>& check) {
        for (const CPaper& paper : papers) {
            SCOPED_TRACE(paper.name);
            layout.SetPaper(paper.widthMm, paper.heightMm);
            for (const fs::path& report : reports) {
                SCOPED_TRACE(report.string());
                std::optional<CResultFile> file = Load(report);
                ASSERT_TRUE(file.has_value());
                for (CResultSection& section : file->sections) {
                    SCOPED_TRACE(section.name);
                    check(section, LayOutSection(section, layout, measuring.Canvas()));
                }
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
    CheckReports({std::begin(kPapers), std::end(kPapers)}, true);
}

// On the smallest papers charts are made smaller than a table's text may be, and long tables
// continue over pages.
TEST_F(QtPaperPages, OnEveryPaperOfThePrintSetupEveryItemIsWholeAndEveryRowDrawn) {
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    CheckReports(papers, false);
}

// At the default fonts the office's and the house's year reports, and the energy label's, the
// evaluation's and the profitability's reports, are read without effort on every paper: the header
// and the charts are laid out large enough, and no label runs into another.
TEST_F(QtPaperPages, AtTheDefaultFontsNoTextOfAnyPageIsUnder5PointsOrOverAnother) {
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    std::vector<fs::path> reports = {ExampleYearReport("kontor"), ExampleYearReport("enebolig")};
    for (const fs::path& report : ExampleEvaluationReports()) {
        reports.push_back(report);
    }
    ForEachSection(papers, reports,
                   [&](CResultSection& section, const CPagination& pages) { CheckReadable(section, pages); });
}

// At 72 pt, the largest size the font dialog offers, for the body and the headings: the energy
// label's chart and the office's and the house's pies on A4 and A5, standing and lying, are each
// made as small as their band needs, with every word inside the band and apart from every other,
// and every row and column label, the grade's letter and every legend value still drawn.
TEST_F(QtPaperPages, AtTheLargestFontTheEnergyLabelAndThePiesKeepEveryWordInsideTheMarginsApart) {
    layout.SetFonts({CFontSpec{"Arial", 720}, CFontSpec{"Arial", 720}, CFontSpec{"Arial", 720}});
    const fs::path reports[] = {ExampleEvaluationReports().front(), ExampleYearReport("kontor"),
                                ExampleYearReport("enebolig")};
    const CPaper papers[] = {{"A4 stående", 210, 297}, {"A4 liggende", 297, 210}, kPapers[1], kPapers[2]};
    int checked = 0;
    ForEachSection(papers, reports, [&](CResultSection& section, const CPagination& pages) {
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            if (dynamic_cast<const CEnergyMark2Chart*>(&item) || dynamic_cast<const CPieChart*>(&item)) {
                SCOPED_TRACE(testing::Message() << "item " << i << " \"" << item.GetTitle() << "\"");
                CheckItemWords(item, pages);
                ++checked;
            }
        }
    });
    EXPECT_GE(checked, 4 * 4) << "on each paper the energy label's chart and the pies";
}

// At the smallest size the font dialog offers and at a large body under small headings, on A4
// standing and A5 lying down, the pages are read as easily as at the default fonts: no text under
// 5 pt, none over another, the header and its foot inside the margins, every item whole in its
// band, and every title at its own font whatever its item is made.
TEST_F(QtPaperPages, AtTheSmallestAndAtMixedFontsNoTextIsUnder5PointsOrOverAnother) {
    const struct {
        const char* what;
        int bodyTenthsPt;
        int headingsTenthsPt;
    } fontCases[] = {{"6 pt", 60, 60}, {"body 72 pt under 10 pt headings", 720, 100}};
    const CPaper papers[] = {{"A4 stående", 210, 297}, {"A5 liggende", 210, 148}};
    for (const auto& fonts : fontCases) {
        SCOPED_TRACE(fonts.what);
        const CFontSpec headings{"Arial", fonts.headingsTenthsPt};
        layout.SetFonts({CFontSpec{"Arial", fonts.bodyTenthsPt}, headings, headings});
        for (const CPaper& paper : papers) {
            SCOPED_TRACE(paper.name);
            layout.SetPaper(paper.widthMm, paper.heightMm);
            for (const std::string example : {"kontor", "enebolig"}) {
                SCOPED_TRACE(example);
                std::optional<CResultFile> file = Load(ExampleYearReport(example));
                ASSERT_TRUE(file.has_value());
                for (CResultSection& section : file->sections) {
                    SCOPED_TRACE(section.name);
                    const CPagination pages = LayOutSection(section, layout, measuring.Canvas());
                    CheckLayout(section, pages);
                    CheckTexts(section, pages);
                    CheckReadable(section, pages);
                    CheckTitles(section, fonts.headingsTenthsPt);
                }
            }
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
