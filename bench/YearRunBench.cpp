// bench/YearRunBench.cpp: the example projects' year runs (35 040 quarter hours of the whole building),
// headless as tervak-run runs them: the office with constant-air-volume ventilation, the same
// office with variable-air-volume ventilation, and projects of 1, 10, 100, 300, 1 000 and 3 000
// copies of the office's zone, each reported as CPU time per zone-year (a cost that grows linearly
// with the building keeps it level: the instructions per zone-year stay level, the time grows as the
// zones' run state outgrows the processor's caches). The data files come from the XDG folders, as
// for the program:
//   XDG_DATA_HOME=$PWD/build/rel/data XDG_DATA_DIRS=$PWD/build/rel/data build/rel/bench/bench_YearRunBench
// after scripts/run-main (or make-test-database and make-test-climate) wrote them there. The
// 1 000 and 3 000 zones take one run each, some minutes and up to about 1 GB of memory;
// --benchmark_filter='-/[13]000/' leaves them out.
#include "OfficeProject.h"
#include "app/HeadlessProgram.h"
#include "app/TERVAKDoc.h"
#include "model/Project.h"
#include "simulation/SimPage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The year run of the project at `path`, `zones` zones, repeated on the same opened project.
void YearRunOfTheProject(benchmark::State& state, const std::string& path, int zones) {
    CHeadlessProgram program(std::cerr);
    CSimPage* run = nullptr;
    if (program.Start() && program.Open(path)) {
        run = program.FindRun("Årssimulering");
    }
    std::vector<CInputPage*> found;
    if (run == nullptr || program.Document().GetProject()->GetZones(found) != zones) {
        state.SkipWithError("the project or its year run could not be opened");
        return;
    }
    run->SetOutputPath((std::filesystem::temp_directory_path() / "tervak-bench.tvo").string());
    for (auto _ : state) {
        program.Run(*run);
    }
    if (program.MetError()) {
        state.SkipWithError("the run reported a failure");
    }
    state.counters["per_zone_year"] =
        benchmark::Counter(zones, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void YearRunOfTheExample(benchmark::State& state, const char* example) {
    YearRunOfTheProject(state, std::string(TERVAK_EXAMPLES_DIR "/") + example, 1);
}
BENCHMARK_CAPTURE(YearRunOfTheExample, Cav, "kontor.xml")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(YearRunOfTheExample, Vav, "kontor-vav.xml")->Unit(benchmark::kMillisecond)->Iterations(5);

// The office's zone copied state.range(0) times, written once to the temporary folder.
void YearRunOfOfficeCopies(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tervak-bench-kontor-" + std::to_string(zones) + ".xml");
    std::ofstream(path) << OfficeProject(zones);
    YearRunOfTheProject(state, path.string(), zones);
}
BENCHMARK(YearRunOfOfficeCopies)->Arg(1)->Arg(10)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(YearRunOfOfficeCopies)->Arg(100)->Arg(300)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(YearRunOfOfficeCopies)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
