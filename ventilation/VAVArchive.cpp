// ventilation/VAVArchive.cpp: the variable-air-volume element in project documents and the older programs'
// files.
#include "ventilation/VAV.h"

#include "model/ElementDocument.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"

#include <string>

namespace {

// The markers the layout carries after the SFP in operating time; each names the groups that
// follow it.
namespace Marker {
constexpr std::int32_t kHolidayFlag = 128;   // the night-cooling holiday flag only
constexpr std::int32_t kHolidayFlow = 129;   // the holiday flow and flag
constexpr std::int32_t kVersion5012 = 130;   // and the contamination risk
constexpr std::int32_t kReducedFlow = 131;   // and the reduced flow with the SFP outside operating time
constexpr std::int32_t kOlderHeatPump = 133; // and a heat pump with one loss factor
constexpr std::int32_t kHeatPump = 134;
constexpr std::int32_t kNormFlows = 135;  // and the separate flows without SFP
constexpr std::int32_t kNormValues = 136; // and the separate flows and SFP
} // namespace Marker

// The oldest layouts store the SFP at full flow.
bool StoresFullFlowSfp(std::int32_t marker) {
    return marker >= Marker::kHolidayFlag && marker <= Marker::kVersion5012;
}

// The older programs' control modes; any other value controls by temperature.
constexpr std::int32_t kByOccupancy = 0;
constexpr std::int32_t kByCo2 = 1;

constexpr const char* kOccupancyNote = "\r\n<Importmelding: Regulering av luftmengde etter personer "
                                       "(tilstedeværelse) støttes ikke i TERVAK>";

} // namespace

void CVAV::SerializeGroupsBeforeMarker(CArchive& ar) {
    CVavValues& v = values;
    SerializeValues(ar, v.co2ControlOn, v.tempControlOn, v.maxAirflow, v.minAirflow, v.airflowOutside);
    SerializeValues(ar, v.summerSupplyTempOn, v.supplyTempSummer, v.supplyTemp, v.firstSummerMonth,
                    v.lastSummerMonth);
    SerializeValues(ar, v.heatingCoilOn, v.heatingCoilCap, v.heatingCoilWater, v.deltaTHeatingCoil,
                    v.sppHeatingCoil);
    SerializeValues(ar, v.coolingCoilOn, v.coolingCoilCap, v.coolingCoilWater, v.deltaTCoolingCoil,
                    v.sppCoolingCoil);
    SerializeValues(ar, v.heatExchangerOn, v.humidityRecoveryOn, v.efficiencyHeatExchanger, v.frostProtectOn,
                    v.frostProtectTemp, v.humidityEfficiency);
    SerializeValues(ar, v.positionSupplyFan, v.positionExtractFan, v.co2Level, v.roomTemp, v.sfpOn);
}

void CVAV::SerializeNormGroup(CArchive& ar) {
    CVavValues& v = values;
    SerializeValues(ar, v.normValuesOn, v.normAirOn, v.normAirOff, v.normSfpOn, v.normSfpOff);
}

void CVAV::SerializeReducedGroup(CArchive& ar) {
    CVavValues& v = values;
    SerializeValues(ar, v.reducedAirOn, v.airflowReduced, v.reducedExtTemp, v.sfpOff);
}

// The outdoor limit of the mean outdoor temperature is not stored.
void CVAV::SerializeNightCoolingAndSchedule(CArchive& ar) {
    CVavValues& v = values;
    SerializeValues(ar, v.nightCoolingOn, v.roomTempNightCooling, v.maxRoomTempNightCooling,
                    v.minSupplyTempNightCooling, v.minRoomTempNightCooling, v.airflowNightCooling);
    SerializeValues(ar, v.operatingSchedule);
}

// The layout of program version 5.012 knows neither the heat pump, nor the separate flows, nor
// the reduced flow: a save for it writes its own marker and none of them, so that it stays
// readable.
void CVAV::StoreLayout(CArchive& ar) {
    const bool version5012 = GetDocument() != nullptr && GetDocument()->IsSavingVersion5012();
    std::int32_t marker = Marker::kReducedFlow;
    if (version5012) {
        marker = Marker::kVersion5012;
    } else if (values.normValuesOn != 0) {
        marker = Marker::kNormValues;
    } else if (heatPump.present != 0) {
        marker = Marker::kHeatPump;
    }
    SerializeGroupsBeforeMarker(ar);
    ar << marker << contaminationRisk;
    if (marker == Marker::kHeatPump || marker == Marker::kNormValues) {
        SerializeHeatPumpGroup(ar);
    }
    if (marker == Marker::kNormValues) {
        SerializeNormGroup(ar);
    }
    ar << values.airflowHoliday << values.nightCoolingHoliday;
    if (marker != Marker::kVersion5012) {
        SerializeReducedGroup(ar);
    }
    SerializeNightCoolingAndSchedule(ar);
}

void CVAV::LoadLayout(CArchive& ar) {
    SerializeGroupsBeforeMarker(ar);
    const std::int32_t marker = ar.ReadInt();
    if (StoresFullFlowSfp(marker)) {
        ConvertFullFlowSfp();
    }
    LoadMarkedGroups(ar, marker);
    SerializeNightCoolingAndSchedule(ar);
    CheckLoadedChoices();
}

