// ventilation/VAVEditing.cpp: validation, copies, standard values, global changes and measures of the
// variable-air-volume element.
#include "ventilation/VAV.h"

#include "model/Project.h"
#include "model/ValidationMessages.h"

#include <optional>

namespace {

constexpr int kError = 0;
constexpr int kWarning = 1;

namespace Change = VentilationChange;

} // namespace

// The supply air cools only below the temperature the flow is controlled by; equal flows pass.
int CVAV::Validate(CErrorList& errors, int) {
    const CVavValues& v = values;
    int added = 0;
    if (GetNameText().empty()) {
        added |= AddValidationMessage(errors, VentilationMessage::kVavNoName.id, kWarning);
    }
    if (v.tempControlOn != 0 &&
        (v.supplyTemp >= v.roomTemp || (v.summerSupplyTempOn != 0 && v.supplyTempSummer >= v.roomTemp))) {
        added |= AddValidationMessage(errors, VentilationMessage::kVavSupplyTemp.id, kError);
    }
    if (v.nightCoolingOn != 0 && AllowsNightCooling() == 0) {
        added |= AddValidationMessage(errors, VentilationMessage::kNightCooling.id, kError);
    }
    if (v.minAirflow > v.maxAirflow) {
        added |= AddValidationMessage(errors, VentilationMessage::kVavFlowOrder.id, kError);
    }
    return added | ValidateHeatPump(errors);
}

int CVAV::AllowsNightCooling() const {
    return CVentilation::AllowsNightCooling(values.operatingSchedule);
}

// Name, comment and every input, the contamination risk included; not the run state.
CVentilation& CVAV::CreateSibling(IElementDocument* document, CInputPage& parent, int afterId) const {
    return Create(document, parent, afterId);
}

void CVAV::CopyInputsTo(CVentilation& copy) const {
    auto& same = static_cast<CVAV&>(copy);
    CopyNameAndComment(same);
    same.values = values;
    same.heatPump = heatPump;
    same.contaminationRisk = contaminationRisk;
}

// Only the operating time: flows and fan powers stay.
void CVAV::SetStandardValues() {
    CInputPage::SetStandardValues();
    if (const CProject* project = FindProject()) {
        values.operatingSchedule = project->GetNormFanSchedule();
    }
}

// Values match exactly; the operating time matches as one period.
int CVAV::ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                       bool replace) {
    CVavValues& v = values;
    switch (selector) {
    case Change::kFlows:
        return ChangeFields({&v.maxAirflow, &v.minAirflow, &v.airflowOutside, &v.airflowHoliday}, oldValue,
                            newValue, replace);
    default:
        return ChangeSharedValues(v, selector, oldValue, newValue, oldValue2, newValue2, replace);
    }
}

// The element keeps its own inputs and runs with the copy's; the contamination risk stays.
void CVAV::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CVAV*>(&copy);
    if (source == nullptr) {
        return;
    }
    keptValues.Keep(values);
    values = source->values;
    ApplyHeatPumpMeasure(*source);
}

// A second measure before the undo leaves the element's own inputs kept.
void CVAV::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (const std::optional<CVavValues> own = keptValues.Restore()) {
        values = *own;
    }
    UndoHeatPumpMeasure();
}
