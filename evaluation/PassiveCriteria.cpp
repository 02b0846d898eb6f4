// evaluation/PassiveCriteria.cpp: the limits of the passive-house and low-energy standards by building
// category, level and floor area.
#include "evaluation/PassiveCriteria.h"

#include <algorithm>

namespace {

using CategoryTable = std::array<float, PassiveCriteria::kCategoryCount>;

// One pair of rows per value: passive house, low-energy building.
struct CLevelTable {
    CategoryTable passive;
    CategoryTable lowEnergy;
};

// In these tables the column is the building category, 0 to 12, and columns 0 and 1 are the
// dwellings. Here those two columns serve only the 2010 edition from 250 m² on; smaller dwellings
// and the 2013 edition take the values by area further down.
constexpr CLevelTable kHeatLossRequirement{
    {0.5f, 0.5f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.45f, 0.4f, 0.4f, 0.4f},
    {0.65f, 0.65f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f, 0.55f}};
// Added per 100 m² that the floor area falls short of 1000 m².
constexpr CLevelTable kHeatLossAreaTerm{
    {0.0f, 0.0f, 0.014f, 0.009f, 0.013f, 0.014f, 0.014f, 0.014f, 0.014f, 0.010f, 0.014f, 0.012f, 0.017f},
    {0.0f, 0.0f, 0.022f, 0.014f, 0.017f, 0.021f, 0.019f, 0.018f, 0.016f, 0.013f, 0.018f, 0.016f, 0.022f}};
constexpr CLevelTable kHeatingBase{{15, 15, 25, 20, 20, 20, 20, 20, 25, 20, 25, 25, 25},
                                   {30, 30, 40, 35, 30, 35, 35, 30, 40, 35, 40, 40, 40}};
constexpr CLevelTable kHeatingAreaTerm{
    {0.0f, 0.0f, 1.55f, 0.85f, 1.3f, 1.5f, 1.3f, 1.2f, 1.4f, 0.8f, 1.4f, 1.3f, 1.7f},
    {0.0f, 0.0f, 2.2f, 1.3f, 1.7f, 2.0f, 1.9f, 1.6f, 1.8f, 0.8f, 1.9f, 1.8f, 2.3f}};
constexpr CLevelTable kHeatingClimateTerm{
    {0.0f, 0.0f, 3.6f, 3.6f, 3.5f, 3.7f, 4.7f, 4.3f, 4.0f, 3.8f, 4.6f, 3.5f, 3.8f},
    {0.0f, 0.0f, 4.8f, 4.9f, 4.1f, 4.7f, 6.0f, 5.0f, 4.8f, 5.1f, 5.7f, 4.6f, 5.0f}};
constexpr CLevelTable kHeatingAreaClimateTerm{
    {0.0f, 0.0f, 0.15f, 0.1f, 0.15f, 0.1f, 0.15f, 0.12f, 0.1f, 0.1f, 0.12f, 0.11f, 0.15f},
    {0.0f, 0.0f, 0.15f, 0.13f, 0.22f, 0.1f, 0.1f, 0.15f, 0.03f, 0.1f, 0.11f, 0.08f, 0.15f}};
// Allowed cooling per degree of design summer temperature above the reference. The zeros in the
// first two columns are what gives dwellings a limit of 0.
constexpr CLevelTable kCoolingTerm{
    {0.0f, 0.0f, 0.75f, 1.4f, 0.75f, 1.5f, 2.9f, 1.6f, 1.5f, 0.9f, 3.3f, 1.2f, 1.1f},
    {0.0f, 0.0f, 0.75f, 2.1f, 0.75f, 3.0f, 3.6f, 2.3f, 2.2f, 1.6f, 4.8f, 1.9f, 1.8f}};
constexpr CategoryTable kLightingLimit{1.95f, 1.95f, 5.0f, 4.0f, 4.5f, 4.5f, 5.0f,
                                       5.0f,  3.0f,  5.5f, 7.5f, 6.0f, 4.5f};

// Dwellings' heat-loss requirement by floor area: below 100 m², below 250 m²; passive house,
// low-energy building. From 250 m² on, the 2010 edition takes the category table.
struct CDwellingHeatLoss {
    // Index 0 is passive house and index 1 low-energy building, the same order as the level index
    // in GetHeatLossRequirement.
    std::array<float, 2> below100;
    std::array<float, 2> below250;
};
constexpr CDwellingHeatLoss kDwelling2010{{0.60f, 0.80f}, {0.55f, 0.75f}};
constexpr CDwellingHeatLoss kDwelling2013{{0.53f, 0.70f}, {0.48f, 0.65f}};
constexpr std::array<float, 2> kDwelling2013From250{0.43f, 0.55f};

// Climates at least this warm on the year's mean take no climate term [°C].
constexpr float kClimateReference = 6.3f;
// Cooling above this design summer temperature is allowed [°C].
constexpr float kCoolingReference = 20.0f;
constexpr int kDwellingCategories = 2;

// A category outside the tables is read as the nearest one.
std::size_t IndexOf(int category) {
    // Clamped while still signed: -1 becomes 0 and 13 becomes 12. Converting first would turn -1
    // into a huge index that the clamp would take to the wrong end.
    return static_cast<std::size_t>(std::clamp(category, 0, PassiveCriteria::kCategoryCount - 1));
}

float ValueOf(const CLevelTable& table, const CPassiveStandard& standard) {
    const CategoryTable& row = standard.IsLowEnergy() ? table.lowEnergy : table.passive;
    return row[IndexOf(standard.category)];
}

// Passive house or low-energy building.
float ByLevel(const CPassiveStandard& standard, float passive, float lowEnergy) {
    return standard.IsLowEnergy() ? lowEnergy : passive;
}

// Base, plus an area term below 250 m², plus a climate term below 6.3 °C that itself grows as the
// area shrinks. Passive house, 150 m², 4.3 °C: r = 1 and d = 2, so 15 + 5.4 + 2 × (2.1 + 0.59) =
// 25.78 kWh/m². At 250 m² r would be 0, so the two area branches meet without a jump.
float DwellingHeatingNeedLimit(const CPassiveStandard& standard, float area, float meanTemp) {
    const float d = kClimateReference - meanTemp;
    // In a warmer climate d is negative; without this test the climate term would then lower the
    // limit instead of dropping out.
    const bool cold = meanTemp < kClimateReference;
    const float base = ByLevel(standard, 15.0f, 30.0f);
    const float climate = ByLevel(standard, 2.1f, 3.3f);
    if (area >= 250.0f) {
        return cold ? base + climate * d : base;
    }
    const float r = (250.0f - area) / 100.0f;
    const float limit = base + ByLevel(standard, 5.4f, 8.0f) * r;
    return cold ? limit + d * (climate + ByLevel(standard, 0.59f, 0.75f) * r) : limit;
}

// Same build-up as for dwellings, with the factors by category and the area term ending at 1000
// m². Category 2, passive house, 600 m², 4.3 °C: h = 4 and d = 2, so 25 + 1.55 × 4 + (3.6 + 0.15 ×
// 4) × 2 = 39.6 kWh/m². From 1000 m² on the same case gives 25 + 3.6 × 2 = 32.2.
float OtherHeatingNeedLimit(const CPassiveStandard& standard, float area, float meanTemp) {
    const float b = ValueOf(kHeatingBase, standard);
    const float a = ValueOf(kHeatingAreaTerm, standard);
    const float c = ValueOf(kHeatingClimateTerm, standard);
    const float e = ValueOf(kHeatingAreaClimateTerm, standard);
    const float h = (1000.0f - area) / 100.0f;
    const float d = kClimateReference - meanTemp;
    if (meanTemp >= kClimateReference) {
        return area < 1000.0f ? b + a * h : b;
    }
    return area < 1000.0f ? b + a * h + (c + e * h) * d : b + c * d;
}

// Heat-supply sum `index` of the extract-air heat pump (HeatPumpArray) [kWh].
float HeatPumpSum(const CBuildingTotals& totals, int index) {
    return totals.heatPump[static_cast<std::size_t>(index)];
}

} // namespace

