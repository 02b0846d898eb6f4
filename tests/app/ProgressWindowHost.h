// Remembers the runs' progress window while it is open.
#pragma once

#include "app/RunningDlg.h"
#include "ui/WindowHost.h"

namespace app_test {

class CProgressWindowHost : public IWindowHost {
public:
    void OnTopLevelCreated(CWnd& window) override {
        if (auto* dialog = dynamic_cast<CRunningDlg*>(&window)) {
            progress = dialog;
        }
    }
    void OnTopLevelDestroyed(CWnd& window) override {
        if (&window == progress) {
            progress = nullptr;
        }
    }
    void OnPopupMenuOpened(CPopupMenu&) override {}
    CRunningDlg* progress = nullptr;
};

} // namespace app_test
