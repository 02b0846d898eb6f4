// simulation/SimPageKeyFigures.cpp: the run's computation of the program's key figures and their tables.
#include "simulation/SimPage.h"

#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/AppContext.h"
#include "services/Energy.h"
#include "simulation/KeyFigures.h"

// The run's zones, not the project's: a report's figures and its sections describe the same zones.
void CSimPage::ComputeKeyFigures(float roomHeating, float roomCooling, float heatingCoil, float coolingCoil,
                                 float tapWater) {
    CKeyFigureBlock* block = GetKeyFigureBlock();
    if (block == nullptr) {
        return;
    }
    // The block outlives this call and the zones add to it, so without clearing, a second
    // computation would pile its sums on top of the first.
    block->values.fill(0.0f);
    // A view of the block's own array: what is written through it is at once in the block, with no
    // copying back.
    const std::span<float, kKeyFigureCount> figures = block->values;
    COperatingHours schedules{};
    const int standardValues = UsesStandardValues();
    for (CZone* zone : zones) {
        if (CountsZone(*zone)) {
            zone->AddKeyFigures(figures, schedules, standardValues);
        }
    }
    // Only after the loop, when every counted zone has added its share.
    KeyFigures::FormAverages(figures);
    KeyFigures::AddOperatingHours(schedules, figures);
    const CProject* project = GetProject();
    // Without a project the supply is null, the cast below then gives null too, and the efficiency
    // and cooling factor are not set here.
    energySupply = project != nullptr ? project->GetEnergySupply() : nullptr;
    if (const auto* energy = dynamic_cast<const CEnergy*>(energySupply)) {
        // A year run blends in its extract-air heat pump; other runs have no totals.
        const auto* yearRun = dynamic_cast<const IYearReportRun*>(this);
        const CBuildingTotals* totals = yearRun != nullptr ? &yearRun->GetBuildingTotals() : nullptr;
        figures[KeyFigures::kHeatingEfficiency] =
            energy->GetMeanHeatingEfficiency(totals, roomHeating, tapWater, heatingCoil);
        figures[KeyFigures::kCoolingFactor] = energy->GetMeanCoolingFactor(roomCooling, coolingCoil);
    }
}

// Gathers the zones first, since the computation goes through that list, and passes 1 for each of
// the five loads instead of results from a run.
void CSimPage::ComputeProjectKeyFigures() {
    CollectZones();
    ComputeKeyFigures(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void CSimPage::BuildKeyFigureTables(CResultList& results) const {
    // Without a block the tables are still appended, from a default one.
    const CKeyFigureBlock* block = GetKeyFigureBlock();
    const CKeyFigureBlock none;
    KeyFigures::AppendTables((block != nullptr ? *block : none).values, GetProject(), results);
}

// The block lies in the application context, not in the run, which is why a const run can hand out
// a writable one. Null without a document or context.
CKeyFigureBlock* CSimPage::GetKeyFigureBlock() const {
    CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    return context != nullptr ? &context->State<CKeyFigureBlock>() : nullptr;
}