bool CPassiveStandard::IsResidential() const {
    return category >= 0 && category < kDwellingCategories;
}

std::string_view CPassiveStandard::GetTitle() const {
    if (!IsResidential()) {
        return "Evaluering mot NS 3701";
    }
    return edition == 0 ? "Evaluering mot NS 3700:2010" : "Evaluering mot NS 3700:2013";
}

namespace PassiveCriteria {

// Dwellings go by steps and a boundary belongs to the larger class: a 2013 passive house needs
// 0.53 at 99 m², 0.48 at 100 m² and 0.43 at 250 m². Other buildings slide: category 2, passive
// house, 600 m² gives 0.4 + 0.014 × 400 / 100 = 0.456, and the term fades to nothing at 1000 m².
float GetHeatLossRequirement(const CPassiveStandard& standard, float area) {
    const float fromTable = ValueOf(kHeatLossRequirement, standard);
    const auto level = static_cast<std::size_t>(standard.IsLowEnergy() ? 1 : 0);
    if (standard.IsResidential()) {
        const CDwellingHeatLoss& byArea = standard.Is2010() ? kDwelling2010 : kDwelling2013;
        if (area < 100.0f) {
            return byArea.below100[level];
        }
        if (area < 250.0f) {
            return byArea.below250[level];
        }
        return standard.Is2010() ? fromTable : kDwelling2013From250[level];
    }
    return area < 1000.0f ? fromTable + ValueOf(kHeatLossAreaTerm, standard) * (1000.0f - area) / 100.0f
                          : fromTable;
}

float GetHeatingNeedLimit(const CPassiveStandard& standard, float area, float meanTemp) {
    return standard.IsResidential() ? DwellingHeatingNeedLimit(standard, area, meanTemp)
                                    : OtherHeatingNeedLimit(standard, area, meanTemp);
}

// Category 6, passive house, 25 °C: 5 × 2.9 = 14.5 kWh/m². The early return keeps the limit from
// turning negative in cooler climates.
float GetCoolingNeedLimit(const CPassiveStandard& standard, float summerTemp) {
    if (summerTemp <= kCoolingReference) {
        return 0.0f;
    }
    return (summerTemp - kCoolingReference) * ValueOf(kCoolingTerm, standard);
}

// Takes no level: passive house and low-energy building share one limit per category.
float GetLightingLimit(int category) {
    return kLightingLimit[IndexOf(category)];
}

float GetWindowURequirement(const CPassiveStandard& standard) {
    return ByLevel(standard, 0.8f, 1.2f);
}

// Is2010 holds for dwellings only, so 0.04 goes to low-energy dwellings under the 2010 edition.
// Other low-energy buildings get 0.05 whatever edition is stored.
float GetThermalBridgeRequirement(const CPassiveStandard& standard) {
    if (standard.IsLowEnergy() && standard.Is2010()) {
        return 0.04f;
    }
    return ByLevel(standard, 0.03f, 0.05f);
}

// The share is a percentage, not a fraction: 50 lowers a non-residential passive house's
// requirement from 80 to 75 %, and 100 lowers it to 70 %, the low-energy figure.
float GetHeatRecoveryRequirement(const CPassiveStandard& standard, float contaminatedShare) {
    if (standard.IsLowEnergy()) {
        return 70.0f;
    }
    return standard.IsResidential() ? 80.0f : 80.0f - contaminatedShare / 10.0f;
}

float GetFanPowerRequirement(const CPassiveStandard& standard) {
    return ByLevel(standard, 1.5f, 2.0f);
}

// Low-energy dwellings need 1.0 and other low-energy buildings 1.5; passive houses need 0.6 in
// every category.
float GetLeakageRequirement(const CPassiveStandard& standard) {
    if (standard.IsLowEnergy() && standard.IsResidential()) {
        return 1.0f;
    }
    return ByLevel(standard, 0.6f, 1.5f);
}

// With a need of 10000 kWh, 6000 kWh of it from the heat pump and a ratio of 3, the result is
// 10000 - 6000 + 2000 = 6000 kWh. The pump's tap-water heat stays out because the need counts only
// room heating and the heating coil.
float GetNetHeatingNeed(const CBuildingTotals& totals) {
    using namespace HeatPumpArray;
    float need =
        totals.netEnergy[NetEnergyPost::kRoomHeating] + totals.netEnergy[NetEnergyPost::kHeatingCoil];
    // The ratio is a divisor below, so a zero ratio must skip the replacement; the need then stays
    // as summed.
    if (HeatPumpSum(totals, kElectricity) > 0.0f && totals.heatPumpRatio > 0.0f) {
        const float heat = HeatPumpSum(totals, kRoomHeating) + HeatPumpSum(totals, kHeatingCoil);
        need = need - heat + heat / totals.heatPumpRatio;
    }
    return need;
}

// Tap-water heat counts in the gain here, unlike in GetNetHeatingNeed. With 20000 kWh net in
// total, 9000 kWh of pump heat for 3000 kWh of electricity and 4000 kWh of tap water: 20000 - 6000
// - 2000 = 12000 kWh. With the pump's sums at zero only half the tap water is taken off.
float GetFossilEnergyLimit(const CBuildingTotals& totals) {
    using namespace HeatPumpArray;
    const float heatPumpGain = HeatPumpSum(totals, kRoomHeating) + HeatPumpSum(totals, kHeatingCoil) +
                               HeatPumpSum(totals, kTapWater) - HeatPumpSum(totals, kElectricity);
    return totals.netEnergy[NetEnergyPost::kTotal] - heatPumpGain -
           totals.netEnergy[NetEnergyPost::kTapWater] / 2.0f;
}

} // namespace PassiveCriteria
