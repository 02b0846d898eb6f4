// reference/ClimateDimSummerDay.cpp: the summer design day's curves, comparison and stored form.
#include "reference/ClimateDimSummerDay.h"

#include "reference/DesignTemperatureCurve.h"
#include "reference/EmbeddedRecords.h"

// Computes a set's day curve from its maximum, minimum and time of maximum, and compares and
// stores the summer day. The day handles its shared values itself and passes the rest to the same
// methods of n50 and n20. A set of 25 and 15 °C gives a mean of 20 and an amplitude of 5, so the
// curve runs between the two entered values.
float CSummerTemperatureSet::GetTemperatureAt(float clockHour) const {
    return CosineDayTemperature(GetMeanTemperature(), (maxTemperature - minTemperature) / 2.0f, clockHour,
                                ClockHourOf(maxTime));
}

bool CSummerTemperatureSet::IsDifferent(const CSummerTemperatureSet& other) const {
    return humidityRatio != other.humidityRatio || maxTemperature != other.maxTemperature ||
           minTemperature != other.minTemperature || IsOtherTimeOfDay(maxTime, other.maxTime);
}

// The same lines serve loading and storing, so their order is the file format.
void CSummerTemperatureSet::Serialize(CArchive& ar) {
    SerializeField(ar, maxTemperature);
    SerializeField(ar, minTemperature);
    SerializeTime(ar, maxTime);
    SerializeField(ar, humidityRatio);
}

const CRuntimeClass CClimateDimSummerDay::runtimeClass{"CClimateDimSummerDay", 1, &CObject::runtimeClass,
                                                       &CreateObject<CClimateDimSummerDay>};

// The braces follow member order, not stored order: n50 starts with 10 g/kg, maximum 25 °C,
// minimum 15 °C, at 14:30.
CClimateDimSummerDay::CClimateDimSummerDay()
    : n50{10.0f, 25.0f, 15.0f, CTime::FromLocal(1999, 6, 15, 14, 30, 0)}, n20{10.5f, 27.0f, 17.0f,
                                                                              CTime::FromLocal(1999, 6, 15,
                                                                                               14, 30, 0)} {}

void CClimateDimSummerDay::Serialize(CArchive& ar) {
    SerializeField(ar, co2);
    SerializeField(ar, albedo);
    SerializeField(ar, transmissivity);
    SerializeField(ar, windSpeed);
    n50.Serialize(ar);
    n20.Serialize(ar);
}

bool CClimateDimSummerDay::IsDifferent(const CClimateDimSummerDay& other) const {
    return co2 != other.co2 || transmissivity != other.transmissivity || albedo != other.albedo ||
           windSpeed != other.windSpeed || n50.IsDifferent(other.n50) || n20.IsDifferent(other.n20);
}
