// app/DocumentViews.h: what the project document needs of its page view and its element tree view.
#pragma once

#include "model/SelectInputView.h"

class CDatabaseItem;
class CInputPage;
class IElementTreeView;

// The page view: one property page per element type, showing one element at a time.
class IInputView {
public:
    virtual ~IInputView() = default;
    // Shows the page of `element` (null shows nothing and counts as shown). With `validate`, the
    // page shown before must first accept its values; false when it refuses, and then the page
    // and its element stay as they were. Without it, pending edits of that page are dropped.
    virtual bool ShowItem(CInputPage* element, bool validate) = 0;
    // The element of the shown page after the page accepted its values; null when no page is
    // shown or the page refuses.
    virtual CInputPage* GetCurrentElement() = 0;
    // The element of the shown page, without asking the page; null when no page is shown.
    virtual CInputPage* GetShownElement() const = 0;
    // Forgets the element of the shown page, whose tree is about to be destroyed: the next
    // ShowItem has nothing to validate.
    virtual void ForgetShownElement() = 0;
    virtual void SetTreeView(IElementTreeView* tree) = 0;
    // The shown page's values that changed and were not taken yet, taken by its element unseen
    // (CInputPropPage::TakeUnseen): none of them when the element refuses one. A view without
    // pages has nothing to take.
    virtual void TakeShownPageUnseen() {}
    // A global change and the normative values, offered to the shown page before (the change)
    // or after (the values) the project takes them, so that the page shows what the element
    // holds and does not write an old value back. A view without pages has nothing to tell.
    virtual void ReplaceValueOnPage(int /*kind*/, int /*field*/, CDatabaseItem* /*oldItem*/,
                                    CDatabaseItem* /*newItem*/, float /*oldValue*/, float /*newValue*/,
                                    float /*oldValue2*/, float /*newValue2*/) {}
    virtual void SetNormativeValuesOnPage() {}
    // After the climate database was edited: every page refreshes its locations.
    virtual void NotifyClimateDatabaseChanged() {}
};

// The element tree view: the climate element and the project as its two roots.
class IElementTreeView : public ISelectInputView {
public:
    // Removes every item, then inserts the climate element's and the project's subtrees (either
    // may be null: the document is being emptied); selects nothing. `inputView` is the page view
    // the tree shows chosen elements in.
    virtual void Rebuild(CInputPage* climate, CInputPage* project, IInputView* inputView) = 0;
    // Selects the element's item without showing its page again.
    virtual void SelectElement(CInputPage& element) = 0;
    // Scrolls and expands the tree so that the element's item can be seen.
    virtual void EnsureVisible(CInputPage& element) = 0;
};
