// envelope/CellarReports.cpp: the cellar in the reports: its input table, key figures, certificate figures
// and heat-loss sums, its walls apart from its floor.
#include "envelope/Cellar.h"

#include "envelope/EnvelopeFigures.h"
#include "envelope/Floor.h"
#include "envelope/ItemChoice.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "results/MultilineTable.h"

namespace {

// The walls' and the floor's loss and storage as the records take them.
struct CCellarFigures {
    float wallArea = 0;     // [m²]
    float wallUA = 0;       // [W/K]
    float floorArea = 0;    // [m²]
    float floorUA = 0;      // [W/K]
    float heatCapacity = 0; // [Wh/K]
};

CCellarFigures FiguresOf(const CCellar& cellar) {
    const CBasementCoefficients k = cellar.GetCoefficients();
    CCellarFigures figures;
    figures.wallArea = cellar.GetWallArea();
    figures.wallUA = figures.wallArea * k.wallU;
    figures.floorArea = cellar.GetArea();
    figures.floorUA = figures.floorArea * k.floorU;
    figures.heatCapacity = cellar.GetTotalHeatCapacity();
    return figures;
}

} // namespace

void CCellar::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    const CConstructionData& wall = inputs.wall;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (kjeller)");
    rows.Add("Oppvarmet gulvareal", FormatString("%.1f m²", static_cast<double>(GetArea())));
    rows.Add("Kjellervegger",
             FormatString("Lengde: %.2f m\nHøyde: %.2fm\nTykkelse: %.2f m",
                          static_cast<double>(inputs.wallLength), static_cast<double>(inputs.wallHeight),
                          static_cast<double>(inputs.wallThickness)));
    AddFloorConstructionRows(rows, *this);
    rows.Add("Akkumulerende sjikt vegg",
             FormatString("%s\nVarmekapasitet %.1f Wh/m²K", ChoiceLabel(wall.ownLayer, wall.layer).c_str(),
                          static_cast<double>(GetWallHeatCapacity())));
    rows.Add("Veggkonstruksjon", FormatString("%s\nUverdi: %.2f W/m²K",
                                              ChoiceLabel(wall.ownConstruction, wall.construction).c_str(),
                                              static_cast<double>(GetWallUValue())));
    rows.Add("Grunnforhold", GroundReportText(inputs.ground));
    results.push_back(rows.MakeTable("Inndata kjellerelement"));
}

void CCellar::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    const CCellarFigures figures = FiguresOf(*this);
    AddFigure(keyFigures, KeyFigure::kWallArea, figures.wallArea);
    AddFigure(keyFigures, KeyFigure::kWallUA, figures.wallUA);
    AddFigure(keyFigures, KeyFigure::kFloorArea, figures.floorArea);
    AddFigure(keyFigures, KeyFigure::kFloorUA, figures.floorUA);
    AddFigure(keyFigures, KeyFigure::kHeatCapacity, figures.heatCapacity);
}

void CCellar::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    const CCellarFigures figures = FiguresOf(*this);
    AddFigure(numbers, CertificateField::kWallArea, figures.wallArea);
    AddFigure(numbers, CertificateField::kWallUA, figures.wallUA);
    AddFigure(numbers, CertificateField::kFloorArea, figures.floorArea);
    AddFigure(numbers, CertificateField::kFloorUA, figures.floorUA);
    AddFigure(numbers, CertificateField::kHeatCapacity, figures.heatCapacity);
}

void CCellar::AddUA(std::span<float, 4> sums) {
    const CCellarFigures figures = FiguresOf(*this);
    sums[HeatLossGroup::kWalls] += figures.wallUA;
    sums[HeatLossGroup::kFloors] += figures.floorUA;
}
