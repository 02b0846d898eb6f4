// bench/ViewerOpenBench.cpp: the viewer opening result files of 10, 100 and 600 sections in its
// window (offscreen), as the time per section: each section a zone's, with its page header and
// three tables. The window lays out one section's pages and one tab per section, so the time per
// section stays flat as the sections grow:
//   build/rel/bench/bench_ViewerOpenBench
// And a year run's result of 4 000 office zones (some 68 MB, as a real run writes it), opened in
// the window up to its first page, and in processes of their own by tervak-viewer (started, its
// first page shown, ended), by tvo-dump and by tvo-render drawing one item, each with the most
// memory it held (ru_maxrss). The file is made of the zone sections of a real year run of 10
// office zones, whose data files come from the XDG folders, as for the program:
//   XDG_DATA_HOME=$PWD/build/rel/data XDG_DATA_DIRS=$PWD/build/rel/data build/rel/bench/bench_ViewerOpenBench
// Until a child starts its program its memory is this process's, and its peak counts this
// process's peak ("parent_peak_MB"): once the file is made, run those three alone
// (--benchmark_filter=OnOffices), so that this process holds little.
// And a year run's result of two office zones, the first named by 8 million letters (some
// 350 MB, its name in its tab, its header and the building's temperature tables), opened in the
// window up to its first page and drawn one item by tvo-render, as the two above: the time to lay
// out a page stays that of a name the page can show (--benchmark_filter=LongName).
#include "OfficeProject.h"
#include "OffscreenQt.h"
#include "app/HeadlessProgram.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtVectorPicture.h"
#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "results/Table.h"
#include "shell/CommandLineInfo.h"
#include "simulation/SimPage.h"
#include "ui/FakePrinterService.h"
#include "ui/FontChooser.h"
#include "ui/UiTestContext.h"
#include "ui/UserFileWrites.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/PageLayout.h"
#include "viewer/TERVAKViewerApp.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tervak-viewer-open-bench";

// The file at `path`, written as the programs write a result file; empty when it was not.
std::filesystem::path SaveBenchResult(const std::filesystem::path& path, const CResultFile& file) {
    const CUserFileWrites checked(kFileNotSavedText, CProtectedFiles(),
                                  CNamedFile{"resultatfilen", path, &kResultFileKind});
    std::string error;
    return !checked.IsRefused() && SaveResultFile(checked.GetFiles().front(), file, error)
               ? path
               : std::filesystem::path();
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
    return SaveBenchResult(path, file);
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
    OffscreenQtApplication();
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

constexpr int kOfficeZones = 4000;
constexpr int kRunZones = 10;
constexpr std::size_t kLongNameLetters = 8'000'000;

// The result of a year run of `project` in the folder as `name`, run once.
std::filesystem::path RunOnce(const std::string& name, const std::string& projectXml) {
    const std::filesystem::path result = kFolder / (name + ".tvo");
    if (std::filesystem::exists(result)) {
        return result;
    }
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path project = kFolder / (name + ".xml");
    std::ofstream(project) << projectXml;
    CHeadlessProgram program(std::cerr);
    CSimPage* run = program.Start() && program.Open(project.string()) ? program.FindRun("Årssimulering") : nullptr;
    if (run == nullptr) {
        return {};
    }
    run->SetOutputPath(result.string());
    program.Run(*run);
    return std::filesystem::exists(result) ? result : std::filesystem::path();
}

// The result of a year run of `kRunZones` copies of the example office.
std::filesystem::path RunOfTenOffices() {
    return RunOnce("kontor-10", OfficeProject(kRunZones));
}

// The result of a year run of two copies of the example office, the first named by
// `kLongNameLetters` letters "Å".
std::filesystem::path ResultOfALongName() {
    std::string project = OfficeProject(2);
    std::string name;
    for (std::size_t i = 0; i < kLongNameLetters; ++i) {
        name += "Å";
    }
    project.replace(project.find("name=\"Kontor 1\""), 15, "name=\"" + name + "\"");
    return RunOnce("langt-navn", project);
}

// The result of a year run of `kOfficeZones` office zones as the run writes it: the building's
// section and the zone sections of the ten-zone run, read again for each ten zones and named
// after the zones they stand for. Made once.
std::filesystem::path ResultOfOffices() {
    const std::filesystem::path path = kFolder / ("kontor-" + std::to_string(kOfficeZones) + ".tvo");
    if (std::filesystem::exists(path)) {
        return path;
    }
    const std::filesystem::path ten = RunOfTenOffices();
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    CResultFile file;
    file.zoneCount = kOfficeZones;
    const auto sections = static_cast<std::size_t>(kOfficeZones) + 1;
    while (file.sections.size() < sections) {
        std::optional<CResultFile> copy = ten.empty() ? std::nullopt : LoadResultFile(ten, registry, error);
        if (!copy) {
            return {};
        }
        // The building's section once, then the zones'.
        for (std::size_t s = file.sections.empty() ? 0 : 1; s < copy->sections.size() && file.sections.size() < sections; ++s) {
            if (s != 0) {
                copy->sections[s].name = "Kontor " + std::to_string(file.sections.size());
            }
            file.sections.push_back(std::move(copy->sections[s]));
        }
    }
    return SaveBenchResult(path, file);
}

// What a program run in a process of its own took: whether it ended with 0, its time [s] and the
// most memory it held [bytes].
struct CChildRun {
    bool succeeded = false;
    double seconds = 0;
    double peakBytes = 0;
};

// Runs `arguments` (the program first) with `settings` added to the environment and its
// standard output thrown away.
CChildRun RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment(settings);
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    CChildRun child;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (!spawned || wait4(pid, &status, 0, &usage) != pid) {
        return child;
    }
    child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    child.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    return child;
}

