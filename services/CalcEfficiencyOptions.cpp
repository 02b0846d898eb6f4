// services/CalcEfficiencyOptions.cpp: the option tables of the efficiency calculators, guideline values for
// Norwegian buildings.
#include "services/CalcEfficiencyOptions.h"

#include "services/EnergyCarrier.h"

#include <algorithm>
#include <array>

namespace {

// The arrays one after the other, as one array.
template <std::size_t... Sizes>
constexpr std::array<CEfficiencyOption, (Sizes + ...)>
Join(const std::array<CEfficiencyOption, Sizes>&... parts) {
    // Value-initialised because the function runs at compile time, where the array must not be
    // read or returned with indeterminate members. Until its slot is overwritten an option has a
    // null text, zero values and carrier 0. The length is the sum of the parts' lengths, so the
    // copies below fill every slot and none of these placeholders is left in the result.
    std::array<CEfficiencyOption, (Sizes + ...)> joined{};
    // The next free slot, and so the offset at which the coming part starts. The fold over the
    // comma operator runs the parts from left to right, and within each part it copies first and
    // advances afterwards; advancing first would leave a gap at the front and write past the end.
    // For kHeatingProduction the first 12 options go to slot 0, the 14 stoves to slot 12 and the
    // 16 bio boilers to slot 26, and after the last part the offset is 58.
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + static_cast<std::ptrdiff_t>(i)), i += Sizes),
     ...);
    // Only the text pointers were copied, not the characters. The texts are string literals, which
    // live as long as the program, so a joined option and the option it came from can share them.
    return joined;
}

// Solar collectors and heat pumps for room heating.
constexpr std::array<CEfficiencyOption, 12> kHeatingCollectorsAndPumps{{
    {"Solfanger (termisk), 35 °C / 28 °C", 60.0f, 60.0f, Carrier::kSolar},
    {"Solfanger (termisk), 45 °C / 37 °C", 50.0f, 50.0f, Carrier::kSolar},
    {"Solfanger (termisk), 55 °C / 45 °C", 40.0f, 40.0f, Carrier::kSolar},
    {"Luft til luft eller vann, varme fra avtrekksluft", 2.1f, 2.0f, Carrier::kHeatPump},
    {"Luft til luft, varme fra uteluft", 2.6f, 2.5f, Carrier::kHeatPump},
    {"Luft til vann, 35 °C / 28 °C, varme fra uteluft", 2.6f, 2.5f, Carrier::kHeatPump},
    {"Luft til vann, 45 °C / 37 °C, varme fra uteluft", 2.4f, 2.3f, Carrier::kHeatPump},
    {"Luft til vann, 55 °C / 45 °C, varme fra uteluft", 2.2f, 2.1f, Carrier::kHeatPump},
    {"Varmepumpe brine til luft, varme fra jord, berg, vann eller spillvarme", 3.3f, 3.2f,
     Carrier::kHeatPump},
    {"Varmepumpe brine til vann 35 °C / 28 °C, varme fra jord, berg, vann eller spillvarme", 3.3f, 3.2f,
     Carrier::kHeatPump},
    {"Varmepumpe brine til vann 45 °C / 37 °C, varme fra jord, berg, vann eller spillvarme", 3.0f, 2.9f,
     Carrier::kHeatPump},
    {"Varmepumpe brine til vann 55 °C / 45 °C, varme fra jord, berg, vann eller spillvarme", 2.7f, 2.6f,
     Carrier::kHeatPump},
}};

// Stoves and fireplaces.
constexpr std::array<CEfficiencyOption, 14> kStovesAndFireplaces{{
    {"Åpent ildsted, biomasse", 0.12f, 0.12f, Carrier::kBioFuel},
    {"Eldre lukket ildsted, biomasse", 0.35f, 0.35f, Carrier::kBioFuel},
    {"Moderne rentbrennende ildsted, biomasse", 0.72f, 0.72f, Carrier::kBioFuel},
    {"Lukket ildsted med vannkappe, biomasse", 0.68f, 0.68f, Carrier::kBioFuel},
    {"Gasspeis", 0.72f, 0.72f, Carrier::kGas},
    {"Olje-/parafinkamin, direkte oppvarming (før 1990)", 0.68f, 0.68f, Carrier::kOil},
    {"Olje-/parafinkamin, direkte oppvarming (etter 1990)", 0.77f, 0.77f, Carrier::kOil},
    {"Gasskamin, direkte oppvarming", 0.81f, 0.81f, Carrier::kGas},
    {"Automatisk pelletskamin, direkte oppvarming", 0.8f, 0.8f, Carrier::kBioFuel},
    {"Automatisk pelletskamin m/vannkappe", 0.72f, 0.72f, Carrier::kBioFuel},
    {"Eldre enkel vedovn", 0.35f, 0.35f, Carrier::kBioFuel},
    {"Eldre etasjevedovn", 0.6f, 0.6f, Carrier::kBioFuel},
    {"Moderne rentbrennende vedovn (etter 1998)", 0.73f, 0.73f, Carrier::kBioFuel},
    {"Moderne vedovn m/vannkappe", 0.69f, 0.69f, Carrier::kBioFuel},
}};

