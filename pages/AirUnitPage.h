// pages/AirUnitPage.h: what the pages of constant- and variable-air-volume ventilation share:
// coils, heat recovery, fans, the extract-air heat pump, night cooling, operating hours, the
// flow and power displays and the diagram of the air-handling unit.
#pragma once

#include "model/NormValues.h"
#include "pages/ElementPage.h"
#include "pages/OpHoursCtrl.h"
#include "pages/PictureCtrl.h"
#include "ventilation/Ventilation.h"

#include <span>
#include <string_view>

// A flow edit and the text that shows the flow over the zone's floor area.
struct CFlowDisplay {
    int edit;
    int display;
};

// A check box and the flag it toggles; `picture` when the diagram shows the flag.
template <class Values> struct CCheckField {
    int id;
    int Values::*flag;
    bool picture;
};

// The fields both pages check alike, in the order both check them: fans, coils, heat recovery
// (frost protection in edit `frostTemp`) and supply temperatures; the night-cooling limits.
template <class V> constexpr std::array<CPageFloatField<V>, 13> ComponentFields(int frostTemp) {
    return {{
        {2501, &V::sfpOn, 2, 0, 20, 2, 0, 20, "SFP-faktor vifter"},
        {2502, &V::sfpOff, 2, 0, 20, 2, 0, 20, "SFP-faktor vifter"},
        {1091, &V::coolingCoilCap, 1, 0, 1000, 40, 0, 1000, "Maks. kapasitet kjølebatteri"},
        {1995, &V::deltaTCoolingCoil, 1, 0, 50, 5, 1, 50, "Delta-T vannside (kjølebatteri)"},
        {1326, &V::sppCoolingCoil, 2, 0, 5, 0.5f, 0, 5, "Sp. pumpeeffekt (kjølebatteri)"},
        {1086, &V::efficiencyHeatExchanger, 2, 0, 1, 0.7f, 0, 1, "Temperaturvirkningsgrad varmegjenvinner"},
        {frostTemp, &V::frostProtectTemp, 1, -30, 30, 0, -30, 30, "Frostsikringstemperatur varmegjenvinner"},
        {2080, &V::humidityEfficiency, 2, 0, 1, 0.7f, 0, 1, "Fuktvirkningsgrad varmegjenvinner"},
        {1090, &V::heatingCoilCap, 1, 0, 1000, 40, 0, 1000, "Maks. kapasitet varmebatteri"},
        {1993, &V::deltaTHeatingCoil, 1, 0, 50, 5, 1, 50, "Delta-T vannside (varmebatteri)"},
        {1986, &V::sppHeatingCoil, 2, 0, 5, 0.5f, 0, 5, "Sp. pumpeeffekt (varmebatteri)"},
        {1083, &V::supplyTempSummer, 1, -40, 50, 20, 0, 50, "Annen tilluftstemperatur sommer"},
        {1084, &V::supplyTemp, 1, -40, 50, 20, 0, 50, "Normal tilluftstemperatur"},
    }};
}
template <class V> constexpr std::array<CPageFloatField<V>, 5> NightLimitFields() {
    return {{
        {2089, &V::minSupplyTempNightCooling, 1, 0, 40, 14, 0, 40, "Min. tilluftstemperatur (nattkjøling)"},
        {2090, &V::minRoomTempNightCooling, 1, 0, 40, 15, 0, 40, "Min. romluftstemperatur (nattkjøling)"},
        {1330, &V::extTempNightCooling, 1, 0, 40, 14, 0, 40,
         "Gjennomsnittlig utetemperatur i driftstiden (nattkjøling)"},
        {2087, &V::roomTempNightCooling, 1, 0, 40, 22, 0, 40,
         "Gjennomsnittlig romlufttemperatur i driftstiden (nattkjøling)"},
        {2088, &V::maxRoomTempNightCooling, 1, 0, 40, 24, 0, 40,
         "Maksimal romlufttemperatur i driftstiden (nattkjøling)"},
    }};
}
// The check boxes both pages have; those of the diagram refresh it.
template <class V> constexpr std::array<CCheckField<V>, 14> SharedChecks() {
    return {{
        {2505, &V::reducedAirOn, false},
        {2507, &V::normValuesOn, false},
        {1366, &V::summerSupplyTempOn, false},
        {1087, &V::heatingCoilOn, true},
        {1981, &V::heatingCoilWater, false},
        {1088, &V::coolingCoilOn, true},
        {1982, &V::coolingCoilWater, false},
        {1085, &V::heatExchangerOn, true},
        {1454, &V::frostProtectOn, false},
        {1452, &V::humidityRecoveryOn, false},
        {1488, &V::positionSupplyFan, true},
        {1489, &V::positionExtractFan, true},
        {1735, &V::nightCoolingOn, false},
        {1737, &V::nightCoolingHoliday, false},
    }};
}

