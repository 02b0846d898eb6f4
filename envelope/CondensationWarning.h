// envelope/CondensationWarning.h: a window's condensation on a design winter day, kept by its zone.
#pragma once

#include "platform/Object.h"

class CWindow;
class IZoneRun;

// One window whose inner pane was colder than the room's dew point: how long, and the quarter
// hour with the largest excess of dew point over pane temperature. Lives in the zone's
// condensation list for the length of a run; it is never stored.
class CCondensationWarning : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The first condensing quarter hour of `owner`, pane and dew point in °C.
    CCondensationWarning(const CWindow* owner, const IZoneRun& run, float paneTemp, float dewPoint);
    // One more condensing quarter hour; a larger excess becomes the worst.
    void Update(const IZoneRun& run, float paneTemp, float dewPoint);

    const CWindow* GetOwner() const { return owner; }
    float GetDuration() const { return duration; } // [h]
    float GetPaneTemp() const { return paneTemp; } // of the worst quarter hour [°C]
    float GetDewPoint() const { return dewPoint; } // of the worst quarter hour [°C]
    int GetQuarter() const { return quarter; }     // 0–95
    int GetDay() const { return day; }             // the run's day counter

private:
    void TakeWorst(const IZoneRun& run, float newPaneTemp, float newDewPoint);

    const CWindow* owner; // link: the window, not owned
    float duration = 0.25f;
    float paneTemp = 0;
    float dewPoint = 0;
    int quarter = 0;
    int day = 0;
};
