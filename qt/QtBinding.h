// qt/QtBinding.h: one model window bound to its Qt widget: state to the widget, user input back.
#pragma once

#include "ui/CustomCtrl.h"
#include "ui/Wnd.h"
#include "ui/WndObserver.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <set>
#include <vector>

class CQtWindowHost;
class QKeyEvent;

// The binding observes its window. Every change of the model's state reaches the widget with
// the widget's signals blocked, so that the backend's own changes never come back as input; a
// list shows a change of one row in that row alone.
// Genuine user input goes to the window's user entry points inside `UserInput`: while it runs,
// the changes the model makes to this window wait, and afterwards the widget shows what the
// model kept (a refused change, a clamped value, a text cut at its limit): the rows that changed,
// or the whole of an aspect when rows came or went meanwhile. When the window is
// destroyed the binding lets go of it at once and the host deletes binding and widget later,
// as the input that destroyed it may still be running in them.
class CQtBinding : public QObject, public IWndObserver {
public:
    CQtBinding(CQtWindowHost& host, CWnd& window, QWidget* widget);
    ~CQtBinding() override;
    CQtBinding(const CQtBinding&) = delete;
    CQtBinding& operator=(const CQtBinding&) = delete;

    // Null once the window is gone.
    CWnd* Window() const { return window; }
    QWidget* Widget() const { return widget; }
    // The widget whose descendants the children's widgets become.
    virtual QWidget* ChildArea() const { return widget; }

    // Stops observing the window (its widget is gone).
    void Detach();
    // Shows every aspect of the window's state, or one of them.
    void SyncAll();
    void Refresh(WndAspect aspect) { SyncBlocked(aspect); }
    // Places the children's widgets; windows that hold children override it.
    virtual void PlaceChildren() {}
    // Keys the widget handles itself (typing in an edit); all others go to the model.
    virtual bool IsNativeKey(const QKeyEvent&) const { return false; }
    // Set by the parent that lays the widget out: where the model's rectangle places it.
    void SetPlacedByRect(bool on) { placedByRect = on; }
    // A key for the model's keyboard interface, pressed while this window had the focus.
    void DeliverKey(const CKeyEvent& key);
    // A mouse action in the window's client area (MK_* flags).
    void DeliverMouse(MouseAction action, CPoint point, unsigned flags);
    // A new top-level window is laid out: it may show itself now.
    virtual void Reveal() {}
    // The widget's place in the window's parent, in the model's coordinates: after the widget
    // moved, or after what holds it scrolled.
    void MirrorGeometry();

    void OnWndChanged(CWnd& window, WndAspect aspect) override;
    void OnWndRowChanged(CWnd& window, const CRowChange& change) override;
    void OnWndDestroyed(CWnd& window) override;

protected:
    // One aspect to the widget; called with the widget's signals blocked. Overrides handle
    // their kind's aspects and pass the others on.
    virtual void Sync(WndAspect aspect);
    // One row to the widget, likewise. Kinds that show their rows one by one override it; the
    // others show the whole aspect.
    virtual void SyncRow(const CRowChange& change) { Sync(change.aspect); }
    // Runs a user action on the model (see above). The aspects in `shown` reach the widget
    // afterwards even when the model changed nothing (it refused a character past the limit, or
    // a click on the checked radio button).
    template <class F> void UserInput(F&& action, std::initializer_list<WndAspect> shown = {}) {
        ++inputDepth;
        RunInput(std::forward<F>(action));
        --inputDepth;
        waiting.insert(shown.begin(), shown.end());
        FinishInput();
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Watches another widget of the control (a view's viewport) for focus and right clicks.
    void Watch(QWidget& part);

    CQtWindowHost& host;

private:
    template <class F> void RunInput(F&& action);
    void FinishInput();
    void SyncBlocked(WndAspect aspect);
    void SyncRowBlocked(const CRowChange& change);
    // The rows that waited, shown whole by aspect when rows came or went among them, or many changed.
    void FoldWaitingRows(std::set<WndAspect>& whole);
    void SyncGeometry();

    CWnd* window;
    QPointer<QWidget> widget;
    int inputDepth = 0;
    std::set<WndAspect> waiting;
    std::vector<CRowChange> waitingRows;
    bool placedByRect = false;
    bool mirroring = false;
};

// A user action that the model refused (the control was disabled meanwhile) changes nothing;
// the widget then shows the model's state again.
template <class F> void CQtBinding::RunInput(F&& action) {
    try {
        if (window) {
            action();
        }
    } catch (const CUserInputRefused&) {
    }
}
