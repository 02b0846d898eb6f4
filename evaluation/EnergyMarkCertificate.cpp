// evaluation/EnergyMarkCertificate.cpp: the energy label's certificate record: the elements' figures,
// balanced and turned into the certificate's quantities.
#include "evaluation/EnergyMark.h"

#include "evaluation/EnergyCertificate.h"
#include "model/CertificateRecord.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reference/Climate.h"
#include "services/Energy.h"

#include <algorithm>

namespace {

constexpr std::string_view kManualShading = "Manuell";
// The projectType value for a new building; CCertificateWriter tests for the same 1 when it writes
// the building code block.
constexpr int kNewBuilding = 1;

// `numbers[at]` divided by `divisor` when that is above 0; otherwise the sum stays, so that no
// infinite or undefined value reaches the file.
void DivideBy(std::span<float> numbers, std::size_t at, float divisor) {
    // The comparison is also false for a NaN divisor, so the sum stays in that case too.
    if (divisor > 0.0f) {
        numbers[at] /= divisor;
    }
}

// Step 12: from sums to the certificate's quantities, in this order.
void TurnSumsIntoQuantities(std::span<float> n, float unheatedArea) {
    namespace F = CertificateField;
    // The four U·A sums and the four areas lie in consecutive positions in the same order, so one
    // k pairs them: a sum of 24 W/K over 120 m² becomes 0.2.
    for (std::size_t k = 0; k < 4; ++k) {
        DivideBy(n, F::kWallUA + k, n[F::kWallArea + k]); // U-values from U·A sums
    }
    DivideBy(n, F::kThermalBridges, n[F::kArea]);
    DivideBy(n, F::kHeatCapacity, n[F::kArea]);
    DivideBy(n, F::kLeakage, n[F::kVolume]);
    // A percentage: 30 m² of windows and doors in 150 m² of floor gives 20. Without floor area it
    // is set to 0 rather than left as a sum.
    n[15] = n[F::kArea] > 0.0f ? n[F::kWindowDoorArea] * 100.0f / n[F::kArea] : 0.0f;
    // These need the flow as a sum, so they must come before the loop that divides the flow itself
    // by the area.
    for (const std::size_t at : {F::kRecoveryEfficiency, F::kFrostAdjustedEfficiency, F::kFanPowerOn}) {
        DivideBy(n, at, n[F::kVentilationFlowOn]);
    }
    DivideBy(n, F::kFanPowerOff, n[F::kVentilationFlowOff]);
    for (const std::size_t at : {F::kVentilationFlowOn, F::kRoomHeatingPower, F::kRoomCoolingPower}) {
        DivideBy(n, at, n[F::kArea]);
    }
    // Position 31 becomes the plain mean over the pump kinds that have an area. Two kinds at
    // 100/50 and 300/100 give (2 + 3) / 2 = 2.5; a kind without area neither adds to the sum nor
    // counts.
    int pumpKinds = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const float weight = n[F::kRoomHeatingPumpArea + k];
        if (weight > 0.0f) {
            n[31] += n[F::kRoomHeatingPumpPower + k] / weight;
            ++pumpKinds;
        }
    }
    DivideBy(n, 31, static_cast<float>(pumpKinds));
    // The window sums are divided by the area that has window factors, not by the whole window and
    // door area.
    const float glazing = n[F::kWindowDoorArea] - n[F::kAreaWithoutWindowFactors];
    if (glazing > 0.0f) {
        for (const std::size_t at : {F::kWindowSolarFactor, F::kWindowFrameShare, F::kWindowShading}) {
            n[at] /= glazing;
        }
        n[F::kWindowShading] = std::min(n[F::kWindowShading], 1.0f);
    }
    // Must stay last: the divisions above use the floor area without the unheated part, while
    // later readers of the record, such as the grade limits, get the total.
    n[F::kArea] += unheatedArea;
}

} // namespace

void CEnergyMark::FillCertificateRecord() {
    namespace F = CertificateField;
    const std::span<float> numbers = certificateNumbers;
    const std::span<std::string> texts = certificateTexts;
    // TurnSumsIntoQuantities adds to position 31, so values left from an earlier run would end up
    // in the new certificate.
    certificateNumbers.fill(0.0f);
    certificateTexts.fill(std::string());
    const CAppContext* app = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    const CTimeFields today = (app != nullptr ? app->Clock().Now() : CTime()).GetLocal();

    texts[F::kShadingControl] = UpperCase(kManualShading);
    texts[78] = FormatString("%d.%d.%d", today.day, today.month, today.year);
    const CClimate* climate = GetClimateElement();
    // The label's own climate element goes first; the document's climate is used only when there
    // is none.
    if (climate == nullptr && GetDocument() != nullptr) {
        climate = dynamic_cast<const CClimate*>(GetDocument()->GetClimate());
    }
    texts[77] = climate != nullptr ? climate->FormatSourceText() : std::string();
    texts[79] = GetComment();

    if (CProject* project = GetProject()) {
        project->AddCertificateFigures(*this, numbers, texts);
        if (const auto* energy = dynamic_cast<const CEnergy*>(project->GetEnergySupply())) {
            energy->FillCertificateCarrierValues(GetBuildingTotals(),
                                                 numbers.subspan<F::kCarrierBlock, F::kCarrierBlockCount>());
        }
    }
    // Runs once both the elements and the energy supply have written their figures.
    BalanceCarrierShares(numbers);
    // A given lighting power replaces the elements' figures and counts in full as heat gain.
    if (values.lightingGiven != 0) {
        numbers[F::kLightingPower] = values.lightingPower;
        numbers[F::kLightingGain] = values.lightingPower;
    }
    texts[19] = values.airtightnessDateGiven != 0 ? FormatLabelDate(values.airtightnessDate) : std::string();
    // The record's category number counts from 1, the subtype lists from 0.
    const auto subtypes = GetSubtypeTexts(static_cast<int>(numbers[F::kCategoryNumber]) - 1);
    // A negative subtype selects the first entry; one past the end of the list gives an empty
    // text.
    const auto subtype = static_cast<std::size_t>(std::max(values.buildingSubtype, 0));
    texts[2] = subtype < subtypes.size() ? UpperCase(subtypes[subtype]) : std::string();
    numbers[3] = static_cast<float>(values.projectType == kNewBuilding ? today.year : values.yearBuilt);
    TurnSumsIntoQuantities(numbers, values.unheatedFloorArea);
}

// The label's side of the elements' figures: the project adds its own and walks its children, the
// energy supply reads the label run's building totals.
void CProject::AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                                     std::span<std::string> texts) {
    // The calls to first below require at least this many elements; shorter spans leave the record
    // untouched.
    if (numbers.size() < kCertificateNumberCount || texts.size() < kCertificateTextCount) {
        return;
    }
    FillCertificateFigures(numbers.first<kCertificateNumberCount>(), texts.first<kCertificateTextCount>());
    for (const auto& child : GetChildren()) {
        // An excluded zone is skipped together with everything below it; children of other types
        // are not filtered here.
        if (child->GetType() == ElementType::Zone && !label.IsZoneIncluded(*child)) {
            continue;
        }
        child->AddCertificateFigures(label, numbers, texts);
    }
}

void CEnergy::AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                                    std::span<std::string> texts) {
    FillCertificateHeatingFigures(label.GetBuildingTotals(), numbers, texts);
}
