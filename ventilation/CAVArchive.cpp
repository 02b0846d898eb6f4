// ventilation/CAVArchive.cpp: the constant-air-volume element in project documents and the older programs'
// files.
#include "ventilation/CAV.h"

#include "model/ElementDocument.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"

#include <string>

namespace {

// The markers the layout starts its later groups with. Any other value there is the night-
// cooling flag of the oldest layout (131 among them, which marks the variable-volume layout).
namespace Marker {
constexpr std::int32_t kHolidayFlag = 128;   // the night-cooling holiday flag only
constexpr std::int32_t kVersion5012 = 130;   // contamination risk and holiday flag
constexpr std::int32_t kReducedFlows = 132;  // and the reduced flows with the SFP outside operating time
constexpr std::int32_t kOlderHeatPump = 133; // and a heat pump with one loss factor
constexpr std::int32_t kHeatPump = 134;
constexpr std::int32_t kNormFlows = 135;  // and the separate flows without SFP
constexpr std::int32_t kNormValues = 136; // and the separate flows and SFP
} // namespace Marker

bool HasRiskAndHoliday(std::int32_t marker) {
    return marker == Marker::kVersion5012 ||
           (marker >= Marker::kReducedFlows && marker <= Marker::kNormValues);
}

bool HasReducedFlows(std::int32_t marker) {
    return marker >= Marker::kReducedFlows && marker <= Marker::kNormValues;
}

// The older programs' notes on a balanced system whose inputs mean something else here.
constexpr const char* kVariableSupplyNote =
    "\r\n<Importmelding: Variabel tilluftstemperatur reguleres etter avtrekkstemperatur i TERVAK.\r\n"
    "Ble tidligere regulert etter utetemperatur.>";
constexpr const char* kNightCoolingNote = "\r\n<Importmelding: Inndata for nattkjøling er endret i "
                                          "TERVAK.\r\nKriterier for aktivering ag avbrudd må "
                                          "ses over.>";

void Skip(CArchive& ar, int count) {
    for (int i = 0; i < count; ++i) {
        ar.ReadInt();
    }
}

} // namespace

void CCAV::SerializeCommonGroups(CArchive& ar) {
    CCavValues& v = values;
    SerializeValues(ar, v.type, v.supplyAirOn, v.supplyAirOff, v.supplyAirHoliday, v.extractAirOn,
                    v.extractAirOff, v.extractAirHoliday);
    SerializeValues(ar, v.summerSupplyTempOn, v.supplyTempSummer, v.variableSupplyTemp, v.supplyTemp,
                    v.firstSummerMonth, v.lastSummerMonth);
    SerializeValues(ar, v.heatingCoilOn, v.heatingCoilCap, v.heatingCoilWater, v.deltaTHeatingCoil,
                    v.sppHeatingCoil);
    SerializeValues(ar, v.coolingCoilOn, v.coolingCoilCap, v.coolingCoilWater, v.deltaTCoolingCoil,
                    v.sppCoolingCoil);
    SerializeValues(ar, v.heatExchangerOn, v.humidityRecoveryOn, v.efficiencyHeatExchanger, v.frostProtectOn,
                    v.frostProtectTemp, v.humidityEfficiency);
    SerializeValues(ar, v.positionSupplyFan, v.positionExtractFan, v.minSupplyTemp, v.maxSupplyTemp,
                    v.highExtractTemp, v.lowExtractTemp);
    SerializeValues(ar, v.operatingMonthsOn, v.firstOperatingMonth, v.lastOperatingMonth);
}

void CCAV::SerializeNightCoolingAndSfp(CArchive& ar) {
    CCavValues& v = values;
    SerializeValues(ar, v.roomTempNightCooling, v.maxRoomTempNightCooling, v.minSupplyTempNightCooling,
                    v.minRoomTempNightCooling, v.supplyAirNightCooling, v.extractAirNightCooling, v.sfpOn);
}

void CCAV::SerializeReducedGroup(CArchive& ar) {
    CCavValues& v = values;
    SerializeValues(ar, v.sfpOff, v.reducedAirOn, v.reducedExtTemp, v.supplyAirReduced, v.extractAirReduced);
}

// The layout of program version 5.012 knows neither the heat pump, nor the separate flows, nor the
// reduced flows: a save for it writes its own marker and none of them.
void CCAV::StoreLayout(CArchive& ar) {
    const bool version5012 = GetDocument() != nullptr && GetDocument()->IsSavingVersion5012();
    std::int32_t marker = Marker::kReducedFlows;
    if (version5012) {
        marker = Marker::kVersion5012;
    } else if (values.normValuesOn != 0) {
        marker = Marker::kNormValues;
    } else if (heatPump.present != 0) {
        marker = Marker::kHeatPump;
    }
    SerializeCommonGroups(ar);
    ar << marker << contaminationRisk << values.nightCoolingHoliday;
    if (marker == Marker::kHeatPump || marker == Marker::kNormValues) {
        SerializeHeatPumpGroup(ar);
    }
    if (marker == Marker::kNormValues) {
        SerializeValues(ar, values.normValuesOn, values.normAirOn, values.normAirOff, values.normSfpOn,
                        values.normSfpOff);
    }
    ar << values.nightCoolingOn;
    SerializeNightCoolingAndSfp(ar);
    if (marker != Marker::kVersion5012) {
        SerializeReducedGroup(ar);
    }
    SerializeValues(ar, values.operatingSchedule);
}

