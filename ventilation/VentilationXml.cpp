// ventilation/VentilationXml.cpp: the schedule, months and heat pump of both kinds of ventilation in project
// XML.
#include "ventilation/VentilationXml.h"

#include "model/Calendar.h"
#include "model/XmlReadContext.h"

namespace ventilation_xml {

namespace {

constexpr float kLastHour = 24.0f;

struct CXmlFlag {
    std::string_view name;
    int CExtractHeatPump::*field;
};
constexpr std::array<CXmlFlag, 3> kHeatPumpFlags{{
    {"extract_hp_tap_water", &CExtractHeatPump::tapWater},
    {"extract_hp_room_heating", &CExtractHeatPump::roomHeating},
    {"extract_hp_heating_coil", &CExtractHeatPump::heatingCoil},
}};

} // namespace

bool ReadMonths(const XmlElem& element, std::string_view firstName, int& first, std::string_view lastName,
                int& last) {
    const std::string firstText = ReadXmlLowerString(element, firstName);
    const std::string lastText = ReadXmlLowerString(element, lastName);
    if (firstText.empty() || lastText.empty()) {
        return false;
    }
    first = MonthFromName(firstText);
    last = MonthFromName(lastText);
    return true;
}

void WriteSchedule(XmlElem& element, const CDaySchedule& schedule) {
    float start = 0.0f;
    float end = 0.0f;
    GetXmlSchedulePeriod(schedule, start, end);
    WriteXmlFloat(element, "start_time", start, "%.2f");
    WriteXmlFloat(element, "end_time", end, "%.2f");
}

int ReadSchedule(const XmlElem& element, const CXmlReadContext& context, CDaySchedule& schedule) {
    float start = 0.0f;
    float end = 0.0f;
    const int startRead = ReadXmlFloat(context, element, "start_time", start, 0.0f, kLastHour, XmlUnit::None);
    if (startRead == kXmlBadValue) {
        return 0;
    }
    const int endRead = ReadXmlFloat(context, element, "end_time", end, 0.0f, kLastHour, XmlUnit::None);
    if (endRead == kXmlBadValue) {
        return 0;
    }
    if (startRead == kXmlRead && endRead == kXmlRead) {
        FillXmlSchedule(schedule, start, end);
    }
    return 1;
}

void WriteHeatPump(XmlElem& element, const CExtractHeatPump& pump,
                   std::span<const CXmlNumber<CExtractHeatPump>> numbers) {
    WriteNumbers(element, pump, numbers);
    for (const CXmlFlag& flag : kHeatPumpFlags) {
        WriteFlag(element, flag.name, pump.*flag.field);
    }
}

void ReadHeatPump(const XmlElem& element, const CXmlReadContext& context, CExtractHeatPump& pump) {
    for (const CXmlNumber<CExtractHeatPump>& number : kHeatPumpNumbers) {
        ReadNumber(element, context, pump, number, &pump.present);
    }
    for (const CXmlFlag& flag : kHeatPumpFlags) {
        pump.*flag.field = IsTrue(element, flag.name);
    }
}

} // namespace ventilation_xml
