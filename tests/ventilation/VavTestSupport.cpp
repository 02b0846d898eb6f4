// Test support for the variable-air-volume element.
#include "VavTestSupport.h"

namespace cav_test {

// The base class comes first because it supplies the document and zone that Create needs. The zone
// holds the element, and vav is only a reference to it.
CVavFixture::CVavFixture(int category) : CZoneFixture(category), vav(CVAV::Create(&document, zone, -1)) {
    vav.SetName("Aggregat");
}

CVAV& CVavFixture::Load(const std::vector<std::uint8_t>& bytes) {
    // The static_cast checks nothing itself, so the runtime class passed to LoadChild must stay
    // the one cast to.
    return static_cast<CVAV&>(LoadChild(bytes, CVAV::runtimeClass));
}

void FillInputs(CVavFixture& f) {
    // All fractions are multiples of 0.25, exact in binary and short enough for the written
    // decimals, so round trips can be compared for equality.
    f.Edit([](CVavValues& v) {
        v.co2ControlOn = 1;
        v.co2Level = 900.0f;
        v.roomTemp = 24.5f;
        v.maxAirflow = 11.25f;
        v.airflowHoliday = 1.5f;
        v.sfpOn = 1.75f;
        v.sfpOff = 1.25f;
        v.positionSupplyFan = 1;
        FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
        v.summerSupplyTempOn = 1;
        v.supplyTempSummer = 16.5f;
        v.firstSummerMonth = 5;
        v.lastSummerMonth = 8;
        v.heatingCoilCap = 40.0f;
        v.sppHeatingCoil = 0.25f;
        v.coolingCoilWater = 0;
        v.humidityRecoveryOn = 1;
        v.humidityEfficiency = 0.5f;
        v.frostProtectTemp = -7.5f;
        v.nightCoolingOn = 1;
        v.extTempNightCooling = 19.5f;
        v.minRoomTempNightCooling = 17.5f;
        v.airflowNightCooling = 8.5f;
        v.nightCoolingHoliday = 1;
        v.reducedAirOn = 1;
        v.airflowReduced = 4.5f;
        v.reducedExtTemp = -12.5f;
        v.normValuesOn = 1;
        v.normAirOn = 6.5f;
        v.normSfpOff = 1.25f;
    });
    // The heat pump, contamination risk and comment lie outside CVavValues, so Edit cannot reach
    // them and each needs its own setter.
    CExtractHeatPump pump;
    pump.present = 1;
    pump.minTemp = -7.5f;
    pump.efficiency = 2.75f;
    pump.lossFactorRoomHeating = 0.75f;
    pump.tapWater = 0;
    f.vav.SetHeatPump(pump);
    f.vav.SetContaminationRisk(1);
    f.vav.SetComment("første\nandre");
}

} // namespace cav_test
