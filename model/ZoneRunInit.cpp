// model/ZoneRunInit.cpp: the zone's run initialisation, month start, normative mode and iteration test.
#include "model/Zone.h"

#include "model/Calendar.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a connected zone may move between passes before the run repeats the step [K].
constexpr float kIterationTolerance = 0.1f;

// Design-day comfort: 1 met is 58 W/m², 1 clo is 0.155 m²K/W.
constexpr float kWattsPerMet = 58.0f;
constexpr float kInsulationPerClo = 0.155f;
constexpr float kStartRadiativeCoefficient = 4.7f; // [W/(m²K)]

constexpr int kDwellingCategories = 2; // categories 0 and 1

// The evaluation run's option, and for the energy label the dwellings, take the dwellings'
// standard lighting and equipment.
int DwellingFlag(const IZoneRun& run, const CProject& project) {
    switch (run.GetRunKind()) {
    case RunKind::Evaluation:
        return run.GetOptionFlag();
    case RunKind::EnergyLabel:
        return project.GetBuildingType() < kDwellingCategories ? 1 : 0;
    case RunKind::SummerDay:
    case RunKind::WinterDay:
    case RunKind::Year:
    case RunKind::PassiveHouse:
    case RunKind::Profitability:
        return 0;
    }
    return 0;
}

// A passive-house run takes the category's second set, with the run's lighting power outside
// dwellings; a run that prescribes the lighting power gives it for every category.
CNormInternalGains NormativeGainsOf(const IZoneRun& run, const CProject& project) {
    const bool passiveHouse = run.GetRunKind() == RunKind::PassiveHouse;
    CNormInternalGains gains = passiveHouse ? project.GetNormInternalGainsAlt()
                                            : project.GetNormInternalGains(DwellingFlag(run, project));
    if (passiveHouse && project.GetBuildingType() >= kDwellingCategories) {
        gains.lightingPower = run.GetLightingPower();
    }
    if (run.IsLightingPowerGiven() != 0) {
        gains.lightingPower = run.GetLightingPower();
    }
    return gains;
}

// The part of `power` [W] that heats the zone (`heatShare` [%]), split by `convectiveShare` [-].
CSplitGain SplitGain(float power, float heatShare, float convectiveShare) {
    return {power * heatShare * convectiveShare / 100.0f,
            power * heatShare * (1.0f - convectiveShare) / 100.0f};
}

} // namespace

void CZone::InitSummerRun(IZoneRun& run) {
    InitDesignRun(run, startTempSummer, &CInputPage::InitSummerRun);
    runFlags.hasCooling = HasChildOfType(ElementType::Cooling);
    runFlags.hasCoolingCoil = AnyVentilation(&IZoneVentilationRun::HasCoolingCoilInUse);
    StartComfort(run);
}

void CZone::InitWinterRun(IZoneRun& run) {
    InitDesignRun(run, startTempWinter, &CInputPage::InitWinterRun);
    runFlags.hasHeating = HasChildOfType(ElementType::Heating);
    runFlags.hasHeatingCoil = AnyVentilation(&IZoneVentilationRun::HasHeatingCoilInUse);
    runFlags.hasPreheatCoil = AnyVentilation(&IZoneVentilationRun::HasPreheatCoil);
    StartComfort(run);
}

// A design day starts from the zone's own start temperature; its records start from the
// heating's set point when there is heating. It has no year of its own, so no figure of its
// report reads the sums of a year run that went before (the frost protection's share of the
// heat recovery).
void CZone::InitDesignRun(IZoneRun& run, float start, void (CInputPage::*childInit)(IZoneRun&)) {
    ClearYearResults();
    ClearRunState();
    UseOwnMasks();
    const IZoneHeating* element = FirstHeatingChild();
    referenceSetPoint = element != nullptr ? element->GetSetPointOn() : start;
    for (const auto& child : GetChildren()) {
        (child.get()->*childInit)(run);
    }
    CompleteRunInit(run, start);
}

