// ventilation/CAVXml.cpp: the constant-air-volume element in project XML.
#include "ventilation/CAV.h"

#include "model/Calendar.h"
#include "model/XmlPeriods.h"
#include "model/XmlReadContext.h"
#include "ventilation/VentilationXml.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using namespace ventilation_xml;

using CNumber = CXmlNumber<CCavValues>;

// The position of a word is the type's value: WriteXmlAttributes indexes the table and ReadXml
// takes the index of the match. The words must stay in lower case, because ReadXml lowers the text
// before it compares.
constexpr std::array<std::string_view, CavType::kCount> kTypeWords{"balansert", "avtrekk", "naturlig"};

// Each entry joins an attribute name to its field, its number format and its lower and upper
// limits, so writing and reading share one definition.
constexpr std::array<CNumber, 3> kSupplyFlows{{
    {"supply_air_on", &CCavValues::supplyAirOn, "%.2f", 0.0f, 1000.0f},
    {"supply_air_off", &CCavValues::supplyAirOff, "%.2f", 0.0f, 1000.0f},
    {"supply_air_holiday", &CCavValues::supplyAirHoliday, "%.2f", 0.0f, 1000.0f},
}};
// Kept apart from the supply flows because every type writes these, and only a balanced system
// writes the others.
constexpr std::array<CNumber, 3> kExtractFlows{{
    {"extract_air_on", &CCavValues::extractAirOn, "%.2f", 0.0f, 1000.0f},
    {"extract_air_off", &CCavValues::extractAirOff, "%.2f", 0.0f, 1000.0f},
    {"extract_air_holiday", &CCavValues::extractAirHoliday, "%.2f", 0.0f, 1000.0f},
}};
// Stands alone because its presence is what switches the element to a variable supply temperature;
// the three limits below carry no such meaning.
constexpr CNumber kMaxSupplyTemp{"max_supply_temp", &CCavValues::maxSupplyTemp, "%.1f", 0.0f, 50.0f};
constexpr std::array<CNumber, 3> kVariableSupplyLimits{{
    {"min_supply_temp", &CCavValues::minSupplyTemp, "%.1f", 0.0f, 50.0f},
    {"high_extract_temp", &CCavValues::highExtractTemp, "%.1f", -20.0f, 50.0f},
    {"low_extract_temp", &CCavValues::lowExtractTemp, "%.1f", -20.0f, 50.0f},
}};
constexpr std::array<CNumber, 7> kNightCooling{{
    {"supply_air_night_cooling", &CCavValues::supplyAirNightCooling, "%.2f", 0.0f, 1000.0f},
    {"extract_air_night_cooling", &CCavValues::extractAirNightCooling, "%.2f", 0.0f, 1000.0f},
    {"room_temp_night_cooling", &CCavValues::roomTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"ext_temp_night_cooling", &CCavValues::extTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"max_room_temp_night_cooling", &CCavValues::maxRoomTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"min_room_temp_night_cooling", &CCavValues::minRoomTempNightCooling, "%.2f", 0.0f, 50.0f},
    {"min_supply_temp_night_cooling", &CCavValues::minSupplyTempNightCooling, "%.2f", 0.0f, 50.0f},
}};
// Extract-only ventilation writes all but the first.
constexpr std::array<CNumber, 3> kReducedFlows{{
    {"supply_air_reduced", &CCavValues::supplyAirReduced, "%.2f", 0.0f, 1000.0f},
    {"extract_air_reduced", &CCavValues::extractAirReduced, "%.2f", 0.0f, 1000.0f},
    {"reduced_ext_temp", &CCavValues::reducedExtTemp, "%.1f", -50.0f, 10.0f},
}};
using CFlagGroup = CXmlFlagGroup<CCavValues>;
// Ties the numbers to the flag that turns night cooling on, so the flag needs no attribute of its
// own.
constexpr CFlagGroup kNightCoolingGroup{kNightCooling, &CCavValues::nightCoolingOn};
constexpr std::array<CFlagGroup, 2> kOptionalGroups{{
    {kReducedFlows, &CCavValues::reducedAirOn},
    {kNormValues<CCavValues>, &CCavValues::normValuesOn},
}};

