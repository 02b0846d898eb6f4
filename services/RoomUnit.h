// services/RoomUnit.h: what room heating and local cooling share: installed capacity, convective share,
// the water-borne distribution with its pump, and handing power to the zone in a step.
#pragma once

#include "model/KeyFigureRecord.h"
#include "model/ZoneRunState.h"

#include <array>
#include <span>
#include <string_view>

class CInputPage;
struct CInputRows;
class CProject;
class CZone;
class IZoneRun;

// The inputs both kinds hold. Heating and cooling store them in orders of their own.
struct CRoomUnitValues {
    float capacity = 0;        // installed power per floor area [W/m²]
    float convectiveShare = 0; // part of the power that goes to the zone air [-]
    int waterBorne = 0;        // 1: water-borne, with supply and return water and a pump
    float supplyTemp = 0;      // [°C]
    float returnTemp = 0;      // [°C]
    float pumpPower = 0;       // specific pump power [kW/(l/s)]

    bool operator==(const CRoomUnitValues&) const = default;
};

// What a water-borne unit notes during a year run for its pump: the months it delivered power in
// and the largest power it delivered. Cleared at the start of a year run only.
class CRoomUnitRun {
public:
    void Clear();
    // Delivers `demand` [W, positive], limited to floor area × capacity when the run limits
    // powers, and puts `direction` × the power into the zone's convective and radiant gains of the
    // step (+1 heats, −1 cools): the power delivered [W].
    float Deliver(IZoneRun& run, CZone& zone, const CRoomUnitValues& values, float demand, float direction);
    // The pump energy of the months it delivered in, for a loop whose water cools (heating) or
    // warms (cooling) by `deltaT` [K] on its way through the rooms.
    void AddPumpEnergy(CZoneEnergyRecords& records, const CRoomUnitValues& values, float deltaT) const;
    int IsOperatedInMonth(int month) const;
    float GetMaxPower() const { return maxPower; } // [W]

private:
    std::array<int, 12> operatedInMonth{};
    float maxPower = 0; // [W]
};

// The project of the element's document; null without one.
const CProject* ProjectOf(const CInputPage& element);
// The floor area of the zone the element belongs to; 0 outside a zone [m²].
float FloorAreaOf(const CInputPage& element);
// 1 when `month` is one of 0–11.
bool IsMonth(int month);

// The input-table rows of the water side: `label` with "Ja" or "Nei", and for a water-borne unit
// its supply and return temperatures and specific pump power.
void AddWaterRows(CInputRows& rows, std::string_view label, const CRoomUnitValues& values);