// A marker no layout has loads nothing before the night cooling.
void CVAV::LoadMarkedGroups(CArchive& ar, int marker) {
    CVavValues& v = values;
    switch (marker) {
    case Marker::kHolidayFlag:
        ar >> v.nightCoolingHoliday;
        v.airflowHoliday = v.airflowOutside;
        return;
    case Marker::kHolidayFlow:
        ar >> v.airflowHoliday >> v.nightCoolingHoliday;
        return;
    case Marker::kVersion5012:
    case Marker::kReducedFlow:
        ar >> contaminationRisk >> v.airflowHoliday >> v.nightCoolingHoliday;
        break;
    case Marker::kOlderHeatPump:
        ar >> contaminationRisk >> heatPump.present >> heatPump.minTemp >> heatPump.efficiency >>
            heatPump.lossFactorTapWater >> heatPump.tapWater >> heatPump.roomHeating >> heatPump.heatingCoil;
        heatPump.lossFactorRoomHeating = heatPump.lossFactorHeatingCoil = heatPump.lossFactorTapWater;
        ar >> v.airflowHoliday >> v.nightCoolingHoliday;
        break;
    case Marker::kHeatPump:
    case Marker::kNormFlows:
    case Marker::kNormValues:
        ar >> contaminationRisk;
        SerializeHeatPumpGroup(ar);
        if (marker == Marker::kNormValues) {
            SerializeNormGroup(ar);
        } else if (marker == Marker::kNormFlows) {
            ar >> v.normValuesOn >> v.normAirOn >> v.normAirOff;
        }
        ar >> v.airflowHoliday >> v.nightCoolingHoliday;
        break;
    default:
        return;
    }
    if (marker != Marker::kVersion5012) {
        SerializeReducedGroup(ar);
    }
}

// The outside SFP follows from the converted operating one.
void CVAV::ConvertFullFlowSfp() {
    CVavValues& v = values;
    const auto ratio = [&v](float flow) { return v.maxAirflow > 0.0f ? flow / v.maxAirflow : 1.0f; };
    if (v.minAirflow > 0.0f) {
        v.sfpOn = GetFanPartLoadFactor(v.sfpOn, ratio(v.minAirflow));
    }
    v.sfpOff = v.airflowOutside > 0.0f ? GetFanPartLoadFactor(v.sfpOn, ratio(v.airflowOutside)) : v.sfpOn;
}

// The calculation indexes tables and tells branches apart by these, so a damaged file stops here.
void CVAV::CheckLoadedChoices() const {
    if (!HasValidChoices(values)) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "ventilation month or fan position out of range");
    }
}

// The record's operating time is one period; its capacities are totals, which the zone divides by
// its floor area afterwards. What this program cannot do is noted in the comment.
void CVAV::LoadLegacy(CArchive& ar) {
    if (!BeginLegacyRecord(ar)) {
        return;
    }
    CVavValues& v = values;
    std::int32_t mode = 0;
    float start = 0.0f;
    float end = 0.0f;
    ar >> mode >> start >> end >> v.maxAirflow >> v.minAirflow;
    ar >> v.summerSupplyTempOn >> v.supplyTempSummer >> v.supplyTemp >> v.firstSummerMonth >>
        v.lastSummerMonth;
    std::int32_t heatingGiven = 0;
    std::int32_t coolingGiven = 0;
    ar >> v.heatingCoilOn >> heatingGiven >> v.heatingCoilCap >> v.coolingCoilOn >> coolingGiven >>
        v.coolingCoilCap;
    ar >> v.heatExchangerOn >> v.humidityRecoveryOn >> v.efficiencyHeatExchanger >> v.humidityEfficiency;
    ar.ReadFloat();
    ar.ReadFloat();
    std::int32_t outsideIsMinimum = 0;
    std::int32_t holidayIsMinimum = 0;
    std::int32_t alwaysOperating = 0;
    ar >> v.positionSupplyFan >> v.positionExtractFan >> outsideIsMinimum >> holidayIsMinimum;
    ar >> v.co2Level >> v.roomTemp >> alwaysOperating;
    CheckLoadedChoices();
    FillSchedule(v.operatingSchedule, start, end);
    std::string notes = GetComment();
    v.co2ControlOn = mode == kByOccupancy || mode == kByCo2 ? 1 : 0;
    v.tempControlOn = 1 - v.co2ControlOn;
    notes += mode == kByOccupancy ? kOccupancyNote : "";
    v.airflowOutside = outsideIsMinimum != 0 ? v.minAirflow : v.airflowOutside;
    v.airflowHoliday = holidayIsMinimum != 0 ? v.minAirflow : v.airflowHoliday;
    if (alwaysOperating != 0) {
        v.operatingSchedule.fill(1);
    }
    notes += CoilCapacityNotes(v.heatingCoilOn, heatingGiven, v.coolingCoilOn, coolingGiven);
    SetComment(notes);
}
