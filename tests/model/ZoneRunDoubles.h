// Test doubles for the zone's runs: a run whose settings are plain members, and children that
// stand in for the envelope, ventilation, heating, cooling, gains, occupants, windows and zone
// connections by adding what those classes add to the zone. Header only: the benchmark uses them.
#pragma once

#include "model/ElementType.h"
#include "model/Expert.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "results/Graph.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zone_run {

inline constexpr float kAirHeatCapacity = 0.33f; // [Wh/(m³K)]

// A run of any kind with one day of climate; `quarterHour`, `month` and `day` are moved by the test.
class CTestZoneRun : public IZoneRun {
public:
    CTestZoneRun() { CExpert().CopyToRun(expert); }

    CRunClimateBlock& GetClimateBlock() override { return climate; }
    RunKind GetRunKind() const override { return kind; }
    int GetDay() const override { return day; }
    int GetYearDay() const override { return yearDay; }
    int GetNumberOfDays() const override { return numberOfDays; }
    int GetDayType() const override { return dayType; }
    float GetMetabolism() const override { return metabolism; }
    float GetClothing() const override { return clothing; }
    const CRunExpertValues& GetExpertValues() const override { return expert; }
    int IsPowerLimited() const override { return powerLimited; }
    int IsWithoutSun() const override { return withoutSun; }
    int UsesConstantInternalGains() const override { return constantGains; }
    float GetConstantInternalGain() const override { return constantGain; }
    int IsDaylightSaving(int m) const override { return daylightSaving && m >= 3 && m <= 9 ? 1 : 0; }
    int IsLightingPowerGiven() const override { return lightingGiven; }
    float GetLightingPower() const override { return lightingPower; }
    int GetOptionFlag() const override { return optionFlag; }
    CBuildingDayProfiles* GetBuildingDayProfiles() override { return &buildingProfiles; }

    // The same outdoor air all day: temperature [°C], CO2 [ppm], humidity ratio [g/kg].
    void SetConstantClimate(float temperature, float co2 = 400.0f, float humidityRatio = 5.0f) {
        climate.outdoorTemp.fill(temperature);
        climate.outdoorHumidityRatio.fill(humidityRatio);
        climate.outdoorCO2 = co2;
    }

    CRunClimateBlock climate;
    CRunExpertValues expert;
    using IZoneRun::month;
    using IZoneRun::quarterHour;
    RunKind kind = RunKind::WinterDay;
    int day = 0;
    int yearDay = 0;
    int numberOfDays = 1;
    int dayType = 0;
    float metabolism = 1.0f;
    float clothing = 1.0f;
    int powerLimited = 1;
    int withoutSun = 0;
    int constantGains = 0;
    float constantGain = 0.0f;
    bool daylightSaving = false; // April to October, as the year run
    int lightingGiven = 0;
    float lightingPower = 0.0f;
    int optionFlag = 0;
    CBuildingDayProfiles buildingProfiles;
};

// A child of a zone that does the same in every kind of run. Its run initialisation does what
// its month start does, for the run's month: no run calls StartMonth for the month it starts in.
class CChildDouble : public CInputPage {
public:
    explicit CChildDouble(int type) : CInputPage(nullptr, nullptr, type) {}
    void InitSummerRun(IZoneRun& run) override { Prepare(run); }
    void InitWinterRun(IZoneRun& run) override { Prepare(run); }
    void InitYearRun(IZoneRun& run, int) override { Prepare(run); }
    void StartMonth(IZoneRun& run) override { BeginMonth(run); }
    void StepSummer(IZoneRun& run) override { Step(run); }
    void StepWinter(IZoneRun& run) override { Step(run); }
    void StepYear(IZoneRun& run) override { Step(run); }

protected:
    CZone& Zone() const { return dynamic_cast<CZone&>(*GetParent()); }
    static std::size_t Quarter(const IZoneRun& run) {
        return static_cast<std::size_t>(run.GetQuarterIndex());
    }
    virtual void Prepare(IZoneRun& run) { BeginMonth(run); }
    virtual void BeginMonth(IZoneRun&) {}
    virtual void Step(IZoneRun&) {}
};

