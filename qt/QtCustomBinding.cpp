// qt/QtCustomBinding.cpp: painting on the canvas and mouse input of self-drawn windows.
#include "qt/QtCustomBinding.h"

#include "qt/QtCanvas.h"
#include "qt/QtImages.h"
#include "qt/QtConvert.h"
#include "qt/QtKeys.h"
#include "qt/QtWindowHost.h"
#include "ui/Printable.h"

#include <QMouseEvent>
#include <QPainter>

// Lets a window that draws itself live in a Qt widget. Paint events run the window's own painting
// on a canvas made for that one event, and mouse events go through Mouse to the binding, which
// delivers them. In the other direction, Sync turns changes in the model into a new size or a
// repaint. The widget asks the binding for the window at each event, since there may be none.
CQtCustomWidget::CQtCustomWidget(CQtBinding& binding, const CQtImages& images, QWidget* parentArea)
    : QWidget(parentArea), binding(binding), images(images) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// A window that prints shows its pages on the screen at the units they are laid out in.
void CQtCustomWidget::paintEvent(QPaintEvent*) {
    if (CWnd* window = binding.Window()) {
        const auto* pages = dynamic_cast<const IPrintable*>(window);
        QPainter painter(this);
        // Declared after the painter, the canvas is destroyed first and can still restore the
        // painter's state.
        CQtCanvas canvas(painter, CanvasDevice::Screen, images, pages != nullptr ? pages->GetUnitsPerInch() : 0);
        PaintWindow(*window, canvas);
    }
}

// After each action the pointer takes the shape the window names at that point.
void CQtCustomWidget::Mouse(MouseAction action, const QMouseEvent& event) {
    CWnd* window = binding.Window();
    if (window == nullptr || !window->CanTakeInput()) {
        unsetCursor();
        return;
    }
    const CPoint point = FromQPoint(event.position().toPoint());
    binding.DeliverMouse(action, point, ToMouseFlags(event));
    // The window is fetched again because handling the mouse may have ended it; the earlier
    // pointer must not be used after delivery.
    if ((window = binding.Window()) != nullptr) {
        setCursor(images.ToQCursor(window->GetCursorShape(point)));
    }
}

void CQtCustomWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Mouse(MouseAction::LeftDown, *event);
    }
}

void CQtCustomWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Mouse(MouseAction::LeftUp, *event);
    }
}

// Qt sends this in place of the second press, so a double click arrives as LeftDown, LeftUp,
// LeftDoubleClick, LeftUp.
void CQtCustomWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Mouse(MouseAction::LeftDoubleClick, *event);
    }
}

void CQtCustomWidget::mouseMoveEvent(QMouseEvent* event) {
    Mouse(MouseAction::Move, *event);
}

// The widget is made before the base class is constructed, so its constructor may store the
// binding but not call it.
CQtCustomBinding::CQtCustomBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea)
    : CQtBinding(host, window, new CQtCustomWidget(*this, host.Images(), parentArea)),
      fixedSize(window.GetKind() != ControlKind::View) {}

void CQtCustomBinding::Sync(WndAspect aspect) {
    // An empty rectangle leaves the widget's size alone, and a view's size is left to the layout.
    if (aspect == WndAspect::Geometry && fixedSize && !Window()->GetWindowRect().IsRectEmpty()) {
        Widget()->setFixedSize(ToQRect(Window()->GetWindowRect()).size());
    }
    if (aspect == WndAspect::Image || aspect == WndAspect::Value || aspect == WndAspect::Items) {
        // update() only schedules the painting, so several changes in a row can end in one paint
        // event.
        Widget()->update();
    }
    CQtBinding::Sync(aspect);
}
