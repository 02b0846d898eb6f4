// pages/YearSimPage.h: the year run's page: its results and the text file of hourly values.
#pragma once

#include "pages/SimPropertyPage.h"

#include <cstdint>
#include <string>
#include <vector>

class CCheckListBox;

// The check states of both lists are taken when the page is applied, not by its exchange, so a
// tick alone reaches the run when the page is left or the run started.
class CYearSimPage : public CSimPropertyPage {
public:
    static constexpr int kHourlyFile = 2173;
    static constexpr int kHourlyPathLabel = 2172;
    static constexpr int kHourlyPath = 1766;
    static constexpr int kSetHourlyPath = 1386;
    static constexpr int kHourlyValuesLabel = 2174;
    static constexpr int kHourlyValues = 2175;
    static constexpr int kErrorTab = 3;

    CYearSimPage(CUiContext& ui, IInputView& view);

    int Apply() override;
    void ShowErrors() override { ShowErrorsOnTab(kErrorTab); }

    // Filled and read by the year run.
    int hourlyFile = 0;
    std::string hourlyPath;
    std::vector<std::uint8_t> hourlyFlags;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void UpdateControls() override;

private:
    void OnHourlyFileClicked();
    void OnSetHourlyPath();

    CCheckListBox* hourlyValues = nullptr;
};
