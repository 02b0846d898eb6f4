// ventilation/VentilationText.h: the line lists both kinds of ventilation write and read their clipboard text
// by.
#pragma once

#include "model/Schedule.h"
#include "ventilation/Ventilation.h"

#include <string>
#include <string_view>
#include <vector>

namespace ventilation_text {

// One line of the text: a whole number, or a number with its printf format.
struct CTextLine {
    int* integer = nullptr;
    float* number = nullptr;
    const char* format = nullptr;
};

class CTextLines {
public:
    CTextLines& Int(int& field) {
        lines.push_back({&field, nullptr, nullptr});
        return *this;
    }
    CTextLines& Number(float& field, const char* format) {
        lines.push_back({nullptr, &field, format});
        return *this;
    }
    std::vector<CTextLine> lines;
};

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

// Each line's value and a line feed.
void WriteLines(const std::vector<CTextLine>& lines, std::string& text);
// Takes the lines' values from the front of `text`; false when it ends early or a line is no
// number of its kind, the fields then holding what was read.
bool ReadLines(const std::vector<CTextLine>& lines, std::string_view& text);

} // namespace ventilation_text
