// qt/QtButtonBinding.cpp: buttons and their clicks.
#include "qt/QtButtonBinding.h"

#include "qt/QtConvert.h"
#include "ui/Button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Puts a model button on the Qt widget of its kind and sends clicks back to the model. The widget
// is made before the base binding is constructed, as that takes it over. A click runs as user
// input, after which the check is shown again from the model; state travels the other way through
// Sync, which leaves to the base class what is not special to buttons.
QWidget* MakeWidget(ButtonKind kind, QWidget* parentArea) {
    switch (kind) {
    case ButtonKind::Push:
    case ButtonKind::DefPush: {
        auto* push = new QPushButton(parentArea);
        push->setAutoDefault(false);
        return push;
    }
    case ButtonKind::CheckBox:
        return new QCheckBox(parentArea);
    case ButtonKind::Radio: {
        auto* radio = new QRadioButton(parentArea);
        // Otherwise Qt would itself uncheck the other radio buttons under the same parent, across
        // the model's groups.
        radio->setAutoExclusive(false);
        return radio;
    }
    case ButtonKind::GroupBox:
        return new QGroupBox(parentArea);
    }
    return new QPushButton(parentArea);
}

} // namespace

CQtButtonBinding::CQtButtonBinding(CQtWindowHost& host, CButton& button, QWidget* parentArea)
    : CQtBinding(host, button, MakeWidget(button.GetButtonKind(), parentArea)), button(button) {
    if (auto* clickable = qobject_cast<QAbstractButton*>(Widget())) {
        // Qt has already toggled a checkable widget when `clicked` arrives, so Check is shown
        // afterwards even if the model changed nothing. A group box is no QAbstractButton and gets
        // no connection.
        connect(clickable, &QAbstractButton::clicked, this,
                [this] { UserInput([this] { this->button.UserClick(); }, {WndAspect::Check}); });
    }
}

void CQtButtonBinding::Sync(WndAspect aspect) {
    // For the widgets made above, exactly one of these two pointers is set, which the Text branch
    // relies on.
    auto* clickable = qobject_cast<QAbstractButton*>(Widget());
    auto* group = qobject_cast<QGroupBox*>(Widget());
    if (aspect == WndAspect::Text) {
        group ? group->setTitle(ToQString(button.GetWindowText()))
              : clickable->setText(ToQString(button.GetWindowText()));
    } else if (aspect == WndAspect::Check && clickable && clickable->isCheckable()) {
        SyncCheck(*clickable);
    } else if (aspect == WndAspect::Format) {
        if (auto* push = qobject_cast<QPushButton*>(Widget())) {
            push->setDefault(button.GetButtonKind() == ButtonKind::DefPush);
        }
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtButtonBinding::SyncCheck(QAbstractButton& clickable) {
    auto* box = qobject_cast<QCheckBox*>(&clickable);
    if (!box) {
        clickable.setChecked(button.GetCheck() != 0);
        return;
    }
    const int check = button.GetCheck();
    // Tristate is on only while the model holds 2; left on, Qt's own clicks would step through the
    // partial state as well. A check of 1 gives a two-state box that is checked.
    box->setTristate(check == 2);
    box->setCheckState(check == 2 ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
}
