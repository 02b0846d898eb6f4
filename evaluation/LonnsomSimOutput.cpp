// evaluation/LonnsomSimOutput.cpp: the profitability run's result file: one section "Alle soner" with the
// economics, the savings, the measures' input summary and the input tables.
#include "evaluation/LonnsomSim.h"

#include "evaluation/Tiltak.h"
#include "model/InputRows.h"
#include "model/Project.h"
#include "platform/Numbers.h"
#include "results/Header.h"
#include "results/MultilineTable.h"
#include "results/ResultFile.h"

#include <algorithm>
#include <functional>

namespace {

// Turns the figures of a finished profitability run into one result section covering the whole
// building. WriteOutput puts the header first and then, for each report flag that is set, lets a
// helper append its tables to the same list, which finally moves into the file. The economics,
// savings and input summary share AddTables, which splits long lists into several tables and asks
// a callback for each row. The result rows come from the run's entries, whereas the input summary
// reads the two measure lists directly, so both must still be filled when this is called.
constexpr std::string_view kAllZones = "Alle soner";
constexpr int kProfitabilityReportKind = 8;
// Rows of one table: the economics and the savings, and the input summary.
constexpr int kEntriesPerTable = 32;
// Counted apart from the entry tables, so the two limits can be changed independently.
constexpr int kSummaryRowsPerTable = 31;

// The %f formats below take a double, so the widening is made explicit.
double D(float value) {
    return static_cast<double>(value);
}

// Appends row `index`'s label and value cells.
using CRowFill =
    std::function<void(int index, std::vector<std::string>& labels, std::vector<std::string>& cells)>;

// Rows 0 … count − 1 in tables of at most `perTable` rows each, all with the same title and heads.
void AddTables(CResultList& items, std::string_view title, const std::vector<std::string>& headers, int count,
               int perTable, const CRowFill& fill) {
    // With 40 rows and 32 per table, the first table takes rows 0 to 31 and the second 32 to 39. A
    // count of 0 makes no table at all, not an empty one.
    for (int first = 0; first < count; first += perTable) {
        std::vector<std::string> labels;
        std::vector<std::string> cells;
        for (int index = first; index < std::min(count, first + perTable); ++index) {
            // The index runs on across tables and does not restart at 0, so the callback can use
            // it directly to look up its entry.
            fill(index, labels, cells);
        }
        auto table = std::make_unique<CTable>();
        // The cells form one flat list, row after row. Every row must therefore add the same
        // number of cells, one fewer than the heads, because the first head stands above the
        // labels.
        table->FillTexts(title, headers, labels, cells);
        items.push_back(std::move(table));
    }
}

// One row per entry with results, named as the run names it, with `cellsOf`'s cells.
using CEntryCells =
    std::function<void(const CLonnsomSim::CEntryResult& entry, std::vector<std::string>& cells)>;
void AddEntryTables(CResultList& items, const CLonnsomSim& run, std::string_view title,
                    const std::vector<std::string>& headers, const CEntryCells& cellsOf) {
    // At the most there are 255 evaluated measures and the combined one, 256 entries, which fill 8
    // tables. The callback holds references to the run and to cellsOf; that works because
    // AddTables calls it only before returning.
    AddTables(items, title, headers, run.GetEntryCount(), kEntriesPerTable,
              [&run, &cellsOf](int index, auto& labels, auto& cells) {
                  labels.push_back(run.GetEntryName(index));
                  cellsOf(run.GetEntryResult(index), cells);
              });
}

} // namespace

void CLonnsomSim::WriteOutput(CResultFile& file) {
    // The run has a single section however many zones the project contains.
    file.zoneCount = 1;
    CResultList items;
    auto header = std::make_unique<CHeader>(kProfitabilityReportKind);
    const CProject* project = GetProject();
    // Without a project the header gets an empty project name, and the measure reports further
    // down are left out.
    header->Fill(GetHeaderSource(), GetRunName(), project != nullptr ? project->GetNameText() : "",
                 kAllZones);
    items.push_back(std::move(header));
    if (GetReportOption(kEconomyTable) != 0) {
        AddEconomyTables(items);
    }
    if (GetReportOption(kSavingsTable) != 0) {
        AddSavingsTables(items);
    }
    if (GetReportOption(kInputSummary) != 0) {
        AddInputSummaryTables(items);
    }
    if (GetReportOption(kInputTables) != 0) {
        items.push_back(MakeSettingsTable());
        std::vector<CInputPage*> measures;
        if (project != nullptr) {
            // Asks the project again and not the run's lists, so every measure reports its input
            // whatever its status, and the combined measure, which is not the project's, is
            // absent.
            project->GetMeasures(measures);
        }
        for (CInputPage* measure : measures) {
            measure->AddInputReport(items);
        }
    }
    // The list is moved away here, so anything to be shown has to be added before this line.
    file.sections.push_back({std::string(kAllZones), std::move(items)});
}

