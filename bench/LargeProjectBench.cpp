// bench/LargeProjectBench.cpp: large projects read and written as the program does: project XML of
// 2 000 and 20 000 office zones imported (each zone the example office's, with its wall, windows,
// partition, internal gains, ventilation, window airing and heating), projects of 6 000 and 12 000
// bare zones read, checked and closed, the office projects saved and opened as project documents,
// their zones added to another project, and the main program started on the 2 000-zone document with
// its window and tree (offscreen). The data files come from the XDG
// folders, as for the program:
//   XDG_DATA_HOME=$PWD/build/rel/data XDG_DATA_DIRS=$PWD/build/rel/data build/rel/bench/bench_LargeProjectBench
// after scripts/run-main (or make-test-database and make-test-climate) wrote them there.
#include "OfficeProject.h"
#include "app/HeadlessProgram.h"
#include "app/TERVAKDoc.h"
#include "model/Project.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tervak-large-project-bench";

std::filesystem::path WriteProjectXml(int zones) {
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / ("kontor-" + std::to_string(zones) + ".xml");
    if (!std::filesystem::exists(path)) {
        std::ofstream(path) << OfficeProject(zones);
    }
    return path;
}

// The project XML of `zones` zones saved as a project document (made once).
std::filesystem::path ProjectDocument(int zones) {
    const std::filesystem::path path = kFolder / ("kontor-" + std::to_string(zones) + ".tvi");
    if (std::filesystem::exists(path)) {
        return path;
    }
    CHeadlessProgram program(std::cerr);
    if (!program.Start() || !program.Open(WriteProjectXml(zones).string()) ||
        !program.Document().OnSaveDocument(path.string())) {
        return {};
    }
    return path;
}

std::size_t ZoneCount(CHeadlessProgram& program) {
    std::vector<CInputPage*> zones;
    return static_cast<std::size_t>(program.Document().GetProject()->GetZones(zones));
}

void Report(benchmark::State& state, CHeadlessProgram& program, int zones) {
    if (ZoneCount(program) != static_cast<std::size_t>(zones)) {
        state.SkipWithError("the project did not read whole");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * zones);
}

void ImportProjectXml(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const std::string path = WriteProjectXml(zones).string();
    for (auto _ : state) {
        CHeadlessProgram program(std::cerr);
        if (!program.Start() || !program.Open(path)) {
            state.SkipWithError("the project XML was refused");
            return;
        }
        Report(state, program, zones);
    }
}
BENCHMARK(ImportProjectXml)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A file of bare zones, each a few bytes, past what its size lets a project hold: refused early.
void RefuseBareZones(benchmark::State& state) {
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / "bare.xml";
    std::ofstream out(path);
    out << "<tervak_project building_type=\"Kontorbygg\">";
    for (int i = 0; i < 262000; ++i) {
        out << "<zone/>";
    }
    out << "</tervak_project>";
    out.close();
    for (auto _ : state) {
        CHeadlessProgram program(std::cerr);
        if (!program.Start() || program.Open(path.string())) {
            state.SkipWithError("the file was read");
        }
    }
}
BENCHMARK(RefuseBareZones)->Unit(benchmark::kMillisecond)->Iterations(1);

// Project XML of `zones` bare zones, each only a name, in which the input check finds faults.
std::filesystem::path WriteBareZones(int zones) {
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / ("bare-" + std::to_string(zones) + ".xml");
    std::ofstream out(path);
    out << "<?xml version=\"1.0\"?><tervak_project building_type=\"Kontorbygg\">";
    for (int i = 0; i < zones; ++i) {
        out << "<zone name=\"Sone " << i + 1 << "\"/>";
    }
    out << "</tervak_project>";
    return path;
}

