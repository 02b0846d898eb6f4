// reference/DesignTemperatureCurve.h: the cosine day curve of outdoor temperature of the design days.
#pragma once

#include "platform/Time.h"

// Clock time of a stored time of day: local hour + minute / 60 [h]. The date carries no meaning.
float ClockHourOf(CTime time);

// mean + amplitude · cos((t − tmax) · π / 12) [°C], with π = 3.1415927: the temperature at clock
// time `clockHour` of a day whose maximum falls at `maxHour`.
float CosineDayTemperature(float mean, float amplitude, float clockHour, float maxHour);

// True when the two times show another hour or minute of the day.
bool IsOtherTimeOfDay(CTime a, CTime b);
