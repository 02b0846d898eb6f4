// ventilation/VAVXml.cpp: the variable-air-volume element in project XML.
#include "ventilation/VAV.h"

#include "model/Calendar.h"
#include "model/XmlPeriods.h"
#include "model/XmlReadContext.h"
#include "ventilation/VentilationReports.h"
#include "ventilation/VentilationXml.h"

#include <array>
#include <span>

namespace {

using namespace ventilation_xml;

using CNumber = CXmlNumber<CVavValues>;
using CFlagGroup = CXmlFlagGroup<CVavValues>;

// The reader's ranges of the CO2 level and the night flow reach as far as the page's, so that
// whatever the page accepts reads back.
constexpr std::array<CNumber, 4> kFlows{{
    {"min_airflow", &CVavValues::minAirflow, "%.2f", 0.0f, 1000.0f},
    {"max_airflow", &CVavValues::maxAirflow, "%.2f", 0.0f, 1000.0f},
    {"airflow_outside", &CVavValues::airflowOutside, "%.2f", 0.0f, 1000.0f},
    {"airflow_holiday", &CVavValues::airflowHoliday, "%.2f", 0.0f, 1000.0f},
}};
// Kept out of the tables because it belongs to a switch: WriteXml writes it only with the
// temperature control on, and ReadXml passes that switch along with it.
constexpr CNumber kRoomTemp{"room_temp", &CVavValues::roomTemp, "%.1f", 0.0f, 50.0f};
// The format has no decimals, so a CO2 level of 812.6 is written as 813; the clipboard text keeps
// one decimal.
constexpr CNumber kCo2Level{"co2_level", &CVavValues::co2Level, "%.0f", 100.0f, 5000.0f};
constexpr std::array<CNumber, 6> kNightCooling{{
    {"airflow_night_cooling", &CVavValues::airflowNightCooling, "%.1f", 0.0f, 1000.0f},
    {"room_temp_night_cooling", &CVavValues::roomTempNightCooling, "%.1f", 0.0f, 50.0f},
    {"ext_temp_night_cooling", &CVavValues::extTempNightCooling, "%.1f", 0.0f, 50.0f},
    {"max_room_temp_night_cooling", &CVavValues::maxRoomTempNightCooling, "%.1f", 0.0f, 50.0f},
    {"min_room_temp_night_cooling", &CVavValues::minRoomTempNightCooling, "%.1f", 0.0f, 50.0f},
    {"min_supply_temp_night_cooling", &CVavValues::minSupplyTempNightCooling, "%.1f", 0.0f, 50.0f},
}};
constexpr std::array<CNumber, 2> kReduced{{
    {"airflow_reduced", &CVavValues::airflowReduced, "%.2f", 0.0f, 1000.0f},
    {"reduced_ext_temp", &CVavValues::reducedExtTemp, "%.1f", -50.0f, 10.0f},
}};
// The same table of numbers serves WriteXml and, through this pair, ReadXml, so a number added to
// the table reaches both. The switch is given as a pointer to member and applies to whichever
// element is being read.
constexpr CFlagGroup kNightCoolingGroup{kNightCooling, &CVavValues::nightCoolingOn};
// These two options follow the same pattern as night cooling, each with its own switch. WriteXml
// tests the switches itself and does not use the pairs.
constexpr std::array<CFlagGroup, 2> kOptionalGroups{{
    {kReduced, &CVavValues::reducedAirOn},
    {kNormValues<CVavValues>, &CVavValues::normValuesOn},
}};
// The heat pump's numbers in the order they are written.
constexpr std::array<CXmlNumber<CExtractHeatPump>, 5> kHeatPumpWritten{{
    kHeatPumpNumbers[0],
    kHeatPumpNumbers[2],
    kHeatPumpNumbers[1],
    kHeatPumpNumbers[3],
    kHeatPumpNumbers[4],
}};

// The summer months by their names in the report.
void WriteMonth(XmlElem& element, std::string_view name, int month) {
    WriteXmlString(element, name, ventilation_reports::MonthName(month));
}

} // namespace

