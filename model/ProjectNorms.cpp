// model/ProjectNorms.cpp: the standard values, day schedules and month masks of the project's building category.
#include "model/Project.h"

#include "platform/Text.h"

#include <cmath>

namespace {

// Rows of the key-figure record that the standard values fill.
namespace KeyRow {
constexpr std::size_t kHeatingSetPoint = 21;
constexpr std::size_t kCoolingSetPoint = 23;
constexpr std::size_t kHeatingHours = 29;
constexpr std::size_t kCoolingHours = 30;
constexpr std::size_t kVentilationHours = 31;
constexpr std::size_t kLightingHours = 32;
constexpr std::size_t kEquipmentHours = 33;
constexpr std::size_t kPersonsHours = 34;
constexpr std::size_t kLightingPower = 35;
constexpr std::size_t kLightingGain = 36;
constexpr std::size_t kEquipmentPower = 37;
constexpr std::size_t kEquipmentGain = 38;
constexpr std::size_t kHotWaterPower = 39;
constexpr std::size_t kHotWaterGain = 40;
constexpr std::size_t kPersonGain = 41;
} // namespace KeyRow

// Positions of the energy-certificate record that the project fills.
namespace CertificateField {
constexpr std::size_t kCategoryName = 0;    // text
constexpr std::size_t kCategoryNumber = 1;  // category + 1
constexpr std::size_t kHeatingSetPoint = 27;
constexpr std::size_t kCoolingSetPoint = 29;
constexpr std::size_t kVentilationHours = 32; // text
constexpr std::size_t kHeatingHours = 33;     // text
constexpr std::size_t kCoolingHours = 34;
constexpr std::size_t kLightingHours = 35;  // text
constexpr std::size_t kEquipmentHours = 36; // text
constexpr std::size_t kHotWaterHours = 37;  // text
constexpr std::size_t kPersonsHours = 38;   // text
constexpr std::size_t kLightingPower = 39;
constexpr std::size_t kLightingGain = 40;
constexpr std::size_t kEquipmentPower = 41;
constexpr std::size_t kEquipmentGain = 42;
constexpr std::size_t kHotWaterPower = 43;
constexpr std::size_t kHotWaterGain = 44;
constexpr std::size_t kPersonGain = 45;
} // namespace CertificateField

CDaySchedule ScheduleOf(const CNormPeriod& period) {
    CDaySchedule schedule{};
    FillSchedule(schedule, period.on, period.off);
    return schedule;
}

// The hours a day of an hour text "hours/days/weeks".
std::string HoursPerDay(std::string_view hourText) { return std::string(hourText.substr(0, hourText.find('/'))); }

// Upper case of the letters a category name holds: ASCII and the Latin-1 letters (å, æ, ø ...).
std::string UpperCase(std::string_view text) {
    std::string upper;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = DecodeUtf8(text, pos);
        const bool latinLower = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        AppendUtf8(upper, latinLower ? c - 0x20 : c);
    }
    return upper;
}

} // namespace

std::string_view CProject::GetNormOperatingSchemeName() const {
    return kNormSchemes[static_cast<std::size_t>(Category().scheme)].name;
}

CMonthMasks CProject::GetNormMonthMasks() const { return kNormSchemes[static_cast<std::size_t>(Category().scheme)].masks; }

int CProject::CountNormOperatingDays() const { return kDaysPerYear - NormCalendar::CountOffDays(GetNormMonthMasks()); }

float CProject::GetNormPersonCount(float floorArea) const {
    return std::trunc(floorArea * 100.0f / NormValue::kFloorAreaPerPerson[static_cast<std::size_t>(category)]) / 100.0f;
}

CDaySchedule CProject::GetNormVentilationSchedule() const { return ScheduleOf(Category().ventilation); }

CNormCavValues CProject::GetNormCavValues() const {
    const auto c = static_cast<std::size_t>(category);
    CNormCavValues values;
    values.schedule = GetNormVentilationSchedule();
    values.supplyOn = values.extractOn = NormValue::kAirFlowOn[c];
    values.supplyOff = values.supplyHoliday = NormValue::kAirFlowOff[c];
    values.extractOff = values.extractHoliday = NormValue::kAirFlowOff[c];
    values.sfp = NormValue::kSpecificFanPower[c];
    return values;
}

CNormVavValues CProject::GetNormVavValues() const {
    const auto c = static_cast<std::size_t>(category);
    CNormVavValues values;
    values.schedule = GetNormVentilationSchedule();
    values.maxAirFlow = NormValue::kAirFlowOn[c];
    values.minAirFlow = NormValue::kMinAirFlowOnA[c];
    values.airFlowOutside = NormValue::kAirFlowOff[c];
    values.sfp = NormValue::kSpecificFanPower[c];
    return values;
}

CNormHeatingValues CProject::GetNormHeatingValues() const {
    const auto c = static_cast<std::size_t>(category);
    return {NormValue::kHeatingSetPointOn[c], NormValue::kHeatingSetPointOff[c], ScheduleOf(Category().gains)};
}

float CProject::GetNormHeatingSetPoint() const { return GetNormHeatingValues().setPointOn; }

