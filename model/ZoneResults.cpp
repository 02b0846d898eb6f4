// model/ZoneResults.cpp: the zone's accumulation of a year run: daily, monthly and annual sums, temperature
// records and hours, hourly series, and the power classes of the load-duration curves.
#include "model/Zone.h"

#include "model/ReportQueries.h"
#include "model/ZoneRun.h"

#include <algorithm>

namespace {

constexpr float kWattQuartersPerKWh = 4000.0f; // Σ W over quarter hours ÷ 4000 = kWh
constexpr float kComfortLimit = 26.0f;         // operative temperature counted above [°C]
// Days of the year count from 0, so this is the index of the last day. Reaching it makes
// AccumulateDay close the year instead of preparing another day.
constexpr int kLastDayOfYear = kDaysPerYear - 1;

// Turns an int into an array index without checking it. A negative value becomes a huge index, so
// callers must have their range in order first.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The state curves the next day of a year run starts from.
constexpr std::array<CDayCurve CZoneDayCurves::*, 6> kCarriedCurves{
    &CZoneDayCurves::airTemp,  &CZoneDayCurves::operativeTemp,    &CZoneDayCurves::surfaceTemp,
    &CZoneDayCurves::massTemp, &CZoneDayCurves::co2Concentration, &CZoneDayCurves::humidityRatio};

// Only widens the range already in the block, so the month has to be opened by StartMonthRecords.
// From a zeroed block, a month that never fell below 18 °C would report a minimum of 0. A value
// that is no number fails both comparisons and changes nothing.
void RecordExtremes(CMonthTemperatureBlock& block, float t) {
    if (t > block.zoneMax) {
        block.zoneMax = t;
    }
    if (t < block.zoneMin) {
        block.zoneMin = t;
    }
}

// The mean of the four quarter hours of hour `h` of a day curve, or of gain category `category`.
float HourMean(const CDayCurve& curve, int h) {
    // Hour 5 starts at quarter hour 20 and takes entries 20 to 23.
    const std::size_t q = Index(h * kQuartersPerHour);
    return (curve[q] + curve[q + 1] + curve[q + 2] + curve[q + 3]) / 4.0f;
}

float HourMean(const std::array<CGainCategories, kDayCurveSize>& gains, int category, int h) {
    const std::size_t q = Index(h * kQuartersPerHour);
    const std::size_t c = Index(category);
    return (gains[q][c] + gains[q + 1][c] + gains[q + 2][c] + gains[q + 3][c]) / 4.0f;
}

// The ventilation elements' sums of one quarter hour that the energy and the balance take.
struct CVentilationQuarter {
    float heatingCoil = 0;      // [W]
    float coolingCoil = 0;      // [W]
    float fanPower = 0;         // [W]
    float heatRecovery = 0;     // [W]
    float uncoveredHeating = 0; // [W]
};

// Entry q holds quarter hour q's sums, each adding the elements in their order.
std::array<CVentilationQuarter, kSlotsPerDay> SumDay(const std::vector<IZoneVentilationRun*>& elements) {
    std::array<CVentilationQuarter, kSlotsPerDay> sums{};
    // Every element counts here, whether or not it supplies air in the month.
    // StoreHourlyVentilation differs: it takes the coils only from elements that do.
    for (const IZoneVentilationRun* element : elements) {
        const CVentilationDayArrays& arrays = element->GetDayArrays();
        for (std::size_t q = 0; q < sums.size(); ++q) {
            CVentilationQuarter& sum = sums[q];
            sum.heatingCoil += arrays.heatingCoil[q];
            sum.coolingCoil += arrays.coolingCoil[q];
            sum.fanPower += arrays.fanPower[q];
            sum.heatRecovery += arrays.heatRecovery[q];
            sum.uncoveredHeating += arrays.uncoveredHeating[q];
        }
    }
    return sums;
}

} // namespace

// Class 0 below −30 °C, class k for [k − 31, k − 30) °C, class 100 from 69 °C up (and for a
// value that is no number). Both bounds are whole degrees, so the sum in double is exact, and
// never negative: truncating it is its floor.
std::size_t TemperatureClass(float t) {
    if (!(t < 69.0f)) {
        return kTemperatureClasses - 1;
    }
    // Needs its own test because truncation rounds towards zero: −30.5 + 30 is −0.5, which would
    // become 0 and land in class 1.
    if (t < -30.0f) {
        return 0;
    }
    // 21.3 °C gives 51.3, truncated to 51, and so class 52, [21, 22). Adding 30 before truncating
    // is what keeps values just below zero right: −0.5 gives 29.5 and class 30, [−1, 0).
    return static_cast<std::size_t>(static_cast<double>(t) + 30.0) + 1;
}

