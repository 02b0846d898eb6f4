// reference/WindowFrame.h: a window frame (database list 12).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by windows for the frame's U-value and the thermal bridge along the pane's edge.
class CWindowFrame : public CDatabaseItemOf<CWindowFrame> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard karm/ramme vindu" with 1.1 W/m²K and 0.2 W/mK.
    CWindowFrame();

    float GetUValue() const { return uValue; }
    float GetEdgePsi() const { return edgePsi; }
    void SetUValue(float value) { uValue = value; }
    void SetEdgePsi(float value) { edgePsi = value; }

    int GetListIndex() const override { return 12; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(uValue, edgePsi); }
    void Serialize(CArchive& ar) override;

private:
    float uValue = 1.1f;  // [W/m²K]
    float edgePsi = 0.2f; // edge thermal bridge [W/mK]
};
