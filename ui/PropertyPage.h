// ui/PropertyPage.h: a page of a property sheet: a child dialog made when first shown.
#pragma once

#include "ui/Dialog.h"

class CPropertySheet;

// A page's controls are made the first time its sheet shows it (`OnInitDialog` then
// exchanges the members into them); later activations exchange again. Leaving a page runs
// the exchange from the controls, and a failure keeps the page. The page leaves its keys to
// the sheet, which offers the dialog keyboard interface and page switching.
class CPropertyPage : public CDialog {
public:
    CPropertyPage(CUiContext& ui, const CDialogTemplate& dialogTemplate);
    ~CPropertyPage() override;

    CPropertySheet* GetSheet() const { return sheet; }
    bool PreTranslateKey(const CKeyEvent& key) override;

    virtual bool OnSetActive();
    virtual bool OnKillActive();

private:
    friend class CPropertySheet;
    // Makes the page's controls inside the sheet and runs OnInitDialog.
    void CreatePage(CPropertySheet& owner);

    CPropertySheet* sheet = nullptr;
    bool firstActivation = true;
};
