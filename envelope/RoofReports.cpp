// envelope/RoofReports.cpp: the roof in the reports: its input table, key figures, certificate figures and
// heat-loss sums, each after its skylights'.
#include "envelope/Roof.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

// The roof's table goes in before its children add theirs, so the skylights follow the roof they
// belong to.
void CRoof::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (yttertak)");
    // This is the gross area, with the skylight openings still in it, unlike the net area used for
    // the heat-loss sums.
    rows.Add("Totalt areal", FormatString("%.1f m²", static_cast<double>(GetArea())));
    // Rounded to whole degrees for display only: a direction of 182.6 shows as 183°, while the
    // tilt keeps one decimal.
    rows.Add("Retning (0=Nord, 180=Sør)", FormatString("%.0f°", static_cast<double>(direction)));
    rows.Add("Takvinkel", FormatString("%.1f°", static_cast<double>(inclination)));
    AddConstructionRows(rows);
    results.push_back(rows.MakeTable("Inndata yttertak"));
    ForEachChild(GetChildren(), [&results](CInputPage& child) { child.AddInputReport(results); });
}

void CRoof::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                          int standardValues) {
    ForEachChild(GetChildren(),
                 [&](CInputPage& child) { child.AddKeyFigures(keyFigures, operatingHours, standardValues); });
    // The indices tell the shared helper which slots of the caller's array take the roof's
    // figures; the certificate record below has its own set for the same helper.
    AddNetFigures(keyFigures, KeyFigures::kRoofArea, KeyFigures::kRoofU, KeyFigures::kHeatCapacity);
}

// Into the number record, as walls and floors do.
void CRoof::AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                                  std::span<std::string> texts) {
    ForEachChild(GetChildren(),
                 [&](CInputPage& child) { child.AddCertificateFigures(label, numbers, texts); });
    AddNetFigures(numbers, CertificateField::kRoofArea, CertificateField::kRoofUA,
                  CertificateField::kHeatCapacity);
}

void CRoof::AddUA(std::span<float, 4> sums) {
    ForEachChild(GetChildren(), [&sums](CInputPage& child) { child.AddUA(sums); });
    // Adds to the group instead of setting it, so several roofs accumulate and the caller provides
    // the starting values. The opening area is taken off because the children have already been
    // asked for their own share: 50 m² with 5 m² of openings and U 0.2 adds 9.
    sums[HeatLossGroup::kRoofs] += GetUValue() * (GetArea() - GetOpeningsArea());
}
