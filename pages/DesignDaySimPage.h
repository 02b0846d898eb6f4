// pages/DesignDaySimPage.h: what the pages of the design summer and winter days share: the zones'
// start temperatures, the day and its date, the number of days, the occupants and the climate.
#pragma once

#include "pages/SimPropertyPage.h"
#include "platform/Time.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CComboBox;
class CDateTimeCtrl;
class CInputPage;

// The ids both design-day page templates share.
namespace DesignDayControl {
inline constexpr int kDayKind = 1208; // radio group: 1208 operating day, 1209 holiday or weekend
inline constexpr int kHoliday = 1209;
inline constexpr int kNoPowerLimit = 1893;
inline constexpr int kClimateSource = 1789; // radio group: 1789 the location's data, 2150 typed in
inline constexpr int kTypedClimate = 2150;
inline constexpr int kStartTemperature = 1216;
inline constexpr int kZones = 1920;
inline constexpr int kSetAllZones = 1768;
inline constexpr int kSetSelectedZone = 1769;
inline constexpr int kDateSlider = 1205;
inline constexpr int kDaysSlider = 1206;
inline constexpr int kDateText = 1211;
inline constexpr int kDaysText = 1212;
inline constexpr int kMaxTemperatureTime = 1477;
inline constexpr int kTransmissivity = 1142;
inline constexpr int kGroundReflectance = 1146;
inline constexpr int kCO2 = 1155;
inline constexpr int kWindSpeed = 1156;
inline constexpr int kClothing = 2141;
inline constexpr int kActivity = 2142;
inline constexpr int kErrorTab = 5;
} // namespace DesignDayControl

// The tab "Simuleringsdata" up to the day kind: zones, start temperature and its two buttons.
// The control after them starts a group of its own.
constexpr std::array<CControlTemplate, 8> DesignDayStartControls() {
    using namespace DesignDayControl;
    return {{
        {2226, ControlKind::Static, "Soner:", 0, {}, 0},
        {kZones, ControlKind::ComboBox, "", 0, {}, 0},
        {1918, ControlKind::Static, "Romlufttemperatur ved simuleringsstart [°C]:", 0, {}, 0},
        {kStartTemperature, ControlKind::Edit, "", 0, {}, 0},
        {kSetAllZones, ControlKind::PushButton, "Sett temperatur for alle soner", 0, {}, 0},
        {kSetSelectedZone, ControlKind::PushButton, "Sett temperatur for valgt sone", 0, {}, 0},
        {kDayKind, ControlKind::RadioButton, "Simuler en driftsdag", kGroup, {}, 0},
        {kHoliday, ControlKind::RadioButton, "Simuler en ferie/helgedag", 0, {}, 0},
    }};
}

// The tab "Simuleringsdata" after the page's own options: number of days and date.
constexpr std::array<CControlTemplate, 6> DesignDayDateControls() {
    using namespace DesignDayControl;
    return {{
        {1467, ControlKind::Static, "Antall simulerte døgn:", 0, {}, 0},
        {kDaysText, ControlKind::Static, "", 0, {}, 0},
        {kDaysSlider, ControlKind::Slider, "", 0, {}, 0},
        {1466, ControlKind::Static, "Simulert dato:", 0, {}, 0},
        {kDateText, ControlKind::Static, "", 0, {}, 0},
        {kDateSlider, ControlKind::Slider, "", 0, {}, 0},
    }};
}

// The tab "Inneklima": clothing and activity for the comfort curves.
constexpr std::array<CControlTemplate, 7> DesignDayComfortControls() {
    using namespace DesignDayControl;
    return {{
        {2151, ControlKind::Static, "Verdiene som gis her brukes til å beregne PPD-kurver.", 0, {}, 1},
        {2144, ControlKind::Static, "Bekledning [clo]:", 0, {}, 1},
        {kClothing, ControlKind::Edit, "", 0, {}, 1},
        {2147,
         ControlKind::Static,
         "Shorts og T-skjorte = 0.3 clo\nBukse, skjorte og jakke = 1.5 clo",
         0,
         {},
         1},
        {2143, ControlKind::Static, "Aktivitetsnivå personer [met]:", 0, {}, 1},
        {kActivity, ControlKind::Edit, "", 0, {}, 1},
        {2148,
         ControlKind::Static,
         "Sittende avslappet = 0.8 met\nStående middels aktivitet = 2.0 met",
         0,
         {},
         1},
    }};
}

