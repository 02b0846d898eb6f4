// reference/DoorType.h: an exterior door type (database list 10).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <tuple>
#include <vector>

// Chosen by doors for their U-value.
class CDoorType : public CDatabaseItemOf<CDoorType> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard ytterdør" with 1.9 W/m²K.
    CDoorType();

    float GetUValue() const { return uValue; }
    void SetUValue(float value) { uValue = value; }

    int GetListIndex() const override { return 10; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(uValue); }
    void Serialize(CArchive& ar) override;

private:
    float uValue = 1.9f; // [W/m²K]
};
