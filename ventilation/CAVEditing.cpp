// ventilation/CAVEditing.cpp: validation, copies, standard values, global changes and measures of the
// constant-air-volume element.
#include "ventilation/CAV.h"

#include "model/Project.h"
#include "model/ValidationMessages.h"

#include <optional>
#include <vector>

namespace {

constexpr int kError = 0;
constexpr int kWarning = 1;

// The ventilation group of the global changes, and its change codes.
constexpr int kVentilationChanges = 4;
namespace Change {
constexpr int kFlows = 0;
constexpr int kRecoveryEfficiency = 1;
constexpr int kSupplyTemp = 2;
constexpr int kFanPower = 3;
constexpr int kOperatingTime = 4;
} // namespace Change

constexpr float kWholeDay = 24.0f; // [h]

// The fields a change code concerns, each changed by itself; none for the operating time.
std::vector<float*> ChangedFields(CCavValues& v, int selector) {
    switch (selector) {
    case Change::kFlows:
        return {&v.supplyAirOn,  &v.supplyAirOff,  &v.supplyAirHoliday,
                &v.extractAirOn, &v.extractAirOff, &v.extractAirHoliday};
    case Change::kRecoveryEfficiency:
        return {&v.efficiencyHeatExchanger};
    case Change::kSupplyTemp:
        return {&v.supplyTemp};
    case Change::kFanPower:
        return {&v.sfpOn, &v.sfpOff};
    default:
        return {};
    }
}

} // namespace

// Only a balanced system has a supply temperature to order and night cooling to run; a heat pump
// of COP 1 or less would need more electricity than it delivers heat.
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
    if (HasExtractHeatPump() != 0 && !(heatPump.efficiency > 1.0f)) {
        added |= AddValidationMessage(errors, VentilationMessage::kHeatPumpCop.id, kError);
    }
    return added;
}

// Night cooling runs outside the operating time, which must leave the night free.
int CCAV::AllowsNightCooling() const {
    const float hours = GetScheduleHours(values.operatingSchedule);
    return hours == kWholeDay || hours == 0.0f || values.operatingSchedule.front() != 0 ? 0 : 1;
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
    if (kind != kVentilationChanges) {
        return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                      newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, false);
}

int CCAV::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                       float newValue, float oldValue2, float newValue2) {
    if (kind != kVentilationChanges) {
        return CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                        newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, true);
}

// Values match exactly; every system type takes the change, the supply flows of extract-only
// and natural ventilation included. The operating time matches as one period.
int CCAV::ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                       bool replace) {
    if (selector == Change::kOperatingTime) {
        if (ScheduleMatchesPeriod(values.operatingSchedule, oldValue, oldValue2) == 0) {
            return 0;
        }
        if (replace) {
            FillSchedule(values.operatingSchedule, newValue, newValue2);
        }
        return 1;
    }
    int count = 0;
    for (float* field : ChangedFields(values, selector)) {
        if (*field == oldValue) {
            ++count;
            if (replace) {
                *field = newValue;
            }
        }
    }
    return count;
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
