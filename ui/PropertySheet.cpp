// ui/PropertySheet.cpp: pages, activation and page keys.
#include "ui/PropertySheet.h"

#include "ui/DialogKeys.h"
#include "ui/PropertyPage.h"

#include <algorithm>

namespace {
// Keeps the page list in step with the tab strip, so that one index serves both, and switches the
// shown page. A change in the strip arrives as two notifications: OnTabChanging asks the shown
// page to let go, then OnTabChanged activates the new one without asking again. Code and page keys
// go through SetActivePage, where Activate does the asking. Sheet and page point at each other
// without ownership, so whichever is destroyed first clears the other's pointer.
constexpr int kTabControlId = 0x3020; // the sheet's own tab strip
}

CPropertySheet::CPropertySheet(CUiContext& ui) {
    SetUi(&ui);
    tabs.SetDlgCtrlID(kTabControlId);
    On(kTabControlId, Notification::SelChanging, &CPropertySheet::OnTabChanging);
    On(kTabControlId, Notification::SelChange, &CPropertySheet::OnTabChanged);
}

CPropertySheet::~CPropertySheet() {
    for (CPropertyPage* page : pages) {
        page->DestroyWindow();
        // Keeps the page's destructor, which may run later, from calling ForgetPage on a sheet
        // that is gone.
        page->sheet = nullptr;
    }
}

void CPropertySheet::Create(CWnd& parentWindow) {
    parentWindow.AttachChild(*this);
    AttachChild(tabs);
}

void CPropertySheet::AddPage(CPropertyPage& page) {
    pages.push_back(&page);
    page.sheet = this; // known from the start, so that a page deleted before it is shown is forgotten
    tabs.InsertItem(tabs.GetItemCount(), page.GetWindowText());
    // Create activates nothing, so pages added before it wait for SetActivePage or for the next
    // AddPage, which then shows page 0 and not the page just added.
    if (!active && IsWindow()) {
        SetActivePage(0);
    }
}

void CPropertySheet::RemovePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page) {
        return;
    }
    page->DestroyWindow();
    page->sheet = nullptr;
    ForgetPage(*page);
}

void CPropertySheet::ForgetPage(CPropertyPage& page) {
    const int index = GetPageIndex(page);
    if (index < 0) {
        return;
    }
    // No other page takes over here; the sheet shows none until one is activated.
    if (&page == active) {
        active = nullptr;
    }
    pages.erase(pages.begin() + index);
    tabs.DeleteItem(index);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage& page) const {
    auto it = std::find(pages.begin(), pages.end(), &page);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

int CPropertySheet::GetActiveIndex() const {
    return active ? GetPageIndex(*active) : -1;
}

bool CPropertySheet::SetActivePage(CPropertyPage& page) {
    return SetActivePage(GetPageIndex(page));
}

bool CPropertySheet::SetActivePage(int index) {
    return Activate(index, true);
}

bool CPropertySheet::Activate(int index, bool askShownPage) {
    CPropertyPage* next = GetPage(index);
    if (!next) {
        return false;
    }
    if (next == active) {
        return true;
    }
    if (askShownPage && active && !active->OnKillActive()) {
        return false;
    }
    if (!next->IsWindow()) {
        // Hidden before it is attached, so that the page does not appear if OnSetActive then
        // refuses.
        next->ShowWindow(false);
        AttachChild(*next);
        next->CreatePage(*this);
    }
    // A refusal leaves `active` and the strip untouched, though the new page's controls now exist
    // and are not made again.
    if (!next->OnSetActive()) {
        return false;
    }
    if (active) {
        active->ShowWindow(false);
    }
    active = next;
    active->ShowWindow(true);
    tabs.SetCurSel(index);
    return true;
}

void CPropertySheet::OnTabChanging(CNotify& notify) {
    notify.refuse = active && !active->OnKillActive();
}

void CPropertySheet::OnTabChanged() {
    // The shown page agreed to go when the tab began to change.
    if (!Activate(tabs.GetCurSel(), false) && active) {
        // The strip has already moved its selection, so it is set back to the page that is still
        // shown.
        tabs.SetCurSel(GetPageIndex(*active));
    }
}

bool CPropertySheet::PreTranslateKey(const CKeyEvent& key) {
    CWnd* focus = GetTopLevel().GetFocusWindow();
    if (!focus || !focus->IsDescendantOf(*this)) {
        return false;
    }
    const bool next =
        key.ctrl && !key.alt && ((key.key == Key::Tab && !key.shift) || key.key == Key::PageDown);
    const bool previous =
        key.ctrl && !key.alt && ((key.key == Key::Tab && key.shift) || key.key == Key::PageUp);
    if ((next || previous) && GetPageCount() > 0) {
        const int count = GetPageCount();
        // Adding count - 1 steps back without going below zero: with 3 pages, back from page 0
        // gives (0 + 2) % 3 = 2. With no active page the index is -1, and next gives page 0. The
        // key counts as handled even if the page refuses to go.
        SetActivePage((GetActiveIndex() + (next ? 1 : count - 1)) % count);
        return true;
    }
    return active ? HandleDialogKey(*active, active->GetDefID(), false, key) : false;
}
