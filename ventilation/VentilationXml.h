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

// The heat pump's numbers in the order of `numbers`, then its three use flags.
void WriteHeatPump(XmlElem& element, const CExtractHeatPump& pump,
                   std::span<const CXmlNumber<CExtractHeatPump>> numbers);
// A bad value of the heat pump keeps the field and the reading goes on; the present flag is only
// ever set here, by any number present.
void ReadHeatPump(const XmlElem& element, const CXmlReadContext& context, CExtractHeatPump& pump);

} // namespace ventilation_xml
