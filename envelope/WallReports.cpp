// envelope/WallReports.cpp: the wall in the reports: its input table, key figures, certificate figures and
// heat-loss sums, each after its doors' and windows'.
#include "envelope/Wall.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

// The wall's own table goes in first and its doors' and windows' tables follow in child order,
// unlike the figures below, where the children come first.
void CWall::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (fasade)");
    rows.Add("Totalt areal", FormatString("%.1f m²", static_cast<double>(GetArea())));
    // Rounded to whole degrees in the table only: 112.6 shows as 113°.
    rows.Add("Retning (0=Nord, 180=Sør)", FormatString("%.0f°", static_cast<double>(direction)));
    AddConstructionRows(rows);
    results.push_back(rows.MakeTable("Inndata fasade/yttervegg"));
    for (const auto& child : GetChildren()) {
        child->AddInputReport(results);
    }
}

void CWall::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                          int standardValues) {
    for (const auto& child : GetChildren()) {
        child->AddKeyFigures(keyFigures, operatingHours, standardValues);
    }
    // The indices tell the shared helper which slots of the span take the wall's figures; the
    // certificate below uses the same helper with its own slots.
    AddNetFigures(keyFigures, KeyFigures::kWallArea, KeyFigures::kWallU, KeyFigures::kHeatCapacity);
}

void CWall::AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                                  std::span<std::string> texts) {
    for (const auto& child : GetChildren()) {
        child->AddCertificateFigures(label, numbers, texts);
    }
    AddNetFigures(numbers, CertificateField::kWallArea, CertificateField::kWallUA,
                  CertificateField::kHeatCapacity);
}

// The children add their own shares, so the wall counts only the area outside its openings: 20 m²
// with 5 m² of openings and a U-value of 0.18 adds 0.18 × 15 = 2.7 W/K.
void CWall::AddUA(std::span<float, 4> sums) {
    for (const auto& child : GetChildren()) {
        child->AddUA(sums);
    }
    sums[HeatLossGroup::kWalls] += GetUValue() * (GetArea() - GetOpeningsArea());
}