// Boilers fired with bio fuel.
constexpr std::array<CEfficiencyOption, 16> kBioBoilers{{
    {"Biokjel, 35 °C / 28 °C fyrt med biobrensel, inntil 10 % fuktinnhold", 0.78f, 0.74f, Carrier::kBioFuel},
    {"Biokjel, 35 °C / 28 °C fyrt med biobrensel, inntil 25 % fuktinnhold", 0.7f, 0.66f, Carrier::kBioFuel},
    {"Biokjel, 35 °C / 28 °C fyrt med biobrensel, inntil 40 % fuktinnhold", 0.61f, 0.57f, Carrier::kBioFuel},
    {"Kondenserende biokjel, 35 °C / 28 °C fyrt med biobrensel, inntil 40 % fuktinnhold", 0.7f, 0.66f,
     Carrier::kBioFuel},
    {"Biokjel, 45 °C / 37 °C fyrt med biobrensel, inntil 10 % fuktinnhold", 0.77f, 0.73f, Carrier::kBioFuel},
    {"Biokjel, 45 °C / 37 °C fyrt med biobrensel, inntil 25 % fuktinnhold", 0.69f, 0.65f, Carrier::kBioFuel},
    {"Biokjel, 45 °C / 37 °C fyrt med biobrensel, inntil 40 % fuktinnhold", 0.6f, 0.57f, Carrier::kBioFuel},
    {"Kondenserende biokjel, 45 °C / 37 °C fyrt med biobrensel, inntil 40 % fuktinnhold", 0.69f, 0.65f,
     Carrier::kBioFuel},
    {"Biokjel, 55 °C / 45 °C fyrt med biobrensel, inntil 10 % fuktinnhold", 0.77f, 0.72f, Carrier::kBioFuel},
    {"Biokjel, 55 °C / 45 °C fyrt med biobrensel, inntil 25 % fuktinnhold", 0.68f, 0.64f, Carrier::kBioFuel},
    {"Biokjel, 55 °C / 45 °C fyrt med biobrensel, inntil 40 % fuktinnhold", 0.6f, 0.56f, Carrier::kBioFuel},
    {"Kondenserende biokjel, 55 °C / 45 °C fyrt med biobrensel, inntil 40 % fuktinnhold", 0.68f, 0.64f,
     Carrier::kBioFuel},
    {"Biokjel, kombi fyrt med biobrensel, inntil 10 % fuktinnhold", 0.77f, 0.72f, Carrier::kBioFuel},
    {"Biokjel, kombi fyrt med biobrensel, inntil 25 % fuktinnhold", 0.68f, 0.64f, Carrier::kBioFuel},
    {"Biokjel, kombi fyrt med biobrensel, inntil 40 % fuktinnhold", 0.6f, 0.56f, Carrier::kBioFuel},
    {"Kondenserende biokjel, kombi fyrt med biobrensel, inntil 40 % fuktinnhold", 0.68f, 0.64f,
     Carrier::kBioFuel},
}};

// Electric boilers.
constexpr std::array<CEfficiencyOption, 2> kElectricBoilers{{
    {"Elektrokjel, før 1995", 0.96f, 0.95f, Carrier::kElectricity},
    {"Elektrokjel, etter 1995", 0.97f, 0.96f, Carrier::kElectricity},
}};

// Direct electric heating.
constexpr std::array<CEfficiencyOption, 1> kElectricHeater{{
    {"Elektrisk ovn", 1.0f, 1.0f, Carrier::kElectricity},
}};

