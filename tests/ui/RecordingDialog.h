// A dialog for tests that logs every notification its controls send.
#pragma once

#include "ui/Dialog.h"

#include <climits>
#include <string>
#include <vector>

// Logs what the controls of a dialog send, so that a test can compare it with what it expects. The
// constructor of the dialog registers one handler for each listed code, and each call appends a
// copy of four fields to the log.
struct CLoggedNotify {
    int id;
    Notification code;
    SelectionCause cause;
    int item;
};

class CRecordingDialog : public CDialog {
public:
    CRecordingDialog(CUiContext& ui, const CDialogTemplate& dialogTemplate) : CDialog(ui, dialogTemplate) {
        for (Notification code :
             {Notification::Clicked, Notification::EditChange, Notification::SelChanging,
              Notification::SelChange, Notification::DoubleClick, Notification::CheckChange,
              Notification::ItemChanged, Notification::ColumnClick, Notification::Scroll,
              Notification::DateTimeChange}) {
            // The range from INT_MIN to INT_MAX takes in every control id.
            OnNotification(INT_MIN, INT_MAX, code, [this](CNotify& n) {
                log.push_back({n.id, n.code, n.cause, n.item});
                // Read at each notification, so a test can switch refusal on or off midway.
                n.refuse = refuseChanges;
            });
        }
    }

    std::vector<Notification> Codes() const {
        std::vector<Notification> codes;
        for (const CLoggedNotify& n : log) {
            codes.push_back(n.code);
        }
        return codes;
    }

    std::vector<CLoggedNotify> log;
    bool refuseChanges = false;
};
