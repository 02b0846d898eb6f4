// qt/QtValueBindings.h: tab controls, sliders, date/time pickers and progress bars.
#pragma once

#include "qt/QtBinding.h"

class CDateTimeCtrl;
class CProgressCtrl;
class CSliderCtrl;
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

// A move of the thumb (dragged and let go, or a click beside it) is one move of the model's
// slider; the keys go to the model, which steps by its line and page sizes.
class CQtSliderBinding : public CQtBinding {
public:
    CQtSliderBinding(CQtWindowHost& host, CSliderCtrl& slider, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    CSliderCtrl& slider;
};

// The picker shows the time in its format on the fixed CET/CEST clock; the user's change
// reaches the model. The keys that edit the fields stay with the widget.
class CQtPickerBinding : public CQtBinding {
public:
    CQtPickerBinding(CQtWindowHost& host, CDateTimeCtrl& picker, QWidget* parentArea);

    bool IsNativeKey(const QKeyEvent& event) const override;

protected:
    void Sync(WndAspect aspect) override;

private:
    CDateTimeCtrl& picker;
};

class CQtProgressBinding : public CQtBinding {
public:
    CQtProgressBinding(CQtWindowHost& host, CProgressCtrl& progress, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    CProgressCtrl& progress;
};