// Gas boilers.
constexpr std::array<CEfficiencyOption, 6> kGasBoilers{{
    {"Gasskjel, 35 °C / 28 °C", 0.86f, 0.83f, Carrier::kGas},
    {"Gasskjel, 35 °C/ 28 °C, kondenserende", 0.89f, 0.86f, Carrier::kGas},
    {"Gasskjel, 45 °C / 37 °C", 0.85f, 0.81f, Carrier::kGas},
    {"Gasskjel, 45 °C/ 37 °C, kondenserende", 0.88f, 0.84f, Carrier::kGas},
    {"Gasskjel, 55 °C / 45 °C", 0.84f, 0.8f, Carrier::kGas},
    {"Gasskjel, 55 °C/ 45 °C, kondenserende", 0.88f, 0.84f, Carrier::kGas},
}};

// Oil boilers.
constexpr std::array<CEfficiencyOption, 5> kOilBoilers{{
    {"Oljekjel konst. temp. (før 1970)", 0.66f, 0.64f, Carrier::kOil},
    {"Oljekjel konst. temp. (etter 1970)", 0.72f, 0.69f, Carrier::kOil},
    {"Oljekjel konst. temp. (etter 1980)", 0.8f, 0.77f, Carrier::kOil},
    {"Oljekjel konst. temp. (etter 1993)", 0.86f, 0.83f, Carrier::kOil},
    {"Oljekjel glidende temp. (etter 1993)", 0.9f, 0.87f, Carrier::kOil},
}};

// District-heating substations.
constexpr std::array<CEfficiencyOption, 2> kDistrictHeating{{
    {"Fjernvarme med abbonentsentral i uoppvarmet rom", 0.98f, 0.98f, Carrier::kDistrictHeating},
    {"Fjernvarme med abbonentsentral i oppvarmet rom", 0.99f, 0.99f, Carrier::kDistrictHeating},
}};

// Solar collectors, heat pumps and water-jacketed stoves for tap water.
constexpr std::array<CEfficiencyOption, 16> kTapWaterCollectorsAndPumps{{
    {"Solfanger (termisk), 35 °C / 28 °C", 60.0f, 60.0f, Carrier::kSolar},
    {"Solfanger (termisk), 45 °C / 37 °C", 50.0f, 50.0f, Carrier::kSolar},
    {"Solfanger (termisk), 55 °C / 45 °C", 40.0f, 40.0f, Carrier::kSolar},
    {"Solfanger (termisk), kun til oppvarming av tappevann", 20.0f, 20.0f, Carrier::kSolar},
    {"Luft til vann, varme fra avtrekksluft", 2.1f, 2.0f, Carrier::kHeatPump},
    {"Luft til vann, bare til tappevann 60 °C, varme fra uteluft", 1.9f, 1.8f, Carrier::kHeatPump},
    {"Luft til vann, 35 °C / 28 °C, varme fra uteluft", 2.6f, 2.5f, Carrier::kHeatPump},
    {"Luft til vann, 45 °C / 37 °C, varme fra uteluft", 2.4f, 2.3f, Carrier::kHeatPump},
    {"Luft til vann, 55 °C / 45 °C, varme fra uteluft", 2.2f, 2.1f, Carrier::kHeatPump},
    {"Varmepumpe brine til vann, bare til tappevann 60 °C, varme fra jord, berg, vann eller spillvarme", 2.4f,
     2.3f, Carrier::kHeatPump},
    {"Varmepumpe brine til vann 35 °C / 28 °C, varme fra jord, berg, vann eller spillvarme", 3.3f, 3.2f,
     Carrier::kHeatPump},
    {"Varmepumpe brine til vann 45 °C / 37 °C, varme fra jord, berg, vann eller spillvarme", 3.0f, 2.9f,
     Carrier::kHeatPump},
    {"Varmepumpe brine til vann 55 °C / 45 °C, varme fra jord, berg, vann eller spillvarme", 2.7f, 2.6f,
     Carrier::kHeatPump},
    {"Lukket ildsted med vannkappe, biomasse", 0.68f, 0.68f, Carrier::kBioFuel},
    {"Automatisk pelletskamin m/vannkappe", 0.72f, 0.72f, Carrier::kBioFuel},
    {"Moderne vedovn m/vannkappe", 0.69f, 0.69f, Carrier::kBioFuel},
}};

// An oil boiler for tap water alone.
constexpr std::array<CEfficiencyOption, 1> kOilTapWaterBoiler{{
    {"Olje-/parafinkjel, kun tappevann", 0.64f, 0.64f, Carrier::kOil},
}};