void CCAV::LoadLayout(CArchive& ar) {
    SerializeCommonGroups(ar);
    const std::int32_t marker = ar.ReadInt();
    if (HasRiskAndHoliday(marker)) {
        ar >> contaminationRisk >> values.nightCoolingHoliday;
        LoadMarkedGroups(ar, marker);
        ar >> values.nightCoolingOn;
    } else if (marker == Marker::kHolidayFlag) {
        ar >> values.nightCoolingHoliday >> values.nightCoolingOn;
    } else {
        values.nightCoolingOn = marker;
    }
    SerializeNightCoolingAndSfp(ar);
    if (HasReducedFlows(marker)) {
        SerializeReducedGroup(ar);
    } else {
        const float ratio = values.extractAirOn > 0.0f ? values.extractAirOff / values.extractAirOn : 1.0f;
        values.sfpOff =
            values.extractAirOff > 0.0f ? GetFanPartLoadFactor(values.sfpOn, ratio) : values.sfpOn;
    }
    SerializeValues(ar, values.operatingSchedule);
    CheckLoadedChoices();
}

void CCAV::LoadMarkedGroups(CArchive& ar, int marker) {
    switch (marker) {
    case Marker::kNormValues:
        SerializeHeatPumpGroup(ar);
        ar >> values.normValuesOn >> values.normAirOn >> values.normAirOff >> values.normSfpOn >>
            values.normSfpOff;
        break;
    case Marker::kNormFlows:
        SerializeHeatPumpGroup(ar);
        ar >> values.normValuesOn >> values.normAirOn >> values.normAirOff;
        break;
    case Marker::kHeatPump:
        SerializeHeatPumpGroup(ar);
        break;
    case Marker::kOlderHeatPump:
        ar >> heatPump.present >> heatPump.minTemp >> heatPump.efficiency >> heatPump.lossFactorTapWater;
        heatPump.lossFactorRoomHeating = heatPump.lossFactorHeatingCoil = heatPump.lossFactorTapWater;
        ar >> heatPump.tapWater >> heatPump.roomHeating >> heatPump.heatingCoil;
        break;
    default:
        break;
    }
}

// The calculation indexes tables and tells branches apart by these, so a damaged file stops here.
void CCAV::CheckLoadedChoices() const {
    if (!HasValidChoices(values)) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "ventilation type, month or fan position out of range");
    }
}

// The record's operating time is one period; its capacities are totals, which the zone divides by
// its floor area afterwards.
void CCAV::LoadLegacy(CArchive& ar) {
    if (!BeginLegacyRecord(ar)) {
        return;
    }
    CCavValues& v = values;
    float start = 0.0f;
    float end = 0.0f;
    ar >> v.type >> start >> end;
    ar >> v.supplyAirOn >> v.supplyAirOff >> v.supplyAirHoliday >> v.extractAirOn >> v.extractAirOff >>
        v.extractAirHoliday;
    ar >> v.summerSupplyTempOn >> v.supplyTempSummer >> v.variableSupplyTemp >> v.supplyTemp >>
        v.firstSummerMonth >> v.lastSummerMonth;
    std::int32_t heatingGiven = 0;
    std::int32_t coolingGiven = 0;
    ar >> v.heatingCoilOn >> heatingGiven >> v.heatingCoilCap >> v.coolingCoilOn >> coolingGiven >>
        v.coolingCoilCap;
    ar >> v.heatExchangerOn >> v.humidityRecoveryOn >> v.efficiencyHeatExchanger >> v.humidityEfficiency;
    Skip(ar, 2);
    ar >> v.positionSupplyFan >> v.positionExtractFan >> v.minSupplyTemp >> v.maxSupplyTemp;
    Skip(ar, 2);
    ar >> v.operatingMonthsOn >> v.firstOperatingMonth >> v.lastOperatingMonth >> v.nightCoolingOn;
    Skip(ar, 2);
    ar >> v.roomTempNightCooling >> v.maxRoomTempNightCooling >> v.minRoomTempNightCooling >>
        v.supplyAirNightCooling >> v.extractAirNightCooling;
    Skip(ar, 5);
    CheckLoadedChoices();
    FillSchedule(v.operatingSchedule, start, end);
    if (v.type != CavType::kBalanced) {
        return;
    }
    std::string notes = GetComment();
    notes += v.variableSupplyTemp == 1 ? kVariableSupplyNote : "";
    notes += v.nightCoolingOn != 0 ? kNightCoolingNote : "";
    notes += CoilCapacityNotes(v.heatingCoilOn, heatingGiven, v.coolingCoilOn, coolingGiven);
    SetComment(notes);
}
