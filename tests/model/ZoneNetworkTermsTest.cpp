// Every term the zone's children write into its network and its air balances, set on its own by
// one child, against the same physics solved independently here: the three nodes as balances at
// each moment with the layer integrated in small steps, the CO2 and moisture as mixing air.
#include "ZoneRunFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace zone_run;

namespace {

constexpr float kOutdoorTemp = -8.0f;    // [°C]
constexpr float kOutdoorCO2 = 400.0f;    // [ppm]
constexpr float kOutdoorHumidity = 4.0f; // [g/kg]
constexpr double kStartTemp = 20.0;      // the box zone's [°C]
constexpr int kSubsteps = 10;            // of a quarter hour

// What a child writes: the network's fixed terms in its run initialisation, the step terms and
// the window-airing flow of the quarter hour in every step.
struct CChildTerms {
    CZoneNetwork& network;
    CZoneStepTerms& step;
    float& airingFlow; // [m³/h]
};
using CTermSetter = void (*)(CChildTerms&);

// A child that writes what its setter gives, each part in the call the contract names for it.
class CTermsDouble : public CChildDouble {
public:
    explicit CTermsDouble(CTermSetter setter) : CChildDouble(ElementType::Partition), set(setter) {}

protected:
    void Prepare(IZoneRun&) override {
        CZoneStepTerms unusedStep;
        float unusedFlow = 0.0f;
        CChildTerms terms{Zone().GetNetwork(), unusedStep, unusedFlow};
        set(terms);
    }
    void Step(IZoneRun& run) override {
        CZoneNetwork unusedNetwork;
        CChildTerms terms{unusedNetwork, Zone().GetStepTerms(),
                          Zone().GetStepArrays().airingFlow[Quarter(run)]};
        set(terms);
    }

private:
    CTermSetter set;
};

// `value` at the end of a quarter hour whose change per hour `rate` gives, in small steps of
// classical Runge-Kutta.
template <class Rate> double IntegrateQuarterHour(double value, Rate rate) {
    const double h = 0.25 / kSubsteps;
    for (int i = 0; i < kSubsteps; ++i) {
        const double k1 = rate(value);
        const double k2 = rate(value + h / 2.0 * k1);
        const double k3 = rate(value + h / 2.0 * k2);
        const double k4 = rate(value + h * k3);
        value += h / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    }
    return value;
}

struct CNodeTemperatures {
    double air;
    double surface;
    double mass;
};

// The three nodes. Air and surfaces hold no heat: at any layer temperature they follow from
// their two balances; the layer is integrated over a quarter hour by classical Runge-Kutta.
struct CThreeNodes {
    CZoneNetwork network;
    CZoneStepTerms step;
    double outdoor = kOutdoorTemp;

