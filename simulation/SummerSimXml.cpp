// simulation/SummerSimXml.cpp: the design summer day in project XML. Result flag 10 has no attribute.
#include "simulation/SummerSim.h"

#include "model/XmlFields.h"
#include "xml/XmlElem.h"

namespace {

// Writes the summer run as named XML attributes and reads them back under the same names. An
// attribute's place in this list ties it to the result flag with that index, so entries must not
// be reordered. Reading stops at the first refused value and returns 0, leaving what was read
// before in place.
constexpr std::array<std::string_view, 10> kResultAttributes{
    "result_dim_table",       "result_zone_table",         "result_temp_graph",    "result_heat_gain_graph",
    "result_co2_graph",       "result_air_humidity_graph", "result_airflow_graph", "result_ppd_graph",
    "result_input_doc_table", "result_input_tables"};

// The range the run page accepts, so that what the program wrote reads back.
constexpr float kLowestTemperature = -80.0f; // [°C]

} // namespace

std::unique_ptr<XmlElem> CSummerSim::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlString(*element, "no_power_limit", noPowerLimit != 0 ? "true" : "false");
    WriteXmlDayHead(*element);
    WriteXmlString(*element, "dim_temp_type", designSet == 0 ? "n50" : "n20");
    // The run's own climate is written only when it is in use; otherwise the element carries no
    // temperatures.
    if (climateType == 1) {
        WriteXmlClimateHead(*element);
        WriteXmlFloat(*element, "max_ext_temp", highestTemperature, "%.1f");
        WriteXmlFloat(*element, "min_ext_temp", lowestTemperature, "%.1f");
        WriteXmlClimateTail(*element);
    }
    WriteXmlResultFlags(*element, kResultAttributes);
    return element;
}

int CSummerSim::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    if (!ReadXmlStart(context, element)) {
        return 0;
    }
    noPowerLimit = ReadXmlString(element, "no_power_limit") == "true" ? 1 : 0;
    if (!ReadXmlDayHead(context, element)) {
        return 0;
    }
    // Only the exact text "n50" gives 0; a missing or unknown value gives 1, as does "n20".
    designSet = ReadXmlString(element, "dim_temp_type") == "n50" ? 0 : 1;
    // The || chain stops at the first refusal, so later attributes are then not read. Each
    // temperature is checked against -80 to 100 by itself, not against the other.
    if (!ReadXmlClimateHead(context, element) ||
        Refused(ReadXmlFloat(context, element, "max_ext_temp", highestTemperature, kLowestTemperature, 100.0f,
                             XmlUnit::None)) ||
        Refused(ReadXmlFloat(context, element, "min_ext_temp", lowestTemperature, kLowestTemperature, 100.0f,
                             XmlUnit::None)) ||
        !ReadXmlClimateTail(context, element)) {
        return 0;
    }
    ReadXmlResultFlags(element, kResultAttributes);
    return 1;
}