// A construction: its inner surface, its layer's conductance to the outdoor air and heat
// capacity, and the windows and doors in it.
class CEnvelopeDouble : public CChildDouble, public IBuildingBody {
public:
    CEnvelopeDouble() : CChildDouble(ElementType::Wall) {}
    float area = 40.0f;              // [m²]
    float surfaceCoefficient = 2.5f; // [W/(m²K)]
    float uValue = 0.25f;            // layer to outdoor air [W/(m²K)]
    float heatCapacity = 30.0f;      // [Wh/(m²K)]
    float windowConductance = 0.0f;  // [W/K]
    float doorConductance = 0.0f;    // [W/K]
    float solarGain = 0.0f;          // in every step [W]

    int IsBuildingBody() override { return 1; }
    float GetTotalHeatCapacity() const override { return heatCapacity * area; }

protected:
    void Prepare(IZoneRun&) override {
        CZoneNetwork& n = Zone().GetNetwork();
        n.hAirSurface += surfaceCoefficient * area;
        n.hMassOutdoor += uValue * area;
        n.capacitySum += heatCapacity * area;
        n.capacitySquareSum += heatCapacity * heatCapacity * area;
        n.windowConductance += windowConductance;
        n.doorConductance += doorConductance;
    }
    void Step(IZoneRun& run) override { Zone().GetStepArrays().solarGain[Quarter(run)] += solarGain; }
};

// A pump of `power` [W] that runs all year: its energy into the pumps of every month and the year.
inline void AddPumpEnergy(CZoneEnergyRecords& records, float power) {
    for (std::size_t m = 0; m < 12; ++m) {
        const float energy = power * 24.0f * static_cast<float>(kMonthLengths[m]) / 1000.0f;
        records.monthly[m][EnergyPurpose::kPumps] += energy;
        records.annual[EnergyPurpose::kPumps] += energy;
        records.monthlyPumpPower[m] += power;
    }
}

// Heating with one set point for operating days and one for other days.
class CHeatingDouble : public CChildDouble, public IZoneHeating {
public:
    CHeatingDouble() : CChildDouble(ElementType::Heating) {}
    float setPoint = 21.0f;    // [°C]
    float setPointOff = 21.0f; // [°C]
    float daySetPoint = 20.0f; // [°C]
    float pumpPower = 0.0f;    // all year [W]
    float capacity = 1e6f;     // [W]
    float share = 1.0f;        // convective share [-]
    int deliveries = 0;

    float DeliverPower(IZoneRun& run, float power) override {
        ++deliveries;
        const float delivered = run.IsPowerLimited() != 0 ? std::min(power, capacity) : power;
        CZoneStepTerms& terms = Zone().GetStepTerms();
        terms.convectiveGains += share * delivered;
        terms.radiantGains += (1.0f - share) * delivered;
        return delivered;
    }
    float GetConvectiveShare() const override { return share; }
    float GetSetPointOn() const override { return setPoint; }
    float GetDaySetPoint() const override { return daySetPoint; }
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override { AddPumpEnergy(records, pumpPower); }

protected:
    void BeginMonth(IZoneRun&) override {
        Zone().SetHeatingElement(this);
        Zone().GetSetPoints().heating.fill(setPoint);
        Zone().GetSetPoints().heatingOff = setPointOff;
    }
};

// Local cooling with one set point.
class CCoolingDouble : public CChildDouble, public IZoneCooling {
public:
    CCoolingDouble() : CChildDouble(ElementType::Cooling) {}
    float setPoint = 24.0f; // [°C]
    float pumpPower = 0.0f; // all year [W]
    float capacity = 1e6f;  // [W]
    float share = 1.0f;     // convective share [-]
    int operative = 0;      // 1: controls the operative temperature
    int deliveries = 0;

    float DeliverPower(IZoneRun& run, float demand) override {
        ++deliveries;
        const float removed = run.IsPowerLimited() != 0 ? std::min(demand, capacity) : demand;
        CZoneStepTerms& terms = Zone().GetStepTerms();
        terms.convectiveGains -= share * removed;
        terms.radiantGains -= (1.0f - share) * removed;
        return removed;
    }
    float GetConvectiveShare() const override { return share; }
    int IsOperativeControl() const override { return operative; }
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override { AddPumpEnergy(records, pumpPower); }

protected:
    void BeginMonth(IZoneRun&) override {
        Zone().SetCoolingElement(this);
        Zone().GetSetPoints().cooling.fill(setPoint);
        Zone().GetSetPoints().coolingOff = setPoint;
    }
};

