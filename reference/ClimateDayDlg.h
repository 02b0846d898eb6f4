// reference/ClimateDayDlg.h: dialog 381: the 24 hours of one climate day, one hour at a time.
#pragma once

#include "reference/ClimateDay.h"
#include "reference/ClimateEntriesDlg.h"

#include <array>

constexpr int kClimateHourComboId = 1693;

// Works on a copy of the day, one hour at a time in the combo's order "00:00 - 01:00" onwards.
class CClimateDayDlg : public CClimateEntriesDlg {
public:
    explicit CClimateDayDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    CClimateDay day;

protected:
    std::vector<std::string> EntryNames() const override;
    void LoadEntry(int index) override;
    void StoreEntry(int index) override;

private:
    std::array<float, 10> values{}; // the shown hour's fields, in table order
};
