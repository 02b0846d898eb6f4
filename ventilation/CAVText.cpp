// ventilation/CAVText.cpp: the constant-air-volume element's clipboard text.
#include "ventilation/CAV.h"

#include "model/TextLines.h"

namespace {

// The 164 lines in their order. The schedule's 97th slot stands for a slot the element does not
// keep: written as 0, read and dropped. The room-heating flag of the heat pump comes before its
// tap-water flag. The contamination risk is not part of the text.
CTextLines TextLines(CCavValues& v, CExtractHeatPump& p, int& lastSlot) {
    CTextLines t;
    t.Int(v.type);
    t.Number(v.supplyAirOn, "%.2f").Number(v.supplyAirOff, "%.2f").Number(v.supplyAirHoliday, "%.2f");
    t.Number(v.extractAirOn, "%.2f").Number(v.extractAirOff, "%.2f").Number(v.extractAirHoliday, "%.2f");
    t.Number(v.sfpOn, "%.2f").Number(v.sfpOff, "%.2f");
    for (int& slot : v.operatingSchedule) {
        t.Int(slot);
    }
    t.Int(lastSlot);
    t.Int(v.variableSupplyTemp).Number(v.supplyTemp, "%.1f");
    t.Int(v.summerSupplyTempOn)
        .Number(v.supplyTempSummer, "%.1f")
        .Int(v.firstSummerMonth)
        .Int(v.lastSummerMonth);
    t.Number(v.minSupplyTemp, "%.1f").Number(v.maxSupplyTemp, "%.1f");
    t.Number(v.lowExtractTemp, "%.1f").Number(v.highExtractTemp, "%.1f");
    t.Int(v.heatingCoilOn).Number(v.heatingCoilCap, "%.1f").Int(v.heatingCoilWater);
    t.Number(v.deltaTHeatingCoil, "%.1f").Number(v.sppHeatingCoil, "%.2f");
    t.Int(v.coolingCoilOn).Number(v.coolingCoilCap, "%.1f").Int(v.coolingCoilWater);
    t.Number(v.deltaTCoolingCoil, "%.1f").Number(v.sppCoolingCoil, "%.2f");
    t.Int(v.heatExchangerOn).Number(v.efficiencyHeatExchanger, "%.2f");
    t.Int(v.humidityRecoveryOn).Number(v.humidityEfficiency, "%.1f");
    t.Int(v.frostProtectOn).Number(v.frostProtectTemp, "%.2f");
    t.Int(v.positionSupplyFan).Int(v.positionExtractFan);
    t.Int(v.operatingMonthsOn).Int(v.firstOperatingMonth).Int(v.lastOperatingMonth);
    t.Int(v.nightCoolingOn).Number(v.extTempNightCooling, "%.1f");
    t.Number(v.roomTempNightCooling, "%.1f").Number(v.maxRoomTempNightCooling, "%.1f");
    t.Number(v.minSupplyTempNightCooling, "%.1f").Number(v.minRoomTempNightCooling, "%.1f");
    t.Number(v.supplyAirNightCooling, "%.1f")
        .Number(v.extractAirNightCooling, "%.1f")
        .Int(v.nightCoolingHoliday);
    t.Int(v.reducedAirOn).Number(v.reducedExtTemp, "%.1f");
    t.Number(v.supplyAirReduced, "%.2f").Number(v.extractAirReduced, "%.2f");
    t.Int(v.normValuesOn).Number(v.normAirOn, "%.2f").Number(v.normAirOff, "%.2f");
    t.Number(v.normSfpOn, "%.2f").Number(v.normSfpOff, "%.2f");
    t.Int(p.present).Number(p.minTemp, "%.1f").Number(p.efficiency, "%.2f");
    t.Number(p.lossFactorTapWater, "%.2f").Number(p.lossFactorRoomHeating, "%.2f");
    t.Number(p.lossFactorHeatingCoil, "%.2f");
    t.Int(p.roomHeating).Int(p.tapWater).Int(p.heatingCoil);
    return t;
}

} // namespace

void CCAV::WriteText(std::string& text) {
    int lastSlot = 0;
    TextLines(values, heatPump, lastSlot).Write(text);
}

// The element takes nothing from a text it refuses. It has no children: the count must be 0.
bool CCAV::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CCavValues read = values;
    CExtractHeatPump pump = heatPump;
    int lastSlot = 0;
    CTextLineReader reader(text);
    TextLines(read, pump, lastSlot).Read(reader);
    if (!reader.Ok() || !HasValidChoices(read)) {
        return false;
    }
    values = read;
    heatPump = pump;
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}
