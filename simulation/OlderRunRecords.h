// simulation/OlderRunRecords.h: the run settings that the older programs' input files hold, read and
// never written.
#pragma once

#include "platform/Object.h"
#include "platform/Time.h"

#include <cstdint>

class CArchive;

// The part every run record of the older programs starts with; nothing of it is used.
class CSimulation : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Loading reads the record; storing writes nothing.
    void Serialize(CArchive& ar) override;
};

// The settings of one design-day run of an older program. The file holds two: the design
// summer day's first (kind 0), then the design winter day's (kind 1). The design-day runs take
// the fields with getters over; the rest is read to stay aligned with the file.
class CExtremeSim : public CSimulation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kSummerDay = 0;
    static constexpr int kWinterDay = 1;

    // Dynamic creation: the kind of the summer day.
    CExtremeSim() = default;
    explicit CExtremeSim(int kind) : kind(kind) {}

    // Loading reads the record; a record with day records in its list is refused. Storing writes
    // nothing.
    void Serialize(CArchive& ar) override;

    int GetKind() const { return kind; }
    std::int32_t GetDayOfYear() const { return dayOfYear; }
    std::int32_t GetDayCount() const { return dayCount; }
    std::int32_t GetDayType() const { return dayType; }
    float GetTransmissivity() const { return transmissivity; }
    float GetGroundReflection() const { return groundReflection; }
    float GetMeanTemperature() const { return meanTemperature; }
    float GetAmplitude() const { return amplitude; }
    float GetCO2() const { return co2; }
    float GetWindSpeed() const { return windSpeed; }
    CTime GetMaxTemperatureTime() const { return maxTemperatureTime; }

private:
    int kind = kSummerDay; // not stored: the record's place in the file

    // Stored fields that the design-day runs take over
    std::int32_t dayOfYear = 0; // 0-based
    std::int32_t dayCount = 0;  // days simulated
    std::int32_t dayType = 0;   // 0 operating day, 1 holiday
    float transmissivity = 0;   // of the atmosphere [-]
    float groundReflection = 0; // [-]
    float meanTemperature = 0;  // daily mean of the outdoor air [°C]
    float amplitude = 0;        // of the outdoor temperature over the day [K]
    float co2 = 0;              // of the outdoor air [ppm]
    float windSpeed = 0;        // [m/s]
    CTime maxTemperatureTime;   // time of day of the highest temperature
};

// The year run's record; nothing of it is used.
class CYearSim : public CSimulation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
};

// The productivity run's record: the common part and its own values, without the year run's
// part; nothing of it is used.
class CProductivitySim : public CYearSim {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
};

// The custom run's record; nothing of it is used.
class CCustomSim : public CSimulation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
};

// The five run records of an older program's file, in the order it holds them, each read
// without a class tag.
struct COlderRunRecords {
    CExtremeSim summerDay{CExtremeSim::kSummerDay};
    CExtremeSim winterDay{CExtremeSim::kWinterDay};
    CYearSim year;
    CProductivitySim productivity;
    CCustomSim custom;

    // Loading reads the five records; storing writes nothing.
    void Serialize(CArchive& ar);
};
