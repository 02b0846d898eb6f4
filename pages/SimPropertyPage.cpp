// pages/SimPropertyPage.cpp: the run pages' shared lists, result path, tabs and start, and what
// every run gives its page and takes back.
#include "pages/SimPropertyPage.h"

#include "app/InputCheckMode.h"
#include "app/InputErrorText.h"
#include "model/ElementDocument.h"
#include "model/Project.h"
#include "pages/InputDocDlg.h"
#include "pages/SimPageImages.h"
#include "platform/AppContext.h"
#include "simulation/KeyFigures.h"
#include "simulation/RunHost.h"
#include "simulation/SimPage.h"
#include "ui/DataExchange.h"
#include "ui/FileDialogs.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace SimPageControl;

// Carries what the run pages share: the error and documentation lists, the result path, the tabs
// and the start of a run. Filling the page rebuilds both lists from the current model; starting
// goes through validation, a new input check, Apply and TakeFromPage before the run gets its host.
// A registered run blocks editing, and the refresh and the documentation list respect that. The
// tab control follows currentTab, so code that switches tabs sets that member and then calls
// RefreshControls. CSimPage's two methods at the end copy the common values to the page's members
// and back.
constexpr int kMaxPathChars = 255;
constexpr unsigned kFocusedAndSelected = LVIS_FOCUSED | LVIS_SELECTED;
constexpr std::string_view kResultFilter = "Resultatfiler|*.tvo|Alle filer|*.*||";

// What a run page keeps usable while a run is registered besides what every page keeps: the
// lists that only lead elsewhere or document, and the start, which then tells that a run is going.
constexpr int kUsableDuringRun[] = {kErrors, kDocumentation, kStart};

} // namespace

CSimPropertyPage::CSimPropertyPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                                   std::string_view helpTopic)
    : CInputPropPage(ui, dialogTemplate, view, helpTopic) {
    On(kStart, Notification::Clicked, &CSimPropertyPage::OnStartSimulation);
    On(kSetPath, Notification::Clicked, &CSimPropertyPage::OnSetPath);
    On(kOutputPath, Notification::EditChange, &CSimPropertyPage::OnCtrlChanged);
    On(kResults, Notification::CheckChange, &CSimPropertyPage::OnCtrlChanged);
    On(kErrors, Notification::ItemChanged, &CSimPropertyPage::OnErrorItemChanged);
    On(kDocumentation, Notification::ItemChanged, &CSimPropertyPage::OnDocItemChanged);
    On(kTabs, Notification::SelChange, &CSimPropertyPage::OnTabChanged);
}

CSimPropertyPage::~CSimPropertyPage() = default;

void CSimPropertyPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    DDX_Control(dx, kErrors, errorList);
    DDX_Text(dx, kOutputPath, outputPath);
    DDV_MaxChars(dx, outputPath, kMaxPathChars);
    DDX_Control(dx, kTabs, tabs);
    // The result check list is optional, so it is fetched only when the page's template has it.
    if (GetDlgItem(kResults) != nullptr) {
        DDX_Control(dx, kResults, resultList);
    }
    DDX_Control(dx, kDocumentation, documentationList);
    if (dx.saveAndValidate) {
        return;
    }
    // Columns must exist before rows are given texts for columns 1 and 2, so each set-up precedes
    // its filling.
    SetUpDocumentationList();
    FillDocumentationList();
    SetUpErrorList();
    FillErrorList();
}

CSimPage* CSimPropertyPage::Run() const {
    return dynamic_cast<CSimPage*>(GetElement());
}

// Follows the chain from element to document to application context to host. A gap anywhere gives
// null, and so may the link itself, so callers must test the result.
IRunHost* RunHostOf(const CInputPage* element) {
    CAppContext* context = element != nullptr && element->GetDocument() != nullptr
                               ? element->GetDocument()->GetAppContext()
                               : nullptr;
    return context != nullptr ? context->State<CRunHostLink>().host : nullptr;
}

IRunHost* CSimPropertyPage::RunHost() const {
    return RunHostOf(GetElement());
}

bool CSimPropertyPage::IsRunRegistered() const {
    return IsEditingBlocked();
}

bool CSimPropertyPage::IsUsableWhileBlocked(const CWnd& control) const {
    return CInputPropPage::IsUsableWhileBlocked(control) ||
           std::ranges::find(kUsableDuringRun, control.GetDlgCtrlID()) != std::end(kUsableDuringRun);
}

