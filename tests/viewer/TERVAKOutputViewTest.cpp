// The viewer's window on a result file: zone tabs, pages on the default paper, scrolling across
// section changes, selection, the hand cursor and the copy commands.
#include "viewer/TERVAKOutputView.h"

#include "platform/TemporaryFolder.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "ui/CursorShape.h"
#include "ui/RecordingCanvas.h"
#include "ui/UiTestContext.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/ResultPages.h"
#include "viewer/TERVAKViewerApp.h"
#include "viewer/ViewerMenu.h"

#include "ResultFileFixture.h"

#include "ViewerTestServices.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Runs the viewer application in the test process, with test services for the printer and the
// other surroundings, and checks what its window does with a result file. The fixture starts the
// application; Open then saves a generated file, opens it through the application and gives the
// view a client of 800 x 600. The tests act through the view's own handlers, the zone tabs and the
// menu commands, and read back the scroll position, the pagination, the selection, the clipboard
// or the log of a recording canvas. Positions come in two kinds: items lie on one long strip of
// pages, while the pointer is given in client coordinates, which differ by the scroll origin.
class OutputView : public testing::Test {
protected:
    OutputView() { EXPECT_TRUE(app.InitInstance({})); }

    // Opens a file of `zones` zones in a client of 800 x 600.
    void Open(std::int32_t zones, int tables = 1) {
        // Each call takes a new name, fil1.tvo, fil2.tvo and so on, so a test can open several
        // files; the print title test counts on the first one being fil1.tvo.
        const std::filesystem::path path = folder.GetPath() / ("fil" + std::to_string(++files) + ".tvo");
        std::string error;
        // A failed ASSERT here leaves Open but not the test that called it, which goes on with
        // whatever is open.
        ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(path), MakeResultFile(zones, tables), error)) << error;
        ASSERT_TRUE(app.OpenDocumentFile(path.string()));
        // Sets the client height that the tests rely on when they expect a scroll range of the
        // total height less 600.
        View().OnSize({800, 600});
    }

    CTERVAKOutputView& View() { return *app.GetMainWnd()->GetView(); }
    CTabCtrl& Tabs() { return *app.GetMainWnd()->GetZoneTabs(); }
    // The strip position shown in the client's upper left corner; it changes with each scroll, so
    // it is read anew at every call.
    CPoint Origin() { return View().GetScroll().GetVisible().TopLeft(); }

    bool Enabled(int command) {
        CMenu& menu = app.GetMainWnd()->GetMenu();
        // Brings the greying up to date first; the menu item would otherwise show the state of an
        // earlier update. The command must be in the menu, as the item found is used without a
        // check.
        app.GetMainWnd()->UpdateCommandUI();
        return !menu.FindItem(command)->grayed;
    }

    // A point of `item` in client coordinates.
    CPoint Inside(const CGraphicsItem& item) {
        // Takes the point 5 units in from the item's corner and subtracts the scroll origin: an
        // item at (100, 700) with the origin at (0, 600) gives (105, 105). The item must be
        // scrolled into sight for the point to lie in the client.
        const CRect& rect = item.GetRect();
        return CPoint{rect.left + 5, rect.top + 5} + CPoint{-Origin().x, -Origin().y};
    }

    // The application is built from `ui` and `viewer`, so these are declared before it and outlive
    // it.
    CTemporaryFolder folder;
    CUiTestContext ui{"TERVAK Viewer"};
    CViewerTestServices viewer;
    CTERVAKViewerApp app{ui.App(), ui.Ui(), viewer.Services()};
    int files = 0;
};

