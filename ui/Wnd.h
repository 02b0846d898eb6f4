// ui/Wnd.h: a window of the model: a node of the window tree, addressed by control id.
#pragma once

#include "ui/CmdTarget.h"
#include "ui/ControlKind.h"
#include "ui/Geometry.h"
#include "ui/HelpInfo.h"
#include "ui/Keys.h"
#include "ui/Notification.h"
#include "ui/NotificationRules.h"
#include "ui/WndObserver.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CCanvas;
class CDataExchange;
class CEventLoop;
class CShownNumbers;
class CUiContext;

// A user action on a control that a user could not perform: the control (or a window above
// it) is disabled or hidden. Input entry points throw it, so that a test driver that clicks a
// greyed button fails loudly instead of running the handler.
class CUserInputRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Where a template places a control, for backends that lay it out: a rectangle in dialog
// units where one is given, the tab of the dialog's tab control that shows it, the group box
// it stands in.
struct CLayoutHint {
    std::optional<CRect> dialogRect{};
    int tabIndex = -1;
    int groupBoxId = 0;
    bool sameRow = false; // stands beside the control before it
};

// The base of every window and control. Children are kept in tab order; most are owned (made
// from a template), some are objects owned elsewhere that took a child's place
// (`SubclassDlgItem`). Top-level windows carry the UI context, the focus and the data-exchange
// state; children reach them through `GetTopLevel`. Every change of state goes to the
// observer; notifications go to the parent (Wnd.cpp, WndNotify.cpp).
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    virtual ControlKind GetKind() const { return ControlKind::Window; }

    // Tree and identity (Wnd.cpp)
    int GetDlgCtrlID() const { return id; }
    void SetDlgCtrlID(int newId) { id = newId; }
    CWnd* GetParent() const { return parent; }
    CWnd& GetTopLevel();
    const CWnd& GetTopLevel() const;
    // The window that owns a top-level window (a dialog's parent window); null for children.
    CWnd* GetOwner() const { return owner; }
    void SetOwner(CWnd* window) { owner = window; }
    const std::vector<CWnd*>& GetChildren() const { return children; }
    // A direct child by id.
    CWnd* GetDlgItem(int childId) const;
    // A descendant by id, the first visible one when several share the id.
    CWnd* FindDescendant(int childId) const;
    // Adds a window this one owns as the last child; it counts as created from now on.
    CWnd& AddChild(std::unique_ptr<CWnd> child);
    // Adds a window owned elsewhere as the last child; it counts as created from now on.
    void AttachChild(CWnd& child);
    // Puts this object in the place of `parent`'s child `childId`, taking over its id, text,
    // styles, geometry and position in the tab order; the child made by the template is deleted.
    void SubclassDlgItem(int childId, CWnd& newParent);
    bool IsDescendantOf(const CWnd& ancestor) const;

    // The UI context, the one of the top-level window.
    CUiContext* GetUi() const;
    CUiContext& Ui() const;
    void SetUi(CUiContext* context) { ui = context; }

    // Life: a window is created when its controls exist. Destroying deletes the children made
    // from its template and releases the ones that took a child's place.
    bool IsWindow() const { return created; }
    virtual void DestroyWindow();

    // Text, enabling, visibility (Wnd.cpp)
    void SetWindowText(std::string_view text);
    const std::string& GetWindowText() const { return text; }
    // Returns whether the window was disabled before (as EnableWindow last set it).
    bool EnableWindow(bool enable = true);
    // Enabled as EnableWindow last set it and not held disabled.
    bool IsWindowEnabled() const { return enabled && !heldDisabled; }
    // A hold keeps the window disabled whatever EnableWindow sets meanwhile; once it ends the
    // window has the state EnableWindow last gave it. A read-only page holds its controls so,
    // and keeps the states its own rules give them.
    void HoldDisabled(bool hold);
    bool IsHeldDisabled() const { return heldDisabled; }
    // Whether a user acting on the window may change a value: every kind that takes input does;
    // labels, pictures, frames, group boxes, tabs (they only choose what shows) and progress bars
    // do not. A control that draws itself says what it does, whatever kind of static it stands in for.
    virtual bool MayChangeValue() const;
    void ShowWindow(bool show);
    // Shown, and every window above it shown too.
    bool IsWindowVisible() const;
    bool IsShownFlag() const { return shown; }
    // Enabled and visible with every window above it enabled: where a user can act.
    bool CanTakeInput() const;
    // Throws CUserInputRefused unless a user could act on this window now.
    void RequireUserInput() const;

    // Focus, tab order and groups (Wnd.cpp)
    // The focus stays where it is while the program works unseen (CUiContext::CQuietScope).
    void SetFocus();
    bool HasFocus() const;
    // The descendant of this top-level window that has the focus, or null.
    CWnd* GetFocusWindow() const { return focus; }
    // Focus notices, after the focus moved: the window that had it hears where it went first,
    // then each window whose descendants held it, and hold it no longer, hears which one had it,
    // then the window that got it hears from where (null: from nowhere).
    virtual void OnKillFocus(CWnd*) {}
    virtual void OnFocusLeft(CWnd&) {}
    virtual void OnSetFocus(CWnd*) {}
    bool IsTabStop() const { return tabStop; }
    void SetTabStop(bool on) { tabStop = on; }
    bool IsGroupStart() const { return groupStart; }
    void SetGroupStart(bool on) { groupStart = on; }
    // The next (or previous) enabled and visible tab stop among this window's children after
    // `from`, wrapping around; `from` null starts at the beginning (or the end).
    CWnd* GetNextDlgTabItem(const CWnd* from, bool previous = false) const;
    // The controls of the group that `member` belongs to, in order.
    std::vector<CWnd*> GetGroupOf(const CWnd& member) const;

    // Geometry: the rectangle in the parent's client coordinates [px] and the template's hints.
    const CRect& GetWindowRect() const { return rect; }
    CRect GetClientRect() const { return CRect(0, 0, rect.Width(), rect.Height()); }
    // A point of the client area in screen coordinates (a top-level window's rectangle is on
    // the screen), where popup menus open.
    CPoint ClientToScreen(CPoint point) const;
    void MoveWindow(const CRect& r);
    const CLayoutHint& GetLayoutHint() const { return layout; }
    void SetLayoutHint(const CLayoutHint& hint) { layout = hint; }

    // Painting: the model paints only windows with a paint routine of their own; a backend
    // draws the others natively.
    void Invalidate();
    bool IsInvalidated() const { return invalidated; }
    void UpdateWindow();
    virtual bool HasCustomPaint() const { return false; }
    virtual void OnPaint(CCanvas& canvas);
    // Called by the backend after it painted the window.
    void Validate() { invalidated = false; }

    // Mouse input in client coordinates; MK_* flags.
    virtual void OnLButtonDown(CPoint point, unsigned flags);
    virtual void OnLButtonUp(CPoint point, unsigned flags);
    virtual void OnLButtonDblClk(CPoint point, unsigned flags);
    virtual void OnRButtonDown(CPoint point, unsigned flags);
    virtual void OnMouseMove(CPoint point, unsigned flags);
    // The pointer's shape over `point` of the client area, by name (ui/CursorShape.h); the
    // backend asks after every mouse action. The arrow unless a window says otherwise.
    virtual std::string_view GetCursorShape(CPoint point) const;

    // Keys: `PreTranslateKey` is offered every key from the focus window up to its top-level
    // window (true stops it); `OnKeyDown` gets what is left. A control that wants a key keeps
    // it from the dialog's keyboard interface (Tab, Enter, Escape, arrows).
    virtual bool PreTranslateKey(const CKeyEvent& key);
    virtual void OnKeyDown(const CKeyEvent& key);
    virtual bool WantsKey(const CKeyEvent&) const { return false; }

    // Help requests travel from the focus window up until a window handles them.
    virtual bool OnHelpInfo(const CHelpInfo& info);

    // Timers on the event loop of the UI context; they end with the window.
    void SetTimer(unsigned timerId, unsigned elapseMs);
    void KillTimer(unsigned timerId);
    virtual void OnTimer(unsigned timerId);

    // Data exchange (WndNotify.cpp): runs `DoDataExchange` in one direction; false when a field
    // failed (its control then has the focus). No control notification reaches this window
    // while the exchange runs.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(CDataExchange& dx);
    bool IsExchangingData() const { return exchangeDepth > 0; }
    // The numbers the exchange wrote into this window's fields (ui/ShownNumbers.h), kept until the
    // window is destroyed; `FindShownNumbers` is null while none was written.
    CShownNumbers& ShownNumbers();
    const CShownNumbers* FindShownNumbers() const { return shownNumbers.get(); }

    // Notifications (WndNotify.cpp): a child reports to this window.
    void ReceiveNotify(CNotify& notify);

    // Observation
    void SetObserver(IWndObserver* o) { observer = o; }
    IWndObserver* GetObserver() const { return observer; }
    // Off, the observer hears of no change, so that a control filled item by item is shown once;
    // on again, it hears of each aspect that changed meanwhile, once, in the order of their first
    // changes.
    void SetRedraw(bool redraw);