// Constant-air-volume ventilation: balanced or not, its supply at a fixed temperature (the extract
// air leaves at the room's; a surplus goes through the envelope), with the
// run flags, year sums and heat-loss coefficients the zone asks for, and an extract-air heat pump
// that covers up to `heatPumpCapacity` of the demands in the order room heating, coil, tap water.
class CVentilationDouble : public CChildDouble, public IZoneVentilationRun {
public:
    explicit CVentilationDouble(int type = ElementType::Cav) : CChildDouble(type) {}
    float supply = 0.0f;          // [m³/h]
    float extract = 0.0f;         // [m³/h]
    float supplyTemp = 20.0f;     // [°C]
    float supplyHumidity = 0.0f;  // of the supply air [g/kg]
    int nightCoolingQuarter = -1; // the quarter hour of every day in which it cools by night
    int coil = 0;
    int heatingCoil = 0;
    int coolingCoil = 0;
    int preheat = 0;
    int heatPump = 0;
    float coilPower = 0.0f;        // heating coil, in every quarter hour [W]
    float coolingCoilPower = 0.0f; // in every quarter hour [W]
    float preheatPower = 0.0f;     // [W]
    float fanPower = 0.0f;         // [W]
    float heatRecovery = 0.0f;     // [W]
    float uncoveredHeating = 0.0f; // [W]
    int idleMonth = -1;            // the month in which it supplies no air
    float pumpPower = 0.0f;        // all year [W]
    int accumulatedDays = 0;
    CVentilationDayArrays arrays;
    float heatPumpCapacity = 0.0f; // [W]
    float supplyYear = 0.0f;       // [m³/h summed over the year's steps]
    float extractYear = 0.0f;
    float heatLossCoefficient = 0.0f;   // at recovery factor 1 or efficiency 100 % [W/K]
    std::array<float, 3> demandsSeen{}; // tap water, room heating, coil at the last coverage [W]
    mutable float recoveryFactorSeen = -1.0f;

    int HasCoil() const override { return coil; }
    int HasHeatingCoilInUse() const override { return heatingCoil; }
    int HasCoolingCoilInUse() const override { return coolingCoil; }
    int HasPreheatCoil() const override { return preheat; }
    int HasExtractHeatPump() const override { return heatPump; }
    float GetHeatingCoilPower(int) const override { return coilPower; }
    void CoverByExtractHeatPump(IZoneRun&, float& tapWater, float& roomHeating, float& heatingCoil) override {
        demandsSeen = {tapWater, roomHeating, heatingCoil};
        float left = heatPumpCapacity;
        for (float* demand : {&roomHeating, &heatingCoil, &tapWater}) {
            const float covered = std::min(*demand, left);
            *demand -= covered;
            left -= covered;
        }
    }
    float GetSupplyFlowYear() const override { return supplyYear; }
    float GetExtractFlowYear() const override { return extractYear; }
    float GetMeanHeatLossCoefficient(float recoveryFactor) const override {
        recoveryFactorSeen = recoveryFactor;
        return heatLossCoefficient * recoveryFactor;
    }
    float GetMeanHeatLossCoefficientAt(float efficiency) const override {
        return heatLossCoefficient * efficiency / 100.0f;
    }
    int HasSupplyAirInMonth(int month) const override { return month != idleMonth ? 1 : 0; }
    const CVentilationDayArrays& GetDayArrays() const override { return arrays; }
    void AccumulateDay(IZoneRun&) override { ++accumulatedDays; }
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override { AddPumpEnergy(records, pumpPower); }

protected:
    void Prepare(IZoneRun&) override { Zone().RegisterVentilation(*this); }
    void Step(IZoneRun& run) override {
        CZoneStepTerms& terms = Zone().GetStepTerms();
        terms.supplyFlow += supply;
        terms.extractFlow += extract;
        terms.ventilationConductance += extract * kAirHeatCapacity;
        terms.ventilationHeatFlow += supply * kAirHeatCapacity * supplyTemp;
        terms.moistureSupply += supply * supplyHumidity;
        if (run.GetQuarterIndex() == nightCoolingQuarter) {
            terms.nightCooling = 1;
        }
        const std::size_t q = Quarter(run);
        arrays.heatingCoil[q] = coilPower;
        arrays.coolingCoil[q] = coolingCoilPower;
        arrays.preheatCoil[q] = preheatPower;
        arrays.heatRecovery[q] = heatRecovery;
        arrays.fanPower[q] = fanPower;
        arrays.uncoveredHeating[q] = uncoveredHeating;
        arrays.supplyTemp[q] = supplyTemp;
        arrays.supplyFlow[q] = supply;
        arrays.extractFlow[q] = extract;
    }
};

