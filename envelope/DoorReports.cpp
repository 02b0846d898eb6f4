// envelope/DoorReports.cpp: the door in the reports: its input table, key figures, certificate figures and
// heat-loss sum.
#include "envelope/Door.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

// Puts the door's area and its U-value in force into the input table, the key figures, the
// certificate numbers and the zone's heat-loss sums.
void CDoor::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (ytterdør)");
    rows.Add("Areal inkl. karm/ramme", FormatString("%.1f m²", static_cast<double>(area)));
    // With a typed U-value the type's name is left out, as the value printed beside it is not that
    // type's.
    const std::string label = data.ownUValue != 0 ? "Egendefinert" : GetDoorTypeName();
    rows.Add("Dørtype",
             FormatString("%s\nUverdi: %.2f W/m²K", label.c_str(), static_cast<double>(GetUValue())));
    results.push_back(rows.MakeTable("Inndata ytterdør"));
}

void CDoor::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    AddFigure(keyFigures, KeyFigures::kWindowDoorArea, area);
    // The entry takes U times area, not U: 2 m² at 1.2 W/(m²K) gives 2.4.
    AddFigure(keyFigures, KeyFigures::kWindowDoorU, GetUValue() * area);
    AddFigure(keyFigures, KeyFigures::kAreaWithoutWindowFactors, area);
}

void CDoor::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    AddFigure(numbers, CertificateField::kWindowDoorArea, area);
    AddFigure(numbers, CertificateField::kAreaWithoutWindowFactors, area);
    AddFigure(numbers, CertificateField::kWindowDoorUA, GetUValue() * area);
}

void CDoor::AddUA(std::span<float, 4> sums) {
    // Added rather than assigned, since windows and doors share this group and each must leave the
    // others' share standing.
    sums[HeatLossGroup::kWindowsAndDoors] += GetUValue() * area;
}
