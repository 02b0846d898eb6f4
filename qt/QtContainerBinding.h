// qt/QtContainerBinding.h: windows that only hold others: plain windows, views, property sheets.
#pragma once

#include "qt/QtBinding.h"

class QScrollArea;

// The children stand one under the other in their order, each as wide as the window; lists,
// sheets and other large windows take the height that is left. A view scrolls its children
// when it is smaller than they are.
class CQtContainerBinding : public CQtBinding {
public:
    CQtContainerBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea);

    QWidget* ChildArea() const override { return area; }
    void PlaceChildren() override;

private:
    QWidget* area;
};