// Starts from the base page's element and adds this kind's values in a fixed order. The set points
// of a control or option that is off are left out, and for the temperature control, the CO2
// control and the summer supply temperature the omission is the message: ReadXml takes their state
// from the attribute being there.
std::unique_ptr<XmlElem> CVAV::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    const CVavValues& v = values;
    XmlElem& e = *element;
    WriteXmlString(e, "type", "vav");
    if (v.tempControlOn != 0) {
        WriteNumber(e, v, kRoomTemp);
    }
    if (v.co2ControlOn != 0) {
        WriteNumber(e, v, kCo2Level);
    }
    // The table holds the minimum before the maximum, but the maximum is written first, hence the
    // indices 1, 0, 2, 3. Reordering kFlows changes what is written here without any error from
    // the compiler.
    WriteNumbers<CVavValues>(e, v, std::array{kFlows[1], kFlows[0], kFlows[2], kFlows[3]});
    WriteNumbers<CVavValues>(e, v, kFanPowers<CVavValues>);
    WriteFanPosition(e, "position_supply_fan", v.positionSupplyFan);
    WriteFanPosition(e, "position_extract_fan", v.positionExtractFan);
    WriteNumber(e, v, kSupplyTemp<CVavValues>);
    // The two months mean something only together with the summer temperature, so all three are
    // written or left out as one.
    if (v.summerSupplyTempOn != 0) {
        WriteNumber(e, v, kSummerSupplyTemp<CVavValues>);
        WriteMonth(e, "first_summer_month", v.firstSummerMonth);
        WriteMonth(e, "last_summer_month", v.lastSummerMonth);
    }
    WriteXmlPeriod(e, "start_time", "end_time", v.operatingSchedule);
    WritePlant(e, v);
    // Written whether set or not, and taken from the element itself, since the flag is not one of
    // the CVavValues.
    WriteFlag(e, "contamination_risk", contaminationRisk);
    if (v.nightCoolingOn != 0) {
        WriteNumbers<CVavValues>(e, v, kNightCooling);
        WriteFlag(e, "night_cooling_holiday", v.nightCoolingHoliday);
    }
    if (heatPump.present != 0) {
        WriteHeatPump(e, heatPump, kHeatPumpWritten);
    }
    if (v.reducedAirOn != 0) {
        WriteNumbers<CVavValues>(e, v, kReduced);
    }
    if (v.normValuesOn != 0) {
        WriteNumbers<CVavValues>(e, v, kNormValues<CVavValues>);
    }
    return element;
}

// This kind gives no element in this form, so a caller has to test the pointer before using it.
std::unique_ptr<XmlElem> CVAV::WriteXmlV7() {
    return nullptr;
}

// The element was made with the document, so an absent attribute keeps the construction's value.
// The controls follow from their set points being present.
int CVAV::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    // The values are read straight into the element, and a refused one ends the reading at once
    // with 0. What was read before it stays, so after a 0 the element is partly changed; nothing
    // is rolled back.
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    CVavValues& v = values;
    // Both switches are cleared first because absence has to mean off. The temperature control
    // defaults to 1, so without this a file that lacks room_temp would leave it on.
    v.tempControlOn = 0;
    v.co2ControlOn = 0;
    // The chain stops at the first 0, so a refused flow leaves the room temperature and the CO2
    // level unread and both controls off.
    if (ReadNumbers<CVavValues>(element, context, v, kFlows) == 0 ||
        ReadNumber(element, context, v, kRoomTemp, &v.tempControlOn) == 0 ||
        ReadNumber(element, context, v, kCo2Level, &v.co2ControlOn) == 0) {
        return 0;
    }
    if (ReadFans(element, context, v) == 0) {
        return 0;
    }
    if (ReadNumber(element, context, v, kSupplyTemp<CVavValues>) == 0 ||
        ReadNumber(element, context, v, kSummerSupplyTemp<CVavValues>, &v.summerSupplyTempOn) == 0) {
        return 0;
    }
    // Nothing is tested after this call, so the months cannot make the function return 0, unlike
    // the numbers before them and the period after them.
    ReadXmlMonths(element, "first_summer_month", v.firstSummerMonth, "last_summer_month", v.lastSummerMonth);
    if (ReadXmlPeriod(element, context, "start_time", "end_time", v.operatingSchedule) == 0) {
        return 0;
    }
    // The contamination flag is passed beside the values because it is a field of the base class,
    // shared by both kinds of ventilation.
    if (ReadPlantAndGroups<CVavValues>(element, context, v, contaminationRisk, kNightCoolingGroup,
                                       kOptionalGroups) == 0) {
        return 0;
    }
    ReadHeatPump(element, context, heatPump);
    return 1;
}
