// bench/GbXmlImportBench.cpp: large gbXML buildings taken over as the program does, every room of
// them: storeys of 20 × 20 rooms, each room in a gbXML zone of its own, 2 000 and 8 000 rooms,
// written without whitespace and indented, and drawn clockwise without rectangles,
// the 2 000 and 8 000 rooms also saved as a project document, opened again, exported as project
// XML and that imported again; a round tower of one room a storey and a round room, drawn
// clockwise, each of whose walls must face out and whose ground floor must take the area and
// perimeter of its polygon: the room of 100 000 walls of 1,26 mm round 1 256,6 m², its floor one
// polygon or 20 slices. Each reports "ms_per_room" (or per facet) and "peak_MB", the memory the
// process held at the most, which is its own: run each alone (--benchmark_filter), as the data
// files come from the XDG folders:
//   XDG_DATA_HOME=$PWD/build/rel/data XDG_DATA_DIRS=$PWD/build/rel/data build/rel/bench/bench_GbXmlImportBench
// after scripts/run-main (or make-test-database and make-test-climate) wrote them there.
#include "../tests/import/GbXmlGeneratedBuildings.h"
#include "app/HeadlessProgram.h"
#include "app/TERVAKDoc.h"
#include "envelope/Floor.h"
#include "envelope/Wall.h"
#include "model/Project.h"
#include "model/Zone.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace gbxml_generated;

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tervak-gbxml-import-bench";