// Needed before each new run. The accumulation adds to what is there, and FinishYear converts the
// sums in place, so a second run without clearing would add W to finished kWh. The hourly series
// are not touched here; KeepHourlySeries deals with those.
void CZone::ClearYearResults() {
    yearSums = {};
    yearResults = {};
}

// A series kept by the last run is cleared rather than made again.
void CZone::KeepHourlySeries(const IZoneRun& run) {
    const bool file = run.WritesHourlyFile() != 0;
    const bool electricity = file || run.BalancesSolarPanels() != 0;
    for (int index = 0; index < HourlySeries::kCount; ++index) {
        // Relies on the order of the series indices. Those below kFirstElectricitySeries are
        // always kept, the next group when an hourly file or a solar panel balance needs them, the
        // next only for the file. From kHeatPump on, the extract heat pump alone decides, even
        // when no file is written.
        const bool kept = index < HourlySeries::kFirstElectricitySeries ||
                          (index < HourlySeries::kFirstFileSeries ? electricity
                           : index < HourlySeries::kHeatPump      ? file
                                                                  : runFlags.hasExtractHeatPump != 0);
        std::unique_ptr<CHourlySeries>& series = hourlySeries[Index(index)];
        if (!kept) {
            // The null pointer is the mark of a series that is not kept: StoreHourlyValue then
            // drops its values and GetHourlySeries returns null.
            series.reset();
        } else if (series == nullptr) {
            series = std::make_unique<CHourlySeries>();
        } else {
            series->fill(0.0f);
        }
    }
}

// Returns null both for an index out of range and for a series the run did not keep, so callers
// have to test the result. The zone owns the series, and a later KeepHourlySeries may clear or
// delete it.
const CHourlySeries* CZone::GetHourlySeries(int index) const {
    return index >= 0 && index < HourlySeries::kCount ? hourlySeries[Index(index)].get() : nullptr;
}

// Sets maximum and minimum to the same starting temperature, so that RecordExtremes has a real
// value to compare with. CarryIntoNextDay calls this for months 1 to 11 only; month 0 has to be
// opened separately before the run's first day. `month` is used as an index unchecked.
void CZone::StartMonthRecords(int month, float airTemp, float operativeTemp) {
    CMonthTemperatureBlock& air = yearResults.airTemperature[Index(month)];
    CMonthTemperatureBlock& operative = yearResults.operativeTemperature[Index(month)];
    air.dailyMeanSum = 0.0f;
    air.zoneMax = air.zoneMin = airTemp;
    operative.dailyMeanSum = 0.0f;
    operative.zoneMax = operative.zoneMin = operativeTemp;
}

// The hourly series take this day's own quarter hours, so they are stored before the day's end
// state becomes the start of the next day.
void CZone::AccumulateDay(IZoneRun& run) {
    for (IZoneVentilationRun* element : ventilationList) {
        element->AccumulateDay(run);
    }
    AccumulateDayProfiles(run);
    AccumulateSunlitSurfaces();
    // The month indexes arrays of twelve, so a value outside 0 to 11 is moved to the nearest end.
    const int month = std::clamp(run.GetRunMonth(), 0, 11);
    AccumulateDayEnergy(month);
    AccumulateDayTemperatures(month);
    const int yearDay = run.GetYearDay();
    StoreHourlySeries(month, yearDay);
    // The last day has no next day to prepare. FinishYear may run only then, after the day's
    // energy has been added, because it converts all sums to kWh in place.
    if (yearDay < kLastDayOfYear) {
        CarryIntoNextDay(month, run.GetDay());
    } else if (yearDay == kLastDayOfYear) {
        FinishYear();
    }
    // Comes last because every step above still reads the day's powers and gains.
    ClearDayArrays();
}

