// services/SolarPanelText.cpp: the solar panel's part of the clipboard text, and its maker.
#include "services/SolarPanel.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/TextLineReader.h"
#include "platform/Numbers.h"

namespace {

// Pasted snow dates fall in this year; only their month and day count.
constexpr int kTextDateYear = 2013;

double D(float value) {
    return static_cast<double>(value);
}

void WriteDate(std::string& text, CTime date) {
    const CTimeFields fields = date.GetLocal();
    text += FormatString("%d\n%d\n", fields.month, fields.day);
}

// Month and day lines of a date; false for a day that no month of the year has.
bool ReadDate(CTextLineReader& lines, CTime& date) {
    const int month = lines.Int();
    const int day = lines.Int();
    if (!lines.Ok() || month < 1 || month > 12 || day < 1 ||
        day > kMonthLengths[static_cast<std::size_t>(month - 1)]) {
        return false;
    }
    date = CTime::FromLocal(kTextDateYear, month, day, 0, 0, 0);
    return true;
}

CInputPage& MakeSolarPanel(CInputPage& parent) {
    return CSolarPanel::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// One value per line; the horizon in whole degrees.
void CSolarPanel::WriteText(std::string& text) {
    const CSolarPanelValues& v = values;
    text += FormatString("%.2f\n%.1f\n%.1f\n", D(v.area), D(v.direction), D(v.tilt));
    text += FormatString("%.2f\n%.2f\n%.2f\n", D(v.efficiency), D(v.inverterFactor), D(v.panelFactor));
    text += FormatString("%d\n", v.snowCover);
    WriteDate(text, v.snowStart);
    WriteDate(text, v.snowStop);
    text += FormatString("%d\n%.2f\n", v.exporting, D(v.exportPrice));
    for (const float angle : v.horizon) {
        text += FormatString("%.0f\n", D(angle));
    }
}

// A panel has no children, so a text that gives it some is not one of ours.
bool CSolarPanel::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    CSolarPanelValues read = values;
    if (!ReadTextValues(lines, read)) {
        return false;
    }
    const int children = lines.Int();
    if (!lines.Ok() || children != 0) {
        return false;
    }
    values = read;
    return true;
}

bool CSolarPanel::ReadTextValues(CTextLineReader& lines, CSolarPanelValues& read) {
    read.area = lines.Float();
    read.direction = lines.Float();
    read.tilt = lines.Float();
    read.efficiency = lines.Float();
    read.inverterFactor = lines.Float();
    read.panelFactor = lines.Float();
    read.snowCover = lines.Int();
    if (!ReadDate(lines, read.snowStart) || !ReadDate(lines, read.snowStop)) {
        return false;
    }
    read.exporting = lines.Int();
    read.exportPrice = lines.Float();
    for (float& angle : read.horizon) {
        angle = lines.Float();
    }
    return lines.Ok();
}

void CSolarPanel::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::SolarPanel, &MakeSolarPanel);
}
