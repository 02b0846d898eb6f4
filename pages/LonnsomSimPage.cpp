// pages/LonnsomSimPage.cpp: the profitability page's tabs, rates, measure lists and result ticks,
// and the run's side of the exchange.
#include "pages/LonnsomSimPage.h"

#include "evaluation/Tiltak.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <vector>

namespace {

using namespace SimPageControl;
using Page = CLonnsomSimPage;

// Builds the profitability page from control tables and carries its values to and from the run.
// FillPage copies the run's flags, rate mode and rates into the page and then shows them;
// TakeFromPage brings them back and marks the document modified when something differs. The
// measures take a shorter way: accepting or returning one writes its status straight into the
// measure and moves its list entry. The entries hold plain pointers, so each selection is looked
// up in the project before the measure is used.
constexpr std::string_view kOverlapText =
    "Dette tiltaket kan ikke kombineres med de andre aksepterte tiltakene (de overlapper hverandre)";

constexpr auto kMeasureControls = std::to_array<CControlTemplate>({
    {2610, ControlKind::Static, "Tiltak under vurdering", 0, {}, Page::kMeasuresTab},
    {Page::kEvaluated, ControlKind::ListBox, "", 0, {}, Page::kMeasuresTab},
    {2615,
     ControlKind::Static,
     "For tiltak under vurdering vises lønnsomheten enkeltvis med den forutsetningen at eventuelle "
     "aksepterte tiltak er gjennomført.",
     0,
     {},
     Page::kMeasuresTab},
    {Page::kAccept, ControlKind::PushButton, ">>", 0, {}, Page::kMeasuresTab},
    {Page::kReturn, ControlKind::PushButton, "<<", 0, {}, Page::kMeasuresTab},
    {2612, ControlKind::Static, "Aksepterte tiltak", 0, {}, Page::kMeasuresTab},
    {Page::kAccepted, ControlKind::ListBox, "", 0, {}, Page::kMeasuresTab},
    {2616,
     ControlKind::Static,
     "Lønnsomheten for aksepterte tiltak vises samlet (som en tiltakspakke). Aksepterte tiltak regnes med "
     "i andre simuleringer og evalueringer.",
     0,
     {},
     Page::kMeasuresTab},
});

// kGroup on the first radio button opens the group and kGroup on label 2603 ends it, so the two
// buttons exclude each other and DDX_Radio sees them as 0 and 1.
constexpr auto kRateControls = std::to_array<CControlTemplate>({
    {Page::kGivenRate, ControlKind::RadioButton, "Gitt kalkulasjonsrente [%]:", kGroup, {}, 1},
    {Page::kDiscount, ControlKind::Edit, "", 0, {}, 1},
    {Page::kComputedRate, ControlKind::RadioButton, "Beregning av kalkulasjonsrente", 0, {}, 1},
    {2603, ControlKind::Static, "Andel egenkapital av investeringskostnad [%]:", kGroup, {}, 1},
    {1766, ControlKind::Edit, "", 0, {}, 1},
    {2604, ControlKind::Static, "Innskuddsrente/avkastning egenkapital [%]:", 0, {}, 1},
    {1768, ControlKind::Edit, "", 0, {}, 1},
    {2605, ControlKind::Static, "Effektiv lånerente [%]:", 0, {}, 1},
    {1769, ControlKind::Edit, "", 0, {}, 1},
    {2606, ControlKind::Static, "Skattefradrag renter [%]:", 0, {}, 1},
    {1770, ControlKind::Edit, "", 0, {}, 1},
    {2607, ControlKind::Static, "Generell prisstigning (inflasjon) [%]:", 0, {}, 1},
    {1771, ControlKind::Edit, "", 0, {}, 1},
    {2608, ControlKind::Static, "Prisstigning kjøpt energi [%]:", 0, {}, 1},
    {1772, ControlKind::Edit, "", 0, {}, 1},
});

constexpr auto kControls = JoinControls(kNavigationControls, SimPageHead(), kMeasureControls, kRateControls,
                                        SimPageGroups({.results = 2, .errors = 4, .comment = 5, .documentation = 3}),
                                        SimPageFoot());

constexpr CDialogTemplate kTemplate{1180, "Lønnsomhet tiltak", {345, 334}, kControls, kDialogChild};

// A title's position is the tab number the controls carry: 0 measures, 1 rates, 2 results, 3
// documentation, 4 errors, 5 comment. A new order here needs the same change in the SimPageGroups
// call, in the rate controls and in kErrorTab.
constexpr std::array<std::string_view, 6> kTabTitles{"Tiltak", "Kalkulasjonsrente", "Resultater",
                                                     "Dok.",   "Feil",              "Kommentar"};

// The position of a text is the index of its flag in resultFlags, so the two must keep the same
// order.
constexpr std::array<std::string_view, CLonnsomSim::kShownFlagCount> kResultTexts{
    "Tabell med økonomiske verdier (nåverdi, internrente, inntjeningstid)",
    "Tabell med årlige besparelser",
    "Sammendrag av inndata for tiltak (tabell)",
    "Komplett inndatakvittering (en tabell pr inndataelement)",
};

// The project's measures anywhere in its tree, in tree order.
std::vector<CInputPage*> MeasuresOf(const CInputPage* run) {
    // Without a run, a document or a project the list stays empty, so callers can loop over it or
    // search it without a test of their own.
    std::vector<CInputPage*> measures;
    IElementDocument* document = run != nullptr ? run->GetDocument() : nullptr;
    if (CInputPage* project = document != nullptr ? document->GetProject() : nullptr) {
        project->CollectByType(ElementType::Measure, measures);
    }
    return measures;
}

} // namespace

