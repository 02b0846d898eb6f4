// qt/QtBinding.cpp: the state of a window on its widget, echoes held back, geometry mirrored.
#include "qt/QtBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtKeys.h"
#include "qt/QtWindowHost.h"
#include "ui/Button.h"
#include "ui/CustomCtrl.h"
#include "ui/Dialog.h"
#include "ui/DialogKeys.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The order in which a whole window reaches its widget: what a later aspect refers to
// (items for a selection, columns for rows, limits for a text) comes first.
constexpr WndAspect kAllAspects[] = {
    WndAspect::Format,  WndAspect::Image,    WndAspect::Columns, WndAspect::Items,
    WndAspect::Text,    WndAspect::Check,    WndAspect::Value,   WndAspect::Selection,
    WndAspect::Enabled, WndAspect::Geometry, WndAspect::Visible, WndAspect::Focus,
};

// Past this many rows changed during one user input, showing the whole aspect costs no more.
constexpr std::size_t kRowsShownAlone = 64;

} // namespace

CQtBinding::CQtBinding(CQtWindowHost& host, CWnd& window, QWidget* widget)
    : host(host), window(&window), widget(widget) {
    window.SetObserver(this);
    widget->installEventFilter(this);
}

CQtBinding::~CQtBinding() {
    Detach(); // the widget's last events find nothing to do
    delete widget.data();
}

void CQtBinding::Detach() {
    if (window) {
        window->SetObserver(nullptr);
    }
    window = nullptr;
}

void CQtBinding::SyncAll() {
    for (WndAspect aspect : kAllAspects) {
        SyncBlocked(aspect);
    }
}

void CQtBinding::SyncBlocked(WndAspect aspect) {
    if (!window || !widget) {
        return;
    }
    const QSignalBlocker blocker(widget.data());
    Sync(aspect);
}

void CQtBinding::SyncRowBlocked(const CRowChange& change) {
    if (!window || !widget) {
        return;
    }
    const QSignalBlocker blocker(widget.data());
    SyncRow(change);
}

void CQtBinding::OnWndRowChanged(CWnd&, const CRowChange& change) {
    if (inputDepth > 0) {
        waitingRows.push_back(change);
        return;
    }
    SyncRowBlocked(change);
}

void CQtBinding::OnWndChanged(CWnd&, WndAspect aspect) {
    if (inputDepth > 0) {
        waiting.insert(aspect);
        return;
    }
    if (aspect == WndAspect::Children) {
        host.AdoptChildren(*this);
        return;
    }
    if (aspect == WndAspect::Geometry && mirroring) {
        return;
    }
    SyncBlocked(aspect);
}

void CQtBinding::OnWndDestroyed(CWnd&) {
    window = nullptr;
    waiting.clear();
    waitingRows.clear();
    host.Release(*this);
}

void CQtBinding::FinishInput() {
    if (inputDepth > 0 || !window) {
        return;
    }
    std::set<WndAspect> changed;
    changed.swap(waiting);
    FoldWaitingRows(changed);
    std::vector<CRowChange> rows;
    rows.swap(waitingRows);
    if (changed.erase(WndAspect::Children) > 0) {
        host.AdoptChildren(*this);
    }
    for (WndAspect aspect : kAllAspects) {
        if (changed.count(aspect) != 0) {
            SyncBlocked(aspect);
        }
    }
    // No row came or went: each index still names the row that changed.
    for (const CRowChange& row : rows) {
        if (changed.count(row.aspect) == 0) {
            SyncRowBlocked(row);
        }
    }
    for (WndAspect aspect : {WndAspect::Invalidated, WndAspect::PaintNow}) {
        if (changed.count(aspect) != 0) {
            SyncBlocked(aspect);
        }
    }
}

void CQtBinding::FoldWaitingRows(std::set<WndAspect>& whole) {
    const bool moved = std::ranges::any_of(
        waitingRows, [](const CRowChange& change) { return change.edit != RowEdit::Changed; });
    if (!moved && waitingRows.size() <= kRowsShownAlone) {
        return;
    }
    for (const CRowChange& change : waitingRows) {
        whole.insert(change.aspect);
    }
    waitingRows.clear();
}

void CQtBinding::Sync(WndAspect aspect) {
    switch (aspect) {
    case WndAspect::Enabled:
        widget->setEnabled(window->IsWindowEnabled());
        return;
    case WndAspect::Visible:
        widget->setVisible(window->IsShownFlag());
        return;
    case WndAspect::Focus:
        if (window->HasFocus() && !widget->hasFocus()) {
            widget->setFocus(Qt::OtherFocusReason);
        }
        return;
    case WndAspect::Geometry:
        SyncGeometry();
        return;
    case WndAspect::Invalidated:
        widget->update();
        return;
    case WndAspect::PaintNow:
        widget->repaint();
        return;
    case WndAspect::Text:
    case WndAspect::Check:
    case WndAspect::Selection:
    case WndAspect::Items:
    case WndAspect::Columns:
    case WndAspect::Value:
    case WndAspect::Format:
    case WndAspect::Image:
    case WndAspect::Children:
        return;
    }
}

void CQtBinding::SyncGeometry() {
    if (placedByRect && widget->geometry() != ToQRect(window->GetWindowRect())) {
        widget->setGeometry(ToQRect(window->GetWindowRect()));
    }
}

void CQtBinding::DeliverKey(const CKeyEvent& key) {
    UserInput([this, &key] {
        CWnd& top = window->GetTopLevel();
        if (top.IsWindowEnabled()) {
            DispatchKey(top, key);
        }
    });
}

void CQtBinding::DeliverMouse(MouseAction action, CPoint point, unsigned flags) {
    UserInput([this, action, point, flags] { UserMouse(*window, action, point, flags); });
}

void CQtBinding::Watch(QWidget& part) {
    part.installEventFilter(this);
}

bool CQtBinding::eventFilter(QObject* watched, QEvent* event) {
    if (!window || !widget) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!window->HasFocus() && window->CanTakeInput()) {
            UserInput([this] { window->SetFocus(); });
        }
        return false;
    case QEvent::MouseButtonPress: {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        if (mouse.button() != Qt::RightButton) {
            return false;
        }
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(widget->window(), mouse.position().toPoint());
        const QPoint inWidget = widget->mapFrom(widget->window(), at);
        DeliverMouse(MouseAction::RightDown, FromQPoint(inWidget), ToMouseFlags(mouse));
        return true;
    }
    case QEvent::Enter:
        // A dialog shows hints for the button under the mouse: buttons and dialogs hear the mouse
        // come in, which is all a hint needs of its moves.
        if (watched == widget && (dynamic_cast<CButton*>(window) || dynamic_cast<CDialog*>(window)) &&
            window->CanTakeInput()) {
            DeliverMouse(MouseAction::Move,
                         FromQPoint(static_cast<QEnterEvent&>(*event).position().toPoint()), 0);
        }
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == widget) {
            MirrorGeometry();
        }
        return false;
    default:
        return false;
    }
}

// A control whose template gives its rectangle keeps that rectangle until its parent places it
// there: before that, the widget's size is only Qt's guess (its size hint, when shown first).
void CQtBinding::MirrorGeometry() {
    if (!placedByRect && window->GetLayoutHint().dialogRect) {
        return;
    }
    QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    if (CWnd* parent = window->GetParent()) {
        if (QWidget* parentWidget = host.WidgetOf(*parent)) {
            origin -= parentWidget->mapToGlobal(QPoint(0, 0));
        }
    }
    mirroring = true;
    window->MoveWindow(FromQRect(QRect(origin, widget->size())));
    mirroring = false;
}