// A tab shows at most 40 letters of its zone's name, so that a long name leaves the other tabs in
// sight; its tip the name as the pages show it (a name of millions of letters cut short there too).
TEST_F(OutputView, ATabShowsALongNameCutShortAndTheWholeNameInItsTip) {
    // 18 letters and 22 more make 40, but the "ø" takes two bytes in UTF-8, so the string is 41
    // bytes long. A limit counted in bytes would cut this name short and fail the first case.
    const std::string forty = "Kjøkken og stue i " + std::string(22, 'x');
    // The ellipsis counts as one of the 40 letters: a name of 41 letters keeps its first 39. The
    // tip of the longest name is cut the same way, at kMostShownChars.
    const struct {
        const char* what;
        std::string name;
        std::string tab;
        std::string tip;
    } cases[] = {
        {"40 letters", forty, forty, forty},
        {"41 letters", forty + "y", forty.substr(0, forty.size() - 1) + "…", forty + "y"},
        {"a million letters", std::string(1'000'000, 'x'), std::string(39, 'x') + "…",
         std::string(CCanvas::kMostShownChars - 1, 'x') + "…"},
    };
    // Three cases make three zones and so four sections. Section 0 keeps "Alle soner", which is
    // why the names and the tabs below are taken at i + 1.
    CResultFile file = MakeResultFile(static_cast<std::int32_t>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        file.sections[i + 1].name = cases[i].name;
    }
    const std::filesystem::path path = folder.GetPath() / "lange.tvo";
    std::string error;
    ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(path), file, error)) << error;
    ASSERT_TRUE(app.OpenDocumentFile(path.string()));
    ASSERT_EQ(Tabs().GetItemCount(), 4);
    EXPECT_EQ(Tabs().GetItemText(0), "Alle soner");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(Tabs().GetItemText(static_cast<int>(i) + 1), cases[i].tab);
        EXPECT_EQ(Tabs().GetItemTip(static_cast<int>(i) + 1), cases[i].tip);
    }
}

TEST_F(OutputView, TheDefaultPaperGivesPagesOf858By1169Units) {
    // Twelve tables fill more than one page, so there is something to scroll.
    Open(1, 12);
    const CPagination& pagination = View().GetPagination();
    EXPECT_EQ(pagination.pageWidth, 858);
    EXPECT_EQ(pagination.pageHeight, 1169);
    EXPECT_GE(pagination.pageCount, 2);
    // At the greatest scroll position the end of the strip meets the bottom of the 600 high
    // client.
    EXPECT_EQ(View().GetScroll().GetMaxY(), pagination.TotalHeight() - 600);
}

// Opens one, three and again one zone in the same window, so the bar is seen to appear and also to
// go away again.
TEST_F(OutputView, TabsShowOnlyForTwoOrMoreSections) {
    Open(1);
    EXPECT_FALSE(Tabs().IsWindowVisible());
    Open(3);
    EXPECT_TRUE(Tabs().IsWindowVisible());
    ASSERT_EQ(Tabs().GetItemCount(), 4);
    EXPECT_EQ(Tabs().GetItemText(0), "Alle soner");
    EXPECT_EQ(Tabs().GetItemText(3), "Sone 3");
    Open(1);
    EXPECT_FALSE(Tabs().IsWindowVisible());
}

TEST_F(OutputView, ATabShowsItsSectionWhichReopensWhereItWasLeft) {
    Open(3, 12);
    // Page Down moves by the height of the client, from 0 to 600. This gives section 0 a place of
    // its own to return to, while section 2, not yet shown, opens at its top.
    View().OnKeyDown(CKeyEvent{Key::PageDown});
    ASSERT_EQ(Origin(), (CPoint{0, 600}));
    ui.User().SelectTab(COutputChildFrame::kZoneTabsId, 2);
    EXPECT_EQ(app.GetDocument().GetCurrentSection(), 2);
    EXPECT_EQ(Origin(), (CPoint{0, 0}));
    ui.User().SelectTab(COutputChildFrame::kZoneTabsId, 0);
    EXPECT_EQ(Origin(), (CPoint{0, 600}));
}