    CNodeTemperatures At(double mass) const {
        const CZoneNetwork& n = network;
        const CZoneStepTerms& t = step;
        const double toOutdoor = n.windowConductance + n.doorConductance + t.airingConductance;
        const double toElsewhere =
            n.adjacentAirConductance + t.ventilationConductance + t.transferConductance;
        const double airSources = t.convectiveGains + t.ventilationHeatFlow + t.airHeatFlows[0] +
                                  t.airHeatFlows[1] + toOutdoor * outdoor - n.groundHeatExtraction;
        // (hAS + toOutdoor + toElsewhere) Ta - hAS Ts = airSources; -hAS Ta + (hAS + hSM) Ts = rad + hSM Tm
        const double a11 = n.hAirSurface + toOutdoor + toElsewhere;
        const double a12 = -n.hAirSurface;
        const double a22 = n.hAirSurface + n.hSurfaceMass;
        const double b2 = t.radiantGains + n.hSurfaceMass * mass;
        const double determinant = a11 * a22 - a12 * a12;
        return {(airSources * a22 - a12 * b2) / determinant, (a11 * b2 - a12 * airSources) / determinant,
                mass};
    }
    double MassRate(double mass) const { // [K/h]
        const CZoneNetwork& n = network;
        const double flows = n.hSurfaceMass * (At(mass).surface - mass) + n.hMassOutdoor * (outdoor - mass) -
                             n.hMassAdjacent * mass + step.massHeatFlows[0] + step.massHeatFlows[1];
        return flows / n.massCapacity;
    }
    CNodeTemperatures AfterQuarterHour(double mass) const {
        return At(IntegrateQuarterHour(mass, [this](double m) { return MassRate(m); }));
    }
};

// The box zone's own network (CBoxZone): one construction of 40 m² (surfaces 2.5 W/(m²K), layer
// 0.25 W/(m²K) to outdoor air, 30 Wh/(m²K)) and the furniture of 25 m² (10 Wh/(m²K)), coupled by
// the expert's 20 W/(m²K) over the effective area S1² / S2.
CZoneNetwork BoxNetwork() {
    CZoneNetwork n;
    const double s1 = 30.0 * 40.0 + 10.0 * 25.0;
    const double s2 = 30.0 * 30.0 * 40.0 + 10.0 * 10.0 * 25.0;
    n.hAirSurface = 100.0f;
    n.hMassOutdoor = 10.0f;
    n.hSurfaceMass = static_cast<float>(s1 * s1 / s2 * 20.0);
    n.massCapacity = static_cast<float>(s1);
    return n;
}

CThreeNodes NodesWith(CTermSetter set) {
    CThreeNodes nodes{BoxNetwork(), {}};
    float airingFlow = 0.0f;
    CChildTerms terms{nodes.network, nodes.step, airingFlow};
    set(terms);
    return nodes;
}

// Starts a design winter day of the box zone with a child that writes what `set` gives, at
// constant outdoor air.
void StartWinterDay(CBoxZone& box, CTermSetter set) {
    AddDouble<CTermsDouble>(box.zone, set);
    box.run.SetConstantClimate(kOutdoorTemp, kOutdoorCO2, kOutdoorHumidity);
    box.zone.InitWinterRun(box.run);
}

// The largest deviation over a day and the entry where it occurs.
struct CLargestDeviation {
    double value = 0;
    std::size_t quarter = 0;

