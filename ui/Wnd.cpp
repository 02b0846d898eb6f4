// ui/Wnd.cpp: the window tree, state, focus, tab order, geometry and input defaults.
#include "ui/Wnd.h"

#include "ui/CursorShape.h"

#include "ui/EventLoop.h"
#include "ui/ShownNumbers.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <utility>

// Keeps a tree of windows linked by plain pointers, with a separate `owned` list for the children
// a window must delete itself. The focus is a single pointer in the top-level window, so
// detaching, hiding or disabling a window has to clear it there. State changes go through Changed,
// which tells the observer at once or, while changes are held, keeps each aspect once until the
// last hold ends.
CWnd::CWnd() = default;

// The observer is told first, while parent and children are still linked. Derived parts are
// already gone by then, so virtual calls on the window reach CWnd's own versions.
CWnd::~CWnd() {
    NotifyDestroyed();
    KillAllTimers();
    ReleaseChildren();
    DetachFromParent();
}

void CWnd::DetachFromParent() {
    if (!parent) {
        return;
    }
    CWnd* former = parent;
    former->GetTopLevel().ForgetFocusIn(*this);
    std::erase(former->children, this);
    parent = nullptr;
    // Reported after both links are cut, so the observer sees the tree without this window.
    former->Changed(WndAspect::Children);
}

void CWnd::ReleaseChildren() {
    // Children that took a template child's place belong to someone else and live on; the
    // others go with `owned`. Unlinking first keeps them from calling back into this window.
    CWnd& top = GetTopLevel();
    // Must come before the unlinking below: IsDescendantOf climbs the parent pointers, and a
    // grandchild's path to this window ends once its parent is unlinked.
    if (top.focus && top.focus->IsDescendantOf(*this)) {
        top.focus = nullptr;
    }
    std::vector<CWnd*> all;
    all.swap(children);
    for (CWnd* child : all) {
        child->parent = nullptr;
    }
    // Also drops a focus on this window itself when it is the top level, which the test above
    // leaves alone.
    focus = nullptr;
    owned.clear();
}

void CWnd::ForgetFocusIn(const CWnd& leaving) {
    if (focus && (focus == &leaving || focus->IsDescendantOf(leaving))) {
        focus = nullptr;
    }
}

// Clears a focus on this window or below it and notifies the former holder's observer. OnKillFocus
// is not called, and no other window gets the focus.
void CWnd::LoseFocusWithin() {
    CWnd* previous = GetTopLevel().focus;
    GetTopLevel().ForgetFocusIn(*this);
    if (previous && !GetTopLevel().focus) {
        previous->Changed(WndAspect::Focus);
    }
}

CWnd& CWnd::GetTopLevel() {
    CWnd* w = this;
    while (w->parent) {
        w = w->parent;
    }
    return *w;
}

const CWnd& CWnd::GetTopLevel() const {
    const CWnd* w = this;
    while (w->parent) {
        w = w->parent;
    }
    return *w;
}

bool CWnd::IsDescendantOf(const CWnd& ancestor) const {
    for (const CWnd* w = parent; w; w = w->parent) {
        if (w == &ancestor) {
            return true;
        }
    }
    return false;
}

CWnd* CWnd::GetDlgItem(int childId) const {
    for (CWnd* child : children) {
        if (child->id == childId) {
            return child;
        }
    }
    return nullptr;
}

// Searches depth first for a visible match and falls back on the first hidden one. If two tab
// pages each hold a control 5 and the first page is hidden, the control on the second page is
// returned.
CWnd* CWnd::FindDescendant(int childId) const {
    CWnd* hidden = nullptr;
    for (CWnd* child : children) {
        if (child->id == childId && child->IsWindowVisible()) {
            return child;
        }
        if (child->id == childId && !hidden) {
            hidden = child;
        }
        if (CWnd* found = child->FindDescendant(childId); found && found->IsWindowVisible()) {
            return found;
        } else if (found && !hidden) {
            hidden = found;
        }
    }
    return hidden;
}

