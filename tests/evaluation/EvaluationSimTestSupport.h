// An evaluation whose results a test sets by hand, in the runs' fixture: the totals of both passes,
// the key figures, the contamination share and the presence of local cooling.
#pragma once

#include "simulation/RunTestSupport.h"

#include "evaluation/EvaluationSim.h"
#include "results/EvalTable.h"
#include "services/Energy.h"
#include "simulation/KeyFigures.h"

#include <string>
#include <vector>

namespace evaluation_test {

class CTestEvaluation : public CEvaluationSim {
public:
    using CEvaluationSim::CEvaluationSim;
    CBuildingTotals& Totals() { return totals; }
    CBuildingTotals& FirstPass() { return firstPassTotals; }
    void SetHeatRecoveryRatio(float ratio) { heatRecoveryRatio = ratio; }
    void SetRoomCooling(int present) { hasCooling = present; }
    CEvaluationVerdicts& Verdicts() { return verdicts; }
    // The project's zones become the run's, as at the start of a run.
    void TakeZones() { CollectZones(); }
    // A solar panel among the items the run steps after the zones.
    void AddPanel(CInputPage& panel) { otherItems.push_back(&panel); }
    float contamination = 0.0f; // [%]

protected:
    float GetContaminationShare() const override { return contamination; }
};

// A project of `category` and heated floor area with an evaluation of `ruleSet`.
struct CEvaluationFixture : run_test::CRunFixture {
    CEvaluationFixture(int ruleSet, int category, float floorArea) : run(AddRun<CTestEvaluation>()) {
        project.SetBuildingType(category);
        run.SetRuleSet(ruleSet);
        Figure(KeyFigures::kHeatedFloorArea) = floorArea;
    }
    float& Figure(std::size_t index) { return test.Context().State<CKeyFigureBlock>().values[index]; }
    CEnergy& AddEnergy() { return AddToProject<CEnergy>(); }

    CTestEvaluation& run;
};

// The cells of column `column` of every row below the heading.
inline std::vector<std::string> Column(const CTable& table, int column) {
    std::vector<std::string> cells;
    for (int row = 1; row < table.GetRows(); ++row) {
        cells.push_back(table.GetCell(row, column));
    }
    return cells;
}

// The mark of the row labelled `label`; -1 when the table has no such row.
inline int MarkOf(const CEvalTable& table, const std::string& label) {
    for (int row = 1; row < table.GetRows(); ++row) {
        if (table.GetCell(row, 0) == label) {
            return table.GetMark(row);
        }
    }
    return -1;
}

// The cell of the row labelled `label`; empty when the table has no such row.
inline std::string CellOf(const CTable& table, const std::string& label, int column) {
    for (int row = 1; row < table.GetRows(); ++row) {
        if (table.GetCell(row, 0) == label) {
            return table.GetCell(row, column);
        }
    }
    return {};
}

} // namespace evaluation_test
