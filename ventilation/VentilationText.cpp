// ventilation/VentilationText.cpp: the clipboard lines both kinds of ventilation write alike.
#include "ventilation/VentilationText.h"

namespace ventilation_text {

// Chains fields onto the clipboard lines in a fixed order. ReadVentilationText uses such a chain
// to read them back, so reordering calls here would put values from already copied text into wrong
// fields.
void AddScheduleLines(CTextLines& t, CDaySchedule& schedule, int& lastSlot) {
    for (int& slot : schedule) {
        t.Int(slot);
    }
    t.Int(lastSlot);
}

void AddHeatPumpLines(CTextLines& t, CExtractHeatPump& p) {
    t.Int(p.present).Number(p.minTemp, "%.1f").Number(p.efficiency, "%.2f");
    t.Number(p.lossFactorTapWater, "%.2f").Number(p.lossFactorRoomHeating, "%.2f");
    t.Number(p.lossFactorHeatingCoil, "%.2f");
    t.Int(p.roomHeating).Int(p.tapWater).Int(p.heatingCoil);
}

} // namespace ventilation_text