protected:
    // A control reports to its parent the notification that the rules give for this change
    // and origin (none for many code changes). `RaisePreChange` sends the one before the
    // change and returns false when a handler refused it.
    void RaiseChange(StateChange change, Origin origin, CNotify notify = {});
    bool RaisePreChange(StateChange change, Origin origin, CNotify notify = {});
    // A notification that only user actions raise (clicks, double clicks, header clicks).
    void RaiseUser(Notification code, CNotify notify = {});
    void Changed(WndAspect aspect);
    // One row's change (see CRowChange); while changes are held, it counts as its aspect's.
    void RowChanged(WndAspect aspect, RowEdit edit, int row, int column = -1);
    // While one lives the observer hears of no change; when the last goes (and redraw is on), of
    // each aspect that changed meanwhile, once: a change of every row at once is shown as one.
    class CWholeChange {
    public:
        explicit CWholeChange(CWnd& window) : window(window) { ++window.wholeChanges; }
        ~CWholeChange();
        CWholeChange(const CWholeChange&) = delete;
        CWholeChange& operator=(const CWholeChange&) = delete;

    private:
        CWnd& window;
    };
    void MarkCreated() { created = true; }

    // Handlers for children's notifications; a later entry for the same id and code wins.
    void OnNotification(int first, int last, Notification code, std::function<void(CNotify&)> handler);
    template <class T> void On(int childId, Notification code, void (T::*handler)()) {
        OnNotification(childId, childId, code,
                       [this, handler](CNotify&) { (static_cast<T*>(this)->*handler)(); });
    }
    template <class T> void On(int childId, Notification code, void (T::*handler)(CNotify&)) {
        OnNotification(childId, childId, code,
                       [this, handler](CNotify& n) { (static_cast<T*>(this)->*handler)(n); });
    }
    // A control may answer its own notification first (reflection); true keeps it from the parent.
    virtual bool OnReflectedNotify(CNotify& notify);
    // What the parent does with a notification no handler took.
    virtual void OnUnhandledNotify(CNotify& notify);
    // Subclassing: copies what this kind of window keeps from the template's child.
    virtual void TakeOver(CWnd& placeholder);
    // For `TakeOver`: copies the named members from a placeholder of the same class.
    template <class T, class... Members>
    static void TakeMembers(T& self, CWnd& placeholder, Members T::*... members) {
        if (auto* other = dynamic_cast<T*>(&placeholder)) {
            ((self.*members = other->*members), ...);
        }
    }
    // Called when the text changed by code (SetWindowText).
    virtual void OnTextSetByCode() {}

    std::string text;

