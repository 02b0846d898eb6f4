// qt/QtContainerBinding.h: windows that only hold others: plain windows, views, property sheets.
#pragma once

#include "qt/QtBinding.h"

class QScrollArea;

// The children stand one under the other in their order, each as wide as the window; lists,
// sheets and other large windows take the height that is left. A view scrolls its children
// when it is smaller than they are, and its children's places in the model follow the scrolling
// (a menu opened at a control's corner opens where the control is).
class CQtContainerBinding : public CQtBinding {
public:
    CQtContainerBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea);

    QWidget* ChildArea() const override { return area; }
    void PlaceChildren() override;

private:
    void MirrorChildren();

    QWidget* area;
};
