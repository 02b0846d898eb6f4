// reference/EdgeInsulation.h: the edge insulation of a floor on the ground (database list 16).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by floors on the ground for the insulation along their perimeter.
class CEdgeInsulation : public CDatabaseItemOf<CEdgeInsulation> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard kantisolasjon" with 0.05 W/mK and 5 cm.
    CEdgeInsulation();

    float GetConductivity() const { return conductivity; }
    float GetThickness() const { return thickness; }
    void SetConductivity(float value) { conductivity = value; }
    void SetThickness(float value) { thickness = value; }

    int GetListIndex() const override { return 16; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(conductivity, thickness); }
    // The thickness is stored before the conductivity.
    void Serialize(CArchive& ar) override;

private:
    float conductivity = 0.05f; // [W/mK]
    float thickness = 5.0f;     // [cm]
};
