// services/Energy.cpp: the energy supply's defaults, validation, copies and measures.
#include "services/Energy.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"

#include <numeric>

namespace {

constexpr const char* kDefaultName = "Energiforsyning";
constexpr float kDefaultCoolingFactor = 2.5f;

// The starting values of a carrier, and the production system its heating calculators begin with.
struct CCarrierDefaults {
    int used;
    float co2;                                    // [g/kWh]
    float price;                                  // [kr/kWh]
    std::array<float, Coverage::kCount> coverage; // [%]
    // Used by both the room-heating and the heating-coil calculator; tap water has its own value
    // below.
    float heatingProduction;
    const char* heatingText;
    float tapWaterProduction;
    const char* tapWaterText;
};
// The rows must stay in the order of the Carrier indices, which pick them directly. Only the first
// starts in use, and its 100 % for each purpose meets the sum check alone. The other rows' shares
// are suggestions that count once the carrier is used: switching on the second brings the first
// purpose to 100 + 50 = 150 %, which Validate reports until the user changes the shares.
constexpr std::array<CCarrierDefaults, Carrier::kCount> kDefaults{{
    {1,
     130.0f,
     0.8f,
     {100, 100, 100, 100, 100, 100},
     0.96f,
     "Elektrokjel, etter 1995",
     0.98f,
     "Varmtvannsbereder for normert beregning*"},
    {0,
     285.0f,
     0.85f,
     {50, 60, 50, 0, 0, 0},
     0.87f,
     "Oljekjel glidende temp. (etter 1993)",
     0.87f,
     "Oljekjel glidende temp. (etter 1993)"},
    {0,
     210.0f,
     0.95f,
     {75, 60, 50, 0, 0, 20},
     0.86f,
     "Gasskjel, 55 °C/ 45 °C, kondenserende",
     0.84f,
     "Gasskjel, 55 °C/ 45 °C, kondenserende"},
    {0,
     75.0f,
     0.75f,
     {75, 60, 50, 0, 0, 0},
     0.98f,
     "Fjernvarme med abbonentsentral i uoppvarmet rom",
     0.98f,
     "Fjernvarme med abbonentsentral i uoppvarmet rom"},
    {0,
     30.0f,
     0.65f,
     {60, 60, 50, 0, 0, 0},
     0.66f,
     "Biokjel, 55 °C / 45 °C fyrt med biobrensel, inntil 25 % fuktinnhold",
     0.64f,
     "Biokjel, 55 °C / 45 °C fyrt med biobrensel, inntil 25 % fuktinnhold"},
    {0,
     130.0f,
     0.8f,
     {100, 100, 100, 0, 0, 0},
     2.9f,
     "Varmepumpe brine til vann 45 °C / 37 °C, varme fra jord, berg, vann eller spillvarme",
     2.6f,
     "Varmepumpe brine til vann 55 °C / 45 °C, varme fra jord, berg, vann eller spillvarme"},
    {0,
     130.0f,
     0.8f,
     {25, 50, 60, 0, 0, 0},
     40.0f,
     "Solfanger (termisk), 55 °C / 45 °C",
     40.0f,
     "Solfanger (termisk), 55 °C / 45 °C"},
    {0, 130.0f, 0.8f, {100, 100, 100, 0, 0, 0}, 0.98f, "", 0.98f, ""},
}};

constexpr float kPipeDistribution = 0.94f;
constexpr const char* kPipeText = "Vannbåren, normalt isolerte rør, lavtemperatur, 35 - 45 °C";
constexpr float kFloorHeatingRoom = 0.9f;
constexpr const char* kFloorHeatingText =
    "Vannbåren gulvvarme, turtemperatur < 35 °C, rør lagt i støp, TEK07";
constexpr float kStandardTapDistribution = 1.0f;
constexpr const char* kStandardTapText = "Distribusjonsvirkningsgrad ved normerte beregninger*";
constexpr float kCoilEmission = 0.98f;

CCarrierCalculators DefaultCalculators(int c) {
    const CCarrierDefaults& d = kDefaults[static_cast<std::size_t>(c)];
    const char* roomText = c == Carrier::kOther ? "" : kFloorHeatingText;
    return {CCalcEfficiencyRH({d.heatingProduction, kPipeDistribution, kFloorHeatingRoom, d.heatingText,
                               kPipeText, roomText}),
            CCalcEfficiencyWH(
                {d.tapWaterProduction, kStandardTapDistribution, 0.0f, d.tapWaterText, kStandardTapText, ""}),
            CCalcEfficiencyHC(
                {d.heatingProduction, kPipeDistribution, kCoilEmission, d.heatingText, kPipeText, ""})};
}

// The three heating efficiencies are the calculators' totals rather than numbers of their own, so
// at the start the values and the calculators behind them agree. Cooling has no calculator and
// starts at 2.5 for every carrier.
CCarrierValues DefaultValues(int c, const CCarrierCalculators& calculators) {
    const CCarrierDefaults& d = kDefaults[static_cast<std::size_t>(c)];
    CCarrierValues values;
    values.used = d.used;
    values.roomHeating = calculators.roomHeating.GetTotal();
    values.tapWater = calculators.tapWater.GetTotal();
    values.heatingCoil = calculators.heatingCoil.GetTotal();
    values.roomCooling = kDefaultCoolingFactor;
    values.coolingCoil = kDefaultCoolingFactor;
    values.co2 = d.co2;
    values.price = d.price;
    values.coverage = d.coverage;
    return values;
}

// The sum of the used carriers' shares of each purpose must be 100 % within this [%].
constexpr float kLowestSum = 99.9f;
// The margin lets rounded shares through: three carriers at 33.33 % give 99.99 and pass, while
// three at 33 % give 99 and are reported.
constexpr float kHighestSum = 100.1f;

// The efficiency or cooling factor that divides each purpose's share.
float DivisorOf(const CCarrierValues& v, int c, int purpose) {
    switch (purpose) {
    case Coverage::kRoomHeating:
        return v.roomHeating;
    case Coverage::kTapWater:
        return v.tapWater;
    case Coverage::kHeatingCoil:
        return v.heatingCoil;
    case Coverage::kCoolingCoil:
        return v.coolingCoil;
    case Coverage::kRoomCooling:
        return v.roomCooling;
    // The one purpose without an efficiency of its own: electricity covers it directly, and
    // another carrier is taken at its room-heating efficiency.
    default:
        return c == Carrier::kElectricity ? 1.0f : v.roomHeating;
    }
}

bool HasZeroDivisor(const CCarrierValues& v, int c) {
    for (int purpose = 0; purpose < Coverage::kCount; ++purpose) {
        // Only purposes with a share are checked, so an efficiency of 0 is accepted where the
        // carrier covers nothing. The negated comparison also catches negative values and NaN.
        if (v.coverage[static_cast<std::size_t>(purpose)] > 0.0f && !(DivisorOf(v, c, purpose) > 0.0f)) {
            return true;
        }
    }
    return false;
}

// The energy label's upper limits of a carrier's mean heating efficiency.
const CValidationMessage* HeatingLimitWarning(const CCarrierValues& v, int c) {
    // The shares belong to different purposes, so their sum may well pass 100 and the mean divides
    // by the sum itself. Efficiencies 0.8 for room heating and 0.9 for tap water at 60 % each,
    // with no coil share, give (48 + 54) / 120 = 0.85. Without any heating share the room-heating
    // efficiency stands in, which avoids dividing by zero.
    const float shares = v.coverage[Coverage::kRoomHeating] + v.coverage[Coverage::kTapWater] +
                         v.coverage[Coverage::kHeatingCoil];
    const float mean = shares == 0.0f ? v.roomHeating
                                      : (v.roomHeating * v.coverage[Coverage::kRoomHeating] +
                                         v.tapWater * v.coverage[Coverage::kTapWater] +
                                         v.heatingCoil * v.coverage[Coverage::kHeatingCoil]) /
                                            shares;
    // Solar heat and heat pumps give more heat than the energy they are charged with, so they have
    // limits far above 1 and must be sorted out before the general limit of 0.98.
    if (c == Carrier::kSolar) {
        return mean > 100.0f ? &EnergyMessage::kSolarLimit : nullptr;
    }
    if (c == Carrier::kHeatPump) {
        return mean > 5.0f ? &EnergyMessage::kHeatPumpLimit : nullptr;
    }
    return mean > 0.98f ? &EnergyMessage::kHeatingLimit : nullptr;
}

} // namespace