TEST_F(OutputView, TheScrollBarsShowTheRangesAndFollowTheUsersMoves) {
    Open(1, 12);
    const int maxY = View().GetScroll().GetMaxY();
    // The states read as range, position and page: the paper is 858 wide and the client 800, which
    // leaves 58 to scroll.
    EXPECT_EQ(View().GetScrollBar(ScrollBar::Horizontal), (CScrollBarState{58, 0, 800}));
    EXPECT_EQ(View().GetScrollBar(ScrollBar::Vertical), (CScrollBarState{maxY, 0, 600}));
    // Each step starts where the one before ended: 75 after a line, still 75 while the thumb is
    // dragged, 900 when it is released, 1020 after the wheel and 420 after Page Up, 1020 less 600.
    // Changing the order changes the expected numbers.
    const struct {
        const char* name;
        std::function<void(CTERVAKOutputView&)> act;
        CScrollBarState vertical;
    } steps[] = {
        {"line down",
         [](CTERVAKOutputView& v) { UserScroll(v, ScrollBar::Vertical, ScrollCode::LineDown); },
         {maxY, 75, 600}},
        {"thumb dragged",
         [](CTERVAKOutputView& v) { UserScroll(v, ScrollBar::Vertical, ScrollCode::ThumbTrack, 900); },
         {maxY, 75, 600}},
        {"thumb released",
         [](CTERVAKOutputView& v) { UserScroll(v, ScrollBar::Vertical, ScrollCode::ThumbPosition, 900); },
         {maxY, 900, 600}},
        {"wheel towards the user", [](CTERVAKOutputView& v) { UserWheel(v, -120); }, {maxY, 1020, 600}},
        {"key", [](CTERVAKOutputView& v) { v.OnKeyDown(CKeyEvent{Key::PageUp}); }, {maxY, 420, 600}},
        {"resized",
         [](CTERVAKOutputView& v) {
             // The client grows by 100, so the vertical range shrinks by 100 while the position
             // stays at 420.
             v.OnSize({900, 700});
         },
         {maxY - 100, 420, 700}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(View());
        EXPECT_EQ(View().GetScrollBar(ScrollBar::Vertical), step.vertical);
    }
    // A client 900 wide holds the whole width of 858, so the horizontal range is 0 and not
    // negative.
    EXPECT_EQ(View().GetScrollBar(ScrollBar::Horizontal), (CScrollBarState{0, 0, 900}));
}

TEST_F(OutputView, AClickSelectsTheItemUnderItAndEmptyPaperClearsIt) {
    Open(3);
    CTERVAKOutputDoc::ItemList& items = *app.GetDocument().GetSectionList();
    CGraphicsItem& table = *items[1];
    EXPECT_FALSE(Enabled(kCmdCopyAsText));
    View().OnLButtonDown(Inside(table), 0);
    EXPECT_EQ(View().GetSelectedItem(), &table);
    EXPECT_TRUE(Enabled(kCmdCopyAsText));
    // A point near the lower left corner of the client, outside the one table of this short
    // section.
    View().OnLButtonDown({5, 590}, 0);
    EXPECT_EQ(View().GetSelectedItem(), nullptr);
    // The selection is kept in two places, the view's pointer and the item's own mark, and both
    // must be cleared.
    EXPECT_FALSE(table.IsSelected());
}

TEST_F(OutputView, TheHeaderCanBeSelectedButNotCopiedNorPointedAtWithTheHand) {
    Open(1);
    CGraphicsItem& header = *app.GetDocument().GetSectionList()->front();
    View().OnMouseMove(Inside(header), 0);
    EXPECT_EQ(View().GetCursorShape(Inside(header)), kArrowCursor);
    View().OnLButtonDown(Inside(header), 0);
    EXPECT_EQ(View().GetSelectedItem(), &header);
    // The header is the selected item here, so a selection alone does not enable the copy
    // commands; it depends on the kind of item.
    EXPECT_FALSE(Enabled(kCmdCopy));
    EXPECT_FALSE(Enabled(kCmdCopyAsText));
    // The table gets the hand in the same window, which shows that the arrow over the header is
    // not just the shape used everywhere.
    const CPoint overTable = Inside(*app.GetDocument().GetSectionList()->back());
    View().OnMouseMove(overTable, 0);
    EXPECT_EQ(View().GetCursorShape(overTable), kPointingHandCursor);
}

TEST_F(OutputView, TheSelectionSurvivesASectionChangeAndIsForgottenWhenAFileIsRead) {
    Open(2);
    CGraphicsItem& table = *app.GetDocument().GetSectionList()->back();
    View().OnLButtonDown(Inside(table), 0);
    ui.User().SelectTab(COutputChildFrame::kZoneTabsId, 1);
    EXPECT_EQ(View().GetSelectedItem(), &table);
    // Section 1 is on the screen, yet the text copied is that of the selected table in section 0.
    View().OnCmdMsg(kCmdCopyAsText, CmdMode::Execute, nullptr);
    EXPECT_EQ(ui.Clipboard().GetData(CF_TEXT), table.GetText());
    // The items of the old file are no longer the document's, so `table` must not be used from
    // here on; the view alone is asked.
    Open(2);
    EXPECT_EQ(View().GetSelectedItem(), nullptr);
}

// A4 without margins at 300 dots per inch.
constexpr CPrintInfo kA4{{2480, 3508}, 210, 297, false};

TEST_F(OutputView, PrintingGivesTheFilesPagesAndReturnsToTheScreenLayout) {
    Open(1, 12);
    // Scrolls away from the top, so that a print that ended at position 0 would be noticed.
    View().OnKeyDown(CKeyEvent{Key::PageDown});
    // A copy and not a reference, because printing may change the view's pagination before the two
    // are compared.
    const CPagination screen = View().GetPagination();
    const CPoint origin = Origin();

    CRecordingCanvas printer(CanvasDevice::Printer, 300, 300);
    const int pages = View().BeginPrinting(printer, kA4);
    // Counts the pages a second way, with a file and a layout of its own. It must be built with
    // the same arguments as the Open call above for the counts to agree.
    CResultFile file = MakeResultFile(1, 12);
    CPageLayout layout;
    CResultPages whole(file, layout, viewer.measuring);
    CRecordingCanvas other(CanvasDevice::Printer, 300, 300);
    EXPECT_EQ(pages, whole.BeginPrinting(other, kA4));
    EXPECT_GE(pages, 2);
    // Drops what BeginPrinting may have written, so that a log with lines in it proves that
    // PrintPage drew something.
    printer.ClearLog();
    View().PrintPage(printer, 2);
    EXPECT_FALSE(printer.GetLog().empty());
    View().EndPrinting();

    EXPECT_EQ(View().GetPagination().pageHeight, screen.pageHeight);
    EXPECT_EQ(View().GetPagination().pageCount, screen.pageCount);
    EXPECT_EQ(Origin(), origin);
}

// The texts a drawing wrote, where it wrote them.
std::vector<std::string> Texts(const CRecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const std::string& line : canvas.GetLog()) {
        // Searching backwards from position 0 can match at the start of the line alone, so this is
        // a test for the prefix. The lines are kept whole, so a comparison covers the positions as
        // well as the words.
        if (line.rfind("text ", 0) == 0) {
            texts.push_back(line);
        }
    }
    return texts;
}

