// ventilation/CAVXml.cpp: the constant-air-volume element in project XML.
#include "ventilation/CAV.h"

#include "model/Calendar.h"
#include "model/XmlFields.h"
#include "model/XmlPeriods.h"
#include "model/XmlReadContext.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// An attribute holding a number of `Values`: its format when written, its range when read.
template <class Values> struct CXmlNumber {
    std::string_view name;
    float Values::*field;
    const char* format;
    float minimum;
    float maximum;
};
using CNumber = CXmlNumber<CCavValues>;

constexpr std::array<std::string_view, CavType::kCount> kTypeWords{"balansert", "avtrekk", "naturlig"};

constexpr std::array<CNumber, 3> kSupplyFlows{{
    {"supply_air_on", &CCavValues::supplyAirOn, "%.2f", 0.0f, 1000.0f},
    {"supply_air_off", &CCavValues::supplyAirOff, "%.2f", 0.0f, 1000.0f},
    {"supply_air_holiday", &CCavValues::supplyAirHoliday, "%.2f", 0.0f, 1000.0f},
}};
constexpr std::array<CNumber, 3> kExtractFlows{{
    {"extract_air_on", &CCavValues::extractAirOn, "%.2f", 0.0f, 1000.0f},
    {"extract_air_off", &CCavValues::extractAirOff, "%.2f", 0.0f, 1000.0f},
    {"extract_air_holiday", &CCavValues::extractAirHoliday, "%.2f", 0.0f, 1000.0f},
}};
constexpr std::array<CNumber, 2> kFanPowers{{
    {"sfp_on", &CCavValues::sfpOn, "%.2f", 0.0f, 100.0f},
    {"sfp_off", &CCavValues::sfpOff, "%.2f", 0.0f, 100.0f},
}};
// Read only: one value for both fan powers.
constexpr CNumber kSfp{"sfp", &CCavValues::sfpOn, "%.2f", 0.0f, 100.0f};
constexpr CNumber kSupplyTemp{"supply_temp", &CCavValues::supplyTemp, "%.1f", 0.0f, 50.0f};
constexpr CNumber kSummerSupplyTemp{"supply_temp_summer", &CCavValues::supplyTempSummer, "%.1f", 0.0f, 50.0f};
constexpr CNumber kMaxSupplyTemp{"max_supply_temp", &CCavValues::maxSupplyTemp, "%.1f", 0.0f, 50.0f};
constexpr std::array<CNumber, 3> kVariableSupplyLimits{{
    {"min_supply_temp", &CCavValues::minSupplyTemp, "%.1f", 0.0f, 50.0f},
    {"high_extract_temp", &CCavValues::highExtractTemp, "%.1f", 0.0f, 50.0f},
    {"low_extract_temp", &CCavValues::lowExtractTemp, "%.1f", 0.0f, 50.0f},
}};
constexpr CNumber kHeatingCoilCap{"heating_coil_cap", &CCavValues::heatingCoilCap, "%.0f", 0.0f, 1000.0f};
constexpr std::array<CNumber, 2> kHeatingCoilWater{{
    {"delta_t_heating_coil", &CCavValues::deltaTHeatingCoil, "%.1f", 1.0f, 100.0f},
    {"spp_heating_coil", &CCavValues::sppHeatingCoil, "%.2f", 0.0f, 10.0f},
}};
constexpr CNumber kCoolingCoilCap{"cooling_coil_cap", &CCavValues::coolingCoilCap, "%.0f", 0.0f, 1000.0f};
constexpr std::array<CNumber, 2> kCoolingCoilWater{{
    {"delta_t_cooling_coil", &CCavValues::deltaTCoolingCoil, "%.1f", 1.0f, 100.0f},
    {"spp_cooling_coil", &CCavValues::sppCoolingCoil, "%.2f", 0.0f, 10.0f},
}};
constexpr CNumber kExchangerEfficiency{"efficiency_heat_exchanger", &CCavValues::efficiencyHeatExchanger,
                                       "%.2f", 0.0f, 1.0f};
