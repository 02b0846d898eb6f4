// viewer/ViewerAboutDlg.h: the viewer's About dialog (dialog 100, "TERVAK Viewer").
#pragma once

#include "ui/Dialog.h"

// The program's picture (bitmap 402), what the viewer is for and its version in control 1632
// as "%.03f" shows it; "OK" closes it.
class CViewerAboutDlg : public CDialog {
public:
    static constexpr int kVersionId = 1632;
    static constexpr int kPictureId = 402;
    // The viewer's version, held as a float.
    static constexpr float kVersion = 6.017f;

    explicit CViewerAboutDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;
};