// One layout serves screen and paper: a print on the printer's paper counts the screen's pages
// and draws each where the screen shows it, whatever the printer's resolution; only a paper
// chosen in the print dialog lays the pages out again, for that print.
TEST_F(OutputView, ThePrintDrawsThePagesTheScreenShows) {
    // The printer's paper is set and taken over before the file is opened, so the pages are laid
    // out on it from the start.
    viewer.printer.SetPrinter(CPaperSize{210, 297});
    View().UpdatePaperSize();
    Open(1, 12);
    const CPagination screen = View().GetPagination();
    ASSERT_GE(screen.pageCount, 2);
    // Makes the client exactly one page large and scrolls by one page, so page 2 fills it from
    // corner to corner. Its texts then have the same coordinates as on a printed page and can be
    // compared line by line.
    View().OnSize({screen.pageWidth, screen.pageHeight});
    View().OnScroll(ScrollBar::Vertical, ScrollCode::ThumbPosition, screen.pageHeight);
    CRecordingCanvas shown(CanvasDevice::Screen, 100, 100);
    View().OnPaint(shown);

    // The paper sizes in mm decide: 210.2 x 296.8 is close enough to the printer's 210 x 297 to
    // count as the same paper, while A5 is not. -1 marks the case where the pages are laid out
    // again and their number is not fixed.
    const struct {
        const char* what;
        CPrintInfo info;
        int pages;
    } cases[] = {
        {"A4 at 600 dpi", {{827, 1169}, 210, 297, false}, screen.pageCount},
        {"A4 preview at 1200 dpi", {{827, 1169}, 210.2, 296.8, true}, screen.pageCount},
        {"A5 chosen in the print dialog", {{583, 827}, 148, 210, false}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingCanvas printer(CanvasDevice::Printer, 100, 100);
        const int pages = View().BeginPrinting(printer, c.info);
        if (c.pages > 0) {
            EXPECT_EQ(pages, c.pages);
            View().PrintPage(printer, 2);
            EXPECT_EQ(Texts(printer), Texts(shown));
        } else {
            EXPECT_GT(pages, screen.pageCount);
            // The height of A5, 210 mm, at 100 units per inch: 210 / 25.4 * 100 = 826.8, rounded
            // to 827.
            EXPECT_EQ(View().GetPagination().pageHeight, 827);
        }
        View().EndPrinting();
        // Also guards the next case, which would otherwise begin with the layout of the A5 print.
        EXPECT_EQ(View().GetPagination().pageHeight, screen.pageHeight);
        EXPECT_EQ(View().GetPagination().pageCount, screen.pageCount);
    }
}

// A preview repaints, and with it runs a print, as often as it likes: the bar stays hidden for as
// long as the preview is open.
TEST_F(OutputView, ThePreviewHidesTheZoneTabsForAsLongAsItIsOpen) {
    // Preview is greyed without a printer, so one must be set before the command can run.
    viewer.printer.SetPrinter(CPaperSize{200, 287});
    View().UpdatePaperSize();
    const struct {
        std::int32_t zones;
        bool tabsAfter;
    } cases[] = {{3, true}, {1, false}};
    // With three zones the bar must come back after the preview; with one it was hidden before and
    // must not be brought out by the closing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zones);
        Open(c.zones);
        // Starts as false, so the test also fails if the preview never calls the function below.
        bool hiddenWhileOpen = false;
        viewer.printer.WhilePreviewing(
            [this, &hiddenWhileOpen] { hiddenWhileOpen = !Tabs().IsWindowVisible(); });
        ASSERT_TRUE(Enabled(kCmdFilePrintPreview));
        View().OnCmdMsg(kCmdFilePrintPreview, CmdMode::Execute, nullptr);
        EXPECT_TRUE(hiddenWhileOpen);
        EXPECT_EQ(Tabs().IsWindowVisible(), c.tabsAfter);
        EXPECT_GE(viewer.printer.GetPagesDrawn(), 1);
    }
}

