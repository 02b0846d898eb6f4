// pages/SummerSimPage.h: the design summer day's page.
#pragma once

#include "pages/DesignDaySimPage.h"

// Adds the own climate's lowest and highest temperature and the choice between the location's
// two design data sets. The run's eleventh result flag is not shown and passes through.
class CSummerSimPage : public CDesignDaySimPage {
public:
    static constexpr int kDesignSet = 1790; // radio group: 1790 n50 data, 1792 n20 data
    static constexpr int kN20 = 1792;
    static constexpr int kWaterContent = 1144;
    static constexpr int kMaxTemperature = 2156;
    static constexpr int kMinTemperature = 2158;

    CSummerSimPage(CUiContext& ui, IInputView& view);

    // Filled and read by the summer run.
    int designSet = 0;
    float minTemperature = 0;
    float maxTemperature = 0;

protected:
    void ExchangeOwnChoices(CDataExchange& dx) override;
    std::vector<CNumberField> OwnFields(bool leading) override;
    void UpdateOwnControls() override;
};
