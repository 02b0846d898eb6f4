// reference/UnheatedZone.h: the heat-loss factor of an unheated neighbouring zone (database list 19).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by floors and partitions that border an unheated space.
class CUnheatedZone : public CDatabaseItemOf<CUnheatedZone> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard uoppvarmet sone" with the factor 0.8.
    CUnheatedZone();

    float GetHeatLossFactor() const { return heatLossFactor; }
    void SetHeatLossFactor(float value) { heatLossFactor = value; }

    int GetListIndex() const override { return 19; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(heatLossFactor); }
    void Serialize(CArchive& ar) override;

private:
    float heatLossFactor = 0.8f; // 0 to 1 [-]
};
