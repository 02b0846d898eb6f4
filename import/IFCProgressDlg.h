// import/IFCProgressDlg.h: dialog 453, the progress of the IFC reader with its cancel button.
#pragma once

#include "import/StepReader.h"
#include "ui/Dialog.h"

#include <cstdint>
#include <string_view>

class CProgressCtrl;

// Shown at once, modeless and without a caption, while the reader reads a file. It shows the
// whole percent of the bytes read and records the user's wish to stop, which the button asks to
// confirm; it never closes itself: the reader's caller destroys it. Whenever the percent shown
// changes, the input waiting is delivered, so that the button answers while the reader works.
class CIFCProgressDlg : public CDialog, public IIfcReadProgress {
public:
    static constexpr int kTemplateId = 453;
    static constexpr int kPercentId = 615;
    static constexpr int kProgressId = 1898;
    static constexpr std::string_view kCancelQuestion = "Vil du avslutte importeringen?";

    // `total`: the file's length [bytes].
    CIFCProgressDlg(CUiContext& ui, CWnd* parentWindow, std::uint64_t total);

    // The percent of `bytesDone` in the total (0 of a total of 0, never above 100); true once
    // the user confirmed stopping.
    bool SetProgress(std::uint64_t bytesDone) override;
    int GetShownPercent() const { return shownPercent; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Asks, and on Yes records the wish; the window stays.
    void OnCancel() override;

private:
    CProgressCtrl* progressBar = nullptr;
    std::uint64_t total;
    int shownPercent = 0;
    bool cancelRequested = false;
};
