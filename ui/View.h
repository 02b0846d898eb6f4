// ui/View.h: views: the windows of a frame that show a document and take its commands.
#pragma once

#include "ui/TreeCtrl.h"
#include "ui/Wnd.h"

// A view offers a command to itself, then to its document.
class CView : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::View; }
    void SetDocument(CCmdTarget* target) { document = target; }
    CCmdTarget* GetDocument() const { return document; }
    bool OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) override;

private:
    CCmdTarget* document = nullptr;
};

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
