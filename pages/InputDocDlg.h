// pages/InputDocDlg.h: the dialog in which the user documents one key input value.
#pragma once

#include "ui/HlpDlg.h"

#include <string>

// Shows the value's label and value and edits its documentation text; OK leaves the edited text
// in `text`.
class CInputDocDlg : public CHlpDlg {
public:
    static constexpr int kTextId = 1764;
    static constexpr int kDescriptionId = 2111;
    static constexpr int kValueId = 2112;

    explicit CInputDocDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    std::string text;        // the documentation text, both ways
    std::string description; // the row's label, shown only
    std::string value;       // the row's value text, shown only

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
