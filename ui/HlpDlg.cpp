// ui/HlpDlg.cpp: help and number fields of the dialogs with help.
#include "ui/HlpDlg.h"

#include "ui/DecimalComma.h"
#include "ui/Help.h"
#include "ui/UiContext.h"

// Links a dialog's help button and F1 to one help path and passes its number fields on to the
// shared decimal-comma routines. The path starts as the program's help file and is read when help
// is asked for, so a topic appended in a derived constructor is in place by then.
CHlpDlg::CHlpDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate, CWnd* parentWindow)
    : CDialog(ui, dialogTemplate, parentWindow), helpPath(ui.GetHelpFilePath()) {
    On(kHelpButtonId, Notification::Clicked, &CHlpDlg::OnHelp);
}

float CHlpDlg::GetFloat(int id, float minimum, float maximum, float fallback) const {
    return GetFloatField(*this, id, minimum, maximum, fallback);
}

void CHlpDlg::SetFloat(int id, float value, int decimals) {
    SetFloatField(*this, id, value, decimals);
}

int CHlpDlg::ValidateFloat(float& value, int id, float minimum, float maximum, std::string_view fieldName) {
    return ValidateFloatField(*this, value, id, minimum, maximum, fieldName) ? 1 : 0;
}

void CHlpDlg::OnHelp() {
    ShowHelpTopic(Ui(), helpPath);
}

bool CHlpDlg::OnHelpInfo(const CHelpInfo& info) {
    // A request about a menu item is reported as handled without opening the dialog's topic.
    if (info.context != HelpContext::Window) {
        return true;
    }
    return ShowHelpTopic(Ui(), helpPath);
}