    void Add(std::size_t entry, double deviation) {
        if (std::fabs(deviation) > value) {
            value = std::fabs(deviation);
            quarter = entry;
        }
    }
};

struct CTermCase {
    const char* name;
    CTermSetter set;
};

TEST(ZoneNetworkTerms, EachTermMovesTheNodesAsTheThreeNodeBalancesSay) {
    const CTermCase cases[] = {
        {"box alone", [](CChildTerms&) {}},
        {"hAirSurface", [](CChildTerms& t) { t.network.hAirSurface += 60.0f; }},
        {"hMassOutdoor", [](CChildTerms& t) { t.network.hMassOutdoor += 15.0f; }},
        {"hMassAdjacent", [](CChildTerms& t) { t.network.hMassAdjacent += 25.0f; }},
        {"windowConductance", [](CChildTerms& t) { t.network.windowConductance += 12.0f; }},
        {"doorConductance", [](CChildTerms& t) { t.network.doorConductance += 6.0f; }},
        {"adjacentAirConductance", [](CChildTerms& t) { t.network.adjacentAirConductance += 10.0f; }},
        {"groundHeatExtraction", [](CChildTerms& t) { t.network.groundHeatExtraction += 150.0f; }},
        {"airingConductance", [](CChildTerms& t) { t.step.airingConductance += 20.0f; }},
        {"ventilationConductance", [](CChildTerms& t) { t.step.ventilationConductance += 15.0f; }},
        {"transferConductance", [](CChildTerms& t) { t.step.transferConductance += 10.0f; }},
        {"convectiveGains", [](CChildTerms& t) { t.step.convectiveGains += 400.0f; }},
        {"radiantGains", [](CChildTerms& t) { t.step.radiantGains += 400.0f; }},
        {"ventilationHeatFlow", [](CChildTerms& t) { t.step.ventilationHeatFlow += 300.0f; }},
        {"airHeatFlows[0]", [](CChildTerms& t) { t.step.airHeatFlows[0] += 250.0f; }},
        {"airHeatFlows[1]", [](CChildTerms& t) { t.step.airHeatFlows[1] += 250.0f; }},
        {"massHeatFlows[0]", [](CChildTerms& t) { t.step.massHeatFlows[0] += 250.0f; }},
        {"massHeatFlows[1]", [](CChildTerms& t) { t.step.massHeatFlows[1] += 250.0f; }},
    };
    for (const CTermCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        StartWinterDay(box, c.set);
        StepDay(box.zone, box.run, &CZone::StepWinter);

        const CThreeNodes nodes = NodesWith(c.set);
        const CZoneDayCurves& curves = box.zone.GetCurves();
        CLargestDeviation deviation;
        double mass = kStartTemp;
        for (std::size_t q = 1; q <= kSlotsPerDay; ++q) {
            const CNodeTemperatures expected = nodes.AfterQuarterHour(mass);
            mass = expected.mass;
            deviation.Add(q, curves.massTemp[q] - expected.mass);
            deviation.Add(q, curves.surfaceTemp[q] - expected.surface);
            deviation.Add(q, curves.airTemp[q] - expected.air);
        }
        EXPECT_LT(deviation.value, 5e-4) << "end of quarter hour " << deviation.quarter - 1;
    }
}

// The room air mixes what enters; what leaves carries the room's concentration. With n50 = 0
// the envelope only balances the ventilation: a supply surplus leaves, an extract surplus enters.
struct CMixingAir {
    double volume = 60.0; // the box zone's [m³]
    double inflow = 0;    // [m³/h × unit]
    double outflow = 0;   // [m³/h]