// Normative mode is decided before the start temperature and the children's initialisation,
// which both read it and the effective masks; the category's values of the month follow the
// children's, as at every month start.
void CZone::InitYearRun(IZoneRun& run, int normative) {
    ClearYearResults();
    ClearRunState();
    if (normative != 0) {
        InitNormativeYear();
    } else {
        UseOwnMasks();
    }
    const float start = YearStartTemperature(normative);
    for (const auto& child : GetChildren()) {
        child->InitYearRun(run, normative);
    }
    if (normativeMode != 0) {
        SetNormativeMonth(run);
    }
    CompleteRunInit(run, start);
    StartMonthRecords(0, referenceSetPoint, referenceSetPoint);
    runFlags.hasCooling = HasChildOfType(ElementType::Cooling);
    runFlags.hasHeating = HasChildOfType(ElementType::Heating);
    runFlags.hasHeatingCoil = AnyVentilation(&IZoneVentilationRun::HasHeatingCoilInUse);
    runFlags.hasCoolingCoil = AnyVentilation(&IZoneVentilationRun::HasCoolingCoilInUse);
    runFlags.hasExtractHeatPump = AnyVentilation(&IZoneVentilationRun::HasExtractHeatPump);
    runFlags.hasPreheatCoil = AnyVentilation(&IZoneVentilationRun::HasPreheatCoil);
    KeepHourlySeries(run);
}

// Every list, link and flag is rebuilt by the children and the run's preparation, so nothing of an
// earlier run accumulates or stays set.
void CZone::ClearRunState() {
    runFlags = {};
    network = {};
    network.hMassOutdoor = GetThermalBridgeConductance();
    occupancy = {};
    heating = nullptr;
    cooling = nullptr;
    vav = nullptr;
    runVav = nullptr;
    ventilationList.clear();
    windowList.clear();
    zoneConnectionList.clear();
    constructionList.clear();
    sunlitSurfaces.clear();
    condensationWarnings.clear();
    runSums = {};
    runFlags.hasHeatingElement = HasChildOfType(ElementType::Heating);
    runFlags.hasZoneConnection = HasChildOfType(ElementType::ZoneConnection);
    airVelocity = GetExpert().GetComfortParameter(0);
}

void CZone::RegisterSunlitSurface(const IZoneSunlitSurface& surface) {
    const auto registered = [&surface](const CSunlitSurfaceSum& entry) { return entry.surface == &surface; };
    if (std::ranges::none_of(sunlitSurfaces, registered)) {
        sunlitSurfaces.push_back({&surface, 0.0f});
    }
}

void CZone::UseOwnMasks() {
    normativeMode = 0;
    effectiveMasks = values.monthMasks;
}

IZoneHeating* CZone::FirstHeatingChild() const {
    for (const auto& child : GetChildren()) {
        if (child->GetType() == ElementType::Heating) {
            if (auto* element = dynamic_cast<IZoneHeating*>(child.get())) {
                return element;
            }
        }
    }
    return nullptr;
}

float CZone::YearStartTemperature(int normative) {
    const IZoneHeating* element = FirstHeatingChild();
    const CProject* project = FindProject();
    if (normative != 0 && project != nullptr) {
        referenceSetPoint = project->GetNormHeatingSetPoint();
        return startTempWinter;
    }
    if (normative == 0 && element != nullptr) {
        referenceSetPoint = element->GetSetPointOn();
        return element->GetDaySetPoint();
    }
    referenceSetPoint = startTempWinter;
    return startTempWinter;
}

