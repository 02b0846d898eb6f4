// services/CalcEfficiencyDlg.h: the dialogs of the efficiency calculators (404 room heating, 1104 tap water,
// 1105 heating coils).
#pragma once

#include "services/CalcEfficiency.h"
#include "services/CalcEfficiencyOptions.h"
#include "ui/HlpDlg.h"

#include <array>
#include <span>

// One factor of a dialog: its edit, the list of typical systems beside it (0: none), and the
// range a typed number must lie in before the fallback replaces it.
struct CFactorField {
    int editId;                                      // 0: the dialog has no such factor
    int listId;                                      // 0: no list
    std::span<const CEfficiencyOption> (*options)(); // null without list
    float minimum;
    float maximum;
    float fallback;
};

// What tells the three dialogs apart.
struct CCalcDialogLayout {
    const CDialogTemplate& dialogTemplate;
    const char* helpTopic;
    std::array<CFactorField, 3> fields; // production, distribution, emission
    bool totalUsesEmission;
};

// Works on a copy of the calculator's factors: picking a system takes its value (the small
// houses' value with the flag) and its text, typing a number keeps the text; every change shows
// the new total. The caller takes GetFactors() after OK.
class CCalcEfficiencyDlg : public CHlpDlg {
public:
    CCalcEfficiencyDlg(CUiContext& ui, const CCalcDialogLayout& layout, int carrier, int smallHouse,
                       const CEfficiencyFactors& factors, CWnd* parentWindow = nullptr);

    const CEfficiencyFactors& GetFactors() const { return factors; }

protected:
    bool OnInitDialog() override;
    // Shows the factors: a factor left as shown keeps its value unrounded (ui/ShownNumbers.h).
    void DoDataExchange(CDataExchange& dx) override;

private:
    void FillList(std::size_t field);
    void OnPick(std::size_t field);
    void OnProductionPicked() { OnPick(0); }
    void OnDistributionPicked() { OnPick(1); }
    void OnEmissionPicked() { OnPick(2); }
    void Recompute();

    const CCalcDialogLayout& layout;
    int carrier;
    int smallHouse;
    CEfficiencyFactors factors;
    bool ready = false; // the edits hold the factors; their changes count from now on
};

// The three dialogs' layouts.
extern const CCalcDialogLayout kRoomHeatingDialog;
extern const CCalcDialogLayout kTapWaterDialog;
extern const CCalcDialogLayout kHeatingCoilDialog;
