// The examples' year reports (written by the ExampleBudget tests) and the reports of their energy
// label, evaluation and profitability runs on every paper of the print setup, standing and lying:
// every part of every item lies in the band of its own page, below the header, above the foot and
// between the side margins, every text an item draws is drawn whole somewhere, every cell of every
// table among them is printed inside the bands and every label of the energy label drawn, and
// nothing of the header passes a side margin or ends nearer the paper's edge than 5 mm. On three
// papers each page is drawn as well: outside its band it shows only what its header draws there,
// the same header on every page of a section. The office's and the house's year pages and the
// other runs' pages are read without effort on every paper: no text printed under 5 pt, no word
// over another. At 72 pt the energy label's chart and the pies keep every word inside the paper's
// margins and apart, and every curve of a graph shows its number. The office's and the house's
// year pages are read as easily at the smallest size the font dialog offers, and the office's
// year, the energy label's, the evaluation's and the profitability's reports on every paper with a
// large body under small headings and a small body under large ones: every table's cells printed
// in the bands, and every title at its own font but where a table's heading rows leave no room for
// a row otherwise.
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
#include "results/BarChart.h"
#include "results/EnergyMark2Chart.h"
#include "results/Graph.h"
#include "results/Header.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/CanvasText.h"
#include "viewer/ResultPages.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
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

constexpr std::string_view kEllipsis = "…";

// A text an item must draw whole somewhere, `count` times. A table's cell may be cut short with "…"
// where its column is; a multi-line table's cell is wrapped in its column, so that only a beginning
// of its first line is drawn as one text.
struct COwnText {
    std::string text;
    int count = 0;
    bool wrapped = false;
    bool cut = false;
};

// Every cell of the data rows but the empty ones: its text, or in a multi-line table its first
// line (wrapped).
void AddCells(const CTable& table, std::vector<COwnText>& texts) {
    const bool lines = dynamic_cast<const CMultilineTable*>(&table) != nullptr;
    std::map<std::string, int> cells;
    for (std::int32_t r = 1; r < table.GetRows(); ++r) {
        for (std::int32_t c = 0; c < table.GetColumns(); ++c) {
            const std::string& cell = table.GetCell(r, c);
            const std::string_view shown = lines ? SplitLines(cell).front() : std::string_view(cell);
            if (!shown.empty()) {
                ++cells[std::string(shown)];
            }
        }
    }
    for (const auto& [cell, count] : cells) {
        texts.push_back({cell, count, lines, true});
    }
}