// The furniture joins the heat-storing layers, whose effective area (S1² / S2) couples them to
// the surfaces. A zone without heat capacity gets no coupling rather than a division by zero.
void CZone::CompleteRunInit(IZoneRun& run, float start) {
    const float furniture = GetFurnitureHeatCapacity();
    network.capacitySum += furniture * values.floorArea;
    network.capacitySquareSum += furniture * furniture * values.floorArea;
    const float effectiveArea =
        RatioOrZero(network.capacitySum * network.capacitySum, network.capacitySquareSum);
    network.hSurfaceMass = effectiveArea * GetExpert().GetAccLayerConductance();
    network.massCapacity = network.capacitySum;
    TakeStartValues(run, start);
    stepArrays = {};
    lastBegunQuarter = -1;
}

void CZone::TakeStartValues(IZoneRun& run, float start) {
    curves.surfaceTemp[0] = start;
    curves.massTemp[0] = start;
    curves.airTemp[0] = start;
    curves.operativeTemp[0] = start;
    iterationAirTemp = start;
    iterationMassTemp = start;
    const CRunClimateBlock& climate = run.GetClimateBlock();
    curves.co2Concentration[0] = climate.outdoorCO2;
    curves.humidityRatio[0] = climate.outdoorHumidityRatio[0];
    curves.relHumidity[0] = RelativeHumidityOf(curves.humidityRatio[0], start);
    if (run.GetRunKind() == RunKind::WinterDay) {
        curves.dewPoint[0] = DewPointOf(curves.humidityRatio[0]);
    }
    curves.airQualityDissatisfied[0] = 0.0f;
}

// The occupants without values of their own take the run's activity and clothing.
void CZone::StartComfort(IZoneRun& run) {
    const float occupants = occupancy.personsSum;
    const float activity = occupancy.activitySum + occupancy.personsWithoutValues * run.GetMetabolism();
    const float clothing = occupancy.clothingSum + occupancy.personsWithoutValues * run.GetClothing();
    const bool occupied = occupants > 0.0f;
    comfort.activity = kWattsPerMet * (occupied ? activity / occupants : run.GetMetabolism());
    comfort.clothing = kInsulationPerClo * (occupied ? clothing / occupants : run.GetClothing());
    comfort.radiativeCoefficient = kStartRadiativeCoefficient;
    curves.pmv[0] = 0.0f;
    curves.ppd[0] = 0.0f;
    if (occupied) {
        curves.ppd[0] = CalcPmvPpd(run, 1);
    }
}

int CZone::AnyVentilation(int (IZoneVentilationRun::*property)() const) const {
    for (const IZoneVentilationRun* element : ventilationList) {
        if ((element->*property)() != 0) {
            return 1;
        }
    }
    return 0;
}

void CZone::StartMonth(IZoneRun& run) {
    occupancy = {};
    network.groundHeatExtraction = 0.0f;
    for (const auto& child : GetChildren()) {
        child->StartMonth(run);
    }
    if (normativeMode != 0) {
        SetNormativeMonth(run);
    }
}

void CZone::InitNormativeYear() {
    normativeMode = 1;
    const CProject* project = FindProject();
    effectiveMasks = project != nullptr ? project->GetNormMonthMasks() : values.monthMasks;
}

void CZone::SetNormativeMonth(IZoneRun& run) {
    if (const CProject* project = FindProject()) {
        SetNormativeMonth(run, NormativeGainsOf(run, *project));
    }
}

// The category's powers for the zone, split into convective and radiant parts by the expert
// values; the third share the project gives (tap water) heats nothing.
void CZone::SetNormativeMonth(IZoneRun& run, const CNormInternalGains& gains) {
    CZoneNormativeMonth& month = normativeMonth;
    month.lightingPower = gains.lightingPower * values.floorArea;
    month.equipmentPower = gains.equipmentPower * values.floorArea;
    month.tapWaterPower = gains.hotWaterPower * values.floorArea;
    month.operating = gains.gainsSchedule;
    month.occupancy = gains.personsSchedule;
    const CExpert expert = GetExpert();
    const float sP = expert.GetConvectiveShare(2);
    const CSplitGain persons{gains.personGain * sP * values.floorArea,
                             gains.personGain * (1.0f - sP) * values.floorArea};
    FillNormativeCurves(
        run, SplitGain(month.lightingPower, gains.lightingShare, expert.GetConvectiveShare(0)),
        SplitGain(month.equipmentPower, gains.equipmentShare, expert.GetConvectiveShare(1)), persons);
}