// Electric water heaters.
constexpr std::array<CEfficiencyOption, 4> kWaterHeaters{{
    {"Varmtvannsbereder for normert beregning*", 0.98f, 0.98f, Carrier::kElectricity},
    {"Varmtvannsbereder, isolert med mineralull", 0.87f, 0.87f, Carrier::kElectricity},
    {"Varmtvannsbereder, skumisolert", 0.91f, 0.91f, Carrier::kElectricity},
    {"Varmtvannsbereder, skumisolert med isolert fordelingsrør", 0.92f, 0.92f, Carrier::kElectricity},
}};

// Distribution of room heating.
constexpr std::array<CEfficiencyOption, 13> kHeatingDistribution{{
    {"Direkte varmavgivelse i rommet (luft-luft vp, ildsteder, kaminer, el. ovner)", 1.0f, 1.0f, kAnyCarrier},
    {"Luftbåren varme (kanalsystem)", 0.94f, 0.96f, kAnyCarrier},
    {"Vannbåren, normalt isolerte rør, lavtemperatur, < 35 °C", 0.96f, 0.94f, kAnyCarrier},
    {"Vannbåren, normalt isolerte rør, lavtemperatur, 35 - 45 °C", 0.96f, 0.94f, kAnyCarrier},
    {"Vannbåren, normalt isolerte rør, middeltemperatur, 45 - 55 °C", 0.94f, 0.92f, kAnyCarrier},
    {"Vannbåren, normalt isolerte rør, middeltemperatur, 55 - 70 °C", 0.92f, 0.88f, kAnyCarrier},
    {"Vannbåren, normalt isolerte rør, høytemperatur, > 70 °C", 0.92f, 0.84f, kAnyCarrier},
    {"Vannbåren, godt isolerte rør, lavtemperatur, < 35 °C", 0.98f, 0.97f, kAnyCarrier},
    {"Vannbåren, godt isolerte rør, lavtemperatur, 35 - 45 °C", 0.98f, 0.97f, kAnyCarrier},
    {"Vannbåren, godt isolerte rør, middeltemperatur, 45 - 55 °C", 0.97f, 0.96f, kAnyCarrier},
    {"Vannbåren, godt isolerte rør, middeltemperatur, 55 - 70 °C", 0.96f, 0.94f, kAnyCarrier},
    {"Vannbåren, godt isolerte rør, høytemperatur, > 70 °C", 0.96f, 0.92f, kAnyCarrier},
    {"Vannbåren, fjernvarme med abonnentsentral inne i hver leilighet", 0.99f, 0.99f, kAnyCarrier},
}};

