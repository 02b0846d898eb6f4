// envelope/FloorReports.cpp: the floor in the reports: its input table, key figures, certificate figures and
// heat-loss sums.
#include "envelope/Floor.h"

#include "envelope/EnvelopeFigures.h"
#include "envelope/ItemChoice.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "reference/EdgeInsulation.h"
#include "reference/UnheatedZone.h"
#include "results/MultilineTable.h"

namespace {

// Without edge insulation the cell reads "Nei", whatever depth, product or orientation the inputs
// still hold.
std::string EdgeInsulationText(const CFloor& floor) {
    const CEdgeInsulationInputs& edge = floor.GetInputs().edge;
    if (edge.present == 0) {
        return "Nei";
    }
    // The thickness is shown in centimetres, the unit the inputs keep it in; GetSlab turns it into
    // metres for the ground formulas. Thickness and conductivity come from the floor's getters, as
    // they do in GetSlab, so that the table shows what the calculation uses.
    return FormatString(
        "Type: %s\nNavn: %s\nHøyde/bredde: %.2f m\nTykkelse: %.1f cm\nVarmeledningsevne: %.2f W/mK",
        edge.vertical != 0 ? "Vertikal" : "Horisontal", ChoiceLabel(edge.own, edge.item).c_str(),
        static_cast<double>(edge.depth), static_cast<double>(floor.GetEdgeThickness()),
        static_cast<double>(floor.GetEdgeConductivity()));
}

void AddFloorTypeRows(CInputRows& rows, const CFloor& floor) {
    const CFloor::CInputs& inputs = floor.GetInputs();
    // Each type shows the inputs its heat loss depends on: perimeter, foundation and ground for a
    // slab, the zone and its factor over an unheated zone. Over outdoor air the type alone is
    // enough, since the loss is then U-value times area.
    switch (inputs.floorType) {
    case FloorType::kGround:
        rows.Add("Gulvtype", "Gulv på grunn");
        rows.Add("Utvendig omkrets", FormatString("%.2f m", static_cast<double>(inputs.perimeter)));
        rows.Add("Tykkelse grunnmur", FormatString("%.2f m", static_cast<double>(inputs.foundation)));
        rows.Add("Grunnforhold", GroundReportText(inputs.ground));
        rows.Add("Ekstra kantisolering", EdgeInsulationText(floor));
        return;
    case FloorType::kUnheatedZone:
        rows.Add("Gulvtype", "Gulv mot uoppvarmet sone");
        rows.Add("Uoppvarmet sone",
                 FormatString("%s\nVarmetapsfaktor: %.2f",
                              inputs.unheated.own != 0 ? "Egendefinert sone"
                                                       : ItemName(inputs.unheated.item).c_str(),
                              static_cast<double>(floor.GetHeatLossFactor())));
        return;
    default:
        rows.Add("Gulvtype", "Gulv mot friluft");
        return;
    }
}

} // namespace

// The rows appear in the order they are added: name, area, the type's own rows, then the
// construction. They are gathered in one CInputRows and become a single table at the end of
// `results`.
void CFloor::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (gulv)");
    rows.Add("Oppvarmet gulvareal", FormatString("%.1f m²", static_cast<double>(GetArea())));
    AddFloorTypeRows(rows, *this);
    AddFloorConstructionRows(rows);
    results.push_back(rows.MakeTable("Inndata gulv mot friluft/kryprom/grunn"));
}

void CFloor::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    AddFigure(keyFigures, KeyFigures::kFloorsArea, GetArea());
    // GetUA already has the area in it [W/K] and goes in as it is, while the heat capacity two
    // lines down is per square metre and is multiplied by the area.
    AddFigure(keyFigures, KeyFigures::kFloorU, GetUA());
    AddFigure(keyFigures, KeyFigures::kHeatCapacity, GetHeatCapacity() * GetArea());
}

void CFloor::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    AddFigure(numbers, CertificateField::kFloorArea, GetArea());
    // The same GetUA as in the key figures and in AddUA, so the certificate agrees with both.
    AddFigure(numbers, CertificateField::kFloorUA, GetUA());
    AddFigure(numbers, CertificateField::kHeatCapacity, GetHeatCapacity() * GetArea());
}

void CFloor::AddUA(std::span<float, 4> sums) {
    // Adds to the group's sum and leaves what is already there; the caller provides the starting
    // values.
    sums[HeatLossGroup::kFloors] += GetUA();
}
