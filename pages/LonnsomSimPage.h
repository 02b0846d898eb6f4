// pages/LonnsomSimPage.h: the profitability run's page: the measures sorted into those under
// evaluation and those accepted, the discount rate and the results to show.
#pragma once

#include "evaluation/LonnsomSim.h"
#include "pages/SimPropertyPage.h"

#include <array>

class CListBox;
class CTiltak;

// A measure's status lives in the measure: moving it between the lists sets it at once, without
// Apply, and the lists are made again from the project at every fill. A measure that shares an
// element with an accepted one cannot be accepted. While a run is registered the measures stay
// where they are: the profitability run changes their status itself and puts it back at its end.
// The rates of the mode not chosen are greyed and validated all the same, since the run keeps
// them. The result ticks are taken when the page is applied.
//
// Points to (not owned): its controls; each list entry's measure.
class CLonnsomSimPage : public CSimPropertyPage {
public:
    static constexpr int kEvaluated = 2611;
    static constexpr int kAccepted = 2613;
    static constexpr int kAccept = 1774;
    static constexpr int kReturn = 2614;
    static constexpr int kGivenRate = 2601; // radio group: 2601 given, 2602 computed
    static constexpr int kComputedRate = 2602;
    static constexpr int kDiscount = 1764;
    // The edits of the computed rate and their labels, in the order of the rates.
    static constexpr std::array<int, 6> kComputedRateEdits{1766, 1768, 1769, 1770, 1771, 1772};
    static constexpr std::array<int, 6> kComputedRateLabels{2603, 2604, 2605, 2606, 2607, 2608};
    static constexpr int kMeasuresTab = 0;
    static constexpr int kErrorTab = 4;

    CLonnsomSimPage(CUiContext& ui, IInputView& view);

    // The four result ticks into the run's flags where they differ, then the base's Apply.
    int Apply() override;
    void ShowErrors() override { ShowErrorsOnTab(kErrorTab); }

    // Filled and read by the run.
    int rateMode = 0; // 0 the discount rate given, 1 computed from the six figures
    CLonnsomSim::CRates rates;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void UpdateControls() override;

private:
    std::array<CNumberField, 7> Fields();
    void FillMeasureLists();
    void OnRateMode(int mode);
    void OnAccept();
    void OnReturn();
    // The measure of the selected entry of `list`, while the project still holds it; null
    // without a selection.
    CTiltak* SelectedMeasure(const CListBox& list) const;
    // Moves the selected entry of `from` to the end of `to` with the measure's status `status`.
    void MoveSelected(CListBox& from, CListBox& to, int status);
    // Refuses a move while a run is registered: true, after the message.
    bool RefusedDuringRun();

    CListBox* evaluatedList = nullptr;
    CListBox* acceptedList = nullptr;
};
