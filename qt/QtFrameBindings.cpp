// qt/QtFrameBindings.cpp: frames, their placement and menus, toolbars and splitters.
#include "qt/QtFrameBindings.h"

#include "qt/QtConvert.h"
#include "qt/QtImages.h"
#include "qt/QtMenus.h"
#include "qt/QtWindowHost.h"
#include "ui/FrameWnd.h"
#include "ui/ImageList.h"
#include "ui/SplitterWnd.h"
#include "ui/ToolBar.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

// Joins the model's frames, toolbars and splitters to Qt widgets in both directions. Sync copies
// one aspect of the model into the widget, while Qt signals and events take what the user did back
// to the model, for the most part through UserInput. A frame stays unshown by its placement until
// Reveal. ApplyPlacement writes the placement to the window and TakePlacement reads it back; they
// share the flag `placing`, which keeps one from answering the other.
void CQtFrameWidget::closeEvent(QCloseEvent* event) {
    // An accepted close would hide the window at once; ignored, it stays up until the model has
    // decided.
    event->ignore();
    static_cast<CQtFrameBinding&>(binding).CloseByUser();
}

// The widget is made before the base exists, so it may only store the reference it is given. It
// gets no parent and is a window of its own.
CQtFrameBinding::CQtFrameBinding(CQtWindowHost& host, CFrameWnd& frame, QWidget*)
    : CQtBinding(host, frame, new CQtFrameWidget(*this)), frame(frame), window(static_cast<CQtFrameWidget&>(*Widget())),
      area(new QWidget) {
    window.setCentralWidget(area);
    connect(window.menuBar(), &QMenuBar::triggered, this, [this](QAction* action) {
        // The bar reports actions of its menus too. An entry that opens a submenu, or whose data
        // gives 0, is no command.
        if (!action->menu() && action->data().toInt() != 0) {
            RunCommand(action->data().toInt());
        }
    });
}

void CQtFrameBinding::RunCommand(int id) {
    UserInput([this, id] {
        frame.RequireUserInput();
        // Asked again at the moment of running, since the greying in the menu is only as fresh as
        // its last refresh.
        if (frame.QueryCommandState(id).IsEnabled()) {
            frame.ExecuteCommand(id);
        }
    });
}

void CQtFrameBinding::CloseByUser() {
    UserInput([this] { frame.UserClose(); });
}

void CQtFrameBinding::PlaceChildren() {
    // A widget holds one layout at a time, so the old one must go before the new one is made.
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
            // Equal stretch for all, in the order of the model's children from the top down.
            column->addWidget(bound->Widget(), 1);
        }
        // Qt hides a widget that gets a new parent, so its visibility is taken from the model
        // again.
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
        // Done after each fill, because the menus to connect are those the bar has by then. The
        // search goes down into submenus as well.
        for (QMenu* menu : bar.findChildren<QMenu*>()) {
            connect(menu, &QMenu::aboutToShow, this, [this] {
                // The handlers must run before the states are copied; the other way round the menu
                // would show the states from before it opened.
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

void CQtFrameBinding::ApplyPlacement() {
    // Setting the geometry and showing the window raise move, resize and state events, which
    // eventFilter hands to TakePlacement; the flag makes it ignore them.
    placing = true;
    const CWindowPlacement placement = frame.GetWindowPlacement();
    if (!placement.normalPosition.IsRectEmpty()) {
        // Comes before the state is set, so that a maximised or minimised window has this
        // rectangle to return to.
        window.setGeometry(ToQRect(placement.normalPosition));
    }
    // The model's hidden flag wins over any show command.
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

void CQtFrameBinding::TakePlacement() {
    // Events caused by ApplyPlacement, or arriving while the window is not on show, say nothing of
    // the user's wishes and must not overwrite the stored placement.
    if (placing || !revealed || !window.isVisible()) {
        return;
    }
    CWindowPlacement placement = frame.GetWindowPlacement();
    const bool normal = !window.isMaximized() && !window.isMinimized();
    // Maximised is tested first: a maximised window that is then minimised has both states in Qt
    // and is stored as maximised.
    placement.showCmd = window.isMaximized() ? SW_SHOWMAXIMIZED : window.isMinimized() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    // A window of 800 x 600 maximised to 1920 x 1080 stores 800 x 600, the size to go back to.
    placement.normalPosition = FromQRect(normal ? window.geometry() : window.normalGeometry());
    // Should the model answer with a Geometry refresh, Sync skips it, so the window is not set
    // again in the middle of a drag.
    placing = true;
    frame.SetWindowPlacement(placement);
    placing = false;
}

bool CQtFrameBinding::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)) {
        TakePlacement();
        // False lets the window go on to handle the event itself.
        return false;
    }
    return CQtBinding::eventFilter(watched, event);
}

CQtToolBarBinding::CQtToolBarBinding(CQtWindowHost& host, CToolBar& toolBar, QWidget* parentArea)
    : CQtBinding(host, toolBar, new QToolBar(parentArea)), toolBar(toolBar) {
    auto& bar = static_cast<QToolBar&>(*Widget());
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setFocusPolicy(Qt::NoFocus);
}

void CQtToolBarBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items || aspect == WndAspect::Image || aspect == WndAspect::Geometry) {
        SyncButtons();
    } else if (aspect == WndAspect::Check) {
        SyncStates();
    } else {
        CQtBinding::Sync(aspect);
    }
}

