// services/CoolingText.cpp: the local cooling's clipboard text.
#include "services/Cooling.h"

#include "model/TextLines.h"

namespace {

// Control, set point, capacity and convective share, the 97 schedule entries (the 97th is no
// part of the day), the water side, then the non-operating days and the month window.
CTextLines TextLines(CCoolingValues& v) {
    CTextLines t;
    t.Int(v.operativeControl).Number(v.setPoint, "%.2f");
    t.Number(v.unit.capacity, "%.2f").Number(v.unit.convectiveShare, "%.2f");
    for (int& entry : v.schedule) {
        t.Int(entry);
    }
    t.Int(v.scheduleExtra);
    t.Int(v.unit.waterBorne).Number(v.unit.supplyTemp, "%.2f").Number(v.unit.returnTemp, "%.2f");
    t.Number(v.unit.pumpPower, "%.2f");
    t.Int(v.noCoolingOnHolidays).Int(v.monthWindow).Int(v.startMonth).Int(v.stopMonth);
    return t;
}

} // namespace

void CCooling::WriteText(std::string& text) {
    TextLines(values).Write(text);
}

// The months index the run's window and the input table's texts; a text with one out of range is
// not ours.
bool CCooling::ReadText(std::string_view& text) {
    return CInputPage::ReadText(text) &&
           ReadChildlessText(*this, text, values, &TextLines,
                             [](const CCoolingValues& v) { return v.HasValidMonths(); });
}
