// ui/PropertyPage.cpp: property pages.
#include "ui/PropertyPage.h"

#include "ui/PropertySheet.h"

// Moves data between a page's members and its controls as the sheet shows and leaves it. The sheet
// attaches the page, calls CreatePage once, then OnSetActive at each activation; OnKillActive
// returning false keeps the page shown.
CPropertyPage::CPropertyPage(CUiContext& ui, const CDialogTemplate& dialogTemplate)
    : CDialog(ui, dialogTemplate) {
    if (!(dialogTemplate.style & kDialogChild)) {
        throw std::logic_error("a property page needs a child template");
    }
}

CPropertyPage::~CPropertyPage() {
    if (sheet) {
        sheet->ForgetPage(*this);
    }
}

bool CPropertyPage::PreTranslateKey(const CKeyEvent&) {
    return false;
}

bool CPropertyPage::OnSetActive() {
    // OnInitDialog has just filled the controls in CreatePage, so the first activation skips the
    // exchange.
    if (firstActivation) {
        firstActivation = false;
        return true;
    }
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnKillActive() {
    return UpdateData(true);
}

void CPropertyPage::CreatePage(CPropertySheet& owner) {
    sheet = &owner;
    firstActivation = true;
    CreateControls();
    OnInitDialog();
}
