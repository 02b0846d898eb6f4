// pages/IncludedZonePage.h: what the pages of the runs on a chosen part of the building share: the
// zone choice, the start refused without a zone and the air-flow warning among the input errors.
#pragma once

#include "model/IncludedZone.h"
#include "pages/SimPropertyPage.h"

#include <string_view>

class CProject;
struct CValidationMessage;

namespace IncludedZoneControl {
inline constexpr int kZonesLabel = 2226;
inline constexpr int kZones = 1346;
inline constexpr int kZoneTab = 0; // the tab "Soner" of every such page
} // namespace IncludedZoneControl

// The note above the error list of these pages.
inline constexpr std::string_view kEvaluationErrorsNoteText =
    "Klikk på en feil (trafikkskilt) for å gå til elementet som forårsaker feilen.\nDu må rette alle feil "
    "merket med forbudsskilt før du kan evaluere.";

// The page ticks zones on a copy of the run's entries; the run takes the flags that differ when
// it takes the page, so that a tick alone marks the document modified. A tick changes the entry
// of the item whose box changed, which need not be the selected one.
class CIncludedZonePage : public CSimPropertyPage {
public:
    // When a start lets the run take the page's values: before the input check, for a run whose
    // own check reads them, or after it.
    enum class TakeOrder { BeforeCheck, AfterCheck };

    CIncludedZonePage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                      std::string_view helpTopic, std::string_view noZoneText, TakeOrder takeOrder);

    // Filled and read by the run: a copy of its entries.
    CIncludedZoneList includedZones;
    bool HasIncludedZone() const;

protected:
    // Binds the zone list; loading refills it with one item per entry, ticked by its flag.
    void DoDataExchange(CDataExchange& dx) override;
    // Validate, refuse without a ticked zone (its message, the tab "Soner"), then take the
    // values and check the input in the page's order; errors block the start.
    void StartRun() override;
    // The air-flow warning for the run when the project finds the flows too low.
    void AddRunFindings(CErrorList& records) override;
    // 1 when the project finds the air flows of what the run counts too low.
    virtual int IsAirFlowTooLow(const CProject& project) const = 0;
    // The warning's message.
    virtual const CValidationMessage& GetAirFlowWarning() const;
    // Every entry and item unticked; the page modified.
    void ExcludeAllZones();
    CProject* GetProject() const;

    CCheckListBox* zoneList = nullptr;

private:
    void OnZoneChecked(CNotify& notify);

    std::string_view noZoneText;
    TakeOrder takeOrder;
};