CWnd& CWnd::AddChild(std::unique_ptr<CWnd> child) {
    CWnd& added = *child;
    added.DetachFromParent();
    added.parent = this;
    added.created = true;
    children.push_back(&added);
    owned.push_back(std::move(child));
    Changed(WndAspect::Children);
    return added;
}

// Links without taking ownership: the caller keeps the child alive, and the child's destructor
// unlinks it.
void CWnd::AttachChild(CWnd& child) {
    child.DetachFromParent();
    child.parent = this;
    child.created = true;
    children.push_back(&child);
    Changed(WndAspect::Children);
}

// Puts this window in the placeholder's slot in `children`, so tab order and groups, which follow
// that order, stay as they were.
void CWnd::SubclassDlgItem(int childId, CWnd& newParent) {
    CWnd* placeholder = newParent.GetDlgItem(childId);
    if (!placeholder) {
        throw std::logic_error("no control " + std::to_string(childId) + " to subclass");
    }
    if (placeholder == this) {
        return;
    }
    DetachFromParent();
    TakeOver(*placeholder);
    // Read while the placeholder is still linked; once its parent is cleared, HasFocus would look
    // for the focus in the placeholder itself.
    const bool hadFocus = placeholder->HasFocus();
    // Searched for only after DetachFromParent, which may erase from this same vector and
    // invalidate iterators.
    auto slot = std::find(newParent.children.begin(), newParent.children.end(), placeholder);
    *slot = this;
    parent = &newParent;
    placeholder->parent = nullptr;
    newParent.GetTopLevel().ForgetFocusIn(*placeholder);
    // Deletes the placeholder if the parent owned it. Its parent is already null, so its
    // destructor leaves the new tree alone.
    std::erase_if(newParent.owned, [placeholder](const auto& o) { return o.get() == placeholder; });
    if (hadFocus) {
        SetFocus();
    }
    newParent.Changed(WndAspect::Children);
}

// Copies the fields directly, without a Changed for each; the placeholder's children and observer
// are not taken over.
void CWnd::TakeOver(CWnd& placeholder) {
    id = placeholder.id;
    text = placeholder.text;
    enabled = placeholder.enabled;
    heldDisabled = placeholder.heldDisabled;
    shown = placeholder.shown;
    tabStop = placeholder.tabStop;
    groupStart = placeholder.groupStart;
    rect = placeholder.rect;
    layout = placeholder.layout;
    created = placeholder.created;
}

CUiContext* CWnd::GetUi() const {
    for (const CWnd* w = this; w; w = w->parent) {
        if (w->ui) {
            return w->ui;
        }
    }
    return nullptr;
}

CUiContext& CWnd::Ui() const {
    CUiContext* context = GetUi();
    if (!context) {
        throw std::logic_error("window without a UI context");
    }
    return *context;
}

void CWnd::DestroyWindow() {
    if (!created) {
        return;
    }
    KillAllTimers();
    // Walks a copy, so the loop stays valid if an observer changes `children` when told of a
    // child's end.
    for (CWnd* child : std::vector<CWnd*>(children)) {
        child->DestroyWindow();
    }
    ReleaseChildren();
    created = false;
    shownNumbers.reset();
    NotifyDestroyed();
}

// Both DestroyWindow and the destructor come here; clearing the pointer before the call means a
// binding is told only once.
void CWnd::NotifyDestroyed() {
    // The observer's binding ends with the window; a window made again is bound anew.
    if (IWndObserver* o = std::exchange(observer, nullptr)) {
        o->OnWndDestroyed(*this);
    }
}

void CWnd::SetWindowText(std::string_view newText) {
    text = newText;
    Changed(WndAspect::Text);
    OnTextSetByCode();
}

bool CWnd::EnableWindow(bool enable) {
    const bool wasDisabled = !enabled;
    // Taken before the flag is written, since AfterEnabledChange compares the effective state
    // before and after. The return value reflects only the window's own flag.
    const bool wasEnabled = IsWindowEnabled();
    enabled = enable;
    AfterEnabledChange(wasEnabled);
    return wasDisabled;
}