// Read, checked as the start of a run checks it, and closed: the time per zone ("ms_per_zone", and
// "close_ms_per_zone" for the closing alone) of the larger project shows whether any of it grows
// faster than the project. Each size is best run in a process of its own (--benchmark_filter),
// since memory freed by one is taken again by the next without the kernel's page faults.
void ReadCheckAndCloseBareZones(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const std::string path = WriteBareZones(zones).string();
    double seconds = 0;
    double closeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<CHeadlessProgram>(std::cerr);
        const bool started = program->Start();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!started || !program->Open(path) || ZoneCount(*program) != static_cast<std::size_t>(zones)) {
            state.SkipWithError("the project XML was refused");
            return;
        }
        program->Document().CheckInput(0);
        const auto closing = std::chrono::steady_clock::now();
        program.reset();
        const auto end = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(end - start).count();
        closeSeconds += std::chrono::duration<double>(end - closing).count();
    }
    const double zoneRuns = static_cast<double>(state.iterations()) * zones;
    state.counters["ms_per_zone"] = 1000 * seconds / zoneRuns;
    state.counters["close_ms_per_zone"] = 1000 * closeSeconds / zoneRuns;
}
BENCHMARK(ReadCheckAndCloseBareZones)->Arg(6000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The most memory the process has held so far [bytes].
double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

// The memory the process holds now [bytes].
double ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// An opening timed alone: whether the program started and read the file, and the memory it took
// at the most above what the started program held [bytes]. That peak is the process's own: a
// benchmark that reports it runs alone (--benchmark_filter).
struct COpening {
    bool started = false;
    bool read = false;
    double peakRise = 0;
};

COpening OpenTimed(benchmark::State& state, const std::filesystem::path& path) {
    state.PauseTiming();
    CHeadlessProgram program(std::cerr);
    COpening opening;
    opening.started = program.Start();
    const double before = ResidentMemory();
    state.ResumeTiming();
    opening.read = opening.started && program.Open(path.string());
    opening.peakRise = PeakMemory() - before;
    return opening;
}

// A zone named with 50 MB of letters: the memory its reading takes at the most, above what the
// started program holds, as a multiple of the name's size ("peak_per_byte"). Run it alone.
void ReadLongZoneName(benchmark::State& state) {
    constexpr std::size_t kNameBytes = std::size_t{50} << 20;
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / "long-name.xml";
    std::ofstream(path) << "<?xml version=\"1.0\"?><tervak_project building_type=\"Kontorbygg\"><zone name=\""
                        << std::string(kNameBytes, 'a') << "\"/></tervak_project>";
    for (auto _ : state) {
        const COpening opening = OpenTimed(state, path);
        if (!opening.read) {
            state.SkipWithError("the project XML was refused");
            return;
        }
        state.counters["peak_per_byte"] = opening.peakRise / static_cast<double>(kNameBytes);
    }
}
BENCHMARK(ReadLongZoneName)->Unit(benchmark::kMillisecond)->Iterations(1);

// A file of a gigabyte, sparse, past its reader's limit: project XML, gbXML and a project document
// are refused from their size. The time is the refusal's alone; "peak_MB" the memory it took at the
// most above what the started program holds. Run each alone.
void RefuseGigabyteFile(benchmark::State& state) {
    const char* const names[] = {"stor.xml", "stor-gbxml.xml", "stor.tvi"};
    const char* const heads[] = {"<?xml version=\"1.0\"?><tervak_project building_type=\"Kontorbygg\">",
                                 "<?xml version=\"1.0\"?><gbXML useSIUnitsForResults=\"true\">", "\x01"};
    const auto kind = static_cast<std::size_t>(state.range(0));
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / names[kind];
    std::ofstream(path) << heads[kind];
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    for (auto _ : state) {
        const COpening opening = OpenTimed(state, path);
        if (!opening.started || opening.read) {
            state.SkipWithError("the file was read");
            return;
        }
        state.counters["peak_MB"] = opening.peakRise / double(1 << 20);
    }
    std::filesystem::remove(path);
}
BENCHMARK(RefuseGigabyteFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void OpenProjectDocument(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const std::filesystem::path path = ProjectDocument(zones);
    for (auto _ : state) {
        CHeadlessProgram program(std::cerr);
        if (path.empty() || !program.Start() || !program.Open(path.string())) {
            state.SkipWithError("the project document could not be made or opened");
            return;
        }
        Report(state, program, zones);
    }
}
BENCHMARK(OpenProjectDocument)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void SaveProjectDocument(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    CHeadlessProgram program(std::cerr);
    if (!program.Start() || !program.Open(WriteProjectXml(zones).string())) {
        state.SkipWithError("the project XML was refused");
        return;
    }
    const std::string path = (kFolder / "saved.tvi").string();
    for (auto _ : state) {
        if (!program.Document().OnSaveDocument(path)) {
            state.SkipWithError("the save was refused");
        }
    }
}
BENCHMARK(SaveProjectDocument)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void AddZonesFromFile(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const std::filesystem::path path = ProjectDocument(zones);
    for (auto _ : state) {
        state.PauseTiming();
        CHeadlessProgram program(std::cerr);
        const bool opened = !path.empty() && program.Start() && program.Open(path.string());
        state.ResumeTiming();
        if (!opened || !program.Document().AddZonesFromFile(path.string())) {
            state.SkipWithError("the zones could not be added");
            return;
        }
        Report(state, program, 2 * zones);
    }
}
BENCHMARK(AddZonesFromFile)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The main program, offscreen, from its start with the document to its end: the tree of every
// element is built and shown once the event loop runs, before the program ends.
void StartProgramOnProject(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const std::string path = ProjectDocument(zones).string();
    std::string program = TERVAK_PROGRAM;
    std::vector<char*> arguments{program.data(), const_cast<char*>(path.c_str()),
                                 const_cast<char*>("--exit-after-start"), nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not start cleanly on the project");
            return;
        }
    }
}
BENCHMARK(StartProgramOnProject)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
