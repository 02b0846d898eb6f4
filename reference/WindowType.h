// reference/WindowType.h: a glazing, the pane of a window (database list 11).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by windows, and by partitions and zone connections for their glazed part.
class CWindowType : public CDatabaseItemOf<CWindowType> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard vindusrute" with 1.2 W/m²K.
    CWindowType();

    float GetUValue() const { return uValue; }
    void SetUValue(float value) { uValue = value; }

    int GetListIndex() const override { return 11; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(uValue); }
    void Serialize(CArchive& ar) override;

private:
    float uValue = 1.2f; // [W/m²K]
};
