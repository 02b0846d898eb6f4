// qt/QtWindowHost.cpp: bindings for the window tree, batched layouts, keys and popup menus.
#include "qt/QtWindowHost.h"

#include "qt/QtApplication.h"
#include "qt/QtBinding.h"
#include "qt/QtBindingFactory.h"
#include "qt/QtKeys.h"
#include "qt/QtMenus.h"
#include "ui/EventLoop.h"
#include "ui/PopupMenu.h"
#include "ui/UiContext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include <algorithm>

// Needs an existing QApplication: the font is read from it and the key filter is installed on it.
// The destructor takes back the filter and the host registration.
CQtWindowHost::CQtWindowHost(CUiContext& ui, const CQtImages& images) : ui(ui), images(images) {
    ui.SetHost(this);
    ui.SetDialogBaseUnits(DialogBaseUnits(QApplication::font()));
    // A single shot at interval 0 fires when control is back in Qt's event loop, so all changes
    // made in one input handler end in one FlushLayouts.
    layoutTimer.setSingleShot(true);
    layoutTimer.setInterval(0);
    connect(&layoutTimer, &QTimer::timeout, this, &CQtWindowHost::FlushLayouts);
    qApp->installEventFilter(this);
}

CQtWindowHost::~CQtWindowHost() {
    qApp->removeEventFilter(this);
    ui.SetHost(nullptr);
    std::map<const CWnd*, CQtBinding*> all;
    // The maps are emptied before anything is deleted: the destroyed handlers made in Bind still
    // run here, and finding no entry they leave Detach and Release alone.
    all.swap(bindings);
    widgets.clear();
    // Top-level windows first: each takes its children's widgets along.
    for (bool topLevel : {true, false}) {
        for (auto& [window, binding] : all) {
            // Reads as (no parent) == topLevel: the first pass deletes the bindings of windows
            // without a parent, the second those of the rest.
            if (!window->GetParent() == topLevel) {
                delete binding;
            }
        }
    }
}

CQtBinding* CQtWindowHost::BindingOf(const CWnd& window) const {
    auto it = bindings.find(&window);
    return it == bindings.end() ? nullptr : it->second;
}

QWidget* CQtWindowHost::WidgetOf(const CWnd& window) const {
    const CQtBinding* binding = BindingOf(window);
    return binding ? binding->Widget() : nullptr;
}

// Climbs from a part of a control to the nearest widget in the map. The map is asked before
// isWindow(), so a bound top-level window is still found.
CQtBinding* CQtWindowHost::BindingAt(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto it = widgets.find(w); it != widgets.end()) {
            return it->second;
        }
        if (w->isWindow()) {
            return nullptr; // a window of its own (a message box, a combo's list) keeps its keys
        }
    }
    return nullptr;
}

CQtBinding& CQtWindowHost::Bind(CWnd& window, QWidget* parentArea) {
    std::unique_ptr<CQtBinding> made = MakeBinding(*this, window, parentArea);
    CQtBinding& binding = *made.release();
    // As a QObject child the binding belongs to the host; the maps hold plain pointers.
    binding.setParent(this);
    bindings[&window] = &binding;
    QWidget* widget = binding.Widget();
    widgets[widget] = &binding;
    // After Release the binding has no entry in the map, so a widget that dies later only loses
    // its own key here.
    connect(widget, &QObject::destroyed, this, [this, widget, &binding] {
        widgets.erase(widget);
        // A widget that went with its parent's (a window that was never destroyed in the model
        // lost its place): the binding has nothing left to show.
        if (std::any_of(bindings.begin(), bindings.end(),
                        [&binding](const auto& b) { return b.second == &binding; })) {
            binding.Detach();
            Release(binding);
        }
    });
    // Binds the whole subtree, children before this window's own SyncAll. A child that has a
    // binding already is left where it is; AdoptChildren moves those.
    for (CWnd* child : window.GetChildren()) {
        if (!BindingOf(*child)) {
            Bind(*child, binding.ChildArea());
        }
    }
    binding.SyncAll();
    ScheduleLayout(binding);
    return binding;
}

