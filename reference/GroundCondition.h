// reference/GroundCondition.h: the thermal properties of the ground (database list 17).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by floors on the ground and cellars for their ground heat flow.
class CGroundCondition : public CDatabaseItemOf<CGroundCondition> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard varmekap./varmeledn. grunn" with 556 Wh/m³K and 2 W/mK.
    CGroundCondition();

    float GetHeatCapacity() const { return heatCapacity; }
    float GetConductivity() const { return conductivity; }
    void SetHeatCapacity(float value) { heatCapacity = value; }
    void SetConductivity(float value) { conductivity = value; }

    int GetListIndex() const override { return 17; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(heatCapacity, conductivity); }
    void Serialize(CArchive& ar) override;

private:
    float heatCapacity = 556.0f; // [Wh/m³K]
    float conductivity = 2.0f;   // [W/mK]
};