constexpr const char* kUnknownTypeMessage = "Feil ved lesing av xml-fli: Ukjent ventilasjonstype; må være "
                                            "'VAV', 'Balansert', 'Avtrekk' eller 'Naturlig'";

// Months are written as names in lower case, not as numbers.
void WriteMonths(XmlElem& element, std::string_view firstName, int first, std::string_view lastName,
                 int last) {
    WriteXmlString(element, firstName, LowerCaseMonthName(first));
    WriteXmlString(element, lastName, LowerCaseMonthName(last));
}

} // namespace

// The base class makes the element with the common part, and the attributes of this type are added
// to it. The caller owns the result.
std::unique_ptr<XmlElem> CCAV::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlAttributes(*element);
    return element;
}

// There is no element in this format, so a caller must be ready for null.
std::unique_ptr<XmlElem> CCAV::WriteXmlV7() {
    return nullptr;
}

// Extract-only and natural ventilation write neither operating time nor anything of the supply
// side; natural ventilation has no fans either.
void CCAV::WriteXmlAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    const bool balanced = v.type == CavType::kBalanced;
    WriteXmlString(element, "type", kTypeWords.at(static_cast<std::size_t>(v.type)));
    if (balanced) {
        WriteNumbers<CCavValues>(element, v, kSupplyFlows);
    }
    WriteNumbers<CCavValues>(element, v, kExtractFlows);
    if (v.type != CavType::kNatural) {
        WriteNumbers<CCavValues>(element, v, kFanPowers<CCavValues>);
    }
    if (balanced) {
        WriteXmlSupplyAttributes(element);
        WritePlant(element, v);
    }
    // The contamination risk is a member of the element and not of its values, and it is written
    // for every type.
    WriteFlag(element, "contamination_risk", contaminationRisk);
    // Written only while night cooling is in use. Since reading derives the flag from the
    // attributes present, writing the numbers of a disabled group would turn it on at the next
    // reading.
    if (balanced && v.nightCoolingOn != 0) {
        WriteNumbers<CCavValues>(element, v, kNightCooling);
        WriteFlag(element, "night_cooling_holiday", v.nightCoolingHoliday);
    }
    WriteXmlOptionalAttributes(element);
}

void CCAV::WriteXmlSupplyAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    WriteFanPosition(element, "position_supply_fan", v.positionSupplyFan);
    WriteFanPosition(element, "position_extract_fan", v.positionExtractFan);
    // Only one of the two forms is written, because the attribute found on reading decides between
    // constant and variable. The summer value belongs to the constant form, as in
    // GetSupplySetPoint.
    if (v.variableSupplyTemp == 0) {
        WriteNumber(element, v, kSupplyTemp<CCavValues>);
        if (v.summerSupplyTempOn != 0) {
            WriteNumber(element, v, kSummerSupplyTemp<CCavValues>);
            WriteMonths(element, "first_summer_month", v.firstSummerMonth, "last_summer_month",
                        v.lastSummerMonth);
        }
    } else {
        WriteNumber(element, v, kMaxSupplyTemp);
        WriteNumbers<CCavValues>(element, v, kVariableSupplyLimits);
    }
    WriteXmlPeriod(element, "start_time", "end_time", v.operatingSchedule);
    // The flag itself is not written: ReadXmlSupplyAttributes sets it again when it finds the
    // months.
    if (v.operatingMonthsOn != 0) {
        WriteMonths(element, "first_operating_month", v.firstOperatingMonth, "last_operating_month",
                    v.lastOperatingMonth);
    }
}

// Natural ventilation has no heat pump and no supply air to reduce.
void CCAV::WriteXmlOptionalAttributes(XmlElem& element) const {
    const CCavValues& v = values;
    if (v.type != CavType::kNatural && heatPump.present != 0) {
        WriteHeatPump(element, heatPump, kHeatPumpNumbers);
    }
    if (v.reducedAirOn != 0) {
        const std::span<const CNumber> reduced = kReducedFlows;
        // Dropping the first entry leaves out the reduced supply flow, so that entry must stay
        // first in kReducedFlows.
        WriteNumbers(element, v, v.type == CavType::kBalanced ? reduced : reduced.subspan(1));
    }
    if (v.normValuesOn != 0) {
        WriteNumbers<CCavValues>(element, v, kNormValues<CCavValues>);
    }
}