void ReportFile(benchmark::State& state, const std::filesystem::path& path, int zones) {
    const auto bytes = static_cast<double>(std::filesystem::file_size(path));
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["kB_per_zone"] = bytes / zones / 1e3;
}

// In the window: the file read, its first section laid out and its first page painted.
void OpenToTheFirstPage(benchmark::State& state, const std::filesystem::path& path, int zones) {
    OffscreenQtApplication();
    if (path.empty()) {
        state.SkipWithError("the result file could not be made (are the data files in the XDG folders?)");
        return;
    }
    CViewer viewer;
    for (auto _ : state) {
        if (!viewer.app.OpenDocumentFile(path.string())) {
            state.SkipWithError("the viewer refused the result file");
            return;
        }
        viewer.backend.Host().FlushLayouts();
        QApplication::processEvents();
    }
    if (viewer.app.GetMainWnd()->GetZoneTabs()->GetItemCount() != zones + 1) {
        state.SkipWithError("the window shows another number of tabs");
    }
    ReportFile(state, path, zones);
}

void OpenOfficesToTheFirstPage(benchmark::State& state) {
    OpenToTheFirstPage(state, ResultOfOffices(), kOfficeZones);
}
BENCHMARK(OpenOfficesToTheFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void OpenALongNameToTheFirstPage(benchmark::State& state) {
    OpenToTheFirstPage(state, ResultOfALongName(), 2);
}
BENCHMARK(OpenALongNameToTheFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A program started on the file in a process of its own: "peak_MB" is the most it held.
void RunProgramOn(benchmark::State& state, const std::filesystem::path& path, int zones,
                  const std::vector<std::string>& command, const std::vector<std::string>& settings) {
    if (path.empty()) {
        state.SkipWithError("the result file could not be made (are the data files in the XDG folders?)");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        std::vector<std::string> arguments(command);
        arguments.push_back(path.string());
        const CChildRun child = RunChild(arguments, settings);
        if (!child.succeeded) {
            state.SkipWithError("the program did not read the file");
            return;
        }
        state.SetIterationTime(child.seconds);
        peak = std::max(peak, child.peakBytes);
    }
    state.counters["peak_MB"] = peak / 1e6;
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    state.counters["parent_peak_MB"] = static_cast<double>(self.ru_maxrss) * 1024.0 / 1e6;
    ReportFile(state, path, zones);
}

void RunProgramOnOffices(benchmark::State& state, const std::vector<std::string>& command,
                         const std::vector<std::string>& settings) {
    RunProgramOn(state, ResultOfOffices(), kOfficeZones, command, settings);
}

// The viewer program and tvo-render run offscreen with settings of their own.
std::vector<std::string> OffscreenSettings() {
    const std::filesystem::path config = kFolder / "config";
    std::filesystem::create_directories(config);
    return {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.string()};
}

void ViewerProgramOnOffices(benchmark::State& state) {
    RunProgramOnOffices(state, {TERVAK_VIEWER, "--exit-after-start"}, OffscreenSettings());
}
BENCHMARK(ViewerProgramOnOffices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void TvoDumpOnOffices(benchmark::State& state) {
    RunProgramOnOffices(state, {TERVAK_TVO_DUMP}, {});
}
BENCHMARK(TvoDumpOnOffices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One table of a zone near the end drawn into an SVG picture: its own section laid out, not the file.
void TvoRenderItemOnOffices(benchmark::State& state) {
    const std::filesystem::path svg = kFolder / "tabell.svg";
    RunProgramOnOffices(state, {TERVAK_TVO_RENDER, "--item", "88000", "--svg", svg.string()},
                        OffscreenSettings());
}
BENCHMARK(TvoRenderItemOnOffices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void ViewerProgramOnALongName(benchmark::State& state) {
    RunProgramOn(state, ResultOfALongName(), 2, {TERVAK_VIEWER, "--exit-after-start"}, OffscreenSettings());
}
BENCHMARK(ViewerProgramOnALongName)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A table of the building's section drawn into an SVG picture: the section laid out with the
// temperature tables that name the zone.
void TvoRenderItemOfALongName(benchmark::State& state) {
    const std::filesystem::path svg = kFolder / "langt-navn.svg";
    RunProgramOn(state, ResultOfALongName(), 2, {TERVAK_TVO_RENDER, "--item", "5", "--svg", svg.string()},
                 OffscreenSettings());
}
BENCHMARK(TvoRenderItemOfALongName)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