CNormInternalGains CProject::GetNormInternalGains(int dwellingFlag) const {
    const auto c = static_cast<std::size_t>(category);
    CNormInternalGains gains;
    gains.gainsSchedule = ScheduleOf(Category().gains);
    gains.personsSchedule = ScheduleOf(Category().persons);
    const bool dwellingRule = dwellingFlag != 0 && IsDwelling() != 0;
    gains.lightingPower = dwellingRule ? NormValue::kDwellingLightingPower : NormValue::kLightingPower[c];
    gains.equipmentPower = dwellingRule ? NormValue::kDwellingEquipmentPower : NormValue::kEquipmentPower[c];
    gains.hotWaterPower = NormValue::kHotWaterPower[c];
    gains.lightingShare = NormValue::kLightingGainShare[c];
    gains.equipmentShare = NormValue::kEquipmentGainShare[c];
    gains.hotWaterShare = NormValue::kHotWaterGainShare[c];
    gains.personGain = NormValue::kPersonGain[c];
    return gains;
}

CNormInternalGains CProject::GetNormInternalGainsAlt() const {
    const auto c = static_cast<std::size_t>(category);
    CNormInternalGains gains = GetNormInternalGains(0);
    gains.lightingPower = NormValue::kLightingPowerPassive[c];
    gains.equipmentPower = NormValue::kEquipmentPowerPassive[c];
    gains.personGain = NormValue::kPersonGainPassive[c];
    return gains;
}

CNormPersonGains CProject::GetNormPersonGains() const {
    return {ScheduleOf(Category().persons), NormValue::kPersonGain[static_cast<std::size_t>(category)]};
}

void CProject::FillNormValues(std::span<float, kKeyFigureCount> keyFigures, int dwellingFlag, int passiveFlag) const {
    const CNormInternalGains gains = passiveFlag != 0 ? GetNormInternalGainsAlt() : GetNormInternalGains(dwellingFlag);
    keyFigures[KeyRow::kLightingPower] = gains.lightingPower;
    keyFigures[KeyRow::kLightingGain] = gains.lightingPower * gains.lightingShare / 100.0f;
    keyFigures[KeyRow::kEquipmentPower] = gains.equipmentPower;
    keyFigures[KeyRow::kEquipmentGain] = gains.equipmentPower * gains.equipmentShare / 100.0f;
    keyFigures[KeyRow::kHotWaterPower] = gains.hotWaterPower;
    keyFigures[KeyRow::kHotWaterGain] = gains.hotWaterPower * gains.hotWaterShare / 100.0f;
    keyFigures[KeyRow::kPersonGain] = gains.personGain;
    keyFigures[KeyRow::kPersonsHours] = GetScheduleHours(gains.personsSchedule);
    keyFigures[KeyRow::kLightingHours] = GetScheduleHours(gains.gainsSchedule);
    keyFigures[KeyRow::kEquipmentHours] = GetScheduleHours(gains.gainsSchedule);
    keyFigures[KeyRow::kVentilationHours] = GetScheduleHours(GetNormVentilationSchedule());
    const CNormHeatingValues heating = GetNormHeatingValues();
    const float heatingHours = GetScheduleHours(heating.schedule);
    keyFigures[KeyRow::kHeatingHours] = heatingHours;
    keyFigures[KeyRow::kCoolingHours] = NormValue::kCoolingHours;
    keyFigures[KeyRow::kHeatingSetPoint] =
        (heatingHours * heating.setPointOn + (24.0f - heatingHours) * heating.setPointOff) / 24.0f;
    keyFigures[KeyRow::kCoolingSetPoint] = NormValue::kCoolingSetPoint;
}

void CProject::FillCertificateFigures(std::span<float, kCertificateNumberCount> numbers,
                                      std::span<std::string, kCertificateTextCount> texts) const {
    const CBuildingCategory& info = Category();
    texts[CertificateField::kCategoryName] = UpperCase(info.name);
    texts[CertificateField::kVentilationHours] = HoursPerDay(info.ventilationHours);
    texts[CertificateField::kHeatingHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kLightingHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kEquipmentHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kHotWaterHours] = HoursPerDay(info.gainsHours);
    texts[CertificateField::kPersonsHours] = HoursPerDay(info.personsHours);

    const auto c = static_cast<std::size_t>(category);
    const CNormInternalGains gains = GetNormInternalGains(1);
    numbers[CertificateField::kCategoryNumber] = static_cast<float>(category + 1);
    numbers[CertificateField::kHeatingSetPoint] = GetNormHeatingSetPoint();
    numbers[CertificateField::kCoolingSetPoint] = NormValue::kCoolingSetPoint;
    numbers[CertificateField::kCoolingHours] = NormValue::kCoolingHours;
    numbers[CertificateField::kLightingPower] = gains.lightingPower;
    numbers[CertificateField::kLightingGain] = gains.lightingPower * gains.lightingShare / 100.0f;
    numbers[CertificateField::kEquipmentPower] = gains.equipmentPower;
    numbers[CertificateField::kEquipmentGain] = gains.equipmentPower * gains.equipmentShare / 100.0f;
    numbers[CertificateField::kHotWaterPower] = NormValue::kHotWaterPowerCertificate[c];
    numbers[CertificateField::kHotWaterGain] = NormValue::kHotWaterPowerCertificate[c] * gains.hotWaterShare / 100.0f;
    numbers[CertificateField::kPersonGain] = gains.personGain;
}
