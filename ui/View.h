// ui/View.h: views: the windows of a frame that show a document and take its commands.
#pragma once

#include "ui/Notification.h"
#include "ui/TreeCtrl.h"
#include "ui/Wnd.h"

enum class ScrollBar { Horizontal, Vertical };

// A scroll bar's range runs from 0 to `maximum`; at 0 the bar has no range. `page` is the
// visible extent.
struct CScrollBarState {
    int maximum = 0;
    int position = 0;
    int page = 0;

    friend bool operator==(const CScrollBarState&, const CScrollBarState&) = default;
};

// A view offers a command to itself, then to its document. A view that scrolls itself sets
// its scroll bars; the backend shows them and hands it the user's scroll-bar actions and wheel
// turns, and the size of its client area.
class CView : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::View; }
    void SetDocument(CCmdTarget* target) { document = target; }
    CCmdTarget* GetDocument() const { return document; }
    bool OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) override;

    virtual bool HasScrollBars() const { return false; }
    void SetScrollBar(ScrollBar bar, const CScrollBarState& state);
    const CScrollBarState& GetScrollBar(ScrollBar bar) const { return scrollBars[Index(bar)]; }
    // A scroll-bar action; `thumbPosition` is the thumb's 32-bit position.
    virtual void OnScroll(ScrollBar, ScrollCode, int /*thumbPosition*/) {}
    // A wheel turn of `delta` (120 a notch, positive away from the user).
    virtual void OnMouseWheel(int /*delta*/) {}
    // The client area's new size: the backend's, without the scroll bars.
    virtual void OnSize(CSize /*client*/) {}

private:
    static std::size_t Index(ScrollBar bar) { return bar == ScrollBar::Horizontal ? 0 : 1; }

    CCmdTarget* document = nullptr;
    CScrollBarState scrollBars[2];
};

// User input on a view's scroll bar and wheel.
void UserScroll(CView& view, ScrollBar bar, ScrollCode code, int thumbPosition = 0);
void UserWheel(CView& view, int delta);

// A tree control that is a view of its own (the frame's element tree).
class CTreeView : public CTreeCtrl {
public:
    void SetDocument(CCmdTarget* target) { document = target; }
    CCmdTarget* GetDocument() const { return document; }
    bool OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) override;

private:
    CCmdTarget* document = nullptr;
};

// The routing of a view: its own handlers, then the document's.
bool RouteViewCommand(CCmdTarget& view, CCmdTarget* document, int id, CmdMode mode, CCmdUI* ui);