const CRuntimeClass CEnergy::runtimeClass{"CEnergy", 1, &CInputPage::runtimeClass, &CreateObject<CEnergy>};

// Dynamic creation passes through the full constructor, so an element made this way starts with
// the same name and defaults as any other.
CEnergy::CEnergy() : CEnergy(nullptr, nullptr) {}

CEnergy::CEnergy(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Energy) {
    SetName(kDefaultName);
    for (int c = 0; c < Carrier::kCount; ++c) {
        // The calculators come first because DefaultValues reads their totals.
        calculators[static_cast<std::size_t>(c)] = DefaultCalculators(c);
        carriers[static_cast<std::size_t>(c)] = DefaultValues(c, calculators[static_cast<std::size_t>(c)]);
    }
}

CEnergy& CEnergy::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    // The parent owns the new element; the returned reference is valid only as long as the parent
    // keeps it.
    return parent.AddChild(std::make_unique<CEnergy>(document, &parent), afterId);
}

int CEnergy::Validate(CErrorList& errors, int mode) {
    constexpr int kWarning = 1;
    int added = 0;
    for (int purpose = 0; purpose < Coverage::kCount; ++purpose) {
        // Shares of carriers not in use are left out, though they stay stored. With no carrier in
        // use every sum is 0, so each purpose is reported in addition to the message about the
        // missing carrier.
        const float sum = std::accumulate(
            carriers.begin(), carriers.end(), 0.0f, [purpose](float total, const CCarrierValues& v) {
                return v.used != 0 ? total + v.coverage[static_cast<std::size_t>(purpose)] : total;
            });
        added |= ReportIf(sum < kLowestSum || sum > kHighestSum, *this, errors,
                          EnergyMessage::kCoverageSums[static_cast<std::size_t>(purpose)]);
    }
    const bool anyUsed =
        std::any_of(carriers.begin(), carriers.end(), [](const CCarrierValues& v) { return v.used != 0; });
    added |= ReportIf(!anyUsed, *this, errors, EnergyMessage::kNoCarrier);
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used == 0) {
            continue;
        }
        // Checked in every mode, since the delivered energy divides by these values; the label's
        // limits below need mode 2.
        added |= ReportIf(HasZeroDivisor(v, c), *this, errors, EnergyMessage::kZeroEfficiency);
        if (mode != 2) {
            continue;
        }
        if (const CValidationMessage* warning = HeatingLimitWarning(v, c)) {
            added |= ReportIf(true, *this, errors, *warning, kWarning);
        }
        // The cooling factors are tested whether or not the carrier covers any cooling; exactly
        // 3.0 still passes.
        added |= ReportIf(v.roomCooling > 3.0f || v.coolingCoil > 3.0f, *this, errors,
                          EnergyMessage::kCoolingLimit, kWarning);
    }
    return added;
}

