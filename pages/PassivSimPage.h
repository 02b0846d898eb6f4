// pages/PassivSimPage.h: the passive-house and low-energy evaluation's page: zones, level, NS 3700
// edition, the texts of the report, the lighting power and the dwellings.
#pragma once

#include "evaluation/PassivSim.h"
#include "pages/IncludedZonePage.h"

#include <array>
#include <string>

// Which controls count is decided by the project's building category: dwellings (categories 0 and
// 1) are judged by NS 3700 in the edition chosen, other buildings by NS 3701 with the lighting
// power given here. The renovation box counts outside dwellings and for NS 3700:2013. Greyed
// numbers are validated all the same, since the run keeps them. The air-flow warning asks about
// every zone of the project against the passive-house minimums.
class CPassivSimPage : public CIncludedZonePage {
public:
    static constexpr int kDwellingsLabel = 2365;
    static constexpr int kDwellings = 1772;
    static constexpr int kEdition = 2402; // radio group: 2402 NS 3700:2010, 2403 NS 3700:2013
    static constexpr int kEdition2013 = 2403;
    static constexpr int kEditionGroup = 2406;
    static constexpr int kRenovation = 2405;
    static constexpr int kLevel = 2362; // radio group: 2362 passive house, 2363 low energy
    static constexpr int kLowEnergy = 2363;
    static constexpr int kLightingPowerLabel = 1814;
    static constexpr int kLightingPower = 1771;
    // The identification, then the four descriptions, in the order of the run's texts.
    static constexpr std::array<int, CPassivSim::kTextCount> kTextEdits{1766, 1764, 1767, 1769, 1770};
    static constexpr int kHelp = 1768;
    static constexpr int kLightingTab = 3;
    static constexpr int kErrorTab = 5;

    CPassivSimPage(CUiContext& ui, IInputView& view);

    void ShowErrors() override { ShowErrorsOnTab(kErrorTab); }

    // Filled and read by the run.
    int edition = 1; // 0 NS 3700:2010, 1 NS 3700:2013
    int level = 0;   // 0 passive house, 1 low energy
    std::array<std::string, CPassivSim::kTextCount> texts;
    float lightingPower = 0; // outside dwellings [W/m²]
    float dwellings = 1;
    int renovation = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void UpdateControls() override;
    int IsAirFlowTooLow(const CProject& project) const override;
    const CValidationMessage& GetAirFlowWarning() const override;

private:
    std::array<CNumberField, 2> Fields();
    void OnEdition(int chosen);
};
