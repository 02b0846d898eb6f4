// services/EnergyEvaluation.cpp: the delivered-energy figures that the energy label, the evaluations and the
// profitability run ask of the energy supply.
#include "services/Energy.h"

#include "model/CertificateRecord.h"
#include "services/EnergyNet.h"

namespace {

using namespace NetEnergyPost;

// The energy label's groups: electricity (with heat pump and solar thermal), oil, gas, district
// heating, bio fuel, other; the total is entry 6.
constexpr std::array<std::size_t, Carrier::kCount> kGroupOfCarrier{0, 1, 2, 3, 4, 0, 0, 5};
// Must stay one past the highest group above, because CalcCO2ByCarrier sums the entries below it,
// and be the last index of the seven-entry results.
constexpr std::size_t kTotalEntry = 6;

// The efficiency the certificate gives a carrier that is not used.
constexpr std::array<float, Carrier::kCount> kUnusedEfficiency{0.98f, 0.8f, 0.85f, 0.9f,
                                                               0.77f, 2.1f, 9.0f,  0.98f};

// How the certificate names the carriers that heat the rooms.
constexpr std::array<std::string_view, Carrier::kCount> kCertificateCarrierNames{
    "Direkte elektrisk", "Olje", "Gass", "Fjernvarme", "Biobrensel", "Varmepumpe", "Solfanger", "Annen"};

// The share of a carrier's heating and tap water, and its efficiency.
struct CCertificateCarrier {
    // Fraction of room heating and heating coil need taken together, not percent.
    float heating = 0;
    float tapWater = 0;
    float efficiency = 0;
};

} // namespace

// No heating need gives heating shares of 0.
void CEnergy::FillCertificateCarrierValues(const CBuildingTotals& totals, std::span<float, 24> values) const {
    const CPreparedNet prepared = PrepareNet(totals);
    const CNetEnergy& n = prepared.net;
    // Tap water stays out, since the certificate carries its share separately.
    const float heatingNeed = n[kRoomHeating] + n[kHeatingCoil];
    std::array<CCertificateCarrier, Carrier::kCount> carrier{};
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        CCertificateCarrier& out = carrier[static_cast<std::size_t>(c)];
        if (v.used == 0) {
            // The shares stay 0, so an unused carrier shows an efficiency but covers nothing.
            out.efficiency = kUnusedEfficiency[static_cast<std::size_t>(c)];
            continue;
        }
        const float covered = v.coverage[Coverage::kRoomHeating] * n[kRoomHeating] +
                              v.coverage[Coverage::kHeatingCoil] * n[kHeatingCoil];
        // Weighted by need: 50 % of 8000 kWh room heating and 100 % of 2000 kWh coil heat give
        // 600000 ÷ (10000 × 100) = 0.6.
        out.heating = heatingNeed > 0.0f ? covered / (heatingNeed * 100.0f) : 0.0f;
        out.tapWater = v.coverage[Coverage::kTapWater] / 100.0f;
        // Electricity gets the mean over its three heating purposes, weighted by need; the call
        // takes the coil before tap water. The other carriers state their room-heating efficiency
        // alone.
        out.efficiency = c == Carrier::kElectricity
                             ? GetCarrierHeatingEfficiency(c, n[kRoomHeating], n[kHeatingCoil], n[kTapWater])
                             : v.roomHeating;
    }
    if (prepared.heatPumpRan) {
        // The pump's shares refer to the needs before PrepareNet reduced them, so those needs are
        // the weights here.
        const auto& before = totals.netEnergy;
        const auto& f = totals.heatPumpShare;
        const float need = before[kRoomHeating] + before[kHeatingCoil];
        // The pump's part of room and coil heat together: shares of 0.5 and 0 on 8000 and 2000 kWh
        // give q = 4000 ÷ 10000 = 0.4.
        const float q =
            need > 0.0f ? (f[0] * before[kRoomHeating] + f[1] * before[kHeatingCoil]) / need : 0.0f;
        for (CCertificateCarrier& out : carrier) {
            // The carriers' shares so far are of the need the pump left over; scaling makes them
            // shares of the whole need. With q = 0.4, a carrier at 0.6 ends at 0.36.
            out.heating *= 1.0f - q;
            out.tapWater *= 1.0f - f[2];
        }
        CCertificateCarrier& pump = carrier[Carrier::kHeatPump];
        pump.efficiency =
            GetCarrier(Carrier::kHeatPump).roomHeating * pump.heating + totals.heatPumpRatio * q;
        // Added only after the efficiency is set, because that line needs the carrier's own scaled
        // share without q.
        pump.heating += q;
        pump.tapWater += f[2];
    }
    // The order is fixed by position: nine values for the three electric carriers, grouped by
    // field, then three for each of the five others, grouped by carrier. 9 + 15 fills the 24
    // entries exactly.
    std::size_t i = 0;
    static constexpr std::array<int, 3> kElectric{Carrier::kElectricity, Carrier::kHeatPump, Carrier::kSolar};
    for (const float CCertificateCarrier::*field :
         {&CCertificateCarrier::heating, &CCertificateCarrier::tapWater, &CCertificateCarrier::efficiency}) {
        for (const int c : kElectric) {
            values[i++] = carrier[static_cast<std::size_t>(c)].*field;
        }
    }
    for (const int c :
         {Carrier::kOil, Carrier::kGas, Carrier::kDistrictHeating, Carrier::kBioFuel, Carrier::kOther}) {
        const CCertificateCarrier& out = carrier[static_cast<std::size_t>(c)];
        values[i++] = out.heating;
        values[i++] = out.tapWater;
        values[i++] = out.efficiency;
    }
}

