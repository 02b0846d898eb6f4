// pages/EvalSimPage.h: the page of the evaluation against the energy rules of the building
// regulations: rule set, zones, extension, dwellings and a reduced lighting power.
#pragma once

#include "pages/IncludedZonePage.h"

// Which controls count is decided by the project's building category: the extension only for
// category 0, the dwellings for the residential categories 0 and 1. Greyed numbers are validated
// all the same, since the run keeps them.
class CEvalSimPage : public CIncludedZonePage {
public:
    static constexpr int kRuleSet = 2358; // radio group: 2358 TEK07, 2359 TEK10, 2360 TEK17
    static constexpr int kTek10 = 2359;
    static constexpr int kTek17 = 2360;
    static constexpr int kExtension = 2639;
    static constexpr int kTotalAreaLabel = 2640;
    static constexpr int kTotalArea = 1764;
    static constexpr int kExtensionNote = 2641;
    static constexpr int kDwellingsLabel = 2365;
    static constexpr int kDwellings = 1766;
    static constexpr int kReducedLighting = 2060;
    static constexpr int kLightingPowerLabel = 2064;
    static constexpr int kLightingPower = 1895;
    static constexpr int kShowProject = 1767;
    static constexpr int kHelp = 1768;
    static constexpr int kErrorTab = 3;

    CEvalSimPage(CUiContext& ui, IInputView& view);

    void ShowErrors() override { ShowErrorsOnTab(kErrorTab); }

    // Filled and read by the evaluation.
    int ruleSet = 2;
    int reducedLighting = 0;
    float lightingPower = 0; // [W/m²]
    int extension = 0;
    float totalArea = 0; // after the extension [m²]
    float dwellings = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void UpdateControls() override;
    // TEK10 and TEK17 take the dwellings' minimum from their floor area, TEK07 the table's.
    int IsAirFlowTooLow(const CProject& project) const override;

private:
    std::array<CNumberField, 3> Fields();
    void OnRuleSet(int chosen);
    void OnReducedLighting();
    void OnExtension();
    void OnShowProject();
};