std::filesystem::path Written(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// `rooms` rooms in storeys of 20 × 20, indented or not; `clockwise`: every outline drawn the other
// way round and no rectangles, so that each wall is turned out by its room.
std::filesystem::path GridFile(int rooms, bool indent, bool clockwise = false) {
    CGridBuilding building;
    building.columns = 20;
    building.rows = 20;
    building.storeys = rooms / 400;
    building.layout.indent = indent;
    building.layout.zones = true;
    building.layout.clockwise = clockwise;
    building.layout.rectangles = !clockwise;
    return Written(Cat({"blokk-", std::to_string(rooms), indent ? "-innrykk" : "", clockwise ? "-medsols" : "",
                        ".xml"}),
                   GridBuildingText(building));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::size_t ZoneCount(const CHeadlessProgram& program) {
    std::vector<CInputPage*> zones;
    return static_cast<std::size_t>(program.Document().GetProject()->GetZones(zones));
}

// Opens `path` in a started program and checks that it holds `zones` zones.
bool OpenWhole(CHeadlessProgram& program, const std::filesystem::path& path, int zones) {
    if (!program.Open(path.string())) {
        std::cerr << program.OpenFailure() << "\n";
        return false;
    }
    return ZoneCount(program) == static_cast<std::size_t>(zones);
}

// What is wrong with a project a program imported; empty when nothing is.
using CCheck = std::function<std::string(const CHeadlessProgram&)>;

// Imports `path` once, timed from the program's start on, and reports per room; `check`, untimed,
// says what is wrong with what was imported.
void ImportTimed(benchmark::State& state, const std::filesystem::path& path, int rooms, const char* per,
                 const CCheck& check = {}) {
    for (auto _ : state) {
        CHeadlessProgram program(std::cerr);
        if (!program.Start() || !OpenWhole(program, path, rooms)) {
            state.SkipWithError("the building was not imported whole");
            return;
        }
        state.PauseTiming();
        const std::string wrong = check ? check(program) : std::string();
        state.ResumeTiming();
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            return;
        }
    }
    state.counters[per] =
        benchmark::Counter(static_cast<double>(rooms) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PeakMegabytes();
}

// Arguments: rooms, 1 for an indented file, 1 for outlines drawn clockwise without rectangles.
void ImportGrid(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const std::filesystem::path path = GridFile(rooms, state.range(1) != 0, state.range(2) != 0);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / double(1 << 20);
    ImportTimed(state, path, rooms, "s_per_room");
}
BENCHMARK(ImportGrid)->Args({2000, 0, 0})->Args({8000, 0, 0})->Args({2000, 1, 0})->Args({8000, 1, 0})
    ->Args({2000, 0, 1})->Args({8000, 0, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// Runs `step`: its time [s] the counter `name` + "_s", the process's peak memory after it [MB]
// `name` + "_peak_MB"; false, and the benchmark skipped with `failure`, when it fails.
template <class Step>
bool Timed(benchmark::State& state, const std::string& name, const char* failure, const Step& step) {
    const auto start = std::chrono::steady_clock::now();
    if (!step()) {
        state.SkipWithError(failure);
        return false;
    }
    state.counters[name + "_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters[name + "_peak_MB"] = PeakMegabytes();
    return true;
}

// Argument: rooms. The rooms imported, saved as a project document, opened again, exported as
// project XML and the export imported again; each step's time in seconds and the peak memory
// after it.
void SaveReopenAndExport(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const std::filesystem::path gbXml = GridFile(rooms, false);
    const std::filesystem::path document = kFolder / "blokk.tvi";
    const std::filesystem::path exported = kFolder / "blokk-eksport.xml";
    for (auto _ : state) {
        CHeadlessProgram imported(std::cerr);
        CHeadlessProgram reopened(std::cerr);
        CHeadlessProgram again(std::cerr);
        const bool whole =
            Timed(state, "import", "the building was not imported whole",
                  [&] { return imported.Start() && OpenWhole(imported, gbXml, rooms); }) &&
            Timed(state, "save", "the project document was not saved",
                  [&] { return imported.Document().OnSaveDocument(document.string()); }) &&
            Timed(state, "reopen", "the project document did not open whole",
                  [&] { return reopened.Start() && OpenWhole(reopened, document, rooms); }) &&
            Timed(state, "export", "the project XML was not written",
                  [&] { return reopened.Document().ExportXml(exported.string()); }) &&
            Timed(state, "import_export", "the exported project XML did not import whole",
                  [&] { return again.Start() && OpenWhole(again, exported, rooms); });
        if (!whole) {
            return;
        }
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(SaveReopenAndExport)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);

// What is wrong with the imported `tower`: walls that do not face out within half a degree, or
// have a note, or a ground floor whose slices do not take the area of their polygons and the
// perimeter of their arcs, to which the ends of a slice's edges inside the room may add what the
// short edges of walls narrower than 5 cm across them make (2,5 cm an end at most).
std::string TowerFault(const CHeadlessProgram& program, const CRoundTower& tower) {
    std::vector<CInputPage*> zones;
    program.Document().GetProject()->GetZones(zones);
    std::size_t wrong = 0;
    std::size_t noted = 0;
    std::vector<const CFloor*> ground;
    for (const CInputPage* zone : zones) {
        int i = 0;
        for (const auto& child : zone->GetChildren()) {
            if (const auto* wall = dynamic_cast<const CWall*>(child.get())) {
                const double bearing = FacetBearing(i++, tower.facets);
                wrong += std::fabs(std::remainder(wall->GetDirection() - bearing, 360.0)) > 0.5 ? 1 : 0;
                noted += wall->GetComment().empty() ? 0 : 1;
            } else if (const auto* floor = dynamic_cast<const CFloor*>(child.get());
                       floor && zone == zones.front()) {
                ground.push_back(floor);
            }
        }
    }
    if (wrong > 0 || noted > 0) {
        return std::to_string(wrong) + " walls do not face out, " + std::to_string(noted) + " have a note";
    }
    const double turn = 2.0 * std::numbers::pi / tower.facets;
    const double slices = tower.floorSlices;
    const double area = 0.5 * tower.facets * tower.radius * tower.radius * std::sin(turn) / slices;
    const double arc = 2.0 * tower.facets * tower.radius * std::sin(turn / 2.0) / slices;
    const double joints = tower.floorSlices == 1 ? 0.0 : 0.05;
    for (const CFloor* slice : ground) {
        const double perimeter = slice->GetInputs().perimeter;
        if (std::fabs(slice->GetArea() - area) > 1e-4 * area || perimeter < arc * (1.0 - 1e-4) ||
            perimeter > arc * (1.0 + 1e-4) + joints || !slice->GetComment().empty()) {
            return "a slice of the ground floor measures " + std::to_string(slice->GetArea()) + " m², " +
                   std::to_string(perimeter) + " m, not " + std::to_string(area) + " m², " +
                   std::to_string(arc) + " m";
        }
    }
    return ground.size() == static_cast<std::size_t>(tower.floorSlices) ? std::string()
                                                                        : "a slice is missing";
}

// Arguments: storeys, facets a storey, radius [m], the decimals of the file's coordinates and the
// slices of each floor; its outlines drawn clockwise, each wall turned out by its room.
void ImportRoundTower(benchmark::State& state) {
    CRoundTower tower;
    tower.storeys = static_cast<int>(state.range(0));
    tower.facets = static_cast<int>(state.range(1));
    tower.radius = static_cast<double>(state.range(2));
    tower.decimals = static_cast<int>(state.range(3));
    tower.floorSlices = static_cast<int>(state.range(4));
    tower.clockwise = true;
    const std::filesystem::path path =
        Written(Cat({"taarn-", std::to_string(tower.storeys), "x", std::to_string(tower.facets), "-r",
                     std::to_string(state.range(2)), "-", std::to_string(tower.floorSlices), ".xml"}),
                RoundTowerText(tower));
    ImportTimed(state, path, tower.storeys, "s_per_storey",
                [&tower](const CHeadlessProgram& program) { return TowerFault(program, tower); });
    state.counters["facets"] = static_cast<double>(tower.storeys) * tower.facets;
}
BENCHMARK(ImportRoundTower)->Args({20, 150, 15, 3, 1})->Args({1, 2000, 150, 3, 1})->Args({1, 100000, 20, 6, 1})
    ->Args({1, 100000, 20, 6, 20})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
