// pages/SimPropertyPage.h: the base of the pages of runs started from their page: the result
// file, the tabs, the results to include, the input errors, the documented key input values and
// the start.
#pragma once

#include "pages/InputPropPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCheckListBox;
class CImageList;
class CListCtrl;
class CSimPage;
class CSliderCtrl;
class CTabCtrl;
class IRunHost;
struct CNotify;

// The ids every run page template shares.
namespace SimPageControl {
inline constexpr int kOutputPath = 1765;
inline constexpr int kSetPath = 1385;
inline constexpr int kTabs = 1549;
inline constexpr int kResultsLabel = 1927;
inline constexpr int kResults = 1932;
inline constexpr int kErrorsNote = 1942;
inline constexpr int kErrors = 1940;
inline constexpr int kDocumentationNote = 2109;
inline constexpr int kDocumentation = 2108;
inline constexpr int kStart = 1941;
inline constexpr int kNameGroup = 3201; // group boxes
inline constexpr int kPathGroup = 3202;
} // namespace SimPageControl

inline constexpr std::string_view kErrorsNoteText =
    "Klikk på en feil for å gå til elementet som forårsaker feilen.\nDu må rette alle feil merket med "
    "forbudsskilt før du kan kjøre en simulering.";
inline constexpr std::string_view kFixErrorsText = "Du må rette alle feil i inndata før du kan simulere.";
inline constexpr std::string_view kStartRunCaption = "Start simulering...";

// A run page's controls from its parts, in order.
template <std::size_t... N>
constexpr std::array<CControlTemplate, (N + ... + 0)>
JoinControls(const std::array<CControlTemplate, N>&... parts) {
    std::array<CControlTemplate, (N + ... + 0)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// The name, the result path with "Sett sti..." and the tab control, above the tabs.
constexpr std::array<CControlTemplate, 6> SimPageHead() {
    using namespace SimPageControl;
    return {{
        {kNameGroup, ControlKind::GroupBox, "Navn"},
        {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
        {kPathGroup, ControlKind::GroupBox, "Sti til resultatfil:"},
        {kOutputPath, ControlKind::Edit, "", 0, {}, -1, kPathGroup},
        {kSetPath, ControlKind::PushButton, "Sett sti...", 0, {}, -1, kPathGroup},
        {kTabs, ControlKind::TabControl},
    }};
}

// The four groups every run page shows, each on the tab the page gives it.
struct CSimPageTabs {
    int results;
    int errors;
    int comment;
    int documentation;
};
constexpr std::array<CControlTemplate, 7> SimPageGroups(CSimPageTabs tabs,
                                                        std::string_view errorsNote = kErrorsNoteText) {
    using namespace SimPageControl;
    return {{
        {kResultsLabel, ControlKind::Static, "Resultater som skal vises:", 0, {}, tabs.results},
        {kResults, ControlKind::CheckListBox, "", 0, {}, tabs.results},
        {kErrorsNote, ControlKind::Static, errorsNote, 0, {}, tabs.errors},
        {kErrors, ControlKind::ListView, "", kSingleSel | kShowSelAlways | kFullRowSelect, {}, tabs.errors},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, tabs.comment},
        {kDocumentationNote,
         ControlKind::Static,
         "Klikk på redigeringssymbolet (blyanten) for å legge inn eller endre dokumentasjon for en "
         "inndatastørrelse",
         0,
         {},
         tabs.documentation},
        {kDocumentation, ControlKind::ListView, "", kSingleSel | kFullRowSelect, {}, tabs.documentation},
    }};
}

// The start button and help, below the tabs.
constexpr std::array<CControlTemplate, 2> SimPageFoot(std::string_view startCaption = kStartRunCaption) {
    return {{
        {SimPageControl::kStart, ControlKind::PushButton, startCaption},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
    }};
}

// The page of a run element: the run fills the shared members (name, comment, output path,
// result flags) and its own page's, and takes them back. Each tab shows the controls whose
// template names it. The start validates the page, refuses while the input check finds errors
// (warnings do not block), lets the run take the page's values and starts it through the
// program's run host. While a run is registered the page is read-only: its settings controls
// are disabled and the run takes nothing from it, so that a run ends with the settings it
// started with.
//
// Owns: the two lists' pictures. Points to (not owned): its controls.
class CSimPropertyPage : public CInputPropPage {
public:
    CSimPropertyPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                     std::string_view helpTopic);
    ~CSimPropertyPage() override;

    // Shows the error tab and tells the user that errors block the run. Nothing in the base.
    virtual void ShowErrors() {}
    // Rebuilds the error list from the document's input check; true when it found an error.
    virtual bool FillErrorList();
    // Sets a slider's range, line and page size and position.
    static void SetupSlider(CSliderCtrl& slider, int minimum, int maximum, int lineSize, int pageSize,
                            int position);
    // True while a run is registered with the program's run host.
    bool IsRunRegistered() const;
    // Shows the current tab's controls, lets the page enable its own and, while a run is
    // registered, disables every control that changes the run's settings.
    void RefreshControls();

    // Filled and read by the run element.
    std::string outputPath;
    std::vector<std::uint8_t> resultFlags;
    int currentTab = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // The derived page's enabling rules. None in the base.
    virtual void UpdateControls() {}
    // Current tab := `tab`, selected and shown, then the message that errors block the run.
    void ShowErrorsOnTab(int tab);
    // The tabs, inserted the first time only.
    void InsertTabs(std::span<const std::string_view> titles);
    // `list` emptied and filled with `texts`, item i checked from flag i.
    static void FillCheckList(CCheckListBox& list, std::span<const std::string_view> texts,
                              const std::vector<std::uint8_t>& flags);
    // Flag i := the check state of item i where they differ; true when one changed.
    static bool TakeChecks(const CCheckListBox& list, std::vector<std::uint8_t>& flags);
    // A save dialog for `path` ("Sett sti..."); true, with `path` the full path chosen, when the
    // user confirmed.
    bool ChooseSavePath(std::string& path, std::string_view defaultExtension, std::string_view filter);
    CSimPage* Run() const;
    CTabCtrl* tabs = nullptr;
    CCheckListBox* resultList = nullptr;

private:
    void FillDocumentationList();
    void SetUpDocumentationList();
    void SetUpErrorList();
    void OnStartSimulation();
    void OnSetPath();
    void OnTabChanged();
    void OnErrorItemChanged(CNotify& notify);
    void OnDocItemChanged(CNotify& notify);
    IRunHost* RunHost() const;

    CListCtrl* errorList = nullptr;
    CListCtrl* documentationList = nullptr;
    std::unique_ptr<CImageList> errorImages;
    std::unique_ptr<CImageList> documentationImages;
    int errorListSetUp = 0;
    unsigned shownCheck = 0; // the document's input check whose records the error list shows
    int documentationListSetUp = 0;
    int tabsSetUp = 0;
};

// How a run's TakeFromPage begins: the page as `Page` when the run is to take its values. Else
// null, and `answer` what TakeFromPage gives: 1 for a page of another kind and while a run is
// registered (the page is read-only then), 0 when the page refuses its values.
template <class Page> Page* PageToTake(CInputPropPage& page, int& answer) {
    auto* own = dynamic_cast<Page*>(&page);
    answer = 1;
    if (own == nullptr) {
        return nullptr;
    }
    if (!page.SafeUpdateData(true)) {
        answer = 0;
        return nullptr;
    }
    return own->IsRunRegistered() ? nullptr : own;
}
