// bench/ZoneStepBench.cpp: one zone's year of quarter-hour steps (35 040) with ten children.
#include "model/Calendar.h"
#include "tests/model/ZoneRunDoubles.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace zone_run;

// An office of 100 m² with four constructions, heating, cooling, balanced ventilation, internal
// gains, occupants and a window, on a day that swings between −8 and 2 °C.
struct CBenchZone {
    CBenchZone() {
        CZoneValues values = zone.GetValues();
        values.floorArea = 100.0f;
        values.volume = 270.0f;
        values.ownFurniture = 1;
        zone.SetValues(values);
        for (const float area : {60.0f, 40.0f, 100.0f, 100.0f}) {
            auto& envelope = AddDouble<CEnvelopeDouble>(zone);
            envelope.area = area;
            envelope.windowConductance = 0.1f * area;
            envelope.solarGain = 0.5f * area;
        }
        AddDouble<CHeatingDouble>(zone).capacity = 5000.0f;
        AddDouble<CCoolingDouble>(zone).setPoint = 24.0f;
        auto& ventilation = AddDouble<CVentilationDouble>(zone);
        ventilation.supply = ventilation.extract = 700.0f;
        ventilation.supplyTemp = 18.0f;
        auto& gains = AddDouble<CGainsDouble>(zone);
        gains.convective = 400.0f;
        gains.radiant = 400.0f;
        AddDouble<CPersonsDouble>(zone).persons = 5.0f;
        AddDouble<CWindowDouble>(zone);
        run.kind = RunKind::Year;
        for (int q = 0; q < kSlotsPerDay; ++q) {
            run.climate.outdoorTemp[static_cast<std::size_t>(q)] =
                -3.0f + 5.0f * std::sin(3.1415927f * static_cast<float>(q - 36) / 48.0f);
        }
        run.climate.outdoorHumidityRatio.fill(3.0f);
        run.climate.outdoorCO2 = 400.0f;
    }

    // The year as the year run steps it, with its day and month boundaries: a month start at
    // each change of month, none for January, whose values the initialisation sets.
    void StepYear() {
        run.month = 0;
        zone.InitYearRun(run, 0);
        for (int dayOfYear = 0; dayOfYear < kDaysPerYear; ++dayOfYear) {
            const int month = MonthNumberOfDay(dayOfYear) - 1;
            if (month != run.month) {
                run.month = month;
                zone.StartMonth(run);
            }
            run.day = DayOfMonth(dayOfYear) - 1;
            StepDay(zone, run, &CZone::StepYear);
        }
    }

    CZone zone;
    CTestZoneRun run;
};

void ZoneYearOfSteps(benchmark::State& state) {
    CBenchZone bench;
    for (auto _ : state) {
        bench.StepYear();
        benchmark::DoNotOptimize(bench.zone.GetCurves().airTemp[kSlotsPerDay]);
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 35040.0, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(ZoneYearOfSteps)->Unit(benchmark::kMillisecond);
