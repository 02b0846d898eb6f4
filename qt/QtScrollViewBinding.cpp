// qt/QtScrollViewBinding.cpp: scroll bars, wheel and size of a self-scrolling view.
#include "qt/QtScrollViewBinding.h"

#include "qt/QtCustomBinding.h"
#include "qt/QtWindowHost.h"

#include <QEvent>
#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Puts a view's canvas and two scroll bars in a grid and keeps the view in charge of its position.
// Bar actions pass through Action to Scroll, while the canvas's size and the wheel arrive through
// eventFilter; all of them reach the view inside UserInput. The way back is Sync, which copies the
// view's range and position to the bars and repaints the canvas. Both directions find a bar in the
// array by the index given here.
std::size_t IndexOf(ScrollBar bar) {
    return bar == ScrollBar::Horizontal ? 0 : 1;
}

} // namespace

CQtScrollViewBinding::CQtScrollViewBinding(CQtWindowHost& host, CView& view, QWidget* parentArea)
    : CQtBinding(host, view, new QWidget(parentArea)) {
    canvas = new CQtCustomWidget(*this, host.Images(), Widget());
    // The canvas fills the grid cell, so resize and wheel events arrive there and not at the outer
    // widget.
    canvas->installEventFilter(this);
    Widget()->setFocusProxy(canvas);
    auto* grid = new QGridLayout(Widget());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(canvas, 0, 0);
    grid->addWidget(AddBar(ScrollBar::Vertical), 0, 1);
    grid->addWidget(AddBar(ScrollBar::Horizontal), 1, 0);
}

QScrollBar* CQtScrollViewBinding::AddBar(ScrollBar bar) {
    auto* scrollBar = new QScrollBar(bar == ScrollBar::Horizontal ? Qt::Horizontal : Qt::Vertical, Widget());
    // A click on a bar leaves the keyboard focus where it was.
    scrollBar->setFocusPolicy(Qt::NoFocus);
    // Without tracking the bar's value stays put during a drag; the release handler below
    // therefore reads the slider position.
    scrollBar->setTracking(false);
    connect(scrollBar, &QScrollBar::actionTriggered, this, [this, bar](int action) { Action(bar, action); });
    connect(scrollBar, &QScrollBar::sliderReleased, this,
            [this, bar] { Scroll(bar, ScrollCode::ThumbPosition, bars[IndexOf(bar)]->sliderPosition()); });
    bars[IndexOf(bar)] = scrollBar;
    return scrollBar;
}

CView* CQtScrollViewBinding::View() const {
    // The cast holds because the constructor hands the base class a CView.
    return static_cast<CView*>(Window());
}

void CQtScrollViewBinding::Action(ScrollBar bar, int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        Scroll(bar, ScrollCode::LineUp, 0);
        return;
    case QAbstractSlider::SliderSingleStepAdd:
        Scroll(bar, ScrollCode::LineDown, 0);
        return;
    case QAbstractSlider::SliderPageStepSub:
        Scroll(bar, ScrollCode::PageUp, 0);
        return;
    case QAbstractSlider::SliderPageStepAdd:
        Scroll(bar, ScrollCode::PageDown, 0);
        return;
    default:
        return; // a drag moves nothing until the thumb is released
    }
}

// Afterwards the bar shows where the view went, not where Qt's own step would have put it.
void CQtScrollViewBinding::Scroll(ScrollBar bar, ScrollCode code, int thumbPosition) {
    UserInput([this, bar, code, thumbPosition] { UserScroll(*View(), bar, code, thumbPosition); });
    // The view is asked for again, since handling the input may have ended it.
    if (View() != nullptr) {
        // Qt emits actionTriggered after moving the slider position but before taking it over as
        // the value, so a position set here replaces Qt's own step.
        bars[IndexOf(bar)]->setSliderPosition(View()->GetScrollBar(bar).position);
    }
}

void CQtScrollViewBinding::ShowBar(ScrollBar bar) {
    const CScrollBarState& state = View()->GetScrollBar(bar);
    QScrollBar& scrollBar = *bars[IndexOf(bar)];
    const QSignalBlocker blocker(&scrollBar);
    // The range comes before the value, which Qt clamps to the range in force.
    scrollBar.setRange(0, state.maximum);
    scrollBar.setPageStep(std::max(1, state.page));
    // A line is an eighth of a page: a page of 80 gives 10, while a page of 5 gives 0 and is
    // raised to 1.
    scrollBar.setSingleStep(std::max(1, state.page / 8));
    scrollBar.setValue(state.position);
    scrollBar.setEnabled(state.maximum > 0);
}

void CQtScrollViewBinding::Sync(WndAspect aspect) {
    switch (aspect) {
    case WndAspect::Value:
        ShowBar(ScrollBar::Horizontal);
        ShowBar(ScrollBar::Vertical);
        return;
    case WndAspect::Invalidated:
        // update queues a paint for the event loop, whereas repaint below paints before it
        // returns.
        canvas->update();
        return;
    case WndAspect::PaintNow:
        canvas->repaint();
        return;
    default:
        CQtBinding::Sync(aspect);
        return;
    }
}

bool CQtScrollViewBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas && View() != nullptr) {
        if (event->type() == QEvent::Resize) {
            const QSize resized = static_cast<QResizeEvent&>(*event).size();
            const CSize size(resized.width(), resized.height());
            UserInput([this, size] { View()->OnSize(size); }, {WndAspect::Value});
            // The event goes on to the canvas, which still has to handle its own resize.
            return false;
        }
        if (event->type() == QEvent::Wheel) {
            const int delta = static_cast<QWheelEvent&>(*event).angleDelta().y();
            if (View()->CanTakeInput()) {
                UserInput([this, delta] { UserWheel(*View(), delta); }, {WndAspect::Value});
            }
            // The wheel is consumed even when the view takes no input, so it does not pass on to a
            // parent widget.
            return true;
        }
    }
    return CQtBinding::eventFilter(watched, event);
}
