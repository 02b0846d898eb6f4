// ventilation/VentilationText.cpp: writing and reading the clipboard text's lines of the ventilation.
#include "ventilation/VentilationText.h"

#include "model/TextLineReader.h"
#include "platform/Numbers.h"

namespace ventilation_text {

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

void WriteLines(const std::vector<CTextLine>& lines, std::string& text) {
    for (const CTextLine& line : lines) {
        text +=
            line.number != nullptr ? FormatNumber(line.format, *line.number) : std::to_string(*line.integer);
        text += '\n';
    }
}

bool ReadLines(const std::vector<CTextLine>& lines, std::string_view& text) {
    CTextLineReader reader(text);
    for (const CTextLine& line : lines) {
        if (line.number != nullptr) {
            *line.number = reader.Float();
        } else {
            *line.integer = reader.Int();
        }
    }
    return reader.Ok();
}

} // namespace ventilation_text
