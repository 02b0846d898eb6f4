// ventilation/CAVText.cpp: the constant-air-volume element's clipboard text.
#include "ventilation/CAV.h"

#include "ventilation/VentilationText.h"

namespace {

using namespace ventilation_text;

// The 164 lines in their order. The contamination risk is not part of the text.
CTextLines TextLines(CCavValues& v, CExtractHeatPump& p, int& lastSlot) {
    // This one list serves both WriteText and ReadText, so a line moved, added or removed here
    // changes the format in both directions. Lines carry no names: a value is known by its place
    // alone.
    CTextLines t;
    t.Int(v.type);
    t.Number(v.supplyAirOn, "%.2f").Number(v.supplyAirOff, "%.2f").Number(v.supplyAirHoliday, "%.2f");
    t.Number(v.extractAirOn, "%.2f").Number(v.extractAirOff, "%.2f").Number(v.extractAirHoliday, "%.2f");
    t.Number(v.sfpOn, "%.2f").Number(v.sfpOff, "%.2f");
    // The shared helpers add several lines each, here and for the plant, the standard values and
    // the heat pump, so their place in the sequence matters as much as that of the single fields.
    AddScheduleLines(t, v.operatingSchedule, lastSlot);
    t.Int(v.variableSupplyTemp).Number(v.supplyTemp, "%.1f");
    t.Int(v.summerSupplyTempOn)
        .Number(v.supplyTempSummer, "%.1f")
        .Int(v.firstSummerMonth)
        .Int(v.lastSummerMonth);
    t.Number(v.minSupplyTemp, "%.1f").Number(v.maxSupplyTemp, "%.1f");
    t.Number(v.lowExtractTemp, "%.1f").Number(v.highExtractTemp, "%.1f");
    AddPlantLines(t, v);
    t.Int(v.operatingMonthsOn).Int(v.firstOperatingMonth).Int(v.lastOperatingMonth);
    t.Int(v.nightCoolingOn).Number(v.extTempNightCooling, "%.1f");
    t.Number(v.roomTempNightCooling, "%.1f").Number(v.maxRoomTempNightCooling, "%.1f");
    t.Number(v.minSupplyTempNightCooling, "%.1f").Number(v.minRoomTempNightCooling, "%.1f");
    t.Number(v.supplyAirNightCooling, "%.1f")
        .Number(v.extractAirNightCooling, "%.1f")
        .Int(v.nightCoolingHoliday);
    t.Int(v.reducedAirOn).Number(v.reducedExtTemp, "%.1f");
    t.Number(v.supplyAirReduced, "%.2f").Number(v.extractAirReduced, "%.2f");
    AddNormLines(t, v);
    AddHeatPumpLines(t, p);
    return t;
}

} // namespace

void CCAV::WriteText(std::string& text) {
    // Working variable for the schedule lines. It has to live until Write has finished, which is
    // why it is declared outside the call.
    int lastSlot = 0;
    TextLines(values, heatPump, lastSlot).Write(text);
}

// The element takes nothing from a text it refuses. It has no children.
bool CCAV::ReadText(std::string_view& text) {
    // Hands over the function rather than a finished list, so the reader can build the lines on
    // values of its own choosing.
    return ReadVentilationText(*this, text, values, heatPump, &TextLines);
}
