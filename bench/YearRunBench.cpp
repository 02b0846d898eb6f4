// bench/YearRunBench.cpp: the example projects' year runs (35 040 quarter hours of the whole building),
// headless as tervak-run runs them: the office with constant-air-volume ventilation and the same
// office with variable-air-volume ventilation. The data files come from the XDG folders, as for the program:
//   XDG_DATA_HOME=build/rel/data XDG_DATA_DIRS=build/rel/data build/rel/bench/bench_YearRunBench
// after scripts/run-main (or make-test-database and make-test-climate) wrote them there.
#include "app/HeadlessProgram.h"
#include "simulation/SimPage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

void YearRunOfTheExample(benchmark::State& state, const char* example) {
    CHeadlessProgram program(std::cerr);
    CSimPage* run = nullptr;
    if (program.Start() && program.Open(std::string(TERVAK_EXAMPLES_DIR "/") + example)) {
        run = program.FindRun("Årssimulering");
    }
    if (run == nullptr) {
        state.SkipWithError("the example project or its year run could not be opened");
        return;
    }
    run->SetOutputPath((std::filesystem::temp_directory_path() / "tervak-bench.tvo").string());
    for (auto _ : state) {
        program.Run(*run);
    }
    if (program.MetError()) {
        state.SkipWithError("the run reported a failure");
    }
}
BENCHMARK_CAPTURE(YearRunOfTheExample, Cav, "kontor.xml")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(YearRunOfTheExample, Vav, "kontor-vav.xml")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
