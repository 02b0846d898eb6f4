// ui/Dialog.h: dialogs from templates, modal and modeless.
#pragma once

#include "ui/DialogTemplate.h"
#include "ui/Wnd.h"

// A dialog is an object that lives longer than its window: its controls exist from
// `DoModal` or `Create` until the dialog ends or is destroyed, and the caller reads the
// dialog's members afterwards. OK runs the data exchange and stays open when it fails;
// Cancel closes. While a modal dialog runs, its owner is disabled and the event loop runs
// no idle processing. Button clicks of IDOK and IDCANCEL without a handler of their own run
// `OnOK` and `OnCancel`.
class CDialog : public CWnd {
public:
    CDialog(CUiContext& ui, const CDialogTemplate& dialogTemplate, CWnd* parentWindow = nullptr);
    ~CDialog() override;

    ControlKind GetKind() const override { return ControlKind::Dialog; }
    const CDialogTemplate& GetTemplate() const { return *dialogTemplate; }

    // Runs the dialog modally: returns the code given to `EndDialog` (IDOK, IDCANCEL, ...).
    virtual int DoModal();
    // Creates the dialog modeless (visible) and returns at once.
    bool Create();
    void DestroyWindow() override;
    void EndDialog(int result);
    bool IsEnded() const { return ended; }
    int GetResult() const { return result; }

    // The button that Enter clicks when no push button has the focus.
    void SetDefID(int id) { defaultId = id; }
    int GetDefID() const { return defaultId; }

    // The dialog's keyboard interface: Tab, arrows in groups, Enter, Escape.
    bool PreTranslateKey(const CKeyEvent& key) override;

protected:
    // Default: exchanges the members into the controls; true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void OnUnhandledNotify(CNotify& notify) override;
    // Makes the template's controls (shared by modal, modeless and child dialogs).
    void CreateControls();

private:
    void Open();
    void Close();

    const CDialogTemplate* dialogTemplate;
    CWnd* parentWindow;
    bool ended = false;
    int result = 0;
    int defaultId = IDOK;
    bool ownerDisabledByUs = false;
};
