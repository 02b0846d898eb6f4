// Small runs for the climate tests: a year run and a design-day run with settable settings.
#pragma once

#include "reference/ClimateRun.h"
#include "reference/DesignTemperatureCurve.h"

// A year run reduced to its clock and its climate block.
class CTestYearRun : public IYearClimateRun {
public:
    CRunClimateBlock& GetClimateBlock() override { return block; }
    int GetQuarterIndex() const override { return quarterIndex; }
    int GetRunMonth() const override { return runMonth; }
    int GetYearDay() const override { return yearDay; }
    float GetClockHour() const override { return clockHour; }
    void SetYearExtremes(float januaryMin, float julyMax, float julyMaxX) override {
        januaryMinTemp = januaryMin;
        julyMaxTemp = julyMax;
        julyMaxHumidityRatio = julyMaxX;
    }
    bool IsPassiveHouseRun() const override { return passiveHouse; }

    // Moves the run to quarter hour `quarter` of day `day`.
    void SetStep(int day, int quarter) {
        yearDay = day;
        quarterIndex = quarter;
        clockHour = 0.25f * static_cast<float>(quarter);
    }

    CRunClimateBlock block;
    int quarterIndex = 0;
    int runMonth = 0;
    int yearDay = 0;
    float clockHour = 0;
    float januaryMinTemp = 0;
    float julyMaxTemp = 0;
    float julyMaxHumidityRatio = 0;
    bool passiveHouse = false;
};

// A design-day run whose settings are plain members. Its own curve is the summer run's form
// (between minTemp and maxTemp, maximum at maxHour).
class CTestDesignRun : public IDesignDayRun {
public:
    CRunClimateBlock& GetClimateBlock() override { return block; }
    int GetQuarterIndex() const override { return 0; }
    int GetRunMonth() const override { return 0; }
    int GetDesignDayNumber() const override { return designDayNumber; }
    int GetClimateType() const override { return climateType; }
    int GetDimTempType() const override { return dimTempType; }
    float GetTransmissivity() const override { return transmissivity; }
    float GetWaterExtAir() const override { return waterExtAir; }
    float GetGroundReflection() const override { return groundReflection; }
    float GetWind() const override { return wind; }
    float GetCO2() const override { return co2; }
    float GetDesignOutdoorTemp(float t) const override {
        return CosineDayTemperature((maxTemp + minTemp) / 2.0f, (maxTemp - minTemp) / 2.0f, t, maxHour);
    }
    float GetOwnMinTemp() const override { return minTemp; }
    float GetOwnMaxTemp() const override { return maxTemp; }

    CRunClimateBlock block;
    int designDayNumber = 196;
    int climateType = 0;
    int dimTempType = 0;
    float transmissivity = 0.8f;
    float waterExtAir = 8.5f;
    float groundReflection = 0.3f;
    float wind = 3.5f;
    float co2 = 400.0f;
    float minTemp = 12.0f;
    float maxTemp = 28.0f;
    float maxHour = 15.0f;
};
