// reference/VarShading.h: a movable solar shading, factors in and out of use per month (database list 14).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <array>
#include <tuple>
#include <vector>

// Chosen by windows for shading that is drawn when the sun is strong (blinds, awnings).
class CVarShading : public CDatabaseItemOf<CVarShading> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard variabel solskjerming" with 0.5 in use and 0.75 not in use, every month.
    CVarShading();

    // Month 0 (January) to 11. Active: the shading in use (maximum shading).
    float GetSolarFactorActive(int month) const { return activeFactors[month]; }
    float GetSolarFactorInactive(int month) const { return inactiveFactors[month]; }
    void SetSolarFactorActive(int month, float value) { activeFactors[month] = value; }
    void SetSolarFactorInactive(int month, float value) { inactiveFactors[month] = value; }

    int GetListIndex() const override { return 14; }
    // The item's dialog, and its values as the dialog names them (DatabaseItemDlgs.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(activeFactors, inactiveFactors); }
    // Stored month by month: the factor in use, then the one not in use.
    void Serialize(CArchive& ar) override;

private:
    std::array<float, 12> activeFactors{};   // total solar factor in use, January first [-]
    std::array<float, 12> inactiveFactors{}; // total solar factor not in use, January first [-]
};
