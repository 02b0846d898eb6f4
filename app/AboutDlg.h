// app/AboutDlg.h: dialog 100, "TERVAK": what the program does, and its version.
#pragma once

#include "ui/HlpDlg.h"

// The program's picture (bitmap 402) and what it computes, with the version number in control
// 1632 as "%.03f" shows it. "OK" closes it; "Hjelp..." opens its help page.
class CAboutDlg : public CHlpDlg {
public:
    static constexpr int kVersionId = 1632;
    static constexpr int kPictureId = 402;

    CAboutDlg(CUiContext& ui, double version, CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;

private:
    double version;
};
