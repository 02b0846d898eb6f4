// pages/WinterSimPage.cpp: the design winter day's controls and own values, and the winter run's
// side of the exchange.
#include "pages/WinterSimPage.h"

#include "simulation/WinterSim.h"
#include "ui/DataExchange.h"

#include <array>

namespace {

using namespace DesignDayControl;

// The check box text serves as the label of the edit that follows it, so the two belong together.
// UpdateOwnControls enables that edit by the state of the box.
constexpr auto kOwnDayControls = std::to_array<CControlTemplate>({
    {kNoPowerLimit,
     ControlKind::CheckBox,
     "Simuler uten effektbegrensninger på romoppvarming/ventilasjonsvarme",
     kGroup,
     {},
     0},
    {CWinterSimPage::kFixedGainsOn,
     ControlKind::CheckBox,
     "Simuler med fast verdi for internlaster [W/m²]:",
     0,
     {},
     0},
    {CWinterSimPage::kFixedGains, ControlKind::Edit, "", 0, {}, 0},
    {CWinterSimPage::kWithoutSun, ControlKind::CheckBox, "Simuler uten varmetilskudd fra solen", 0, {}, 0},
});

// Each label stands just before its edit. All six ids are repeated in kTypedClimateControls, so a
// control added or renumbered here needs the same change there.
constexpr auto kOwnTemperatureControls = std::to_array<CControlTemplate>({
    {1223, ControlKind::Static, "Døgnmiddeltemperatur [°C]:", 0, {}, 2},
    {CWinterSimPage::kMeanTemperature, ControlKind::Edit, "", 0, {}, 2},
    {1224, ControlKind::Static, "Temperaturamplitude [°C]:", 0, {}, 2},
    {CWinterSimPage::kAmplitude, ControlKind::Edit, "", 0, {}, 2},
    {1794, ControlKind::Static, "Vanndampinnhold luft [g/kg]:", 0, {}, 2},
    {CWinterSimPage::kWaterContent, ControlKind::Edit, "", 0, {}, 2},
});

// The page's own controls are set in between the shared design day pieces: the simulation options
// before the dates, the typed temperatures after the climate controls.
constexpr auto kControls = JoinControls(
    kNavigationControls, SimPageHead(), DesignDayStartControls(), kOwnDayControls, DesignDayDateControls(),
    DesignDayComfortControls(), DesignDaySourceControls("Bruk dimensjonerende data fra valgt klimasted"),
    DesignDayClimateControls(), kOwnTemperatureControls, SimPageGroups(kDesignDayTabs), SimPageFoot());

constexpr CDialogTemplate kTemplate{
    462, "Dimensjonerende vinterforhold", {345, 334}, kControls, kDialogChild};

// The size is written out, so a fourteenth text would not compile, while dropping one without
// lowering the 13 would leave an empty text at the end.
constexpr std::array<std::string_view, 13> kResultTexts{
    "Dimensjonerende verdier alle soner (tabell, summert effektbehov, min. temperatur)",
    "Sammendrag av nøkkelverdier for hver enkelt sone (tabell)",
    "Temperaturforløp dim. døgn (graf, utetemperatur, lufttemperatur og operativ temperatur)",
    "Varmetilskudd/kjøling (graf)",
    "CO2 konsentrasjon (graf PPM)",
    "Relativ luftfuktighet inneluft (graf)",
    "Tilluftsmengder (graf, ventilasjon og infiltrasjon)",
    "Duggpunkt og overflatetemperatur på vinduer (graf)",
    "Temperaturasymmetri vendt mot kalde vindusflater (graf)",
    "PPD-indeks (graf med % misfornøyde pga. temperatur og CO2)",
    "PPD kaldras vinduer (graf, % misfornøyde pga. kaldras)",
    "Inndatakvittering for sentrale inndataverdier (2 tabeller)",
    "Komplett inndatakvittering (en tabell pr inndataelement)",
};

// Holds the three edits together with their three labels, so that a label is treated like its
// field. With too few ids for the written size, the rest would be 0.
constexpr std::array<int, 6> kTypedClimateControls{CWinterSimPage::kWaterContent,
                                                   CWinterSimPage::kAmplitude,
                                                   CWinterSimPage::kMeanTemperature,
                                                   1794,
                                                   1224,
                                                   1223};

} // namespace