TEST_F(OutputView, WithoutADefaultPrinterPrintAndPreviewAreGreyedOnTheDefaultPaper) {
    Open(1, 12);
    // No printer has been set in this test so far, which stands for a machine without a default
    // one.
    EXPECT_FALSE(Enabled(kCmdFilePrint));
    EXPECT_FALSE(Enabled(kCmdFilePrintPreview));
    EXPECT_EQ(View().GetPagination().pageWidth, 858);
    EXPECT_EQ(View().GetPagination().pageHeight, 1169);

    // A printer that cannot be opened prints, on the default paper.
    viewer.printer.SetPrinter(std::nullopt);
    // The file is already open, so the view must first ask for the paper again and then lay out
    // its pages. Tests that set the printer before Open need no such second step.
    View().UpdatePaperSize();
    View().LayoutPages();
    EXPECT_TRUE(Enabled(kCmdFilePrint));
    EXPECT_TRUE(Enabled(kCmdFilePrintPreview));
    EXPECT_EQ(View().GetPagination().pageHeight, 1169);
}

TEST_F(OutputView, PrintSetupTakesTheChosenPrintersPaperAndACancelChangesNothing) {
    Open(1, 12);
    // The answer to the setup dialog is prepared before the command, which uses it while it runs.
    viewer.printer.CancelSetup();
    app.OnCmdMsg(kCmdFilePrintSetup, CmdMode::Execute, nullptr);
    EXPECT_EQ(View().GetPagination().pageWidth, 858);
    EXPECT_EQ(View().GetPagination().pageHeight, 1169);
    EXPECT_FALSE(Enabled(kCmdFilePrint));

    viewer.printer.AnswerSetup(CPaperSize{200, 287});
    app.OnCmdMsg(kCmdFilePrintSetup, CmdMode::Execute, nullptr);
    // 200 mm is 200 / 25.4 * 100 = 787.4 units, rounded to 787, and 287 mm is 1129.9, rounded to
    // 1130.
    EXPECT_EQ(View().GetPagination().pageWidth, 787);
    EXPECT_EQ(View().GetPagination().pageHeight, 1130);
    EXPECT_EQ(View().GetScroll().GetMaxY(), View().GetPagination().TotalHeight() - 600);
    EXPECT_TRUE(Enabled(kCmdFilePrint));

    // A print run ends on the chosen printer's paper, not on the default one.
    View().OnCmdMsg(kCmdFilePrint, CmdMode::Execute, nullptr);
    EXPECT_EQ(viewer.printer.GetPrintedTitles(), std::vector<std::string>{"fil1.tvo"});
    // The default paper would give 1169 here.
    EXPECT_EQ(View().GetPagination().pageHeight, 1130);
}

