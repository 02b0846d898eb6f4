// pages/IncludedZonePage.cpp: the zone choice of the evaluation pages, their start and air-flow
// warning, and what the runs give these pages of their included zones and take back.
#include "pages/IncludedZonePage.h"

#include "evaluation/IncludedZoneRun.h"
#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/UiContext.h"

#include <algorithm>

using namespace IncludedZoneControl;

// The page keeps noZoneText as a string view, which does not own its characters, so the text
// passed in must outlive the page.
CIncludedZonePage::CIncludedZonePage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                                     std::string_view helpTopic, std::string_view noZoneText,
                                     TakeOrder takeOrder)
    : CSimPropertyPage(ui, dialogTemplate, view, helpTopic), noZoneText(noZoneText), takeOrder(takeOrder) {
    On(kZones, Notification::CheckChange, &CIncludedZonePage::OnZoneChecked);
}

// False for an empty list too, so StartRun also refuses when there are no entries at all.
bool CIncludedZonePage::HasIncludedZone() const {
    return std::ranges::any_of(includedZones, [](const CIncludedZone& entry) { return entry.included; });
}

// Null when the element, its document or the project is absent, and also when the document's
// project is not a CProject, since the cast then fails. Callers have to test the result.
CProject* CIncludedZonePage::GetProject() const {
    const CInputPage* element = GetElement();
    IElementDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    return document != nullptr ? dynamic_cast<CProject*>(document->GetProject()) : nullptr;
}

void CIncludedZonePage::DoDataExchange(CDataExchange& dx) {
    CSimPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, kZones, zoneList);
    // Saving reads nothing from the list, because OnZoneChecked has already written each tick into
    // includedZones.
    if (dx.saveAndValidate) {
        return;
    }
    zoneList->ResetContent();
    for (const CIncludedZone& entry : includedZones) {
        // An entry without a zone still gets an item, with empty text: OnZoneChecked uses the item
        // number as the index into includedZones, so skipping or sorting items would tick the
        // wrong entry.
        const int item =
            zoneList->AddString(entry.zone != nullptr ? entry.zone->GetNameText() : std::string());
        zoneList->SetCheck(item, entry.included ? 1 : 0);
    }
}

void CIncludedZonePage::OnZoneChecked(CNotify& notify) {
    if (notify.item < 0 || static_cast<std::size_t>(notify.item) >= includedZones.size()) {
        return;
    }
    includedZones[static_cast<std::size_t>(notify.item)].included = zoneList->GetCheck(notify.item) != 0;
    OnCtrlChanged();
    RefreshControls();
}

// Needs zoneList, so it may run only after a data exchange has bound the control. The owner is
// told once, after the loop, not per entry.
void CIncludedZonePage::ExcludeAllZones() {
    for (std::size_t i = 0; i < includedZones.size(); ++i) {
        includedZones[i].included = false;
        zoneList->SetCheck(static_cast<int>(i), 0);
    }
    OnCtrlChanged();
    RefreshControls();
}

void CIncludedZonePage::StartRun() {
    if (!SafeUpdateData(true)) {
        return;
    }
    if (!HasIncludedZone()) {
        Ui().ShowMessage(noZoneText);
        currentTab = kZoneTab;
        RefreshControls();
        return;
    }
    // With BeforeCheck the run already holds the page's values when BlockedByErrors is called, and
    // nothing here takes them back if the start is then blocked.
    if (takeOrder == TakeOrder::BeforeCheck && Run() != nullptr) {
        Run()->TakeFromPage(*this);
    }
    if (BlockedByErrors()) {
        return;
    }
    TakeAndStart();
}

void CIncludedZonePage::AddRunFindings(CErrorList& records) {
    const CProject* project = GetProject();
    // A project that isn't null implies an element that isn't null, as GetProject goes through it;
    // that is why GetElement() is used below without a test.
    if (project != nullptr && IsAirFlowTooLow(*project) != 0) {
        const int warning = 1;
        GetElement()->AddValidationMessage(records, GetAirFlowWarning().id, warning);
    }
}

const CValidationMessage& CIncludedZonePage::GetAirFlowWarning() const {
    return EvaluationPageMessage::kAirFlowTooLow;
}

void CIncludedZoneRun::FillIncludedZones(CIncludedZonePage& page) const {
    page.includedZones = includedZones.GetList();
}

// Entries are matched by index and by zone, so a flag is not carried over to another zone if the
// lists have come to differ; surplus entries on either side are ignored. With own flags 1, 0, 1
// and page flags 1, 1, 1 for the same zones, only entry 1 is set and the result is true; equal
// flags give false.
bool CIncludedZoneRun::TakeIncludedZones(const CIncludedZonePage& page) {
    const CIncludedZoneList& own = includedZones.GetList();
    bool changed = false;
    for (std::size_t i = 0; i < own.size() && i < page.includedZones.size(); ++i) {
        const CIncludedZone& shown = page.includedZones[i];
        if (shown.zone == own[i].zone && shown.included != own[i].included) {
            includedZones.SetIncluded(i, shown.included);
            changed = true;
        }
    }
    return changed;
}
