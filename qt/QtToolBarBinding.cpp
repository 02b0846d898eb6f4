// qt/QtToolBarBinding.cpp: buttons, images, states and clicks.
#include "qt/QtToolBarBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtImages.h"
#include "qt/QtWindowHost.h"
#include "ui/ImageList.h"
#include "ui/ToolBar.h"

#include <QToolBar>

// Shows the model's buttons as actions of a QToolBar and sends clicks back to the model. Sync
// either rebuilds all the actions or, for a change of check state, only updates the existing ones.
// Each action carries its button's model index as data, which ties SyncStates to the right button.
// A rebuild ends with SyncStates, because new actions do not yet have the model's state.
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

void CQtToolBarBinding::SyncButtons() {
    auto& bar = static_cast<QToolBar&>(*Widget());
    bar.clear();
    // Set before the icons are made, since the hot and disabled pixmaps are taken at the bar's
    // icon size. A width of 0 leaves that size alone.
    if (toolBar.GetImageSize().cx > 0) {
        bar.setIconSize(QSize(toolBar.GetImageSize().cx, toolBar.GetImageSize().cy));
    }
    const CImageList* normal = toolBar.GetImageList(ToolBarImages::Normal);
    const CImageList* hot = toolBar.GetImageList(ToolBarImages::Hot);
    const CImageList* disabled = toolBar.GetImageList(ToolBarImages::Disabled);
    // Counts buttons only, as separators have no image: with a separator at index 1, the button at
    // index 2 takes image 1 but keeps 2 as its action data.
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
        action->setToolTip(ToQString(toolBar.GetButtonTip(i)));
        connect(action, &QAction::triggered, this,
                [this, i] { UserInput([this, i] { toolBar.UserClickButton(i); }, {WndAspect::Check}); });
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
        // Comes before setChecked, which has no effect on an action that is not checkable. An
        // unchecked button stays uncheckable, so Qt does not toggle it on a click.
        action->setCheckable(toolBar.IsButtonChecked(index));
        action->setChecked(toolBar.IsButtonChecked(index));
    }
}
