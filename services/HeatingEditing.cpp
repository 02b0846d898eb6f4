// services/HeatingEditing.cpp: validation, copies, standard values, global changes and measures of the
// room heating.
#include "services/Heating.h"

#include "model/NormValues.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"

#include <optional>

namespace {

constexpr int kError = 0;
constexpr int kWarning = 1;

// The zone values of the global changes, and their fields that concern heating.
constexpr int kZoneChanges = 0;
namespace Change {
constexpr int kSetPoint = 2;
constexpr int kCapacity = 3;
constexpr int kOperatingTime = 4;
} // namespace Change

} // namespace

// A water-borne loop needs its water to cool on the way: the pump's flow divides by the difference.
int CHeating::Validate(CErrorList& errors, int) {
    int added = 0;
    added |= ReportIf(GetNameText().empty(), *this, errors, RoomUnitMessage::kHeatingNoName, kWarning);
    added |= ReportIf(values.unit.waterBorne != 0 && !(values.unit.returnTemp < values.unit.supplyTemp),
                      *this, errors, RoomUnitMessage::kHeatingWaterTemps, kError);
    return added;
}

// A copy needs a parent to own it: none without one.
CInputPage* CHeating::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    return CloneInto(detached != 0 ? nullptr : GetDocument(), GetCopyParent(newParent, noDefaultParent), -1);
}

CInputPage* CHeating::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    return &CopyInputsTo(Create(newDocument, *newParent, afterId));
}

// The 97th schedule entries are no part of the day and stay the copy's own.
CHeating& CHeating::CopyInputsTo(CHeating& copy) const {
    CopyNameAndComment(copy);
    CHeatingValues copied = values;
    copied.scheduleExtra = copy.values.scheduleExtra;
    copied.summerScheduleExtra = copy.values.summerScheduleExtra;
    copy.values = copied;
    return copy;
}

void CHeating::SetStandardValues() {
    CInputPage::SetStandardValues();
    values.summerStrategy = 0;
    if (const CProject* project = ProjectOf(*this)) {
        TakeCategoryValues(project->GetNormHeatingValues());
    }
}

int CHeating::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                         float oldValue, float newValue, float oldValue2, float newValue2) {
    if (kind != kZoneChanges) {
        return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                      newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, false);
}

int CHeating::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                           float oldValue, float newValue, float oldValue2, float newValue2) {
    if (kind != kZoneChanges) {
        return CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                        newValue2);
    }
    return ChangeValues(selector, oldValue, newValue, oldValue2, newValue2, true);
}

// Values match exactly; the summer strategy takes no part.
int CHeating::ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                           bool replace) {
    switch (selector) {
    case Change::kSetPoint: {
        int count = 0;
        for (float* setPoint : {&values.setPointOn, &values.setPointOff}) {
            if (*setPoint == oldValue) {
                ++count;
                *setPoint = replace ? newValue : *setPoint;
            }
        }
        return count;
    }
    case Change::kCapacity:
        if (values.unit.capacity != oldValue) {
            return 0;
        }
        values.unit.capacity = replace ? newValue : values.unit.capacity;
        return 1;
    case Change::kOperatingTime:
        if (ScheduleMatchesPeriod(values.schedule, oldValue, oldValue2) == 0) {
            return 0;
        }
        if (replace) {
            FillSchedule(values.schedule, newValue, newValue2);
        }
        return 1;
    default:
        return 0;
    }
}

// A second measure before the undo leaves the element's own inputs kept.
void CHeating::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    if (const auto* source = dynamic_cast<const CHeating*>(&copy)) {
        keptValues.Keep(values);
        values = source->values;
    }
}

void CHeating::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (const std::optional<CHeatingValues> own = keptValues.Restore()) {
        values = *own;
    }
}
