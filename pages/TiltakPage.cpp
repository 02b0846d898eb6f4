// pages/TiltakPage.cpp: the measure page's controls, its list of elements to change and the
// measure's side of the exchange.
#include "pages/TiltakPage.h"

#include "evaluation/Tiltak.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "shell/Artwork.h"
#include "ui/ListCtrl.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kNameGroup = 3801;
constexpr int kColumnWidth = 500; // [px]

// In the order the page checks them when it is left.
constexpr CPageFloatField<CTiltakPage> kFields[] = {
    {CTiltakPage::kInvestment, &CTiltakPage::investment, 0, 0, 100000000, 10000, 0, 100000000,
     "investeringskostnad"},
    {CTiltakPage::kMaintenance, &CTiltakPage::maintenance, 0, -100000, 1000000, 0, -100000, 1000000,
     "vedlikholdsutgifter"},
    {CTiltakPage::kLifespan, &CTiltakPage::lifespan, 1, 0.1f, 100, 15, 0.1f, 100, "økonomisk levetid"},
};

constexpr int kElementsTab[] = {CTiltakPage::kElements};
// The labels are listed with their edits so that both are shown and hidden together when the tab
// changes.
constexpr int kCostsTab[] = {2599, CTiltakPage::kInvestment, 2601, CTiltakPage::kMaintenance,
                             2603, CTiltakPage::kLifespan};
constexpr int kCommentTab[] = {PageControl::kComment};
// A tab's position here is the tab number the entries of kControls carry: 0 for the list, 1 for
// the costs, 2 for the comment. Moving a tab means changing both tables.
constexpr CPageTab kPageTabs[] = {
    {"Berørte elementer", kElementsTab}, {"Økonomiske data", kCostsTab}, {"Kommentar", kCommentTab}};

constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, "Navn"},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {CTiltakPage::kTabs, ControlKind::TabControl, ""},
    {CTiltakPage::kElements, ControlKind::ListView, "", kSingleSel | kShowSelAlways, {}, 0},
    {2599, ControlKind::Static, "Investeringskostnad [Kr]:", 0, {}, 1},
    {CTiltakPage::kInvestment, ControlKind::Edit, "", 0, {}, 1},
    {2601, ControlKind::Static, "Endring årlig vedlikeholdskostnad [Kr]:", 0, {}, 1},
    {CTiltakPage::kMaintenance, ControlKind::Edit, "", 0, {}, 1},
    {2603, ControlKind::Static, "Økonomisk levetid [år]:", 0, {}, 1},
    {CTiltakPage::kLifespan, ControlKind::Edit, "", 0, {}, 1},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 2},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
});

constexpr CDialogTemplate kTemplate{1177, "Tiltak", {345, 300}, kControls, kDialogChild};

// Accepts null and gives an empty name, so RowText can build a row for an element whose parent is
// not set.
std::string NameOf(const CInputPage* element) {
    return element != nullptr ? element->GetNameText() : std::string();
}

} // namespace

CTiltakPage::CTiltakPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "tiltak.html", kTabs, kPageTabs) {
    On(kTabs, Notification::SelChange, &CTiltakPage::OnTab);
    On(kElements, Notification::ItemChanged, &CTiltakPage::OnRowChanged);
    for (const CPageFloatField<CTiltakPage>& field : kFields) {
        On(field.id, Notification::EditChange, &CTiltakPage::OnCtrlChanged);
    }
}

// Defined here because the header only declares CImageList, and the unique_ptr needs the complete
// type to delete it.
CTiltakPage::~CTiltakPage() = default;

// The text is more than display: OnRowChanged hands it to the measure with a newly ticked element,
// so a change of format also changes what the measure is given.
std::string CTiltakPage::RowText(const CInputPage& element) {
    const CInputPage* parent = element.GetParent();
    switch (element.GetType()) {
    case ElementType::Zone:
    case ElementType::Energy:
    case ElementType::SolarPanel:
        return element.GetNameText();
    case ElementType::Window:
    case ElementType::Door:
        // The zone is the parent's parent and comes first: window "V1" in wall "Sør" of zone
        // "Stue" reads "V1 (Stue, Sør)".
        return element.GetNameText() + " (" + NameOf(parent != nullptr ? parent->GetParent() : nullptr) + ", " +
               NameOf(parent) + ")";
    default:
        return element.GetNameText() + " (" + NameOf(parent) + ")";
    }
}

void CTiltakPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    // Sets the elements pointer, so it must run before SetUpList and FillList, which use it
    // unchecked.
    DDX_Control(dx, kElements, elements);
    // Leaving the page reads only the costs here. The ticks need no reading, as OnRowChanged has
    // already carried them over to the measure.
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    SetUpList();
    FillList();
    ShowTabControls();
}

bool CTiltakPage::IsUsableWhileBlocked(const CWnd& control) const {
    return CElementPage::IsUsableWhileBlocked(control) || control.GetDlgCtrlID() == kElements;
}

