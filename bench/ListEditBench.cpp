// bench/ListEditBench.cpp: list editing ("Listebasert redigering") on projects of 1 000, 4 000 and
// 9 830 elements (the most a project holds), shown by the Qt backend offscreen as the main program
// shows it: the project made by the tab-separated import (a zone line, then nine facades), the
// dialog opened on its facades, the table sorted by a header click (twice: ascending, then the
// other way), and the import made from the dialog into an empty project until its table shows.
// Each reports the time per row of the table, which stays flat as the rows grow while a fill and a
// sort cost the view work in proportion to their cells; a return of the square shows as a time per
// row that grows with the rows:
//   build/rel/bench/bench_ListEditBench
#include "OffscreenProgram.h"
#include "app/ListEditDlg.h"
#include "app/ListEditTables.h"
#include "ui/Button.h"
#include "ui/FrameWnd.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "tervak-list-edit-bench";

// `elements` lines of the tab-separated import: each tenth a zone, the others its facades.
std::filesystem::path ImportText(int elements) {
    std::filesystem::create_directories(kFolder);
    const std::filesystem::path path = kFolder / ("bygg-" + std::to_string(elements) + ".txt");
    std::ofstream text(path, std::ios::trunc);
    for (int line = 0; line < elements; ++line) {
        if (line % 10 == 0) {
            text << "zone\tSone " << line / 10 << "\t100\t300\n";
        } else {
            text << "wall\tFasade " << line << '\t' << 5 + line % 37 << '\t' << (line * 45) % 360 << '\n';
        }
    }
    return path;
}

using CProgram = COffscreenProgram;

std::unique_ptr<CListEditDlg> OpenListEditing(CProgram& program) {
    auto dialog = std::make_unique<CListEditDlg>(program.test.Ui(), program.Document(), nullptr,
                                                 program.app.GetMainWnd());
    dialog->Create();
    program.Show();
    return dialog;
}

// The table's rows, and the time per row of each showing of the table (`shown` per iteration).
void ReportPerRow(benchmark::State& state, int rows, int shown = 1) {
    state.counters["rows"] = rows;
    state.counters["per row"] = benchmark::Counter(static_cast<double>(state.iterations()) * shown * rows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The dialog opened on the project's facades, shown, and closed.
void OpenOnFacades(benchmark::State& state) {
    CProgram program;
    program.Document().ImportElementsFromText(ImportText(static_cast<int>(state.range(0))).string());
    int rows = 0;
    for (auto _ : state) {
        const std::unique_ptr<CListEditDlg> dialog = OpenListEditing(program);
        rows = dialog->GetTable().GetItemCount();
        dialog->DestroyWindow();
    }
    ReportPerRow(state, rows);
}
BENCHMARK(OpenOnFacades)->Arg(1000)->Arg(4000)->Arg(9830)->Unit(benchmark::kMillisecond)->UseRealTime();

// A header click on the column of areas (numbers) and one on the names, each shown.
void SortByHeaderClicks(benchmark::State& state) {
    CProgram program;
    program.Document().ImportElementsFromText(ImportText(static_cast<int>(state.range(0))).string());
    const std::unique_ptr<CListEditDlg> dialog = OpenListEditing(program);
    CSortListCtrl& table = dialog->GetTable();
    for (auto _ : state) {
        for (int column : {2, 0}) {
            table.UserClickHeader(column);
            program.Show();
        }
    }
    ReportPerRow(state, table.GetItemCount(), 2);
    dialog->DestroyWindow();
}
BENCHMARK(SortByHeaderClicks)->Arg(1000)->Arg(4000)->Arg(9830)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Importer elementer fra tekstfil..." in the dialog of an empty project, until the table shows.
void ImportFromTheDialog(benchmark::State& state) {
    const std::filesystem::path text = ImportText(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<CProgram>();
        const std::unique_ptr<CListEditDlg> dialog = OpenListEditing(*program);
        program->test.FileDialogs().Answer(text.string());
        auto& import = dynamic_cast<CButton&>(*dialog->GetDlgItem(ListEdit::kImportButton));
        state.ResumeTiming();
        import.UserClick();
        program->Show();
        state.PauseTiming();
        rows = dialog->GetTable().GetItemCount();
        dialog->DestroyWindow();
        program.reset();
        state.ResumeTiming();
    }
    ReportPerRow(state, rows);
}
BENCHMARK(ImportFromTheDialog)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(9830)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
