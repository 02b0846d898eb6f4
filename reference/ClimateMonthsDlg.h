// reference/ClimateMonthsDlg.h: dialog 387: the monthly CO2 and albedo pairs, one month at a time.
#pragma once

#include "reference/ClimateEntriesDlg.h"
#include "reference/ClimateMonths.h"

#include <array>

constexpr int kClimateMonthComboId = 1696;

// Works on a copy of the twelve pairs, one month at a time, "Januar" first.
class CClimateMonthsDlg : public CClimateEntriesDlg {
public:
    explicit CClimateMonthsDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    CClimateMonths months;

protected:
    std::vector<std::string> EntryNames() const override;
    void LoadEntry(int index) override;
    void StoreEntry(int index) override;

private:
    std::array<float, 2> values{}; // the shown month's CO2 [ppm] and albedo [-]
};