// The base receives the template, the texts and the climate ids. The water content's id is also
// passed separately, and this class gives that field neither a handler nor an entry in OwnFields.
CWinterSimPage::CWinterSimPage(CUiContext& ui, IInputView& view)
    : CDesignDaySimPage(ui, kTemplate, view, "winter_sim",
                        {1, kResultTexts, kTypedClimateControls, kWaterContent}) {
    OnNotification(kFixedGainsOn, kFixedGainsOn, Notification::Clicked,
                   [this](CNotify&) { ToggleOption(fixedGainsOn); });
    On(kWithoutSun, Notification::Clicked, &CWinterSimPage::OnCtrlChanged);
    // An edit change is reported while the user types, so OnCtrlChanged can run on a half-finished
    // number.
    for (int id : {kMeanTemperature, kAmplitude, kFixedGains}) {
        On(id, Notification::EditChange, &CWinterSimPage::OnCtrlChanged);
    }
}

// The direction comes from dx: the same two lines show the flags when the page is filled and read
// them when it is taken.
void CWinterSimPage::ExchangeOwnChoices(CDataExchange& dx) {
    DDX_Check(dx, kFixedGainsOn, fixedGainsOn);
    DDX_Check(dx, kWithoutSun, withoutSun);
}

// The fixed gains are validated while their box is off: they are kept for when it is ticked.
std::vector<CDesignDaySimPage::CNumberField> CWinterSimPage::OwnFields(bool leading) {
    // The entries point at the page's own members, so a list must not outlive the page. The third
    // and fourth values are the limits: an amplitude of 25 lies outside 0 to 20, and a mean of -25
    // lies within -80 to 80.
    if (leading) {
        return {{kAmplitude, &amplitude, 0.0f, 20.0f, 1, "Døgnamplitude utetemperatur"},
                {kMeanTemperature, &meanTemperature, -80.0f, 80.0f, 1, "Midlere utetemperatur"}};
    }
    return {{kFixedGains, &fixedGains, 0.0f, 500.0f, 1, "Fast verdi for internlaster"}};
}

void CWinterSimPage::UpdateOwnControls() {
    // Only the edit's state changes; its number stays when the box is cleared. The control must
    // already exist, as the pointer is used directly.
    GetDlgItem(kFixedGains)->EnableWindow(fixedGainsOn != 0);
}

void CWinterSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWinterSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillDesignDayPage(*own);
    // Two members differ by one letter: constantGains is the flag for the box, constantGain the
    // value in W/m².
    own->fixedGainsOn = constantGains;
    own->fixedGains = constantGain;
    own->withoutSun = noSun;
    own->meanTemperature = meanTemperature;
    own->amplitude = amplitude;
    // Comes last, since it shows whatever the members hold at that moment.
    page.SafeUpdateData(false);
}

int CWinterSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    // A null page ends the take with the answer PageToTake leaves behind, which is 1 unless it was
    // altered there.
    auto* own = PageToTake<CWinterSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromDesignDayPage(*own);
    // The operator |= evaluates its right side even when changed is already true. With || in its
    // place, a new amplitude would be lost whenever an earlier value had also changed.
    changed |= TakeChanged(constantGains, own->fixedGainsOn);
    changed |= TakeChanged(constantGain, own->fixedGains);
    changed |= TakeChanged(noSun, own->withoutSun);
    changed |= TakeChanged(meanTemperature, own->meanTemperature);
    changed |= TakeChanged(amplitude, own->amplitude);
    // The document is marked once, after every value is stored, and not at all when the page held
    // the same values.
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