// Kinds that only show something are listed; a kind not listed counts as changeable.
bool CWnd::MayChangeValue() const {
    constexpr ControlKind kShowingKinds[] = {
        ControlKind::Static,   ControlKind::Icon,       ControlKind::Bitmap,     ControlKind::Frame,
        ControlKind::GroupBox, ControlKind::TabControl, ControlKind::ProgressBar};
    return std::ranges::find(kShowingKinds, GetKind()) == std::end(kShowingKinds);
}

void CWnd::HoldDisabled(bool hold) {
    const bool wasEnabled = IsWindowEnabled();
    heldDisabled = hold;
    AfterEnabledChange(wasEnabled);
}

void CWnd::AfterEnabledChange(bool wasEnabled) {
    if (IsWindowEnabled() == wasEnabled) {
        return;
    }
    if (wasEnabled) {
        LoseFocusWithin(); // a disabled window cannot keep the focus
    }
    Changed(WndAspect::Enabled);
}

void CWnd::ShowWindow(bool show) {
    if (shown != show) {
        shown = show;
        if (!show) {
            LoseFocusWithin();
        }
        Changed(WndAspect::Visible);
    }
}

bool CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w; w = w->parent) {
        if (!w->shown) {
            return false;
        }
    }
    return true;
}

// Every ancestor must be shown and enabled, but only this window is asked whether it is created.
bool CWnd::CanTakeInput() const {
    for (const CWnd* w = this; w; w = w->parent) {
        if (!w->shown || !w->IsWindowEnabled()) {
            return false;
        }
    }
    return created;
}

void CWnd::RequireUserInput() const {
    if (!CanTakeInput()) {
        throw CUserInputRefused("control " + std::to_string(id) + " is disabled, hidden or not created");
    }
}

void CWnd::SetFocus() {
    if (const CUiContext* context = GetUi(); context != nullptr && context->IsQuiet()) {
        return;
    }
    CWnd& top = GetTopLevel();
    CWnd* previous = top.focus;
    if (previous == this) {
        return;
    }
    // The pointer moves and both observers hear of it before any focus handler runs, so handlers
    // already see the new holder.
    top.focus = this;
    if (previous) {
        previous->Changed(WndAspect::Focus);
    }
    Changed(WndAspect::Focus);
    if (previous) {
        previous->OnKillFocus(this);
        TellFocusLeft(*previous);
    }
    OnSetFocus(previous);
}

void CWnd::TellFocusLeft(CWnd& holder) {
    // Climbs from the old holder and stops at the first ancestor that also contains the new one.
    // When focus moves from group A to group B of one dialog, A is told and the dialog is not.
    for (CWnd* w = holder.parent; w && !IsDescendantOf(*w); w = w->parent) {
        w->OnFocusLeft(holder);
    }
}

bool CWnd::HasFocus() const {
    return GetTopLevel().focus == this;
}

namespace {

bool IsTabCandidate(const CWnd& w) {
    return w.IsTabStop() && w.IsWindowVisible() && w.IsWindowEnabled();
}

} // namespace

CWnd* CWnd::GetNextDlgTabItem(const CWnd* from, bool previous) const {
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return nullptr;
    }
    auto at = std::find(children.begin(), children.end(), from);
    // If `from` is not a child, the start lies just outside the list, so the first step lands on
    // the first child, or on the last when going back.
    int start = at == children.end() ? (previous ? count : -1) : static_cast<int>(at - children.begin());
    for (int step = 1; step <= count; ++step) {
        // Adding `count` wraps negative remainders: going back from 0 among 4 children gives -1,
        // then 3. The last step returns to `from`, which is found again if it is the only
        // candidate.
        const int index = ((start + (previous ? -step : step)) % count + count) % count;
        if (IsTabCandidate(*children[index])) {
            return children[index];
        }
    }
    return nullptr;
}

// A group runs from a child with `groupStart` up to the next such child. With A and D as starts in
// A B C D E, asking for C gives A B C and asking for D gives D E. Before any start, the group
// begins at the first child.
std::vector<CWnd*> CWnd::GetGroupOf(const CWnd& member) const {
    auto at = std::find(children.begin(), children.end(), &member);
    if (at == children.end()) {
        return {};
    }
    auto first = at;
    while (first != children.begin() && !(*first)->groupStart) {
        --first;
    }
    auto last = at + 1;
    while (last != children.end() && !(*last)->groupStart) {
        ++last;
    }
    return {first, last};
}

