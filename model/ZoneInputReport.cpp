// model/ZoneInputReport.cpp: the documentation of the zone's inputs in a report, followed by its children's.
#include "model/Zone.h"

#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "reference/ThermalCapInterior.h"
#include "results/MultilineTable.h"

namespace {

// The position is the stored shielding value, in the same order as the coefficient rows
// GetShieldingCoefficient reads.
constexpr std::array<std::string_view, 3> kShieldingTexts{"Ingen skjerming", "Moderat skjerming", "Skjermet"};
constexpr std::array<std::string_view, 2> kFacadeTexts{"En eksponert fasade", "Flere eksponerte fasader"};

// An index outside the table gives an empty text, so the row is still added with its label.
template <std::size_t N> std::string_view TextOf(const std::array<std::string_view, N>& texts, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? texts[static_cast<std::size_t>(index)] : "";
}

} // namespace

// The zone's own table goes in first, then each child adds its own in child order, so the order of
// the children decides the order of the report.
void CZone::AddInputReport(CResultList& results) {
    results.push_back(MakeInputTable());
    for (const auto& child : GetChildren()) {
        child->AddInputReport(results);
    }
}

std::unique_ptr<CMultilineTable> CZone::MakeInputTable() const {
    CInputRows rows;
    rows.Add("Oppvarmet gulvareal", FormatString("%.1f m²", static_cast<double>(values.floorArea)));
    rows.Add("Oppvarmet luftvolum", FormatString("%.1f m³", static_cast<double>(values.volume)));
    // Kind 0 documents one normalised value for the zone; any other kind lists the separate
    // bridges, one row each, and adds no row when there are none.
    if (values.thermalBridgeKind == 0) {
        rows.Add("Normalisert kuldebroverdi",
                 FormatString("%.2f W/(m²K)", static_cast<double>(values.normThermalBridge)));
    } else {
        for (const auto& bridge : thermalBridges) {
            rows.Add("Kuldebro", FormatString("Beskrivelse: %s\nLengde: %.2fm; Kuldebroverdi: %.2f W/mK",
                                              bridge->GetName().c_str(), static_cast<double>(bridge->GetLength()),
                                              static_cast<double>(bridge->GetValue())));
        }
    }
    // Counting a missing furniture item as own input also guards the name lookup below, which
    // reads furnitureItem only when `own` is false.
    const bool own = values.ownFurniture != 0 || furnitureItem == nullptr;
    rows.Add("Varmekapasitet møbler/interiør",
             FormatString("%.1f Wh/m² (%s)", static_cast<double>(GetFurnitureHeatCapacity()),
                          own ? "Egendefinert" : furnitureItem->GetName().c_str()));
    // The unit's own point stays: only the number takes the comma.
    rows.AddText("Lekkasjetall (luftskifte v. 50 Pa)",
                 FormatDecimalComma("%.2f", static_cast<double>(values.leakageN50)) + " oms./h");
    rows.Add("Skjerming i terrenget", std::string(TextOf(kShieldingTexts, values.shielding)));
    rows.Add("Fasadesituasjon", std::string(TextOf(kFacadeTexts, values.facades)));
    // Month 0 is January, the index both kMonthNames and CountOperatingDays take; the count is
    // shown without decimals.
    for (int month = 0; month < 12; ++month) {
        rows.Add("Driftsdager i " + std::string(kMonthNames[static_cast<std::size_t>(month)]),
                 FormatString("%.0f", static_cast<double>(CountOperatingDays(month))));
    }
    return rows.MakeTable("Inndata rom/sone");
}
