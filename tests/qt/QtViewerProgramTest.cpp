// The viewer on the screen: its window on a three-zone result file with a selected table, the
// scroll bars, the copies, printing to PDF, the preview, the font dialog and tvo-render's item
// pictures.
#include "QtViewerFixture.h"
#include "RenderedPages.h"
#include "platform/DataPaths.h"
#include "platform/FileIO.h"
#include "platform/MemorySettings.h"
#include "platform/TemporaryFolder.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "qt/QtClipboard.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtPictures.h"
#include "qt/QtPrintPreview.h"
#include "qt/QtPrintSetupDialog.h"
#include "qt/QtPrinterService.h"
#include "qt/QtVectorPicture.h"
#include "results/Header.h"
#include "results/Table.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "ui/CanvasText.h"
#include "ui/CheckedFixtureFile.h"
#include "ui/Clipboard.h"
#include "ui/FileDialogFolders.h"
#include "ui/FontChooser.h"
#include "viewer/FontDlg.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/PageLayout.h"
#include "viewer/ResultPages.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/TERVAKViewerApp.h"
#include "viewer/ViewerMenu.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

// `zones` zones (one section for fewer than 2), each section a header and `tables` tables.
CResultFile MakeFile(std::int32_t zones, int tables) {
    CResultFile file;
    file.zoneCount = zones;
    // From two zones up a file has one section more than it has zones: section 0 holds all zones
    // together and section i holds zone i, so four zones give five sections. Tests that name a
    // section or a zone tab by index rely on this order.
    for (std::int64_t s = 0; s < SectionCountOf(zones); ++s) {
        CResultSection section;
        section.name = s == 0 ? "Alle soner" : "Sone " + std::to_string(s);
        // The header takes place 0 of each section, so the tables start at place 1. In a section
        // with two tables the places are 0 for the header, 1 for "Energibudsjett 1" and 2 for
        // "Energibudsjett 2".
        section.items.push_back(std::make_unique<CHeader>(2));
        for (int t = 0; t < tables; ++t) {
            auto table = std::make_unique<CTable>();
            // The number in the title equals the table's place within its section, which lets a
            // test tell from the drawn text alone which table it got.
            table->FillTexts("Energibudsjett " + std::to_string(t + 1), {"Post", "Verdi"},
                             {"Romoppvarming", "Lys"}, {"12.5 kWh", "1.5 kWh"});
            section.items.push_back(std::move(table));
        }
        file.sections.push_back(std::move(section));
    }
    return file;
}

// The number of pages of a PDF file: its page objects.
int PdfPageCount(const std::filesystem::path& path) {
    std::string error;
    const auto bytes = ReadFileBytes(path, 64 << 20, error);
    if (!bytes) {
        // A file that cannot be read counts as -1 pages, so a test asking for at least one page
        // fails on it. Two unreadable files would compare equal, which is why tests that compare
        // two counts also demand a lower bound of one of them.
        return -1;
    }
    const std::string text(bytes->begin(), bytes->end());
    int pages = 0;
    // The search text is also the beginning of "/Type /Pages", the node of the page tree, so each
    // hit is compared over 12 characters and those nodes are left out. A document with one tree
    // node and two page objects has three hits and gives 2. The count relies on the objects
    // standing uncompressed in the file, with one space between the two names.
    for (std::size_t at = text.find("/Type /Page"); at != std::string::npos;
         at = text.find("/Type /Page", at + 1)) {
        pages += text.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return pages;
}

// Reads the text to its end only to see whether the reader meets an error; the elements themselves
// are not looked at.
bool ParsesAsXml(const std::string& text) {
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    // atEnd() also turns true once an error has occurred, so the loop ends on malformed text too,
    // and hasError() then tells the two endings apart.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    return !reader.hasError();
}

// The lines of a tool's output that are its own ("tvo-render: ...") and the exit status a shell
// printed ("status N"), without what the libraries it uses may write beside them.
std::string OwnLines(const std::string& output) {
    std::istringstream lines(output);
    std::string own;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("tvo-render: ") || line.starts_with("status ")) {
            // getline drops the line break, so it is put back. The result ends with a line break
            // after each line kept, and the texts the tests expect are written that way.
            own += line + "\n";
        }
    }
    return own;
}

// A picture is blank when every pixel has the first one's colour.
bool IsBlank(const QImage& image) {
    // An image without pixels never enters the loops and counts as blank. A test that expects a
    // picture not to be blank therefore fails as well when drawing gave no image at all.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

// Adds to the viewer fixture what the tests here share: result files made on the spot in the
// test's temporary folder, and a way to the scroll bars of the view.
class QtViewerProgram : public CQtViewerFixture {
protected:
    // The name may hold a subfolder, as "prosjekt-b/b.tvo" does, but the test must have made that
    // folder first. A failed save is reported as a test failure and the path is returned all the
    // same, so the caller goes on.
    std::filesystem::path Saved(const std::string& name, std::int32_t zones, int tables) {
        const std::filesystem::path path = folder.GetPath() / name;
        std::string error;
        EXPECT_TRUE(SaveResultFile(CheckedFixtureFile(path), MakeFile(zones, tables), error)) << error;
        return path;
    }

    // Finds the bar by its orientation among all widgets below the view's own. The result is null
    // when there is no such bar.
    QScrollBar* Bar(Qt::Orientation orientation) {
        for (QScrollBar* bar : WidgetOf(View())->findChildren<QScrollBar*>()) {
            if (bar->orientation() == orientation) {
                return bar;
            }
        }
        return nullptr;
    }
};

// Follows one table from hovering to both kinds of copy. The order matters: the click selects the
// table, and the copy commands then work on that selection.
TEST_F(QtViewerProgram, ShowsTheZoneTabsAndTheSectionsPagesWithASelectedTableAndCopiesIt) {
    QMainWindow* window = Start(Saved("tre-soner.tvo", 3, 3));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "tre-soner.tvo - TERVAKViewer");
    auto* toolBar = qobject_cast<QToolBar*>(WidgetOf(app.GetMainWnd()->GetToolBar()));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->actions().front()->toolTip(), "Åpne en resultatfil");

    // The hand over a table, the arrow over the header; a click selects the table.
    const CRect header = (*app.GetDocument().GetSectionList())[0]->GetRect();
    // The rectangles are used as points on the canvas just as they are, which holds as long as
    // nothing has scrolled since the window opened. Place 1 of the section is its first table,
    // after the header.
    const CRect table = (*app.GetDocument().GetSectionList())[1]->GetRect();
    // The canvas is taken to be the first child widget beside the scroll bars. A widget put before
    // it under the same parent would be picked in its place, here and in the other tests that find
    // it this way.
    QWidget* canvas = Bar(Qt::Vertical)->parentWidget()->findChildren<QWidget*>().front();
    QTest::mouseMove(canvas, QPoint(table.left + 5, table.top + 5));
    EXPECT_EQ(canvas->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(canvas, QPoint(header.left + 5, header.top + 5));
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(table.left + 5, table.top + 5));
    ASSERT_NE(View().GetSelectedItem(), nullptr);
    backend.Host().FlushLayouts();
    // Lets the event loop run so that the selection is painted before the window is saved as a
    // picture.
    QTest::qWait(50);
    EXPECT_TRUE(SaveScreenshot(*window, "viewer-three-zones.png"));

    // The picture copy: an SVG of the table's size with its title and without the selection,
    // and beside it on the desktop's clipboard a picture that is not blank.
    View().OnCmdMsg(kCmdCopy, CmdMode::Execute, nullptr);
    // When nothing was copied this becomes an empty text, and the searches for the SVG tag and the
    // title below report it without reading an absent value.
    const std::string svg = test.Clipboard().GetData(CF_ENHMETAFILE).value_or("");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Energibudsjett 1"), std::string::npos);
    // This colour in the SVG would mean that the selection had been drawn into the copied picture.
    EXPECT_EQ(svg.find("#eeee00"), std::string::npos);
    // One unit of the view becomes one pixel of the rendered picture, so the sizes can be compared
    // directly.
    const QImage picture = RenderSvg(svg);
    EXPECT_EQ(picture.width(), table.Width());
    EXPECT_EQ(picture.height(), table.Height());
    // The fixture's clipboard is a double in memory. To see what the desktop receives, the same
    // SVG is handed to a Qt clipboard, and the picture beside it is read back through Qt's own
    // interface.
    CQtClipboard desktop;
    ASSERT_TRUE(desktop.SetData({{CF_ENHMETAFILE, svg}}));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data != nullptr && data->hasImage());
    EXPECT_FALSE(IsBlank(qvariant_cast<QImage>(data->imageData())));

    // The table is still selected here, so the text copy is compared with what the selected item
    // itself gives as its text.
    View().OnCmdMsg(kCmdCopyAsText, CmdMode::Execute, nullptr);
    EXPECT_EQ(test.Clipboard().GetData(CF_TEXT), View().GetSelectedItem()->GetText());
}

