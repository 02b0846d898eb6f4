// results/Header.h: the page header that begins every section of a result file.
#pragma once

#include "platform/Time.h"
#include "results/FittedText.h"
#include "results/GraphicsItem.h"
#include "results/ItemView.h"
#include "ui/Image.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the header shows about the run beyond its three names; the run fills it from the clock,
// the program, the project and the document.
struct CHeaderSource {
    CTime now;                 // when the header is filled, shown in CET/CEST
    double programVersion = 0; // shown with three decimals and a decimal point
    std::string responsible;   // the project's person responsible
    std::string company;       // the company name the application holds
    std::string inputPath;     // path of the project document
};

// The report title and nine formatted lines that identify the run. The viewer repeats it at the
// top of every page and never lets it be copied (item kind 0). It stores the base part with an
// empty title. The viewer lays it out and draws it on every page in HeaderDraw.cpp: the
// built-in logo, program name and report title, the first eight lines, and at each page's foot
// the product line and the page number. A text wider than the room it has is made smaller, down to
// 5 pt, and below that cut short, ending in "…" (FitText), so that nothing of the header passes the
// side margins; the lines under the rule all at the size the widest needs, at the pitch of that
// size; the product line and the page number at one size with at least a blank between them. A
// page may show it laid out at another scale than the others (smaller, where the chart that begins
// the page needs the room).
class CHeader : public CGraphicsItem {
public:
    static constexpr int kLineCount = 9;
    static constexpr int kReportKinds = 10;

    CHeader() : CGraphicsItem(kPageHeader) {}
    // Report kind 0 to 9 (summer, winter, year, the evaluations, energy label, profitability)
    // chooses the report title; another kind throws std::out_of_range.
    explicit CHeader(int reportKind);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Formats the nine lines: simulation name, time and date, program version, person
    // responsible, company, input file, project, zone (or section), and the product line.
    void Fill(const CHeaderSource& source, std::string_view simulationName, std::string_view projectName,
              std::string_view zoneName);

    // Stored layout: base part (empty title, kind 0, further value 0); the nine lines; report title.
    void Serialize(CArchive& ar) override;

    const std::array<std::string, kLineCount>& GetLines() const { return lines; }
    const std::string& GetReportTitle() const { return reportTitle; }

    // Viewer                                                                   (HeaderDraw.cpp)
    static constexpr int kBuiltInLogoId = 471;
    static constexpr int kBuiltInLogoSize = 96; // [px]

    // As wide as it is offered, or as its logos and program name need where that is more.
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    bool KeepsWidthWhenSmaller() const override { return true; }
    // Where its last line ends, below its rectangle, and the most the line at each page's foot
    // takes in height [device units], as the last Layout placed them.
    int GetTextBottom() const { return laidOut.textBottom; }
    int GetFootHeight() const { return laidOut.footHeight; }
    // The layout it has now is the one page `page` (from 0) shows; a page that was given none
    // shows the last Layout's. Page 0's forgets those kept before: a new pagination begins.
    void KeepLayoutForPage(int page);
    // Where the last line ends on page `page` [device units, from the page's top].
    int GetTextBottom(int page) const { return LayoutOf(page).textBottom; }
    // Draws the header and the foot of every page that `visible` meets, each as its page's layout.
    void Draw(CCanvas& canvas, const CRect& visible) override;
    // The pages the view laid the section out on, and where their feet begin [device units].
    void SetPages(int count, int height, int bottomMargin);
    // The user's logo at the right; an empty picture (or one of no height) is none.
    void SetUserLogo(CImage logo);
    const CRect& GetLeftLogoRect() const { return laidOut.leftLogo; }
    const CRect& GetRightLogoRect() const { return laidOut.rightLogo; }

private:
    // What it draws on a page, laid out at one scale [device units, relative to page 0].
    struct CLaidOut {
        double scale = 1;
        CReportFonts fonts;
        CRect rect;
        std::array<std::string, kLineCount - 1> shownLines; // the lines under the rule, fitted
        CFontSpec linesFont;                                // theirs
        CFittedText shownTitle;                             // the report title, fitted
        int textBottom = 0;
        int footHeight = 0;
        std::array<CPoint, kLineCount - 1> textPositions{}; // of the lines under the rule
        CPoint namePosition;
        CPoint titlePosition;
        CRect leftLogo;
        CRect rightLogo;
        int secondLineY = 0;
        int lineWidth = 0;
    };

    const CLaidOut& LayoutOf(int page) const;
    // The lines under the rule, and their font, fitted to `width`; the font is left selected.
    void FitHeadLines(CCanvas& canvas, int width);
    // The product line and the page number at the foot of page `page` (from 0), moved by `shift`.
    void DrawFoot(CCanvas& canvas, const CLaidOut& shown, CPoint shift, int page) const;

    std::array<std::string, kLineCount> lines;
    std::string reportTitle;

    // Viewer layout
    CLaidOut laidOut;                      // by the last Layout
    std::vector<CLaidOut> pageLayouts;     // the ones kept for pages, each once
    std::vector<std::size_t> layoutOfPage; // per page, which of those it shows
    int pageCount = 0;
    int pageHeight = 0;
    int bottomMargin = 0;
    CImage userLogo;
    float logoAspect = 0; // width ÷ height of the user's logo
};

// The input file as the header shows it: a path longer than 80 characters becomes its first 3
// characters, "..." and the part from its last '\' or '/' on (the separator included); without
// a separator, its first 3 characters, "..." and its last 74. Characters, not bytes, are counted.
std::string ShortenInputPath(std::string_view path);