constexpr CNumber kFrostProtectTemp{"frost_protect_temp", &CCavValues::frostProtectTemp, "%.1f", -50.0f,
                                    50.0f};
constexpr CNumber kHumidityEfficiency{"humidity_efficiency", &CCavValues::humidityEfficiency, "%.2f", 0.0f,
                                      1.0f};
constexpr std::array<CNumber, 7> kNightCooling{{
    {"supply_air_night_cooling", &CCavValues::supplyAirNightCooling, "%.2f", 0.0f, 100.0f},
    {"extract_air_night_cooling", &CCavValues::extractAirNightCooling, "%.2f", 0.0f, 100.0f},
    {"room_temp_night_cooling", &CCavValues::roomTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"ext_temp_night_cooling", &CCavValues::extTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"max_room_temp_night_cooling", &CCavValues::maxRoomTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"min_room_temp_night_cooling", &CCavValues::minRoomTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"min_supply_temp_night_cooling", &CCavValues::minSupplyTempNightCooling, "%.2f", 0.0f, 50.0f},
}};
// Extract-only ventilation writes all but the first.
constexpr std::array<CNumber, 3> kReducedFlows{{
    {"supply_air_reduced", &CCavValues::supplyAirReduced, "%.2f", 0.0f, 1000.0f},
    {"extract_air_reduced", &CCavValues::extractAirReduced, "%.2f", 0.0f, 1000.0f},
    {"reduced_ext_temp", &CCavValues::reducedExtTemp, "%.1f", -50.0f, 10.0f},
}};
constexpr std::array<CNumber, 4> kNormValues{{
    {"norm_air_on", &CCavValues::normAirOn, "%.2f", 0.0f, 1000.0f},
    {"norm_air_off", &CCavValues::normAirOff, "%.2f", 0.0f, 1000.0f},
    {"norm_sfp_on", &CCavValues::normSfpOn, "%.2f", 0.0f, 100.0f},
    {"norm_sfp_off", &CCavValues::normSfpOff, "%.2f", 0.0f, 100.0f},
}};
constexpr std::array<CXmlNumber<CExtractHeatPump>, 5> kHeatPumpNumbers{{
    {"extract_hp_efficiency", &CExtractHeatPump::efficiency, "%.2f", 0.1f, 50.0f},
    {"extract_hp_loss_factor_tap_water", &CExtractHeatPump::lossFactorTapWater, "%.2f", 0.0f, 1.0f},
    {"extract_hp_loss_factor_room_heating", &CExtractHeatPump::lossFactorRoomHeating, "%.2f", 0.0f, 1.0f},
    {"extract_hp_loss_factor_heating_coil", &CExtractHeatPump::lossFactorHeatingCoil, "%.2f", 0.0f, 1.0f},
    {"extract_hp_min_temp", &CExtractHeatPump::minTemp, "%.1f", -50.0f, 50.0f},
}};
// A group of numbers whose presence sets the group's flag, which reading clears first.
struct CFlagGroup {
    std::span<const CNumber> numbers;
    int CCavValues::*flag;
};
constexpr std::array<CFlagGroup, 7> kPlantGroups{{
    {{&kHeatingCoilCap, 1}, &CCavValues::heatingCoilOn},
    {kHeatingCoilWater, &CCavValues::heatingCoilWater},
    {{&kCoolingCoilCap, 1}, &CCavValues::coolingCoilOn},
    {kCoolingCoilWater, &CCavValues::coolingCoilWater},
    {{&kExchangerEfficiency, 1}, &CCavValues::heatExchangerOn},
    {{&kFrostProtectTemp, 1}, &CCavValues::frostProtectOn},
    {{&kHumidityEfficiency, 1}, &CCavValues::humidityRecoveryOn},
}};
constexpr CFlagGroup kNightCoolingGroup{kNightCooling, &CCavValues::nightCoolingOn};
constexpr std::array<CFlagGroup, 2> kOptionalGroups{{
    {kReducedFlows, &CCavValues::reducedAirOn},
    {kNormValues, &CCavValues::normValuesOn},
}};

