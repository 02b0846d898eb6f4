// envelope/CondensationWarning.cpp: a window's condensation record of a design winter day.
#include "envelope/CondensationWarning.h"

#include "model/ZoneRun.h"

namespace {

constexpr float kQuarterHour = 0.25f; // [h]

} // namespace

// Run-time class only: the record is never stored, so nothing can create it from an archive.
const CRuntimeClass CCondensationWarning::runtimeClass{"CCondensationWarning", 1, &CObject::runtimeClass,
                                                       nullptr};

CCondensationWarning::CCondensationWarning(const CWindow* owner, const IZoneRun& run, float paneTemp,
                                           float dewPoint)
    : owner(owner) {
    TakeWorst(run, paneTemp, dewPoint);
}

void CCondensationWarning::Update(const IZoneRun& run, float newPaneTemp, float newDewPoint) {
    duration += kQuarterHour;
    if (newDewPoint - newPaneTemp > dewPoint - paneTemp) {
        TakeWorst(run, newPaneTemp, newDewPoint);
    }
}

void CCondensationWarning::TakeWorst(const IZoneRun& run, float newPaneTemp, float newDewPoint) {
    paneTemp = newPaneTemp;
    dewPoint = newDewPoint;
    quarter = run.GetQuarterIndex();
    day = run.GetDay();
}
