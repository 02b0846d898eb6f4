// reference/ConstShading.h: a fixed solar shading with a total solar factor per month (database list 13).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <array>
#include <tuple>
#include <vector>

// Chosen by windows for shading that is always in place (overhangs, fixed screens).
class CConstShading : public CDatabaseItemOf<CConstShading> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard konstant solskjerming" with 0.75 in every month.
    CConstShading();

    // Month 0 (January) to 11.
    float GetSolarFactor(int month) const { return solarFactors[month]; }
    void SetSolarFactor(int month, float value) { solarFactors[month] = value; }

    int GetListIndex() const override { return 13; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(solarFactors); }
    void Serialize(CArchive& ar) override;

private:
    std::array<float, 12> solarFactors{}; // total solar factor, January first [-]
};