// Checks both directions between the bars and the view: an action on the bar or the wheel must
// move the visible part, and the bar's value must follow the view.
TEST_F(QtViewerProgram, TheScrollBarsWheelAndSizeReachTheView) {
    QMainWindow* window = Start(Saved("lang.tvo", 1, 20));
    ASSERT_NE(window, nullptr);
    // The window is made small on purpose, so that the 20 tables do not fit and there is something
    // to scroll.
    window->resize(700, 500);
    QTest::qWait(50);
    QScrollBar* vertical = Bar(Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    QWidget* canvas = vertical->parentWidget()->findChildren<QWidget*>().front();
    // This is a reference, so each later line reads the visible part as it is after the latest
    // scroll. A copy would keep showing the position at the start.
    const CRect& visible = View().GetScroll().GetVisible();
    // The client is the canvas, without the bars.
    EXPECT_EQ(visible.Width(), canvas->width());
    EXPECT_EQ(visible.Height(), canvas->height());
    EXPECT_EQ(vertical->maximum(), View().GetScroll().GetMaxY());
    EXPECT_EQ(vertical->pageStep(), visible.Height());

    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A line is an eighth of the visible height, rounded down, and a page is the whole of it. With
    // a visible height of 400, the line step takes the top to 50 and the page step after it takes
    // it to 450.
    EXPECT_EQ(visible.top, visible.Height() / 8);
    EXPECT_EQ(vertical->value(), visible.top);
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(visible.top, visible.Height() / 8 + visible.Height());

    // The position must be stored by value, since the reference changes with the wheel. The line
    // and page steps above have left room for the wheel to scroll upwards.
    const int before = visible.top;
    // A single notch of the wheel away from the user: an angle of 120 and no pixel distance. The
    // view moves up by the same number of units, so a top of 450 becomes 330.
    QWheelEvent wheel(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent handles the event before it returns, so the new position can be read on the next
    // line without waiting.
    QCoreApplication::sendEvent(canvas, &wheel);
    EXPECT_EQ(visible.top, before - 120);
    EXPECT_EQ(vertical->value(), visible.top);
}

// As the window opens, the keys scroll the pages: no click into the pages is needed first.
TEST_F(QtViewerProgram, TheKeysScrollThePagesFromTheStart) {
    QMainWindow* window = Start(Saved("tre-lange.tvo", 3, 20));
    ASSERT_NE(window, nullptr);
    window->resize(700, 500);
    // Qt gives a focus widget only while one of the program's windows is active, so the keys below
    // would have no receiver before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::qWait(50);
    const CRect& visible = View().GetScroll().GetVisible();
    struct Case {
        Qt::Key key;
        int top;
    };
    const int line = visible.Height() / 8;
    // The keys are pressed one after the other, each from where the one before left the pages.
    // With a visible height of 400 the tops are 400, 450, 400 and 0, so changing the order changes
    // the values expected.
    const Case cases[] = {{Qt::Key_PageDown, visible.Height()},
                          {Qt::Key_Down, visible.Height() + line},
                          {Qt::Key_Up, visible.Height()},
                          {Qt::Key_PageUp, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The key goes to whatever widget has the focus, not to the canvas by name. Sending it
        // straight to the canvas would pass even if the window opened with the focus elsewhere.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, c.key);
        EXPECT_EQ(visible.top, c.top);
        EXPECT_EQ(Bar(Qt::Vertical)->value(), visible.top);
    }
    // A click on a zone's tab shows its section; the keys scroll that one.
    auto* tabs = qobject_cast<QTabBar*>(WidgetOf(*app.GetMainWnd()->GetZoneTabs()));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabToolTip(1), "Sone 1") << "a tab's tip names its zone";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(app.GetDocument().GetCurrentSection(), 1);
    // The first section was scrolled back to the top before the click, and section 1 is expected
    // to start at its top as well, so one page down ends at exactly one visible height.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(visible.top, visible.Height());
}

// A zone's name longer than a line of the screen shows whole in its tab's tip, in lines that fit the
// screen: 490 letters without a space (broken between letters), 70 words (broken between words),
// and a million letters, which the pages show as their first 4 095 and "…".
TEST_F(QtViewerProgram, ALongZoneNamesTipShowsTheWholeNameInLinesThatFitTheScreen) {
    std::string words;
    for (int i = 0; i < 70; ++i) {
        // Only the first word has a capital and no space before it. That makes 6 letters and then
        // 69 times 7 characters, 489 in all, with single spaces and none at the ends.
        words += i == 0 ? "Kontor" : " kontor";
    }
    // The mark is what has to be put back between the lines to get the name again: a break between
    // words took the place of a space, while a break between letters took nothing away.
    const struct {
        const char* what;
        std::string name;
        const char* breakMark; // what stood where a line breaks
    } cases[] = {
        {"490 letters", std::string(490, 'x'), ""},
        {"70 words", words, " "},
        {"a million letters", std::string(1'000'000, 'y'), ""},
    };
    CResultFile file = MakeFile(static_cast<std::int32_t>(std::size(cases)), 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Section 0 covers all zones, so the three long names go to sections 1 to 3, and case i is
        // found again on tab i + 1.
        file.sections[i + 1].name = cases[i].name;
    }
    const std::filesystem::path path = folder.GetPath() / "lange-navn.tvo";
    std::string error;
    ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(path), file, error)) << error;
    ASSERT_NE(Start(path), nullptr);
    auto* tabs = qobject_cast<QTabBar*>(WidgetOf(*app.GetMainWnd()->GetZoneTabs()));
    ASSERT_NE(tabs, nullptr);
    // The limits are taken from the screen the tabs stand on, without the space a panel keeps for
    // itself, and the widths below are measured in the font that tips are drawn with.
    const QSize screen = tabs->screen()->availableGeometry().size();
    const QFontMetrics metrics(QToolTip::font());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QString tip = tabs->tabToolTip(static_cast<int>(i) + 1);
        const QStringList lines = tip.split('\n');
        EXPECT_GT(lines.size(), 1);
        // The height of the whole tip is reckoned as lines times line spacing: 30 lines of 16
        // pixels need 480 pixels of screen height.
        EXPECT_LE(lines.size() * metrics.lineSpacing(), screen.height());
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), screen.width()) << line.toStdString();
        }
        // Joining the lines again proves that nothing was lost or added at a break. The comparison
        // is with the name as the pages show it, which for the longest case is the shortened one.
        EXPECT_EQ(lines.join(cases[i].breakMark).toStdString(), ShownText(cases[i].name));
    }
}

