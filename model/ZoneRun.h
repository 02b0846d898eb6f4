// model/ZoneRun.h: what the zone and the other elements read of a run in their run hooks.
#pragma once

#include "model/Expert.h"
#include "reference/ClimateRun.h"

#include <array>

// The kinds of run whose behaviour differs for the zone: the design days, the year run and the
// runs built on it.
enum class RunKind { SummerDay, WinterDay, Year, EnergyLabel, Evaluation, PassiveHouse, Profitability };

// True for the year run and every run built on it.
constexpr bool IsYearKind(RunKind kind) {
    return kind != RunKind::SummerDay && kind != RunKind::WinterDay;
}

// In summer time the schedules run this many quarter hours early.
inline constexpr int kDaylightSavingShift = 4;

// The building's powers of the current day that a year run sums its zones' days into [W].
struct CBuildingDayProfiles {
    std::array<float, 96> heating{};
    std::array<float, 96> cooling{};
    std::array<float, 96> heatingCoil{};
    std::array<float, 96> coolingCoil{};
};

// A run as the elements of the tree see it while it initialises and steps them: its position in
// time, the climate of the current day, its settings and the questions elements ask in every
// step. Every run class implements it; the element base's run hooks take it. Queries that do not
// concern a kind of run answer 0 there (the design-day settings in a year run, the year run's
// lighting power in a design day).
class IZoneRun {
public:
    // The same as IClimateRun's, so that one override in a run serves both.
    virtual CRunClimateBlock& GetClimateBlock() = 0;
    // The run's clock, which every element reads several times in every step: kept here and read
    // without a call. A run that also answers IClimateRun answers it from these.
    int GetQuarterIndex() const { return quarterHour; }
    int GetRunMonth() const { return month; }

    virtual RunKind GetRunKind() const = 0;
    // Day counter: the day of the run in a design-day run, the day of the month (0-based) in a
    // year run.
    virtual int GetDay() const = 0;
    // Day of the year 0–364 in a year run (the same as IYearClimateRun's).
    virtual int GetYearDay() const = 0;
    // Number of identical days a design-day run simulates.
    virtual int GetNumberOfDays() const = 0;
    // The design day's kind: 0 an operating day ("driftsdag"), 1 a non-operating day ("helgedag").
    virtual int GetDayType() const = 0;
    // The design day's occupants for the comfort figures: activity [met] and clothing [clo].
    virtual float GetMetabolism() const = 0;
    virtual float GetClothing() const = 0;
    // The expert values copied into the run at its start.
    virtual const CRunExpertValues& GetExpertValues() const = 0;

    // 1 when heating and cooling are limited to their installed capacities.
    virtual int IsPowerLimited() const = 0;
    // 1 when the design winter day leaves the solar radiation out; 0 in every other run.
    virtual int IsWithoutSun() const = 0;
    // 1 when the design winter day holds the internal gains at GetConstantInternalGain.
    virtual int UsesConstantInternalGains() const = 0;
    virtual float GetConstantInternalGain() const = 0; // [W/m²]
    // 1 when the schedules of `month` (0–11) run four quarter hours early for summer time.
    virtual int IsDaylightSaving(int month) const = 0;
    // 1 when the run prescribes the lighting power in place of the zones' own.
    virtual int IsLightingPowerGiven() const = 0;
    virtual float GetLightingPower() const = 0; // [W/m²]
    // The evaluation run's option to take the dwellings' standard lighting and equipment.
    virtual int GetOptionFlag() const = 0;
    // The year run's building profiles of the day; null in a run that keeps none.
    virtual CBuildingDayProfiles* GetBuildingDayProfiles() = 0;
    // 1 when the run writes the hourly text file, so that the zones keep the series only it
    // shows; a run that cannot tell keeps them.
    virtual int WritesHourlyFile() const { return 1; }
    // 1 when the run balances solar panels against the building's electricity, so that the
    // zones keep the hourly series it reads; a run that cannot tell keeps them.
    virtual int BalancesSolarPanels() const { return 1; }

protected:
    ~IZoneRun() = default;

    int quarterHour = 0; // of the day being stepped, 0–95 (96 only at the end of a day)
    int month = 0;       // 0–11
};