// Variable-air-volume ventilation that registers for every step and, when the air at the end of
// the step is above `limit`, adds `boost` of balanced air at its supply temperature.
class CVavDouble : public CVentilationDouble, public IZoneVav {
public:
    CVavDouble() : CVentilationDouble(ElementType::Vav) {}
    float limit = 1000.0f; // [°C]
    float boost = 0.0f;    // [m³/h]
    float airTempSeen = 0.0f;
    float co2Seen = 0.0f;
    int histogramSteps = 0;

    int CalcTimeStep(IZoneRun&, float airTemp, float co2) override {
        airTempSeen = airTemp;
        co2Seen = co2;
        if (!(airTemp > limit)) {
            return 0;
        }
        CZoneStepTerms& terms = Zone().GetStepTerms();
        terms.supplyFlow += boost;
        terms.extractFlow += boost;
        terms.ventilationConductance += boost * kAirHeatCapacity;
        terms.ventilationHeatFlow += boost * kAirHeatCapacity * supplyTemp;
        return 1;
    }
    void AddAirFlowToHistogram(IZoneRun&) override { ++histogramSteps; }
    std::unique_ptr<CGraph> CreateAirFlowDurationGraph() override { return std::make_unique<CGraph>(); }

protected:
    void Prepare(IZoneRun& run) override {
        CVentilationDouble::Prepare(run);
        Zone().SetRunVavElement(this);
    }
    void Step(IZoneRun& run) override {
        CVentilationDouble::Step(run);
        Zone().SetVavElement(this);
    }
};

// Internal gains: constant convective and radiant heat and tap water in every step, and
// occupants without an activity or clothing of their own.
class CGainsDouble : public CChildDouble {
public:
    CGainsDouble() : CChildDouble(ElementType::IntGain) {}
    float convective = 0.0f; // [W]
    float radiant = 0.0f;    // [W]
    float tapWater = 0.0f;   // [W]
    float occupants = 0.0f;

protected:
    void BeginMonth(IZoneRun&) override { Zone().GetOccupancy().AddOccupantsWithoutValues(occupants); }
    void Step(IZoneRun& run) override {
        CZone& zone = Zone();
        zone.GetStepTerms().convectiveGains += convective;
        zone.GetStepTerms().radiantGains += radiant;
        zone.GetStepArrays().internalGain[Quarter(run)] += convective + radiant;
        zone.GetStepArrays().gainCategory[Quarter(run)][GainCategory::kTapWaterPower] += tapWater;
    }
};

// Occupants present all day: their CO2, vapour and the comfort sums, no heat.
class CPersonsDouble : public CChildDouble {
public:
    CPersonsDouble() : CChildDouble(ElementType::Persons) {}
    float persons = 2.0f;
    float activity = 1.0f; // [met]
    float clothing = 1.0f; // [clo]
    float vapour = 50.0f;  // per person [g/h]

protected:
    void BeginMonth(IZoneRun&) override {
        CZoneOccupancy& occupancy = Zone().GetOccupancy();
        occupancy.co2Generation.fill(persons * activity * 36000.0f);
        occupancy.moistureGeneration.fill(persons * vapour);
        occupancy.occupied.fill(1);
        occupancy.AddOccupants(persons, activity, clothing);
    }
};

