// qt/QtContainerBinding.cpp: children in a column, in a scroll area for views.
#include "qt/QtContainerBinding.h"

#include "qt/QtWindowHost.h"
#include "ui/Wnd.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Holds the widgets of a window's children in one column. A view becomes a scroll area whose inner
// widget carries the children; another window carries them on its own widget. PlaceChildren builds
// the column from the children's bindings and can be repeated, while a move of a scroll bar makes
// the children's bindings mirror their places again.
QWidget* MakeWidget(const CWnd& window, QWidget* parentArea) {
    if (window.GetKind() != ControlKind::View) {
        return new QWidget(parentArea);
    }
    auto* scroll = new QScrollArea(parentArea);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new QWidget);
    return scroll;
}

bool TakesTheHeight(const CWnd& window) {
    constexpr ControlKind kLarge[] = {
        ControlKind::ListBox,  ControlKind::CheckListBox,  ControlKind::ListView,
        ControlKind::TreeView, ControlKind::PropertySheet, ControlKind::View,
        ControlKind::Dialog,   ControlKind::Splitter,      ControlKind::Window};
    return window.HasCustomPaint() ||
           std::find(std::begin(kLarge), std::end(kLarge), window.GetKind()) != std::end(kLarge);
}

} // namespace

CQtContainerBinding::CQtContainerBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea)
    : CQtBinding(host, window, MakeWidget(window, parentArea)) {
    auto* scroll = qobject_cast<QScrollArea*>(Widget());
    area = scroll ? scroll->widget() : Widget();
    if (scroll) {
        for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, &CQtContainerBinding::MirrorChildren);
        }
    }
}

void CQtContainerBinding::MirrorChildren() {
    // A scroll bar can still signal when the binding no longer has a window.
    if (Window() == nullptr) {
        return;
    }
    for (CWnd* child : Window()->GetChildren()) {
        if (CQtBinding* bound = host.BindingOf(*child)) {
            bound->MirrorGeometry();
        }
    }
}

void CQtContainerBinding::PlaceChildren() {
    // A widget holds one layout at a time, so the old one must go before the new one is made.
    // Deleting a layout leaves the widgets in it alive.
    delete area->layout();
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    bool stretched = false;
    for (CWnd* child : Window()->GetChildren()) {
        CQtBinding* bound = host.BindingOf(*child);
        if (!bound || !bound->Widget()) {
            continue;
        }
        const bool large = TakesTheHeight(*child);
        // A factor of 1 takes spare height and 0 does not: between two buttons a list gets all of
        // it, and two lists share it equally.
        column->addWidget(bound->Widget(), large ? 1 : 0);
        stretched = stretched || large;
        bound->Refresh(WndAspect::Visible);
    }
    // With no large child, an empty stretch at the end takes the spare height and the children
    // stay together at the top.
    if (!stretched) {
        column->addStretch(1);
    }
}
