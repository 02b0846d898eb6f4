// reference/AccLayer.h: the heat-storing inner layer of a wall, ceiling or floor (database lists 1-3).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <cstdint>
#include <tuple>
#include <vector>

// The layer type chooses the list: 0 wall (list 1), 1 ceiling (list 2), 2 floor (list 3).
class CAccLayer : public CDatabaseItemOf<CAccLayer> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard akkumulerende sjikt" with 18 Wh/m²K. Loading creates it with type 0 and reads
    // the stored type.
    explicit CAccLayer(std::int32_t layerType = 0);

    float GetHeatCapacity() const { return heatCapacity; }
    void SetHeatCapacity(float value) { heatCapacity = value; }
    std::int32_t GetLayerType() const { return layerType; }

    int GetListIndex() const override;
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(layerType, heatCapacity); }
    // Loading refuses a layer type that has no list.
    void Serialize(CArchive& ar) override;

private:
    float heatCapacity = 18.0f; // [Wh/m²K]
    std::int32_t layerType = 0; // 0 wall, 1 ceiling, 2 floor; never edited
};
