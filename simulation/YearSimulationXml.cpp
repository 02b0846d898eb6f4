// simulation/YearSimulationXml.cpp: the year run in project XML: its flags as "true" or "false".
#include "simulation/YearSimulation.h"

#include "model/XmlFields.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

// Each name belongs to the hourly flag at the same index, so the order must follow hourlyFlags.
// The binary storage relies on the same positions: the flag it inserts at 9 for older layouts is
// the airflow here, and the one at 13 the solar panel.
constexpr std::array<std::string_view, CYearSimulation::kHourlyFlagCount> kHourlyAttributes{
    "hour_val_ext_temp",     "hour_val_room_temp",    "hour_val_op_temp",      "hour_val_supply_temp",
    "hour_val_room_heating", "hour_val_room_cooling", "hour_val_heating_coil", "hour_val_cooling_coil",
    "hour_val_solar_gain",   "hour_val_airflow",      "hour_val_lighting",     "hour_val_equipment",
    "hour_val_fans",         "hour_val_solar_panel"};

// Paired by index with resultFlags in the same way; the flags that storage inserts at 12, 13 and
// 14 are the load coverage table, the VAV duration graph and the coverage of net energy.
constexpr std::array<std::string_view, CYearSimulation::kResultFlagCount> kResultAttributes{
    "result_net_energy_table",    "result_gross_energy_table",  "result_co2_table",
    "result_energy_cost_table",   "result_heat_loss_pie",       "result_net_energy_pie",
    "result_gross_energy_pie",    "result_net_energy_bars",     "result_heat_balance_bars",
    "result_temp_table",          "result_temp_duration_graph", "result_load_duration_graph",
    "result_load_coverage_table", "result_vav_duration_graph",  "result_coverage_net_energy_table",
    "result_input_doc_table",     "result_input_tables"};

// Writes one attribute for each name, whatever the length of the flags: missing flags are written
// as "false" and surplus ones are ignored.
template <std::size_t N>
void WriteXmlFlags(XmlElem& element, const std::array<std::string_view, N>& names,
                   const std::vector<std::uint8_t>& flags) {
    for (std::size_t i = 0; i < N; ++i) {
        WriteXmlString(element, names[i], i < flags.size() && flags[i] != 0 ? "true" : "false");
    }
}

// Anything but "true" in any letter case, an absent attribute too, is off.
template <std::size_t N>
std::vector<std::uint8_t> ReadXmlFlags(const XmlElem& element, const std::array<std::string_view, N>& names) {
    // Sized by the names, so the result has its full length even when the element carries none of
    // the attributes.
    std::vector<std::uint8_t> flags(N, 0);
    for (std::size_t i = 0; i < N; ++i) {
        flags[i] = ReadXmlLowerString(element, names[i]) == "true" ? 1 : 0;
    }
    return flags;
}

} // namespace

std::unique_ptr<XmlElem> CYearSimulation::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    // With the export off the hourly attributes are left out altogether. Reading takes absent
    // attributes as off, which gives an export that is off again.
    if (hourlyExport != 0) {
        WriteXmlFlags(*element, kHourlyAttributes, hourlyFlags);
    }
    WriteXmlFlags(*element, kResultAttributes, resultFlags);
    return element;
}

// The run has no element in this form, so a caller has to expect null.
std::unique_ptr<XmlElem> CYearSimulation::WriteXmlV7() {
    return nullptr;
}

// An hourly flag read as on turns the hourly export on as well.
int CYearSimulation::ReadXml(const XmlElem& element) {
    ReadXmlIdentity(element);
    hourlyFlags = ReadXmlFlags(element, kHourlyAttributes);
    // The export switch has no attribute of its own and is derived from the flags just read, so it
    // must follow them. Searching for 1 is enough because the reader stores only 0 or 1.
    hourlyExport = std::find(hourlyFlags.begin(), hourlyFlags.end(), 1) != hourlyFlags.end() ? 1 : 0;
    resultFlags = ReadXmlFlags(element, kResultAttributes);
    return 1;
}