void CQtWindowHost::AdoptChildren(CQtBinding& parent) {
    CWnd* window = parent.Window();
    QWidget* area = parent.ChildArea();
    for (CWnd* child : window->GetChildren()) {
        CQtBinding* bound = BindingOf(*child);
        if (!bound) {
            Bind(*child, area);
        } else if (bound->Widget() && !area->isAncestorOf(bound->Widget())) {
            // Qt hides a widget that changes parent, so its state is synced again after the move.
            bound->Widget()->setParent(area);
            bound->SyncAll();
        }
    }
    // Children that left this window without a new place disappear with it.
    for (auto& [other, binding] : bindings) {
        QWidget* widget = binding->Widget();
        // Only hidden, not released: the binding stays in the maps, and AdoptChildren on the new
        // parent can still move the widget there.
        if (widget && other != window && !other->IsDescendantOf(*window) && area->isAncestorOf(widget)) {
            widget->hide();
        }
    }
    ScheduleLayout(parent);
}

void CQtWindowHost::ScheduleLayout(CQtBinding& binding) {
    // A set, so fifty changes to one window before the flush leave one entry.
    dirty.insert(&binding);
    layoutTimer.start();
}

void CQtWindowHost::FlushLayouts() {
    layoutTimer.stop();
    while (!dirty.empty()) {
        std::set<CQtBinding*> batch;
        // PlaceChildren may schedule more layouts; they go into the emptied set and make the next
        // round. A binding released meanwhile is still in the batch, but its deletion is deferred,
        // so the pointer can be tested.
        batch.swap(dirty);
        for (CQtBinding* binding : batch) {
            if (binding->Window()) {
                binding->PlaceChildren();
                RestoreFocus(*binding);
            }
        }
    }
    std::set<CQtBinding*> revealing;
    revealing.swap(unshown);
    for (CQtBinding* binding : revealing) {
        if (binding->Window()) {
            binding->Reveal();
        }
    }
}

void CQtWindowHost::RestoreFocus(const CQtBinding& parent) {
    // Moving a widget into its place takes Qt's focus from it; the model still has it there.
    for (const CWnd* child : parent.Window()->GetChildren()) {
        CQtBinding* bound = child->HasFocus() ? BindingOf(*child) : nullptr;
        if (bound) {
            bound->Refresh(WndAspect::Focus);
        }
    }
}

void CQtWindowHost::Release(CQtBinding& binding) {
    // Found by value, so this works without asking the binding for its window.
    std::erase_if(bindings, [&binding](const auto& entry) { return entry.second == &binding; });
    widgets.erase(binding.Widget());
    dirty.erase(&binding);
    unshown.erase(&binding);
    if (QWidget* widget = binding.Widget()) {
        widget->hide();
    }
    // Deferred, since the binding may still be on the call stack, as when a key delivered by
    // RouteKey destroys its window.
    binding.deleteLater();
}

void CQtWindowHost::OnTopLevelCreated(CWnd& window) {
    if (BindingOf(window)) {
        return;
    }
    QWidget* ownerWidget = window.GetOwner() ? WidgetOf(window.GetOwner()->GetTopLevel()) : nullptr;
    CQtBinding& binding = Bind(window, ownerWidget);
    unshown.insert(&binding);
    ScheduleLayout(binding);
}

void CQtWindowHost::OnTopLevelDestroyed(CWnd& window) {
    if (QWidget* widget = WidgetOf(window)) {
        widget->hide();
    }
}

void CQtWindowHost::OnPopupMenuOpened(CPopupMenu& popup) {
    QMenu menu;
    FillMenu(menu, popup.GetMenu());
    CEventLoop::CModalScope modal(ui.Loop());
    const QPoint point(popup.GetPoint().x, popup.GetPoint().y);
    const QScreen* screen = QGuiApplication::screenAt(point);
    const QRect area = (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    QAction* chosen = menu.exec(PopupMenuPosition(point, menu.sizeHint(), popup.GetFlags(), area));
    const int command = chosen ? chosen->data().toInt() : 0;
    // exec() runs events until the menu closes, so the popup may be done by now; it is answered
    // only if not. Command 0 means nothing was chosen.
    if (command != 0 && !popup.IsDone()) {
        popup.Choose(command);
    } else if (!popup.IsDone()) {
        popup.Dismiss();
    }
}

bool CQtWindowHost::eventFilter(QObject* watched, QEvent* event) {
    // Other events, key releases included, pass on to Qt untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    return RouteKey(static_cast<QWidget&>(*watched), static_cast<const QKeyEvent&>(*event));
}

bool CQtWindowHost::RouteKey(QWidget& receiver, const QKeyEvent& event) {
    CQtBinding* binding = BindingAt(&receiver);
    if (!binding || !binding->Window() || binding->IsNativeKey(event)) {
        return false;
    }
    const CKeyEvent key = ToKeyEvent(event);
    if (key.key == Key::None) {
        return false;
    }
    binding->DeliverKey(key);
    // True keeps the key from the widget, whether or not the model had a use for it.
    return true;
}
