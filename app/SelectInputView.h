// app/SelectInputView.h: the element tree view: the left pane, the climate element and the
// project as its two roots.
#pragma once

#include "app/DocumentViews.h"
#include "model/TreeControl.h"
#include "ui/ImageList.h"
#include "ui/View.h"

// A user's choice of an item shows its element's page; when the shown page refuses its values,
// the highlight goes back to the element still shown. Choices made by code never change the
// page. A right click opens the insert popup for the current element, which the backend makes
// the item under the mouse first. Items show the elements' names cut to 63 characters until
// their page renames them in full.
class CSelectInputView : public CTreeView, public IElementTreeView {
public:
    CSelectInputView();

    void SetInputView(IInputView* view) { inputView = view; }

    void Rebuild(CInputPage* climate, CInputPage* project, IInputView* view) override;
    void SelectElement(CInputPage& element) override;
    void EnsureVisible(CInputPage& element) override;
    using CTreeCtrl::EnsureVisible;
    void InsertElement(CInputPage& element, bool select) override;
    void DeleteElement(CInputPage& element) override;
    void UpdateElementText(CInputPage& element) override;

    void OnRButtonDown(CPoint point, unsigned flags) override;

protected:
    bool OnReflectedNotify(CNotify& notify) override;

private:
    // What the elements insert their items through.
    class CItems : public ITreeControl {
    public:
        explicit CItems(CTreeCtrl& tree) : tree(tree) {}
        HTREEITEM InsertItem(const CTreeInsertRecord& record) override;
        void SetCheck(HTREEITEM item, bool checked) override;

    private:
        CTreeCtrl& tree;
    };

    void OnSelChanged(const CNotify& notify);

    CImageList images;
    CItems items{*this};
    IInputView* inputView = nullptr; // link: the page view, not owned
};
