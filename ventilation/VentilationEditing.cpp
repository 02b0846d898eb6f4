// ventilation/VentilationEditing.cpp: the checks and global changes both kinds of ventilation share.
#include "ventilation/Ventilation.h"

#include "model/ValidationMessages.h"

namespace {

// Checks, changes and copies the inputs of a ventilation element. CountValue and ReplaceValue run
// through the same ChangeValues and differ only in its last flag, which ChangeFields and
// ChangeSchedule also take, so counting and replacing can use one matching rule. Both ways of
// cloning create a sibling first and then copy the inputs into it.
constexpr int kError = 0;
constexpr float kWholeDay = 24.0f; // [h]
// Water-borne coils are sized larger for their installed power.
constexpr float kWaterBorneCoilFactor = 1.5f;

} // namespace

// A factor of exactly 1.0 is reported, 1.01 passes; without a heat pump the factor is not looked
// at.
int CVentilation::ValidateHeatPump(CErrorList& errors) {
    if (HasExtractHeatPump() == 0 || heatPump.efficiency > 1.0f) {
        return 0;
    }
    return AddValidationMessage(errors, VentilationMessage::kHeatPumpCop.id, kError);
}

// Needs idle hours and a free first slot. Operation from 7 to 17 gives 1; from 22 to 6 gives 0,
// because the slot after midnight is in use.
int CVentilation::AllowsNightCooling(const CDaySchedule& schedule) {
    const float hours = GetScheduleHours(schedule);
    return hours == kWholeDay || hours == 0.0f || schedule.front() != 0 ? 0 : 1;
}

// Compares exactly, without tolerance. Fields 5, 7 and 5 with the old value 5 give 2, whether or
// not they are replaced.
int CVentilation::ChangeFields(std::initializer_list<float*> fields, float oldValue, float newValue,
                               bool replace) {
    int count = 0;
    for (float* field : fields) {
        if (*field == oldValue) {
            ++count;
            if (replace) {
                *field = newValue;
            }
        }
    }
    return count;
}

// The schedule counts as one hit, however many slots the period covers.
int CVentilation::ChangeSchedule(CDaySchedule& schedule, float oldStart, float oldEnd, float newStart,
                                 float newEnd, bool replace) {
    if (ScheduleMatchesPeriod(schedule, oldStart, oldEnd) == 0) {
        return 0;
    }
    if (replace) {
        FillSchedule(schedule, newStart, newEnd);
    }
    return 1;
}

// A given parent wins; without one the copy lands under this element's own parent, unless
// noDefaultParent forbids that, and then nothing is created.
CInputPage* CVentilation::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = newParent != nullptr || noDefaultParent != 0 ? newParent : GetParent();
    if (parent == nullptr) {
        return nullptr;
    }
    CVentilation& copy = CreateSibling(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyInputsTo(copy);
    return &copy;
}

CInputPage* CVentilation::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CVentilation& copy = CreateSibling(newDocument, *newParent, afterId);
    CopyInputsTo(copy);
    return &copy;
}

int CVentilation::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                             float oldValue, float newValue, float oldValue2, float newValue2) {
    if (kind != VentilationChange::kGroup) {
        return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                      newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, false);
}

int CVentilation::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                               float oldValue, float newValue, float oldValue2, float newValue2) {
    if (kind != VentilationChange::kGroup) {
        return CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                        newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, true);
}

// The capacity is per floor area: 50 W/m² on 100 m² gives 5000 W, or 7500 W for a water-borne
// coil.
float CVentilation::InstalledCoilPower(int on, int water, float capacity, float floorArea) {
    if (on == 0) {
        return 0.0f;
    }
    return capacity * floorArea * (water != 0 ? kWaterBorneCoilFactor : 1.0f);
}

void CVentilation::DivideCapacities(float floorArea, float& heatingCap, float& coolingCap) {
    // Written as a negation so that a NaN area, like zero or a negative one, leaves both
    // capacities undivided.
    if (!(floorArea > 0.0f)) {
        return;
    }
    heatingCap /= floorArea;
    coolingCap /= floorArea;
}
