// envelope/CellarReports.cpp: the cellar in the reports: its input table, key figures, certificate figures
// and heat-loss sums, its walls apart from its floor.
#include "envelope/Cellar.h"

#include "envelope/EnvelopeFigures.h"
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
    // UA is area times U-value: 45 m² of wall at 0.2 W/(m²K) count as 9 W/K.
    float wallUA = 0;       // [W/K]
    float floorArea = 0;    // [m²]
    float floorUA = 0;      // [W/K]
    float heatCapacity = 0; // [Wh/K]
};

// The U-values come from the basement coefficients, while the input report prints GetWallUValue,
// which is one of the inputs to those coefficients. They are worked out anew on each call, so the
// figures follow the current inputs and need no run before them.
CCellarFigures FiguresOf(const CCellar& cellar) {
    const CBasementCoefficients k = cellar.GetCoefficients();
    CCellarFigures figures;
    figures.wallArea = cellar.GetWallArea();
    figures.wallUA = figures.wallArea * k.wallU;
    figures.floorArea = cellar.GetArea();
    figures.floorUA = figures.floorArea * k.floorU;
    // Floor and walls share one storage figure, as both records have a single entry for it.
    figures.heatCapacity = cellar.GetTotalHeatCapacity();
    return figures;
}

// Where a record takes the figures.
struct CFigureEntries {
    // Positions in a record, not values. The two tables below fill them by order and all five have
    // the same type, so a swapped pair would compile and put a figure in the wrong place.
    std::size_t wallArea;
    std::size_t wallUA;
    std::size_t floorArea;
    std::size_t floorUA;
    std::size_t heatCapacity;
};

// The entries kWallU and kFloorU take the UA products in W/K, because AddFigures hands over wallUA
// and floorUA.
constexpr CFigureEntries kKeyFigureEntries{KeyFigures::kWallArea, KeyFigures::kWallU, KeyFigures::kFloorsArea,
                                           KeyFigures::kFloorU, KeyFigures::kHeatCapacity};
constexpr CFigureEntries kCertificateEntries{CertificateField::kWallArea, CertificateField::kWallUA,
                                             CertificateField::kFloorArea, CertificateField::kFloorUA,
                                             CertificateField::kHeatCapacity};

// Shared by key figures and certificate, so both get the same five numbers and differ only in
// where these stand.
void AddFigures(std::span<float> record, const CFigureEntries& at, const CCellarFigures& figures) {
    AddFigure(record, at.wallArea, figures.wallArea);
    AddFigure(record, at.wallUA, figures.wallUA);
    AddFigure(record, at.floorArea, figures.floorArea);
    AddFigure(record, at.floorUA, figures.floorUA);
    AddFigure(record, at.heatCapacity, figures.heatCapacity);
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
    AddFloorConstructionRows(rows);
    // The label is a temporary string that lives until the whole statement ends, so its c_str()
    // stays valid while the text is formatted.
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
    AddFigures(keyFigures, kKeyFigureEntries, FiguresOf(*this));
}

void CCellar::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    AddFigures(numbers, kCertificateEntries, FiguresOf(*this));
}

// Adds to what other elements have put in, so the sums must be initialised before the first call;
// the other two groups stay untouched.
void CCellar::AddUA(std::span<float, 4> sums) {
    const CCellarFigures figures = FiguresOf(*this);
    sums[HeatLossGroup::kWalls] += figures.wallUA;
    sums[HeatLossGroup::kFloors] += figures.floorUA;
}