// Rebuilds the whole bar, so it ends with SyncStates to give the new actions their enabled and
// checked states.
void CQtToolBarBinding::SyncButtons() {
    auto& bar = static_cast<QToolBar&>(*Widget());
    bar.clear();
    // Must precede the icons, as the hot and disabled pixmaps are drawn at the bar's icon size.
    if (toolBar.GetImageSize().cx > 0) {
        bar.setIconSize(QSize(toolBar.GetImageSize().cx, toolBar.GetImageSize().cy));
    }
    const CImageList* normal = toolBar.GetImageList(ToolBarImages::Normal);
    const CImageList* hot = toolBar.GetImageList(ToolBarImages::Hot);
    const CImageList* disabled = toolBar.GetImageList(ToolBarImages::Disabled);
    // Separators take a button index but no image: for button, separator, button the indices are
    // 0, 1, 2 and the last button uses image 1.
    int image = 0;
    for (int i = 0; i < toolBar.GetButtonCount(); ++i) {
        if (toolBar.IsSeparator(i)) {
            bar.addSeparator();
            continue;
        }
        QIcon icon = normal ? host.Images().ToQIcon(*normal, image) : QIcon();
        if (hot) {
            icon.addPixmap(host.Images().ToQIcon(*hot, image).pixmap(bar.iconSize()), QIcon::Active);
        }
        if (disabled) {
            icon.addPixmap(host.Images().ToQIcon(*disabled, image).pixmap(bar.iconSize()), QIcon::Disabled);
        }
        ++image;
        QAction* action = bar.addAction(icon, QString());
        action->setData(i);
        connect(action, &QAction::triggered, this, [this, i] {
            UserInput([this, i] { toolBar.UserClickButton(i); }, {WndAspect::Check});
        });
    }
    SyncStates();
}

void CQtToolBarBinding::SyncStates() {
    for (QAction* action : static_cast<QToolBar&>(*Widget()).actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const int index = action->data().toInt();
        action->setEnabled(toolBar.IsButtonEnabled(index));
        // Checkable only while checked in the model; otherwise Qt would toggle the button by
        // itself on a click.
        action->setCheckable(toolBar.IsButtonChecked(index));
        action->setChecked(toolBar.IsButtonChecked(index));
    }
}

CQtSplitterBinding::CQtSplitterBinding(CQtWindowHost& host, CSplitterWnd& splitter, QWidget* parentArea)
    : CQtBinding(host, splitter, new QSplitter(Qt::Horizontal, parentArea)), splitter(splitter) {
    auto& bars = static_cast<QSplitter&>(*Widget());
    bars.setChildrenCollapsible(false);
    connect(&bars, &QSplitter::splitterMoved, this, [this, &bars](int, int index) {
        // Qt numbers a handle after the pane to its right, so handle 1 lies between columns 0 and
        // 1 and resizes column 0.
        const int column = index - 1;
        const int width = bars.sizes().value(column);
        UserInput([this, column, width] { this->splitter.UserMoveBar(column, width); }, {WndAspect::Geometry});
    });
}

void CQtSplitterBinding::PlaceChildren() {
    auto& bars = static_cast<QSplitter&>(*Widget());
    for (int column = 0; column < splitter.GetColumnCount(); ++column) {
        CWnd* pane = splitter.GetPane(0, column);
        CQtBinding* bound = pane ? host.BindingOf(*pane) : nullptr;
        if (bound && bound->Widget()) {
            bars.insertWidget(column, bound->Widget());
            bound->Refresh(WndAspect::Visible);
        }
    }
    // Widths can be set only once the panes are in, since Sync counts the widgets in the splitter.
    Refresh(WndAspect::Geometry);
}

void CQtSplitterBinding::Sync(WndAspect aspect) {
    if (aspect != WndAspect::Geometry) {
        CQtBinding::Sync(aspect);
        return;
    }
    auto& bars = static_cast<QSplitter&>(*Widget());
    QList<int> sizes;
    int used = 0;
    // Leaves out the last column. With a splitter 600 wide, handles of 5 and columns of 150 and
    // 200, the third gets 600 - 350 - 10 = 240, and never less than 1.
    for (int column = 0; column + 1 < bars.count(); ++column) {
        sizes.append(splitter.GetColumnWidth(column));
        used += sizes.back();
    }
    // The last column takes what is left.
    sizes.append(std::max(1, bars.width() - used - bars.handleWidth() * (bars.count() - 1)));
    bars.setSizes(sizes);
    for (int column = 0; column < bars.count(); ++column) {
        bars.widget(column)->setMinimumWidth(splitter.GetColumnMinimum(column));
        // Only the last column grows when the splitter is widened.
        bars.setStretchFactor(column, column + 1 == bars.count() ? 1 : 0);
    }
    CQtBinding::Sync(aspect);
}