// Each page is a white sheet with an edge on a grey desk, a gap between two sheets.
TEST_F(QtViewerProgram, EachPageIsAWhiteSheetWithAGapToTheNext) {
    QMainWindow* window = Start(Saved("lang.tvo", 1, 20));
    ASSERT_NE(window, nullptr);
    // The window has to be wide enough for the point 20 units to the right of the sheet to lie on
    // the canvas too.
    window->resize(1100, 700);
    QTest::qWait(50);
    const CPagination& pages = View().GetPagination();
    // The gap exists only between two sheets, so the test stops here if the tables fit on one.
    ASSERT_GE(pages.pageCount, 2);
    QWidget* canvas = Bar(Qt::Vertical)->parentWidget()->findChildren<QWidget*>().front();
    // Puts the end of the first page 100 units below the top of the canvas. With a page height of
    // 1000 the view starts at 900, so a canvas height of 80 shows 980, 100 shows 1000 and 120
    // shows 1020. The points in the table below are chosen around that place.
    UserScroll(View(), ScrollBar::Vertical, ScrollCode::ThumbPosition, pages.pageHeight - 100);
    // The pixels of the grabbed image are read with canvas coordinates, which match when the
    // device pixel ratio is 1.
    const QImage shown = canvas->grab().toImage();
    const QColor desk(160, 160, 160);
    const QColor white(255, 255, 255);
    struct Case {
        const char* where;
        QPoint at;
        QColor colour;
    };
    const Case cases[] = {
        {"the first sheet's foot", {200, 80}, white},
        {"the gap", {200, 100}, desk},
        {"the second sheet's head", {200, 120}, white},
        {"the second sheet's left edge", {8, 120}, QColor(90, 90, 90)},
        {"beside the sheets", {pages.pageWidth + 20, 120}, desk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(shown.pixelColor(c.at), c.colour);
    }
    EXPECT_TRUE(SaveScreenshot(*window, "viewer-sheets.png"));
}

// Compares two ways to the same pages, the view's own print run and the tool in a process of its
// own, and checks that printing leaves the view on the screen as it was.
TEST_F(QtViewerProgram, PrintedToPdfTheViewGivesTvoRendersPagesAndReturnsToTheScreen) {
    const std::filesystem::path file = Saved("en-sone.tvo", 1, 14);
    ASSERT_NE(Start(file), nullptr);
    // Scrolls away from the start first, so that a print run that put the view back at the top
    // would be noticed at the end.
    View().OnKeyDown(CKeyEvent{Key::PageDown});
    // The pagination and the visible part are copied here, because the view's own ones may be
    // changed while it lays itself out for the paper.
    const CPagination screen = View().GetPagination();
    const CRect visible = View().GetScroll().GetVisible();

    const std::filesystem::path viewPdf = folder.GetPath() / "visning.pdf";
    std::string error;
    ASSERT_TRUE(backend.Printing().WritePdf(CheckedFixtureFile(viewPdf), View(), error)) << error;
    const std::filesystem::path toolPdf = folder.GetPath() / "verktoy.pdf";
    // The tool prints all sections and the view prints the one it shows. With a single zone there
    // is only one section, so the page counts have to be equal.
    ASSERT_EQ(RunProgram({TvoRenderPath().string(), file.string(), "--pdf", toolPdf.string()}), 0);
    EXPECT_GE(PdfPageCount(viewPdf), 2);
    EXPECT_EQ(PdfPageCount(viewPdf), PdfPageCount(toolPdf));

    EXPECT_EQ(View().GetPagination().pageHeight, screen.pageHeight);
    EXPECT_EQ(View().GetPagination().pageCount, screen.pageCount);
    EXPECT_EQ(View().GetScroll().GetVisible(), visible);
}

// The preview is modal, so its state can only be looked at from within its own event loop. The
// function passed to WhenThePreviewOpens runs there and leaves its findings in the two flags.
TEST_F(QtViewerProgram, ThePreviewHidesTheZoneTabBarUntilItCloses) {
    QMainWindow* window = Start(Saved("tre-soner.tvo", 3, 3));
    ASSERT_NE(window, nullptr);
    const CTabCtrl& tabs = *app.GetMainWnd()->GetZoneTabs();
    ASSERT_TRUE(WidgetOf(tabs)->isVisible());
    bool hiddenWhileOpen = false;
    bool closed = false;
    // This has to be set up before the command, which does not return until the preview is closed.
    WhenThePreviewOpens([&](CQtPrintPreview& preview) {
        // Both sides are asked, the model's tab control and its Qt widget, since either could be
        // out of step with the other.
        hiddenWhileOpen = !tabs.IsWindowVisible() && !WidgetOf(tabs)->isVisible();
        SaveScreenshot(preview, "viewer-preview.png");
        preview.reject();
        closed = true;
    });
    View().OnCmdMsg(kCmdFilePrintPreview, CmdMode::Execute, nullptr);
    // Stays false when no preview opened, and so tells that failure apart from a preview that left
    // the tabs visible.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(hiddenWhileOpen);
    QTest::qWait(20);
    EXPECT_TRUE(tabs.IsWindowVisible());
    EXPECT_TRUE(WidgetOf(tabs)->isVisible());
}

// Without a printer, "Utskrift" and "Forhåndsvisning" work on a PDF file the user names: the
// preview shows the pages, and its print button writes them as printing does.
TEST_F(QtViewerProgram, WithoutAPrinterPagesArePrintedToAPdfFileTheUserNames) {
    if (!printer.PrintsToFile()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    const std::filesystem::path file = Saved("tre-soner.tvo", 3, 14);
    QMainWindow* window = Start(file);
    ASSERT_NE(window, nullptr);
    CMenu& menu = app.GetMainWnd()->GetMenu();
    app.GetMainWnd()->UpdateCommandUI();
    EXPECT_FALSE(menu.FindItem(kCmdFilePrint)->grayed);
    EXPECT_FALSE(menu.FindItem(kCmdFilePrintPreview)->grayed);
    // The pages are measured in hundredths of an inch: 210 mm / 25.4 * 100 is 826.8, rounded to
    // 827.
    EXPECT_EQ(View().GetPagination().pageWidth, 827) << "A4 paper without margins";

    const std::filesystem::path printed = folder.GetPath() / "utskrift.pdf";
    // The answer is laid ready before the command, because the scripted dialog replies at once
    // when the program asks. The same order is kept wherever a test prints or opens a file.
    test.FileDialogs().Answer(printed.string());
    CUserDriver(test.Ui()).Command(kCmdFilePrint);
    ASSERT_EQ(test.FileDialogs().GetRequests().size(), 1u);
    EXPECT_FALSE(test.FileDialogs().GetRequests()[0].open);
    EXPECT_EQ(test.FileDialogs().GetRequests()[0].initialFileName, (folder.GetPath() / "tre-soner.pdf").string())
        << "offered beside the result shown";
    EXPECT_GE(PdfPageCount(printed), 2);
    const std::filesystem::path toolPdf = folder.GetPath() / "verktoy.pdf";
    ASSERT_EQ(RunProgram({TvoRenderPath().string(), file.string(), "--pdf", toolPdf.string()}), 0);
    // The file has four sections and the print only the one shown, so the tool's document has at
    // least as many pages.
    EXPECT_LE(PdfPageCount(printed), PdfPageCount(toolPdf)) << "the current section only";

    // Starts at 0, which cannot equal the count of a printed file, so a preview that never opened
    // makes the comparison below fail.
    int previewPages = 0;
    WhenThePreviewOpens([&previewPages](CQtPrintPreview& preview) {
        previewPages = preview.View().pageCount();
        preview.accept(); // "&Utskrift..."
    });
    const std::filesystem::path fromPreview = folder.GetPath() / "fra-forhandsvisning.pdf";
    test.FileDialogs().Answer(fromPreview.string());
    CUserDriver(test.Ui()).Command(kCmdFilePrintPreview);
    EXPECT_EQ(previewPages, PdfPageCount(printed));
    EXPECT_EQ(PdfPageCount(fromPreview), PdfPageCount(printed));

    // A file that cannot be written is told; cancelling the name writes nothing and says nothing.
    test.FileDialogs().Answer((folder.GetPath() / "mangler" / "x.pdf").string());
    CUserDriver(test.Ui()).Command(kCmdFilePrint);
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().text, PdfNotWrittenMessage("x.pdf"));
    test.FileDialogs().Cancel();
    CUserDriver(test.Ui()).Command(kCmdFilePrint);
    // Still one message, the one from the failed write, so cancelling added nothing.
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

// A print to a file replaces only an earlier PDF file or an empty file; over a note or another
// result file nothing is written, and the message is the one every writer of a kind gives.
TEST_F(QtViewerProgram, APrintToAFileReplacesOnlyAPdfFileOrAnEmptyFile) {
    if (!printer.PrintsToFile()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    const std::filesystem::path file = Saved("to-soner.tvo", 2, 1);
    const std::filesystem::path other = Saved("annen.tvo", 1, 1);
    ASSERT_NE(Start(file), nullptr);
    // A file that is not there gives an empty list of bytes, so the content before and after can
    // be compared in either case.
    const auto bytes = [](const std::filesystem::path& path) {
        std::string error;
        return ReadFileBytes(path, 64 << 20, error).value_or(std::vector<std::uint8_t>{});
    };
    struct CCase {
        std::filesystem::path target;
        std::optional<std::string> there; // none: as it is
        bool written;
    };
    // The last case puts nothing in place, since its target is a result file that was saved above
    // and must survive the print.
    const CCase cases[] = {
        {folder.GetPath() / "ny.pdf", std::nullopt, true},
        {folder.GetPath() / "gammel.pdf", "%PDF-1.4 gammel", true},
        {folder.GetPath() / "tom.pdf", "", true},
        {folder.GetPath() / "notater.txt", "Husk: bytt filter.\n", false},
        {other, std::nullopt, false},
    };
    std::string error;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.target.string());
        if (c.there) {
            ASSERT_TRUE(SaveFileAtomically(
                c.target, std::vector<std::uint8_t>(c.there->begin(), c.there->end()), error))
                << error;
        }
        const std::vector<std::uint8_t> before = bytes(c.target);
        // The log keeps the messages of all cases so far, so each case is judged by how much the
        // log grows.
        const std::size_t shown = test.MessageBox().GetLog().size();
        test.FileDialogs().Answer(c.target.string());
        CUserDriver(test.Ui()).Command(kCmdFilePrint);
        if (c.written) {
            EXPECT_EQ(test.MessageBox().GetLog().size(), shown);
            // The old text "%PDF-1.4 gammel" holds no page object and would count as 0 pages, so
            // at least one page shows that the file was really replaced.
            EXPECT_GE(PdfPageCount(c.target), 1);
            continue;
        }
        ASSERT_EQ(test.MessageBox().GetLog().size(), shown + 1);
        EXPECT_EQ(
            test.MessageBox().GetLog().back().text,
            "Filen lagres ikke: PDF-filen '" + c.target.string() +
                "' finnes og er ikke en PDF-fil; filen ville blitt skrevet over. Velg et annet navn for "
                "PDF-filen.");
        EXPECT_EQ(bytes(c.target), before);
    }
}

// The open dialog and the print-to-file dialog list every file in the same words, once.
// A print to a file and tvo-render never write over the result file they draw, a data file of the
// main program where its settings put it (its backups, installed copies and the municipality lists
// too) or one another, however the path reaches it: nothing is written, and the message names both
// files. tvo-render takes each file in turn as the target of one of its options.
TEST_F(QtViewerProgram, NoPrintToAFileNorTvoRenderReplacesTheResultOrADataFile) {
    const std::filesystem::path data = test.App().Paths().GetDataFolder();
    // The data folder lies three levels below the home folder, as in .local/share/TERVAK. The tool
    // is later started with this home, so that it works out the same places as the program in the
    // test.
    const std::filesystem::path home = data.parent_path().parent_path().parent_path();
    const std::filesystem::path installed = home / "share" / "TERVAK";
    const std::filesystem::path settings = test.App().Paths().GetUserSettingsFile(SettingsFile::Main);
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(settings.parent_path());
    // Gives one data file a name of its own in the settings. It is refused below only if the
    // settings are read, not just the usual names.
    std::ofstream(settings) << "[Files]\nUser Def File=egne-verdier.dat\n";
    const std::filesystem::path file = Saved("tre-soner.tvo", 3, 2);
    struct CKept {
        std::filesystem::path path;
        const char* what;
    };
    // The order decides how tvo-render is tried on each file further down, by the remainder of the
    // index divided by 3: places 0, 3, 6 and 9 with a PDF file, 1, 4 and 7 with page pictures, 2,
    // 5 and 8 with an SVG picture.
    const CKept kept[] = {
        {data / "TERVAK.dat", "databasefilen"},
        {data / "climate.dat", "klimafilen"},
        {data / "TERVAK.xp", "ekspertverdifilen"},
        {data / "egne-verdier.dat", "filen med egendefinerte verdier"},
        {data / "kommunenr.xml", "kommunelisten"},
        {installed / "kommunenr2020.xml", "kommunelisten"},
        {data / "TERVAK-forrige.dat", "en sikkerhetskopi av databasefilen"},
        {data / "climate.dat.bak2", "en sikkerhetskopi av klimafilen"},
        {installed / "climate.dat", "den installerte kopien av klimafilen"},
        {file, "resultatfilen"},
    };
    std::string error;
    for (const CKept& k : kept) {
        // The result file must keep its real content, because the viewer and the tool have to read
        // it. The others need only a byte that can be recognised afterwards.
        if (k.path != file) {
            ASSERT_TRUE(SaveFileAtomically(k.path, std::vector<std::uint8_t>{'K'}, error)) << error;
        }
    }
    const auto bytes = [&error](const std::filesystem::path& path) {
        return ReadFileBytes(path, 1 << 20, error);
    };
    const auto before = bytes(file);
    const auto refusal = [](const std::string& target, const std::filesystem::path& path, const CKept& k) {
        return "Filen lagres ikke: " + target + " '" + path.string() + "' er den samme filen som " + k.what +
               " '" + k.path.string() + "', som ville blitt skrevet over. Velg et annet navn for " + target +
               ".";
    };
    ASSERT_NE(Start(file), nullptr);
    // Only the part with the print command depends on there being no printer, so it is left out on
    // its own and the checks of tvo-render still run.
    if (printer.PrintsToFile()) {
        for (const CKept& k : kept) {
            SCOPED_TRACE(k.path.string());
            test.FileDialogs().Answer(k.path.string());
            CUserDriver(test.Ui()).Command(kCmdFilePrint);
            ASSERT_FALSE(test.MessageBox().GetLog().empty());
            // Each message names its own path, so the last one in the log cannot be a leftover
            // from the file before.
            EXPECT_EQ(test.MessageBox().GetLog().back().text, refusal("PDF-filen", k.path, k));
        }
    }

    // tvo-render on the same home: the PDF file, a page of the PNG pictures (a hard link to the
    // file as page 2), the SVG picture, through a link to the data folder where the file lies there.
    std::filesystem::create_directory_symlink(data, folder.GetPath() / "data");
    // The empty XDG variables make the tool fall back on the folders below HOME, so neither the
    // settings nor the data of the person running the tests come into play.
    const std::vector<std::string> render{"/usr/bin/env",
                                          "HOME=" + home.string(),
                                          "XDG_DATA_HOME=",
                                          "XDG_CONFIG_HOME=",
                                          "XDG_DATA_DIRS=" + (home / "share").string(),
                                          TvoRenderPath().string(),
                                          file.string()};
    for (std::size_t i = 0; i < std::size(kept); ++i) {
        const std::filesystem::path& path = kept[i].path;
        SCOPED_TRACE(path.string());
        // Files lying directly in the data folder are named through the symbolic link, so the path
        // given differs from the real one. The installed copies and the result file are named by
        // their own paths.
        const std::filesystem::path linked =
            path.parent_path() == data ? folder.GetPath() / "data" / path.filename() : path;
        std::vector<std::string> arguments = render;
        switch (i % 3) {
        case 0:
            arguments.insert(arguments.end(), {"--pdf", linked.string()});
            break;
        case 1:
            // A hard link is the same file under another name, with no target to follow, so
            // comparing paths would not reveal it. For index 1 the link is "side1-2.png", which
            // the pattern "side1-%d.png" reaches on its second page.
            std::filesystem::create_hard_link(path,
                                              folder.GetPath() / ("side" + std::to_string(i) + "-2.png"));
            arguments.insert(
                arguments.end(),
                {"--png", (folder.GetPath() / ("side" + std::to_string(i) + "-%d.png")).string()});
            break;
        default:
            arguments.insert(arguments.end(), {"--item", "1", "--svg", linked.string()});
            break;
        }
        EXPECT_EQ(RunProgram(arguments), 1);
        // Matters for the page pictures: page 1 has a free name and could have been written, so
        // its absence shows that the names of all pages were checked first. For the other options
        // no such file is asked for.
        EXPECT_FALSE(std::filesystem::exists(folder.GetPath() / ("side" + std::to_string(i) + "-1.png")))
            << "no page before the refusal";
    }
    EXPECT_EQ(bytes(file), before);
    for (const CKept& k : kept) {
        if (k.path != file) {
            EXPECT_EQ(bytes(k.path), std::vector<std::uint8_t>{'K'}) << k.path;
        }
    }
    const std::filesystem::path same = folder.GetPath() / "samme.pdf";
    std::vector<std::string> both = render;
    both.insert(both.end(), {"--pdf", same.string(), "--item", "1", "--svg", same.string()});
    // Both outputs go to one name that is still free, so the refusal rests on the two options
    // being the same file and not on anything already there.
    EXPECT_EQ(RunProgram(both), 1);
    EXPECT_FALSE(std::filesystem::exists(same)) << "the picture would replace the PDF file";
}

// tvo-render's files replace only an empty file or an earlier file of their kind (a PDF file, a
// page's PNG picture, an SVG picture), told by what it holds; over a file of another kind, where
// no file can be written (a folder, a pipe, a link loop), or where the programs keep a settings
// file, the font file or the logo, whether a file is there or not, nothing is written, the line
// names the file and the exit status is 1. A save that fails is told in the programs' words.
TEST_F(QtViewerProgram, TvoRenderReplacesOnlyAFileOfItsKindAndTakesNoPlaceOfThePrograms) {
    const std::filesystem::path file = Saved("to-soner.tvo", 2, 1);
    const std::filesystem::path out = folder.GetPath() / "ut";
    const std::filesystem::path home = folder.GetPath() / "hjem";
    const std::filesystem::path viewerSettings = home / ".config" / "Ulvetrakt" / "TERVAK Viewer.conf";
    const std::filesystem::path fontFile = home / ".local" / "share" / "TERVAK" / "TERVAK.fnt";
    std::filesystem::create_directories(out);
    std::filesystem::create_directories(home / "share");
    // The command starts in the output folder, so that a bare name such as "a.pdf" lands there,
    // and it gets an otherwise empty home. The refusals repeat the name as it was typed, which is
    // why some cases expect "logo.jpg" and others a full path.
    const std::string render = "cd '" + out.string() + "' && env HOME='" + home.string() +
                               "' XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_DATA_DIRS='" +
                               (home / "share").string() + "' '" + TvoRenderPath().string() + "' '" +
                               file.string() + "' ";
    const auto otherKind = [](const char* what, const std::filesystem::path& path, const char* kind) {
        return "tvo-render: Filen lagres ikke: " + std::string(what) + " '" + path.string() +
               "' finnes og er ikke " + kind + "; filen ville blitt skrevet over. Velg et annet navn for " +
               what + ".\n";
    };
    // Here the text holds two paths: the name as the user gave it and the full place that is
    // reserved.
    const auto place = [](const char* what, const std::string& path, const char* file,
                          const std::filesystem::path& at) {
        return "tvo-render: Filen lagres ikke: " + std::string(what) + " '" + path + "' er stedet for " +
               file + " '" + at.string() + "'. Velg et annet navn for " + what + ".\n";
    };
    const auto notWritable = [](const char* what, const std::filesystem::path& path, const char* reason) {
        return "tvo-render: Filen lagres ikke: " + std::string(what) + " '" + path.string() +
               "' kan ikke skrives (" + reason + "). Velg et annet navn for " + what + ".\n";
    };
    std::filesystem::create_directory(out / "mappe.pdf");
    std::string made;
    ASSERT_TRUE(SaveFileAtomically(out / "prosjekt.tvi", std::vector<std::uint8_t>{'P'}, made)) << made;
    // The name is 304 characters long, more than the 255 bytes that common Linux file systems
    // allow for one name.
    const std::string longName = std::string(300, 'a') + ".pdf";
    ::mkfifo((out / "ror-1.png").c_str(), 0666);
    // The two links point at each other, so following either one never reaches a file.
    std::filesystem::create_symlink("sloyfe-b.svg", out / "sloyfe-a.svg");
    std::filesystem::create_symlink("sloyfe-a.svg", out / "sloyfe-b.svg");
    // These four texts begin like a file of their kind and then break off. The beginning is enough
    // for the tool to judge by, and all of them are under 64 bytes, which the size check at the
    // end of the loop relies on.
    const std::string pdf = "%PDF-1.4 gammel";
    const std::string png = "\x89PNG\r\n\x1A\n gammel";
    const std::string svg = "<?xml version=\"1.0\"?>\n<svg/>";
    const std::string document = "PK\x03\x04 tilbud";
    // The target is the file that the case is judged by. For page pictures it is one page, such as
    // "q-2.png", while the options hold the pattern.
    struct CCase {
        const char* what;
        std::string options;
        std::filesystem::path target;
        std::optional<std::string> there;
        std::string refusal; // empty: written
    };
    const CCase cases[] = {
        {"a PDF file over a PDF file", "--pdf a.pdf", out / "a.pdf", pdf, ""},
        {"a PDF file over an empty file", "--pdf b.pdf", out / "b.pdf", "", ""},
        {"a PDF file over a document", "--pdf '" + (out / "c.pdf").string() + "'", out / "c.pdf", document,
         otherKind("PDF-filen", out / "c.pdf", "en PDF-fil")},
        {"the first page over a PNG picture", "--png '" + (out / "p-%d.png").string() + "'", out / "p-1.png",
         png, ""},
        {"the second page over a document", "--png '" + (out / "q-%d.png").string() + "'", out / "q-2.png",
         document, otherKind("PNG-filen", out / "q-2.png", "en PNG-fil")},
        {"an SVG picture over an SVG picture", "--item 1 --svg s.svg", out / "s.svg", svg, ""},
        {"an SVG picture over a web page", "--item 1 --svg '" + (out / "t.svg").string() + "'", out / "t.svg",
         "<html><body>", otherKind("SVG-filen", out / "t.svg", "en SVG-fil")},
        {"a PDF file on the viewer's settings", "--pdf '" + viewerSettings.string() + "'", viewerSettings,
         std::nullopt,
         place("PDF-filen", viewerSettings.string(), "innstillingsfilen til resultatviseren",
               viewerSettings)},
        {"a PDF file on the font file", "--pdf '" + fontFile.string() + "'", fontFile, std::nullopt,
         place("PDF-filen", fontFile.string(), "filen med skrifttypevalg", fontFile)},
        {"an SVG picture on the logo", "--item 1 --svg logo.jpg", out / "logo.jpg", std::nullopt,
         place("SVG-filen", "logo.jpg", "logofilen", out / "logo.jpg")},
        {"a PDF file on a folder", "--pdf '" + (out / "mappe.pdf").string() + "'", out / "mappe.pdf",
         std::nullopt, notWritable("PDF-filen", out / "mappe.pdf", "det finnes en mappe med samme navn")},
        {"the first page on a pipe", "--png '" + (out / "ror-%d.png").string() + "'", out / "ror-1.png",
         std::nullopt,
         notWritable("PNG-filen", out / "ror-1.png",
                     "det finnes en enhet eller annen spesialfil med samme navn")},
        {"an SVG picture on a link loop", "--item 1 --svg '" + (out / "sloyfe-a.svg").string() + "'",
         out / "sloyfe-a.svg", std::nullopt,
         notWritable("SVG-filen", out / "sloyfe-a.svg",
                     "filnavnet fører gjennom for mange symbolske lenker")},
        {"a PDF file in a missing folder", "--pdf '" + (out / "mangler" / "x.pdf").string() + "'",
         out / "mangler" / "x.pdf", std::nullopt,
         notWritable("PDF-filen", out / "mangler" / "x.pdf", "mappen finnes ikke")},
        {"a PDF file under a file", "--pdf prosjekt.tvi/x.pdf", out / "prosjekt.tvi" / "x.pdf", std::nullopt,
         notWritable("PDF-filen", "prosjekt.tvi/x.pdf", "'prosjekt.tvi' er ikke en mappe")},
        {"a PDF file of a name too long", "--pdf " + longName, out / longName, std::nullopt,
         notWritable("PDF-filen", longName, "filnavnet er for langt for filsystemet")},
    };
    std::string error;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases without a text leave the target as it was set up above: absent, a folder, a pipe
        // or a link.
        if (c.there) {
            ASSERT_TRUE(SaveFileAtomically(
                c.target, std::vector<std::uint8_t>(c.there->begin(), c.there->end()), error))
                << error;
        }
        // Error output is joined to normal output, and the shell prints the exit status last, so
        // one comparison covers both the message and the status.
        const std::string said = OwnLines(RunCommand(render + c.options + " 2>&1; echo status $?"));
        const auto bytes = ReadFileBytes(c.target, 64 << 20, error);
        if (!c.refusal.empty()) {
            EXPECT_EQ(said, c.refusal + "status 1\n");
            // The target must be as it was: the same bytes where a text was put, and otherwise
            // nothing to read. A folder, a pipe and a link loop give no bytes, just as an absent
            // file does.
            EXPECT_EQ(bytes, c.there
                                 ? std::optional(std::vector<std::uint8_t>(c.there->begin(), c.there->end()))
                                 : std::nullopt);
            continue;
        }
        EXPECT_EQ(said, "status 0\n");
        ASSERT_TRUE(bytes.has_value()) << error;
        // All the old contents are shorter than this, so a larger file must be the new output.
        EXPECT_GT(bytes->size(), 64u);
    }
    // The second page was refused in that case while the first had a free name, so nothing may
    // have been written for the first either.
    EXPECT_FALSE(std::filesystem::exists(out / "q-1.png")) << "no page before the refusal";
    // The refusal of the font file must not have created the folders on the way to it.
    EXPECT_FALSE(std::filesystem::exists(home / ".local")) << "nothing made in the user's data folder";
}

