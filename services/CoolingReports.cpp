// services/CoolingReports.cpp: the local cooling's input table, key figures and certificate figures.
#include "services/Cooling.h"

#include "model/Calendar.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

#include <array>

namespace {

// The key figures this element adds to, and its operating hours among the six arrays.
namespace KeyFigure {
constexpr std::size_t kSetPoint = 23;       // × floor area [°C·m²]
constexpr std::size_t kInstalledPower = 24; // [W]
constexpr std::size_t kPumpPower = 26;      // specific pump power × floor area
constexpr std::size_t kArea = 46;           // floor area with cooling [m²]
constexpr std::size_t kPumpArea = 49;       // [m²]
} // namespace KeyFigure
constexpr std::size_t kCoolingHours = 4;

double D(float value) {
    return static_cast<double>(value);
}

} // namespace

void CCooling::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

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
    rows.AddText("Kjøling på helge/feriedager", v.noCoolingOnHolidays != 0 ? "Nei" : "Ja");
    AddWaterRows(rows, "Kjøling via vannbårent anlegg", v.unit);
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
    if (kCoolingHours < operatingHours.size()) {
        CDaySchedule& hours = operatingHours[kCoolingHours];
        for (std::size_t q = 0; q < hours.size(); ++q) {
            hours[q] = standardValues != 0 || hours[q] != 0 || values.schedule[q] != 0 ? 1 : 0;
        }
    }
    AddFigure(keyFigures, KeyFigure::kSetPoint, area * values.setPoint);
    AddFigure(keyFigures, KeyFigure::kInstalledPower, area * values.unit.capacity);
    AddFigure(keyFigures, KeyFigure::kArea, area);
    AddFigure(keyFigures, KeyFigure::kPumpPower, area * values.unit.pumpPower);
    AddFigure(keyFigures, KeyFigure::kPumpArea, area);
}

void CCooling::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    const float area = FloorAreaOf(*this);
    AddFigure(numbers, CertificateField::kRoomCoolingPower, area * values.unit.capacity);
    AddFigure(numbers, CertificateField::kRoomCoolingPumpPower, area * values.unit.pumpPower);
    AddFigure(numbers, CertificateField::kRoomCoolingPumpArea, area);
}
