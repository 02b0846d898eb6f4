// ventilation/VentilationEditing.cpp: the checks and global changes both kinds of ventilation share.
#include "ventilation/Ventilation.h"

#include "model/ValidationMessages.h"

namespace {

constexpr int kError = 0;
constexpr float kWholeDay = 24.0f; // [h]

} // namespace

int CVentilation::ValidateHeatPump(CErrorList& errors) {
    if (HasExtractHeatPump() == 0 || heatPump.efficiency > 1.0f) {
        return 0;
    }
    return AddValidationMessage(errors, VentilationMessage::kHeatPumpCop.id, kError);
}

int CVentilation::AllowsNightCooling(const CDaySchedule& schedule) {
    const float hours = GetScheduleHours(schedule);
    return hours == kWholeDay || hours == 0.0f || schedule.front() != 0 ? 0 : 1;
}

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
