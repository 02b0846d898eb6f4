// qt/QtDialogBinding.cpp: template layouts, showing, modality and closing of dialogs.
#include "qt/QtDialogBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtTabBinding.h"
#include "qt/QtWindowHost.h"
#include "qt/TemplateLayout.h"
#include "ui/Dialog.h"
#include "ui/UiContext.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>

namespace {

// Lays out a dialog from its template and shows it either as a window of its own or as a plain
// widget inside another. It is top-level when it has neither the child style nor a parent, and
// that choice, made at construction, decides how it is shown and synchronised. PlaceChildren
// undoes the last layout before it builds the next; Reveal then sets modality, size and place
// before the window appears. Closing by the user becomes a Cancel notification to the model, which
// decides what happens.
bool IsTopLevel(const CDialog& dialog) {
    return !(dialog.GetTemplate().style & kDialogChild) && !dialog.GetParent();
}

// Runs while the binding is still under construction, so the binding is handed on here and not
// called.
QWidget* MakeWidget(CQtDialogBinding& binding, CDialog& dialog, QWidget* parentArea) {
    if (!IsTopLevel(dialog)) {
        return new QWidget(parentArea);
    }
    auto* window = new CQtDialogWidget(binding, parentArea);
    if (dialog.GetTemplate().style & kDialogNoCaption) {
        window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }
    return window;
}

// Every child has a rectangle: the dialog takes the template's size.
std::optional<CSize> TemplateSize(const CDialog& dialog, CSize baseUnits) {
    // A single child without a rectangle leaves the size open; a dialog with no children takes the
    // template's size.
    for (const CWnd* child : dialog.GetChildren()) {
        if (!child->GetLayoutHint().dialogRect) {
            return std::nullopt;
        }
    }
    return MapDialogRect(CRect(CPoint(), dialog.GetTemplate().size), baseUnits).Size();
}

} // namespace

// Qt calls this for Escape. The base version is left out, so the window stays until the model
// hides it.
void CQtDialogWidget::reject() {
    binding.CancelByUser();
}

// Without the window manager's frame, the window draws a thin one of its own, so that it stands
// out from the window behind it.
void CQtDialogWidget::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (windowFlags() & Qt::FramelessWindowHint) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        // An outline one pixel wide reaches one pixel past the rectangle's width and height. In a
        // window of 200 by 100 the rectangle is 199 by 99, which puts the right line on column
        // 199, the last visible one.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CQtDialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    binding.CancelByUser();
}

// Brings the children back to a flat state, directly under the area and without a layout, so that
// PlaceChildren can run any number of times.
void ClearLayout(CQtWindowHost& host, CQtBinding& binding, std::vector<QPointer<QWidget>>& helpers) {
    QWidget* area = binding.ChildArea();
    for (CWnd* child : binding.Window()->GetChildren()) {
        CQtBinding* bound = host.BindingOf(*child);
        QWidget* widget = bound ? bound->Widget() : nullptr;
        if (!widget) {
            continue;
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            delete group->layout();
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setBuddy(nullptr);
            label->setWordWrap(false);
        }
        bound->SetPlacedByRect(false);
        // Must come before the helpers are deleted: a widget deletes its children, so a control
        // still inside a helper would go with it.
        if (widget->parentWidget() != area) {
            widget->setParent(area);
        }
    }
    delete area->layout();
    for (const QPointer<QWidget>& helper : helpers) {
        // The pointer is null if the helper already went with another one that contained it, and
        // deleting null does nothing.
        delete helper.data();
    }
    helpers.clear();
}

CQtDialogBinding::CQtDialogBinding(CQtWindowHost& host, CDialog& dialog, QWidget* parentArea)
    : CQtBinding(host, dialog, MakeWidget(*this, dialog, parentArea)), dialog(dialog),
      topLevel(IsTopLevel(dialog)) {}

