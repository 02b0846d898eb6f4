// model/ProjectNorms.cpp: the standard values, day schedules and month masks of the project's building
// category.
#include "model/Project.h"

#include "model/CertificateRecord.h"
#include "platform/Text.h"

#include <cmath>

namespace {

// The part of a power [W/m²] that heats the zone, by its share [%].
float HeatGain(float power, float share) {
    // The share is in percent, hence the division: 8 W/m² at a share of 60 gives 8 * 60 / 100 =
    // 4.8 W/m², and a share of 0 gives no gain.
    return power * share / 100.0f;
}

CDaySchedule ScheduleOf(const CNormPeriod& period) {
    // The braces give the whole schedule defined values first, so an hour that FillSchedule does
    // not write is not left indeterminate.
    CDaySchedule schedule{};
    FillSchedule(schedule, period.on, period.off);
    return schedule;
}

// The hours a day of an hour text "hours/days/weeks".
std::string HoursPerDay(std::string_view hourText) {
    // "16/5/52" gives "16". Without a slash find returns npos, and substr then keeps the whole
    // text.
    return std::string(hourText.substr(0, hourText.find('/')));
}

} // namespace

std::string_view CProject::GetNormOperatingSchemeName() const {
    // The scheme's enumerator is the index into kNormSchemes, so the table must stay in the order
    // of the enumeration.
    return kNormSchemes[static_cast<std::size_t>(Category().scheme)].name;
}

CMonthMasks CProject::GetNormMonthMasks() const {
    // Taken from the same table entry as the scheme's name, so the two follow the category
    // together.
    return kNormSchemes[static_cast<std::size_t>(Category().scheme)].masks;
}

int CProject::CountNormOperatingDays() const {
    // The masks mark the days off, so operating days are what is left of the year: 105 days off in
    // a year of 365 leave 260.
    return kDaysPerYear - NormCalendar::CountOffDays(GetNormMonthMasks());
}

float CProject::GetNormPersonCount(float floorArea) const {
    // The count is cut, not rounded, to two decimals: 100 m² at 15 m² a person is 10000 / 15 =
    // 666.67, cut to 666, which gives 6.66 persons. The area per person is a divisor and must not
    // be zero.
    return std::trunc(floorArea * 100.0f / NormOf(NormValue::kFloorAreaPerPerson)) / 100.0f;
}

CDaySchedule CProject::GetNormVentilationSchedule() const {
    return ScheduleOf(Category().ventilation);
}

CNormCavValues CProject::GetNormCavValues() const {
    CNormCavValues values;
    values.schedule = GetNormVentilationSchedule();
    // Supply and extract get the same flow, which keeps the norm ventilation balanced; holidays
    // below run at the flow outside operating hours.
    values.supplyOn = values.extractOn = NormOf(NormValue::kAirFlowOn);
    values.supplyOff = values.supplyHoliday = NormOf(NormValue::kAirFlowOff);
    values.extractOff = values.extractHoliday = NormOf(NormValue::kAirFlowOff);
    values.sfp = NormOf(NormValue::kSpecificFanPower);
    return values;
}

CNormVavValues CProject::GetNormVavValues() const {
    CNormVavValues values;
    values.schedule = GetNormVentilationSchedule();
    values.maxAirFlow = NormOf(NormValue::kAirFlowOn);
    // Only the minimum flow has a norm value of its own here; the largest flow, the flow outside
    // operating hours and the fan power are those of the CAV values.
    values.minAirFlow = NormOf(NormValue::kMinAirFlowOnA);
    values.airFlowOutside = NormOf(NormValue::kAirFlowOff);
    values.sfp = NormOf(NormValue::kSpecificFanPower);
    return values;
}

CNormHeatingValues CProject::GetNormHeatingValues() const {
    // Heating has no period of its own: it follows the one for the internal gains, so a change to
    // that period also moves the heating hours. The values are given by position and must keep the
    // order of the struct's fields.
    return {NormOf(NormValue::kHeatingSetPointOn), NormOf(NormValue::kHeatingSetPointOff),
            ScheduleOf(Category().gains)};
}

float CProject::GetNormHeatingSetPoint() const {
    return GetNormHeatingValues().setPointOn;
}

CNormInternalGains CProject::GetNormInternalGains(int dwellingFlag) const {
    CNormInternalGains gains;
    gains.gainsSchedule = ScheduleOf(Category().gains);
    gains.personsSchedule = ScheduleOf(Category().persons);
    // The caller must ask for the dwelling rule and the category must be a dwelling. It replaces
    // only the lighting and equipment powers; schedules, shares, hot water and persons come from
    // the category either way.
    const bool dwellingRule = dwellingFlag != 0 && IsDwelling() != 0;
    gains.lightingPower =
        dwellingRule ? NormValue::kDwellingLightingPower : NormOf(NormValue::kLightingPower);
    gains.equipmentPower =
        dwellingRule ? NormValue::kDwellingEquipmentPower : NormOf(NormValue::kEquipmentPower);
    gains.hotWaterPower = NormOf(NormValue::kHotWaterPower);
    gains.lightingShare = NormOf(NormValue::kLightingGainShare);
    gains.equipmentShare = NormOf(NormValue::kEquipmentGainShare);
    gains.hotWaterShare = NormOf(NormValue::kHotWaterGainShare);
    gains.personGain = NormOf(NormValue::kPersonGain);
    return gains;
}

