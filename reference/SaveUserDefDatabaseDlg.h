// reference/SaveUserDefDatabaseDlg.h: asks where the user-defined values are to be stored.
#pragma once

#include "ui/HlpDlg.h"

#include <string>

constexpr int kUserDefPathId = 1474;
constexpr int kUserDefBrowseId = 1385;

// The path starts as "egendefinert.dat"; OK refuses an empty one.
class CSaveUserDefDatabaseDlg : public CHlpDlg {
public:
    explicit CSaveUserDefDatabaseDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    std::string path = "egendefinert.dat";

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnBrowse();
};