void CSimPropertyPage::SetUpDocumentationList() {
    // Set-up is called at every fill; without this flag each fill would add three more columns.
    if (documentationListSetUp != 0) {
        return;
    }
    documentationList->InsertColumn(0, "Inndatastørrelse", ColumnAlign::Left, 240);
    documentationList->InsertColumn(1, "Verdi", ColumnAlign::Right, 50);
    documentationList->InsertColumn(2, "Dokumentasjon", ColumnAlign::Left, 240);
    // The page keeps the images and the list gets a bare pointer, so this object must live as long
    // as the list uses it.
    documentationImages = std::make_unique<CImageList>(MakeDocumentationImages());
    documentationList->SetImageList(documentationImages.get());
    documentationListSetUp = 1;
}

// The figures are recomputed from the current model, except while a run is registered: the run
// owns the block and its list of zones until it has written its report.
void CSimPropertyPage::FillDocumentationList() {
    CSimPage* run = Run();
    if (run != nullptr && !IsRunRegistered()) {
        run->ComputeProjectKeyFigures();
    }
    const CKeyFigureBlock* block = run != nullptr ? run->GetKeyFigureBlock() : nullptr;
    const auto* project =
        run != nullptr ? dynamic_cast<const CProject*>(run->GetDocument()->GetProject()) : nullptr;
    // A default block stands in when there is none, so the rows appear in every case.
    const CKeyFigureBlock shown = block != nullptr ? *block : CKeyFigureBlock{};
    documentationList->DeleteAllItems();
    for (std::size_t i = 0; i < KeyFigures::kShownFigureCount; ++i) {
        const int row = documentationList->InsertItem(static_cast<int>(i), KeyFigures::GetLabel(i), 0);
        documentationList->SetItemText(row, 1, KeyFigures::FormatFigure(shown.values, i));
        // The figure's index is also the index of its documentation text; OnDocItemChanged relies
        // on this when it uses the row number.
        documentationList->SetItemText(
            row, 2, project != nullptr ? project->GetDocumentationText(static_cast<int>(i)) : std::string());
    }
}

void CSimPropertyPage::SetUpErrorList() {
    if (errorListSetUp != 0) {
        return;
    }
    errorList->InsertColumn(0, "Type feil", ColumnAlign::Left, 70);
    errorList->InsertColumn(1, "Beskrivelse av feil", ColumnAlign::Left, 240);
    errorList->InsertColumn(2, "Element som forårsaker feilen", ColumnAlign::Left, 160);
    errorImages = std::make_unique<CImageList>(MakeErrorImages());
    errorList->SetImageList(errorImages.get());
    errorListSetUp = 1;
}

// Checks the input anew and rebuilds the rows. Returns true when at least one record is an error;
// warnings alone give false and so do not stop a start. Without a list, an element or a document
// the result is false as well.
bool CSimPropertyPage::FillErrorList() {
    if (errorList == nullptr) {
        return false;
    }
    errorList->DeleteAllItems();
    const CInputPage* element = GetElement();
    if (element == nullptr || element->GetDocument() == nullptr) {
        return false;
    }
    bool anyError = false;
    CErrorList& records = element->GetDocument()->CheckInput(GetInputCheckMode(element->GetType()));
    // Added before the rows are made, so the run's own findings are listed and counted with the
    // others.
    AddRunFindings(records);
    // Remembers which check the rows come from, as their record pointers are good only until the
    // next one.
    shownCheck = records.GetCheckCount();
    for (const auto& record : records) {
        // A nonzero value marks a warning, which gets image 1 and leaves anyError as it is.
        const bool warning = record->GetValue() != 0;
        anyError = anyError || !warning;
        const int row =
            errorList->InsertItem(errorList->GetItemCount(), GetInputErrorKind(*record), warning ? 1 : 0);
        errorList->SetItemDataPtr(row, record.get());
        errorList->SetItemText(row, 1, GetInputErrorText(*record));
        errorList->SetItemText(row, 2, GetInputErrorElement(*record));
    }
    return anyError;
}