struct CXmlFlag {
    std::string_view name;
    int CExtractHeatPump::*field;
};
constexpr std::array<CXmlFlag, 3> kHeatPumpFlags{{
    {"extract_hp_tap_water", &CExtractHeatPump::tapWater},
    {"extract_hp_room_heating", &CExtractHeatPump::roomHeating},
    {"extract_hp_heating_coil", &CExtractHeatPump::heatingCoil},
}};

constexpr const char* kUnknownTypeMessage = "Feil ved lesing av xml-fli: Ukjent ventilasjonstype; må være "
                                            "'VAV', 'Balansert', 'Avtrekk' eller 'Naturlig'";

template <class Values>
void WriteNumber(XmlElem& element, const Values& values, const CXmlNumber<Values>& number) {
    WriteXmlFloat(element, number.name, values.*number.field, number.format);
}

template <class Values>
void WriteNumbers(XmlElem& element, const Values& values, std::span<const CXmlNumber<Values>> numbers) {
    for (const CXmlNumber<Values>& number : numbers) {
        WriteNumber(element, values, number);
    }
}

void WriteFlag(XmlElem& element, std::string_view name, int flag) {
    WriteXmlString(element, name, flag != 0 ? "true" : "false");
}

void WriteFanPosition(XmlElem& element, std::string_view name, int beforeExchanger) {
    WriteXmlString(element, name, beforeExchanger != 0 ? "for" : "etter");
}

void WriteMonths(XmlElem& element, std::string_view firstName, int first, std::string_view lastName,
                 int last) {
    WriteXmlString(element, firstName, LowerCaseMonthName(first));
    WriteXmlString(element, lastName, LowerCaseMonthName(last));
}

// Reads each number of `numbers` present; each sets `*flag` to `flagValue`. 0 at the first bad
// value (its message shown), whose field and the later ones keep their values.
template <class Values>
int ReadNumbers(const XmlElem& element, const CXmlReadContext& context, Values& values,
                std::span<const CXmlNumber<Values>> numbers, int* flag = nullptr, int flagValue = 1) {
    for (const CXmlNumber<Values>& number : numbers) {
        const int result = ReadXmlFloat(context, element, number.name, values.*number.field, number.minimum,
                                        number.maximum, XmlUnit::None);
        if (result == kXmlBadValue) {
            return 0;
        }
        if (result == kXmlRead && flag != nullptr) {
            *flag = flagValue;
        }
    }
    return 1;
}

template <class Values>
int ReadNumber(const XmlElem& element, const CXmlReadContext& context, Values& values,
               const CXmlNumber<Values>& number, int* flag = nullptr, int flagValue = 1) {
    return ReadNumbers(element, context, values, std::span<const CXmlNumber<Values>>(&number, 1), flag,
                       flagValue);
}

int ReadGroup(const XmlElem& element, const CXmlReadContext& context, CCavValues& values,
              const CFlagGroup& group) {
    values.*group.flag = 0;
    return ReadNumbers(element, context, values, group.numbers, &(values.*group.flag));
}

int IsTrue(const XmlElem& element, std::string_view name) {
    return ReadXmlLowerString(element, name) == "true" ? 1 : 0;
}

} // namespace

std::unique_ptr<XmlElem> CCAV::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlAttributes(*element);
    return element;
}

std::unique_ptr<XmlElem> CCAV::WriteXmlV7() {
    return nullptr;
}

