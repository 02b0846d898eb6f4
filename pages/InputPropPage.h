// pages/InputPropPage.h: the base of every element's property page: binding, accepting, walking
// the tree, help and the pages' number routines.
#pragma once

#include "ui/PropertyPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CAppContext;
class CDatabaseItem;
class CInputPage;
class CRichEditCtrl;
class IElementTreeView;
class IInputView;

// The ids every page template shares.
namespace PageControl {
inline constexpr int kPrevious = 1203;
inline constexpr int kTitle = 1207;
inline constexpr int kNext = 1201;
inline constexpr int kName = 1111;
inline constexpr int kComment = 1114;
inline constexpr int kHelp = 1767;
} // namespace PageControl

// The navigation buttons and the title line every page template has, placed as on the zone page.
inline constexpr std::array<CControlTemplate, 3> kNavigationControls{{
    {PageControl::kPrevious, ControlKind::PushButton, "<< Forrige side", 0, Dlu(7, 5, 60, 16)},
    {PageControl::kTitle, ControlKind::RichEdit, "", kReadOnly | kNoTabStop, Dlu(72, 9, 201, 14)},
    {PageControl::kNext, ControlKind::PushButton, "Neste side >>", 0, Dlu(278, 6, 60, 16)},
}};

// A page template's controls: the navigation controls, then the page's own.
template <std::size_t N>
constexpr std::array<CControlTemplate, N + kNavigationControls.size()>
WithNavigation(const CControlTemplate (&own)[N]) {
    std::array<CControlTemplate, N + kNavigationControls.size()> all{};
    for (std::size_t i = 0; i < kNavigationControls.size(); ++i) {
        all[i] = kNavigationControls[i];
    }
    for (std::size_t i = 0; i < N; ++i) {
        all[i + kNavigationControls.size()] = own[i];
    }
    return all;
}

// Two lists (of controls, of fields) one after the other.
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Joined(const std::array<T, A>& first, const std::array<T, B>& second) {
    std::array<T, A + B> all{};
    for (std::size_t i = 0; i < A; ++i) {
        all[i] = first[i];
    }
    for (std::size_t i = 0; i < B; ++i) {
        all[A + i] = second[i];
    }
    return all;
}

// The one rule (IElementDocument::IsEditingBlocked) of `element`'s document; false without one.
bool IsEditingBlockedFor(const CInputPage* element);

