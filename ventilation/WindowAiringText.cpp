// ventilation/WindowAiringText.cpp: the window airing's clipboard text.
#include "ventilation/WindowAiring.h"

#include "model/TextLines.h"

namespace {

// The 119 lines in their order. The schedule's 97th entry stands for a slot of no day: written
// as 0, read and dropped.
CTextLines TextLines(CWindowAiringValues& v, int& lastSlot) {
    CTextLines t;
    t.Int(v.number).Number(v.openingArea, "%.2f").Number(v.openingHeight, "%.2f");
    t.Int(v.hinged).Number(v.openingAngle, "%.2f");
    t.Int(v.inputMode);
    for (int& slot : v.schedule) {
        t.Int(slot);
    }
    t.Int(lastSlot);
    for (float& share : v.monthlyShare) {
        t.Number(share, "%.1f");
    }
    t.Int(v.firstMonth).Int(v.lastMonth);
    t.Number(v.startTemp, "%.1f").Number(v.endTemp, "%.1f");
    return t;
}

} // namespace

void CWindowAiring::WriteText(std::string& text) {
    int lastSlot = 0;
    TextLines(values, lastSlot).Write(text);
}

// The element takes nothing from a text it refuses. It has no children: the count must be 0.
// Months, mode and numbers out of their ranges are brought into them, as from a file.
bool CWindowAiring::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CWindowAiringValues read = values;
    int lastSlot = 0;
    CTextLineReader reader(text);
    TextLines(read, lastSlot).Read(reader);
    if (!reader.Ok() || !ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; })) {
        return false;
    }
    SetValues(read);
    return true;
}
