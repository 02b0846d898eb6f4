// services/HeatingReports.cpp: the room heating's input table, key figures and certificate figures.
#include "services/Heating.h"

#include "model/Calendar.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "model/NormValues.h"
#include "model/Project.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

namespace {

// Turns one room heating's inputs into report output: an input table for the reader, and figures
// for the project's key figures and the energy certificate. The two figure methods multiply the
// inputs per square metre by the floor area and hand over the area in a row of its own, so a mean
// over several heatings can be formed from both. Pump rows and the summer part of the table depend
// on the element's switches.
constexpr const char* kWaterBorneText = "Vannbåren oppvarming;";
constexpr const char* kLocalHeatingText = "Punktoppvarming; ";

double D(float value) {
    return static_cast<double>(value);
}

// A month outside the calendar gives an empty text, so it never indexes past the name table.
std::string MonthName(int month) {
    return IsMonth(month) ? std::string(kMonthNames[static_cast<std::size_t>(month)]) : std::string();
}

std::string HoursText(const CDaySchedule& schedule) {
    return FormatHoursMinutes(GetScheduleHours(schedule)) + " timer drift pr døgn";
}

} // namespace

void CHeating::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

std::unique_ptr<CMultilineTable> CHeating::MakeInputTable() const {
    const CHeatingValues& v = values;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (oppvarming)");
    rows.Add("Settpunkttemperatur i driftstid", FormatString("%.1f °C", D(v.setPointOn)));
    rows.Add("Settpunkttemperatur utenfor driftstiden", FormatString("%.1f °C", D(v.setPointOff)));
    rows.Add("Maks. kapasitet", FormatString("%.0f W/m²", D(v.unit.capacity)));
    rows.Add("Konvektiv andel oppvarming", FormatString("%.2f", D(v.unit.convectiveShare)));
    rows.Add("Driftstid", HoursText(v.schedule));
    // With the strategy off, a run does not use the summer inputs, so the table leaves them out.
    if (v.summerStrategy != 0) {
        rows.AddText("Annen drifsstrategi i sommermåneder",
                     "Fra " + MonthName(v.firstSummerMonth) + " til " + MonthName(v.lastSummerMonth));
        rows.Add("Settpunkttemperatur i driftstiden (sommer)",
                 FormatString("%.1f °C", D(v.summerSetPointOn)));
        rows.Add("Settpunttemperatur uten driftstiden (sommer)",
                 FormatString("%.1f °C", D(v.summerSetPointOff)));
        rows.Add("Driftstid sommermåneder", HoursText(v.summerSchedule));
    }
    AddWaterRows(rows, "Vannbårent oppvarmingsanlegg", v.unit);
    return rows.MakeTable("Inndata oppvarming");
}

// A run with standard values counts the category's operating time; the set point is weighted
// with the element's own set points all the same, over the floor area that has room heating.
void CHeating::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                             int standardValues) {
    const float area = FloorAreaOf(*this);
    // The project stays null without standard values or outside a project, and the element's own
    // schedule then applies.
    const CProject* project = standardValues != 0 ? ProjectOf(*this) : nullptr;
    const CDaySchedule schedule =
        project != nullptr ? project->GetNormHeatingValues().schedule : values.schedule;
    MarkOperatingHours(operatingHours, OperatingHours::kHeating, schedule);
    const float h = GetScheduleHours(schedule);
    AddFigure(keyFigures, KeyFigures::kHeatingPower, area * values.unit.capacity);
    // Set points of 21 and 19 °C with 16 operating hours give (21 × 16 + 8 × 19) / 24 = 20.33 °C,
    // which 100 m² turn into 2033.
    AddFigure(keyFigures, KeyFigures::kHeatingSetPoint,
              area * (values.setPointOn * h + (24.0f - h) * values.setPointOff) / 24.0f);
    AddFigure(keyFigures, KeyFigures::kRoomHeatingArea, area);
    // The pump has its own area row, because only floor area with water-borne heating counts for
    // it.
    if (values.unit.waterBorne != 0) {
        AddFigure(keyFigures, KeyFigures::kHeatingPumpPower, area * values.unit.pumpPower);
        AddFigure(keyFigures, KeyFigures::kHeatingPumpArea, area);
    }
}

void CHeating::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string> texts) {
    const float area = FloorAreaOf(*this);
    AddFigure(numbers, CertificateField::kRoomHeatingPower, area * values.unit.capacity);
    // The hours come from the element's own schedule here, whatever values the run used.
    AddFigure(numbers, CertificateField::kHeatingHours, area * GetScheduleHours(values.schedule));
    const bool water = values.unit.waterBorne != 0;
    if (water) {
        AddFigure(numbers, CertificateField::kRoomHeatingPumpPower, area * values.unit.pumpPower);
        AddFigure(numbers, CertificateField::kRoomHeatingPumpArea, area);
    }
    // A span too short to hold the system field is left untouched.
    if (CertificateField::kHeatingSystem < texts.size()) {
        std::string& system = texts[CertificateField::kHeatingSystem];
        const std::string_view kind = water ? kWaterBorneText : kLocalHeatingText;
        // Each kind is appended once, so further heatings of the same kind do not repeat it, while
        // a building with both kinds lists both.
        if (system.find(kind) == std::string::npos) {
            system += kind;
        }
    }
}
