// ventilation/WindowAiringReports.cpp: the window airing's input table.
#include "ventilation/WindowAiring.h"

#include "model/Calendar.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

namespace {

// Builds the window airing's input table from the stored values, with Norwegian labels.
// MakeInputTable adds the rows in order and leaves the description of the method to AddMethodRow,
// which chooses its text by input mode. AddInputReport appends the finished table to the caller's
// results, which then own it. The month texts rely on months from 0 to 11, as
// ClampWindowAiringValues leaves them.
double D(float value) {
    return static_cast<double>(value);
}

std::string MonthName(int month) {
    return std::string(kMonthNames.at(static_cast<std::size_t>(month)));
}

// Each airing month from the first to the last, wrapping after December, with its share.
std::string MonthlyShares(const CWindowAiringValues& v) {
    std::string text = "Prosentvis i driftstiden";
    // The loop has no condition and ends only when m meets lastMonth, so that month must lie in 0
    // to 11. From 10 to 1 it visits 10, 11, 0 and 1; equal months give one line. The default
    // months 4 to 8 list 20, 25, 25, 25 and 20 %.
    for (int m = v.firstMonth;; m = (m + 1) % 12) {
        text += FormatString("\n%s: %.0f %%", MonthName(m).c_str(),
                             D(v.monthlyShare.at(static_cast<std::size_t>(m))));
        if (m == v.lastMonth) {
            return text;
        }
    }
}

void AddMethodRow(CInputRows& rows, const CWindowAiringValues& v) {
    constexpr const char* kLabel = "Beskrivelsesmetode";
    switch (v.inputMode) {
    case AiringMode::kOutdoor:
        rows.AddText(kLabel, "Lufting skjer ut fra utetemperatur\n og vindhastighet ihht. EN 15242");
        return;
    case AiringMode::kTemperature:
        rows.Add(kLabel, FormatString("Lufting styres etter innetemperatur\nStarttemperatur: "
                                      "%.1f°C\nSluttemperatur: %.1f°C",
                                      D(v.startTemp), D(v.endTemp)));
        return;
    // Clamped values reach this only as kFrequency, since an unknown mode has been turned into it.
    default:
        rows.Add(kLabel, MonthlyShares(v));
        return;
    }
}

} // namespace

void CWindowAiring::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

std::unique_ptr<CMultilineTable> CWindowAiring::MakeInputTable() const {
    const CWindowAiringValues& v = values;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (vinduslufting)");
    rows.Add("Åpningsstørrelse vinduer",
             FormatString("Totalt areal: %.2f m²\nÅpningshøyde: %.2f m\nAntall like åpninger: %d",
                          D(v.openingArea), D(v.openingHeight), v.number));
    // The angle changes the flow of a hinged window only; GetAngleFactor gives 1 for others, so
    // their row is left out.
    if (v.hinged != 0) {
        rows.Add("Bunnhengslet vindu", FormatString("Åpningsvinkel: %.0f°", D(v.openingAngle)));
    }
    rows.AddText("Driftstid", FormatHoursMinutes(GetScheduleHours(v.schedule)));
    rows.AddText("Måneder med vinduslufting",
                 "Fra " + MonthName(v.firstMonth) + " til " + MonthName(v.lastMonth));
    rows.AddText("Type vinduslufting", "Lufting i driftstiden");
    AddMethodRow(rows, v);
    return rows.MakeTable("Inndata vinduslufting");
}