void CLonnsomSim::AddEconomyTables(CResultList& items) const {
    AddEntryTables(items, *this, "Økonomiske verdier",
                   {"Tiltak", "Nåverdi", "Nåverdikvote", "Inntjeningstid", "Internrente"},
                   [](const CEntryResult& entry, std::vector<std::string>& cells) {
                       // The order of the cells must match the heads above: net present value,
                       // ratio, payback, internal rate.
                       cells.push_back(FormatDecimalComma("%.0f kr", D(entry.netPresentValue)));
                       cells.push_back(FormatDecimalComma("%.2f", D(entry.ratio)));
                       cells.push_back(FormatDecimalComma("%.1f år", D(entry.payback)));
                       cells.push_back(FormatDecimalComma("%.1f %%", D(entry.internalRate)));
                   });
}

void CLonnsomSim::AddSavingsTables(CResultList& items) const {
    AddEntryTables(items, *this, "Årlige besparelser", {"Tiltak", "Energi", "Beløp", "CO2-utslipp"},
                   [](const CEntryResult& entry, std::vector<std::string>& cells) {
                       // Energy comes before cost here, as in the heads, although the entry's
                       // fields are declared with cost first.
                       cells.push_back(FormatDecimalComma("%.0f kWh", D(entry.energySaving)));
                       cells.push_back(FormatDecimalComma("%.0f kr", D(entry.costSaving)));
                       cells.push_back(FormatDecimalComma("%.0f kg", D(entry.co2Saving)));
                   });
}

// The accepted measures one by one, not the combined measure that stands for them.
void CLonnsomSim::AddInputSummaryTables(CResultList& items) const {
    AddTables(
        items, "Sammendrag inndata tiltak", {"Tiltak", "Investering", "Levetid", "Vedlikehold"},
        evaluatedCount + acceptedCount, kSummaryRowsPerTable, [this](int index, auto& labels, auto& cells) {
            const bool isEvaluated = index < evaluatedCount;
            const CTiltak& measure = isEvaluated
                                         ? *evaluated[static_cast<std::size_t>(index)]
                                         : *accepted[static_cast<std::size_t>(index - evaluatedCount)];
            // The wording follows the list a measure stands in, not its present status, because
            // the run changes the status of evaluated measures while their years are simulated.
            labels.push_back(measure.GetNameText() + (isEvaluated ? " (under vurdering)" : " (akseptert)"));
            cells.push_back(FormatDecimalComma("%.0f kr", D(measure.GetInvestment())));
            cells.push_back(FormatDecimalComma("%.0f år", D(measure.GetLifespan())));
            cells.push_back(FormatDecimalComma("%.0f kr/år", D(measure.GetMaintenance())));
        });
}

std::unique_ptr<CTable> CLonnsomSim::MakeSettingsTable() const {
    CInputRows rows;
    rows.AddText("Navn:", GetNameText());
    // Shows just the figures that GetDiscountRate uses: the six detailed ones when the flag is
    // set, otherwise the discount rate alone. A change to one of these choices has to be made in
    // the other as well.
    if (detailedRate != 0) {
        rows.AddText("Andel egenkapital", FormatDecimalComma("%.1f %%", D(rates.equityShare)));
        rows.AddText("Avkastning egenkapital", FormatDecimalComma("%.1f %%", D(rates.equityInterest)));
        rows.AddText("Effektiv lånerente", FormatDecimalComma("%.2f %%", D(rates.loanInterest)));
        rows.AddText("Skattefradrag lånerenter", FormatDecimalComma("%.1f %%", D(rates.taxDeduction)));
        rows.AddText("Generell inflasjon", FormatDecimalComma("%.2f %%", D(rates.inflation)));
        rows.AddText("Inflasjon energivarer", FormatDecimalComma("%.2f %%", D(rates.energyInflation)));
    } else {
        rows.AddText("Kalkulasjonsrente", FormatDecimalComma("%.2f %%", D(rates.discount)));
    }
    rows.AddText("Kommentar", GetComment());
    return rows.MakeTable("Inndata lønnsomhetssimulering");
}
