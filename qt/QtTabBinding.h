// qt/QtTabBinding.h: the tab control.
#pragma once

#include "qt/QtBinding.h"
#include "ui/TabCtrl.h"

#include <vector>

class QStackedWidget;
class CQtTabStrip;

// The tab strip. A click asks the model, which may refuse (the shown page keeps the user); the
// strip then shows the model's tab. The layout may give it the stack of the widgets each tab
// shows, which follows the selected tab. A change of the tabs touches only the tabs that
// changed: a strip of hundreds of tabs filled one tab at a time measures each tab once.
class CQtTabBinding : public CQtBinding {
public:
    CQtTabBinding(CQtWindowHost& host, CTabCtrl& tabs, QWidget* parentArea);

    void SetPages(QStackedWidget* stack);

protected:
    void Sync(WndAspect aspect) override;

private:
    void SyncTabs(CQtTabStrip& bar);

    CTabCtrl& tabs;
    QStackedWidget* pages = nullptr;
    std::vector<CTabItem> shown; // the texts and tips of the bar's tabs, in order
};