// After the print setup or the fonts lay the pages out anew, the screen shows the page it showed
// where that page is still there, else the last page, never the desk past the strip's end.
TEST_F(OutputView, AnotherPaperOrFontKeepsThePageShownOrElseShowsTheLast) {
    Open(1, 14);
    // Whole-number division gives the page at the top of the client, counted from 0: on pages 1169
    // high, the position 2 * 1169 + 50 gives 2.
    const auto page = [this] { return Origin().y / View().GetPagination().pageHeight; };
    const auto setUp = [this](CPaperSize paper) {
        viewer.printer.AnswerSetup(paper);
        app.OnCmdMsg(kCmdFilePrintSetup, CmdMode::Execute, nullptr);
    };
    // The height is in tenths of a point, so 140 is 14 pt. Setting the fonts on the layout is
    // followed by LayoutPages, which places the items anew.
    const auto fonts = [this](int bodyTenthsPt) {
        CReportFonts larger;
        larger.body.heightTenthsPt = bodyTenthsPt;
        View().GetLayout().SetFonts(larger);
        View().LayoutPages();
    };
    ASSERT_GE(View().GetPagination().pageCount, 3);
    // Goes 50 units into the third page, so that the page can be kept although the exact position
    // is not.
    View().OnScroll(ScrollBar::Vertical, ScrollCode::ThumbPosition,
                    2 * View().GetPagination().pageHeight + 50);
    ASSERT_EQ(page(), 2);
    // The steps build on each other: the larger font of the second stays in use for the papers
    // that follow.
    const struct {
        const char* what;
        std::function<void()> change;
        bool pageGone;
    } steps[] = {
        {"A4 lying, more pages",
         [&] {
             setUp({297, 210});
         },
         false},
        {"a larger body font", [&] { fonts(140); }, false},
        {"A3 standing, fewer pages",
         [&] {
             setUp({297, 420});
         },
         true},
        {"back to A4 lying",
         [&] {
             setUp({297, 210});
         },
         false},
    };
    int shown = 2;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const CPagination& pages = View().GetPagination();
        // Checks the step itself: page `shown` is gone when the count is no larger than that
        // index. If the fixture's tables changed in size, this would tell that a step no longer
        // tries what it is meant to.
        ASSERT_EQ(pages.pageCount <= shown, step.pageGone);
        const int maxY = pages.TotalHeight() - 600;
        EXPECT_EQ(View().GetScroll().GetMaxY(), maxY);
        EXPECT_LE(Origin().y, maxY) << "past the strip's end";
        EXPECT_EQ(View().GetScrollBar(ScrollBar::Vertical), (CScrollBarState{maxY, Origin().y, 600}));
        if (step.pageGone) {
            EXPECT_EQ(Origin().y, maxY) << "the last page";
            // The last page becomes the one to keep, so the step back to the smaller paper is held
            // to this page and not to the page 2 of the beginning.
            shown = page();
        } else {
            EXPECT_EQ(page(), shown);
        }
    }
}