// The document replaces its records at every check, and the page change below checks again:
// the row's record must be one of the last check's, the check the list shows, and its element is
// taken first.
void CSimPropertyPage::OnErrorItemChanged(CNotify& notify) {
    // Requires exactly focus and selection together, so a notification with only one of the two
    // states does nothing.
    if (notify.newState != kFocusedAndSelected || GetElement() == nullptr ||
        GetElement()->GetDocument() == nullptr) {
        return;
    }
    // This pointer may stem from an earlier check, so it is only compared by address and not
    // followed until known is true.
    const auto* record = static_cast<const CTERVAKError*>(errorList->GetItemDataPtr(notify.item));
    const CErrorList& current = GetElement()->GetDocument()->GetInputErrors();
    const bool known = current.GetCheckCount() == shownCheck &&
                       std::ranges::any_of(current, [record](const auto& held) { return held.get() == record; });
    CInputPage* target = known && record != nullptr ? record->GetElement() : nullptr;
    if (target != nullptr) {
        MoveTo(*target);
    }
}

// The texts go into every report: while a run is registered its report is still to be written.
void CSimPropertyPage::OnDocItemChanged(CNotify& notify) {
    if (notify.newState != kFocusedAndSelected || Run() == nullptr) {
        return;
    }
    if (IsRunRegistered()) {
        Ui().ShowMessage(kDocumentationDuringRunText);
        return;
    }
    auto* project = dynamic_cast<CProject*>(Run()->GetDocument()->GetProject());
    if (project == nullptr) {
        return;
    }
    const int row = notify.item;
    CInputDocDlg dialog(Ui(), &GetTopLevel());
    dialog.text = project->GetDocumentationText(row);
    dialog.description = documentationList->GetItemText(row, 0);
    dialog.value = documentationList->GetItemText(row, 1);
    // Anything but OK leaves the project and the row as they were.
    if (dialog.DoModal() != IDOK) {
        return;
    }
    project->SetDocumentationText(row, dialog.text);
    documentationList->SetItemText(row, 2, dialog.text);
    project->GetDocument()->SetModifiedFlag();
}

void CSimPropertyPage::OnStartSimulation() {
    StartRun();
}

// Each step depends on the one before: controls are validated first, then the input is checked,
// and only then are the values applied and the run started. The || skips the input check when
// validation has already failed.
void CSimPropertyPage::StartRun() {
    if (!SafeUpdateData(true) || BlockedByErrors()) {
        return;
    }
    Apply();
    TakeAndStart();
}

// Returns true when the start must stop. It also rebuilds the error list, so the user sees the
// result of this very check.
bool CSimPropertyPage::BlockedByErrors() {
    if (!FillErrorList()) {
        return false;
    }
    ShowErrors();
    return true;
}

// Without a run or a host it returns quietly and nothing is taken from the page.
void CSimPropertyPage::TakeAndStart() {
    CSimPage* run = Run();
    IRunHost* host = RunHost();
    if (run == nullptr || host == nullptr) {
        return;
    }
    // The run must hold the page's values before it starts.
    run->TakeFromPage(*this);
    run->Start(*host);
    // A start can change whether a run is registered, and with it which controls are usable.
    RefreshControls();
}

// Changes path and returns true only on OK. With a host, the dialog opens on the path resolved
// against the result folder; without one, on the path as it stands.
bool CSimPropertyPage::ChooseSavePath(std::string& path, std::string_view defaultExtension,
                                      std::string_view filter) {
    const IRunHost* host = RunHost();
    const std::string shown = host != nullptr ? ResolveResultPath(path, host->GetResultFolder()) : path;
    CFileDialog dialog(Ui(), false, defaultExtension, shown, OFN_OVERWRITEPROMPT, filter);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    return true;
}

// The edit's change notification marks the page modified.
void CSimPropertyPage::OnSetPath() {
    if (ChooseSavePath(outputPath, "TVO", kResultFilter)) {
        GetDlgItem(kOutputPath)->SetWindowText(outputPath);
    }
}

void CSimPropertyPage::OnTabChanged() {
    // Set before the refresh, which writes currentTab back into the tab control.
    currentTab = tabs->GetCurSel();
    RefreshControls();
    OnTabSwitched();
}

void CSimPropertyPage::ShowErrorsOnTab(int tab) {
    currentTab = tab;
    tabs->SetCurSel(tab);
    // The refresh precedes the message, so the page already shows the right tab when the text
    // appears.
    RefreshControls();
    Ui().ShowMessage(kFixErrorsText);
}