// The extract-air heat pump covers the share fRH of room heating at its ratio R, the carriers the
// rest: 100 × (R × fRH + (1 − fRH) ÷ SH), the blend of the mean heating efficiency. Without any
// carrier that heats the rooms or cools, the figure is 0 rather than infinite.
void CEnergy::FillCertificateHeatingFigures(const CBuildingTotals& totals, std::span<float> numbers,
                                            std::span<std::string> texts) const {
    namespace F = CertificateField;
    // Spans too short for either index leave both outputs untouched, without an error to the
    // caller.
    if (numbers.size() <= F::kCoolingFactor || texts.size() <= F::kHeatingSources) {
        return;
    }
    float sumHeating = 0.0f;
    float sumCooling = 0.0f;
    std::string sources;
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used == 0) {
            continue;
        }
        sumHeating += Term(c, Coverage::kRoomHeating, 1.0f, v.roomHeating);
        sumCooling += Term(c, Coverage::kRoomCooling, 1.0f, v.roomCooling);
        // The share alone decides the naming, so a carrier with a share but an efficiency of 0 is
        // listed although it adds nothing to the sum.
        if (v.coverage[Coverage::kRoomHeating] > 0.0f) {
            sources += std::string(kCertificateCarrierNames[static_cast<std::size_t>(c)]) + "; ";
        }
    }
    float heating = sumHeating > 0.0f ? 1.0f / sumHeating : 0.0f;
    // Tests the room heat the pump gave in stage 1, not its electricity, so a pump that only
    // heated tap water is not named here.
    if (totals.heatPump[HeatPumpArray::kRoomHeating] > 0.0f) {
        sources += "Avtrekksvarmepumpe";
        const float share = totals.heatPumpShare[0];
        // With a ratio of 3, a share of 0.4 and a carrier mean of 0.8 this is 1.2 + 0.48 = 1.68,
        // written as 168 below.
        heating = totals.heatPumpRatio * share + (1.0f - share) * heating;
    }
    numbers[F::kHeatingEfficiency] = 100.0f * heating;
    numbers[F::kCoolingFactor] = sumCooling > 0.0f ? 100.0f / sumCooling : 0.0f;
    texts[F::kHeatingSources] = sources;
}

// Covered heat of a used carrier in percent × kWh; 0 when not used.
float CEnergy::CoveredHeat(int c, const CNetEnergy& net) const {
    // The result keeps the factor of 100 from the shares: 60 % of 5000 kWh is 300000. Callers that
    // compare or add to it must use the same scale.
    const CCarrierValues& v = GetCarrier(c);
    if (v.used == 0) {
        return 0.0f;
    }
    return v.coverage[Coverage::kRoomHeating] * net[kRoomHeating] +
           v.coverage[Coverage::kTapWater] * net[kTapWater] +
           v.coverage[Coverage::kHeatingCoil] * net[kHeatingCoil];
}

void CEnergy::CalcDeliveredEnergyByCarrier(const CBuildingTotals& totals, std::array<float, 7>& out) const {
    out.fill(0.0f);
    const CPreparedNet prepared = PrepareNet(totals);
    // Booked under electricity whether or not the electricity carrier is in use, and in the total
    // too, so that the total stays the sum of the groups.
    out[0] += prepared.heatPumpElectricity;
    out[kTotalEntry] += prepared.heatPumpElectricity;
    for (int c = 0; c < Carrier::kCount; ++c) {
        if (GetCarrier(c).used == 0) {
            continue;
        }
        const float delivered = GetCarrierDeliveredEnergy(c, prepared.net);
        out[kTotalEntry] += delivered;
        out[kGroupOfCarrier[static_cast<std::size_t>(c)]] += delivered;
    }
    // Taken from both entries to keep them consistent. There is no lower limit, so the electricity
    // group can go negative when solar electricity exceeds it.
    out[0] -= totals.solarUsed;
    out[kTotalEntry] -= totals.solarUsed;
}

