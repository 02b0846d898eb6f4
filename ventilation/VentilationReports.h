// ventilation/VentilationReports.h: the input-table rows and key figures both kinds of ventilation report
// alike.
#pragma once

#include "model/InputRows.h"
#include "model/KeyFigureRecord.h"
#include "platform/Numbers.h"
#include "ventilation/Ventilation.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ventilation_reports {

// The air's heat capacity of the annual heat-loss coefficients [Wh/(m³K)].
inline constexpr float kAnnualAirHeatCapacity = 0.33f;

// Shown numbers take the decimal comma; a point between two digits is a decimal point, other
// points ("Maks.", "1.;") are the texts' own.
std::string WithNumberCommas(std::string text);

// The report's name of `month` (0–11); empty for any other.
std::string MonthName(int month);

// Numbers take the decimal comma, the texts around them keep their points.
inline void AddRow(CInputRows& rows, std::string_view label, std::string cell) {
    rows.AddText(label, WithNumberCommas(std::move(cell)));
}

// The coils, the heat exchanger and the fans' places.
struct CPlantRows {
    int heatingCoilOn;
    float heatingCoilCap; // [W/m²]
    int heatingCoilWater;
    float deltaTHeatingCoil; // [K]
    float sppHeatingCoil;    // [kW/(l/s)]
    int coolingCoilOn;
    float coolingCoilCap;
    int coolingCoilWater;
    float deltaTCoolingCoil;
    float sppCoolingCoil;
    int heatExchangerOn;
    float efficiencyHeatExchanger; // [-]
    int humidityRecoveryOn;
    float humidityEfficiency; // [-]
    int positionSupplyFan;    // 1 before the exchanger
    int positionExtractFan;
};
// Of either kind's inputs, which name these fields alike.
template <class Values> CPlantRows PlantRowsOf(const Values& v) {
    return {v.heatingCoilOn,      v.heatingCoilCap,     v.heatingCoilWater,  v.deltaTHeatingCoil,
            v.sppHeatingCoil,     v.coolingCoilOn,      v.coolingCoilCap,    v.coolingCoilWater,
            v.deltaTCoolingCoil,  v.sppCoolingCoil,     v.heatExchangerOn,   v.efficiencyHeatExchanger,
            v.humidityRecoveryOn, v.humidityEfficiency, v.positionSupplyFan, v.positionExtractFan};
}
void AddPlantRows(CInputRows& rows, const CPlantRows& p);

void AddHeatPumpRows(CInputRows& rows, const CExtractHeatPump& p);

// Night cooling: its five temperatures [°C] in the order of the table, and its flows
// [m³/(h·m²)].
struct CNightCoolingRows {
    float extTemp;
    float roomTemp;
    float maxRoomTemp;
    float minSupplyTemp;
    float minRoomTemp;
    float supplyFlow;
    float extractFlow;
};
void AddNightCoolingRows(CInputRows& rows, const CNightCoolingRows& n);

void AddSfpRow(CInputRows& rows, float sfpOn);

// The rows of the reduced flow and the separate standard flows.
struct COptionalRows {
    int reducedAirOn;
    float reducedExtTemp; // [°C]
    float reducedFlow;    // [m³/(h·m²)]
    int normValuesOn;
    float normAirOn;
    float normAirOff;
    float normSfpOn;
    float normSfpOff;
};
void AddOptionalRows(CInputRows& rows, const COptionalRows& o);

// Where the heat recovery and the coils go in a record of figures.
struct CRecoveryCoilFields {
    std::size_t recovery;
    std::size_t frostAdjusted;
    std::size_t heatingPower;
    std::size_t heatingCoilSpp;
    std::size_t heatingCoilArea;
    std::size_t coolingPower;
    std::size_t coolingCoilSpp;
    std::size_t coolingCoilArea;
};
// In the key figures and in the energy certificate's record.
extern const CRecoveryCoilFields kKeyFigureRecoveryCoilFields;
extern const CRecoveryCoilFields kCertificateRecoveryCoilFields;

// The heat recovery weighted by `meanFlow` [m³/h] with the zone's frost factor, and the coils'
// installed powers and pumps of floor area `area` [m²].
void AddRecoveryAndCoilFigures(std::span<float> figures, const CPlantRows& p, float area, float frostFactor,
                               float meanFlow,
                               const CRecoveryCoilFields& fields = kKeyFigureRecoveryCoilFields);

} // namespace ventilation_reports