// Extract-only and natural ventilation write neither operating time nor anything of the supply
// side; natural ventilation has no fans either.
void CCAV::WriteXmlAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    const bool balanced = v.type == CavType::kBalanced;
    WriteXmlString(element, "type", kTypeWords.at(static_cast<std::size_t>(v.type)));
    if (balanced) {
        WriteNumbers<CCavValues>(element, v, kSupplyFlows);
    }
    WriteNumbers<CCavValues>(element, v, kExtractFlows);
    if (v.type != CavType::kNatural) {
        WriteNumbers<CCavValues>(element, v, kFanPowers);
    }
    if (balanced) {
        WriteXmlSupplyAttributes(element);
        WriteXmlCoilAttributes(element);
    }
    WriteFlag(element, "contamination_risk", contaminationRisk);
    if (balanced && v.nightCoolingOn != 0) {
        WriteNumbers<CCavValues>(element, v, kNightCooling);
        WriteFlag(element, "night_cooling_holiday", v.nightCoolingHoliday);
    }
    WriteXmlOptionalAttributes(element);
}

void CCAV::WriteXmlSupplyAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    WriteFanPosition(element, "position_supply_fan", v.positionSupplyFan);
    WriteFanPosition(element, "position_extract_fan", v.positionExtractFan);
    if (v.variableSupplyTemp == 0) {
        WriteNumber(element, v, kSupplyTemp);
        if (v.summerSupplyTempOn != 0) {
            WriteNumber(element, v, kSummerSupplyTemp);
            WriteMonths(element, "first_summer_month", v.firstSummerMonth, "last_summer_month",
                        v.lastSummerMonth);
        }
    } else {
        WriteNumber(element, v, kMaxSupplyTemp);
        WriteNumbers<CCavValues>(element, v, kVariableSupplyLimits);
    }
    WriteXmlPeriod(element, "start_time", "end_time", v.operatingSchedule);
    if (v.operatingMonthsOn != 0) {
        WriteMonths(element, "first_operating_month", v.firstOperatingMonth, "last_operating_month",
                    v.lastOperatingMonth);
    }
}

void CCAV::WriteXmlCoilAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    if (v.heatingCoilOn != 0) {
        WriteNumber(element, v, kHeatingCoilCap);
        if (v.heatingCoilWater != 0) {
            WriteNumbers<CCavValues>(element, v, kHeatingCoilWater);
        }
    }
    if (v.coolingCoilOn != 0) {
        WriteNumber(element, v, kCoolingCoilCap);
        if (v.coolingCoilWater != 0) {
            WriteNumbers<CCavValues>(element, v, kCoolingCoilWater);
        }
    }
    if (v.heatExchangerOn == 0) {
        return;
    }
    WriteNumber(element, v, kExchangerEfficiency);
    if (v.frostProtectOn != 0) {
        WriteNumber(element, v, kFrostProtectTemp);
    }
    if (v.humidityRecoveryOn != 0) {
        WriteNumber(element, v, kHumidityEfficiency);
    }
}

// Natural ventilation has no heat pump and no supply air to reduce.
void CCAV::WriteXmlOptionalAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    if (v.type != CavType::kNatural && heatPump.present != 0) {
        WriteNumbers<CExtractHeatPump>(element, heatPump, kHeatPumpNumbers);
        for (const CXmlFlag& flag : kHeatPumpFlags) {
            WriteFlag(element, flag.name, heatPump.*flag.field);
        }
    }
    if (v.reducedAirOn != 0) {
        const std::span<const CNumber> reduced = kReducedFlows;
        WriteNumbers(element, v, v.type == CavType::kBalanced ? reduced : reduced.subspan(1));
    }
    if (v.normValuesOn != 0) {
        WriteNumbers<CCavValues>(element, v, kNormValues);
    }
}

