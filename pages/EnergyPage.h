// pages/EnergyPage.h: the energy supply's page: eight carriers with efficiencies, coverage and comment.
#pragma once

#include "pages/ElementPage.h"
#include "services/Energy.h"

#include <array>

class CTabCtrl;

// One carrier shows at a time on a tab strip, with three sub-tabs: its data, its coverage of
// each need and its comment. Values typed for a carrier stay in the page's arrays as they are
// typed, so a carrier switch only refills the edits; when the page is left the shown carrier's
// values are checked. The page has no name and no common comment: each carrier has its own.
//
// Points to (not owned): the bound carrier tab control.
class CEnergyPage : public CElementPage {
public:
    CEnergyPage(CUiContext& ui, IInputView& view);

    int GetCurrentCarrier() const { return currentCarrier; }

    // Filled and read by the energy supply, by carrier.
    CCarrierArray carriers{};
    std::array<CCarrierCalculators, Carrier::kCount> calculators{};

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnCarrierTab();
    void OnSubTab();
    void OnCarrierUsed(CNotify& notify);
    void OnValueTyped(CNotify& notify);
    void OnCommentTyped();
    void OnCalculator(CNotify& notify);
    void OnTypicalCoolingFactors();
    // The edits show `carrier`'s values; nothing is read from them.
    void SwitchTo(int carrier);
    void ShowCoverageTotals();
    void EnableControls();
    void ShowFrames();
    // 1 when the project's building category is the small houses' (0).
    int IsSmallHouse() const;

    int currentCarrier = 0;
    int carrierTabsMade = 0;
    int switching = 0; // set while the edits are refilled for another carrier
    CTabCtrl* carrierTabs = nullptr;
};