CLonnsomSimPage::CLonnsomSimPage(CUiContext& ui, IInputView& view)
    : CSimPropertyPage(ui, kTemplate, view, "lonnsom_sim.html") {
    OnNotification(kGivenRate, kGivenRate, Notification::Clicked, [this](CNotify&) { OnRateMode(0); });
    OnNotification(kComputedRate, kComputedRate, Notification::Clicked, [this](CNotify&) { OnRateMode(1); });
    On(kDiscount, Notification::EditChange, &CLonnsomSimPage::OnCtrlChanged);
    for (int id : kComputedRateEdits) {
        On(id, Notification::EditChange, &CLonnsomSimPage::OnCtrlChanged);
    }
    On(kAccept, Notification::Clicked, &CLonnsomSimPage::OnAccept);
    // A double click in a list takes the same handler as the button beside it, so the refusals
    // during a run and for overlapping measures hold for both.
    On(kEvaluated, Notification::DoubleClick, &CLonnsomSimPage::OnAccept);
    On(kReturn, Notification::Clicked, &CLonnsomSimPage::OnReturn);
    On(kAccepted, Notification::DoubleClick, &CLonnsomSimPage::OnReturn);
}

// One table serves both directions of the exchange, ValidateNumbers and WriteNumbers, so an edit
// added here takes part in both. The rows point into this page's `rates`.
std::array<CSimPropertyPage::CNumberField, 7> CLonnsomSimPage::Fields() {
    // The energy price increase is named as the general one.
    return {{
        {kDiscount, &rates.discount, 0.0f, 20.0f, 2, "kalkulasjonsrente"},
        {1766, &rates.equityShare, 0.0f, 100.0f, 1, "andel egenkapital"},
        {1768, &rates.equityInterest, 0.0f, 20.0f, 2, "innskuddsrente egenkapital"},
        {1769, &rates.loanInterest, 0.0f, 20.0f, 2, "effektiv rente lån"},
        {1770, &rates.taxDeduction, 0.0f, 100.0f, 1, "skattefradrag renter"},
        {1771, &rates.inflation, 0.0f, 20.0f, 2, "prisstigning (inflasjon)"},
        {1772, &rates.energyInflation, 0.0f, 20.0f, 2, "prisstigning (inflasjon)"},
    }};
}

void CLonnsomSimPage::DoDataExchange(CDataExchange& dx) {
    CSimPropertyPage::DoDataExchange(dx);
    DDX_Radio(dx, kGivenRate, rateMode);
    // The list pointers must be bound before FillMeasureLists, which uses them without a null
    // test.
    DDX_Control(dx, kEvaluated, evaluatedList);
    DDX_Control(dx, kAccepted, acceptedList);
    // On the way in only the rate mode and the numbers are read here: the ticks wait for Apply,
    // and a measure already got its status when it was moved.
    if (dx.saveAndValidate) {
        ValidateNumbers(dx, Fields());
        return;
    }
    WriteNumbers(Fields());
    InsertTabs(kTabTitles);
    FillCheckList(*resultList, kResultTexts, resultFlags);
    FillMeasureLists();
    RefreshControls();
}

void CLonnsomSimPage::FillMeasureLists() {
    evaluatedList->ResetContent();
    acceptedList->ResetContent();
    for (CInputPage* element : MeasuresOf(GetElement())) {
        auto* measure = dynamic_cast<CTiltak*>(element);
        if (measure == nullptr) {
            continue;
        }
        // Any status other than kAccepted places the measure under evaluation, so no measure is
        // left out of both lists.
        CListBox& list = measure->GetStatus() == CTiltak::kAccepted ? *acceptedList : *evaluatedList;
        // The entry stores the CTiltak pointer, since SelectedMeasure casts it straight back to
        // that type. The pointer tells measures apart even when two have the same name.
        list.SetItemDataPtr(list.AddString(measure->GetNameText()), measure);
    }
}

