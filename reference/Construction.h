// reference/Construction.h: the U-value of a wall, roof or floor construction (database lists 4-9).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <cstdint>
#include <tuple>
#include <vector>

// The construction type chooses the list: 0 facade (4), 1 cellar wall (5), 2 partition (6),
// 3 and 6 the two sides of a floor divider (both 9), 4 roof (7), 5 floor on the ground (8).
class CConstruction : public CDatabaseItemOf<CConstruction> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard konstruksjon" with 0.25 W/m²K. Loading creates it with type 0 and reads the
    // stored type.
    explicit CConstruction(std::int32_t constructionType = 0);

    float GetUValue() const { return uValue; }
    void SetUValue(float value) { uValue = value; }
    std::int32_t GetConstructionType() const { return constructionType; }

    int GetListIndex() const override;
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    // The type is not compared: the two sides of a floor divider are one construction.
    auto ComparedValues() const { return std::tie(uValue); }
    // Loading refuses a construction type that has no list.
    void Serialize(CArchive& ar) override;

private:
    float uValue = 0.25f;              // [W/m²K]
    std::int32_t constructionType = 0; // 0-6; never edited
};
