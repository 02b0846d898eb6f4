// evaluation/ConvertDlg.h: dialog 1331, "Konvertering av matrikkelinformasjon": the notice that a
// municipality number was brought to the current numbering.
#pragma once

#include "evaluation/Municipality.h"
#include "ui/Dialog.h"

#include <functional>
#include <string>
#include <utility>

// Shows the old and the new number and name, which the caller puts into the members before
// DoModal; OK only.
class CConvertDlg : public CDialog {
public:
    explicit CConvertDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    std::string oldName;
    std::string newName;
    int oldNumber = 0;
    int newNumber = 0;

protected:
    bool OnInitDialog() override;
};

// The program's renumbering notice: the dialog, modal over the window that `parentWindow` gives
// at the time (none without it).
class CConvertNotice : public IMunicipalityNotice {
public:
    explicit CConvertNotice(CUiContext& ui, std::function<CWnd*()> parentWindow = {})
        : ui(ui), parentWindow(std::move(parentWindow)) {}
    void ShowRenumbering(const CMunicipalityRenumbering& renumbering) override;

private:
    CUiContext& ui;
    std::function<CWnd*()> parentWindow;
};