// Room efficiency of room heating; the carrier kAnyCarrier for every carrier.
constexpr std::array<CEfficiencyOption, 41> kRoomEmission{{
    {"Åpent ildsted", 0.75f, 0.75f, Carrier::kBioFuel},
    {"Lukket ildsted", 0.87f, 0.87f, Carrier::kBioFuel},
    {"Automatisk pelletskamin, direkte oppvarming", 0.92f, 0.92f, Carrier::kBioFuel},
    {"Olje-/parafinkamin, direkte oppvarming ", 0.85f, 0.85f, Carrier::kOil},
    {"Gasskamin, direkte oppvarming", 0.85f, 0.85f, Carrier::kGas},
    {"Radiator, turtemp. < 45 °C m/termostatventil, før TEK97", 0.89f, 0.89f, kAnyCarrier},
    {"Radiator, turtemp. < 55 °C m/termostatventil, før TEK97", 0.88f, 0.88f, kAnyCarrier},
    {"Radiator, turtemp. < 70 °C m/termostatventil, før TEK97", 0.87f, 0.87f, kAnyCarrier},
    {"Radiator, turtemp. > 70 °C m/termostatventil, før TEK97", 0.86f, 0.86f, kAnyCarrier},
    {"Radiator, turtemp. > 70 °C manuell reguleringsventil, før TEK97", 0.79f, 0.79f, kAnyCarrier},
    {"Radiator, turtemp. < 45 °C m/termostatventil, TEK97", 0.91f, 0.91f, kAnyCarrier},
    {"Radiator, turtemp. < 55 °C m/termostatventil, TEK97", 0.9f, 0.9f, kAnyCarrier},
    {"Radiator, turtemp. < 70 °C m/termostatventil, TEK97", 0.89f, 0.89f, kAnyCarrier},
    {"Radiator, turtemp. > 70 °C m/termostatventil, TEK97", 0.88f, 0.88f, kAnyCarrier},
    {"Radiator, turtemp. > 70 °C manuell reguleringsventil, TEK97", 0.81f, 0.81f, kAnyCarrier},
    {"Radiator, turtemp. < 45 °C m/termostatventil, TEK07", 0.92f, 0.92f, kAnyCarrier},
    {"Radiator, turtemp. < 55 °C m/termostatventil, TEK07", 0.91f, 0.91f, kAnyCarrier},
    {"Radiator, turtemp. < 70 °C m/termostatventil, TEK07", 0.9f, 0.9f, kAnyCarrier},
    {"Radiator, turtemp. > 70 °C m/termostatventil, TEK07", 0.89f, 0.89f, kAnyCarrier},
    {"Radiator, turtemp. > 70 °C manuell reguleringsventil, TEK07", 0.82f, 0.82f, kAnyCarrier},
    {"Radiator/konvektor m/forsert ventilasjon < 35 °C, før TEK97", 0.9f, 0.9f, kAnyCarrier},
    {"Radiator/konvektor m/forsert ventilasjon < 35 °C, TEK97", 0.91f, 0.91f, kAnyCarrier},
    {"Radiator/konvektor m/forsert ventilasjon < 35 °C, TEK07", 0.92f, 0.92f, kAnyCarrier},
    {"Innedel for luft-til-luftvarmepumpe, før TEK97", 0.89f, 0.89f, Carrier::kHeatPump},
    {"Innedel for luft-til-luftvarmepumpe, TEK97", 0.9f, 0.9f, Carrier::kHeatPump},
    {"Innedel for luft-til-luftvarmepumpe, TEK07", 0.91f, 0.91f, Carrier::kHeatPump},
    {"Vannbåren gulvvarme, turtemperatur < 35 °C, rør lagt i støp, før TEK97", 0.86f, 0.86f, kAnyCarrier},
    {"Vannbåren gulvvarme, turtemperatur < 35 °C, rør lagt i støp, TEK97", 0.88f, 0.88f, kAnyCarrier},
    {"Vannbåren gulvvarme, turtemperatur < 35 °C, rør lagt i støp, TEK07", 0.9f, 0.9f, kAnyCarrier},
    {"Vannbåren gulvvarme lagt på isolert dekke med varmefordelingsplate, før TEK97", 0.88f, 0.88f,
     kAnyCarrier},
    {"Vannbåren gulvvarme lagt på isolert dekke med varmefordelingsplate, TEK97", 0.9f, 0.9f, kAnyCarrier},
    {"Vannbåren gulvvarme lagt på isolert dekke med varmefordelingsplate, TEK07", 0.93f, 0.93f, kAnyCarrier},
    {"Elektrisk panelovn på yttervegg, før TEK97", 0.89f, 0.89f, Carrier::kElectricity},
    {"Elektrisk panelovn på yttervegg, TEK97", 0.91f, 0.91f, Carrier::kElectricity},
    {"Elektrisk panelovn på yttervegg, TEK07", 0.92f, 0.92f, Carrier::kElectricity},
    {"Elektrisk gulvvarme lagt i støp, før TEK97", 0.86f, 0.86f, Carrier::kElectricity},
    {"Elektrisk gulvvarme lagt i støp, TEK97", 0.88f, 0.88f, Carrier::kElectricity},
    {"Elektrisk gulvvarme lagt i støp, TEK07", 0.9f, 0.9f, Carrier::kElectricity},
    {"Elektrisk gulvvarme lagt på isolert dekke med varmefordelingsplate, før TEK97", 0.88f, 0.88f,
     Carrier::kElectricity},
    {"Elektrisk gulvvarme lagt på isolert dekke med varmefordelingsplate, TEK97", 0.9f, 0.9f,
     Carrier::kElectricity},
    {"Elektrisk gulvvarme lagt på isolert dekke med varmefordelingsplate, TEK07", 0.93f, 0.93f,
     Carrier::kElectricity},
}};

// Distribution of tap water.
constexpr std::array<CEfficiencyOption, 4> kTapWaterDistribution{{
    {"Distribusjonsvirkningsgrad ved normerte beregninger*", 1.0f, 1.0f, kAnyCarrier},
    {"Varmt tappevann med sirkulasjon", 0.6f, 0.6f, kAnyCarrier},
    {"Varmt tappevann uten sirkulasjon (fra lokal bereder)", 0.6f, 0.6f, kAnyCarrier},
    {"Varmt tappevann med varmekabel", 0.7f, 0.7f, kAnyCarrier},
}};

