// A year run of one zone heated and cooled by the project's own elements: the zone's room heating
// and cooling energies of the year and the pump energy of their water-borne loops.
#include "RunTestSupport.h"

#include "services/Cooling.h"
#include "services/Heating.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

TEST(HeatedYearRun, RoomHeatingAndCoolingOfAYear) {
    CRunFixture f;
    CZone& zone = f.AddZone("Kontor");
    CHeating& heating = CHeating::Create(&f.document, zone, -1);
    CHeatingValues h = heating.GetValues();
    h.unit.waterBorne = 1;
    heating.SetValues(h);
    CCooling& cooling = CCooling::Create(&f.document, zone, -1);
    cooling.SetSetPoint(20.0f);
    CYearSimulation& run = f.AddRun();

    run.Start(f.host);
    f.host.StepToEnd();
    ASSERT_TRUE(f.host.messages.empty());
    const CAnnualEnergy& annual = zone.GetYearResults().energy.annual;
    EXPECT_GT(annual[EnergyPurpose::kRoomHeating], 0.0f);
    EXPECT_GT(annual[EnergyPurpose::kRoomCooling], 0.0f);
    EXPECT_GT(annual[EnergyPurpose::kPumps], 0.0f);
    EXPECT_GT(heating.GetRunState().GetMaxPower(), 0.0f);
    EXPECT_LE(heating.GetRunState().GetMaxPower(), 25.0f * 50.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