// Runs at every fill but works once; without the flag each refill would insert another column. The
// column and check boxes must exist before FillList adds and ticks rows.
void CTiltakPage::SetUpList() {
    if (listSetUp != 0) {
        return;
    }
    elements->InsertColumn(0, "Kryss av elementer som berøres av tiltaket", ColumnAlign::Left, kColumnWidth);
    images = std::make_unique<CImageList>(MakeElementImages());
    // The list gets a plain pointer; the page's images member keeps the pictures alive.
    elements->SetImageList(images.get());
    elements->SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    listSetUp = 1;
}

// Runs inside the exchange, which hears no notification: the ticks set here add no copy.
void CTiltakPage::FillList() {
    // Cleared before the checks below, so a page without a measure or project shows an empty list
    // and not the rows of an earlier fill.
    elements->DeleteAllItems();
    const CTiltak* measure = Measure();
    const CProject* project = Project();
    if (measure == nullptr || project == nullptr) {
        return;
    }
    std::vector<CInputPage*> targets;
    project->CollectMeasureTargets(targets);
    for (CInputPage* target : targets) {
        // The element's type serves as its picture number, so the pictures must be in the order of
        // ElementType.
        const int row = elements->InsertItem(elements->GetItemCount(), RowText(*target), target->GetType());
        elements->SetItemDataPtr(row, target);
        elements->SetCheck(row, measure->FindAffectedObject(*target) != nullptr);
    }
}

void CTiltakPage::OnTab() {
    if (TakeSelectedTab()) {
        ShowTabControls();
    }
}

// A refused tick is set back from code, which notifies again; the tick then agrees with the
// copies and nothing more happens.
void CTiltakPage::OnRowChanged(CNotify& notify) {
    OnCtrlChanged();
    CTiltak* measure = Measure();
    // A list view keeps its check box in the state image bits. A change that leaves them alone,
    // such as a selection, yields no target and ends below.
    CInputPage* target = (notify.changedState & LVIS_STATEIMAGEMASK) != 0 ? TargetOf(notify.item) : nullptr;
    if (measure == nullptr || target == nullptr) {
        return;
    }
    const bool ticked = elements->GetCheck(notify.item);
    // Tick and copy already agree, so there is nothing to do. This also ends the nested call made
    // when SetCheck below sets a tick back.
    if (ticked == (measure->FindAffectedObject(*target) != nullptr)) {
        return;
    }
    if (IsEditingBlockedFor(measure)) {
        Ui().ShowMessage(MeasureMessage::kChangedDuringRun.text);
        elements->SetCheck(notify.item, !ticked);
        return;
    }
    if (!ticked) {
        measure->RemoveAffectedObject(*target);
    } else if (measure->AddAffectedObject(*target, elements->GetItemText(notify.item, 0)) == nullptr) {
        // The measure made no copy, so the tick is taken away again; otherwise the list would
        // claim a change the measure does not hold.
        elements->SetCheck(notify.item, false);
    }
}

// Null when the page has no element or one of another type; callers must check.
CTiltak* CTiltakPage::Measure() const {
    return dynamic_cast<CTiltak*>(GetElement());
}

CProject* CTiltakPage::Project() const {
    const CInputPage* element = GetElement();
    IElementDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    return document != nullptr ? dynamic_cast<CProject*>(document->GetProject()) : nullptr;
}

// The rows were made at the last fill; an element deleted since must not be reached through one.
CInputPage* CTiltakPage::TargetOf(int row) const {
    const CProject* project = Project();
    if (project == nullptr || row < 0 || row >= elements->GetItemCount()) {
        return nullptr;
    }
    // The stored pointer may be stale, so it is only compared with the current targets and not
    // followed until it is found among them. The cast from void* is valid because FillList stores
    // a CInputPage*.
    auto* element = static_cast<CInputPage*>(elements->GetItemDataPtr(row));
    std::vector<CInputPage*> targets;
    project->CollectMeasureTargets(targets);
    return std::ranges::find(targets, element) != targets.end() ? element : nullptr;
}

void CTiltak::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CTiltakPage*>(&page);
    if (own == nullptr) {
        return;
    }
    own->name = GetNameText();
    own->comment = GetComment();
    own->investment = investment;
    own->maintenance = maintenance;
    own->lifespan = lifespan;
    // Starts the exchange that writes the costs and rebuilds the list, so the members above must
    // be set first.
    page.SafeUpdateData(false);
}

// While a run is registered the page gives nothing back: the run reads the costs at the end of
// every measure's year and again for its report.
int CTiltak::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CTiltakPage*>(&page);
    // Having nothing to take is no failure, hence 1; 0 is kept for values the page could not
    // accept.
    if (own == nullptr || IsEditingBlockedFor(this)) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    // Compared after the exchange, so that leaving an untouched page does not mark the document as
    // modified. Ticks are not part of this comparison.
    const bool changed = own->name != GetNameText() || own->comment != GetComment() ||
                         own->investment != investment || own->maintenance != maintenance ||
                         own->lifespan != lifespan;
    if (!changed) {
        return 1;
    }
    SetName(own->name);
    SetComment(own->comment);
    SetCosts(own->investment, own->maintenance, own->lifespan);
    MarkDocumentModified();
    return 1;
}
