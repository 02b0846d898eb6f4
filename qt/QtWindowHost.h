// qt/QtWindowHost.h: shows the model's windows as Qt widgets and routes keys and menus back.
#pragma once

#include "ui/WindowHost.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>

class CQtBinding;
class CQtImages;
class CUiContext;
class CWnd;
class QKeyEvent;
class QWidget;

// Every top-level window the model creates gets a widget tree: one binding per window,
// made when the window appears in the tree and released when it is destroyed. Layouts are
// rebuilt once per batch of child changes (a page making fifty controls lays out once); new
// top-level windows are shown when their first layout is done. Keys go to the model's keyboard
// interface unless the focused widget handles them itself (typing in an edit). Popup menus are
// shown modally. Sets itself as the context's host and the dialog base units of the Qt font.
class CQtWindowHost : public QObject, public IWindowHost {
public:
    CQtWindowHost(CUiContext& ui, const CQtImages& images);
    ~CQtWindowHost() override;
    CQtWindowHost(const CQtWindowHost&) = delete;
    CQtWindowHost& operator=(const CQtWindowHost&) = delete;

    void OnTopLevelCreated(CWnd& window) override;
    void OnTopLevelDestroyed(CWnd& window) override;
    void OnPopupMenuOpened(CPopupMenu& popup) override;

    CUiContext& Ui() const { return ui; }
    const CQtImages& Images() const { return images; }
    CQtBinding* BindingOf(const CWnd& window) const;
    QWidget* WidgetOf(const CWnd& window) const;
    // The bound window that a widget (or one of its parts) shows, or null.
    CQtBinding* BindingAt(const QWidget* widget) const;

    // Binds the children of a window that are not bound yet (under its child area), releases
    // the ones that left, and lays the window out with the next batch.
    void AdoptChildren(CQtBinding& parent);
    // Lays out every window whose children changed, then shows new top-level windows.
    void FlushLayouts();
    // The window is gone: its binding and widget go once the input that destroyed it has ended.
    void Release(CQtBinding& binding);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CQtBinding& Bind(CWnd& window, QWidget* parentArea);
    void ScheduleLayout(CQtBinding& binding);
    void RestoreFocus(const CQtBinding& parent);
    bool RouteKey(QWidget& receiver, const QKeyEvent& event);

    CUiContext& ui;
    const CQtImages& images;
    std::map<const CWnd*, CQtBinding*> bindings;
    std::map<const QWidget*, CQtBinding*> widgets;
    std::set<CQtBinding*> dirty;
    std::set<CQtBinding*> unshown;
    QTimer layoutTimer;
};
