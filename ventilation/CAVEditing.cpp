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

// A copy needs a parent to own it: none without one.
CInputPage* CCAV::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = newParent != nullptr || noDefaultParent != 0 ? newParent : GetParent();
    if (parent == nullptr) {
        return nullptr;
    }
    return &CopyInputsTo(Create(detached != 0 ? nullptr : GetDocument(), *parent, -1));
}

CInputPage* CCAV::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    return &CopyInputsTo(Create(newDocument, *newParent, afterId));
}

// Name, comment and every input, the contamination risk included; not the run state.
CCAV& CCAV::CopyInputsTo(CCAV& copy) const {
    CopyNameAndComment(copy);
    copy.values = values;
    copy.heatPump = heatPump;
    copy.contaminationRisk = contaminationRisk;
    return copy;
}

void CCAV::SetStandardValues() {
    CInputPage::SetStandardValues();
    if (const CProject* project = FindProject()) {
        values.operatingSchedule = project->GetNormFanSchedule();
    }
    values.operatingMonthsOn = 0;
}

int CCAV::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) {
    if (kind != Change::kGroup) {
        return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                      newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, false);
}

int CCAV::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                       float newValue, float oldValue2, float newValue2) {
    if (kind != Change::kGroup) {
        return CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                        newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, true);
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
