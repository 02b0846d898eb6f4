// pages/SummerSimPage.cpp: the design summer day's controls and own values, and the summer run's
// side of the exchange.
#include "pages/SummerSimPage.h"

#include "simulation/SummerSim.h"
#include "ui/DataExchange.h"

#include <array>

namespace {

using namespace DesignDayControl;

// The last number of an entry is the tab it stands on, counted from 0: this check box is on the
// first tab, the climate entries below, with 2, on the third.
constexpr auto kOwnDayControls = std::to_array<CControlTemplate>({
    {kNoPowerLimit,
     ControlKind::CheckBox,
     "Simuler uten effektbegrensninger (finn dimensjonerende effekt)",
     kGroup,
     {},
     0},
});

// kGroup on the first button opens the radio group and its absence on the second keeps both in it.
// DDX_Radio starts from the same first button.
constexpr auto kOwnClimateControls = std::to_array<CControlTemplate>({
    {CSummerSimPage::kDesignSet, ControlKind::RadioButton, "Bruk n50 temperaturdata ", kGroup, {}, 2},
    {CSummerSimPage::kN20, ControlKind::RadioButton, "Bruk n20 temperaturdata ", 0, {}, 2},
});

constexpr auto kOwnTemperatureControls = std::to_array<CControlTemplate>({
    {2157, ControlKind::Static, "Maksimaltemperatur [°C]:", 0, {}, 2},
    {CSummerSimPage::kMaxTemperature, ControlKind::Edit, "", 0, {}, 2},
    {2159, ControlKind::Static, "Minimumstemperatur [°C]:", 0, {}, 2},
    {CSummerSimPage::kMinTemperature, ControlKind::Edit, "", 0, {}, 2},
    {2160, ControlKind::Static, "Vanndampinnhold luft [g/kg]:", 0, {}, 2},
    {CSummerSimPage::kWaterContent, ControlKind::Edit, "", 0, {}, 2},
});

// Own tables stand between the shared ones because a dialog takes its keyboard order, and the
// extent of a radio group, from the order of its controls.
constexpr auto kControls = JoinControls(
    kNavigationControls, SimPageHead(), DesignDayStartControls(), kOwnDayControls, DesignDayDateControls(),
    DesignDayComfortControls(), DesignDaySourceControls("Bruk dimensjonerende klimadata fra valgt klimasted"),
    kOwnClimateControls, DesignDayClimateControls(), kOwnTemperatureControls, SimPageGroups(kDesignDayTabs),
    SimPageFoot());

constexpr CDialogTemplate kTemplate{
    458, "Dimensjonerende sommerforhold", {345, 334}, kControls, kDialogChild};

constexpr std::array<std::string_view, 10> kResultTexts{
    "Dimensjonerende verdier alle soner (tabell, summert effektbehov, maks. temperatur og CO2)",
    "Sammendrag av nøkkelverdier for hver enkelt sone (tabell)",
    "Temperaturforløp dim. døgn (graf, utetemperatur, lufttemperatur og operativ temperatur)",
    "Varmetilskudd/kjøling (graf)",
    "CO2 konsentrasjon (graf PPM)",
    "Relativ luftfuktighet inneluft (graf)",
    "Tilluftsmengder (graf, ventilasjon og infiltrasjon)",
    "PPD-indeks (graf med % misfornøyde pga. temperatur og CO2)",
    "Inndatakvittering for sentrale inndataverdier (2 tabeller)",
    "Komplett inndatakvittering (en tabell pr inndataelement)",
};

// The three climate edits together with their labels, so that a label can follow its edit.
constexpr std::array<int, 6> kTypedClimateControls{CSummerSimPage::kWaterContent,
                                                   CSummerSimPage::kMinTemperature,
                                                   CSummerSimPage::kMaxTemperature,
                                                   2160,
                                                   2159,
                                                   2157};

} // namespace

CSummerSimPage::CSummerSimPage(CUiContext& ui, IInputView& view)
    : CDesignDaySimPage(ui, kTemplate, view, "summer_sim",
                        {0, kResultTexts, kTypedClimateControls, kWaterContent}) {
    for (int id : {kDesignSet, kN20}) {
        On(id, Notification::Clicked, &CSummerSimPage::OnCtrlChanged);
    }
    // Water content is missing from this loop: its id reaches the base class through the braces
    // above.
    for (int id : {kMaxTemperature, kMinTemperature}) {
        On(id, Notification::EditChange, &CSummerSimPage::OnCtrlChanged);
    }
}

void CSummerSimPage::ExchangeOwnChoices(CDataExchange& dx) {
    // designSet is the chosen button's position in the group: 0 for n50, 1 for n20.
    DDX_Radio(dx, kDesignSet, designSet);
}

// Both fields belong to the leading batch, so the other request gets an empty list and neither is
// handed out twice. The entries point at this page's members.
std::vector<CDesignDaySimPage::CNumberField> CSummerSimPage::OwnFields(bool leading) {
    if (!leading) {
        return {};
    }
    return {{kMinTemperature, &minTemperature, -80.0f, 80.0f, 1, "Minimum utetemperatur"},
            {kMaxTemperature, &maxTemperature, -80.0f, 80.0f, 1, "Maksimum utetemperatur"}};
}

// The location's data sets can be chosen unless climateSource is 1. The radios are greyed then,
// but designSet keeps its value.
void CSummerSimPage::UpdateOwnControls() {
    for (int id : {kDesignSet, kN20}) {
        GetDlgItem(id)->EnableWindow(climateSource != 1);
    }
}

void CSummerSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CSummerSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillDesignDayPage(*own);
    own->designSet = designSet;
    own->minTemperature = lowestTemperature;
    own->maxTemperature = highestTemperature;
    // Must come after the members are set, as it writes them to the controls.
    page.SafeUpdateData(false);
}

int CSummerSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    // When no page comes back, answer is the result to return: the 1 set above unless PageToTake
    // changed it.
    auto* own = PageToTake<CSummerSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromDesignDayPage(*own);
    // Uses |= and not ||, which would skip the call once a change was found: if the shared part
    // had changed, the new designSet would never be taken.
    changed |= TakeChanged(designSet, own->designSet);
    changed |= TakeChanged(lowestTemperature, own->minTemperature);
    changed |= TakeChanged(highestTemperature, own->maxTemperature);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
