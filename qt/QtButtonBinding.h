// qt/QtButtonBinding.h: push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "qt/QtBinding.h"

class CButton;
class QAbstractButton;

// A click goes to the model, which decides the check (a radio button stays checked when clicked
// again; its group loses its other check). Radio buttons are therefore not exclusive in Qt: the
// model's groups are. Enter and Escape reach the model's dialog, so Qt's default-button handling
// only draws the default button's frame.
class CQtButtonBinding : public CQtBinding {
public:
    CQtButtonBinding(CQtWindowHost& host, CButton& button, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    void SyncCheck(QAbstractButton& clickable);

    CButton& button;
};
