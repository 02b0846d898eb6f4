// ui/View.cpp: command routing of views.
#include "ui/View.h"

bool RouteViewCommand(CCmdTarget& view, CCmdTarget* document, int id, CmdMode mode, CCmdUI* ui) {
    return view.HandleOwn(id, mode, ui) || (document && document->OnCmdMsg(id, mode, ui));
}

bool CView::OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) {
    return RouteViewCommand(*this, document, id, mode, ui);
}

bool CTreeView::OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) {
    return RouteViewCommand(*this, document, id, mode, ui);
}
