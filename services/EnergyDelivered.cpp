// services/EnergyDelivered.cpp: delivered energy per carrier, mean efficiencies and the electric factors.
#include "services/Energy.h"

#include "services/EnergyNet.h"

namespace {

using namespace NetEnergyPost;

// The electricity-specific posts, in the order their terms are added.
constexpr std::array<int, 4> kElSpecificPosts{kLighting, kEquipment, kFans, kPumps};

// 1 ÷ a sum of shares over efficiencies; 0 when nothing covers the purpose.
float MeanOf(float sum) {
    // The sum comes from Term with a need of 1, so it is the energy bought per unit of need. With
    // 50 % at 1.0 and 50 % at 0.5 it is 0.5 + 1.0 = 1.5, and the mean is 0.667, not the plain
    // 0.75.
    return sum > 0.0f ? 1.0f / sum : 0.0f;
}

// `weight` ÷ `mean`; a mean of 0 adds nothing.
float Over(float weight, float mean) {
    return mean > 0.0f ? weight / mean : 0.0f;
}

} // namespace

// A share of 0 adds nothing and divides by nothing; a share on an efficiency of 0 adds nothing
// either (validation reports it), so that no figure becomes infinite.
float CEnergy::Term(int c, int purpose, float need, float efficiency) const {
    const float share = GetCarrier(c).coverage[static_cast<std::size_t>(purpose)];
    // Written as negated comparisons so that a NaN share or efficiency also ends here and gives 0.
    if (!(share > 0.0f) || !(efficiency > 0.0f)) {
        return 0.0f;
    }
    // The share is in percent and the efficiency a fraction, hence the 100: 1000 kWh at 50 % and
    // 0.8 gives 1000 × 50 ÷ 80 = 625 kWh.
    return need * share / (efficiency * 100.0f);
}

// Does not look at the use flag; callers that add up carriers must test it first, or the stored
// shares of an unused carrier would count.
float CEnergy::GetCarrierHeatingDelivered(int c, const CNetEnergy& net) const {
    const CCarrierValues& v = GetCarrier(c);
    float delivered = Term(c, Coverage::kRoomHeating, net[kRoomHeating], v.roomHeating);
    delivered += Term(c, Coverage::kTapWater, net[kTapWater], v.tapWater);
    delivered += Term(c, Coverage::kHeatingCoil, net[kHeatingCoil], v.heatingCoil);
    return delivered;
}

// Electricity-specific use covered by a fuel or by heat costs that carrier's room-heating efficiency.
float CEnergy::GetCarrierDeliveredEnergy(int c, const CNetEnergy& net) const {
    const CCarrierValues& v = GetCarrier(c);
    float delivered = GetCarrierHeatingDelivered(c, net);
    delivered += Term(c, Coverage::kCoolingCoil, net[kCoolingCoil], v.coolingCoil);
    delivered += Term(c, Coverage::kRoomCooling, net[kRoomCooling], v.roomCooling);
    // For a carrier other than electricity, a room-heating efficiency of 0 makes Term drop its
    // electricity-specific use as well.
    const float elEfficiency = c == Carrier::kElectricity ? 1.0f : v.roomHeating;
    for (const int post : kElSpecificPosts) {
        delivered += Term(c, Coverage::kElSpecific, net[static_cast<std::size_t>(post)], elEfficiency);
    }
    return delivered;
}

// Heat pumps and solar collectors count what they deliver, the others the heat they cover.
float CEnergy::GetCarrierHeatingEnergy(int c, const CNetEnergy& net) const {
    const CCarrierValues& v = GetCarrier(c);
    // The room-heating efficiency decides, not the carrier's number. At full cover of 3000 kWh of
    // room heating alone, an efficiency of 3.0 counts 1000 kWh, while 0.8 counts the covered 3000
    // kWh.
    if (v.roomHeating > 1.0f) {
        return GetCarrierHeatingDelivered(c, net);
    }
    return net[kHeatingCoil] * v.coverage[Coverage::kHeatingCoil] / 100.0f +
           net[kTapWater] * v.coverage[Coverage::kTapWater] / 100.0f +
           net[kRoomHeating] * v.coverage[Coverage::kRoomHeating] / 100.0f;
}

// The needs come in the order room, coil, tap water, unlike GetMeanHeatingEfficiency, which takes
// tap water second. All are floats, so the compiler accepts a swapped call.
float CEnergy::GetCarrierHeatingEfficiency(int c, float roomHeating, float heatingCoil,
                                           float tapWater) const {
    const CCarrierValues& v = GetCarrier(c);
    const float plainMean = (v.roomHeating + v.tapWater + v.heatingCoil) / 3.0f;
    const auto& k = v.coverage;
    if (!(k[Coverage::kRoomHeating] + k[Coverage::kTapWater] + k[Coverage::kHeatingCoil] > 0.0f)) {
        return plainMean;
    }
    // Percent × kWh, the same scale that the factor of 100 gives the delivered side below.
    const float covered = k[Coverage::kRoomHeating] * roomHeating + k[Coverage::kTapWater] * tapWater +
                          k[Coverage::kHeatingCoil] * heatingCoil;
    // Term divides by 100 as well; the factor cancels in the ratio.
    const float delivered = 100.0f * (Term(c, Coverage::kRoomHeating, roomHeating, v.roomHeating) +
                                      Term(c, Coverage::kTapWater, tapWater, v.tapWater) +
                                      Term(c, Coverage::kHeatingCoil, heatingCoil, v.heatingCoil));
    // Covered heat over delivered energy, so large needs weigh most: 8000 kWh at 0.8 and 2000 kWh
    // at 0.5, both fully covered, give 10000 ÷ 14000 = 0.714. Needs of 0 fall back to the plain
    // mean.
    return covered > 0.0f && delivered > 0.0f ? covered / delivered : plainMean;
}

