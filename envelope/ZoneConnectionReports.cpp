// envelope/ZoneConnectionReports.cpp: the zone connection in the reports: its input table, key figures and
// certificate figures.
#include "envelope/ZoneConnection.h"

#include "envelope/EnvelopeFigures.h"
#include "model/Calendar.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "reference/WindowType.h"
#include "results/MultilineTable.h"

#include <array>

namespace {

// Turns a zone connection into report output: a table of Norwegian input rows, and its heat
// capacity as a key figure and certificate figure. The table is built top down in a CInputRows and
// appended to the results as one item, with rows that depend on the connection type and on whether
// air transfer is on. Both figure methods pass on the same product and skip windows. These names
// are indexed by type, so their order has to follow the type constants.
constexpr std::array<std::string_view, 4> kTypeNames{"Vegg", "Vindu", "Tak", "Gulv"};

double AsDouble(float value) {
    return static_cast<double>(value);
}

} // namespace

void CZoneConnection::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    CInputRows rows;
    rows.AddText("Navn:", FormatString("%s (sonekobling)", GetNameText().c_str()));
    rows.AddText("Koblet sone", GetOtherZoneName());
    rows.Add("Totalt areal", FormatString("%.1f m²", AsDouble(GetArea())));
    // The index has no bounds check here; it relies on KeepInRange having held type between kWall
    // and kFloor after a load.
    rows.AddText("Konstruksjonstype", std::string(kTypeNames[static_cast<std::size_t>(type)]));
    if (type == kWindow) {
        CConstructionData data;
        GetConstructionData(data);
        const bool own = data.ownConstruction != 0;
        // The same choice as InitZoneCoefficients makes for a run, so the table shows the U-value
        // calculated with: the user's own, else the window type's, else 0 without a window type.
        const float u = own ? data.uValue : windowType != nullptr ? windowType->GetUValue() : 0.0f;
        rows.Add("Vindustype", FormatString("%s\nUverdi: %.2f W/m²K",
                                            own ? "Egendefinert" : GetWindowTypeName().c_str(), AsDouble(u)));
    } else {
        AddConstructionRows(rows);
    }
    rows.Add("Infiltrasjon mellom soner", FormatString("%.1f m³/h", AsDouble(transfer.infiltration)));
    rows.Add("Luftskifte gjennom store åpninger",
             FormatString(
                 "Åpningsareal: %.1f m²\nÅpningshøyde: %.1f m\nDriftstimer: %s\nProsent åpen i driftstiden: "
                 "%.0f %%",
                 AsDouble(opening.area), AsDouble(opening.height),
                 FormatHoursMinutes(GetScheduleHours(opening.schedule)).c_str(),
                 AsDouble(opening.percentOpen)));
    // With overflow at 0 a run transfers no air, so direction, flows and hours are left out of the
    // table.
    if (transfer.overflow != 0) {
        rows.AddText("Ubalansert luftskifte mellom soner",
                     transfer.direction != 0 ? "Luft ut av sonen" : "Luft inn i sonen");
        rows.Add("Luftmengde",
                 FormatString(
                     "I driftstiden: %.0f m³/h\nUtenfor driftstiden: %.0f m³/h\nHelg/feriedager: %.0f m³/h",
                     AsDouble(transfer.operatingHours), AsDouble(transfer.nonOperatingHours),
                     AsDouble(transfer.offDays)));
        rows.AddText("Antall timer drift pr døgn", FormatHoursMinutes(GetScheduleHours(transfer.schedule)));
    }
    results.push_back(rows.MakeTable("Inndata sonekobling"));
}

// A window stores no heat.
void CZoneConnection::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    if (type != kWindow) {
        // Capacity per m² times area: 20 Wh/(m²K) over 10 m² gives 200 Wh/K.
        AddFigure(keyFigures, KeyFigures::kHeatCapacity, GetHeatCapacity() * GetArea());
    }
}

void CZoneConnection::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    if (type != kWindow) {
        AddFigure(numbers, CertificateField::kHeatCapacity, GetHeatCapacity() * GetArea());
    }
}