CInputPage* CEnergy::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy has no document but still needs a parent to own it, and is added as the last
    // child.
    CEnergy& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyInputsTo(copy);
    return &copy;
}

CInputPage* CEnergy::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CEnergy& copy = Create(newDocument, *newParent, afterId);
    CopyInputsTo(copy);
    return &copy;
}

void CEnergy::CopyInputsTo(CEnergy& copy) const {
    CopyNameAndComment(copy);
    for (std::size_t c = 0; c < carriers.size(); ++c) {
        // The assignment below overwrites the whole carrier record, comment included, so the
        // copy's own comment is set aside first and put back afterwards. A field added to
        // CCarrierValues is therefore copied without further change here.
        const std::string ownComment = std::move(copy.carriers[c].comment);
        copy.carriers[c] = carriers[c];
        copy.carriers[c].comment = ownComment;
        copy.calculators[c] = calculators[c];
    }
}

void CEnergy::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    // For an element of another type only the base class's part is applied. The own carriers must
    // be kept before they are overwritten, or UndoMeasure would have nothing to return to. As the
    // calculators stay, their totals need not match the efficiencies while the measure is in
    // place.
    if (const auto* source = dynamic_cast<const CEnergy*>(&copy)) {
        measure.Keep(carriers);
        carriers = source->carriers;
    }
}

void CEnergy::UndoMeasure() {
    CInputPage::UndoMeasure();
    // Without kept values there is nothing to restore and the carriers stay as they are.
    if (std::optional<CCarrierArray> own = measure.Restore()) {
        carriers = std::move(*own);
    }
}
