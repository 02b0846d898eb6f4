// services/RoomUnit.cpp: the delivery and pump energy that room heating and local cooling share.
#include "services/RoomUnit.h"

#include "model/ElementDocument.h"
#include "model/InputRows.h"
#include "model/Project.h"
#include "model/PumpEnergy.h"
#include "model/TypeCodeCasts.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "platform/Numbers.h"
#include "services/GainProfile.h"

// Turns a unit's demand into power handed to the zone step by step, and turns what those steps
// leave behind into pump energy. Deliver changes the zone's gains and, for a water-borne unit,
// notes the month and the peak power. AddPumpEnergy reads these two notes, so it belongs after the
// run's steps and before the next Clear. The free functions hold none of this state.
void CRoomUnitRun::Clear() {
    operatedInMonth.fill(0);
    maxPower = 0.0f;
}

float CRoomUnitRun::Deliver(IZoneRun& run, CZone& zone, const CRoomUnitValues& values, float demand,
                            float direction) {
    // With 50 m² and 30 W/m² the limit is 1500 W: a demand of 2000 W gives 1500 W, one of 800 W
    // passes whole. Without power limits the demand is its own limit.
    const float limit = run.IsPowerLimited() != 0 ? zone.GetFloorArea() * values.capacity : demand;
    const float power = demand < limit ? demand : limit;
    CZoneStepTerms& terms = zone.GetStepTerms();
    // Added rather than assigned, so gains already in the step's terms remain. Cooling with 1500 W
    // and a share of 0.6 adds −900 W here and −600 W to the radiant part.
    terms.convectiveGains += direction * values.convectiveShare * power;
    terms.radiantGains += direction * (1.0f - values.convectiveShare) * power;
    const int month = run.GetRunMonth();
    // A month outside 0–11 would index past the array; the zone still gets its power, only the
    // pump notes are skipped.
    if (values.waterBorne != 0 && IsMonth(month)) {
        operatedInMonth[static_cast<std::size_t>(month)] = 1;
        maxPower = power > maxPower ? power : maxPower;
    }
    return power;
}

void CRoomUnitRun::AddPumpEnergy(CZoneEnergyRecords& records, const CRoomUnitValues& values,
                                 float deltaT) const {
    ::AddPumpEnergy(records, operatedInMonth, CirculationPumpPower(maxPower, deltaT, values.pumpPower));
}

int CRoomUnitRun::IsOperatedInMonth(int month) const {
    return IsMonth(month) ? operatedInMonth[static_cast<std::size_t>(month)] : 0;
}

const CProject* ProjectOf(const CInputPage& element) {
    const IElementDocument* document = element.GetDocument();
    return document != nullptr ? AsProject(document->GetProject()) : nullptr;
}

float FloorAreaOf(const CInputPage& element) {
    const CZone* zone = ZoneOf(element);
    return zone != nullptr ? zone->GetFloorArea() : 0.0f;
}

bool IsMonth(int month) {
    return month >= 0 && month < 12;
}

void AddWaterRows(CInputRows& rows, std::string_view label, const CRoomUnitValues& values) {
    rows.AddText(label, values.waterBorne != 0 ? "Ja" : "Nei");
    if (values.waterBorne == 0) {
        return;
    }
    rows.Add("Turtemperatur", FormatString("%.1f °C", static_cast<double>(values.supplyTemp)));
    rows.Add("Returtemperatur", FormatString("%.1f °C", static_cast<double>(values.returnTemp)));
    rows.Add("Spesifikk pumpeeffekt", FormatString("%.2f kW/(l/s)", static_cast<double>(values.pumpPower)));
}
