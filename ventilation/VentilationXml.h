// ventilation/VentilationXml.h: the attribute helpers both kinds of ventilation read and write project XML
// with.
#pragma once

#include "model/XmlFields.h"
#include "ventilation/Ventilation.h"
#include "xml/XmlElem.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class CXmlReadContext;

namespace ventilation_xml {

// An attribute holding a number of `Values`: its format when written, its range when read.
template <class Values> struct CXmlNumber {
    std::string_view name;
    float Values::*field;
    const char* format;
    float minimum;
    float maximum;
};

// A group of numbers whose presence sets the group's flag, which reading clears first.
template <class Values> struct CXmlFlagGroup {
    std::span<const CXmlNumber<Values>> numbers;
    int Values::*flag;
};

// The attributes both kinds have, for either kind's inputs, which name these fields alike.
template <class V>
inline constexpr std::array<CXmlNumber<V>, 2> kFanPowers{{
    {"sfp_on", &V::sfpOn, "%.2f", 0.0f, 100.0f},
    {"sfp_off", &V::sfpOff, "%.2f", 0.0f, 100.0f},
}};
// Read only: one value for both fan powers.
template <class V> inline constexpr CXmlNumber<V> kSfp{"sfp", &V::sfpOn, "%.2f", 0.0f, 100.0f};
template <class V>
inline constexpr CXmlNumber<V> kSupplyTemp{"supply_temp", &V::supplyTemp, "%.1f", 0.0f, 50.0f};
template <class V>
inline constexpr CXmlNumber<V> kSummerSupplyTemp{"supply_temp_summer", &V::supplyTempSummer, "%.1f", 0.0f,
                                                 50.0f};
template <class V>
inline constexpr CXmlNumber<V> kHeatingCoilCap{"heating_coil_cap", &V::heatingCoilCap, "%.0f", 0.0f, 1000.0f};
template <class V>
inline constexpr std::array<CXmlNumber<V>, 2> kHeatingCoilWater{{
    {"delta_t_heating_coil", &V::deltaTHeatingCoil, "%.1f", 1.0f, 100.0f},
    {"spp_heating_coil", &V::sppHeatingCoil, "%.2f", 0.0f, 10.0f},
}};
template <class V>
inline constexpr CXmlNumber<V> kCoolingCoilCap{"cooling_coil_cap", &V::coolingCoilCap, "%.0f", 0.0f, 1000.0f};
template <class V>
inline constexpr std::array<CXmlNumber<V>, 2> kCoolingCoilWater{{
    {"delta_t_cooling_coil", &V::deltaTCoolingCoil, "%.1f", 1.0f, 100.0f},
    {"spp_cooling_coil", &V::sppCoolingCoil, "%.2f", 0.0f, 10.0f},
}};
template <class V>
inline constexpr CXmlNumber<V> kExchangerEfficiency{"efficiency_heat_exchanger", &V::efficiencyHeatExchanger,
                                                    "%.2f", 0.0f, 1.0f};
template <class V>
inline constexpr CXmlNumber<V> kFrostProtectTemp{"frost_protect_temp", &V::frostProtectTemp, "%.1f", -50.0f,
                                                 50.0f};
template <class V>
inline constexpr CXmlNumber<V> kHumidityEfficiency{"humidity_efficiency", &V::humidityEfficiency, "%.2f",
                                                   0.0f, 1.0f};
template <class V>
inline constexpr std::array<CXmlNumber<V>, 4> kNormValues{{
    {"norm_air_on", &V::normAirOn, "%.2f", 0.0f, 1000.0f},
    {"norm_air_off", &V::normAirOff, "%.2f", 0.0f, 1000.0f},
    {"norm_sfp_on", &V::normSfpOn, "%.2f", 0.0f, 100.0f},
    {"norm_sfp_off", &V::normSfpOff, "%.2f", 0.0f, 100.0f},
}};
// The coils and the heat exchanger, each group clearing its flag before it is read.
template <class V>
inline constexpr std::array<CXmlFlagGroup<V>, 7> kPlantGroups{{
    {{&kHeatingCoilCap<V>, 1}, &V::heatingCoilOn},
    {kHeatingCoilWater<V>, &V::heatingCoilWater},
    {{&kCoolingCoilCap<V>, 1}, &V::coolingCoilOn},
    {kCoolingCoilWater<V>, &V::coolingCoilWater},
    {{&kExchangerEfficiency<V>, 1}, &V::heatExchangerOn},
    {{&kFrostProtectTemp<V>, 1}, &V::frostProtectOn},
    {{&kHumidityEfficiency<V>, 1}, &V::humidityRecoveryOn},
}};

// The heat pump's numbers in the order they are read.
inline constexpr std::array<CXmlNumber<CExtractHeatPump>, 5> kHeatPumpNumbers{{
    {"extract_hp_efficiency", &CExtractHeatPump::efficiency, "%.2f", 0.1f, 50.0f},
    {"extract_hp_loss_factor_tap_water", &CExtractHeatPump::lossFactorTapWater, "%.2f", 0.0f, 1.0f},
    {"extract_hp_loss_factor_room_heating", &CExtractHeatPump::lossFactorRoomHeating, "%.2f", 0.0f, 1.0f},
    {"extract_hp_loss_factor_heating_coil", &CExtractHeatPump::lossFactorHeatingCoil, "%.2f", 0.0f, 1.0f},
    {"extract_hp_min_temp", &CExtractHeatPump::minTemp, "%.1f", -50.0f, 50.0f},
}};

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

inline void WriteFlag(XmlElem& element, std::string_view name, int flag) {
    WriteXmlString(element, name, flag != 0 ? "true" : "false");
}

inline void WriteFanPosition(XmlElem& element, std::string_view name, int beforeExchanger) {
    WriteXmlString(element, name, beforeExchanger != 0 ? "for" : "etter");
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

template <class Values>
int ReadGroup(const XmlElem& element, const CXmlReadContext& context, Values& values,
              const CXmlFlagGroup<Values>& group) {
    values.*group.flag = 0;
    return ReadNumbers(element, context, values, group.numbers, &(values.*group.flag));
}

inline int IsTrue(const XmlElem& element, std::string_view name) {
    return ReadXmlLowerString(element, name) == "true" ? 1 : 0;
}

// Each coil's capacity when it is there and its water side when it is water-borne; the heat
// exchanger's efficiency with its frost protection and moisture recovery.
template <class V> void WritePlant(XmlElem& element, const V& v) {
    if (v.heatingCoilOn != 0) {
        WriteNumber(element, v, kHeatingCoilCap<V>);
        if (v.heatingCoilWater != 0) {
            WriteNumbers<V>(element, v, kHeatingCoilWater<V>);
        }
    }
    if (v.coolingCoilOn != 0) {
        WriteNumber(element, v, kCoolingCoilCap<V>);
        if (v.coolingCoilWater != 0) {
            WriteNumbers<V>(element, v, kCoolingCoilWater<V>);
        }
    }
    if (v.heatExchangerOn == 0) {
        return;
    }
    WriteNumber(element, v, kExchangerEfficiency<V>);
    if (v.frostProtectOn != 0) {
        WriteNumber(element, v, kFrostProtectTemp<V>);
    }
    if (v.humidityRecoveryOn != 0) {
        WriteNumber(element, v, kHumidityEfficiency<V>);
    }
}

// The fan powers, "sfp_on" and "sfp_off" after the older "sfp" for both, and the fans' places;
// 0 after a bad value.
template <class V> int ReadFans(const XmlElem& element, const CXmlReadContext& context, V& v) {
    int sfpRead = 0;
    if (ReadNumber(element, context, v, kSfp<V>, &sfpRead) == 0) {
        return 0;
    }
    v.sfpOff = sfpRead != 0 ? v.sfpOn : v.sfpOff;
    if (ReadNumbers<V>(element, context, v, kFanPowers<V>) == 0) {
        return 0;
    }
    v.positionSupplyFan = ReadXmlLowerString(element, "position_supply_fan") == "for" ? 1 : 0;
    v.positionExtractFan = ReadXmlLowerString(element, "position_extract_fan") == "for" ? 1 : 0;
    return 1;
}

// The coils and the exchanger, the contamination risk into `risk`, night cooling and the
// `optional` groups; 0 after a bad value.
template <class V>
int ReadPlantAndGroups(const XmlElem& element, const CXmlReadContext& context, V& v, int& risk,
                       const CXmlFlagGroup<V>& nightCooling, std::span<const CXmlFlagGroup<V>> optional) {
    for (const CXmlFlagGroup<V>& group : kPlantGroups<V>) {
        if (ReadGroup(element, context, v, group) == 0) {
            return 0;
        }
    }
    risk = IsTrue(element, "contamination_risk");
    if (ReadGroup(element, context, v, nightCooling) == 0) {
        return 0;
    }
    v.nightCoolingHoliday = IsTrue(element, "night_cooling_holiday");
    for (const CXmlFlagGroup<V>& group : optional) {
        if (ReadGroup(element, context, v, group) == 0) {
            return 0;
        }
    }
    return 1;
}

// The heat pump's numbers in the order of `numbers`, then its three use flags.
void WriteHeatPump(XmlElem& element, const CExtractHeatPump& pump,
                   std::span<const CXmlNumber<CExtractHeatPump>> numbers);
// A bad value of the heat pump keeps the field and the reading goes on; the present flag is only
// ever set here, by any number present.
void ReadHeatPump(const XmlElem& element, const CXmlReadContext& context, CExtractHeatPump& pump);

} // namespace ventilation_xml
