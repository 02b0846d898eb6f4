// qt/QtFrameBinding.cpp: frames, their placement, menus and children.
#include "qt/QtFrameBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtMenus.h"
#include "qt/QtWindowHost.h"
#include "ui/FrameWnd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

// The close is refused in Qt and handed to the model through UserInput, so the window stays until
// the model itself takes it away.
void CQtFrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    binding.CloseByUser();
}

CQtFrameBinding::CQtFrameBinding(CQtWindowHost& host, CFrameWnd& frame, QWidget*)
    : CQtBinding(host, frame, new CQtFrameWidget(*this)), frame(frame),
      window(static_cast<CQtFrameWidget&>(*Widget())), area(new QWidget) {
    window.setCentralWidget(area);
    connect(window.menuBar(), &QMenuBar::triggered, this, [this](QAction* action) {
        // An action that opens a submenu, or one whose data is 0, runs no command.
        if (!action->menu() && action->data().toInt() != 0) {
            RunCommand(action->data().toInt());
        }
    });
}

void CQtFrameBinding::RunCommand(int id) {
    UserInput([this, id] {
        frame.RequireUserInput();
        // The state is asked for again at the moment of the click, so an entry that still looks
        // enabled runs nothing if its command is not.
        if (frame.QueryCommandState(id).IsEnabled()) {
            frame.ExecuteCommand(id);
        }
    });
}

void CQtFrameBinding::CloseByUser() {
    UserInput([this] { frame.UserClose(); });
}

void CQtFrameBinding::PlaceChildren() {
    // A widget holds one layout: a new one would not be installed while the old one is there.
    // Deleting it leaves the child widgets alive.
    delete area->layout();
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    for (CWnd* child : frame.GetChildren()) {
        CQtBinding* bound = host.BindingOf(*child);
        if (!bound || !bound->Widget()) {
            continue;
        }
        if (auto* bar = qobject_cast<QToolBar*>(bound->Widget())) {
            window.addToolBar(Qt::TopToolBarArea, bar);
        } else {
            column->addWidget(bound->Widget(), 1);
        }
        // Qt hides a widget when its parent changes, so visibility is applied after the placing.
        bound->Refresh(WndAspect::Visible);
    }
}

void CQtFrameBinding::Reveal() {
    revealed = true;
    ApplyPlacement();
}

void CQtFrameBinding::Sync(WndAspect aspect) {
    QMenuBar& bar = *window.menuBar();
    if (aspect == WndAspect::Items) {
        FillMenuBar(bar, frame.GetMenu());
        // The search goes through all levels below the bar, so nested menus also refresh their
        // states just before they open.
        for (QMenu* menu : bar.findChildren<QMenu*>()) {
            connect(menu, &QMenu::aboutToShow, this, [this] {
                frame.UpdateCommandUI();
                RefreshMenuStates(*window.menuBar(), frame.GetMenu());
            });
        }
    } else if (aspect == WndAspect::Check) {
        RefreshMenuStates(bar, frame.GetMenu());
    } else if (aspect == WndAspect::Text) {
        window.setWindowTitle(ToQString(frame.GetWindowText()));
    } else if ((aspect == WndAspect::Geometry && !placing) || aspect == WndAspect::Visible) {
        ApplyPlacement();
    } else if (aspect != WndAspect::Enabled) {
        CQtBinding::Sync(aspect); // a disabled frame is greyed by the modal window over it, not here
    }
}

// A window that has no place yet takes two thirds of the screen's free area, centred; the model
// keeps that place as its own.
void CQtFrameBinding::ApplyPlacement() {
    // Moving and showing the window raises the events that lead to TakePlacement; the flag keeps
    // half-applied states from being written back to the model, and the model's geometry change
    // from coming back here.
    placing = true;
    CWindowPlacement placement = frame.GetWindowPlacement();
    if (revealed && placement.normalPosition.IsRectEmpty()) {
        placement.normalPosition = FromQRect(FirstPlace());
        frame.SetWindowPlacement(placement);
    }
    // The normal rectangle is set before the window is maximized or minimized, so that restoring
    // it returns there. Before Reveal this is all that happens: nothing is shown or hidden.
    if (!placement.normalPosition.IsRectEmpty()) {
        window.setGeometry(ToQRect(placement.normalPosition));
    }
    if (revealed && !frame.IsShownFlag()) {
        window.hide();
    } else if (revealed && placement.showCmd == SW_SHOWMAXIMIZED) {
        window.showMaximized();
    } else if (revealed && placement.showCmd == SW_SHOWMINIMIZED) {
        window.showMinimized();
    } else if (revealed) {
        window.showNormal();
    }
    placing = false;
}

QRect CQtFrameBinding::FirstPlace() const {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A free area of 1920 x 1080 at the origin gives 1280 x 720, placed at (320, 180).
    QRect place(QPoint(0, 0), free.size() * 2 / 3);
    place.moveCenter(free.center());
    return place;
}

void CQtFrameBinding::TakePlacement() {
    if (placing || !revealed || !window.isVisible()) {
        return;
    }
    CWindowPlacement placement = frame.GetWindowPlacement();
    const bool normal = !window.isMaximized() && !window.isMinimized();
    // Maximized is tested first: a window minimized from the maximized state carries both flags
    // and is kept as maximized.
    placement.showCmd = window.isMaximized()   ? SW_SHOWMAXIMIZED
                        : window.isMinimized() ? SW_SHOWMINIMIZED
                                               : SW_SHOWNORMAL;
    // A maximized or minimized window gives its restored rectangle, not the one it fills now.
    placement.normalPosition = FromQRect(normal ? window.geometry() : window.normalGeometry());
    placing = true;
    frame.SetWindowPlacement(placement);
    placing = false;
}

bool CQtFrameBinding::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)) {
        TakePlacement();
        // The event is only observed; false lets the window handle it as usual.
        return false;
    }
    return CQtBinding::eventFilter(watched, event);
}