// The element was made with the document, so an absent attribute keeps the construction's value,
// the project's standard values among them. The flags of the input groups follow from which
// attributes of a group are present.
int CCAV::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    const std::string type = ReadXmlLowerString(element, "type");
    const auto word = std::find(kTypeWords.begin(), kTypeWords.end(), type);
    if (word == kTypeWords.end()) {
        context.ShowMessage(kUnknownTypeMessage);
        return 0;
    }
    values.type = static_cast<int>(word - kTypeWords.begin());
    if (ReadXmlAirAttributes(element, context) == 0 || ReadXmlSupplyAttributes(element, context) == 0 ||
        ReadXmlPlantAttributes(element, context) == 0) {
        return 0;
    }
    ReadXmlHeatPump(element, context);
    return 1;
}

int CCAV::ReadXmlAirAttributes(const XmlElem& element, CXmlReadContext& context) {
    CCavValues& v = values;
    if (ReadNumbers<CCavValues>(element, context, v, kSupplyFlows) == 0 ||
        ReadNumbers<CCavValues>(element, context, v, kExtractFlows) == 0) {
        return 0;
    }
    const int sfp =
        ReadXmlFloat(context, element, kSfp.name, v.sfpOn, kSfp.minimum, kSfp.maximum, XmlUnit::None);
    if (sfp == kXmlBadValue) {
        return 0;
    }
    if (sfp == kXmlRead) {
        v.sfpOff = v.sfpOn;
    }
    if (ReadNumbers<CCavValues>(element, context, v, kFanPowers) == 0) {
        return 0;
    }
    v.positionSupplyFan = ReadXmlLowerString(element, "position_supply_fan") == "for" ? 1 : 0;
    v.positionExtractFan = ReadXmlLowerString(element, "position_extract_fan") == "for" ? 1 : 0;
    return 1;
}

// A constant and a variable supply temperature exclude each other: the one read last wins.
int CCAV::ReadXmlSupplyAttributes(const XmlElem& element, CXmlReadContext& context) {
    CCavValues& v = values;
    if (ReadNumber(element, context, v, kSupplyTemp, &v.variableSupplyTemp, 0) == 0 ||
        ReadNumber(element, context, v, kSummerSupplyTemp, &v.summerSupplyTempOn, 1) == 0) {
        return 0;
    }
    ReadXmlMonths(element, "first_summer_month", v.firstSummerMonth, "last_summer_month", v.lastSummerMonth);
    if (ReadNumber(element, context, v, kMaxSupplyTemp, &v.variableSupplyTemp, 1) == 0 ||
        ReadNumbers<CCavValues>(element, context, v, kVariableSupplyLimits) == 0) {
        return 0;
    }
    if (ReadXmlPeriod(element, context, "start_time", "end_time", v.operatingSchedule) == 0) {
        return 0;
    }
    if (ReadXmlMonths(element, "first_operating_month", v.firstOperatingMonth, "last_operating_month",
                      v.lastOperatingMonth)) {
        v.operatingMonthsOn = 1;
    }
    return 1;
}

int CCAV::ReadXmlPlantAttributes(const XmlElem& element, CXmlReadContext& context) {
    CCavValues& v = values;
    for (const CFlagGroup& group : kPlantGroups) {
        if (ReadGroup(element, context, v, group) == 0) {
            return 0;
        }
    }
    contaminationRisk = IsTrue(element, "contamination_risk");
    if (ReadGroup(element, context, v, kNightCoolingGroup) == 0) {
        return 0;
    }
    v.nightCoolingHoliday = IsTrue(element, "night_cooling_holiday");
    for (const CFlagGroup& group : kOptionalGroups) {
        if (ReadGroup(element, context, v, group) == 0) {
            return 0;
        }
    }
    return 1;
}

// A bad value of the heat pump keeps the field and the reading goes on; the present flag is only
// ever set here.
void CCAV::ReadXmlHeatPump(const XmlElem& element, CXmlReadContext& context) {
    for (const CXmlNumber<CExtractHeatPump>& number : kHeatPumpNumbers) {
        ReadNumber(element, context, heatPump, number, &heatPump.present);
    }
    for (const CXmlFlag& flag : kHeatPumpFlags) {
        heatPump.*flag.field = IsTrue(element, flag.name);
    }
}