// The energy label credits only the solar electricity used; other runs credit the export too.
void CEnergy::CalcCO2ByCarrier(const CBuildingTotals& totals, bool energyLabel,
                               std::array<float, 7>& out) const {
    out.fill(0.0f);
    const CPreparedNet prepared = PrepareNet(totals);
    const float electricityFactor = GetCarrier(Carrier::kElectricity).co2;
    // Uses the factor of the heat pump carrier even when that carrier is not in use. This
    // assignment sets the entry, so it must come before the loop adds to it.
    out[0] = prepared.heatPumpElectricity * GetCarrier(Carrier::kHeatPump).co2 / 1000.0f;
    // Solar thermal's electricity is charged as electricity.
    static constexpr std::array<int, Carrier::kCount> kFactorOf{0, 1, 2, 3, 4, 5, 0, 7};
    for (int c = 0; c < Carrier::kCount; ++c) {
        if (GetCarrier(c).used != 0) {
            out[kGroupOfCarrier[static_cast<std::size_t>(c)]] +=
                GetCarrierDeliveredEnergy(c, prepared.net) *
                GetCarrier(kFactorOf[static_cast<std::size_t>(c)]).co2 / 1000.0f;
        }
    }
    // With 1000 kWh used, 500 kWh exported and a factor of 100, the energy label credits 100 and
    // other runs 150.
    const float credited = energyLabel ? totals.solarUsed : totals.solarUsed + totals.solarExported;
    out[0] -= credited * electricityFactor / 1000.0f;
    // Summed last, so that the total includes the solar credit just taken from the electricity
    // group.
    out[kTotalEntry] = 0.0f;
    for (std::size_t g = 0; g < kTotalEntry; ++g) {
        out[kTotalEntry] += out[g];
    }
}

void CEnergy::CalcDeliveredTotals(const CBuildingTotals& totals, float& total, float& heating) const {
    const CPreparedNet prepared = PrepareNet(totals);
    total = 0.0f;
    heating = 0.0f;
    for (int c = 0; c < Carrier::kCount; ++c) {
        if (GetCarrier(c).used != 0) {
            total += GetCarrierDeliveredEnergy(c, prepared.net);
            heating += GetCarrierHeatingDelivered(c, prepared.net);
        }
    }
    // The pump's electricity serves heating only, so it belongs in both figures. The solar
    // electricity used lowers the total but not the heating figure.
    total += prepared.heatPumpElectricity;
    heating += prepared.heatPumpElectricity;
    total -= totals.solarUsed;
}

// Never a full 100: the grade's scale ends below it. No heating need gives 0.
float CEnergy::GetHeatingGradeShare(const CBuildingTotals& totals, int scale) const {
    // The divisor is the whole need, before the pump's share is taken out; the carriers' heat
    // below comes from the reduced need. Heat the pump covers thus lowers the grade share, and
    // only its electricity counts against it.
    const auto& before = totals.netEnergy;
    const float need = before[kRoomHeating] + before[kTapWater] + before[kHeatingCoil];
    if (!(need > 0.0f)) {
        return 0.0f;
    }
    const CPreparedNet prepared = PrepareNet(totals);
    const auto heat = [&](int c) {
        return GetCarrier(c).used != 0 ? GetCarrierHeatingEnergy(c, prepared.net) : 0.0f;
    };
    const float districtWeight = scale == 2 ? 0.2f : 0.3f;
    const float electric = std::max(0.0f, prepared.heatPumpElectricity + heat(Carrier::kElectricity) +
                                              heat(Carrier::kHeatPump) + heat(Carrier::kSolar));
    const float fossil =
        heat(Carrier::kOil) + heat(Carrier::kGas) + districtWeight * heat(Carrier::kDistrictHeating);
    // With a need of 10000 kWh, 4000 kWh electric and 5000 kWh of district heating at weight 0.3,
    // the share is (1500 + 4000) × 100 ÷ 10000 = 55. Bio fuel and other are left out of the sum.
    const float share = (fossil + electric) * 100.0f / need;
    return share >= 100.0f ? 99.99f : share;
}

