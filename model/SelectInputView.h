// model/SelectInputView.h: what elements ask of the element tree view when they leave or re-enter the tree
// or change their name.
#pragma once

class CInputPage;

// The element tree view of a document.
class ISelectInputView {
public:
    virtual ~ISelectInputView() = default;
    // Inserts the element's item after its previous sibling's, with all its sub-items; selects
    // it when `select` is set.
    virtual void InsertElement(CInputPage& element, bool select) = 0;
    // Removes the element's item with its sub-items.
    virtual void DeleteElement(CInputPage& element) = 0;
    // Shows the element's name as its item's text.
    virtual void UpdateElementText(CInputPage& element) = 0;
};
