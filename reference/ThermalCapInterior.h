// reference/ThermalCapInterior.h: the heat capacity of furniture and interior (database list 0).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by the zone for the heat stored in its furniture and interior.
class CThermalCapInterior : public CDatabaseItemOf<CThermalCapInterior> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard varmekapasitet interiør" with 8 Wh/m²K.
    CThermalCapInterior();

    float GetHeatCapacity() const { return heatCapacity; }
    void SetHeatCapacity(float value) { heatCapacity = value; }

    int GetListIndex() const override { return 0; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(heatCapacity); }
    void Serialize(CArchive& ar) override;

private:
    float heatCapacity = 8.0f; // per m² floor area [Wh/m²K]
};
