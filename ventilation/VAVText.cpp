// ventilation/VAVText.cpp: the variable-air-volume element's clipboard text.
#include "ventilation/VAV.h"

#include "ventilation/VentilationText.h"

namespace {

using namespace ventilation_text;

// The 155 lines in their order. The contamination risk is not part of the text.
CTextLines TextLines(CVavValues& v, CExtractHeatPump& p, int& lastSlot) {
    CTextLines t;
    t.Int(v.co2ControlOn).Int(v.tempControlOn).Number(v.co2Level, "%.1f").Number(v.roomTemp, "%.1f");
    t.Number(v.maxAirflow, "%.2f").Number(v.minAirflow, "%.2f");
    t.Number(v.airflowOutside, "%.2f").Number(v.airflowHoliday, "%.2f");
    t.Number(v.sfpOn, "%.2f").Number(v.sfpOff, "%.2f");
    AddScheduleLines(t, v.operatingSchedule, lastSlot);
    t.Number(v.supplyTemp, "%.1f");
    t.Int(v.summerSupplyTempOn)
        .Number(v.supplyTempSummer, "%.1f")
        .Int(v.firstSummerMonth)
        .Int(v.lastSummerMonth);
    AddPlantLines(t, v);
    t.Int(v.nightCoolingOn).Number(v.extTempNightCooling, "%.1f");
    t.Number(v.roomTempNightCooling, "%.1f").Number(v.maxRoomTempNightCooling, "%.1f");
    t.Number(v.minSupplyTempNightCooling, "%.1f").Number(v.minRoomTempNightCooling, "%.1f");
    t.Number(v.airflowNightCooling, "%.1f").Int(v.nightCoolingHoliday);
    t.Int(v.reducedAirOn).Number(v.reducedExtTemp, "%.1f").Number(v.airflowReduced, "%.2f");
    AddNormLines(t, v);
    AddHeatPumpLines(t, p);
    return t;
}

} // namespace

void CVAV::WriteText(std::string& text) {
    int lastSlot = 0;
    TextLines(values, heatPump, lastSlot).Write(text);
}

// The element takes nothing from a text it refuses. It has no children.
bool CVAV::ReadText(std::string_view& text) {
    return ReadVentilationText(*this, text, values, heatPump, &TextLines);
}
