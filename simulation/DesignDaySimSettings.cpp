// simulation/DesignDaySimSettings.cpp: the rows of the run settings table that both design days show alike.
#include "simulation/DesignDaySim.h"

#include "model/Calendar.h"
#include "platform/Numbers.h"
#include "results/Table.h"

// Appends label and value pairs to the caller's row list, in the order of the calls, and
// MakeSettingsTable turns the finished list into a table. The rows for own climate data are split
// into a head and a tail, so a run can put further rows between them.
void CDesignDaySim::AddDateRows(CSettingsRows& rows) const {
    rows.Add("Simuleringsdato", FormatDayMonthSlash(dayOfYear));
    rows.Add("Simulerte døgn", FormatString("%d", numberOfDays));
    rows.Add("Dagtype", dayType != 0 ? "Helge/feriedag" : "Normal driftsdag");
    // The row appears only when the flag is set. Its label says everything, and the dash fills the
    // value column.
    if (noPowerLimit != 0) {
        rows.Add("Simulerer uten effektbegrensninger (dimensjonerende simulering)", "-");
    }
}

void CDesignDaySim::AddOccupantRows(CSettingsRows& rows) const {
    rows.Add("Bekledning [clo]", FormatDecimalComma("%.1f", clothing));
    rows.Add("Aktivitetsnivå personer [met]", FormatDecimalComma("%.1f", metabolism));
}

void CDesignDaySim::AddOwnClimateHead(CSettingsRows& rows) const {
    rows.Add("Bruker egendefinerte klimadata", "-");
    rows.Add("Transmissivitet atmosfære", FormatDecimalComma("%.2f", transmissivity));
    rows.Add("Vanndampinnhold [g/kg]", FormatDecimalComma("%.1f", waterContent));
}

void CDesignDaySim::AddOwnClimateTail(CSettingsRows& rows) const {
    // The time is taken apart in local time, and the minutes are padded to two digits: 15 hours
    // and 5 minutes show as "15:05".
    const CTimeFields time = maxTemperatureTime.GetLocal();
    rows.Add("Tidspunkt maks. utetemperatur", FormatString("%d:%02d", time.hour, time.minute));
    rows.Add("CO2 konsentrasjon [PPM]", FormatNumber("%.0f", outdoorCO2));
    rows.Add("Markrefleksjonskoeffisient", FormatDecimalComma("%.2f", groundReflection));
    rows.Add("Vindhastighet [m/s]", FormatDecimalComma("%.1f", windSpeed));
}

std::unique_ptr<CTable> CDesignDaySim::MakeSettingsTable(std::string_view title,
                                                         const CSettingsRows& rows) const {
    auto table = std::make_unique<CTable>();
    // Two headings match one label and one value per row, so both lists must have the same length.
    table->FillTexts(title, {"Beskrivelse", "Verdi"}, rows.labels, rows.values);
    return table;
}
