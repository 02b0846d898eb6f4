// pages/YearSimPage.cpp: the year run's tabs, result and hourly-value lists and text file, and the
// year run's side of the exchange.
#include "pages/YearSimPage.h"

#include "simulation/YearSimulation.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"

#include <array>

namespace {

using namespace SimPageControl;

// The save exchange holds the typed path to this length through DDV_MaxChars.
constexpr int kMaxPathChars = 255;

// The last number of an entry is its tab: 0 puts the text-file controls on the first page, under
// "Simuleringsdata".
constexpr auto kOwnControls = std::to_array<CControlTemplate>({
    {CYearSimPage::kHourlyFile,
     ControlKind::CheckBox,
     "Lagre resultater i en tekstfil (timebaserte verdier)",
     0,
     {},
     0},
    {CYearSimPage::kHourlyPathLabel, ControlKind::Static, "Sti til tekstfil:", 0, {}, 0},
    {CYearSimPage::kHourlyPath, ControlKind::Edit, "", 0, {}, 0},
    {CYearSimPage::kSetHourlyPath, ControlKind::PushButton, "Sett sti...", 0, {}, 0},
    {CYearSimPage::kHourlyValuesLabel,
     ControlKind::Static,
     "Verdier som skal være med i tekstfilen:",
     0,
     {},
     0},
    {CYearSimPage::kHourlyValues, ControlKind::CheckListBox, "", 0, {}, 0},
});

// The group numbers are positions in kTabTitles: results on 1, documentation on 2, errors on 3 and
// the comment on 4. The errors number must also agree with kErrorTab in the header, which
// ShowErrors uses to bring that tab forward.
constexpr auto kControls =
    JoinControls(kNavigationControls, SimPageHead(), kOwnControls,
                 SimPageGroups({.results = 1, .errors = 3, .comment = 4, .documentation = 2}), SimPageFoot());

constexpr CDialogTemplate kTemplate{463, "Årssimulering", {345, 334}, kControls, kDialogChild};

constexpr std::array<std::string_view, 5> kTabTitles{"Simuleringsdata", "Resultater",
                                                     "Dokumentasjon av inndataverdier", "Feil", "Kommentar"};

// A text is paired with its tick by position in resultFlags, so inserting or reordering lines here
// changes what stored flags mean.
constexpr std::array<std::string_view, 17> kResultTexts{
    "Energibudsjett (netto eneribehov, tabell)",
    "Levert energi (tabell)",
    "CO2-utslipp fordelt på energikilder (tabell)",
    "Kostnad kjøpt energi (tabell)",
    "Varmetapsbudsjett (varmetapstall, kakediagram)",
    "Energibudsjett (kakediagram)",
    "Levert energi (kakediagram)",
    "Månedlig energibudsjett (søylediagram)",
    "Månedlig varmebalanse (søylediagram)",
    "Månedlige temperaturdata (tabell)",
    "Årlig temperaturvarighet (graf, lufttemperatur, operativ temperatur og utetemperatur)",
    "Varighetskurver for oppvarmings- og kjøleeffekt (graf)",
    "Effekt/dekningsgrad oppvarming (tabell)",
    "Varighetskurve for luftmengde i driftstiden for VAV-anlegg",
    "Dekning energibudsjett (tabell)",
    "Inndatakvittering for sentrale inndataverdier (2 tabeller)",
    "Komplett inndatakvittering (en tabell pr inndataelement)",
};

constexpr std::array<std::string_view, 14> kHourlyTexts{
    "Utetemperatur",
    "Romlufttemperatur",
    "Operativ temperatur",
    "Tilluftstemperatur",
    "Effekt romoppvarming",
    "Effekt romkjøling (lokal kjøling)",
    "Effekt ventilasjonsvarme (varmebatterier)",
    "Effekt ventilasjonskjøling (kjølebatterier)",
    "Varmetilskudd sol",
    "Luftmengde ventilasjon (avtrekk)",
    "Effekt belysning",
    "Effekt utstyr",
    "Effekt vifter",
    "Energiproduksjon solcellepaneler/effektbehov el.",
};

} // namespace

