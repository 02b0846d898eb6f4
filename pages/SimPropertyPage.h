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
class CErrorList;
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
// The documentation list's dialog while a run is registered: the run's report takes the texts.
inline constexpr std::string_view kDocumentationDuringRunText =
    "Dokumentasjonen kan ikke endres mens en simulering pågår.";

// A run page's controls from its parts, in order.
template <std::size_t... N>
constexpr std::array<CControlTemplate, (N + ... + 0)>
JoinControls(const std::array<CControlTemplate, N>&... parts) {
    std::array<CControlTemplate, (N + ... + 0)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// The name and the result path with "Sett sti...", above the tabs.
constexpr std::array<CControlTemplate, 5> SimPageNameAndPath() {
    using namespace SimPageControl;
    return {{
        {kNameGroup, ControlKind::GroupBox, "Navn"},
        {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
        {kPathGroup, ControlKind::GroupBox, "Sti til resultatfil:"},
        {kOutputPath, ControlKind::Edit, "", 0, {}, -1, kPathGroup},
        {kSetPath, ControlKind::PushButton, "Sett sti...", 0, {}, -1, kPathGroup},
    }};
}
constexpr std::array<CControlTemplate, 1> SimPageTabControl() {
    return {{{SimPageControl::kTabs, ControlKind::TabControl}}};
}
// The name, the result path and the tab control.
constexpr std::array<CControlTemplate, 6> SimPageHead() {
    return JoinControls(SimPageNameAndPath(), SimPageTabControl());
}

// The four groups every run page shows, each on the tab the page gives it.
struct CSimPageTabs {
    int results;
    int errors;
    int comment;
    int documentation;
};
constexpr std::array<CControlTemplate, 2> SimPageResultsGroup(int tab) {
    using namespace SimPageControl;
    return {{
        {kResultsLabel, ControlKind::Static, "Resultater som skal vises:", 0, {}, tab},
        {kResults, ControlKind::CheckListBox, "", 0, {}, tab},
    }};
}
constexpr std::array<CControlTemplate, 2> SimPageErrorsGroup(int tab,
                                                             std::string_view errorsNote = kErrorsNoteText) {
    using namespace SimPageControl;
    return {{
        {kErrorsNote, ControlKind::Static, errorsNote, 0, {}, tab},
        {kErrors, ControlKind::ListView, "", kSingleSel | kShowSelAlways | kFullRowSelect, {}, tab},
    }};
}
constexpr std::array<CControlTemplate, 2> SimPageDocumentationGroup(int tab) {
    using namespace SimPageControl;
    return {{
        {kDocumentationNote,
         ControlKind::Static,
         "Klikk på redigeringssymbolet (blyanten) for å legge inn eller endre dokumentasjon for en "
         "inndatastørrelse",
         0,
         {},
         tab},
        {kDocumentation, ControlKind::ListView, "", kSingleSel | kFullRowSelect, {}, tab},
    }};
}
constexpr std::array<CControlTemplate, 1> SimPageCommentGroup(int tab, int groupBoxId = 0) {
    return {{{PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, tab, groupBoxId}}};
}
constexpr std::array<CControlTemplate, 7> SimPageGroups(CSimPageTabs tabs,
                                                        std::string_view errorsNote = kErrorsNoteText) {
    return JoinControls(SimPageResultsGroup(tabs.results), SimPageErrorsGroup(tabs.errors, errorsNote),
                        SimPageCommentGroup(tabs.comment), SimPageDocumentationGroup(tabs.documentation));
}

// The start button and help, below the tabs.
constexpr std::array<CControlTemplate, 2> SimPageFoot(std::string_view startCaption = kStartRunCaption,
                                                      int helpId = PageControl::kHelp) {
    return {{
        {SimPageControl::kStart, ControlKind::PushButton, startCaption},
        {helpId, ControlKind::PushButton, "Hjelp"},
    }};
}

// The page of a run element: the run fills the shared members (name, comment, output path,
// result flags) and its own page's, and takes them back. Each tab shows the controls whose
// template names it. The start validates the page, refuses while the input check finds errors
// (warnings do not block), lets the run take the page's values and starts it through the
// program's run host. While a run is registered the page is read-only, as every page is: its
// settings controls are held disabled, the documentation texts refuse a change and the run takes
// nothing from it, so that a run ends with the settings it started with.
//
// Owns: the two lists' pictures. Points to (not owned): its controls.
class CSimPropertyPage : public CInputPropPage {
public:
    // A number field: its edit, member, range, decimals shown and the label its message names;
    // a whole-number field refuses a typed fraction.
    struct CNumberField {
        int id;
        float* value;
        float minimum;
        float maximum;
        int decimals;
        std::string_view label;
        bool whole = false;
    };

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
    // True while a run is registered: editing is blocked (IsEditingBlocked).
    bool IsRunRegistered() const;
    // Shows the current tab's controls, lets the page enable its own and, while a run is
    // registered, holds every control that changes the run's settings disabled (UpdateReadOnly).
    void RefreshControls();

    // Filled and read by the run element.
    std::string outputPath;
    std::vector<std::uint8_t> resultFlags;
    int currentTab = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // The derived page's enabling rules. None in the base.
    virtual void UpdateControls() {}
    // Also the lists that lead to an element or to a documentation text, and the start.
    bool IsUsableWhileBlocked(const CWnd& control) const override;
    // Whether control `id` of the current tab shows: a tab control inside a tab hides what
    // belongs to its other tabs. Every control in the base.
    virtual bool IsShownWithinTab(int) const { return true; }
    // The findings the page adds to the document's input check before it lists them. None in
    // the base.
    virtual void AddRunFindings(CErrorList&) {}
    // The start button: validate, refuse on input errors, apply, take and start.
    virtual void StartRun();
    // The error list filled; true, after ShowErrors, when an error blocks the run.
    bool BlockedByErrors();
    // The run takes the page's values and starts through the program's run host.
    void TakeAndStart();
    // Each field shown with its decimals; each validated in order, hidden or disabled ones too, the
    // first failure ending the exchange.
    void WriteNumbers(std::span<const CNumberField> fields);
    void ValidateNumbers(CDataExchange& dx, std::span<const CNumberField> fields);
    // Current tab := `tab`, selected and shown, then the message that errors block the run.
    void ShowErrorsOnTab(int tab);
    // The tabs, inserted the first time only.
    void InsertTabs(std::span<const std::string_view> titles);
    // `list` emptied and filled with `texts`, item i checked from flag i.
    static void FillCheckList(CCheckListBox& list, std::span<const std::string_view> texts,
                              const std::vector<std::uint8_t>& flags);
    // Flag i := the check state of item i where they differ; true when one changed.
    static bool TakeChecks(const CCheckListBox& list, std::vector<std::uint8_t>& flags);
    // A save dialog for `path` ("Sett sti..."), opened where the run would write it (a relative
    // path in the project's folder); true, with `path` the full path chosen, when the user
    // confirmed.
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

// The program's run host of `element`'s document; null without one.
IRunHost* RunHostOf(const CInputPage* element);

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