// A window that records the comfort checks and adds a condensation record whenever the dew
// point lies above the mean radiant temperature.
class CWindowDouble : public CChildDouble, public IZoneWindow {
public:
    CWindowDouble() : CChildDouble(ElementType::Window) {}
    int checks = 0;
    CWindowComfortCurves comfortCurves;
    float dewPointSeen = 0.0f;
    float airTempSeen = 0.0f;
    float radiantTempSeen = 0.0f;

    void EvaluateComfort(IZoneRun&, CCondensationList& warnings, float dewPoint, float airTemp,
                         float radiantTemp, int) override {
        ++checks;
        dewPointSeen = dewPoint;
        airTempSeen = airTemp;
        radiantTempSeen = radiantTemp;
        if (dewPoint > radiantTemp) {
            warnings.push_back(std::make_unique<CObject>());
        }
    }
    const CWindowComfortCurves& GetComfortCurves() const override { return comfortCurves; }

protected:
    void Prepare(IZoneRun&) override { Zone().RegisterWindow(*this); }
};

// A zone connection: registers with its zone, brings a constant air flow from the other side,
// and couples the air to the partner zone's air of the last pass.
class CConnectionDouble : public CChildDouble {
public:
    CConnectionDouble() : CChildDouble(ElementType::ZoneConnection) {}
    CZone* partner = nullptr;
    float conductance = 0.0f;   // air to air [W/K]
    float constantFlow = 10.0f; // [m³/h]

protected:
    void Prepare(IZoneRun&) override {
        Zone().RegisterZoneConnection(*this);
        Zone().GetRunSums().infiltrationFromOtherZones += constantFlow;
    }
    void Step(IZoneRun&) override {
        if (partner == nullptr) {
            return;
        }
        CZoneStepTerms& terms = Zone().GetStepTerms();
        terms.transferConductance += conductance;
        terms.airHeatFlows[0] += conductance * partner->GetIterationAirTemp();
    }
};

// Appends a new child double of class T to `zone`.
template <class T, class... Args> T& AddDouble(CZone& zone, Args&&... args) {
    return zone.AddChild(std::make_unique<T>(std::forward<Args>(args)...), -1);
}

// The zone's run initialisation for the run's kind (a year run's without standard values).
inline void InitZoneRun(CZone& zone, CTestZoneRun& run) {
    switch (run.kind) {
    case RunKind::SummerDay:
        zone.InitSummerRun(run);
        break;
    case RunKind::WinterDay:
        zone.InitWinterRun(run);
        break;
    default:
        zone.InitYearRun(run, 0);
        break;
    }
}

// The zone's step of the run's quarter hour for the run's kind.
inline void StepZoneRun(CZone& zone, CTestZoneRun& run) {
    switch (run.kind) {
    case RunKind::SummerDay:
        zone.StepSummer(run);
        break;
    case RunKind::WinterDay:
        zone.StepWinter(run);
        break;
    default:
        zone.StepYear(run);
        break;
    }
}

// Steps `zone` through one day of the run, as the run does, with `step` (StepSummer, StepWinter
// or StepYear). A year day ends with the day accumulation's carry of the state into the next day.
inline void StepDay(CZone& zone, CTestZoneRun& run, void (CZone::*step)(IZoneRun&)) {
    for (int q = 0; q < kSlotsPerDay; ++q) {
        run.quarterHour = q;
        (zone.*step)(run);
    }
    if (step != &CZone::StepYear) {
        return;
    }
    CZoneDayCurves& curves = zone.GetCurves();
    for (CDayCurve* curve : {&curves.airTemp, &curves.surfaceTemp, &curves.massTemp, &curves.operativeTemp,
                             &curves.co2Concentration, &curves.humidityRatio}) {
        (*curve)[0] = (*curve)[kSlotsPerDay];
    }
}

// A design-day run's days: every day with the day counter the run keeps.
inline void StepDesignDays(CZone& zone, CTestZoneRun& run, void (CZone::*step)(IZoneRun&)) {
    for (run.day = 0; run.day < run.numberOfDays; ++run.day) {
        StepDay(zone, run, step);
    }
    run.day = run.numberOfDays - 1;
}

} // namespace zone_run