// The texts an item must draw whole somewhere, from what it holds rather than from what it draws,
// so that a text left out never passes for one that fits: a table's cells, the energy label's
// row and column labels and its grade's letter, a pie's legend values.
std::vector<COwnText> OwnTexts(const CGraphicsItem& item) {
    std::vector<COwnText> texts;
    if (const auto* table = dynamic_cast<const CTable*>(&item)) {
        AddCells(*table, texts);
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

// Whether `drawn` shows `own`: the text itself; where it may be cut, a beginning of it and "…";
// where it is wrapped, a beginning of it down to its first word at least.
bool Shows(std::string_view drawn, const COwnText& own) {
    if (drawn == own.text) {
        return true;
    }
    if (own.cut && drawn.ends_with(kEllipsis)) {
        drawn.remove_suffix(kEllipsis.size());
        return !drawn.empty() && own.text.starts_with(drawn);
    }
    const std::size_t firstWord = std::min(own.text.find(' '), own.text.size());
    return own.wrapped && drawn.size() >= firstWord && own.text.starts_with(drawn);
}

// Whether `shown` is `text`, or `text` cut short: its pieces around each "…" stand in `text` in
// that order, the first at its beginning.
bool ShowsCutShort(std::string_view shown, std::string_view text) {
    std::size_t from = 0;
    bool first = true;
    while (!shown.empty()) {
        const std::size_t cut = std::min(shown.find(kEllipsis), shown.size());
        const std::string_view piece = shown.substr(0, cut);
        const std::size_t at = text.find(piece, from);
        if (at == std::string_view::npos || (first && at != 0)) {
            return false;
        }
        from = at + piece.size();
        first = false;
        shown.remove_prefix(std::min(shown.size(), cut + kEllipsis.size()));
    }
    return true;
}

// How often `drawn` (whole texts with how often each was drawn) shows `own`.
int TimesShown(const COwnText& own, const std::map<std::string, int>& drawn) {
    int times = 0;
    for (const auto& [text, count] : drawn) {
        times += Shows(text, own) ? count : 0;
    }
    return times;
}

// Each of the item's own texts drawn as often as it holds it among `drawn`.
void ExpectOwnTextsDrawn(const CGraphicsItem& item, const std::map<std::string, int>& drawn) {
    for (const COwnText& own : OwnTexts(item)) {
        EXPECT_GE(TimesShown(own, drawn), own.count) << "\"" << own.text << "\" is left out";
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

    // A text of the header drawn on a page (from its top): between the side margins, and ending,
    // printed at its exact size (as in a PDF file, not a whole number of units high), at least
    // kFootEdgeMm above the paper's own edge, not the page's rounded to units.
    void CheckHeaderText(const CTextTally::CDrawn& drawn, const CPagination& pages, int page) const {
        EXPECT_GE(drawn.box.left, pages.bandLeft)
            << "the header's \"" << drawn.text << "\" passes the left margin of page " << page + 1;
        EXPECT_LE(drawn.box.right, pages.bandRight)
            << "the header's \"" << drawn.text << "\" passes the right margin of page " << page + 1;
        const double bottom = drawn.box.top + printedLinePerTenthPt * drawn.fontTenthsPt;
        EXPECT_LE(bottom, (paperHeightMm - kFootEdgeMm) / kScreenMmPerUnit)
            << "the header's \"" << drawn.text << "\" ends " << (paperHeightMm - bottom * kScreenMmPerUnit)
            << " mm above the paper's edge on page " << page + 1;
    }

    // The header drawn alone on each page through a tally, given to `check` with the page (from 0).
    void DrawHeaderPages(CResultSection& section, const CPagination& pages,
                         const std::function<void(const CTextTally&, int)>& check) {
        CTextTally tally(measuring.Canvas());
        for (int page = 0; page < pages.pageCount; ++page) {
            tally.Clear();
            section.items.front()->Draw(
                tally, CRect(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight));
            check(tally, page);
        }
    }

    // The header drawn alone on each page: its texts as CheckHeaderText wants them.
    void CheckHeaderTexts(CResultSection& section, const CPagination& pages) {
        DrawHeaderPages(section, pages, [&](const CTextTally& tally, int page) {
            for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
                if (!drawn.box.IsRectEmpty()) {
                    CheckHeaderText(drawn, pages, page);
                }
            }
        });
    }

    // Each page drawn through a tally (and given to `eachPage` with its number from 0): no text of
    // an item is cut by its page's band (nor by a cell), none of the header passes a side margin or
    // the paper's edge; every text that an item draws whole when drawn alone is drawn whole on some
    // page, and every table draws there each cell of its data rows.
    void CheckTexts(CResultSection& section, const CPagination& pages,
                    const std::function<void(const CTextTally&, int)>& eachPage = {}) {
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
                if (drawn.clipDepth > 0) {
                    EXPECT_TRUE(drawn.whole) << "\"" << drawn.text << "\" is cut on page " << page + 1;
                    continue;
                }
                CheckHeaderText(drawn, pages, page);
            }
            Add(shown, tally.WholeTexts(1));
            if (eachPage) {
                eachPage(tally, page);
            }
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
            SetPaper(paper);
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
                    CheckCells(section, sections.back());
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
        const auto known = printedTenthsPt.find(tenthsPt);
        if (known != printedTenthsPt.end()) {
            return known->second;
        }
        QImage image(1, 1, QImage::Format_ARGB32);
        QPainter painter(&image);
        CQtCanvas canvas(painter, CanvasDevice::Screen, images, kScreenUnitsPerInch);
        canvas.SelectFont(CFontSpec{"Arial", tenthsPt});
        return printedTenthsPt[tenthsPt] = painter.fontInfo().pixelSize() * 720 / kScreenUnitsPerInch;
    }

    // The texts of page `page` drawn through `tally`: none printed smaller than 5 pt, and no word of
    // them over another.
    void ExpectReadable(const CTextTally& tally, int page) {
        std::vector<CWord> words;
        for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
            if (drawn.box.IsRectEmpty()) {
                continue;
            }
            const int printed = PrintedTenthsPt(drawn.fontTenthsPt);
            EXPECT_GE(printed, kReadableTenthsPt) << "\"" << drawn.text << "\" at " << printed / 10 << ","
                                                  << printed % 10 << " pt on page " << page + 1;
            for (const CRect& box : drawn.words) {
                words.push_back({&drawn.text, box});
            }
        }
        SCOPED_TRACE(testing::Message() << "page " << page + 1);
        ExpectApart(words);
    }

    // Each page drawn through a tally: as ExpectReadable wants it.
    void CheckReadable(CResultSection& section, const CPagination& pages) {
        CTextTally tally(measuring.Canvas());
        for (int page = 0; page < pages.pageCount; ++page) {
            tally.Clear();
            DrawPages(section.items, pages, tally,
                      CRect(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight));
            ExpectReadable(tally, page);
        }
    }

    // Each table and chart drawn alone: the first text it draws is its title, in the heading-2 font
    // at its own size (smaller, CheckSmallerTitle, only for a table that has no room for its rows
    // under it otherwise), or where that is wider than the item, smaller, and only at 5 pt cut short
    // with "…"; no two titles that differ shown alike.
    void CheckTitles(CResultSection& section, const CPagination& pages, const CFontSpec& heading) {
        CTextTally tally(measuring.Canvas());
        std::map<std::string, std::set<std::string>> titlesShownAs;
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
            EXPECT_TRUE(ShowsCutShort(first.text, item.GetTitle()) && first.text != kEllipsis)
                << "\"" << first.text << "\"";
            titlesShownAs[first.text].insert(item.GetTitle());
            const int own = ReadableFont(heading, item.GetTitleScale()).heightTenthsPt;
            EXPECT_LE(first.fontTenthsPt, own) << "\"" << first.text << "\"";
            EXPECT_GE(first.fontTenthsPt, std::min(own, kReadableTenthsPt)) << "\"" << first.text << "\"";
            if (first.text != item.GetTitle()) {
                EXPECT_EQ(first.fontTenthsPt, std::min(own, kReadableTenthsPt))
                    << "\"" << first.text << "\" cut before it is as small as it may be";
            }
            if (item.GetTitleScale() < 1) {
                CheckSmallerTitle(section, item, pages);
            }
        }
        for (const auto& [shown, titles] : titlesShownAs) {
            EXPECT_EQ(titles.size(), 1u) << "\"" << shown << "\" shows " << titles.size() << " titles";
        }
    }

    // The header drawn alone on each page: a line cut short only at 5 pt, and no two of its texts
    // alike.
    void CheckHeaderLines(CResultSection& section, const CPagination& pages) {
        DrawHeaderPages(section, pages, [&](const CTextTally& tally, int page) {
            std::set<std::string> texts;
            for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
                EXPECT_TRUE(texts.insert(drawn.text).second)
                    << "\"" << drawn.text << "\" twice on page " << page + 1;
                if (drawn.text.find(kEllipsis) != std::string::npos) {
                    EXPECT_LE(drawn.fontTenthsPt, kReadableTenthsPt)
                        << "\"" << drawn.text << "\" cut before it is as small as it may be, on page "
                        << page + 1;
                }
            }
        });
    }

    // The most of a page that the header, with the gap under it, takes: two thirds of the room
    // between the top and bottom margins [units].
    int MostHeaderRoom(const CPagination& pages) const {
        return static_cast<int>((pages.bandBottom - layout.MmToDeviceY(kTopMarginMm)) * (2.0 / 3.0));
    }

    // Each table's parts but its last hold as many rows as fit in the band of their page: the next
    // part's first row would pass its foot. On the pages after its first, the header and the
    // table's title and heading rows take together no more of a page than the header alone may,
    // but where the title is made smaller too (CheckSmallerTitle).
    void CheckFullParts(const CResultSection& section, const CPagination& pages) {
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            const auto* table = dynamic_cast<const CTable*>(section.items[i].get());
            if (table == nullptr) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "item " << i << " (\"" << table->GetTitle() << "\")");
            const std::vector<CRect> parts = table->GetParts();
            const std::vector<std::int32_t> firstRows = table->GetFirstRowOfParts();
            ASSERT_EQ(parts.size(), firstRows.size());
            for (std::size_t p = 0; p < parts.size(); ++p) {
                const int page = pages.PageOf(parts[p]);
                if (p + 1 < parts.size()) {
                    EXPECT_GT(parts[p].bottom + table->GetRowBandHeight(firstRows[p + 1]),
                              pages.Band(page).bottom)
                        << "room for row " << firstRows[p + 1] << " on page " << page + 1;
                }
                const int headerAndHead =
                    pages.BandTop(page) - layout.MmToDeviceY(kTopMarginMm) + table->GetHeadHeight();
                EXPECT_TRUE(p == 0 || headerAndHead <= MostHeaderRoom(pages) || table->GetTitleScale() < 1)
                    << "the header and the table's head take " << headerAndHead << " of page " << page + 1;
            }
        }
    }

    // A table whose title is smaller than its font: on each of its pages under a smaller header
    // (every page after its first) that header is as small as it is made (every text of it under
    // 6 pt), and the title at its own font would leave no room under that header for the heading
    // rows and one row, or take with the header more than the two thirds of the room between the
    // top and bottom margins that the header alone may. The table is laid out again so.
    void CheckSmallerTitle(CResultSection& section, CGraphicsItem& table, const CPagination& pages) {
        ASSERT_TRUE(table.ContinuesOverPages()) << "only a table's title is made smaller";
        CTextTally tally(measuring.Canvas());
        const std::vector<CRect> parts = table.GetParts();
        const int smallerHeader = pages.BandTop(pages.PageOf(parts.back()));
        for (const CRect& part : parts) {
            const int page = pages.PageOf(part);
            if (pages.BandTop(page) == pages.bandTop && &part == &parts.front()) {
                continue; // begun below other items, under their header
            }
            EXPECT_EQ(pages.BandTop(page), smallerHeader) << "on page " << page + 1;
            tally.Clear();
            section.items.front()->Draw(
                tally, CRect(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight));
            for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
                EXPECT_LT(drawn.fontTenthsPt, kSmallestBodyTextTenthsPt)
                    << "\"" << drawn.text << "\" of the header on page " << page + 1;
            }
        }
        const int band = pages.bandBottom - smallerHeader;
        const int topMargin = layout.MmToDeviceY(kTopMarginMm);
        table.SetTitleScale(1);
        table.Layout(table.GetRect().TopLeft(), pages.bandRight - pages.bandLeft, measuring.Canvas());
        EXPECT_TRUE(table.GetTallestPart() > band ||
                    smallerHeader - topMargin + table.GetHeadHeight() > MostHeaderRoom(pages))
            << "its title at its own font leaves room for a row and takes with the header no more than "
               "the header alone may";
    }

    // The item's parts, each drawn alone through a tally (keeping the words' boxes where `words`)
    // inside its page's band as the pages draw it, given to `check` with the page (from 0) it lies on.
    void DrawPartsInBands(CGraphicsItem& item, const CPagination& pages, bool words,
                          const std::function<void(const CTextTally&, int)>& check) {
        CTextTally tally(measuring.Canvas(), words);
        for (const CRect& part : item.GetParts()) {
            const int page = pages.PageOf(part);
            const CRect visible(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight);
            tally.Clear();
            tally.PushClip(pages.Band(page).Offset(CPoint() - visible.TopLeft()));
            item.Draw(tally, visible);
            tally.PopClip();
            check(tally, page);
        }
    }

    // The item's parts drawn in their bands: every text whole inside the band (so inside the
    // margins), no word over another, and every text the item holds drawn somewhere.
    void CheckItemWords(CGraphicsItem& item, const CPagination& pages) {
        std::map<std::string, int> shown;
        DrawPartsInBands(item, pages, true, [&](const CTextTally& tally, int page) {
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
        });
        ExpectOwnTextsDrawn(item, shown);
    }

    // Each table's parts drawn in their bands: the cells of its data rows printed whole inside
    // them are as many as it holds (but the empty ones), whatever the fonts and the paper.
    void CheckCells(CResultSection& section, const CPagination& pages) {
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            if (dynamic_cast<const CTable*>(&item) == nullptr) {
                continue;
            }
            std::map<std::string, int> shown;
            DrawPartsInBands(item, pages, false,
                             [&](const CTextTally& tally, int) { Add(shown, tally.WholeTexts(1)); });
            int held = 0;
            int printed = 0;
            for (const COwnText& cell : OwnTexts(item)) {
                held += cell.count;
                printed += std::min(cell.count, TimesShown(cell, shown));
            }
            EXPECT_EQ(printed, held) << "cells of item " << i << " (\"" << item.GetTitle()
                                     << "\") printed inside the bands";
        }
    }

    // The reports at a body font of `bodyTenthsPt` under headings of `headingsTenthsPt` on each of
    // the papers, read as easily as at the default fonts: no text under 5 pt, none over another,
    // the header and its foot inside the margins, every item whole in its band, every table's cells
    // printed there, and every title at its own font (but where CheckSmallerTitle says); the
    // header's lines and foot spaced as drawn and the header's and the pies' texts off their rules
    // and frames (CheckHeaderSpacing, CheckChartTexts), of which each report has some.
    void CheckAtFonts(int bodyTenthsPt, int headingsTenthsPt, std::span<const CPaper> papers,
                      std::span<const fs::path> reports) {
        const CFontSpec headings{"Arial", headingsTenthsPt};
        layout.SetFonts({CFontSpec{"Arial", bodyTenthsPt}, headings, headings});
        CChartCounts counts;
        ForEachSection(papers, reports, [&](CResultSection& section, const CPagination& pages) {
            CheckLayout(section, pages);
            CheckTexts(section, pages,
                       [&](const CTextTally& tally, int page) { ExpectReadable(tally, page); });
            CheckCells(section, pages);
            CheckFullParts(section, pages);
            CheckTitles(section, pages, headings);
            CheckHeaderLines(section, pages);
            CheckHeaderSpacing(section, pages);
            CheckChartTexts(section, pages, counts);
        });
        EXPECT_GT(counts.pies + counts.charts, 0);
    }

    // A text drawn through a tally printed at its exact size (not a whole number of units high): it
    // meets none of the rules and frames drawn through the tally.
    void ExpectOffRules(const CTextTally& tally, int page) const {
        for (const CTextTally::CDrawn& drawn : tally.GetDrawn()) {
            if (drawn.box.IsRectEmpty()) {
                continue;
            }
            const auto printedBottom =
                drawn.box.top + static_cast<int>(std::ceil(printedLinePerTenthPt * drawn.fontTenthsPt));
            const CRect printed(drawn.box.left, drawn.box.top, drawn.box.right,
                                std::max(drawn.box.bottom, printedBottom));
            EXPECT_TRUE(std::none_of(tally.GetRules().begin(), tally.GetRules().end(),
                                     [&](const CRect& rule) { return rule.Meets(printed); }))
                << "\"" << drawn.text << "\" on a rule or a frame of page " << page + 1;
        }
    }

    // The header drawn alone on each page: its eight lines at the pitch of the size they are drawn
    // at, the product line and the page number at its foot at one size and at least a blank of it
    // apart, and none of its texts on one of its rules (ExpectOffRules).
    void CheckHeaderSpacing(CResultSection& section, const CPagination& pages) {
        DrawHeaderPages(section, pages, [&](const CTextTally& tally, int page) {
            SCOPED_TRACE(testing::Message() << "the header of page " << page + 1);
            const std::vector<CTextTally::CDrawn>& drawn = tally.GetDrawn();
            ASSERT_EQ(drawn.size(), 12u)
                << "program name, report title, eight lines, page number, product line";
            for (std::size_t line = 3; line < 10; ++line) {
                EXPECT_EQ(drawn[line].box.top - drawn[line - 1].box.top, drawn[line - 1].box.Height())
                    << "\"" << drawn[line].text << "\"";
            }
            const CTextTally::CDrawn& number = drawn[10];
            const CTextTally::CDrawn& product = drawn[11];
            EXPECT_EQ(number.fontTenthsPt, product.fontTenthsPt) << "\"" << product.text << "\"";
            measuring.Canvas().SelectFont(CFontSpec{"Arial", product.fontTenthsPt});
            EXPECT_GE(number.box.left - product.box.right, measuring.Canvas().GetTextExtent(" ").cx)
                << "\"" << product.text << "\" and \"" << number.text << "\"";
            ExpectOffRules(tally, page);
        });
    }

    struct CChartCounts {
        int pies = 0;
        int charts = 0;
    };

    // Each pie drawn alone in its band: none of its texts on its frames (ExpectOffRules). Each
    // graph and bar chart drawn alone: a text of it other than its title (a legend's, an axis
    // title) cut short with "…" only at 5 pt, as small as it may be. Each counted.
    void CheckChartTexts(CResultSection& section, const CPagination& pages, CChartCounts& counts) {
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            SCOPED_TRACE(testing::Message() << "item " << i << " (\"" << item.GetTitle() << "\")");
            if (dynamic_cast<const CPieChart*>(&item) != nullptr) {
                DrawPartsInBands(item, pages, false,
                                 [&](const CTextTally& tally, int page) { ExpectOffRules(tally, page); });
                ++counts.pies;
            } else if (dynamic_cast<const CGraph*>(&item) != nullptr ||
                       dynamic_cast<const CBarChart*>(&item) != nullptr) {
                CTextTally tally(measuring.Canvas(), false);
                item.Draw(tally, CRect(0, 0, pages.pageWidth, pages.TotalHeight()));
                for (std::size_t t = 1; t < tally.GetDrawn().size(); ++t) {
                    const CTextTally::CDrawn& drawn = tally.GetDrawn()[t];
                    if (drawn.text.find(kEllipsis) != std::string::npos) {
                        EXPECT_LE(drawn.fontTenthsPt, kReadableTenthsPt)
                            << "\"" << drawn.text << "\" cut before it is as small as it may be";
                    }
                }
                ++counts.charts;
            }
        }
    }

    // The pages of the report's sections at a body font of `bodyTenthsPt` under headings of
    // `headingsTenthsPt`.
    int PagesAt(int bodyTenthsPt, int headingsTenthsPt, const fs::path& report) {
        const CFontSpec headings{"Arial", headingsTenthsPt};
        layout.SetFonts({CFontSpec{"Arial", bodyTenthsPt}, headings, headings});
        std::optional<CResultFile> file = Load(report);
        if (!file) {
            return 0;
        }
        int count = 0;
        for (CResultSection& section : file->sections) {
            count += LayOutSection(section, layout, measuring.Canvas()).pageCount;
        }
        return count;
    }

    // The graph drawn alone: each curve's number, as its legend shows it, stands in the plot too
    // (its middle there: what it has below its baseline may reach over the x axis).
    void CheckCurveNumbers(CGraph& graph, const CPagination& pages) {
        CTextTally tally(measuring.Canvas());
        graph.Draw(tally, CRect(0, 0, pages.pageWidth, pages.TotalHeight()));
        const CRect& plot = graph.GetPlot();
        for (std::size_t number = 1; number <= graph.GetCurves().size(); ++number) {
            const bool inPlot = std::any_of(
                tally.GetDrawn().begin(), tally.GetDrawn().end(), [&](const CTextTally::CDrawn& drawn) {
                    const CPoint middle{(drawn.box.left + drawn.box.right) / 2,
                                        (drawn.box.top + drawn.box.bottom) / 2};
                    return drawn.text == std::to_string(number) && plot.PtInRect(middle);
                });
            EXPECT_TRUE(inPlot) << "curve " << number << " has no number in the plot";
        }
    }

    // Each section of each of the reports laid out on each of the papers, given to `check`.
    void ForEachSection(std::span<const CPaper> papers, std::span<const fs::path> reports,
                        const std::function<void(CResultSection&, const CPagination&)>& check) {
        for (const CPaper& paper : papers) {
            SCOPED_TRACE(paper.name);
            SetPaper(paper);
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

    void SetPaper(const CPaper& paper) {
        layout.SetPaper(paper.widthMm, paper.heightMm);
        paperHeightMm = paper.heightMm;
    }

    // How high a line of text is printed at its exact size, per tenth of a point of its font
    // [units]: a PDF file draws it so, where the layout measures it a whole number of units high.
    double PrintedLinePerTenthPt() {
        QImage image(1, 1, QImage::Format_ARGB32);
        QPainter painter(&image);
        CQtCanvas canvas(painter, CanvasDevice::Screen, images, kScreenUnitsPerInch);
        constexpr int kLargeTenthsPt = 7200; // 1000 units high: the font's own proportions
        canvas.SelectFont(CFontSpec{"Arial", kLargeTenthsPt});
        return QFontMetricsF(painter.font(), painter.device()).height() / kLargeTenthsPt;
    }

    CQtImages images;
    CQtMeasuringCanvas measuring{images, kScreenUnitsPerInch};
    CPageLayout layout;
    double paperHeightMm = kDefaultPaperHeightMm;
    double printedLinePerTenthPt = PrintedLinePerTenthPt();
    std::map<int, int> printedTenthsPt; // PrintedTenthsPt's, by the size asked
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
// and every row and column label, the grade's letter and every legend value still drawn. The
// header's texts, its foot's too, end at least 5 mm above the paper's edge, and every curve of the
// graphs shows its number in the plot, as the legend names it.
TEST_F(QtPaperPages, AtTheLargestFontTheEnergyLabelAndThePiesKeepEveryWordInsideTheMarginsApart) {
    layout.SetFonts({CFontSpec{"Arial", 720}, CFontSpec{"Arial", 720}, CFontSpec{"Arial", 720}});
    const fs::path reports[] = {ExampleEvaluationReports().front(), ExampleYearReport("kontor"),
                                ExampleYearReport("enebolig")};
    const CPaper papers[] = {{"A4 stående", 210, 297}, {"A4 liggende", 297, 210}, kPapers[1], kPapers[2]};
    int checked = 0;
    int graphs = 0;
    ForEachSection(papers, reports, [&](CResultSection& section, const CPagination& pages) {
        CheckHeaderTexts(section, pages);
        for (std::size_t i = 1; i < section.items.size(); ++i) {
            CGraphicsItem& item = *section.items[i];
            SCOPED_TRACE(testing::Message() << "item " << i << " \"" << item.GetTitle() << "\"");
            if (dynamic_cast<const CEnergyMark2Chart*>(&item) || dynamic_cast<const CPieChart*>(&item)) {
                CheckItemWords(item, pages);
                ++checked;
            } else if (auto* graph = dynamic_cast<CGraph*>(&item)) {
                CheckCurveNumbers(*graph, pages);
                ++graphs;
            }
        }
    });
    EXPECT_GE(checked, 4 * 4) << "on each paper the energy label's chart and the pies";
    EXPECT_GE(graphs, 4 * 4);
}

// The office's year report and the energy label's, the evaluation's and the profitability's
// reports.
std::vector<fs::path> YearLabelAndEvaluationReports() {
    std::vector<fs::path> reports = {ExampleYearReport("kontor")};
    for (const fs::path& report : ExampleEvaluationReports()) {
        reports.push_back(report);
    }
    return reports;
}

// At the smallest size the font dialog offers, the office's and the house's year pages on A4
// standing and A5 lying down, and at a large body under small headings the year, energy label,
// evaluation and profitability reports on every paper the print setup offers, are read as easily
// as at the default fonts (CheckAtFonts), every table's cells printed inside the bands, as many as
// at the default fonts (CheckReports).
TEST_F(QtPaperPages, AtTheSmallestAndAtMixedFontsNoTextIsUnder5PointsOrOverAnother) {
    {
        SCOPED_TRACE("6 pt");
        const CPaper papers[] = {{"A4 stående", 210, 297}, {"A5 liggende", 210, 148}};
        const fs::path reports[] = {ExampleYearReport("kontor"), ExampleYearReport("enebolig")};
        CheckAtFonts(60, 60, papers, reports);
    }
    SCOPED_TRACE("body 72 pt under 10 pt headings");
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    CheckAtFonts(720, 100, papers, YearLabelAndEvaluationReports());
}

// At 72 pt, the largest size the font dialog offers, for the body and the headings, the office's and
// the house's year reports on every paper are read as easily as at the default fonts
// (CheckAtFonts): the header's lines and its foot spaced as drawn, no text on a rule or a frame of
// the header or a pie, a legend or an axis title cut only at 5 pt, no text under 5 pt or over
// another, every table's cells printed and every title at its own font.
TEST_F(QtPaperPages, AtTheLargestFontTheYearReportsAreReadAsEasilyOnEveryPaper) {
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    const fs::path reports[] = {ExampleYearReport("kontor"), ExampleYearReport("enebolig")};
    CheckAtFonts(720, 720, papers, reports);
}

// A small body under large headings, 6 pt under 72 pt, on every paper: a table's title and heading
// rows, as tall as the headings, leave no room for one row under the header on the short papers.
// There the header is made smaller on the table's pages, then its title, then its rows: every
// table's cells are printed inside the bands, as at the default fonts, and no page holds only a
// table's heading; every other title stays at its own font.
TEST_F(QtPaperPages, UnderLargeHeadingsEveryRowOfEveryTableIsPrintedInsideTheBandsOnEveryPaper) {
    const std::vector<CPaper> papers = OfferedPapers();
    ASSERT_GE(papers.size(), 12u);
    CheckAtFonts(60, 720, papers, YearLabelAndEvaluationReports());
    // The headings give way to the rows: the office's year on no more than three times the pages
    // it takes under 10 pt headings.
    for (const CPaper& paper : papers) {
        SCOPED_TRACE(paper.name);
        SetPaper(paper);
        const int small = PagesAt(60, 100, ExampleYearReport("kontor"));
        EXPECT_GT(small, 0);
        EXPECT_LE(PagesAt(60, 720, ExampleYearReport("kontor")), 3 * small);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
