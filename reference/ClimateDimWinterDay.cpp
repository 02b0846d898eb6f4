// reference/ClimateDimWinterDay.cpp: the winter design day's curve, comparison and stored form.
#include "reference/ClimateDimWinterDay.h"

#include "reference/DesignTemperatureCurve.h"
#include "reference/EmbeddedRecords.h"

// Stores and compares the winter design day and computes its temperature from a mean, an amplitude
// and the time of maximum. The defaults give -17.5 °C at 13:30 and -22.5 °C twelve hours away.
const CRuntimeClass CClimateDimWinterDay::runtimeClass{"CClimateDimWinterDay", 1, &CObject::runtimeClass,
                                                       &CreateObject<CClimateDimWinterDay>};

CClimateDimWinterDay::CClimateDimWinterDay() : maxTime(CTime::FromLocal(1999, 1, 15, 13, 30, 0)) {}

// One sequence serves both directions and differs from the member order. Moving a line would make
// existing files load values into the wrong members, with no error as long as the types match.
void CClimateDimWinterDay::Serialize(CArchive& ar) {
    SerializeField(ar, co2);
    SerializeField(ar, albedo);
    SerializeField(ar, transmissivity);
    SerializeField(ar, meanTemperature);
    SerializeField(ar, amplitude);
    SerializeTime(ar, maxTime);
    SerializeField(ar, humidityRatio);
    SerializeField(ar, windSpeed);
}

bool CClimateDimWinterDay::IsDifferent(const CClimateDimWinterDay& other) const {
    return co2 != other.co2 || humidityRatio != other.humidityRatio ||
           transmissivity != other.transmissivity || meanTemperature != other.meanTemperature ||
           amplitude != other.amplitude || albedo != other.albedo || windSpeed != other.windSpeed ||
           IsOtherTimeOfDay(maxTime, other.maxTime);
}

float CClimateDimWinterDay::GetTemperatureAt(float clockHour) const {
    return CosineDayTemperature(meanTemperature, amplitude, clockHour, ClockHourOf(maxTime));
}