// A table too long and too wide for a page even at 6 pt is made as narrow as the band and continues
// over pages: each part of it is hit on its own page, not on a page's foot, in the next page's
// header or beyond the right margin, to the pointer as to the eye.
TEST_F(OutputView, ATableContinuedOverPagesIsHitOnlyWhereEachPageShowsIt) {
    // Starts with no tables, so the long one added below is the section's last item and is found
    // with back().
    CResultFile file = MakeResultFile(1, 0);
    auto made = std::make_unique<CTable>();
    // 40 value columns and the "Post" column make 41 headings, and 200 rows of 40 values make 8000
    // cells.
    constexpr int kColumns = 40;
    std::vector<std::string> headers(kColumns + 1, "Verdi");
    headers.front() = "Post";
    made->FillTexts("Lang tabell", headers, std::vector<std::string>(200, "Lys"),
                    std::vector<std::string>(200 * kColumns, "1.5 kWh"));
    file.sections[0].items.push_back(std::move(made));
    const std::filesystem::path path = folder.GetPath() / "lang.tvo";
    std::string error;
    ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(path), file, error)) << error;
    ASSERT_TRUE(app.OpenDocumentFile(path.string()));
    // This test opens its file without the fixture's Open, so it must set the client size itself.
    View().OnSize({800, 600});
    const CGraphicsItem& table = *app.GetDocument().GetSectionList()->back();
    const CPagination& pages = View().GetPagination();
    const std::vector<CRect> parts = table.GetParts();
    ASSERT_GE(parts.size(), 2u);
    // Fitting the width goes before the smallest scale that is otherwise used, so the table ends
    // up below it.
    EXPECT_LT(table.GetScale(), View().GetLayout().SmallestScale()) << "as narrow as the band";
    EXPECT_LE(table.GetRect().right, pages.bandRight);
    EXPECT_LE(parts[0].bottom, pages.bandBottom);
    // Parts are given on the strip: the second begins one page height down, below the header space
    // of page 2.
    EXPECT_EQ(parts[1].top, pages.pageHeight + pages.bandTop);

    // Puts the lower edge of the first page's band 300 units down, in the middle of the client, so
    // that both sides of the page break are in sight.
    View().OnScroll(ScrollBar::Vertical, ScrollCode::ThumbPosition, pages.bandBottom - 300);
    const int x = table.GetRect().left + 5;
    // The first four points share one x, so their height alone decides; the last has the height of
    // the first, so there it is the x that decides.
    const struct {
        const char* where;
        CPoint onStrip; // [device units]
        bool hit;
    } points[] = {
        {"above the foot line", {x, parts[0].bottom - 5}, true},
        {"on the page's foot", {x, pages.bandBottom + 10}, false},
        {"in the next page's header", {x, pages.pageHeight + 20}, false},
        {"on the next page's part", {x, parts[1].top + 5}, true},
        {"right of the right margin", {pages.bandRight + 10, parts[0].bottom - 5}, false},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.where);
        // Turns the strip position into the client position that the mouse handlers take.
        const CPoint point = p.onStrip - Origin();
        View().OnLButtonDown(point, 0);
        // A click beside the table must also clear the selection made by an earlier point, and a
        // later hit must make it again.
        EXPECT_EQ(View().GetSelectedItem() == &table, p.hit);
        View().OnMouseMove(point, 0);
        EXPECT_EQ(View().GetCursorShape(point), p.hit ? kPointingHandCursor : kArrowCursor);
    }
}

TEST(PrintingNotice, NamesTheDocumentAndThePrinter) {
    EXPECT_EQ(PrintingNotice("hus.tvo", "Kontor"), "Skriver ut\nhus.tvo\npå\nKontor");
}

TEST_F(OutputView, APictureCopyDrawsTheItemAtItsOwnRectangleWithoutItsSelection) {
    Open(2);
    CGraphicsItem& table = *app.GetDocument().GetSectionList()->back();
    // The table is selected both because the copy needs it and so that there is a selection for
    // the picture to leave out.
    View().OnLButtonDown(Inside(table), 0);
    ASSERT_TRUE(Enabled(kCmdCopy));
    View().OnCmdMsg(kCmdCopy, CmdMode::Execute, nullptr);
    const std::optional<std::string> picture = ui.Clipboard().GetData(CF_ENHMETAFILE);
    ASSERT_TRUE(picture.has_value());
    const CRect rect = table.GetRect();
    // The recording picture is text that begins with its size, which must be that of the table and
    // not of the page.
    EXPECT_TRUE(picture->starts_with("picture " + std::to_string(rect.Width()) + "x" +
                                     std::to_string(rect.Height()) + "\n"));
    EXPECT_NE(picture->find("Alle soner"), std::string::npos);
    EXPECT_EQ(picture->find("238,238,0"), std::string::npos);
    // Its own rectangle is the visible one: the item's frame lies at the picture's origin.
    EXPECT_NE(
        picture->find("frame 0,0 " + std::to_string(rect.Width()) + "," + std::to_string(rect.Height())),
        std::string::npos);
    // Leaving the selection out of the picture must not take it away from the item on the screen.
    EXPECT_TRUE(table.IsSelected());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