// The element was made with the document, so an absent attribute keeps the construction's value,
// the project's standard values among them. The flags of the input groups follow from which
// attributes of a group are present.
int CCAV::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    const std::string type = ReadXmlLowerString(element, "type");
    const auto word = std::find(kTypeWords.begin(), kTypeWords.end(), type);
    // An unknown word ends the reading before any of the values change; the identity and the
    // measure id have been read by then.
    if (word == kTypeWords.end()) {
        context.ShowMessage(kUnknownTypeMessage);
        return 0;
    }
    // The distance from the start of the table is the type: "avtrekk" is the second word and gives
    // 1.
    values.type = static_cast<int>(word - kTypeWords.begin());
    // The three parts are read in this order and the first failure skips the rest. What was read
    // before it stays in the element, so a return of 0 does not mean that the element is
    // unchanged.
    if (ReadXmlAirAttributes(element, context) == 0 || ReadXmlSupplyAttributes(element, context) == 0 ||
        ReadXmlPlantAttributes(element, context) == 0) {
        return 0;
    }
    ReadHeatPump(element, context, heatPump);
    return 1;
}

int CCAV::ReadXmlAirAttributes(const XmlElem& element, CXmlReadContext& context) {
    CCavValues& v = values;
    // The flows are read without regard to the type. An extract-only element normally lacks the
    // supply attributes and then keeps the values it was made with.
    if (ReadNumbers<CCavValues>(element, context, v, kSupplyFlows) == 0 ||
        ReadNumbers<CCavValues>(element, context, v, kExtractFlows) == 0) {
        return 0;
    }
    return ReadFans(element, context, v);
}

// A constant and a variable supply temperature exclude each other: the one read last wins.
int CCAV::ReadXmlSupplyAttributes(const XmlElem& element, CXmlReadContext& context) {
    CCavValues& v = values;
    // The last two arguments name a flag and the value it takes when the attribute is present: a
    // constant temperature clears the variable flag, and a summer temperature sets the summer
    // flag.
    if (ReadNumber(element, context, v, kSupplyTemp<CCavValues>, &v.variableSupplyTemp, 0) == 0 ||
        ReadNumber(element, context, v, kSummerSupplyTemp<CCavValues>, &v.summerSupplyTempOn, 1) == 0) {
        return 0;
    }
    // The result is not needed here, because the summer temperature above, not the months, decides
    // whether the summer period is used.
    ReadXmlMonths(element, "first_summer_month", v.firstSummerMonth, "last_summer_month", v.lastSummerMonth);
    // Has to come after the constant temperature. An element with both supply_temp and
    // max_supply_temp first gets the flag 0 and then 1, and so ends as variable.
    if (ReadNumber(element, context, v, kMaxSupplyTemp, &v.variableSupplyTemp, 1) == 0 ||
        ReadNumbers<CCavValues>(element, context, v, kVariableSupplyLimits) == 0) {
        return 0;
    }
    if (ReadXmlPeriod(element, context, "start_time", "end_time", v.operatingSchedule) == 0) {
        return 0;
    }
    // Here the months themselves turn the restriction on. Without them the flag keeps the value it
    // had from construction and is not cleared.
    if (ReadXmlMonths(element, "first_operating_month", v.firstOperatingMonth, "last_operating_month",
                      v.lastOperatingMonth)) {
        v.operatingMonthsOn = 1;
    }
    return 1;
}

int CCAV::ReadXmlPlantAttributes(const XmlElem& element, CXmlReadContext& context) {
    // Night cooling is passed apart from the optional groups, and the contamination risk
    // separately from the values, since it is a member of the element.
    return ReadPlantAndGroups<CCavValues>(element, context, values, contaminationRisk, kNightCoolingGroup,
                                          kOptionalGroups);
}
