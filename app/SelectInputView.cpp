// app/SelectInputView.cpp: the element tree's items, selection handling and popup.
#include "app/SelectInputView.h"

#include "app/InsertMenu.h"
#include "model/ElementDocument.h"
#include "model/InputPage.h"
#include "platform/Text.h"
#include "shell/Artwork.h"
#include "ui/PopupMenu.h"
#include "ui/UiContext.h"

namespace {

constexpr std::size_t kMaxItemChars = 63;
constexpr COLORREF kBackground = RGB(251, 251, 253);

// The check state shows in the state image: 2 checked, 1 not.
constexpr unsigned StateImage(bool checked) {
    return (checked ? 2u : 1u) << 12;
}

CInputPage* ElementOf(const CTreeCtrl& tree, HTREEITEM item) {
    return reinterpret_cast<CInputPage*>(tree.GetItemData(item));
}

} // namespace

CSelectInputView::CSelectInputView() : images(MakeElementImages()) {
    SetImageList(&images);
    SetBkColor(kBackground);
}

HTREEITEM CSelectInputView::CItems::InsertItem(const CTreeInsertRecord& record) {
    CTreeInsert insert;
    insert.parent = record.parent;
    insert.insertAfter = record.insertAfter;
    insert.text = Utf8Left(record.text, kMaxItemChars);
    insert.image = record.image;
    insert.selectedImage = record.selectedImage;
    insert.data = reinterpret_cast<std::uintptr_t>(record.element);
    insert.stateMask = TVIS_BOLD;
    return tree.InsertItem(insert);
}

void CSelectInputView::CItems::SetCheck(HTREEITEM item, bool checked) {
    tree.SetItemState(item, StateImage(checked), TVIS_STATEIMAGEMASK);
}

void CSelectInputView::Rebuild(CInputPage* climate, CInputPage* project, IInputView* view) {
    inputView = view;
    DeleteAllItems();
    for (CInputPage* root : {climate, project}) {
        if (root != nullptr) {
            CTreeInsertRecord record;
            root->InsertIntoTree(record, items);
        }
    }
}

// Selecting from code leaves the page as it is: the handler acts only on a user's choice.
void CSelectInputView::SelectElement(CInputPage& element) {
    SelectItem(element.GetTreeItem());
    Invalidate();
}

void CSelectInputView::EnsureVisible(CInputPage& element) {
    EnsureVisible(element.GetTreeItem());
}

// Without `select` the highlight stays where it was.
void CSelectInputView::InsertElement(CInputPage& element, bool select) {
    CTreeInsertRecord record;
    element.InsertIntoTree(record, items);
    if (select) {
        SelectItem(element.GetTreeItem());
    }
    Invalidate();
}

void CSelectInputView::DeleteElement(CInputPage& element) {
    DeleteItem(element.GetTreeItem());
    Invalidate();
}

// What the program does unseen shows nothing here: the page's take renews the text again when
// the page is left.
void CSelectInputView::UpdateElementText(CInputPage& element) {
    if (Ui().IsQuiet()) {
        return;
    }
    SetItemText(element.GetTreeItem(), element.GetNameText());
    Invalidate();
}

bool CSelectInputView::OnReflectedNotify(CNotify& notify) {
    if (notify.code == Notification::SelChange) {
        OnSelChanged(notify);
    }
    return CTreeView::OnReflectedNotify(notify);
}

void CSelectInputView::OnSelChanged(const CNotify& notify) {
    const bool byUser = notify.cause == SelectionCause::Mouse || notify.cause == SelectionCause::Keyboard;
    if (inputView != nullptr && byUser) {
        CInputPage* element = ElementOf(*this, notify.newItem);
        if (inputView->ShowItem(element, true)) {
            if (element != nullptr && element->GetDocument() != nullptr) {
                element->GetDocument()->SetCurrentElement(element);
            }
        } else if (CInputPage* shown = inputView->GetShownElement()) {
            SelectElement(*shown);
        }
    }
    if (notify.cause == SelectionCause::Keyboard) {
        SetFocus();
    }
}

// The commands act on the current element: the backend has made the item under the mouse the
// current one first, as a left click does, or ended the click when its page refused.
void CSelectInputView::OnRButtonDown(CPoint point, unsigned) {
    const CMenu menu = MakeInsertMenu();
    TrackPopupMenu(Ui(), *menu.GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, ClientToScreen(point), *this);
}