CNormInternalGains CProject::GetNormInternalGainsAlt() const {
    // Flag 0 keeps the dwelling constants out. The three values below are then replaced, while the
    // schedules, the shares and the hot water stay those of the ordinary norm.
    CNormInternalGains gains = GetNormInternalGains(0);
    gains.lightingPower = NormOf(NormValue::kLightingPowerPassive);
    gains.equipmentPower = NormOf(NormValue::kEquipmentPowerPassive);
    gains.personGain = NormOf(NormValue::kPersonGainPassive);
    return gains;
}

CNormPersonGains CProject::GetNormPersonGains() const {
    return {ScheduleOf(Category().persons), NormOf(NormValue::kPersonGain)};
}

void CProject::FillNormValues(std::span<float, kKeyFigureCount> keyFigures, int dwellingFlag,
                              int passiveFlag) const {
    // The passive flag wins: when it is set, dwellingFlag has no effect.
    const CNormInternalGains gains =
        passiveFlag != 0 ? GetNormInternalGainsAlt() : GetNormInternalGains(dwellingFlag);
    keyFigures[KeyFigures::kLightingPower] = gains.lightingPower;
    keyFigures[KeyFigures::kLightingGain] = HeatGain(gains.lightingPower, gains.lightingShare);
    keyFigures[KeyFigures::kEquipmentPower] = gains.equipmentPower;
    keyFigures[KeyFigures::kEquipmentGain] = HeatGain(gains.equipmentPower, gains.equipmentShare);
    keyFigures[KeyFigures::kTapWaterPower] = gains.hotWaterPower;
    keyFigures[KeyFigures::kTapWaterGain] = HeatGain(gains.hotWaterPower, gains.hotWaterShare);
    keyFigures[KeyFigures::kPersonsGain] = gains.personGain;
    keyFigures[KeyFigures::kOccupancyHours] = GetScheduleHours(gains.personsSchedule);
    // Lighting and equipment share one schedule, so their hours are equal; persons have their own.
    keyFigures[KeyFigures::kLightingHours] = GetScheduleHours(gains.gainsSchedule);
    keyFigures[KeyFigures::kEquipmentHours] = GetScheduleHours(gains.gainsSchedule);
    keyFigures[KeyFigures::kVentilationHours] = GetScheduleHours(GetNormVentilationSchedule());
    const CNormHeatingValues heating = GetNormHeatingValues();
    const float heatingHours = GetScheduleHours(heating.schedule);
    keyFigures[KeyFigures::kHeatingHours] = heatingHours;
    keyFigures[KeyFigures::kCoolingHours] = NormValue::kCoolingHours;
    // The mean over the day, weighted by hours: 16 hours at 21 °C and 8 hours at 19 °C give (16 *
    // 21 + 8 * 19) / 24 = 20.3 °C. With 24 heating hours the set point outside them drops out.
    keyFigures[KeyFigures::kHeatingSetPoint] =
        (heatingHours * heating.setPointOn + (24.0f - heatingHours) * heating.setPointOff) / 24.0f;
    keyFigures[KeyFigures::kCoolingSetPoint] = NormValue::kCoolingSetPoint;
}

void CProject::FillCertificateFigures(std::span<float, kCertificateNumberCount> numbers,
                                      std::span<std::string, kCertificateTextCount> texts) const {
    const CBuildingCategory& info = Category();
    texts[CertificateField::kCategoryName] = UpperCase(info.name);
    texts[CertificateField::kVentilationHours] = HoursPerDay(info.ventilationHours);
    // Heating, lighting, equipment and hot water all show the hours of the gains, cut from the
    // category's hour text rather than counted from the schedule as in FillNormValues.
    texts[CertificateField::kHeatingHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kLightingHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kEquipmentHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kHotWaterHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kPersonsHours] = HoursPerDay(info.personsHours);

    // The certificate asks for the dwelling rule itself, whereas FillNormValues leaves that to its
    // caller.
    const CNormInternalGains gains = GetNormInternalGains(1);
    // The category is stored counting from 0 and shown counting from 1: category 3 becomes number
    // 4.
    numbers[CertificateField::kCategoryNumber] = static_cast<float>(category + 1);
    // The set point in operating hours, not the daily mean that FillNormValues gives.
    numbers[CertificateField::kHeatingSetPoint] = GetNormHeatingSetPoint();
    numbers[CertificateField::kCoolingSetPoint] = NormValue::kCoolingSetPoint;
    numbers[CertificateField::kCoolingHours] = NormValue::kCoolingHours;
    numbers[CertificateField::kLightingPower] = gains.lightingPower;
    numbers[CertificateField::kLightingGain] = HeatGain(gains.lightingPower, gains.lightingShare);
    numbers[CertificateField::kEquipmentPower] = gains.equipmentPower;
    numbers[CertificateField::kEquipmentGain] = HeatGain(gains.equipmentPower, gains.equipmentShare);
    // The certificate has its own hot water power, so gains.hotWaterPower is not used. The gain
    // below must start from the same power, or the two figures would disagree; only the share
    // comes from the gains.
    numbers[CertificateField::kHotWaterPower] = NormOf(NormValue::kHotWaterPowerCertificate);
    numbers[CertificateField::kHotWaterGain] =
        HeatGain(NormOf(NormValue::kHotWaterPowerCertificate), gains.hotWaterShare);
    numbers[CertificateField::kPersonGain] = gains.personGain;
}