void CZone::AccumulateDayProfiles(IZoneRun& run) {
    // A null pointer means that the run collects no building profiles.
    if (CBuildingDayProfiles* profiles = run.GetBuildingDayProfiles()) {
        AddToBuildingProfiles(*profiles);
    }
    // The loop stops before entry kSlotsPerDay, which holds the state at the day's end.
    // CarryIntoNextDay makes that the next day's first entry, so counting it here would count it
    // twice.
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        yearResults.operativeHours[TemperatureClass(curves.operativeTemp[i])] += kQuarterHour;
        yearResults.airHours[TemperatureClass(curves.airTemp[i])] += kQuarterHour;
    }
    // The whole-year hours above are counted on all days, the occupied ones only for a zone with
    // persons and not on its days off.
    if (!(occupancy.personsSum > 0.0f) || IsOffDay(run.GetRunMonth(), run.GetDay()) != 0) {
        return;
    }
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        if (occupancy.occupied[i] == 0) {
            continue;
        }
        // Each occupied quarter hour adds the same amount to this sum and to one class of each
        // histogram below. MakeOccupiedDurationGraph relies on that when it uses the sum as the
        // point where its curves end.
        yearResults.occupiedHours += kQuarterHour;
        yearResults.occupiedOperativeHours[TemperatureClass(curves.operativeTemp[i])] += kQuarterHour;
        yearResults.occupiedAirHours[TemperatureClass(curves.airTemp[i])] += kQuarterHour;
        // Exactly 26 °C is not counted.
        if (curves.operativeTemp[i] > kComfortLimit) {
            yearResults.hoursAbove26 += kQuarterHour;
        }
    }
}

void CZone::AccumulateSunlitSurfaces() {
    for (CSunlitSurfaceSum& entry : sunlitSurfaces) {
        const CDayCurve& values = entry.surface->GetStepValues();
        for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
            // Adds the quarter-hour values as they are, with no time factor, so a reader of the
            // sum has to allow for four values per hour.
            entry.irradianceSum += values[i];
        }
    }
}

// Adds on top of what the profiles already hold, so several zones can contribute to the same sums.
// A kind of heating or cooling the zone lacks is passed over. This has to happen before
// ClearDayArrays empties the room powers.
void CZone::AddToBuildingProfiles(CBuildingDayProfiles& profiles) const {
    const auto addDay = [](std::array<float, kSlotsPerDay>& sums, const CDayCurve& values) {
        for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
            sums[i] += values[i];
        }
    };
    if (heating != nullptr) {
        addDay(profiles.heating, stepArrays.heatingPower);
    }
    if (cooling != nullptr) {
        addDay(profiles.cooling, stepArrays.coolingPower);
    }
    if (runFlags.hasHeatingCoil != 0) {
        addDay(profiles.heatingCoil, SumVentilationDay(&CVentilationDayArrays::heatingCoil));
    }
    if (runFlags.hasCoolingCoil != 0) {
        addDay(profiles.coolingCoil, SumVentilationDay(&CVentilationDayArrays::coolingCoil));
    }
}

// Sums of W per quarter hour: the kWh follow at the last day. The day adds to copies of the
// sums, which nothing else writes to, so that they need not be stored and read back after every
// addition; each still takes the quarter hours in their order.
void CZone::AccumulateDayEnergy(int month) {
    CZoneEnergyRecords& energy = yearResults.energy;
    // From here to the write-back at the end the day works on these copies. A sum added to this
    // method needs both its copy and its write-back, or the day's share is lost.
    CEnergyByPurpose monthly = energy.monthly[Index(month)];
    CAnnualEnergy annual = energy.annual;
    std::array<float, HeatPumpArray::kCount> heatPump = yearResults.heatPump;
    CZoneYearSums sums = yearSums;
    CMonthBalance balance = yearResults.balance[Index(month)];
    // One call feeds the month and the year, so the two stay in step. 1000 W over the four quarter
    // hours of an hour adds 4000 to each, which FinishYear turns into 1 kWh.
    const auto add = [&](int purpose, float value) {
        monthly[Index(purpose)] += value;
        annual[Index(purpose)] += value;
    };
    const auto& gains = stepArrays.gainCategory;
    const std::array<CVentilationQuarter, kSlotsPerDay> ventilationDay = SumDay(ventilationList);
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        const CVentilationQuarter& ventilation = ventilationDay[i];
        add(EnergyPurpose::kRoomHeating, stepArrays.heatingPower[i]);
        add(EnergyPurpose::kRoomCooling, stepArrays.coolingPower[i]);
        add(EnergyPurpose::kLighting, gains[i][GainCategory::kLightingPower]);
        add(EnergyPurpose::kEquipment, gains[i][GainCategory::kEquipmentPower]);
        add(EnergyPurpose::kTapWater, gains[i][GainCategory::kTapWaterPower]);
        add(EnergyPurpose::kHeatingCoil, ventilation.heatingCoil);
        add(EnergyPurpose::kCoolingCoil, ventilation.coolingCoil);
        add(EnergyPurpose::kFans, ventilation.fanPower);
        for (std::size_t k = 0; k < heatPump.size(); ++k) {
            heatPump[k] += stepArrays.heatPump[k][i];
        }
        sums.heatRecoveryGain += ventilation.heatRecovery;
        sums.recoveryShortfall += ventilation.uncoveredHeating;
        if (normativeMode == 0) {
            AddToBalance(balance, i, ventilation.heatRecovery, ventilation.heatingCoil, ventilation.coolingCoil);
        }
    }
    energy.monthly[Index(month)] = monthly;
    energy.annual = annual;
    yearResults.heatPump = heatPump;
    yearSums = sums;
    yearResults.balance[Index(month)] = balance;
}