// The boilers and substations serve room heating, heating coils and tap water alike.
constexpr auto kHeatingProduction =
    Join(kHeatingCollectorsAndPumps, kStovesAndFireplaces, kBioBoilers, kElectricBoilers, kElectricHeater,
         kGasBoilers, kOilBoilers, kDistrictHeating);
// Tap water has its own table of collectors and heat pumps, which also holds the three
// water-jacketed stoves; the other stoves and the electric heater are left out. The order of the
// parts is the order of the options, so one carrier's options need not be neighbours: the electric
// boilers stand at 32 and 33, the electric water heaters at 48 to 51. A reader has to test the
// carrier of each option and cannot stop at the first one that differs.
constexpr auto kTapWaterProduction =
    Join(kTapWaterCollectorsAndPumps, kBioBoilers, kElectricBoilers, kGasBoilers, kOilBoilers,
         kOilTapWaterBoiler, kDistrictHeating, kWaterHeaters);
// The sums are 12 + 14 + 16 + 2 + 1 + 6 + 5 + 2 = 58 and 16 + 16 + 2 + 6 + 5 + 1 + 2 + 4 = 52. A
// part added, dropped or resized stops the build until the totals here are brought along. The
// check counts declared sizes, not written rows: an array declared longer than its initialiser
// gets empty options with a null text at its end, so the size in a table's type must change
// together with its rows.
static_assert(kHeatingProduction.size() == 58 && kTapWaterProduction.size() == 52);

} // namespace

// Hands out the options of all carriers together; choosing those of one carrier is left to the
// caller. Of the 58, 3 are solar, 9 heat pump, 26 bio fuel, 3 electricity, 8 gas, 7 oil and 2
// district heating, and none is marked kAnyCarrier. The values are not all fractions below 1:
// boilers and stoves stay under it, the electric heater is exactly 1, heat pumps reach 3.3 and
// solar collectors 60, so a range check for this factor must leave room for them.
std::span<const CEfficiencyOption> HeatingProductionOptions() {
    // The array converts to a span, a pointer and a length, without copying any option. That is
    // sound because the array is a namespace constant with static lifetime; a span over an array
    // built inside the function would dangle on return. Callers own nothing and may keep the span.
    return kHeatingProduction;
}

// All 13 rows are marked kAnyCarrier, so the carrier never narrows this list. The small-house
// value matters here: for normally insulated pipes above 70 °C it is 0.84 against 0.92, while
// direct heat release in the room has 1.0 in both columns.
std::span<const CEfficiencyOption> HeatingDistributionOptions() {
    // The function has the signature that CFactorField::options points to, as the other four here
    // do. A dialog layout can therefore name any of them, and a change to the return type or the
    // parameters has to be made in all five and in that field together.
    return kHeatingDistribution;
}

// Mixes 24 rows for every carrier, the radiators and the water-borne floor heating, with 17 rows
// bound to one carrier. A list for electricity thus has 24 + 9 = 33 rows, one for bio fuel or heat
// pumps 24 + 3 = 27, one for oil or gas 24 + 1 = 25, and one for solar or district heating just
// the 24.
std::span<const CEfficiencyOption> RoomEmissionOptions() {
    // Both value columns agree in each of the 41 rows, so the small-house flag has no effect on
    // this factor. A row whose values differ can be added without any change to the code here.
    return kRoomEmission;
}

// The 52 options split into 4 solar, 9 heat pump, 19 bio fuel, 6 electricity, 6 gas, 6 oil and 2
// district heating. A position in a list filtered by carrier is therefore not an index into this
// span: the first electric water heater is the third electricity option, position 2 counted from
// zero, but index 48 here. Whoever fills such a list must keep the span index, or the option
// itself, with each row.
std::span<const CEfficiencyOption> TapWaterProductionOptions() {
    return kTapWaterProduction;
}

// The four rows hold for every carrier and have equal values for small and other houses. The rows
// with and without circulation both carry 0.6, so the number alone does not tell which system was
// picked; only the text does.
std::span<const CEfficiencyOption> TapWaterDistributionOptions() {
    return kTapWaterDistribution;
}
