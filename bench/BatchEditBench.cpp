// bench/BatchEditBench.cpp: the commands that change many elements at once, on large projects shown by
// the Qt backend offscreen as the main program shows them: list editing's delete of every facade
// (9 830 and 30 000, ten to a zone, and 30 000 in one zone; 9 830 sorted descending with the page
// on the last), the tree's delete of a zone of 10 000 facades (beside another as large) and its
// undo, a global change of the facades' construction and of the zones' leakage number over 10 000
// elements, copy and paste of a zone of 2 000 facades, and the input check of a project of 30 000
// facades. Each reports its time; the sizes given side by side show whether it grows with the
// elements or with their square:
//   build/rel/bench/bench_BatchEditBench
#include "OffscreenProgram.h"
#include "app/ChildFrame.h"
#include "app/ListEditDlg.h"
#include "app/ListEditTables.h"
#include "app/SelectInputView.h"
#include "model/Project.h"
#include "reference/Database.h"
#include "reference/DatabaseItem.h"
#include "reference/DatabaseLists.h"
#include "shell/CommandIds.h"
#include "ui/Button.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tervak-batch-edit-bench";
constexpr const char* kOldConstruction = "Yttervegg gammel";
constexpr const char* kNewConstruction = "Yttervegg ny";

// Project XML of `facades` facades, `perZone` in each zone, each of the old construction.
std::filesystem::path FacadesXml(int facades, int perZone) {
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path =
        kFolder / ("fasader-" + std::to_string(facades) + "-" + std::to_string(perZone) + ".xml");
    std::ofstream xml(path, std::ios::trunc);
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tervak_project building_type=\"Kontorbygg\">\n";
    for (int facade = 0; facade < facades; ++facade) {
        if (facade % perZone == 0) {
            xml << (facade > 0 ? "  </zone>\n" : "") << "  <zone name=\"Sone " << facade / perZone + 1
                << "\" area=\"100\" volume=\"300\" n50=\"1.50\">\n";
        }
        // Numbered with leading zeros, so that sorting by name is the tree's order.
        xml << "    <facade name=\"Fasade " << std::setw(5) << std::setfill('0') << facade + 1
            << std::setfill(' ') << "\" area=\"" << 5 + facade % 37 << "\" direction=\""
            << (facade * 45) % 360 << "\" construction=\"" << kOldConstruction << "\"/>\n";
    }
    xml << (facades > 0 ? "  </zone>\n" : "") << "</tervak_project>\n";
    return path;
}

// The program with the two constructions in its database and the project of FacadesXml open.
std::unique_ptr<COffscreenProgram> OpenFacades(benchmark::State& state, int facades, int perZone) {
    auto program = std::make_unique<COffscreenProgram>();
    DatabaseItemList& constructions = program->app.GetDatabase()->GetList(4);
    for (const char* name : {kOldConstruction, kNewConstruction}) {
        constructions.push_back(MakeDefaultItem(4));
        constructions.back()->SetName(name);
    }
    if (!program->Document().ImportXml(FacadesXml(facades, perZone).string())) {
        state.SkipWithError("the project XML was refused");
    }
    program->Show();
    return program;
}

CDatabaseItem* Construction(COffscreenProgram& program, const std::string& name) {
    for (const auto& item : program.app.GetDatabase()->GetList(4)) {
        if (item->GetName() == name) {
            return item.get();
        }
    }
    return nullptr;
}

std::vector<CInputPage*> Zones(COffscreenProgram& program) {
    std::vector<CInputPage*> zones;
    program.Document().GetProject()->GetZones(zones);
    return zones;
}

CInputPage& FirstZone(COffscreenProgram& program) {
    return *Zones(program).at(0);
}

// The user picks `element` in the tree: its page shows.
void Pick(COffscreenProgram& program, CInputPage& element) {
    auto& frame = static_cast<CChildFrame&>(*program.app.GetMainWnd());
    frame.GetTreeView()->UserSelect(element.GetTreeItem(), SelectionCause::Mouse);
}

// The user picks `element` in the tree and runs `command` as the menu does, answering its question
// Yes when it asks one.
void RunOn(COffscreenProgram& program, CInputPage& element, int command, bool asks = false) {
    Pick(program, element);
    if (asks) {
        program.test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    }
    program.app.GetMainWnd()->ExecuteCommand(command);
    program.Show();
}

