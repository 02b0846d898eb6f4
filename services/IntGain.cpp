// services/IntGain.cpp: the internal gains' construction, standard values, validation, copies, measures,
// global changes and key figures.
#include "services/IntGain.h"

#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/KeyFigureRecord.h"
#include "model/NormValues.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"
#include "services/IntGainParts.h"

#include <algorithm>

namespace {

// The global changes of internal gains.
constexpr int kInternalGainsKind = 5;

// What a part adds to the key figures: its operating-time value and heat-gain share, and the
// operating-hour schedule its January schedule joins.
struct CKeyFigurePart {
    int part;
    CMonthField value;
    CMonthField share; // null: no heat-gain row
    std::size_t valueRow;
    std::size_t gainRow;
    CScheduleField schedule; // null: no schedule
    std::size_t scheduleIndex;
};
constexpr std::array<CKeyFigurePart, 4> kKeyFigureParts{{
    {GainPart::kLighting, &CIntGainValues::lightingOn, &CIntGainValues::lightingShareOn,
     KeyFigures::kLightingPower, KeyFigures::kLightingGain, &CIntGainValues::lightingSchedule,
     OperatingHours::kLighting},
    {GainPart::kEquipment, &CIntGainValues::equipmentOn, &CIntGainValues::equipmentShareOn,
     KeyFigures::kEquipmentPower, KeyFigures::kEquipmentGain, &CIntGainValues::equipmentSchedule,
     OperatingHours::kEquipment},
    {GainPart::kTapWater, &CIntGainValues::tapWaterOn, &CIntGainValues::tapWaterShareOn,
     KeyFigures::kTapWaterPower, KeyFigures::kTapWaterGain, nullptr, 0},
    {GainPart::kPersons, &CIntGainValues::personsOn, nullptr, KeyFigures::kPersonsGain, 0,
     &CIntGainValues::personsSchedule, OperatingHours::kOccupancy},
}};

// The arrays a global change of a value field compares and replaces.
struct CValueChange {
    int selector;
    int part;
    std::array<CMonthField, 3> fields; // null entries are unused
};
constexpr std::array<CValueChange, 4> kValueChanges{{
    {0, GainPart::kLighting, kLightingPart.value},
    {1, GainPart::kEquipment, kEquipmentPart.value},
    {2, GainPart::kTapWater, {&CIntGainValues::tapWaterOn, &CIntGainValues::tapWaterOff, nullptr}},
    {3, GainPart::kPersons, kPersonsPart.value},
}};

// The schedule a global change of a schedule field compares and refills.
struct CScheduleChange {
    int selector;
    int part;
    CScheduleField schedule;
};
constexpr std::array<CScheduleChange, 3> kScheduleChanges{{
    {5, GainPart::kLighting, &CIntGainValues::lightingSchedule},
    {6, GainPart::kEquipment, &CIntGainValues::equipmentSchedule},
    {7, GainPart::kPersons, &CIntGainValues::personsSchedule},
}};

// The values of an element without document; its schedules stay off.
CNormInternalGains FixedGains() {
    CNormInternalGains gains;
    gains.lightingPower = 8.0f;
    gains.equipmentPower = 11.0f;
    gains.hotWaterPower = 1.6f;
    gains.lightingShare = 100.0f;
    gains.equipmentShare = 100.0f;
    gains.hotWaterShare = 0.0f;
    gains.personGain = 1.5f;
    return gains;
}

// The building category's values of the document's project, with the dwellings' lighting and
// equipment; the fixed values without a project.
CNormInternalGains CategoryGains(const IElementDocument* document) {
    const auto* project =
        document != nullptr ? dynamic_cast<const CProject*>(document->GetProject()) : nullptr;
    return project != nullptr ? project->GetNormInternalGains(1) : FixedGains();
}

// A value array compared with `oldValue`: with its own values per month every month that equals
// it counts (and takes `newValue`), else January alone decides for all twelve months.
int ChangeMonths(CMonthValues& months, bool perMonth, float oldValue, float newValue, bool replace) {
    if (!perMonth) {
        if (months[0] != oldValue) {
            return 0;
        }
        if (replace) {
            months.fill(newValue);
        }
        return 1;
    }
    int count = 0;
    for (float& value : months) {
        if (value == oldValue) {
            ++count;
            value = replace ? newValue : value;
        }
    }
    return count;
}

// Schedules equal to the period from `oldOn` to `oldOff`, refilled from `newOn` to `newOff`.
int ChangeSchedules(CMonthSchedules& schedules, bool perMonth, std::array<float, 4> hours, bool replace) {
    const std::size_t months = perMonth ? schedules.size() : 1;
    int count = 0;
    for (std::size_t m = 0; m < months; ++m) {
        if (ScheduleMatchesPeriod(schedules[m].day, hours[0], hours[2]) == 0) {
            continue;
        }
        ++count;
        if (replace) {
            FillSchedule(schedules[m].day, hours[1], hours[3]);
        }
    }
    return count;
}

// The year's mean of f(month) for the zone: A / 12 × the sum over the months, or January's × A.
template <class Value> float YearMean(bool perMonth, float area, Value value) {
    if (!perMonth) {
        return value(0) * area;
    }
    float sum = 0.0f;
    for (std::size_t m = 0; m < 12; ++m) {
        sum += value(m);
    }
    return area / 12.0f * sum;
}

} // namespace

