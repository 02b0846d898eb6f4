// ventilation/CAVEditing.cpp: validation, copies, standard values, global changes and measures of the
// constant-air-volume element.
#include "ventilation/CAV.h"

#include "model/Project.h"
#include "model/ValidationMessages.h"

#include <optional>

namespace {

constexpr int kError = 0;
constexpr int kWarning = 1;

namespace Change = VentilationChange;

} // namespace

// Only a balanced system has a supply temperature to order and night cooling to run.
int CCAV::Validate(CErrorList& errors, int) {
    const CCavValues& v = values;
    int added = 0;
    if (GetNameText().empty()) {
        added |= AddValidationMessage(errors, VentilationMessage::kCavNoName.id, kWarning);
    }
    if (v.type == CavType::kBalanced && v.variableSupplyTemp != 0) {
        if (!(v.lowExtractTemp < v.highExtractTemp)) {
            added |= AddValidationMessage(errors, VentilationMessage::kExtractTempOrder.id, kError);
        }
        if (!(v.minSupplyTemp < v.maxSupplyTemp)) {
            added |= AddValidationMessage(errors, VentilationMessage::kSupplyTempOrder.id, kError);
        }
    }
    if (v.type == CavType::kBalanced && v.nightCoolingOn != 0 && AllowsNightCooling() == 0) {
        added |= AddValidationMessage(errors, VentilationMessage::kNightCooling.id, kError);
    }
    return added | ValidateHeatPump(errors);
}

// Night cooling runs outside the operating time, which must leave the night free.
int CCAV::AllowsNightCooling() const {
    return CVentilation::AllowsNightCooling(values.operatingSchedule);
}

// Name, comment and every input, the contamination risk included; not the run state.
CVentilation& CCAV::CreateSibling(IElementDocument* document, CInputPage& parent, int afterId) const {
    return Create(document, parent, afterId);
}

void CCAV::CopyInputsTo(CVentilation& copy) const {
    auto& same = static_cast<CCAV&>(copy);
    CopyNameAndComment(same);
    same.values = values;
    same.heatPump = heatPump;
    same.contaminationRisk = contaminationRisk;
}

void CCAV::SetStandardValues() {
    CInputPage::SetStandardValues();
    if (const CProject* project = FindProject()) {
        values.operatingSchedule = project->GetNormFanSchedule();
    }
    values.operatingMonthsOn = 0;
}

// Values match exactly; every system type takes the change, the supply flows of extract-only
// and natural ventilation included. The operating time matches as one period.
int CCAV::ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                       bool replace) {
    CCavValues& v = values;
    switch (selector) {
    case Change::kFlows:
        return ChangeFields({&v.supplyAirOn, &v.supplyAirOff, &v.supplyAirHoliday, &v.extractAirOn,
                             &v.extractAirOff, &v.extractAirHoliday},
                            oldValue, newValue, replace);
    default:
        return ChangeSharedValues(v, selector, oldValue, newValue, oldValue2, newValue2, replace);
    }
}

// The element keeps its own inputs and runs with the copy's; the contamination risk stays.
void CCAV::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CCAV*>(&copy);
    if (source == nullptr) {
        return;
    }
    keptValues.Keep(values);
    values = source->values;
    ApplyHeatPumpMeasure(*source);
}

// A second measure before the undo leaves the element's own inputs kept.
void CCAV::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (const std::optional<CCavValues> own = keptValues.Restore()) {
        values = *own;
    }
    UndoHeatPumpMeasure();
}
