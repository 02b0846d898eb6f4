// envelope/ConstrPageReports.cpp: what the construction kinds share of their input tables and figures.
#include "envelope/ConstrPage.h"

#include "envelope/EnvelopeFigures.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"

// Turns a construction into labelled input rows and into three summary figures. The rows take
// layer, construction, heat capacity and U-value through the getters, and the floor variant
// differs in its labels and in having no absorption row. The figures rest on the area without
// openings, while the rows give no area at all.
void CConstrPage::AddConstructionRows(CInputRows& rows) const {
    rows.Add("Innv. akkumulerende sjikt",
             FormatString("%s\nVarmekapasitet %.1f Wh/m²K", GetLayerLabel().c_str(),
                          static_cast<double>(GetHeatCapacity())));
    rows.Add("Konstruksjon", FormatString("%s\nUverdi: %.2f W/m²K", GetConstructionLabel().c_str(),
                                          static_cast<double>(GetUValue())));
    // The absorption coefficient is shown only for a surface marked as exposed to the sun.
    if (solarExposed != 0) {
        rows.Add("Utvendig absorpsjonskoeffisient", FormatString("%.2f", static_cast<double>(absorption)));
    }
}

void CConstrPage::AddFloorConstructionRows(CInputRows& rows) const {
    rows.Add("Innv. akk. sjikt gulv", FormatString("%s\nVarmekapasitet %.1f Wh/m²K", GetLayerLabel().c_str(),
                                                   static_cast<double>(GetHeatCapacity())));
    rows.Add("Gulvkonstruksjon", FormatString("%s\nUverdi: %.2f W/m²K", GetConstructionLabel().c_str(),
                                              static_cast<double>(GetUValue())));
}

void CConstrPage::AddNetFigures(std::span<float> figures, std::size_t areaIndex, std::size_t uaIndex,
                                std::size_t capacityIndex) const {
    // With 20 m² of surface, 3 m² of openings, U 0.2 and heat capacity 10, the figures are 17 m²,
    // 3.4 W/K and 170 Wh/K.
    const float a = area - GetOpeningsArea();
    AddFigure(figures, areaIndex, a);
    AddFigure(figures, uaIndex, GetUValue() * a);
    AddFigure(figures, capacityIndex, GetHeatCapacity() * a);
}
