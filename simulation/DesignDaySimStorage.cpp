// simulation/DesignDaySimStorage.cpp: what the design days do alike with values from the project
// document and from clipboard text: they are made safe to run.
#include "simulation/DesignDaySim.h"

#include "model/TextLineReader.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

// A run of no days would have no steps, and a day outside the year no sun path.
void CDesignDaySim::ClampLoadedValues() {
    numberOfDays = std::clamp(numberOfDays, 1, kMaxDays);
    dayOfYear = std::clamp(dayOfYear, 0, kLastDayOfYear);
    dayType = ClampFlag(dayType);
    climateType = ClampFlag(climateType);
    noPowerLimit = ClampFlag(noPowerLimit);
}

void CDesignDaySim::TakeTextTime(int hour, int minute) {
    SetMaxTemperatureTime(std::clamp(hour, 0, 24), std::clamp(minute, 0, 59));
}

float CDesignDaySim::ReadFiniteFloat(CArchive& ar) {
    float value = 0.0f;
    ar >> value;
    if (!std::isfinite(value)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a design-day value is no number");
    }
    return value;
}

void CDesignDaySim::AppendLines(std::string& text, std::initializer_list<int> values) {
    for (const int value : values) {
        text += FormatString("%d\n", value);
    }
}

void CDesignDaySim::AppendLines(std::string& text, std::initializer_list<float> values) {
    for (const float value : values) {
        text += FormatString("%.2f\n", static_cast<double>(value));
    }
}

void CDesignDaySim::ReadLines(CTextLineReader& reader, std::span<int> values) {
    for (int& value : values) {
        value = reader.Int();
    }
}

void CDesignDaySim::ReadLines(CTextLineReader& reader, std::span<float> values) {
    for (float& value : values) {
        value = reader.Float();
    }
}

// A month outside the year is held in it; the rest is made safe after the whole load.
void CDesignDaySim::SerializeDayHead(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(dayOfYear) << static_cast<std::int32_t>(month)
           << static_cast<std::int32_t>(numberOfDays) << static_cast<std::int32_t>(dayType);
        return;
    }
    dayOfYear = ar.ReadInt();
    month = std::clamp(ar.ReadInt(), 0, 11);
    numberOfDays = ar.ReadInt();
    dayType = ar.ReadInt();
}