void CLonnsomSimPage::UpdateControls() {
    GetDlgItem(kDiscount)->EnableWindow(rateMode == 0);
    // The two arrays are parallel, so an edit and its label are greyed together: index 2 pairs
    // edit 1769 with label 2605.
    for (std::size_t i = 0; i < kComputedRateEdits.size(); ++i) {
        GetDlgItem(kComputedRateEdits[i])->EnableWindow(rateMode == 1);
        GetDlgItem(kComputedRateLabels[i])->EnableWindow(rateMode == 1);
    }
}

int CLonnsomSimPage::Apply() {
    // TakeChecks stands last because it writes resultFlags: with no list yet, or while a run is
    // registered, it is not reached and the page's flags stay as they are. A difference is
    // reported before the base's Apply runs.
    if (resultList != nullptr && !IsRunRegistered() && TakeChecks(*resultList, resultFlags)) {
        OnCtrlChanged();
    }
    return CSimPropertyPage::Apply();
}

void CLonnsomSimPage::OnRateMode(int mode) {
    // UpdateControls greys the edits by rateMode, so the mode is set before the controls are
    // refreshed.
    rateMode = mode;
    OnCtrlChanged();
    RefreshControls();
}

void CLonnsomSimPage::OnAccept() {
    CTiltak* measure = SelectedMeasure(*evaluatedList);
    // The selection is tested first, so a click with nothing selected shows no message even during
    // a run.
    if (measure == nullptr || RefusedDuringRun()) {
        return;
    }
    // This must be settled before the move, because MoveSelected sets the accepted status without
    // a test of its own.
    if (measure->SharesObjectWithAcceptedMeasure()) {
        Ui().ShowMessage(kOverlapText);
        return;
    }
    MoveSelected(*evaluatedList, *acceptedList, CTiltak::kAccepted);
}

void CLonnsomSimPage::OnReturn() {
    // No overlap test is needed on the way back, as a measure leaving the accepted ones cannot add
    // an overlap among them.
    if (SelectedMeasure(*acceptedList) == nullptr || RefusedDuringRun()) {
        return;
    }
    MoveSelected(*acceptedList, *evaluatedList, CTiltak::kEvaluated);
}

bool CLonnsomSimPage::RefusedDuringRun() {
    if (!IsRunRegistered()) {
        return false;
    }
    Ui().ShowMessage(MeasureMessage::kChangedDuringRun.text);
    return true;
}

// The lists were made at the last fill; a measure deleted since must not be reached through one.
CTiltak* CLonnsomSimPage::SelectedMeasure(const CListBox& list) const {
    const int selected = list.GetCurSel();
    if (selected < 0) {
        return nullptr;
    }
    auto* measure = static_cast<CTiltak*>(list.GetItemDataPtr(selected));
    // The stored pointer is only compared with the measures the project holds now, and not
    // followed before a match. A deleted measure gives null, on which OnAccept and OnReturn do
    // nothing.
    const std::vector<CInputPage*> measures = MeasuresOf(GetElement());
    return std::ranges::find(measures, measure) != measures.end() ? measure : nullptr;
}

// The caller must have checked that SelectedMeasure gives a measure for `from`, since the pointer
// is used here without a null test.
void CLonnsomSimPage::MoveSelected(CListBox& from, CListBox& to, int status) {
    // The measure is fetched while its entry still exists; after DeleteString the selection no
    // longer leads to it.
    CTiltak* measure = SelectedMeasure(from);
    from.DeleteString(from.GetCurSel());
    measure->SetStatus(status);
    to.SetItemDataPtr(to.AddString(measure->GetNameText()), measure);
    OnCtrlChanged();
    // The new status is already in the project and does not wait for Apply, so the document is
    // marked at once.
    measure->MarkDocumentModified();
}

void CLonnsomSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CLonnsomSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillSimPage(*own);
    // The page keeps at most kShownFlagCount flags, one for each text in kResultTexts; a run with
    // fewer gives the page only as many.
    own->resultFlags.resize(std::min<std::size_t>(resultFlags.size(), kShownFlagCount));
    own->rateMode = detailedRate;
    own->rates = rates;
    // The exchange comes last, as it shows the members set above.
    page.SafeUpdateData(false);
}

int CLonnsomSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    auto* own = PageToTake<CLonnsomSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromSimPage(*own);
    // Both sizes bound the loop, so flags of the run beyond those on the page keep their value.
    // The `|=` lets every TakeChanged call run, where `||` would stop copying after the first
    // difference.
    for (std::size_t i = 0; i < own->resultFlags.size() && i < resultFlags.size(); ++i) {
        changed |= TakeChanged(resultFlags[i], own->resultFlags[i]);
    }
    // The mode is stored as 0 or 1 only; anything but 0 on the page counts as computed.
    changed |= TakeChanged(detailedRate, own->rateMode != 0 ? 1 : 0);
    changed |= TakeChanged(rates, own->rates);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
