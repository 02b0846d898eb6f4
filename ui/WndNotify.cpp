// ui/WndNotify.cpp: notifications from controls to their parent, and data exchange.
#include "ui/DataExchange.h"
#include "ui/ShownNumbers.h"
#include "ui/Wnd.h"

// Carries control notifications to the parent window and runs data exchange. The Raise methods
// hand a code to Send, which calls the parent's ReceiveNotify; that offers it to the control's own
// reflection, then the registered handlers, then OnUnhandledNotify. While UpdateData runs,
// exchangeDepth makes ReceiveNotify drop everything.
void CWnd::OnNotification(int first, int last, Notification code, std::function<void(CNotify&)> handler) {
    handlers.push_back({first, last, code, std::move(handler)});
}

void CWnd::ReceiveNotify(CNotify& notify) {
    // A window that runs its data exchange hears nothing from its controls.
    if (exchangeDepth > 0) {
        return;
    }
    if (notify.control && notify.control->OnReflectedNotify(notify)) {
        return;
    }
    // Newest entry first, and only one runs: after entries 10 to 20 and then 15 to 15 for one
    // code, id 15 reaches the second and id 12 the first.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (it->code == notify.code && notify.id >= it->first && notify.id <= it->last) {
            it->handler(notify);
            return;
        }
    }
    OnUnhandledNotify(notify);
}

bool CWnd::OnReflectedNotify(CNotify&) {
    return false;
}

void CWnd::OnUnhandledNotify(CNotify&) {}

namespace {

void Send(CWnd& control, CWnd* parent, Notification code, CNotify& notify) {
    notify.id = control.GetDlgCtrlID();
    notify.code = code;
    notify.control = &control;
    if (parent) {
        parent->ReceiveNotify(notify);
    }
}

} // namespace

void CWnd::RaiseChange(StateChange change, Origin origin, CNotify notify) {
    const Notification code = NotificationFor(change, origin);
    if (code != Notification::None) {
        Send(*this, parent, code, notify);
    }
}

bool CWnd::RaisePreChange(StateChange change, Origin origin, CNotify notify) {
    const Notification code = PreNotificationFor(change, origin);
    if (code == Notification::None) {
        return true;
    }
    Send(*this, parent, code, notify);
    // Send passes this copy by reference, so a handler's refusal shows here; without a parent, the
    // caller's value of refuse stands.
    return !notify.refuse;
}

void CWnd::RaiseUser(Notification code, CNotify notify) {
    Send(*this, parent, code, notify);
}

bool CWnd::UpdateData(bool saveAndValidate) {
    CDataExchange dx(*this, saveAndValidate);
    // A count, not a flag: when a nested exchange ends, 2 drops to 1 and notifications stay muted.
    // The destructor also restores it when an exception leaves.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(exchangeDepth);
    try {
        DoDataExchange(dx);
    } catch (const CDataExchangeFailure&) {
        return false;
    }
    return true;
}

void CWnd::DoDataExchange(CDataExchange&) {}

CShownNumbers& CWnd::ShownNumbers() {
    if (!shownNumbers) {
        shownNumbers = std::make_unique<CShownNumbers>();
    }
    return *shownNumbers;
}
