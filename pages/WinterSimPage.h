// pages/WinterSimPage.h: the design winter day's page.
#pragma once

#include "pages/DesignDaySimPage.h"

// Adds the own climate's daily mean and amplitude, fixed internal gains and a day without sun.
class CWinterSimPage : public CDesignDaySimPage {
public:
    static constexpr int kFixedGainsOn = 2165;
    static constexpr int kFixedGains = 1764;
    static constexpr int kWithoutSun = 1891;
    static constexpr int kWaterContent = 1791;
    static constexpr int kAmplitude = 1214;
    static constexpr int kMeanTemperature = 1215;

    CWinterSimPage(CUiContext& ui, IInputView& view);

    // Filled and read by the winter run.
    int fixedGainsOn = 0;
    float fixedGains = 0;
    int withoutSun = 0;
    float meanTemperature = 0;
    float amplitude = 0;

protected:
    void ExchangeOwnChoices(CDataExchange& dx) override;
    std::vector<CNumberField> OwnFields(bool leading) override;
    void UpdateOwnControls() override;
};
