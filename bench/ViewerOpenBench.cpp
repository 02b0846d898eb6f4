// bench/ViewerOpenBench.cpp: the viewer opening result files of 10, 100 and 600 sections in its
// window (offscreen), as the time per section: each section a zone's, with its page header and
// three tables. The window lays out one section's pages and one tab per section, so the time per
// section stays flat as the sections grow:
//   build/rel/bench/bench_ViewerOpenBench
#include "qt/ProgramArtwork.h"
#include "qt/QtApplication.h"
#include "qt/QtBackend.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtVectorPicture.h"
#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/Table.h"
#include "shell/CommandLineInfo.h"
#include "ui/FakePrinterService.h"
#include "ui/FontChooser.h"
#include "ui/UiTestContext.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/PageLayout.h"
#include "viewer/TERVAKViewerApp.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tervak-viewer-open-bench";

// One Qt application for the whole program, offscreen.
CQtApplication& QtApplication() {
    static int argc = 1;
    static char name[] = "bench_ViewerOpenBench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static CQtApplication application(argc, argv);
    return application;
}

std::unique_ptr<CTable> EnergyTable(int number) {
    auto table = std::make_unique<CTable>();
    table->FillTexts("Energibudsjett " + std::to_string(number), {"Post", "Verdi"},
                     {"Romoppvarming", "Ventilasjonsvarme", "Varmtvann", "Vifter", "Belysning"},
                     {"42,1 kWh/m²", "12,5 kWh/m²", "29,8 kWh/m²", "8,2 kWh/m²", "11,6 kWh/m²"});
    return table;
}

// The building's section and a section per zone, written once.
std::filesystem::path ResultFile(int sections) {
    const std::filesystem::path path = kFolder / ("soner-" + std::to_string(sections) + ".tvo");
    if (std::filesystem::exists(path)) {
        return path;
    }
    std::filesystem::create_directories(kFolder);
    CResultFile file;
    file.zoneCount = sections - 1;
    for (int s = 0; s < sections; ++s) {
        CResultSection section;
        section.name = s == 0 ? "Alle soner" : "Sone " + std::to_string(s);
        section.items.push_back(std::make_unique<CHeader>(2));
        for (int t = 1; t <= 3; ++t) {
            section.items.push_back(EnergyTable(t));
        }
        file.sections.push_back(std::move(section));
    }
    std::string error;
    return SaveResultFile(path, file, error) ? path : std::filesystem::path();
}

// The viewer as the program makes it, with its window on the screen and a printer on A4.
struct CViewer {
    CViewer() {
        RegisterViewerArtwork(backend.Images());
        printer.SetPrinter(CPaperSize{210, 297});
        app.InitInstance(CCommandLineInfo{});
    }

    CUiTestContext test{"TERVAK Viewer"};
    CQtBackend backend{test.Ui()};
    CQtMeasuringCanvas measuring{backend.Images(), kScreenUnitsPerInch};
    CQtVectorPicture pictures{backend.Images()};
    CFakePrinterService printer;
    CScriptedFontChooser fontChooser;
    CTERVAKViewerApp app{test.App(), test.Ui(), {measuring.Canvas(), pictures, printer, fontChooser}};
};

// Each iteration opens the file in the window and lets Qt lay the window out and paint it.
void OpenResultFile(benchmark::State& state) {
    QtApplication();
    const int sections = static_cast<int>(state.range(0));
    const std::filesystem::path path = ResultFile(sections);
    CViewer viewer;
    for (auto _ : state) {
        if (path.empty() || !viewer.app.OpenDocumentFile(path.string())) {
            state.SkipWithError("the result file could not be written or opened");
            return;
        }
        viewer.backend.Host().FlushLayouts();
        QApplication::processEvents();
        if (viewer.app.GetMainWnd()->GetZoneTabs()->GetItemCount() != sections) {
            state.SkipWithError("the window shows another number of tabs");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * sections);
    state.counters["per section"] = benchmark::Counter(static_cast<double>(state.iterations()) * sections,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(OpenResultFile)->Arg(10)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
