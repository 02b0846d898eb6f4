// services/CoolingEditing.cpp: validation, copies, standard values and measures of the local cooling.
#include "services/Cooling.h"

#include "model/BuildingCategories.h"
#include "model/ValidationMessages.h"

#include <optional>

namespace {

constexpr int kError = 0;
constexpr int kWarning = 1;

} // namespace

// A water-borne loop needs its water to warm on the way: the pump's flow divides by the difference.
int CCooling::Validate(CErrorList& errors, int) {
    int added = 0;
    added |= ReportIf(GetNameText().empty(), *this, errors, RoomUnitMessage::kCoolingNoName, kWarning);
    added |= ReportIf(values.unit.waterBorne != 0 && !(values.unit.returnTemp > values.unit.supplyTemp),
                      *this, errors, RoomUnitMessage::kCoolingWaterTemps, kError);
    return added;
}

// A copy needs a parent to own it: none without one.
CInputPage* CCooling::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    return CloneInto(detached != 0 ? nullptr : GetDocument(), GetCopyParent(newParent, noDefaultParent), -1);
}

CInputPage* CCooling::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    return &CopyInputsTo(Create(newDocument, *newParent, afterId));
}

// The 97th schedule entry is no part of the day and stays the copy's own.
CCooling& CCooling::CopyInputsTo(CCooling& copy) const {
    CopyNameAndComment(copy);
    CCoolingValues copied = values;
    copied.scheduleExtra = copy.values.scheduleExtra;
    copy.values = copied;
    return copy;
}

// The category's constant set point, all day, every month, every day.
void CCooling::SetStandardValues() {
    CInputPage::SetStandardValues();
    values.noCoolingOnHolidays = 0;
    values.setPoint = NormValue::kCoolingSetPoint;
    values.monthWindow = 0;
    values.schedule.fill(1);
}

// A second measure before the undo leaves the element's own inputs kept.
void CCooling::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    if (const auto* source = dynamic_cast<const CCooling*>(&copy)) {
        keptValues.Keep(values);
        values = source->values;
    }
}

void CCooling::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (const std::optional<CCoolingValues> own = keptValues.Restore()) {
        values = *own;
    }
}
