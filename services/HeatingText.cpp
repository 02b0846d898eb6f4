// services/HeatingText.cpp: the room heating's clipboard text.
#include "services/Heating.h"

#include "model/TextLines.h"

namespace {

// The set points, capacity and convective share, the summer strategy with its months and set
// points, 97 pairs of schedule entries (the 97th is no part of the day), then the water side.
CTextLines TextLines(CHeatingValues& v) {
    CTextLines t;
    t.Number(v.setPointOn, "%.2f").Number(v.setPointOff, "%.2f");
    t.Number(v.unit.capacity, "%.2f").Number(v.unit.convectiveShare, "%.2f");
    t.Int(v.summerStrategy).Int(v.firstSummerMonth).Int(v.lastSummerMonth);
    t.Number(v.summerSetPointOn, "%.2f").Number(v.summerSetPointOff, "%.2f");
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        t.Int(v.schedule[q]).Int(v.summerSchedule[q]);
    }
    t.Int(v.scheduleExtra).Int(v.summerScheduleExtra);
    t.Int(v.unit.waterBorne).Number(v.unit.supplyTemp, "%.2f").Number(v.unit.returnTemp, "%.2f");
    t.Number(v.unit.pumpPower, "%.2f");
    return t;
}

} // namespace

void CHeating::WriteText(std::string& text) {
    TextLines(values).Write(text);
}

// The months index the run's choice of set; a text with one out of range is not ours.
bool CHeating::ReadText(std::string_view& text) {
    return CInputPage::ReadText(text) &&
           ReadChildlessText(*this, text, values, &TextLines,
                             [](const CHeatingValues& v) { return v.HasValidMonths(); });
}
