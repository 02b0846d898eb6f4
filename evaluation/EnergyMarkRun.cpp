// evaluation/EnergyMarkRun.cpp: what the energy label takes from its two passes: the delivered energy
// under the local and the normalised climate, the key figures, and its result file.
#include "evaluation/EnergyMark.h"

#include "evaluation/EnergyCertificate.h"
#include "model/Zone.h"
#include "results/ResultFile.h"
#include "results/Table.h"
#include "services/Energy.h"
#include "simulation/KeyFigures.h"
#include "simulation/RunHost.h"

#include <cmath>

namespace {

// "Beregnet levert energi" and "Forventet levert energi" share their headers.
const std::vector<std::string> kDeliveredHeaders{"Beskrivelse", "Verdi"};

} // namespace

// The included zones' sums and the floor areas the label divides by.
void CEnergyMark::CollectLabelTotals() {
    // Runs first, since the included floor area below is taken from the totals it collects. Both
    // passes come through here, so the area the label divides by is worked out anew each time.
    CollectIncludedTotals();
    results.includedFloorArea = totals.heatedFloorArea;
    // Set back to zero because a second pass would otherwise add its areas on top of the first's.
    results.totalFloorArea = 0.0f;
    for (const CZone* zone : zones) {
        results.totalFloorArea += zone->GetFloorArea();
    }
}

const CEnergy* CEnergyMark::GetEnergy() const {
    // The cast gives null when there is no energy supply or it is of another type. Callers test
    // for that and keep the zeros they have set beforehand.
    return dynamic_cast<const CEnergy*>(energySupply);
}

// Delivered energy per m² of the included area; a run without area gives 0.
float CEnergyMark::PerIncludedArea(float energy) const {
    return results.includedFloorArea > 0.0f ? energy / results.includedFloorArea : 0.0f;
}

float CEnergyMark::RoundSpecific(float energy, float area) {
    // Rounds energy per m² to two decimals by adding a half and cutting off. For 1000 kWh on 30 m²
    // that is 3333.33 + 0.5, cut to 3333, so 33.33. Without area the result is 0 instead of a
    // division by zero.
    return area > 0.0f ? std::trunc(energy * 100.0f / area + 0.5f) / 100.0f : 0.0f;
}

float CEnergyMark::RoundHeatingShare(float share) {
    // One decimal, in the same way: 45.67 becomes 456.7 + 0.5, cut to 457, and so 45.7.
    return std::trunc(share * 10.0f + 0.5f) / 10.0f;
}

void CEnergyMark::StoreFirstPassResults() {
    CollectLabelTotals();
    float heating = 0.0f;
    results.localDeliveredTotal = 0.0f;
    if (const CEnergy* energy = GetEnergy()) {
        // The heating part is an output the call requires; this pass drops it and keeps the total.
        energy->CalcDeliveredTotals(totals, results.localDeliveredTotal, heating);
    }
    // Stored unrounded, unlike the normalised figure, which goes through RoundSpecific.
    results.localSpecificDelivered = PerIncludedArea(results.localDeliveredTotal);
}

void CEnergyMark::ComputeResults() {
    CollectLabelTotals();
    // Read after CollectLabelTotals, so that it belongs to this pass.
    results.heatPumpRatio = totals.heatPumpRatio;
    float recovered = 0.0f;
    float shortfall = 0.0f;
    for (CZone* zone : GetCountedZones()) {
        recovered += zone->GetYearSums().heatRecoveryGain;
        shortfall += zone->GetYearSums().recoveryShortfall;
    }
    // The part of the heat to be recovered that was recovered: 80 gained and 20 short give 0.8.
    // With no gain the share is set to 1, which also avoids 0/0.
    results.heatRecoveryShare = recovered > 0.0f ? recovered / (recovered + shortfall) : 1.0f;
    // Cleared before the supply is asked for, so that a run without one reports zeros and not the
    // figures of an earlier run.
    results.deliveredByGroup.fill(0.0f);
    results.co2ByGroup.fill(0.0f);
    results.deliveredTotal = results.deliveredHeating = results.heatingGradeShare = 0.0f;
    if (const CEnergy* energy = GetEnergy()) {
        energy->CalcDeliveredEnergyByCarrier(totals, results.deliveredByGroup);
        energy->CalcDeliveredTotals(totals, results.deliveredTotal, results.deliveredHeating);
        results.heatingGradeShare = RoundHeatingShare(energy->GetHeatingGradeShare(totals, values.scale));
        energy->CalcCO2ByCarrier(totals, true, results.co2ByGroup);
    }
    results.specificDelivered = RoundSpecific(results.deliveredTotal, results.includedFloorArea);
    ComputeLabelKeyFigures();
}

// CollectBuildingTotals has averaged the included zones' figures with the mean efficiencies. The
// normative values are those the zones ran with: dwellings take the dwellings' lighting and
// equipment.
void CEnergyMark::ComputeLabelKeyFigures() {
    const CProject* project = GetProject();
    if (project != nullptr) {
        // A lighting power is handed over only when the label gives its own; the empty optional
        // says that none was given.
        FillNormativeKeyFigures(project->IsDwelling(), 0,
                                values.lightingGiven != 0 ? std::optional(values.lightingPower)
                                                          : std::nullopt);
    }
}

void CEnergyMark::WriteOutput(CResultFile& file) {
    // Comes first because it puts this pass's figures into the results that the rest of the output
    // is made from.
    ComputeResults();
    FillCertificateRecord();
    const std::string sectionName = GetSectionName();
    CResultList items;
    ComputeGrade(items, sectionName);
    file.zoneCount = 1;
    // The list is moved into the section, so everything that adds to it must come before this
    // line.
    file.sections.push_back({sectionName, std::move(items)});
}

void CEnergyMark::WriteFollowingFiles(bool resultSaved) {
    CIncludedZoneRun::WriteFollowingFiles(resultSaved);
    // The certificate is written only once the result file has been saved, so a failed save leaves
    // no new certificate beside an old result.
    if (resultSaved && values.writeCertificate != 0) {
        WriteCertificateXml();
    }
}

void CEnergyMark::GetRunOutputs(std::vector<CNamedFile>& outputs) const {
    CIncludedZoneRun::GetRunOutputs(outputs);
    // The same setting as in WriteFollowingFiles decides here, so the certificate is listed only
    // for a run that is set to write it.
    if (values.writeCertificate != 0) {
        outputs.push_back({std::string(kCertificateFileWhat), values.certificateFile, &kCertificateFileKind});
    }
}

void CEnergyMark::AddDeliveredEnergyTables(CResultList& items) const {
    auto computed = std::make_unique<CTable>();
    // Normalised first, then local: the values pair with the row labels by position alone.
    const std::array<float, 2> specific{results.specificDelivered, results.localSpecificDelivered};
    computed->FillNumbers("Beregnet levert energi", kDeliveredHeaders,
                          {"Energibruk normalisert klima", "Energibruk lokalt klima"}, {"%.0f kWh/m²"},
                          specific);
    items.push_back(std::move(computed));
    auto expected = std::make_unique<CTable>();
    // The labels pair with the energy groups by position, so a change in the order of the groups
    // has to be made here as well.
    expected->FillNumbers(
        "Forventet levert energi", kDeliveredHeaders,
        {"Elektrisitet", "Olje", "Gass", "Fjernvarme", "Biobrensel", "Annen energivare", "Total energibruk"},
        {"%.0f kWh"}, results.deliveredByGroup);
    items.push_back(std::move(expected));
}