// What heats the zone is added, what cools it is subtracted, all in W per quarter hour. Lighting,
// equipment and tap water come from the Gain categories, while the energy sums in
// AccumulateDayEnergy take the Power categories. The remainder is not touched here, since
// FinishYear derives it from the finished terms.
void CZone::AddToBalance(CMonthBalance& balance, std::size_t i, float heatRecovery, float heatingCoil,
                         float coolingCoil) const {
    const auto& gains = stepArrays.gainCategory;
    balance[BalanceTerm::kRoomHeating] += stepArrays.heatingPower[i];
    balance[BalanceTerm::kHeatRecovery] += heatRecovery;
    balance[BalanceTerm::kHeatingCoil] += heatingCoil;
    balance[BalanceTerm::kTapWater] += gains[i][GainCategory::kTapWaterGain];
    balance[BalanceTerm::kFanHeat] += stepArrays.fanHeat[i];
    balance[BalanceTerm::kLighting] += gains[i][GainCategory::kLightingGain];
    balance[BalanceTerm::kEquipment] += gains[i][GainCategory::kEquipmentGain];
    balance[BalanceTerm::kPersons] += gains[i][GainCategory::kPersonsGain];
    balance[BalanceTerm::kSolar] += stepArrays.solarGain[i];
    balance[BalanceTerm::kRoomCooling] -= stepArrays.coolingPower[i];
    balance[BalanceTerm::kCoolingCoil] -= coolingCoil;
    balance[BalanceTerm::kInfiltration] -= stepArrays.infiltrationLoss[i];
    balance[BalanceTerm::kVentilation] -= stepArrays.ventilationLoss[i];
}

void CZone::AccumulateDayTemperatures(int month) {
    CMonthTemperatureBlock& air = yearResults.airTemperature[Index(month)];
    CMonthTemperatureBlock& operative = yearResults.operativeTemperature[Index(month)];
    float airSum = 0.0f;
    float operativeSum = 0.0f;
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        airSum += curves.airTemp[i];
        operativeSum += curves.operativeTemp[i];
        RecordExtremes(air, curves.airTemp[i]);
        RecordExtremes(operative, curves.operativeTemp[i]);
    }
    // Adds one mean per day, which MakeMonthlyTemperatureTable later divides by the days of the
    // month. The extremes, by contrast, come from the single quarter hours, not from daily means.
    air.dailyMeanSum += airSum / static_cast<float>(kSlotsPerDay);
    operative.dailyMeanSum += operativeSum / static_cast<float>(kSlotsPerDay);
}

// A month's records start from the state its first day starts from.
void CZone::CarryIntoNextDay(int month, int dayOfMonth) {
    // Entry kSlotsPerDay is the state at the end of the day and becomes entry 0 of the next. It
    // lies just past the entries the daily sums read.
    for (CDayCurve CZoneDayCurves::*curve : kCarriedCurves) {
        (curves.*curve)[0] = (curves.*curve)[kSlotsPerDay];
    }
    // Days of the month count from 0, so in January day 30 is the last: 30 + 1 equals 31, and
    // February's records are opened. This must follow the copying above, because it reads entry 0.
    // December has no month after it.
    if (month < 11 && dayOfMonth + 1 == kMonthLengths[Index(month)]) {
        StartMonthRecords(month + 1, curves.airTemp[0], curves.operativeTemp[0]);
    }
}