    double AfterQuarterHour(double value) const {
        return IntegrateQuarterHour(value, [this](double x) { return (inflow - outflow * x) / volume; });
    }
};

void Ventilated(CChildTerms& t) {
    t.step.supplyFlow += 40.0f;
    t.step.extractFlow += 40.0f;
}

// The CO2 and the moisture that the balanced ventilation and the terms of `set` bring, without
// occupants.
std::pair<CMixingAir, CMixingAir> MixingWith(CTermSetter set) {
    CZoneNetwork network;
    CZoneStepTerms t;
    float airing = 0.0f;
    CChildTerms terms{network, t, airing};
    Ventilated(terms);
    set(terms);
    const double imbalance = t.supplyFlow - t.extractFlow;
    const double envelopeIn = imbalance < 0.0 ? -imbalance : 0.0;
    const double envelopeOut = imbalance > 0.0 ? imbalance : 0.0;
    const double outflow = t.extractFlow + airing + envelopeOut + t.flowToOtherZones;
    CMixingAir co2;
    co2.outflow = outflow;
    co2.inflow = (envelopeIn + t.supplyFlow + airing) * kOutdoorCO2 + t.co2Inflow;
    CMixingAir moisture;
    moisture.outflow = outflow;
    moisture.inflow = (envelopeIn + airing) * kOutdoorHumidity + t.moistureInflow + t.moistureSupply;
    return {co2, moisture};
}

// Beside balanced ventilation of 40 m³/h, each term on its own; the room starts at 1000 ppm and
// 8 g/kg, well above the outdoor air.
TEST(ZoneNetworkTerms, EachFlowEntersTheCO2AndMoistureBalancesAsMixingAirSays) {
    const CTermCase cases[] = {
        {"balanced ventilation alone", [](CChildTerms&) {}},
        {"window airing", [](CChildTerms& t) { t.airingFlow += 60.0f; }},
        {"air to other zones", [](CChildTerms& t) { t.step.flowToOtherZones += 50.0f; }},
        {"CO2 from other zones", [](CChildTerms& t) { t.step.co2Inflow += 50.0f * 800.0f; }},
        {"moisture from other zones", [](CChildTerms& t) { t.step.moistureInflow += 50.0f * 9.0f; }},
        {"moisture with the supply air", [](CChildTerms& t) { t.step.moistureSupply += 40.0f * 7.0f; }},
        {"extract surplus enters through the envelope", [](CChildTerms& t) { t.step.extractFlow += 30.0f; }},
        {"supply surplus leaves through the envelope", [](CChildTerms& t) { t.step.supplyFlow += 30.0f; }},
    };
    for (const CTermCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        AddDouble<CTermsDouble>(box.zone, Ventilated);
        StartWinterDay(box, c.set);
        CZoneDayCurves& curves = box.zone.GetCurves();
        curves.co2Concentration[0] = 1000.0f;
        curves.humidityRatio[0] = 8.0f;
        StepDay(box.zone, box.run, &CZone::StepWinter);

        const auto [co2, moisture] = MixingWith(c.set);
        CLargestDeviation deviation;
        double expectedCO2 = 1000.0;
        double expectedMoisture = 8.0;
        for (std::size_t q = 1; q <= kSlotsPerDay; ++q) {
            expectedCO2 = co2.AfterQuarterHour(expectedCO2);
            expectedMoisture = moisture.AfterQuarterHour(expectedMoisture);
            deviation.Add(q, curves.co2Concentration[q] / expectedCO2 - 1.0);
            deviation.Add(q, curves.humidityRatio[q] / expectedMoisture - 1.0);
        }
        EXPECT_LT(deviation.value, 2e-5) << "end of quarter hour " << deviation.quarter - 1;
    }
}

// The power that brings the air to `target` at the end of the first quarter hour when the
// share `convective` of it goes to the air and the rest to the surfaces: the air's end
// temperature is linear in the power.
double PowerOnTheNodes(double convective, double target) {
    const auto endAir = [convective](double power) {
        CThreeNodes nodes{BoxNetwork(), {}};
        nodes.step.convectiveGains = static_cast<float>(convective * power);
        nodes.step.radiantGains = static_cast<float>((1.0 - convective) * power);
        return nodes.AfterQuarterHour(kStartTemp).air;
    };
    const double unheated = endAir(0.0);
    return (target - unheated) / ((endAir(1000.0) - unheated) / 1000.0);
}

// The purely convective power the VAV control asks for is what a heater without a radiant share
// delivers to reach the same air temperature; one that heats the surfaces too needs more.
TEST(ZoneNetworkTerms, ConvectivePowerForAnAirTemperatureAgainstTheHeatersPower) {
    constexpr float kTarget = 21.0f;
    CBoxZone unheated;
    StartWinterDay(unheated, [](CChildTerms&) {});
    unheated.zone.StepWinter(unheated.run);
    const float convective = unheated.zone.GetConvectivePowerForAirTemperature(unheated.run, kTarget);
    EXPECT_NEAR(convective / PowerOnTheNodes(1.0, kTarget), 1.0, 1e-4);

    for (const float share : {1.0f, 0.4f}) {
        SCOPED_TRACE(share);
        CBoxZone heated;
        auto& heating = AddDouble<CHeatingDouble>(heated.zone);
        heating.share = share;
        heating.setPoint = kTarget;
        StartWinterDay(heated, [](CChildTerms&) {});
        heated.zone.StepWinter(heated.run);
        const float delivered = heated.zone.GetStepArrays().heatingPower[0];
        EXPECT_NEAR(delivered / PowerOnTheNodes(share, kTarget), 1.0, 1e-4);
        if (share == 1.0f) {
            EXPECT_NEAR(delivered / convective, 1.0, 1e-5);
        } else {
            EXPECT_GT(delivered, 1.05f * convective);
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
