// reference/ClimateRun.h: what the climate provider and the design days read from and write into a run.
#pragma once

#include <array>

// The run's outdoor climate of the current day, one entry per quarter hour (0–95 are written;
// entry 96 is not), and the climate scalars of the run. Member order as the runs hold them.
struct CRunClimateBlock {
    using DayCurve = std::array<float, 97>;
    DayCurve outdoorTemp{};       // [°C]
    DayCurve solarAltitude{};     // [rad]
    DayCurve solarTime{};         // [h]
    DayCurve solarAzimuth{};      // magnitude from south [rad]
    DayCurve directNormal{};      // [W/m²]
    DayCurve directHorizontal{};  // [W/m²]
    DayCurve diffuseHorizontal{}; // [W/m²]
    DayCurve sinAltitude{};
    DayCurve cosAltitude{};
    DayCurve tanAltitude{};
    DayCurve hourAngle{};            // design days only [rad]
    DayCurve outdoorDewPoint{};      // [°C]
    DayCurve windSpeed{};            // [m/s]
    DayCurve outdoorHumidityRatio{}; // [g/kg]

    float outdoorCO2 = 0;          // written at every month change [ppm]
    float groundAlbedo = 0;        // written at every month change [-]
    float annualMeanTemp = 0;      // written at initialisation [°C]
    float annualTempAmplitude = 0; // written at initialisation [K]
};

// Every run: its climate block and the indices it keeps current before it calls the climate code.
class IClimateRun {
public:
    virtual CRunClimateBlock& GetClimateBlock() = 0;
    virtual int GetQuarterIndex() const = 0; // quarter hour of the day being stepped, 0–95
    virtual int GetRunMonth() const = 0;     // 0–11

protected:
    ~IClimateRun() = default;
};

// A year run (the year simulation and the runs built on it): its clock, and the extremes the
// climate reports to it at initialisation.
class IYearClimateRun : public IClimateRun {
public:
    virtual int GetYearDay() const = 0;     // 0–364
    virtual float GetClockHour() const = 0; // clock time of the step: 0, 0.25 … 23.75 [h]
    // Lowest January temperature, highest July temperature and the humidity ratio of the first
    // July hour that reached it [°C, °C, g/kg].
    virtual void SetYearExtremes(float januaryMinTemp, float julyMaxTemp, float julyMaxHumidityRatio) = 0;
    // True for the passive-house evaluation, which keeps the project's own location in every
    // pass.
    virtual bool IsPassiveHouseRun() const = 0;

protected:
    ~IYearClimateRun() = default;
};

// A design summer or winter day run: the settings the design days read. Values are named by
// the runs' XML keys.
class IDesignDayRun : public IClimateRun {
public:
    virtual int GetDesignDayNumber() const = 0;    // day of the year of the run's date, 1 = 1 January
    virtual int GetClimateType() const = 0;        // climate_type: 0 the location's values, 1 own values
    virtual int GetDimTempType() const = 0;        // dim_temp_type: summer 0 n50 set, else n20; winter 0
    virtual float GetTransmissivity() const = 0;   // transmissivity [-]
    virtual float GetWaterExtAir() const = 0;      // water_ext_air [g/kg]
    virtual float GetGroundReflection() const = 0; // ground_reflection [-]
    virtual float GetWind() const = 0;             // wind [m/s]
    virtual float GetCO2() const = 0;              // co2 [ppm]
    // The run's own temperature curve at clock time `clockHour` [h] (climate_type 1) [°C].
    virtual float GetDesignOutdoorTemp(float clockHour) const = 0;
    // The lowest and highest temperature of the run's own curve: summer min_ext_temp and
    // max_ext_temp, winter mean_ext_temp ∓ amp_ext_temp [°C].
    virtual float GetOwnMinTemp() const = 0;
    virtual float GetOwnMaxTemp() const = 0;

protected:
    ~IDesignDayRun() = default;
};
