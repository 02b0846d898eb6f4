// Two zones joined by a zone connection through the year run's passes: a heated zone and an unheated
// one settle on every quarter hour, and the heat one loses through the connection is what the other
// receives.
#include "RunTestSupport.h"

#include "envelope/ZoneConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace run_test;

namespace {

constexpr float kOutdoorTemp = -10.0f; // [°C]

// A year run whose outdoor air is the same in every quarter hour, whatever its climate says.
class CConstantOutdoorRun : public CShortYearRun {
public:
    using CShortYearRun::CShortYearRun;
    CRunClimateBlock& GetClimateBlock() override {
        CRunClimateBlock& block = CShortYearRun::GetClimateBlock();
        block.outdoorTemp.fill(kOutdoorTemp);
        return block;
    }
};

// Counts the passes of each quarter hour and the air temperatures the zone starts them from.
class CPassRecorder : public zone_run::CChildDouble {
public:
    CPassRecorder() : CChildDouble(ElementType::IntGain) {}
    int maxPasses = 0;
    int passes = 0;
    int quarterHours = 0;
    float minAir = 1e9f; // [°C]
    float maxAir = -1e9f;

protected:
    void Step(IZoneRun& run) override {
        const int key = run.GetYearDay() * 96 + run.GetQuarterIndex();
        if (key != lastKey) {
            lastKey = key;
            ++quarterHours;
            current = 0;
        }
        ++passes;
        maxPasses = std::max(maxPasses, ++current);
        const float air = Zone().GetCurves().airTemp[Quarter(run)];
        minAir = std::min(minAir, air);
        maxAir = std::max(maxAir, air);
    }

private:
    int lastKey = -1;
    int current = 0;
};

// The conductances of the air exchange and of the core [W/K].
struct CCoupling {
    float air = 0;
    float core = 0;
};

TEST(ZoneConnectionYear, ConnectedZonesSettleAndExchangeTheSameHeat) {
    CRunFixture f;
    CZone& heated = f.AddZone("Varm");
    CZone& unheated = f.AddZone("Kald");
    f.AddToZone<zone_run::CHeatingDouble>(heated);
    CPassRecorder& heatedPasses = f.AddToZone<CPassRecorder>(heated);
    CPassRecorder& unheatedPasses = f.AddToZone<CPassRecorder>(unheated);
    CZoneConnection& connection = CZoneConnection::Insert(&f.document, heated, -1);
    for (CZoneConnection* side : {&connection, connection.GetTwin()}) {
        CConstructionData data;
        side->GetConstructionData(data);
        data.ownConstruction = 1;
        data.uValue = 1.0f;
        data.ownLayer = 1;
        data.heatCapacity = 20.0f;
        side->SetConstructionData(data);
    }
    CConstantOutdoorRun& run = f.AddRun<CConstantOutdoorRun>();
    run.days = 5;
    run.Start(f.host);
    f.host.StepToEnd();

    EXPECT_EQ(heatedPasses.quarterHours, 5 * 96);
    EXPECT_LE(heatedPasses.maxPasses, 29);
    EXPECT_EQ(heatedPasses.passes, unheatedPasses.passes);
    EXPECT_GT(unheatedPasses.minAir, kOutdoorTemp);
    EXPECT_LT(unheatedPasses.maxAir, 21.0f);

    // The last quarter hour: each side's exchange from its own end temperatures and the other's
    // published ones.
    const CCoupling c{0.34f * 25.0f, connection.GetInnerConductance()};
    const auto end = static_cast<std::size_t>(96);
    const float lossA = c.air * (heated.GetCurves().airTemp[end] - unheated.GetIterationAirTemp()) +
                        c.core * (heated.GetCurves().massTemp[end] - unheated.GetIterationMassTemp());
    const float gainB = c.air * (heated.GetIterationAirTemp() - unheated.GetCurves().airTemp[end]) +
                        c.core * (heated.GetIterationMassTemp() - unheated.GetCurves().massTemp[end]);
    EXPECT_GT(lossA, 0.0f);
    EXPECT_NEAR(lossA, gainB, 0.1f * (c.air + c.core));
    EXPECT_NEAR(heated.GetCurves().airTemp[end], 21.0f, 0.1f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