// The tab "Klimadata": the climate source, then the typed-in values both runs have.
constexpr std::array<CControlTemplate, 2> DesignDaySourceControls(std::string_view locationCaption) {
    using namespace DesignDayControl;
    return {{
        {kClimateSource, ControlKind::RadioButton, locationCaption, kGroup, {}, 2},
        {kTypedClimate, ControlKind::RadioButton, "Bruk egendefinerte klimadata", 0, {}, 2},
    }};
}
constexpr std::array<CControlTemplate, 10> DesignDayClimateControls() {
    using namespace DesignDayControl;
    return {{
        {1468, ControlKind::Static, "Transmissivitet atmosfære:", kGroup, {}, 2},
        {kTransmissivity, ControlKind::Edit, "", 0, {}, 2},
        {1929, ControlKind::Static, "Vindhastighet [m/s]:", 0, {}, 2},
        {kWindSpeed, ControlKind::Edit, "", 0, {}, 2},
        {1470, ControlKind::Static, "Markrefleksjonsfaktor:", 0, {}, 2},
        {kGroundReflectance, ControlKind::Edit, "", 0, {}, 2},
        {1264, ControlKind::Static, "CO2 konsentrasjon [PPM]:", 0, {}, 2},
        {kCO2, ControlKind::Edit, "", 0, {}, 2},
        {1228, ControlKind::Static, "Tidspunkt maks. temperatur:", 0, {}, 2},
        {kMaxTemperatureTime, ControlKind::DateTimePicker, "", 0, {}, 2},
    }};
}

inline constexpr CSimPageTabs kDesignDayTabs{.results = 4, .errors = 5, .comment = 6, .documentation = 3};

// "1. januar" for day 0 … "31. desember" for day 364; a day outside is taken as the nearest.
std::string DayOfYearText(int dayOfYear);

// The base of the summer and winter pages. The start temperatures are no setting of the run:
// the two set buttons write them into the zones at once, whatever becomes of the page.
class CDesignDaySimPage : public CSimPropertyPage {
public:
    // What differs between the two pages.
    struct CKind {
        int startTemperatureKind;                      // 0 summer, 1 winter (CZone)
        std::span<const std::string_view> resultTexts; // the results shown; further flags pass through
        std::span<const int> typedClimateControls;     // its own, enabled only with typed-in climate
        int waterContentId;                            // the edit of the water vapour content
    };

    CDesignDaySimPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                      std::string_view helpTopic, const CKind& kind);

    void ShowErrors() override { ShowErrorsOnTab(DesignDayControl::kErrorTab); }

    // Filled and read by the design-day runs.
    int dayKind = 0;
    int noPowerLimit = 0;
    int climateSource = 0;
    float transmissivity = 0;
    float waterContent = 0;
    float outdoorCO2 = 0;
    float groundReflectance = 0;
    float windSpeed = 0;
    float clothing = 0;
    float activity = 0;
    int dayOfYear = 0;
    int numberOfDays = 1;
    CTime maxTemperatureTime;
    std::vector<CInputPage*> zones; // of the project, filled by the run
    float startTemperature = 19.0f; // of the page only

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void UpdateControls() override;
    // The page's own radio buttons and check boxes.
    virtual void ExchangeOwnChoices(CDataExchange& dx) = 0;
    // The page's own numbers, validated before the shared ones (`leading`) or after them.
    virtual std::vector<CNumberField> OwnFields(bool leading) = 0;
    // Enabling beyond the typed-in climate.
    virtual void UpdateOwnControls() {}
    // Flips `flag`, marks the page modified and enables the controls again.
    void ToggleOption(int& flag);
    void ChooseClimateSource(int source);

private:
    std::vector<CNumberField> Fields();
    void FillZoneCombo(int selection);
    float ZoneStartTemperature(const CInputPage& zone) const;
    // Validates the start temperature's edit; false after its message.
    bool TakeStartTemperature();
    void OnSetAllZones();
    void OnSetSelectedZone();
    void OnDateScroll();
    void OnDaysScroll();

    CKind kind;
    CComboBox* zoneCombo = nullptr;
    CSliderCtrl* dateSlider = nullptr;
    CSliderCtrl* daysSlider = nullptr;
    CDateTimeCtrl* timePicker = nullptr;
};