float CEnergy::GetMeanHeatingEfficiency(const CBuildingTotals* totals, float roomHeating, float tapWater,
                                        float heatingCoil) const {
    float sumRoom = 0.0f;
    float sumTap = 0.0f;
    float sumCoil = 0.0f;
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used != 0) {
            // A need of 1 turns Term into share ÷ efficiency, the summand MeanOf expects.
            sumRoom += Term(c, Coverage::kRoomHeating, 1.0f, v.roomHeating);
            sumTap += Term(c, Coverage::kTapWater, 1.0f, v.tapWater);
            sumCoil += Term(c, Coverage::kHeatingCoil, 1.0f, v.heatingCoil);
        }
    }
    float meanRoom = MeanOf(sumRoom);
    float meanTap = MeanOf(sumTap);
    float meanCoil = MeanOf(sumCoil);
    // Null totals, or a pump that used no stage 1 electricity, leave the carriers' means as they
    // are. The shares are indexed 0 room heating, 1 heating coil, 2 tap water, as in PrepareNet.
    // With a ratio of 3, a share of 0.5 and a mean of 0.8 the blend is 1.5 + 0.4 = 1.9.
    if (totals != nullptr && totals->heatPump[HeatPumpArray::kElectricity] > 0.0f) {
        const float ratio = totals->heatPumpRatio;
        const auto& f = totals->heatPumpShare;
        meanRoom = ratio * f[0] + (1.0f - f[0]) * meanRoom;
        meanTap = ratio * f[2] + (1.0f - f[2]) * meanTap;
        meanCoil = ratio * f[1] + (1.0f - f[1]) * meanCoil;
    }
    const float weighted =
        Over(roomHeating, meanRoom) + Over(tapWater, meanTap) + Over(heatingCoil, meanCoil);
    // Total need over the energy it takes. A purpose whose mean is 0 adds nothing to the divisor,
    // but its need still counts above the line.
    return weighted > 0.0f ? (roomHeating + tapWater + heatingCoil) / weighted : 0.0f;
}

// Without weights, the plain mean of the two purposes' factors.
float CEnergy::GetMeanCoolingFactor(float roomCooling, float coolingCoil) const {
    float sumRoom = 0.0f;
    float sumCoil = 0.0f;
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used != 0) {
            sumRoom += Term(c, Coverage::kRoomCooling, 1.0f, v.roomCooling);
            sumCoil += Term(c, Coverage::kCoolingCoil, 1.0f, v.coolingCoil);
        }
    }
    // The sums are not inverted first: each is 1 ÷ the mean factor, so dividing a weight by it
    // multiplies by that factor. Full cover at 2.5 gives a sum of 0.4, and 1 ÷ 0.4 = 2.5.
    if (roomCooling + coolingCoil != 0.0f) {
        return (Over(roomCooling, sumRoom) + Over(coolingCoil, sumCoil)) / (roomCooling + coolingCoil);
    }
    return (Over(1.0f, sumRoom) + Over(1.0f, sumCoil)) / 2.0f;
}

// Only the carriers that run on electricity count.
void CEnergy::PrepareEfficiencies() {
    // Cleared first because the loop adds to the entries; a second call would otherwise double
    // them.
    elFactors.fill(0.0f);
    for (const int c : {Carrier::kElectricity, Carrier::kHeatPump, Carrier::kSolar}) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used == 0) {
            continue;
        }
        // The entries do not follow the Coverage order: 0 room heating, 1 heating coil, 2 cooling
        // coil, 3 room cooling, 4 tap water. Each holds electricity per unit of need, not an
        // efficiency: 50 % at 1.0 plus 50 % at 2.5 gives 0.7.
        elFactors[0] += Term(c, Coverage::kRoomHeating, 1.0f, v.roomHeating);
        elFactors[4] += Term(c, Coverage::kTapWater, 1.0f, v.tapWater);
        elFactors[1] += Term(c, Coverage::kHeatingCoil, 1.0f, v.heatingCoil);
        elFactors[2] += Term(c, Coverage::kCoolingCoil, 1.0f, v.coolingCoil);
        elFactors[3] += Term(c, Coverage::kRoomCooling, 1.0f, v.roomCooling);
    }
}

std::array<float, Carrier::kCount> CEnergy::GetDeliveredRows(const CBuildingTotals& totals) const {
    const CPreparedNet prepared = PrepareNet(totals);
    const auto delivered = [&](int c) {
        return GetCarrier(c).used != 0 ? GetCarrierDeliveredEnergy(c, prepared.net) : 0.0f;
    };
    // The row order differs from the Carrier numbering, so a row must not be looked up by a
    // carrier constant. The extract-air heat pump's electricity joins the heat pump row even when
    // that carrier is not in use.
    return {delivered(Carrier::kElectricity), prepared.heatPumpElectricity + delivered(Carrier::kHeatPump),
            delivered(Carrier::kSolar),       delivered(Carrier::kOil),
            delivered(Carrier::kGas),         delivered(Carrier::kDistrictHeating),
            delivered(Carrier::kBioFuel),     delivered(Carrier::kOther)};
}
