// Every example's year report (written by the ExampleBudget tests): the viewer's screen lays each
// section out on as many pages as tvo-render's PDF numbers it with "Side k av N", so that the
// screen, the preview, the print and the tool break their pages alike.
#include "ExampleReports.h"
#include "RenderedPages.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtImages.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtVectorPicture.h"
#include "shell/CommandLineInfo.h"
#include "ui/FakePrinterService.h"
#include "ui/FontChooser.h"
#include "ui/UiTestContext.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/TERVAKViewerApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

namespace fs = std::filesystem;

// The N of "Side 1 av N" of each section of the PDF, in order.
std::vector<int> PdfSectionPages(const fs::path& pdf) {
    std::vector<int> sections;
    const int pages = std::atoi(
        RunCommand("pdfinfo '" + pdf.string() + "' | sed -n 's/^Pages: *//p'").c_str());
    const std::regex numbering("Side ([0-9]+) av ([0-9]+)");
    for (int page = 1; page <= pages; ++page) {
        const std::string text = RunCommand("pdftotext -f " + std::to_string(page) + " -l " +
                                            std::to_string(page) + " '" + pdf.string() + "' -");
        std::smatch match;
        if (!std::regex_search(text, match, numbering)) {
            ADD_FAILURE() << "page " << page << " of " << pdf << " carries no \"Side k av N\"";
            continue;
        }
        if (std::stoi(match[1]) == 1) {
            sections.push_back(std::stoi(match[2]));
        }
    }
    return sections;
}

// The viewer as the program makes it, without its window, on a printer of A4 paper without
// margins (tvo-render's paper).
class ScreenPages {
public:
    ScreenPages() {
        RegisterViewerArtwork(images);
        printer.SetPrinter(CPaperSize{210, 297});
        EXPECT_TRUE(app.InitInstance(CCommandLineInfo{}));
    }

    // The page count of each section as the screen shows it.
    std::vector<int> Of(const fs::path& result) {
        std::vector<int> sections;
        if (!app.OpenDocumentFile(result.string())) {
            return sections;
        }
        CTERVAKOutputDoc& document = app.GetDocument();
        for (int s = 0; s < document.GetSectionCount(); ++s) {
            document.SetCurrentSection(s);
            sections.push_back(app.GetMainWnd()->GetView()->GetPagination().pageCount);
        }
        return sections;
    }

private:
    CUiTestContext test{"TERVAK Viewer"};
    CQtImages images;
    CQtMeasuringCanvas measuring{images, kScreenUnitsPerInch};
    CQtVectorPicture pictures{images};
    CFakePrinterService printer;
    CScriptedFontChooser fontChooser;
    CTERVAKViewerApp app{test.App(), test.Ui(), {measuring.Canvas(), pictures, printer, fontChooser}};
};

TEST(QtExamplePages, TheScreenBreaksEveryExamplesReportIntoTvoRendersPages) {
    const std::vector<std::string> examples = ExamplesWithAYearRun();
    ASSERT_GE(examples.size(), 7u);
    const fs::path folder = fs::path(TERVAK_TEST_BINARY_DIR) / "example-pages";
    fs::create_directories(folder);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        const fs::path result = ExampleYearReport(example);
        ASSERT_TRUE(fs::exists(result)) << result << " (the ExampleBudget tests write it)";
        const fs::path pdf = folder / (example + ".pdf");
        ASSERT_EQ(RunProgram({TvoRenderPath().string(), result.string(), "--pdf", pdf.string()}), 0);
        const std::vector<int> printed = PdfSectionPages(pdf);
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(ScreenPages().Of(result), printed);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