private:
    struct Handler {
        int first;
        int last;
        Notification code;
        std::function<void(CNotify&)> handler;
    };

    bool IsHoldingChanges() const { return redrawOff || wholeChanges > 0; }
    void ReleaseHeldChanges();
    void DetachFromParent();
    void ReleaseChildren();
    void NotifyDestroyed();
    void KillAllTimers();
    void ForgetFocusIn(const CWnd& leaving);
    // Tells the windows that `holder` lay in, and this window does not, that the focus left them.
    void TellFocusLeft(CWnd& holder);
    // The focus leaves this window and its descendants, and its holder hears of it.
    void LoseFocusWithin();
    // After EnableWindow or a hold: tells of a change of IsWindowEnabled, and a window no
    // longer enabled loses the focus within it.
    void AfterEnabledChange(bool wasEnabled);

    int id = 0;
    CWnd* parent = nullptr;
    CWnd* owner = nullptr;
    CUiContext* ui = nullptr;
    std::vector<CWnd*> children;
    std::vector<std::unique_ptr<CWnd>> owned;
    bool created = false;
    bool enabled = true;
    bool heldDisabled = false;
    bool shown = true;
    bool tabStop = false;
    bool groupStart = false;
    bool invalidated = false;
    CRect rect;
    CLayoutHint layout;
    CWnd* focus = nullptr; // top-level windows only
    int exchangeDepth = 0;
    std::unique_ptr<CShownNumbers> shownNumbers;
    std::vector<Handler> handlers;
    IWndObserver* observer = nullptr;
    bool redrawOff = false;
    int wholeChanges = 0;               // CWholeChange objects alive
    std::vector<WndAspect> heldChanges; // while redraw is off or a whole change lasts
    CEventLoop* timerLoop = nullptr;    // where this window's timers are, once it set one

    friend class CControlFactory;
};
