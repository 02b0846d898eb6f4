// ui/PropertySheet.h: a property sheet: pages behind a tab strip, one shown at a time.
#pragma once

#include "ui/TabCtrl.h"
#include "ui/Wnd.h"

#include <vector>

class CPropertyPage;

// The sheet does not own its pages. A page is made when first activated; the others stay
// hidden. Switching pages asks the shown page to let go (`OnKillActive`) and stays when it
// refuses. The tab strip may be hidden, so that only code switches pages. Ctrl+Tab and
// Ctrl+Shift+Tab (and Ctrl+Page Down / Page Up) switch pages from the keyboard unless a page
// takes the key first.
class CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(CUiContext& ui);
    ~CPropertySheet() override;

    ControlKind GetKind() const override { return ControlKind::PropertySheet; }

    // Makes the sheet's window as a child of `parentWindow`, with its tab strip.
    void Create(CWnd& parentWindow);

    void AddPage(CPropertyPage& page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage& page) const;

    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage& page);
    CPropertyPage* GetActivePage() const { return active; }
    int GetActiveIndex() const;

    CTabCtrl& GetTabControl() { return tabs; }

    bool PreTranslateKey(const CKeyEvent& key) override;

private:
    friend class CPropertyPage;
    // A page that is deleted while the sheet still lists it.
    void ForgetPage(CPropertyPage& page);
    bool Activate(int index, bool askShownPage);
    void OnTabChanging(CNotify& notify);
    void OnTabChanged();

    CTabCtrl tabs;
    std::vector<CPropertyPage*> pages;
    CPropertyPage* active = nullptr;
};
