// bench/ConnectedZonesRunBench.cpp: the year run of the example whose two zones are joined by a zone
// connection and so may pass a quarter hour several times. Reports the wall time of the run and the
// mean number of passes per quarter hour. Data files as for YearRunBench:
//   XDG_DATA_HOME=$PWD/build/rel/data XDG_DATA_DIRS=$PWD/build/rel/data build/rel/bench/bench_ConnectedZonesRunBench
#include "app/HeadlessProgram.h"
#include "simulation/RunHost.h"
#include "simulation/RunningSimulation.h"
#include "simulation/SimPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {

constexpr int kMaxPasses = 30; // of the year run

class CSilentProgress : public IRunProgress {
public:
    int SetProgress(int) override { return 0; }
    int IsCancelRequested() const override { return 0; }
};

// Steps the run itself, so that the passes of every quarter hour can be counted.
class CCountingHost : public IRunHost {
public:
    bool IsAutoSaveOn() const override { return false; }
    bool SaveDocument() override { return true; }
    IRunningSimulation* GetRunningSimulation() const override { return running; }
    void SetRunningSimulation(IRunningSimulation* run) override { running = run; }
    std::unique_ptr<IRunProgress> OpenProgress(const CSimPage&) override {
        return std::make_unique<CSilentProgress>();
    }
    CHeaderSource GetHeaderSource() const override { return {}; }
    void ShowMessage(const std::string&, MessageIcon) override {}
    std::filesystem::path GetResultFolder() const override { return {}; }
    CProtectedFiles GetRunInputs() const override { return {}; }

    IRunningSimulation* running = nullptr;
};

// The mean number of passes over the zones per quarter hour of the run; the first step only
// prepares it.
double MeanPasses(CSimPage& run) {
    CCountingHost host;
    run.Start(host);
    long passes = 0;
    long steps = -1;
    while (host.running != nullptr) {
        if (host.running->Step(1) == 0) {
            host.running = nullptr;
        }
        if (++steps > 0) {
            passes += std::min(run.GetIteration() + 1, kMaxPasses);
        }
    }
    return steps > 0 ? static_cast<double>(passes) / static_cast<double>(steps) : 0.0;
}

void YearRunOfTwoConnectedZones(benchmark::State& state) {
    CHeadlessProgram program(std::cerr);
    CSimPage* run = nullptr;
    if (program.Start() && program.Open(TERVAK_EXAMPLES_DIR "/sonekobling.xml")) {
        run = program.FindRun("Årssimulering");
    }
    if (run == nullptr) {
        state.SkipWithError("the example project or its year run could not be opened");
        return;
    }
    run->SetOutputPath((std::filesystem::temp_directory_path() / "tervak-bench-sonekobling.tvo").string());
    for (auto _ : state) {
        program.Run(*run);
    }
    if (program.MetError()) {
        state.SkipWithError("the run reported a failure");
        return;
    }
    state.counters["passes_per_quarter_hour"] = MeanPasses(*run);
}
BENCHMARK(YearRunOfTwoConnectedZones)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
