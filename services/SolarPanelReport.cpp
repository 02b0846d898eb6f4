// services/SolarPanelReport.cpp: the solar panel's input table in the reports of a run.
#include "services/SolarPanel.h"

#include "platform/Numbers.h"
#include "results/MultilineTable.h"

namespace {

// Builds the two-column table of a panel's inputs. Labels and cells grow side by side in two
// lists, and an optional row is appended to both in the same branch, before the table takes the
// lists together. The helpers above the method turn the snow dates and the horizon into the text
// of one cell each.
constexpr const char* kHorizonText = "N-NØ: %.0f °\nNØ-Ø: %.0f °\nØ-SØ: %.0f °\nSØ-S: %.0f °\nS-SV: %.0f °\n"
                                     "SV-V: %.0f °\nV-NV: %.0f °\nNV-N: %.0f °";

// The %f conversions take a double; this short helper keeps the widening explicit without crowding
// the argument lists.
double D(float value) {
    return static_cast<double>(value);
}

std::string SnowPeriodText(CTime start, CTime stop) {
    const CTimeFields from = start.GetLocal();
    const CTimeFields to = stop.GetLocal();
    // Day comes before month and the year is dropped, since the period recurs each year. The
    // default dates give "Fra 01.12 til 01.03".
    return FormatString("Fra %02d.%02d til %02d.%02d", from.day, from.month, to.day, to.month);
}

std::string HorizonText(const CPanelHorizon& h) {
    // The arguments follow the sector order of the format, from north over east, one for each of
    // its eight conversions. A change in the number of sectors has to reach both.
    return FormatString(kHorizonText, D(h[0]), D(h[1]), D(h[2]), D(h[3]), D(h[4]), D(h[5]), D(h[6]), D(h[7]));
}

} // namespace

// The snow period shows only while snow cover is on, the export price only while the panel exports.
std::unique_ptr<CTable> CSolarPanel::CreateInputTable() {
    const CSolarPanelValues& v = values;
    // A label and its cell are matched by position alone, so a new row must go in at the same
    // place in both lists.
    std::vector<std::string> labels{"Navn:",
                                    "Effektivt areal",
                                    "Retning (0=Nord, 180=Sør)",
                                    "Takvinkel",
                                    "Nominell virkningsgrad",
                                    "Tapsfaktor panel",
                                    "Tapsfaktor inverter"};
    std::vector<std::string> cells{GetNameText(),
                                   FormatDecimalComma("%.1f m²", D(v.area)),
                                   FormatDecimalComma("%.0f °", D(v.direction)),
                                   FormatDecimalComma("%.0f °", D(v.tilt)),
                                   FormatDecimalComma("%.2f", D(v.efficiency)),
                                   FormatDecimalComma("%.2f", D(v.panelFactor)),
                                   FormatDecimalComma("%.2f", D(v.inverterFactor))};
    if (v.snowCover != 0) {
        labels.emplace_back("Panelet er dekket av snø");
        cells.push_back(SnowPeriodText(v.snowStart, v.snowStop));
    }
    // This row is added either way, so that "Nei" explains a missing price.
    labels.emplace_back("Eksporterer overskudd til nett");
    cells.emplace_back(v.exporting != 0 ? "Ja" : "Nei");
    if (v.exporting != 0) {
        labels.emplace_back("Pris eksportert energi");
        cells.push_back(FormatDecimalComma("%.2f kr/kWh", D(v.exportPrice)));
    }
    labels.emplace_back("Horisont");
    cells.push_back(HorizonText(v.horizon));
    // The horizon cell holds eight lines separated by line breaks, which is why the table is a
    // multiline one.
    auto table = std::make_unique<CMultilineTable>();
    table->FillTexts("Inndata solcellepanel", {"Beskrivelse", "Verdi"}, labels, cells);
    return table;
}
