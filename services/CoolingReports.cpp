// services/CoolingReports.cpp: the local cooling's input table, key figures and certificate figures.
#include "services/Cooling.h"

#include "model/Calendar.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

namespace {

double D(float value) {
    return static_cast<double>(value);
}

} // namespace

void CCooling::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

// The rows stand in the order they are added. The table only reads the inputs, so it can be made
// at any time without a run.
std::unique_ptr<CMultilineTable> CCooling::MakeInputTable() const {
    const CCoolingValues& v = values;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (lokal kjøling)");
    rows.AddText("Kjølingen reguleres etter",
                 v.operativeControl != 0 ? "Operativ (følt) temperatur" : "Romlufttemperaturen");
    rows.Add("Settpunkttemperatur", FormatString("%.1f °C", D(v.setPoint)));
    rows.Add("Maks, kapasitet", FormatString("%.0f W/m²", D(v.unit.capacity)));
    rows.Add("Konvektiv andel kjøling", FormatString("%.2f", D(v.unit.convectiveShare)));
    rows.Add("Driftstid", FormatHoursMinutes(GetScheduleHours(v.schedule)) + " timer drift pr døgn");
    // The stored flag forbids cooling on non-operating days while the row asks whether there is
    // cooling, so the answers are turned round: nonzero gives "Nei".
    rows.AddText("Kjøling på helge/feriedager", v.noCoolingOnHolidays != 0 ? "Nei" : "Ja");
    AddWaterRows(rows, "Kjøling via vannbårent anlegg", v.unit);
    // Both dates are month starts, which fits the run: IsInOperatingMonths counts the start month
    // and leaves out the stop month. With start 5 and stop 9 the cooling operates in months 5 to 8
    // and ends as month 9 begins.
    if (v.monthWindow != 0) {
        rows.AddText("Kjølingen er bare aktiv i deler av året",
                     "Startdato: " + MonthStartText(v.startMonth) +
                         "\nStoppdato: " + MonthStartText(v.stopMonth));
    }
    return rows.MakeTable("Inndata lokal kjøling");
}

// A run with standard values counts cooling all day. The pump figures count whether or not the
// system is water-borne.
void CCooling::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                             int standardValues) {
    const float area = FloorAreaOf(*this);
    // A copy, so that filling it for standard values leaves the user's schedule as it is.
    CDaySchedule schedule = values.schedule;
    if (standardValues != 0) {
        schedule.fill(1);
    }
    MarkOperatingHours(operatingHours, OperatingHours::kCooling, schedule);
    // Set point, capacity and pump power go in multiplied by the floor area, with the plain area
    // beside them as their weight. For 50 m², 22 °C gives 1100 and 30 W/m² gives 1500 W.
    AddFigure(keyFigures, KeyFigures::kCoolingSetPoint, area * values.setPoint);
    AddFigure(keyFigures, KeyFigures::kCoolingPower, area * values.unit.capacity);
    AddFigure(keyFigures, KeyFigures::kRoomCoolingArea, area);
    AddFigure(keyFigures, KeyFigures::kCoolingPumpPower, area * values.unit.pumpPower);
    AddFigure(keyFigures, KeyFigures::kCoolingPumpArea, area);
}

void CCooling::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    // The same area products as in AddKeyFigures, without the set point; the label and the texts
    // are not used.
    const float area = FloorAreaOf(*this);
    AddFigure(numbers, CertificateField::kRoomCoolingPower, area * values.unit.capacity);
    AddFigure(numbers, CertificateField::kRoomCoolingPumpPower, area * values.unit.pumpPower);
    AddFigure(numbers, CertificateField::kRoomCoolingPumpArea, area);
}
