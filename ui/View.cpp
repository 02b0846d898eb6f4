// ui/View.cpp: command routing and scroll bars of views.
#include "ui/View.h"

// Routes commands from a view to its document and passes user scrolling to the view's handlers.
// Both view classes share this routing, in which the document is asked only if the view does not
// handle the command.
bool RouteViewCommand(CCmdTarget& view, CCmdTarget* document, int id, CmdMode mode, CCmdUI* ui) {
    return view.HandleOwn(id, mode, ui) || (document && document->OnCmdMsg(id, mode, ui));
}

bool CView::OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) {
    return RouteViewCommand(*this, document, id, mode, ui);
}

bool CTreeView::OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) {
    return RouteViewCommand(*this, document, id, mode, ui);
}

void CView::SetScrollBar(ScrollBar bar, const CScrollBarState& state) {
    // An equal state is dropped, so setting the same values again does not notify the observer.
    if (scrollBars[Index(bar)] != state) {
        scrollBars[Index(bar)] = state;
        Changed(WndAspect::Value);
    }
}

void UserScroll(CView& view, ScrollBar bar, ScrollCode code, int thumbPosition) {
    view.RequireUserInput();
    view.OnScroll(bar, code, thumbPosition);
}

void UserWheel(CView& view, int delta) {
    view.RequireUserInput();
    view.OnMouseWheel(delta);
}