void CSimPropertyPage::RefreshControls() {
    // Before the first exchange there is no tab control, and nothing to refresh.
    if (tabs == nullptr) {
        return;
    }
    tabs->SetCurSel(currentTab);
    for (CWnd* control : GetChildren()) {
        // A negative index means the control belongs to no tab, so its visibility is left alone.
        if (const int tab = control->GetLayoutHint().tabIndex; tab >= 0) {
            control->ShowWindow(tab == currentTab && IsShownWithinTab(control->GetDlgCtrlID()));
        }
    }
    if (!IsRunRegistered()) {
        UpdateControls();
    }
    // Comes after UpdateControls, so that blocking has the last word over what that call enabled.
    UpdateReadOnly();
}

void CSimPropertyPage::InsertTabs(std::span<const std::string_view> titles) {
    if (tabsSetUp != 0) {
        return;
    }
    for (std::string_view title : titles) {
        tabs->InsertItem(tabs->GetItemCount(), title);
    }
    tabsSetUp = 1;
}

// Flags may be fewer than texts: with five texts and three flags, items 3 and 4 start unchecked.
// Old items are cleared first, so refilling does not duplicate them.
void CSimPropertyPage::FillCheckList(CCheckListBox& list, std::span<const std::string_view> texts,
                                     const std::vector<std::uint8_t>& flags) {
    list.ResetContent();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int item = list.AddString(texts[i]);
        list.SetCheck(item, i < flags.size() && flags[i] != 0 ? 1 : 0);
    }
}

// Visits only the indexes that both the list and the flags have and never resizes the flags. The
// result tells whether any flag changed.
bool CSimPropertyPage::TakeChecks(const CCheckListBox& list, std::vector<std::uint8_t>& flags) {
    bool changed = false;
    for (std::size_t i = 0; i < flags.size() && static_cast<int>(i) < list.GetCount(); ++i) {
        const auto checked = static_cast<std::uint8_t>(list.GetCheck(static_cast<int>(i)) != 0 ? 1 : 0);
        if (flags[i] != checked) {
            flags[i] = checked;
            changed = true;
        }
    }
    return changed;
}

void CSimPropertyPage::SetupSlider(CSliderCtrl& slider, int minimum, int maximum, int lineSize, int pageSize,
                                   int position) {
    slider.SetRange(minimum, maximum, false);
    slider.SetLineSize(lineSize);
    slider.SetPageSize(pageSize);
    slider.SetPos(position);
}

void CSimPropertyPage::WriteNumbers(std::span<const CNumberField> fields) {
    for (const CNumberField& field : fields) {
        SetFloat(field.id, *field.value, field.decimals);
    }
}

void CSimPropertyPage::ValidateNumbers(CDataExchange& dx, std::span<const CNumberField> fields) {
    for (const CNumberField& field : fields) {
        // Names the edit to the exchange before the check, so a failure is tied to this field.
        dx.PrepareEditCtrl(field.id);
        const int valid =
            field.whole ? ValidateWholeFloat(*field.value, field.id, std::llround(field.minimum),
                                             std::llround(field.maximum), field.label)
                        : ValidateFloat(*field.value, field.id, field.minimum, field.maximum, field.label);
        if (valid == 0) {
            dx.Fail();
        }
    }
}

// Sets the page's members only; an exchange must follow before the controls show them.
void CSimPage::FillSimPage(CSimPropertyPage& page) const {
    page.name = GetNameText();
    page.comment = GetComment();
    page.outputPath = outputPath;
    page.resultFlags = resultFlags;
}

// Compares before each write and returns whether anything differed.
bool CSimPage::TakeFromSimPage(const CSimPropertyPage& page) {
    bool changed = false;
    if (page.name != GetNameText()) {
        SetName(page.name);
        changed = true;
    }
    if (page.comment != GetComment()) {
        SetComment(page.comment);
        changed = true;
    }
    // Unlike ||, the |= evaluates its right side even when changed is already true, so the path is
    // always taken.
    changed |= TakeChanged(outputPath, page.outputPath);
    // Flags are taken only when the counts agree; three flags on the page against five in the run
    // leave the run's own in place.
    if (page.resultFlags.size() == resultFlags.size()) {
        changed |= TakeChanged(resultFlags, page.resultFlags);
    }
    return changed;
}
