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

// A copy needs a parent to own it: none without one.
CInputPage* CVAV::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = newParent != nullptr || noDefaultParent != 0 ? newParent : GetParent();
    if (parent == nullptr) {
        return nullptr;
    }
    return &CopyInputsTo(Create(detached != 0 ? nullptr : GetDocument(), *parent, -1));
}

CInputPage* CVAV::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    return &CopyInputsTo(Create(newDocument, *newParent, afterId));
}

// Name, comment and every input, the contamination risk included; not the run state.
CVAV& CVAV::CopyInputsTo(CVAV& copy) const {
    CopyNameAndComment(copy);
    copy.values = values;
    copy.heatPump = heatPump;
    copy.contaminationRisk = contaminationRisk;
    return copy;
}

// Only the operating time: flows and fan powers stay.
void CVAV::SetStandardValues() {
    CInputPage::SetStandardValues();
    if (const CProject* project = FindProject()) {
        values.operatingSchedule = project->GetNormFanSchedule();
    }
}

int CVAV::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) {
    if (kind != Change::kGroup) {
        return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                      newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, false);
}

int CVAV::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                       float newValue, float oldValue2, float newValue2) {
    if (kind != Change::kGroup) {
        return CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                        newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, true);
}

// Values match exactly; the operating time matches as one period.
int CVAV::ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                       bool replace) {
    CVavValues& v = values;
    switch (selector) {
    case Change::kFlows:
        return ChangeFields({&v.maxAirflow, &v.minAirflow, &v.airflowOutside, &v.airflowHoliday}, oldValue,
                            newValue, replace);
    case Change::kRecoveryEfficiency:
        return ChangeFields({&v.efficiencyHeatExchanger}, oldValue, newValue, replace);
    case Change::kSupplyTemp:
        return ChangeFields({&v.supplyTemp}, oldValue, newValue, replace);
    case Change::kFanPower:
        return ChangeFields({&v.sfpOn, &v.sfpOff}, oldValue, newValue, replace);
    case Change::kOperatingTime:
        return ChangeSchedule(v.operatingSchedule, oldValue, oldValue2, newValue, newValue2, replace);
    default:
        return 0;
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