std::size_t CZone::ShiftedSlot(const IZoneRun& run, int q) {
    const int shift = run.IsDaylightSaving(run.GetRunMonth()) != 0 ? kDaylightSavingShift : 0;
    return static_cast<std::size_t>((q + shift) % kSlotsPerDay);
}

void CZone::FillNormativeCurves(const IZoneRun& run, CSplitGain lighting, CSplitGain equipment,
                                CSplitGain persons) {
    CZoneNormativeMonth& month = normativeMonth;
    for (std::size_t s = 0; s < kSlotsPerDay; ++s) {
        const std::size_t slot = ShiftedSlot(run, static_cast<int>(s));
        const bool operating = month.operating[slot] != 0;
        const bool occupied = month.occupancy[slot] != 0;
        month.lightingConvective[s] = operating ? lighting.convective : 0.0f;
        month.lightingRadiant[s] = operating ? lighting.radiant : 0.0f;
        month.equipmentConvective[s] = operating ? equipment.convective : 0.0f;
        month.equipmentRadiant[s] = operating ? equipment.radiant : 0.0f;
        month.personsConvective[s] = occupied ? persons.convective : 0.0f;
        month.personsRadiant[s] = occupied ? persons.radiant : 0.0f;
        occupancy.occupied[s] = occupied ? 1 : 0;
    }
}

int CZone::NeedsIteration(IZoneRun& run) const {
    if (runFlags.hasZoneConnection == 0) {
        return 0;
    }
    const auto end = static_cast<std::size_t>(run.GetQuarterIndex() + 1);
    return std::fabs(iterationAirTemp - curves.airTemp[end]) > kIterationTolerance ? 1 : 0;
}

void CZone::SetIterationTemperatures(IZoneRun& run) {
    const auto end = static_cast<std::size_t>(run.GetQuarterIndex() + 1);
    iterationAirTemp = curves.airTemp[end];
    iterationMassTemp = curves.massTemp[end];
}

float CZone::GetThermalBridgeConductance() const {
    if (values.thermalBridgeKind == 0) {
        return values.normThermalBridge * values.floorArea;
    }
    float conductance = 0.0f;
    for (const auto& bridge : thermalBridges) {
        conductance += bridge->GetConductance();
    }
    return conductance;
}

int CZone::IsOffDay(int month, int dayOfMonth) const {
    if (month < 0 || month >= 12 || dayOfMonth < 0 || dayOfMonth >= 32) {
        return 0;
    }
    return (effectiveMasks[static_cast<std::size_t>(month)] >> dayOfMonth) & 1u;
}

int CZone::IsNonOperatingDay(int dayOfYear) const {
    if (dayOfYear < 0 || dayOfYear >= kDaysPerYear) {
        return 0;
    }
    return IsOffDay(MonthNumberOfDay(dayOfYear) - 1, DayOfMonth(dayOfYear) - 1);
}

int CZone::IsNonOperatingNextDay(IZoneRun& run) const {
    if (!IsYearKind(run.GetRunKind())) {
        return run.GetDayType() != 0 ? 1 : 0;
    }
    int month = run.GetRunMonth();
    int day = run.GetDay() + 1;
    if (month >= 0 && month < 12 && day >= kMonthLengths[static_cast<std::size_t>(month)]) {
        day = 0;
        month = (month + 1) % 12;
    }
    return IsOffDay(month, day);
}

CExpert CZone::GetExpert() const {
    return GetDocument() != nullptr ? GetDocument()->GetExpert() : CExpert();
}
