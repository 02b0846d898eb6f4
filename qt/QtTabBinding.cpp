// qt/QtTabBinding.cpp: tabs, their selection and the pages they show.
#include "qt/QtTabBinding.h"

#include "qt/QtConvert.h"
#include "ui/TabCtrl.h"

#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

CQtTabBinding::CQtTabBinding(CQtWindowHost& host, CTabCtrl& tabs, QWidget* parentArea)
    : CQtBinding(host, tabs, new QTabBar(parentArea)), tabs(tabs) {
    auto& bar = static_cast<QTabBar&>(*Widget());
    bar.setExpanding(false);
    bar.setDrawBase(true);
    connect(&bar, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index != this->tabs.GetCurSel()) {
            UserInput([this, index] { this->tabs.UserSelect(index); }, {WndAspect::Selection});
        }
    });
}

void CQtTabBinding::SetPages(QStackedWidget* stack) {
    pages = stack;
    if (pages && tabs.GetCurSel() >= 0) {
        pages->setCurrentIndex(std::min(tabs.GetCurSel(), pages->count() - 1));
    }
}

void CQtTabBinding::Sync(WndAspect aspect) {
    auto& bar = static_cast<QTabBar&>(*Widget());
    if (aspect == WndAspect::Items) {
        while (bar.count() > 0) {
            bar.removeTab(0);
        }
        for (int i = 0; i < tabs.GetItemCount(); ++i) {
            bar.addTab(ToQString(tabs.GetItemText(i)));
        }
    }
    if (aspect == WndAspect::Items || aspect == WndAspect::Selection) {
        bar.setCurrentIndex(tabs.GetCurSel());
        SetPages(pages);
        return;
    }
    CQtBinding::Sync(aspect);
}