const CRuntimeClass CIntGain::runtimeClass{"CIntGain", 1, &CInputPage::runtimeClass, &CreateObject<CIntGain>};

CIntGain::CIntGain() : CIntGain(nullptr, nullptr) {}

CIntGain::CIntGain(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::IntGain) {
    TakeCategoryValues(CategoryGains(document));
}

CIntGain& CIntGain::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CIntGain>(document, &parent), afterId);
}

// Every month gets the category's values in operating time (lighting and equipment keep their
// share in all three periods) and nothing outside it; all parts present.
void CIntGain::TakeCategoryValues(const CNormInternalGains& gains) {
    struct CLoad {
        const CScheduledPart& part;
        float power; // [W/m²]
        float share; // [%]
    };
    const std::array<CLoad, 2> loads{{{kLightingPart, gains.lightingPower, gains.lightingShare},
                                      {kEquipmentPart, gains.equipmentPower, gains.equipmentShare}}};
    for (std::size_t m = 0; m < 12; ++m) {
        for (const CLoad& load : loads) {
            for (std::size_t period = 0; period < GainPeriod::kCount; ++period) {
                (values.*load.part.value[period])[m] = period == GainPeriod::kOn ? load.power : 0.0f;
                (values.*load.part.share[period])[m] = load.share;
            }
            (values.*load.part.schedule)[m].day = gains.gainsSchedule;
        }
        values.tapWaterOn[m] = gains.hotWaterPower;
        values.tapWaterOff[m] = 0.0f;
        values.tapWaterShareOn[m] = values.tapWaterShareOff[m] = gains.hotWaterShare;
        values.vapourOn[m] = values.vapourOff[m] = 0.0f;
        values.personsOn[m] = gains.personGain;
        values.personsOff[m] = values.personsHoliday[m] = 0.0f;
        values.personsSchedule[m].day = gains.personsSchedule;
    }
    values.used.fill(1);
}

void CIntGain::SetAllMonths(float lightingPower, float equipmentPower, float personGain) {
    values.lightingOn.fill(lightingPower);
    values.equipmentOn.fill(equipmentPower);
    values.personsOn.fill(personGain);
}

void CIntGain::SetStandardValues() {
    CInputPage::SetStandardValues();
    TakeCategoryValues(CategoryGains(GetDocument()));
    values.perMonth.fill(0);
}

int CIntGain::Validate(CErrorList& errors, int) {
    constexpr int kWarning = 1;
    int added = 0;
    if (GetNameText().empty()) {
        added |= AddValidationMessage(errors, IntGainMessage::kNoName.id, kWarning);
    }
    if (std::all_of(values.used.begin(), values.used.end(), [](int used) { return used == 0; })) {
        added |= AddValidationMessage(errors, IntGainMessage::kNoParts.id, kWarning);
    }
    return added;
}