// What a page of `Values` (CCavValues or CVavValues) tells the shared part about its controls.
template <class Values> struct CAirUnitLayout {
    std::span<const CPageFloatField<Values>> fields;                   // checked in this order,
    std::span<const CPageFloatField<CExtractHeatPump>> heatPumpFields; // then these
    std::span<const CFlowDisplay> flowDisplays;
    std::span<const CCheckField<Values>> checks;
    std::span<const CMonthSlider<Values>> sliders;
    std::span<const int> flowEdits;        // the flows a global change of air flows replaces
    std::span<const int> heatPumpControls; // tab 4 without its check box
    std::span<const int> nightControls;    // tab 5 without its check box
    int frostTemp;                         // the frost-protection temperature's edit
};

// The page holds a copy of the element's values, its heat pump and contamination flag. Every
// change marks the page modified and runs the page's EnableControls.
//
// Points to (not owned): nothing beyond the element page's links.
template <class Values> class CAirUnitPage : public CElementPage {
public:
    CAirUnitPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                 std::string_view helpTopic, std::span<const CPageTab> tabs,
                 const CAirUnitLayout<Values>& layout);

    void OnCtrlChanged() override;
    void OnOpHoursChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;
    void SetNormativeValues() override;

    const CPictureCtrl& GetPicture() const { return picture; }

    // Filled and read by the element.
    Values values;
    CExtractHeatPump heatPump;
    int contamination = 0;

protected:
    static constexpr int kHeatPumpCheck = 2377;

    // The shared exchange, after the page's own radios; false when validation failed.
    void ExchangeShared(CDataExchange& dx);
    virtual void EnableControls() = 0;
    // The diagram's normal state: base picture with overlays (1) or the alternative alone (0).
    virtual int PictureState() const { return 1; }
    // Whether the note on the standard operating time shows (on its tab).
    virtual bool DiffersFromNormSchedule() const;

    // Pieces of EnableControls, each with what the page's type allows.
    void EnableCoils(bool allowed);
    void EnableRecovery(bool allowed);
    void EnableHeatPump(bool checkAllowed);
    void EnableNightCooling(bool checkAllowed);
    void ShowNormNote();
    void UpdatePicture();

    // Pieces of the difference frames, against the model element's stored values.
    bool HeatingCoilDiffers(const Values& model) const;
    bool CoolingCoilDiffers(const Values& model) const;
    bool FansDiffer(const Values& model) const;
    bool RecoveryDiffers(const Values& model) const;
    bool HeatPumpDiffers(const CExtractHeatPump& model) const;
    // The limits, minimum temperatures and holiday flag; the flows are the page's own.
    bool NightLimitsDiffer(const Values& model) const;
    // The model element's values and heat pump; null for an element that is no measure copy.
    const CVentilation* ModelElement() const;

    COpHoursCtrl opHours;
    CDaySchedule normSchedule{}; // of the building category, fetched at every fill

private:
    void OnTyped(CNotify& notify);
    void OnCheck(CNotify& notify);
    void OnSlider(CNotify& notify);
    void WriteFanCaptions();
    void ShowFlows();
    void ShowPowers();
    void WriteMinimumFlowText();
    // A global change of `kind` of the ventilation group; true when a value was replaced.
    bool ReplaceFields(int kind, float oldValue, float newValue, float oldValue2, float newValue2);
    bool ReplaceField(int id, float& value, float oldValue, float newValue);

    CAirUnitLayout<Values> layout;
    CPictureCtrl picture;
};