// The heat the extract-air heat pump delivered is non-fossil, weighted in percent like the
// carriers' covered heat. Nothing covered gives 0.
float CEnergy::GetNonFossilHeatShare(const CBuildingTotals& totals) const {
    const CPreparedNet prepared = PrepareNet(totals);
    float fossil = 0.0f;
    float nonFossil = 0.0f;
    for (int c = 0; c < Carrier::kCount; ++c) {
        // Electricity counts on the fossil side here, while the heat pump and solar carriers,
        // district heating, bio fuel and other count as non-fossil.
        const bool isFossil = c == Carrier::kElectricity || c == Carrier::kOil || c == Carrier::kGas;
        (isFossil ? fossil : nonFossil) += CoveredHeat(c, prepared.net);
    }
    // PrepareNet has removed the pump's heat from the needs, so it must be added back here or it
    // would be lost from the share. Both stages count.
    if (prepared.heatPumpRan) {
        float heat = 0.0f;
        for (const int i :
             {HeatPumpArray::kRoomHeating, HeatPumpArray::kHeatingCoil, HeatPumpArray::kTapWater}) {
            heat += totals.heatPump[static_cast<std::size_t>(i)] +
                    totals.heatPump[static_cast<std::size_t>(i + HeatPumpArray::kStage2)];
        }
        nonFossil += heat * 100.0f;
    }
    fossil /= 100.0f;
    nonFossil /= 100.0f;
    // The pump's 3000 kWh beside 1000 kWh from electricity gives 3000 × 100 ÷ 4000 = 75 %.
    return nonFossil + fossil > 0.0f ? nonFossil * 100.0f / (nonFossil + fossil) : 0.0f;
}

// CoveredHeat is in percent × kWh, so the limit of 1 equals 0.01 kWh of heat. The needs are used
// as given; a caller that wants the extract-air heat pump's part left out must pass the net from
// PrepareNet.
bool CEnergy::UsesFossilFuel(const CNetEnergy& net) const {
    return CoveredHeat(Carrier::kOil, net) + CoveredHeat(Carrier::kGas, net) > 1.0f;
}

// True as soon as a single other carrier covers more heat than oil; the others are not added
// together. A tie gives false, and so does a building where no carrier covers heat. An unused oil
// carrier counts as 0, so any other covered heat exceeds it.
bool CEnergy::IsOilExceeded(const CNetEnergy& net) const {
    const float oil = CoveredHeat(Carrier::kOil, net);
    for (int c = 0; c < Carrier::kCount; ++c) {
        if (c != Carrier::kOil && CoveredHeat(c, net) > oil) {
            return true;
        }
    }
    return false;
}

// District heating, bio fuel and other do not count.
float CEnergy::GetTotalDeliveredEnergy(const CBuildingTotals& totals) const {
    const CPreparedNet prepared = PrepareNet(totals);
    float total = prepared.heatPumpElectricity;
    for (const int c :
         {Carrier::kElectricity, Carrier::kOil, Carrier::kGas, Carrier::kHeatPump, Carrier::kSolar}) {
        if (GetCarrier(c).used != 0) {
            total += GetCarrierDeliveredEnergy(c, prepared.net);
        }
    }
    // Only the solar electricity used is subtracted, not the export, and the result stops at 0,
    // unlike the total of CalcDeliveredTotals.
    return std::max(0.0f, total - totals.solarUsed);
}

void CEnergy::CalcEnergyCostAndCO2(float& total, float& cost, float& co2,
                                   const CBuildingTotals& totals) const {
    const CPreparedNet prepared = PrepareNet(totals);
    const CCarrierValues& electricity = GetCarrier(Carrier::kElectricity);
    total = prepared.heatPumpElectricity;
    // The pump runs on bought electricity, so the electricity carrier's price and factor apply
    // even when that carrier is not marked as used.
    cost = prepared.heatPumpElectricity * electricity.price;
    co2 = prepared.heatPumpElectricity * electricity.co2 / 1000.0f;
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used == 0) {
            continue;
        }
        const float delivered = GetCarrierDeliveredEnergy(c, prepared.net);
        total += delivered;
        cost += delivered * v.price;
        co2 += delivered * v.co2 / 1000.0f;
    }
    total -= totals.solarUsed + totals.solarExported;
    // Used solar electricity saves the purchase price, while export earns its own price: 2000 kWh
    // at 1.2 and 1000 kWh at 0.5 lower the cost by 2400 + 500 = 2900. For CO2 both parts count at
    // the electricity factor. None of the three figures has a lower limit, so a large export can
    // make them negative.
    cost -= totals.solarUsed * electricity.price + totals.solarExported * totals.exportPrice;
    co2 -= (totals.solarUsed + totals.solarExported) * electricity.co2 / 1000.0f;
}
