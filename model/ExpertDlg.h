// model/ExpertDlg.h: dialog 223, "Ekspertverdier": edits a set of expert parameters.
#pragma once

#include "model/Expert.h"
#include "ui/HlpDlg.h"

#include <functional>

class CAppContext;

// Works on its own copy of the values, which the caller reads after OK. "Bruk som
// standardverdier" makes the checked values the program's expert parameters and saves them
// through `saveProgramValues` (the program's expert file); the dialog stays open.
class CExpertDlg : public CHlpDlg {
public:
    CExpertDlg(CUiContext& ui, CAppContext& app, const CExpert& values,
               std::function<int()> saveProgramValues, CWnd* parentWindow = nullptr);

    const CExpert& GetValues() const { return values; }

protected:
    // Taking the values checks each field in turn; the first bad one keeps the focus and ends
    // the exchange. Both directions then show every value with two decimals and a comma.
    void DoDataExchange(CDataExchange& dx) override;

private:
    void TakeValues(CDataExchange& dx);
    void OnSetAsDefault();

    CAppContext& app;
    CExpert values;
    std::function<int()> saveProgramValues;
};
