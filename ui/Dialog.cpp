// ui/Dialog.cpp: opening, running and ending dialogs.
#include "ui/Dialog.h"

#include "ui/ControlFactory.h"
#include "ui/DialogKeys.h"
#include "ui/EventLoop.h"
#include "ui/UiContext.h"
#include "ui/WindowHost.h"

// Runs a dialog from its template, modal or modeless. DoModal and Create both go through Open,
// which makes the controls and sets the owner, then call OnInitDialog and focus the first tab
// stop. EndDialog only records the end and its code; the window itself goes in DestroyWindow,
// which DoModal reaches as it returns and which the destructor calls for a dialog still open.
CDialog::CDialog(CUiContext& ui, const CDialogTemplate& dialogTemplate, CWnd* parentWindow)
    : dialogTemplate(&dialogTemplate), parentWindow(parentWindow) {
    SetUi(&ui);
    text = dialogTemplate.caption;
}

CDialog::~CDialog() {
    // Done here because the base destructor can no longer reach this class's override, which gives
    // the owner back its input.
    CDialog::DestroyWindow();
}

void CDialog::CreateControls() {
    const CSize base = Ui().GetDialogBaseUnits();
    const CPoint at = dialogTemplate->position.value_or(CPoint());
    MoveWindow(MapDialogRect(CRect(at, dialogTemplate->size), base));
    CControlFactory::CreateAll(*this, *dialogTemplate, base);
    MarkCreated();
}

void CDialog::Open() {
    if (IsWindow()) {
        throw std::logic_error("the dialog is open already");
    }
    ended = false;
    result = 0;
    CreateControls();
    CWnd* owner = parentWindow ? &parentWindow->GetTopLevel() : Ui().Loop().GetActiveWindow();
    SetOwner(owner == this ? nullptr : owner);
    if (!(dialogTemplate->style & kDialogChild)) {
        Ui().Host().OnTopLevelCreated(*this);
    }
}

void CDialog::Close() {
    if (ownerDisabledByUs && GetOwner()) {
        GetOwner()->EnableWindow(true);
    }
    ownerDisabledByUs = false;
    Ui().Host().OnTopLevelDestroyed(*this);
}

int CDialog::DoModal() {
    Open();
    // Only an owner found enabled is disabled and remembered, so a nested dialog does not enable a
    // window that an outer one had disabled.
    if (CWnd* owner = GetOwner(); owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        ownerDisabledByUs = true;
    }
    // Destroys the window on every way out, an exception from OnInitDialog or the loop included.
    struct Destroyer {
        CDialog& dialog;
        ~Destroyer() { dialog.DestroyWindow(); }
    } destroyer{*this};
    // OnInitDialog may itself call EndDialog: then neither focus nor loop follows, and its code is
    // returned at once.
    if (OnInitDialog() && !ended) {
        if (CWnd* first = GetNextDlgTabItem(nullptr)) {
            first->SetFocus();
        }
    }
    if (!ended) {
        Ui().Loop().RunModal(this, [this] { return ended; });
    }
    return result;
}

bool CDialog::Create() {
    Open();
    if (OnInitDialog() && !ended) {
        if (CWnd* first = GetNextDlgTabItem(nullptr)) {
            first->SetFocus();
        }
    }
    return true;
}

void CDialog::DestroyWindow() {
    if (!IsWindow()) {
        return;
    }
    if (!(dialogTemplate->style & kDialogChild)) {
        Close();
    }
    CWnd::DestroyWindow();
}

void CDialog::EndDialog(int code) {
    ended = true;
    result = code;
    if (!Ui().Loop().IsRunningModal(*this)) {
        ShowWindow(false); // a modeless dialog only hides
    }
}

bool CDialog::PreTranslateKey(const CKeyEvent& key) {
    CWnd* focus = GetTopLevel().GetFocusWindow();
    if (!focus || !focus->IsDescendantOf(*this)) {
        return false;
    }
    return HandleDialogKey(*this, defaultId, !(dialogTemplate->style & kDialogChild), key);
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnUnhandledNotify(CNotify& notify) {
    if (notify.code != Notification::Clicked) {
        return;
    }
    if (notify.id == IDOK) {
        OnOK();
    } else if (notify.id == IDCANCEL) {
        OnCancel();
    }
}
