// ventilation/VentilationXml.cpp: the schedule, months and heat pump of both kinds of ventilation in project
// XML.
#include "ventilation/VentilationXml.h"

#include "model/XmlReadContext.h"

namespace ventilation_xml {

namespace {

// Writes and reads a heat pump's numbers and use flags as attributes of one element. Both
// directions walk the same flag table, so its names match on both sides, while the writer takes
// its numbers from the caller and the reader from kHeatPumpNumbers.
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

void WriteHeatPump(XmlElem& element, const CExtractHeatPump& pump,
                   std::span<const CXmlNumber<CExtractHeatPump>> numbers) {
    WriteNumbers(element, pump, numbers);
    for (const CXmlFlag& flag : kHeatPumpFlags) {
        WriteFlag(element, flag.name, pump.*flag.field);
    }
}

void ReadHeatPump(const XmlElem& element, const CXmlReadContext& context, CExtractHeatPump& pump) {
    // One call per number, because ReadNumbers stops at the first bad value of its span.
    for (const CXmlNumber<CExtractHeatPump>& number : kHeatPumpNumbers) {
        ReadNumber(element, context, pump, number, &pump.present);
    }
    // Any text but "true" stores 0, replacing the earlier flag.
    for (const CXmlFlag& flag : kHeatPumpFlags) {
        pump.*flag.field = IsTrue(element, flag.name);
    }
}

} // namespace ventilation_xml
