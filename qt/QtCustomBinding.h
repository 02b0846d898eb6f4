// qt/QtCustomBinding.h: windows that paint themselves: custom controls and drawn views.
#pragma once

#include "qt/QtBinding.h"

#include "ui/CustomCtrl.h"

#include <QWidget>

class CQtImages;

// Paints the window with its own paint routine on the canvas, and hands it the mouse: presses,
// releases, double clicks and moves (also without a button held), in its client pixels. The
// pointer takes the shape the window names where it is.
class CQtCustomWidget : public QWidget {
public:
    CQtCustomWidget(CQtBinding& binding, const CQtImages& images, QWidget* parentArea);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Mouse(MouseAction action, const QMouseEvent& event);

    CQtBinding& binding; // outlives the widget, which it deletes
    const CQtImages& images;
};

// A custom control keeps the pixel size the model gives it wherever the layout puts it.
class CQtCustomBinding : public CQtBinding {
public:
    CQtCustomBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    bool fixedSize;
};
