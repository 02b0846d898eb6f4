// ui/HlpDlg.h: the base of the modal dialogs with help and decimal-comma number fields.
#pragma once

#include "ui/Dialog.h"

#include <string>
#include <string_view>

// The "Hjelp" button of the dialogs with help.
constexpr int kHelpButtonId = 1767;

// Keeps the dialog's help path: the program's help file, to which each derived dialog's
// constructor appends its topic ("::/html/" + topic + ".htm"). The "Hjelp" button and F1 open
// it; when help cannot open the user is told "Kan ikke åpne hjelpevindu.". The number routines
// show floats with a decimal comma and read them with a comma or a point; a field still showing
// what the data exchange wrote reads as the value written, unrounded (ui/DecimalComma.h).
class CHlpDlg : public CDialog {
public:
    CHlpDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate, CWnd* parentWindow = nullptr);

    const std::string& GetHelpPath() const { return helpPath; }

    float GetFloat(int id, float minimum, float maximum, float fallback) const;
    void SetFloat(int id, float value, int decimals);
    void SetFloatValue(float value, int id, int decimals) { SetFloat(id, value, decimals); }
    // 1 valid (value stored), 0 invalid (message 609 shown, focus on the field).
    int ValidateFloat(float& value, int id, float minimum, float maximum, std::string_view fieldName);

    // F1: help for a request about a window; false after the failure message, else true.
    bool OnHelpInfo(const CHelpInfo& info) override;

protected:
    void OnHelp();
    void AppendHelpTopic(std::string_view topic) { helpPath += topic; }

private:
    std::string helpPath;
};