CYearSimPage::CYearSimPage(CUiContext& ui, IInputView& view)
    : CSimPropertyPage(ui, kTemplate, view, "year_sim") {
    On(kHourlyFile, Notification::Clicked, &CYearSimPage::OnHourlyFileClicked);
    On(kSetHourlyPath, Notification::Clicked, &CYearSimPage::OnSetHourlyPath);
    On(kHourlyPath, Notification::EditChange, &CYearSimPage::OnCtrlChanged);
    On(kHourlyValues, Notification::CheckChange, &CYearSimPage::OnCtrlChanged);
}

// Both directions share the upper half. The list boxes must be attached before they are filled,
// and saving stops early because the ticks are collected by Apply instead.
void CYearSimPage::DoDataExchange(CDataExchange& dx) {
    CSimPropertyPage::DoDataExchange(dx);
    DDX_Check(dx, kHourlyFile, hourlyFile);
    DDX_Text(dx, kHourlyPath, hourlyPath);
    DDV_MaxChars(dx, hourlyPath, kMaxPathChars);
    DDX_Control(dx, kHourlyValues, hourlyValues);
    if (dx.saveAndValidate) {
        return;
    }
    InsertTabs(kTabTitles);
    FillCheckList(*resultList, kResultTexts, resultFlags);
    FillCheckList(*hourlyValues, kHourlyTexts, hourlyFlags);
    RefreshControls();
}

void CYearSimPage::UpdateControls() {
    for (int id : {kHourlyPathLabel, kHourlyPath, kSetHourlyPath, kHourlyValuesLabel, kHourlyValues}) {
        GetDlgItem(id)->EnableWindow(hourlyFile != 0);
    }
}

// The lists are null until the first exchange has attached them, and ticks are left alone while
// the run is registered. Changed ticks are reported before the base class applies the page, so
// that they count as a change there.
int CYearSimPage::Apply() {
    if (resultList != nullptr && hourlyValues != nullptr && !IsRunRegistered()) {
        // Both lists are read into their own variables first; joined directly with ||, a change in
        // the first would skip reading the second.
        const bool results = TakeChecks(*resultList, resultFlags);
        const bool hourly = TakeChecks(*hourlyValues, hourlyFlags);
        if (results || hourly) {
            OnCtrlChanged();
        }
    }
    return CSimPropertyPage::Apply();
}

void CYearSimPage::OnHourlyFileClicked() {
    // The member is flipped instead of read from the box, so the two must start out equal: 0
    // becomes 1, and a nonzero value becomes 0.
    hourlyFile = hourlyFile != 0 ? 0 : 1;
    OnCtrlChanged();
    RefreshControls();
}

// The edit's change notification marks the page modified.
void CYearSimPage::OnSetHourlyPath() {
    if (ChooseSavePath(hourlyPath, "TXT", "Tekstfiler|*.txt|Alle filer|*.*||")) {
        GetDlgItem(kHourlyPath)->SetWindowText(hourlyPath);
    }
}

void CYearSimulation::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CYearSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillSimPage(*own);
    own->hourlyFile = hourlyExport;
    own->hourlyPath = hourlyTextPath;
    own->hourlyFlags = hourlyFlags;
    // This comes last, since the load exchange builds the lists and enables the controls from the
    // members set above.
    page.SafeUpdateData(false);
}

int CYearSimulation::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    auto* own = PageToTake<CYearSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromSimPage(*own);
    // The flag is stored as 0 or 1, so another nonzero value doesn't count as a change against a
    // stored 1. With |= each field is taken even after an earlier one has changed.
    changed |= TakeChanged(hourlyExport, own->hourlyFile != 0 ? 1 : 0);
    changed |= TakeChanged(hourlyTextPath, own->hourlyPath);
    // Flags of another length can't be matched by position to the run's own, so the run keeps what
    // it has.
    if (own->hourlyFlags.size() == hourlyFlags.size()) {
        changed |= TakeChanged(hourlyFlags, own->hourlyFlags);
    }
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