// One page serves every element of its type: the page view binds it to the element it shows.
// The element fills the page's members and takes them back (`FillPage`, `TakeFromPage`); a page
// whose element refuses its values cannot be left. "Neste side >>" and "<< Forrige side" walk
// the element tree. Numbers show with a decimal comma and are read with a comma or a point.
//
// Points to (not owned): the page view, the tree view, the bound element.
// Sources: InputPropPage.cpp (binding, accepting, navigation, help, keys),
// InputPropPageNumbers.cpp (number routines).
class CInputPropPage : public CPropertyPage {
public:
    // `helpTopic` names the page's help page ("zone" opens "::/html/zone.htm"; a topic with an
    // extension is taken as it stands).
    CInputPropPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                   std::string_view helpTopic);

    // Binding and accepting (InputPropPage.cpp)
    // Binds the page and lets the element fill it; the element becomes the document's current one.
    void SetElement(CInputPage* newElement);
    CInputPage* GetElement() const { return element; }
    // The program's context of the bound element's document; null without one.
    CAppContext* GetAppContext() const;
    // Drops the element without taking anything back: its tree is about to go.
    void Unbind();
    void SetTreeView(IElementTreeView* tree) { treeView = tree; }
    // The exchange, once the controls exist; true before that.
    bool SafeUpdateData(bool saveAndValidate);
    bool IsModified() const { return modified != 0; }
    // The element takes the page's values as leaving the page would, but unseen: no message, the
    // focus, caret, selection and fields as they are, and the page still counts as changed, so
    // that leaving it takes and checks them again. Nothing when no value changed since the page
    // was filled or last taken (a tab switch is no change); none of them when the element refuses
    // one.
    void TakeUnseen();
    const std::string& GetHelpPath() const { return helpPath; }
    // The button that opens the page's help topic.
    int GetHelpButtonId() const { return helpButtonId; }

    // What the page view, the controls and the global commands call on the shown page.
    virtual void OnCtrlChanged() {
        modified = tabSwitching != 0 ? std::max(modified, kTabSwitched) : kValueChanged;
    }
    virtual void OnOpHoursChanged() { modified = kValueChanged; }
    // 1 when the element took the page's values (or nothing was changed, or the element takes
    // nothing now: it holds a measure's values, or editing is blocked), 0 when it refused.
    virtual int Apply();
    // Greys what the page may not give back now: all of it while the element holds a measure's
    // values (a run has applied them); while editing is blocked (IsEditingBlocked) every control
    // but those IsUsableWhileBlocked names is held disabled, so that the page shows its values
    // read-only and keeps its controls' own states for the end of the block. The page view runs
    // it after a fill and at a run's start and end.
    virtual void UpdateReadOnly();
    // The document's one rule (IElementDocument::IsEditingBlocked) for the bound element.
    bool IsEditingBlocked() const;
    virtual void OnDatabaseChanged() {}
    virtual void OnClimateDatabaseChanged() {}
    virtual void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                              float oldValue, float newValue, float oldValue2, float newValue2);
    virtual void SetNormativeValues() {}

    // Help at `topic` of the program's help file, not the page's own topic.
    void ShowHelpTopic(std::string_view topic);
    bool OnHelpInfo(const CHelpInfo& info) override;
    // Ctrl+Tab never switches pages.
    bool PreTranslateKey(const CKeyEvent& key) override;
    // Only the page view changes the page, after Apply; the sheet has nothing to check.
    bool OnKillActive() override { return true; }

    // Number routines (InputPropPageNumbers.cpp). The Validate routines return 1 and store the
    // value when the field holds one number (ReadOneFloat, ReadOneInteger: a unit after it is
    // ignored; several numbers, and a fraction in a whole-number field, are none) within
    // [minimum, maximum]; else 0, the focus on the field and a message naming `fieldName` that
    // quotes a text that is not one number (ui/NumberRefusal.h) or gives the bounds. A float field that still
    // shows what the page's fill wrote gives back the value it was written from, unrounded
    // (ui/ShownNumbers.h): the element holds it already. It is checked only once a value of the page changed,
    // so that a page only looked at (its tabs switched) refuses nothing.
    void SetFloat(int id, float value, int decimals);
    void SetFloatValue(float value, int id, int decimals) { SetFloat(id, value, decimals); }
    float GetFloat(int id, float minimum, float maximum, float fallback) const;
    int ValidateFloat(float& value, int id, float minimum, float maximum, std::string_view fieldName);
    void SetIntText(int value, int id);
    void SetDlgItemInt64(std::int64_t value, int id);
    int ValidateInt(int& value, int id, int minimum, int maximum, std::string_view fieldName);
    int ValidateLong(int& value, int id, int minimum, int maximum, std::string_view fieldName) {
        return ValidateInt(value, id, minimum, maximum, fieldName);
    }
    int ValidateInt64(std::int64_t& value, int id, std::int64_t minimum, std::int64_t maximum,
                      std::string_view fieldName);
    // A whole-number field stored as a float: the typed value must be whole; one that still shows
    // what the fill wrote keeps the value it was written from.
    int ValidateWholeFloat(float& value, int id, std::int64_t minimum, std::int64_t maximum,
                           std::string_view fieldName);
    // Whether float field `id` shows what the page's fill (its exchange into the controls) wrote
    // into it: neither the user nor the page's handlers have changed it since.
    bool ShowsAsFilled(int id) const;

    // The common fields, filled and read by the elements.
    std::string name;
    std::string comment;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void SetNoName() { noName = 1; }
    void SetNoComment() { noComment = 1; }
    // The page's help opens from button `id` in place of the usual one, which the page then
    // gives a job of its own.
    void SetHelpButton(int id);
    IInputView& PageView() const { return view; }
    // Shows and selects `target` after the page's values were taken.
    void MoveTo(CInputPage& target);
    // A tab switch: the page's OnCtrlChanged runs and marks it modified, so that leaving takes
    // it back, but as a look, not as a change of a value.
    void OnTabSwitched();
    // Whether `control` stays usable while editing is blocked: acting on it changes no value
    // (CWnd::MayChangeValue: labels, group boxes, tabs, pictures), or it leads elsewhere or helps
    // (the navigation, the title, help). A page adds controls that refuse a change themselves.
    virtual bool IsUsableWhileBlocked(const CWnd& control) const;

private:
    // The element takes the page's values when they changed; false when it refused.
    bool TakeChanges();
    // Whether the element takes nothing from the page now: it holds a measure's values, which
    // the end of its run puts back, or editing is blocked.
    bool TakesNothing() const;
    // Holds `window`'s controls disabled, or lets them go, as UpdateReadOnly says.
    void HoldControls(CWnd& window, bool blocked);
    void OnNextPage();
    void OnPreviousPage();
    void PopUpInsertMenu();
    void OnHelp();
    void WriteTitle();
    // The whole number field `id` holds within [minimum, maximum]; nothing once the focus went
    // to it and a message quoted a text that is no whole number or named the bounds.
    std::optional<std::int64_t> ReadWholeField(int id, std::int64_t minimum, std::int64_t maximum,
                                               std::string_view fieldName);

    static constexpr int kTabSwitched = 1;
    static constexpr int kValueChanged = 2;

    CRichEditCtrl* title = nullptr;
    int modified = 0;                         // 0, kTabSwitched or kValueChanged
    int tabSwitching = 0;
    int noName = 0;
    int noComment = 0;
    int controlsExist = 0;
    int helpButtonId = PageControl::kHelp;
    std::string helpPath;

    IElementTreeView* treeView = nullptr;
    IInputView& view;
    CInputPage* element = nullptr;
};