void CQtDialogBinding::CancelByUser() {
    UserInput([this] {
        CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
        // A Cancel button that cannot take input blocks closing too. A dialog without such a
        // button is still notified, with a null control.
        if (cancel && !cancel->CanTakeInput()) {
            return;
        }
        CNotify notify{.id = IDCANCEL, .code = Notification::Clicked, .control = cancel};
        dialog.ReceiveNotify(notify);
    });
}

void CQtDialogBinding::PlaceChildren() {
    ClearLayout(host, *this, helpers);
    std::vector<CTemplateLayout::CItem> items;
    for (CWnd* child : dialog.GetChildren()) {
        if (CQtBinding* bound = host.BindingOf(*child)) {
            bound->Refresh(WndAspect::Text);
            items.push_back({child, bound});
        }
    }
    CTemplateLayout layout(*ChildArea(), TemplateSize(dialog, host.Ui().GetDialogBaseUnits()),
                           [this](CWnd& tabs, QStackedWidget& pages) {
                               if (auto* bar = dynamic_cast<CQtTabBinding*>(host.BindingOf(tabs))) {
                                   bar->SetPages(&pages);
                               }
                           });
    // Kept for the next ClearLayout, which deletes them.
    helpers = layout.Build(items);
    for (const CTemplateLayout::CItem& item : items) {
        // Moving a widget to another parent hides it, so visibility is applied again once the
        // children are in place.
        item.binding->Refresh(WndAspect::Visible);
    }
    if (topLevel) {
        ChildArea()->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    }
}

void CQtDialogBinding::Reveal() {
    if (!topLevel) {
        return;
    }
    // Sync ignores visibility until this is set, so it must precede the Refresh at the end.
    revealed = true;
    auto* window = static_cast<QDialog*>(Widget());
    // Qt applies a change of modality when a window is shown, so this comes before showing.
    window->setWindowModality(host.Ui().Loop().IsRunningModal(dialog) ? Qt::ApplicationModal : Qt::NonModal);
    // The template's size is what the dialog was drawn for; the layout may need more.
    const CRect drawn =
        MapDialogRect(CRect(CPoint(), dialog.GetTemplate().size), host.Ui().GetDialogBaseUnits());
    // The larger value counts in each direction: a hint of 300 by 180 and a drawn size of 280 by
    // 200 give 300 by 200.
    window->resize(window->sizeHint().expandedTo(QSize(drawn.Width(), drawn.Height())));
    PlaceOnScreen();
    Refresh(WndAspect::Visible);
}

void CQtDialogBinding::PlaceOnScreen() {
    const std::optional<CPoint> at = dialog.GetTemplate().position;
    if (!at) {
        return; // Qt centres a dialog over its owner
    }
    const CRect offset = MapDialogRect(CRect(*at, CSize()), host.Ui().GetDialogBaseUnits());
    QWidget* owner = Widget()->parentWidget();
    // The template's position counts from the top left of the owner's window inside its frame or,
    // without an owner, of the screen's available area.
    const QPoint origin =
        owner ? owner->window()->geometry().topLeft() : Widget()->screen()->availableGeometry().topLeft();
    Widget()->move(origin + QPoint(offset.left, offset.top));
}

void CQtDialogBinding::Sync(WndAspect aspect) {
    if (!topLevel) {
        CQtBinding::Sync(aspect);
        return;
    }
    // For a top-level dialog, aspects not named below, such as Geometry, have no effect.
    if (aspect == WndAspect::Text) {
        Widget()->setWindowTitle(ToQString(dialog.GetWindowText()));
    } else if (aspect == WndAspect::Visible && revealed) {
        if (!dialog.IsShownFlag()) {
            Widget()->hide();
            return;
        }
        Widget()->show();
        Widget()->raise();
        Widget()->activateWindow();
    } else if (aspect == WndAspect::Focus || aspect == WndAspect::Invalidated ||
               aspect == WndAspect::PaintNow) {
        CQtBinding::Sync(aspect);
    }
}