// "Velg alle elementer", "Slett valgte elementer", "Ja", until the empty table shows; the facades
// `perZone` in each zone (all in one: each leaves a list of thousands). With the third argument
// the last facade's page is shown and the table sorted by name twice, descending: the order in
// which each removal would find the page on the facade it removes.
void DeleteEveryFacadeFromListEditing(benchmark::State& state) {
    const int facades = static_cast<int>(state.range(0));
    const bool fromTheShownFacadeBack = state.range(2) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<COffscreenProgram> program =
            OpenFacades(state, facades, static_cast<int>(state.range(1)));
        if (fromTheShownFacadeBack) {
            Pick(*program, *Zones(*program).back()->GetChildren().back());
        }
        CListEditDlg dialog(program->test.Ui(), program->Document(), nullptr, program->app.GetMainWnd());
        dialog.Create();
        for (int click = 0; fromTheShownFacadeBack && click < 2; ++click) {
            dialog.GetTable().UserClickHeader(0);
        }
        dynamic_cast<CButton&>(*dialog.GetDlgItem(ListEdit::kSelectAllButton)).UserClick();
        program->Show();
        program->test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        state.ResumeTiming();
        dynamic_cast<CButton&>(*dialog.GetDlgItem(ListEdit::kDeleteButton)).UserClick();
        program->Show();
        state.PauseTiming();
        if (dialog.GetTable().GetItemCount() != 0) {
            state.SkipWithError("facades are left");
        }
        dialog.DestroyWindow();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DeleteEveryFacadeFromListEditing)
    ->Args({9830, 10, 0})
    ->Args({30000, 10, 0})
    ->Args({30000, 30000, 0})
    ->Args({9830, 10, 1})
    ->Args({9830, 9830, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// "Slett" on a zone of `facades` facades in the tree, beside another as large, then "Angre".
void DeleteAZoneAndUndo(benchmark::State& state) {
    const int facades = static_cast<int>(state.range(0));
    double deleteSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<COffscreenProgram> program = OpenFacades(state, 2 * facades, facades);
        CInputPage& zone = FirstZone(*program);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        RunOn(*program, zone, kCmdDelete, true);
        deleteSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RunOn(*program, *program->Document().GetProject(), kCmdUndo);
        state.PauseTiming();
        if (FirstZone(*program).GetChildren().size() != static_cast<std::size_t>(facades)) {
            state.SkipWithError("the zone did not come back whole");
        }
        program.reset();
        state.ResumeTiming();
    }
    state.counters["delete_ms"] = 1000 * deleteSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(DeleteAZoneAndUndo)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// A global change as its dialog makes it: counted, then applied (the facades' construction, kind 1
// field 0, or the zones' leakage number, kind 0 field 0, over 1 facade per zone).
void GlobalChange(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    const bool byConstruction = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<COffscreenProgram> program = OpenFacades(state, elements, byConstruction ? 10 : 1);
        CDatabaseItem* oldItem = byConstruction ? Construction(*program, kOldConstruction) : nullptr;
        CDatabaseItem* newItem = byConstruction ? Construction(*program, kNewConstruction) : nullptr;
        const int kind = byConstruction ? 1 : 0;
        state.ResumeTiming();
        const int found = program->app.CountGlobalChange(kind, 0, oldItem, newItem, 1.5f, 1.0f, 0, 0);
        const int replaced = program->app.ApplyGlobalChange(kind, 0, oldItem, newItem, 1.5f, 1.0f, 0, 0);
        program->Show();
        state.PauseTiming();
        if (found != elements || replaced != elements) {
            state.SkipWithError("not every element was changed");
        }
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(GlobalChange)
    ->Args({2000, 1})
    ->Args({10000, 1})
    ->Args({2000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// "Kopier" on a zone of `facades` facades, then "Lim inn" with the zone chosen.
void CopyAndPasteAZone(benchmark::State& state) {
    const int facades = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<COffscreenProgram> program = OpenFacades(state, facades, facades);
        state.ResumeTiming();
        RunOn(*program, FirstZone(*program), kCmdCopy);
        RunOn(*program, FirstZone(*program), kCmdPaste);
        state.PauseTiming();
        if (Zones(*program).size() != 2) {
            state.SkipWithError("no zone was pasted");
        }
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyAndPasteAZone)
    ->Arg(400)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The input check a run's start makes.
void CheckInput(benchmark::State& state) {
    std::unique_ptr<COffscreenProgram> program = OpenFacades(state, static_cast<int>(state.range(0)), 10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(program->Document().CheckInput(0).size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(CheckInput)->Arg(6000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