// The sums become kWh; the balance's remainder is what transmission and storage took.
void CZone::FinishYear() {
    CZoneEnergyRecords& energy = yearResults.energy;
    for (CEnergyByPurpose& month : energy.monthly) {
        for (float& value : month) {
            value /= kWattQuartersPerKWh;
        }
    }
    if (normativeMode == 0) {
        for (CMonthBalance& month : yearResults.balance) {
            float sum = 0.0f;
            for (int term = 0; term < BalanceTerm::kRemainder; ++term) {
                month[Index(term)] /= kWattQuartersPerKWh;
                sum += month[Index(term)];
            }
            // Chosen so that each month's terms sum to zero: gains of 900 kWh and losses of 700
            // kWh leave 200, and the remainder becomes −200. The loop above depends on kRemainder
            // coming after all other terms.
            month[BalanceTerm::kRemainder] = -sum;
        }
    }
    for (float& value : energy.annual) {
        value /= kWattQuartersPerKWh;
    }
    for (float& value : yearResults.heatPump) {
        value /= kWattQuartersPerKWh;
    }
    // Comes after the conversion, so the pump energies are added to records already in kWh and are
    // not divided by 4000. It comes before the total, so that whatever the pumps add to the annual
    // sums is included.
    AddPumpEnergies();
    float total = 0.0f;
    for (int purpose = 0; purpose < EnergyPurpose::kCount; ++purpose) {
        total += energy.annual[Index(purpose)];
    }
    energy.annual[EnergyPurpose::kTotal] = total;
    yearSums.heatRecoveryGain /= kWattQuartersPerKWh;
    yearSums.recoveryShortfall /= kWattQuartersPerKWh;
}

// Heating and cooling are optional, hence the null tests, while the ventilation elements are
// called without one. Each gets the zone's whole energy record to add to.
void CZone::AddPumpEnergies() {
    if (heating != nullptr) {
        heating->AddMonthlyPumpEnergy(yearResults.energy);
    }
    if (cooling != nullptr) {
        cooling->AddMonthlyPumpEnergy(yearResults.energy);
    }
    for (IZoneVentilationRun* element : ventilationList) {
        element->AddMonthlyPumpEnergy(yearResults.energy);
    }
}

// Each hour is assigned its own mean, so a series never carries anything of an earlier run. A
// series the run does not keep is left out.
void CZone::StoreHourlySeries(int month, int yearDay) {
    // The day decides where in the series the values go, so a day outside the year would write
    // beyond their ends.
    if (yearDay < 0 || yearDay > kLastDayOfYear) {
        return;
    }
    const auto& gains = stepArrays.gainCategory;
    const auto& pumps = stepArrays.heatPump;
    for (int h = 0; h < kHoursPerDay; ++h) {
        // Day 31, the first of February, at hour 5 gives 31 · 24 + 5 = 749.
        const std::size_t hour = Index(yearDay * kHoursPerDay + h);
        StoreHourlyValue(HourlySeries::kAirTemp, hour, HourMean(curves.airTemp, h));
        StoreHourlyValue(HourlySeries::kOperativeTemp, hour, HourMean(curves.operativeTemp, h));
        StoreHourlyValue(HourlySeries::kHeatingPower, hour, HourMean(stepArrays.heatingPower, h));
        StoreHourlyValue(HourlySeries::kCoolingPower, hour, HourMean(stepArrays.coolingPower, h));
        StoreHourlyValue(HourlySeries::kSolarGain, hour, HourMean(stepArrays.solarGain, h));
        StoreHourlyValue(HourlySeries::kLighting, hour, HourMean(gains, GainCategory::kLightingPower, h));
        StoreHourlyValue(HourlySeries::kEquipment, hour, HourMean(gains, GainCategory::kEquipmentPower, h));
        StoreHourlyValue(HourlySeries::kTapWater, hour, HourMean(gains, GainCategory::kTapWaterPower, h));
        for (int k = 0; k < HeatPumpArray::kStage2; ++k) {
            // The arrays of the second stage lie kStage2 places after those of the first, in the
            // same order. Each series gets the sum of the two stages, so the hourly values do not
            // tell them apart.
            StoreHourlyValue(HourlySeries::kHeatPump + k, hour,
                             HourMean(pumps[Index(k)], h) +
                                 HourMean(pumps[Index(k + HeatPumpArray::kStage2)], h));
        }
        StoreHourlyVentilation(month, h, hour);
    }
}