CInputPage* CIntGain::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = newParent != nullptr || noDefaultParent != 0 ? newParent : GetParent();
    if (parent == nullptr) {
        return nullptr;
    }
    CIntGain& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyInputsTo(copy);
    return &copy;
}

CInputPage* CIntGain::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CIntGain& copy = Create(newDocument, *newParent, afterId);
    CopyInputsTo(copy);
    return &copy;
}

// The 97th schedule entries are no part of the day and stay the copy's own.
void CIntGain::CopyInputsTo(CIntGain& copy) const {
    CopyNameAndComment(copy);
    CIntGainValues copied = values;
    for (const CScheduleField schedule : kScheduleFields) {
        for (std::size_t m = 0; m < 12; ++m) {
            (copied.*schedule)[m].extra = (copy.values.*schedule)[m].extra;
        }
    }
    copy.values = copied;
}

void CIntGain::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CIntGain*>(&copy);
    if (source == nullptr) {
        return;
    }
    keptValues.Keep(values);
    values = source->values;
}

void CIntGain::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (const std::optional<CIntGainValues> own = keptValues.Restore()) {
        values = *own;
    }
}

int CIntGain::CountValue(int kind, int selector, CDatabaseItem*, CDatabaseItem*, float oldValue,
                         float newValue, float oldValue2, float newValue2) {
    return ChangeValue(kind, selector, oldValue, newValue, oldValue2, newValue2, false);
}

int CIntGain::ReplaceValue(int kind, int selector, CDatabaseItem*, CDatabaseItem*, float oldValue,
                           float newValue, float oldValue2, float newValue2) {
    return ChangeValue(kind, selector, oldValue, newValue, oldValue2, newValue2, true);
}

// Values are compared for exact equality, as the dialog passes them.
int CIntGain::ChangeValue(int kind, int selector, float oldValue, float newValue, float oldValue2,
                          float newValue2, bool replace) {
    if (kind != kInternalGainsKind) {
        return 0;
    }
    for (const CValueChange& change : kValueChanges) {
        if (change.selector != selector) {
            continue;
        }
        int count = 0;
        for (const CMonthField field : change.fields) {
            if (field != nullptr) {
                const bool perMonth = values.perMonth[static_cast<std::size_t>(change.part)] != 0;
                count += ChangeMonths(values.*field, perMonth, oldValue, newValue, replace);
            }
        }
        return count;
    }
    for (const CScheduleChange& change : kScheduleChanges) {
        if (change.selector == selector) {
            const bool perMonth = values.perMonth[static_cast<std::size_t>(change.part)] != 0;
            return ChangeSchedules(values.*change.schedule, perMonth,
                                   {oldValue, newValue, oldValue2, newValue2}, replace);
        }
    }
    return 0;
}

void CIntGain::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours, int) {
    const CZone* zone = ZoneOf(*this);
    const float area = zone != nullptr ? zone->GetFloorArea() : 0.0f;
    for (const CKeyFigurePart& entry : kKeyFigureParts) {
        if (!IsUsed(values, entry.part)) {
            continue;
        }
        const bool perMonth = values.perMonth[static_cast<std::size_t>(entry.part)] != 0;
        const CMonthValues& value = values.*entry.value;
        AddFigure(keyFigures, entry.valueRow,
                  YearMean(perMonth, area, [&](std::size_t m) { return value[m]; }));
        if (entry.share != nullptr) {
            const CMonthValues& share = values.*entry.share;
            AddFigure(keyFigures, entry.gainRow,
                      YearMean(perMonth, area, [&](std::size_t m) { return value[m] * share[m] / 100.0f; }));
        }
        if (entry.schedule != nullptr) {
            MarkOperatingHours(operatingHours, entry.scheduleIndex, (values.*entry.schedule)[0].day);
        }
    }
}