// tvo-render refuses an output it cannot write before it reads the result file and lays it out:
// a damaged result, which it would refuse when read, is not read at all.
TEST_F(QtViewerProgram, TvoRenderRefusesAnOutputBeforeItReadsTheResult) {
    const std::filesystem::path damaged = folder.GetPath() / "skadet.tvo";
    const std::string cut = "\x17<TERVAK Output File v4> kuttet";
    std::string error;
    ASSERT_TRUE(SaveFileAtomically(damaged, std::vector<std::uint8_t>(cut.begin(), cut.end()), error))
        << error;
    const std::filesystem::path missing = folder.GetPath() / "mangler";
    const std::string render = "'" + TvoRenderPath().string() + "' '" + damaged.string() + "' ";
    // Each output lies in a folder that does not exist. The pattern for page pictures is refused
    // under the name of its first page.
    const struct {
        const char* what;
        std::string options;
        std::filesystem::path refused;
    } cases[] = {
        {"PDF-filen", "--pdf '" + (missing / "x.pdf").string() + "'", missing / "x.pdf"},
        {"PNG-filen", "--png '" + (missing / "p-%d.png").string() + "'", missing / "p-1.png"},
        {"SVG-filen", "--item 0 --svg '" + (missing / "s.svg").string() + "'", missing / "s.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Had the damaged file been read first, the line would have named that file. One line
        // about the output, and nothing else, shows which check came first.
        EXPECT_EQ(OwnLines(RunCommand(render + c.options + " 2>&1; echo status $?")),
                  "tvo-render: Filen lagres ikke: " + std::string(c.what) + " '" + c.refused.string() +
                      "' kan ikke skrives (mappen finnes ikke). Velg et annet navn for " + c.what +
                      ".\nstatus 1\n");
    }
    // Where the output can be written, the damaged file is what is refused.
    const std::string read = OwnLines(
        RunCommand(render + "--pdf '" + (folder.GetPath() / "x.pdf").string() + "' 2>&1; echo status $?"));
    // Only the beginning is compared, up to the name of the damaged file; how the damage is
    // described is left open.
    EXPECT_TRUE(read.starts_with("tvo-render: " + damaged.string() + ": ")) << read;
}

// The pages of a result go with it: each print to a file is offered beside the result shown, in
// that folder whatever folder the last PDF file went to, also for a file opened later from
// another folder or named from the working folder.
TEST_F(QtViewerProgram, EachPrintToAFileIsOfferedBesideTheResultShown) {
    if (!printer.PrintsToFile()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    // Both folders have to be there before the second result is saved and the first print is
    // written.
    std::filesystem::create_directories(folder.GetPath() / "utskrifter");
    std::filesystem::create_directories(folder.GetPath() / "prosjekt-b");
    const std::filesystem::path first = Saved("a.tvo", 1, 2);
    const std::filesystem::path second = Saved("prosjekt-b/b.tvo", 1, 2);
    // Starts with a path relative to the working folder. The name offered for the PDF file must
    // still hold the full folder of the result.
    ASSERT_NE(Start(std::filesystem::relative(first)), nullptr);
    CMemorySettings settings;
    CFileDialogFolders folders(settings); // as the program's dialogs remember the folder of each kind
    // Prints to the given file and then remembers its folder, in the order the real dialogs would
    // do it. The request is returned as a copy, so it stays valid when later commands add to the
    // list.
    const auto printTo = [&](const std::filesystem::path& pdf) {
        test.FileDialogs().Answer(pdf.string());
        CUserDriver(test.Ui()).Command(kCmdFilePrint);
        folders.Remember(test.FileDialogs().GetRequests().back(), pdf.string());
        return test.FileDialogs().GetRequests().back();
    };
    const std::filesystem::path elsewhere = folder.GetPath() / "utskrifter" / "a.pdf";
    struct Case {
        std::filesystem::path shown;
        std::filesystem::path offered;
    };
    // The first result is printed twice, because only the second time is there a remembered folder
    // that could wrongly take over. All prints go to the same other folder, so what is offered has
    // to come from the result shown.
    const Case cases[] = {
        {first, folder.GetPath() / "a.pdf"},
        {first, folder.GetPath() / "a.pdf"},
        {second, folder.GetPath() / "prosjekt-b" / "b.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered.string());
        // The first result is already open from the start, so only the second is opened by
        // command. This works because the cases of the first result come first.
        if (c.shown != first) {
            test.FileDialogs().Answer(c.shown.string());
            CUserDriver(test.Ui()).Command(kCmdFileOpen);
        }
        const CFileDialogRequest request = printTo(elsewhere);
        EXPECT_EQ(request.initialFileName, c.offered.string());
        EXPECT_EQ(folders.StartFolder(request), "") << "the folder of the name, not the last PDF file's";
        EXPECT_GE(PdfPageCount(elsewhere), 1);
    }
}

// Both dialogs are cancelled at once, since only the requests they receive matter here. Nothing is
// opened or printed.
TEST_F(QtViewerProgram, TheOpenAndPrintToFileDialogsNameEveryFileAlike) {
    if (!printer.PrintsToFile()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    ASSERT_NE(Start(Saved("hus.tvo", 1, 2)), nullptr);
    for (const int command : {kCmdFileOpen, kCmdFilePrint}) {
        test.FileDialogs().Cancel();
        CUserDriver(test.Ui()).Command(command);
    }
    const std::vector<CFileDialogRequest>& requests = test.FileDialogs().GetRequests();
    // The requests stand in the order of the commands above: the first from opening, the second
    // from printing.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(FileTypeNames(requests[0].filter),
              (QStringList{"TERVAKViewer fil (*.tvo)", "Alle filer (*.*)"}));
    EXPECT_EQ(FileTypeNames(requests[1].filter), (QStringList{"PDF-filer (*.pdf)", "Alle filer (*.*)"}));
}

// "Skriveroppsett..." where the pages go to a PDF file: the dialog lists that file for want of a
// printer; "Avbryt" changes nothing, "OK" lays the pages out on the chosen paper, which the print
// then has.
TEST_F(QtViewerProgram, ThePrintSetupLaysThePagesOutOnTheChosenPaper) {
    if (!printer.PrintsToFile()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    ASSERT_NE(Start(Saved("tre-soner.tvo", 3, 14)), nullptr);
    const CPagination a4 = View().GetPagination();
    ASSERT_EQ(a4.pageWidth, 827);
    // Opens the setup by its command, chooses the paper and the lying format, and closes with the
    // given key. The key alone decides whether the choices count, so both calls below make choices
    // of the same kind.
    const auto setUp = [this](const char* paper, Qt::Key close) {
        WithModalDialog([this] { CUserDriver(test.Ui()).Command(kCmdFilePrintSetup); },
                        [paper](QDialog& dialog) {
                            // Casting to a reference throws if some other dialog has opened, so
                            // the test cannot go on with the wrong one.
                            auto& setup = dynamic_cast<CQtPrintSetupDialog&>(dialog);
                            EXPECT_EQ(setup.windowTitle(), "Skriveroppsett");
                            QStringList buttons;
                            for (const QAbstractButton* button : setup.findChildren<QPushButton*>()) {
                                buttons << button->text();
                            }
                            EXPECT_EQ(buttons, (QStringList{"OK", "Avbryt"}));
                            ASSERT_EQ(setup.Printers().count(), 1);
                            EXPECT_EQ(setup.Printers().itemText(0), kPdfFileEntry);
                            const int size = setup.Papers().findText(paper);
                            // Stops only this inner function. The helper sends its closing key
                            // afterwards all the same, so the dialog does not stay open and hold
                            // up the test.
                            ASSERT_GE(size, 0) << paper;
                            setup.Papers().setCurrentIndex(size);
                            setup.Landscape().click();
                            SaveScreenshot(setup, "viewer-print-setup.png");
                        },
                        close);
    };
    // Escape after choosing A3 lying: the page size and page count must be those from before.
    setUp("A3", Qt::Key_Escape);
    EXPECT_EQ(View().GetPagination().pageWidth, a4.pageWidth);
    EXPECT_EQ(View().GetPagination().pageHeight, a4.pageHeight);
    EXPECT_EQ(View().GetPagination().pageCount, a4.pageCount);

    setUp("A5", Qt::Key_Enter);
    // A5 lying is as wide as A4 standing, so the width is 827 in both. It is the height, 148 mm /
    // 25.4 * 100 = 582.7 rounded to 583, that shows the new paper has been taken.
    EXPECT_EQ(View().GetPagination().pageWidth, 827) << "210 mm across";
    EXPECT_EQ(View().GetPagination().pageHeight, 583) << "148 mm down";
    EXPECT_GT(View().GetPagination().pageCount, a4.pageCount);
    const std::filesystem::path printed = folder.GetPath() / "a5.pdf";
    test.FileDialogs().Answer(printed.string());
    CUserDriver(test.Ui()).Command(kCmdFilePrint);
    EXPECT_EQ(PdfPageCount(printed), View().GetPagination().pageCount);
    double width = 0;
    double height = 0;
    // The sed command cuts away the label, so the number that follows is read as the width. The
    // second command also cuts the width and the "x", which leaves the height first. If no such
    // line is printed, both stay 0 and the checks fail.
    std::istringstream(RunCommand("pdfinfo '" + printed.string() + "' | sed -n 's/^Page size: *//p'")) >> width;
    std::istringstream(RunCommand("pdfinfo '" + printed.string() + "' | sed -n 's/^Page size: *[0-9.]* x //p'")) >>
        height;
    // PDF files measure in points, 72 to the inch, which makes the page about 595.3 wide and 419.5
    // high.
    EXPECT_NEAR(width, 210 / 25.4 * 72, 1) << "A5 lying [pt]";
    EXPECT_NEAR(height, 148 / 25.4 * 72, 1);
}

// Makes the dialog directly instead of by its menu command, looks at the title and leaves a
// picture of the window to look at.
TEST_F(QtViewerProgram, TheFontDialogShowsItsThreeGroups) {
    ASSERT_NE(Start(Saved("hus.tvo", 1, 1)), nullptr);
    CFontDlg dialog(test.Ui(), fontChooser, DefaultFontRecords(), app.GetMainWnd());
    // The dialog is shown without a modal loop, so the test itself goes on, waits for the window
    // and closes it at the end.
    dialog.Create();
    backend.Host().FlushLayouts();
    QWidget* window = WidgetOf(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Skrifttype i tabeller og diagrammer");
    EXPECT_TRUE(SaveScreenshot(*window, "viewer-font-dialog.png"));
    dialog.DestroyWindow();
}

TEST_F(QtViewerProgram, TvoRenderDrawsOneItemIntoAnSvgThatParses) {
    const std::filesystem::path file = Saved("hus.tvo", 1, 2);
    const std::filesystem::path svg = folder.GetPath() / "tabell.svg";
    // Items are counted from 0 with the header included, so 2 is the second table. In this file
    // that is also the last item.
    ASSERT_EQ(RunProgram({TvoRenderPath().string(), file.string(), "--item", "2", "--svg", svg.string()}), 0);
    std::string error;
    const auto bytes = ReadFileBytes(svg, 16 << 20, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_TRUE(ParsesAsXml(text));
    EXPECT_NE(text.find("Energibudsjett 2"), std::string::npos);
    EXPECT_FALSE(IsBlank(RenderSvg(text)));

    // The exit status tells two kinds of refusal apart: 1 when the file has no such item, 2 when
    // the options themselves cannot be used.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
    } refused[] = {
        {"past the last item", {"--item", "3", "--svg", svg.string()}, 1},
        {"not a number", {"--item", "2x", "--svg", svg.string()}, 2},
        {"no picture named", {"--item", "1"}, 2},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{TvoRenderPath().string(), file.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(RunProgram(arguments), c.status);
    }
}

// tvo-render lays out only the section of the item it draws: the picture of a table in the fourth
// of five sections is the one the whole file laid out on A4 gives, byte for byte, and a table of
// the first section is drawn from its own section too.
TEST_F(QtViewerProgram, TvoRenderDrawsAnItemOfAnySectionAsTheWholeFileLaidOutGivesIt) {
    const std::filesystem::path file = Saved("fire-soner.tvo", 4, 2);
    // The same content is built a second time in memory, so that it can be laid out and drawn here
    // without going through the tool.
    CResultFile whole = MakeFile(4, 2);
    CPageLayout layout;
    layout.SetPaper(210, 297);
    // The object is not used again. It is made for the layout it gives the items of the whole
    // file, which are drawn one by one below.
    const CResultPages pages(whole, layout, measuring.Canvas());
    // The tool counts items through the whole file, three to a section here: item 11 is 3 * 3 + 2,
    // the second table of section 3, and item 14 is 4 * 3 + 2, the last of the file.
    const struct {
        std::size_t item;
        std::size_t section;
        std::size_t within;
    } cases[] = {{11, 3, 2}, {1, 0, 1}, {14, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const std::filesystem::path svg = folder.GetPath() / ("tabell-" + std::to_string(c.item) + ".svg");
        ASSERT_EQ(RunProgram({TvoRenderPath().string(), file.string(), "--item", std::to_string(c.item), "--svg",
                              svg.string()}),
                  0);
        std::string error;
        const auto bytes = ReadFileBytes(svg, 16 << 20, error);
        ASSERT_TRUE(bytes.has_value()) << error;
        CMemoryClipboard clipboard;
        whole.sections[c.section].items[c.within]->CopyAsMetafile(clipboard, pictures);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), clipboard.GetData(CF_ENHMETAFILE).value_or("-"));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