// Each `rect` is relative to its parent, so the corners add up: point (5, 5) in a control at (10,
// 20) of a dialog at (100, 200) gives (115, 225).
CPoint CWnd::ClientToScreen(CPoint point) const {
    for (const CWnd* w = this; w; w = w->parent) {
        point = point + w->rect.TopLeft();
    }
    return point;
}

void CWnd::MoveWindow(const CRect& r) {
    if (rect != r) {
        rect = r;
        Changed(WndAspect::Geometry);
    }
}

void CWnd::Invalidate() {
    invalidated = true;
    Changed(WndAspect::Invalidated);
}

void CWnd::UpdateWindow() {
    if (invalidated) {
        Changed(WndAspect::PaintNow);
    }
}

void CWnd::OnPaint(CCanvas&) {}

void CWnd::OnLButtonDown(CPoint, unsigned) {}
void CWnd::OnLButtonUp(CPoint, unsigned) {}
void CWnd::OnLButtonDblClk(CPoint, unsigned) {}
void CWnd::OnRButtonDown(CPoint, unsigned) {}
void CWnd::OnMouseMove(CPoint, unsigned) {}

std::string_view CWnd::GetCursorShape(CPoint) const {
    return kArrowCursor;
}

bool CWnd::PreTranslateKey(const CKeyEvent&) {
    return false;
}
void CWnd::OnKeyDown(const CKeyEvent&) {}

// Climbs the parents until an override answers; false when none does.
bool CWnd::OnHelpInfo(const CHelpInfo& info) {
    return parent ? parent->OnHelpInfo(info) : false;
}

void CWnd::SetTimer(unsigned timerId, unsigned elapseMs) {
    // Remembered so the timers can be stopped after the window has left the tree that leads to the
    // UI context.
    timerLoop = &Ui().Loop();
    timerLoop->SetTimer(*this, timerId, elapseMs);
}

void CWnd::KillTimer(unsigned timerId) {
    if (timerLoop) {
        timerLoop->KillTimer(*this, timerId);
    }
}

void CWnd::KillAllTimers() {
    // The loop the timers were set on, even when the window has left that tree since.
    if (timerLoop) {
        timerLoop->KillTimers(*this);
    }
}

void CWnd::OnTimer(unsigned) {}

void CWnd::Changed(WndAspect aspect) {
    if (IsHoldingChanges()) {
        // Kept once, in order of first change: Text, Value, Text is later reported as Text, Value.
        if (std::ranges::find(heldChanges, aspect) == heldChanges.end()) {
            heldChanges.push_back(aspect);
        }
        return;
    }
    if (observer) {
        observer->OnWndChanged(*this, aspect);
    }
}

void CWnd::RowChanged(WndAspect aspect, RowEdit edit, int row, int column) {
    if (IsHoldingChanges()) {
        // The row detail is lost while changes are held, so the observer later learns only that
        // the aspect changed.
        Changed(aspect);
        return;
    }
    if (observer) {
        observer->OnWndRowChanged(*this, CRowChange{aspect, edit, row, column});
    }
}

void CWnd::SetRedraw(bool redraw) {
    redrawOff = !redraw;
    ReleaseHeldChanges();
}

void CWnd::ReleaseHeldChanges() {
    if (IsHoldingChanges()) {
        return;
    }
    // The list is emptied before reporting, so an observer that starts a new hold collects into a
    // fresh list while this loop runs on the old one.
    for (WndAspect aspect : std::exchange(heldChanges, {})) {
        Changed(aspect);
    }
}

CWnd::CWholeChange::~CWholeChange() {
    // The count must drop first, since ReleaseHeldChanges does nothing while a hold remains; with
    // nested holds only the outermost one releases.
    --window.wholeChanges;
    window.ReleaseHeldChanges();
}
