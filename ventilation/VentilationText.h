// ventilation/VentilationText.h: the clipboard lines both kinds of ventilation write alike.
#pragma once

#include "model/Schedule.h"
#include "model/TextLines.h"
#include "ventilation/Ventilation.h"

#include <string_view>

namespace ventilation_text {

// The schedule's 96 slots, then a 97th slot the elements do not keep: written as 0, read and
// dropped through `lastSlot`.
void AddScheduleLines(CTextLines& t, CDaySchedule& schedule, int& lastSlot);
// The room-heating flag of the heat pump comes before its tap-water flag.
void AddHeatPumpLines(CTextLines& t, CExtractHeatPump& p);

// The coils, the heat exchanger and the fans' places of either kind's inputs, which name these
// fields alike.
template <class Values> void AddPlantLines(CTextLines& t, Values& v) {
    t.Int(v.heatingCoilOn).Number(v.heatingCoilCap, "%.1f").Int(v.heatingCoilWater);
    t.Number(v.deltaTHeatingCoil, "%.1f").Number(v.sppHeatingCoil, "%.2f");
    t.Int(v.coolingCoilOn).Number(v.coolingCoilCap, "%.1f").Int(v.coolingCoilWater);
    t.Number(v.deltaTCoolingCoil, "%.1f").Number(v.sppCoolingCoil, "%.2f");
    t.Int(v.heatExchangerOn).Number(v.efficiencyHeatExchanger, "%.2f");
    t.Int(v.humidityRecoveryOn).Number(v.humidityEfficiency, "%.1f");
    t.Int(v.frostProtectOn).Number(v.frostProtectTemp, "%.2f");
    t.Int(v.positionSupplyFan).Int(v.positionExtractFan);
}

// The separate flows and SFP of the standard values.
template <class Values> void AddNormLines(CTextLines& t, Values& v) {
    t.Int(v.normValuesOn).Number(v.normAirOn, "%.2f").Number(v.normAirOff, "%.2f");
    t.Number(v.normSfpOn, "%.2f").Number(v.normSfpOff, "%.2f");
}

// The lines of either kind: its inputs, the heat pump's and the schedule's 97th slot.
template <class Values> using CTextLinesOf = CTextLines (*)(Values&, CExtractHeatPump&, int&);

// Reads the element's base lines, then its own `lines` from the front of `text`, then its child
// count, which must be 0. Takes the inputs only when every line read and the choices lie in their
// ranges; false otherwise.
template <class Values>
bool ReadVentilationText(CInputPage& element, std::string_view& text, Values& values, CExtractHeatPump& pump,
                         CTextLinesOf<Values> lines) {
    if (!element.CInputPage::ReadText(text)) {
        return false;
    }
    Values read = values;
    CExtractHeatPump readPump = pump;
    int lastSlot = 0;
    CTextLineReader reader(text);
    lines(read, readPump, lastSlot).Read(reader);
    if (!reader.Ok() || !HasValidChoices(read) ||
        !element.ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; })) {
        return false;
    }
    values = read;
    pump = readPump;
    return true;
}

} // namespace ventilation_text
