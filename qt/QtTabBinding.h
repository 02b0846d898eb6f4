// qt/QtTabBinding.h: the tab control.
#pragma once

#include "qt/QtBinding.h"

class CTabCtrl;
class QStackedWidget;

// The tab strip. A click asks the model, which may refuse (the shown page keeps the user); the
// strip then shows the model's tab. The layout may give it the stack of the widgets each tab
// shows, which follows the selected tab.
class CQtTabBinding : public CQtBinding {
public:
    CQtTabBinding(CQtWindowHost& host, CTabCtrl& tabs, QWidget* parentArea);

    void SetPages(QStackedWidget* stack);

protected:
    void Sync(WndAspect aspect) override;

private:
    CTabCtrl& tabs;
    QStackedWidget* pages = nullptr;
};
