// pages/IntGainPage.h: the internal gains' page: lighting, equipment, tap water and persons by month,
// with what they give the zone.
#pragma once

#include "model/NormValues.h"
#include "pages/ElementPage.h"
#include "pages/OpHoursCtrl.h"
#include "services/IntGain.h"

#include <array>

class CTabCtrl;
class CZone;

// Four value tabs (one per part of the gains) and the comment. Each part shows the values of its
// shown month; switching that month, clearing the part's separate months or copying its month
// checks the part's shown values alone. While the user types, the page shows each value's heat
// gain for the zone's floor area, the year's energy per m² and the mean heat gain over the year.
//
// Points to (not owned): the bound tab controls. Sources: IntGainPage.cpp (controls, exchange,
// handlers, the element's side of the exchange), IntGainPageFigures.cpp (displays, notes,
// difference frames, global changes, normative values).
class CIntGainPage : public CElementPage {
public:
    CIntGainPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnOpHoursChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;
    void SetNormativeValues() override;

    // The month (0-11) part `part` shows; the page's, kept when another element is shown.
    int GetShownMonth(int part) const { return shownMonth[static_cast<std::size_t>(part)]; }

    // Filled and read by the internal gains.
    CIntGainValues values;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // IntGainPage.cpp
    void ShowJanuaryWithoutSeparateMonths(const CDataExchange& dx);
    void ExchangePart(CDataExchange& dx, int part);
    void FinishFullFill();
    // Checks and reads the part's shown month alone; false after a refused value.
    bool TakePart(int part);
    // Shows the part's shown month alone.
    void ShowPart(int part);
    void OnMonthTab(CNotify& notify);
    void OnUsed(CNotify& notify);
    void OnSeparateMonths(CNotify& notify);
    void OnValueTyped(CNotify& notify);
    void OnVapourTyped(CNotify& notify);
    void OnCopyToRemainingMonths();
    void EnableControls();
    void PointOpHours(int part);

    // IntGainPageFigures.cpp
    // The zone whose floor area and operating days the displays use; null without one.
    const CZone* DisplayZone() const;
    void ShowGain(int displayId);
    void ShowPartGains(int part);
    void UpdateAnnualFigures();
    void FetchNormativeValues();
    // True while the part follows the category's normative values exactly.
    bool FollowsNorm(int part) const;
    void ShowNormNote();
    void ShowFrames();

    std::array<int, GainPart::kCount> shownMonth{};
    int partOnly = -1; // the part whose exchange runs alone, -1 for a full exchange
    int opHoursAttached = 0;
    CNormInternalGains norm{};
    std::array<CTabCtrl*, GainPart::kCount> monthTabs{};
    std::array<COpHoursCtrl, 3> opHours; // lighting, equipment, persons
};