// Coils and supply temperature of the elements that supply air in the month; extract air and
// fans of all elements.
void CZone::StoreHourlyVentilation(int month, int h, std::size_t hour) {
    float heatingCoil = 0.0f;
    float coolingCoil = 0.0f;
    float supplyTemp = 0.0f;
    int contributions = 0;
    float extractFlow = 0.0f;
    float fanPower = 0.0f;
    for (const IZoneVentilationRun* element : ventilationList) {
        const CVentilationDayArrays& arrays = element->GetDayArrays();
        const bool supplying = element->HasSupplyAirInMonth(month) != 0;
        // The same four quarter hours as in HourMean, here summed over all elements before the
        // division.
        for (std::size_t q = Index(h * kQuartersPerHour); q < Index((h + 1) * kQuartersPerHour); ++q) {
            if (supplying) {
                heatingCoil += arrays.heatingCoil[q];
                coolingCoil += arrays.coolingCoil[q];
                supplyTemp += arrays.supplyTemp[q];
                ++contributions;
            }
            extractFlow += arrays.extractFlow[q];
            fanPower += arrays.fanPower[q];
        }
    }
    // Powers and flows are divided by 4 because they add up over the elements. The supply
    // temperature is divided by the number of values instead: elements at 18 and 20 °C give 152 /
    // 8 = 19, without weighting by air flow. An hour in which no element supplies air gets 0 and
    // no division by zero.
    StoreHourlyValue(HourlySeries::kHeatingCoil, hour, heatingCoil / 4.0f);
    StoreHourlyValue(HourlySeries::kCoolingCoil, hour, coolingCoil / 4.0f);
    StoreHourlyValue(HourlySeries::kSupplyTemp, hour,
                     contributions > 0 ? supplyTemp / static_cast<float>(contributions) : 0.0f);
    StoreHourlyValue(HourlySeries::kExtractFlow, hour, extractFlow / 4.0f);
    StoreHourlyValue(HourlySeries::kFanPower, hour, fanPower / 4.0f);
}

void CZone::StoreHourlyValue(int index, std::size_t hour, float value) {
    // `index` is not checked here, unlike in GetHourlySeries, so callers must pass a valid series.
    if (CHourlySeries* series = hourlySeries[Index(index)].get()) {
        (*series)[hour] = value;
    }
}

// The temperature and other state curves are left out on purpose of the run: their first entries
// already hold the start of the next day when this is called.
void CZone::ClearDayArrays() {
    for (CDayCurve* array :
         {&stepArrays.heatingPower, &stepArrays.coolingPower, &stepArrays.solarGain, &stepArrays.fanHeat,
          &stepArrays.infiltrationLoss, &stepArrays.ventilationLoss}) {
        array->fill(0.0f);
    }
    stepArrays.gainCategory.fill({});
}

void CZone::BuildPowerDurationClasses() {
    // The order is the one in which MakeLoadDurationGraph passes its flags, and entry k of
    // `powerDuration` belongs to row k here.
    const std::array<std::pair<int, const CHourlySeries*>, PowerSeries::kCount> series{{
        {runFlags.hasHeating, GetHourlySeries(HourlySeries::kHeatingPower)},
        {runFlags.hasCooling, GetHourlySeries(HourlySeries::kCoolingPower)},
        {runFlags.hasHeatingCoil, GetHourlySeries(HourlySeries::kHeatingCoil)},
        {runFlags.hasCoolingCoil, GetHourlySeries(HourlySeries::kCoolingCoil)},
    }};
    for (std::size_t k = 0; k < series.size(); ++k) {
        // A kind the zone lacks, or whose series was not kept, leaves its classes as they were.
        if (series[k].first != 0 && series[k].second != nullptr) {
            ClassifyPowers(*series[k].second, yearResults.powerDuration[k]);
        }
    }
}
