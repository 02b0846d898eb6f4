// simulation/WinterSimXml.cpp: the design winter day in project XML.
#include "simulation/WinterSim.h"

#include "model/XmlFields.h"
#include "xml/XmlElem.h"

namespace {

// Stores the winter run as XML attributes and restores it, stopping with 0 at the first refused
// value and keeping what was read until then. Names are matched to result flags by position. The
// array's size comes from kResultFlagCount, so too many names fail to compile, while too few leave
// empty names at the end.
constexpr std::array<std::string_view, CWinterSim::kResultFlagCount> kResultAttributes{
    "result_dim_table",       "result_zone_table",        "result_temp_graph",
    "result_heat_gain_graph", "result_co2_graph",         "result_air_humidity_graph",
    "result_airflow_graph",   "result_dewpoint_graph",    "result_temp_assymetri_graph",
    "result_ppd_temp_graph",  "result_ppd_windows_graph", "result_input_doc_table",
    "result_input_tables"};

// The ranges the run page accepts, so that what the program wrote reads back.
constexpr float kLowestTemperature = -80.0f; // [°C]
constexpr float kMaxConstantGain = 500.0f;   // [W/m²]

} // namespace

std::unique_ptr<XmlElem> CWinterSim::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlString(*element, "no_power_limit", noPowerLimit != 0 ? "true" : "false");
    WriteXmlString(*element, "no_sun", noSun != 0 ? "true" : "false");
    // The attribute's presence is itself the switch: with the option off nothing is written, and
    // the stored gain is not saved.
    if (constantGains != 0) {
        WriteXmlFloat(*element, "int_gain", constantGain, "%.1f");
    }
    WriteXmlDayHead(*element);
    if (climateType == 1) {
        WriteXmlClimateHead(*element);
        // One decimal is kept, so a mean of -20.04 is written as -20.0.
        WriteXmlFloat(*element, "mean_ext_temp", meanTemperature, "%.1f");
        WriteXmlFloat(*element, "amp_ext_temp", amplitude, "%.1f");
        WriteXmlClimateTail(*element);
    }
    WriteXmlResultFlags(*element, kResultAttributes);
    return element;
}

int CWinterSim::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    if (!ReadXmlStart(context, element)) {
        return 0;
    }
    noPowerLimit = ReadXmlString(element, "no_power_limit") == "true" ? 1 : 0;
    noSun = ReadXmlString(element, "no_sun") == "true" ? 1 : 0;
    // There are three outcomes to tell apart. A value such as 4.0 is stored and switches the
    // option on below, one outside 0 to 500 such as 600 ends the reading, and a missing attribute
    // leaves the switch as it was.
    const int gain =
        ReadXmlFloat(context, element, "int_gain", constantGain, 0.0f, kMaxConstantGain, XmlUnit::None);
    if (Refused(gain)) {
        return 0;
    }
    constantGains = gain == kXmlRead ? 1 : constantGains;
    // Evaluation runs left to right and ends at the first refusal. The amplitude may not be
    // negative: its range is 0 to 50, while the mean may lie between -80 and 100.
    if (!ReadXmlDayHead(context, element) || !ReadXmlClimateHead(context, element) ||
        Refused(ReadXmlFloat(context, element, "mean_ext_temp", meanTemperature, kLowestTemperature, 100.0f,
                             XmlUnit::None)) ||
        Refused(ReadXmlFloat(context, element, "amp_ext_temp", amplitude, 0.0f, 50.0f, XmlUnit::None)) ||
        !ReadXmlClimateTail(context, element)) {
        return 0;
    }
    // The result flags are reached only when all values above were accepted.
    ReadXmlResultFlags(element, kResultAttributes);
    return 1;
}
