// bench/EnergyMarkBench.cpp: the example house's energy label (two passes of 35 040 quarter hours of the
// whole building, the grade and the certificate), headless as tervak-run runs it. The data files
// come from the XDG folders, as for the program:
//   XDG_DATA_HOME=$PWD/build/rel/data XDG_DATA_DIRS=$PWD/build/rel/data build/rel/bench/bench_EnergyMarkBench
// after scripts/run-main (or make-test-database and make-test-climate) wrote them there. The run's
// notices and room-temperature warnings go to standard error.
#include "app/HeadlessProgram.h"
#include "evaluation/EnergyMark.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

void EnergyLabelOfTheExample(benchmark::State& state) {
    CHeadlessProgram program(std::cerr);
    CEnergyMark* label = nullptr;
    if (program.Start() && program.Open(TERVAK_EXAMPLES_DIR "/enebolig.xml")) {
        label = dynamic_cast<CEnergyMark*>(program.FindRun("Energimerke"));
    }
    if (label == nullptr) {
        state.SkipWithError("the example project or its energy label could not be opened");
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    label->SetOutputPath((folder / "tervak-bench-label.tvo").string());
    CEnergyMarkValues values = label->GetValues();
    values.certificateFile = (folder / "tervak-bench-label.xml").string();
    label->SetValues(values);
    for (auto _ : state) {
        program.Run(*label);
    }
    if (!std::filesystem::exists(folder / "tervak-bench-label.tvo")) {
        state.SkipWithError("the run wrote no result file");
    }
}
BENCHMARK(EnergyLabelOfTheExample)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
