// qt/QtValueBindings.cpp: tabs, sliders, pickers and progress bars.
#include "qt/QtValueBindings.h"

#include "qt/QtConvert.h"
#include "ui/DateTimeCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

// Connects tabs, sliders, date pickers and progress bars of the model to Qt widgets. Input travels
// from a widget's change signal through UserInput to a User method of the model, with the aspect
// it concerns; the progress bar only displays and has no such path. Sync goes the other way: it
// reads the model's current values into the widget for the aspects it handles and leaves the
// others to CQtBinding.
CQtTabBinding::CQtTabBinding(CQtWindowHost& host, CTabCtrl& tabs, QWidget* parentArea)
    : CQtBinding(host, tabs, new QTabBar(parentArea)), tabs(tabs) {
    auto& bar = static_cast<QTabBar&>(*Widget());
    bar.setExpanding(false);
    bar.setDrawBase(true);
    connect(&bar, &QTabBar::currentChanged, this, [this](int index) {
        // Skips -1, which means no current tab, and an index the model already has, as when Sync
        // sets it.
        if (index >= 0 && index != this->tabs.GetCurSel()) {
            UserInput([this, index] { this->tabs.UserSelect(index); }, {WndAspect::Selection});
        }
    });
}

void CQtTabBinding::SetPages(QStackedWidget* stack) {
    pages = stack;
    if (pages && tabs.GetCurSel() >= 0) {
        // Limits the index to the last page: with two pages, tab 3 shows page 1.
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
    // A rebuilt bar has lost its selection, so Items continues here; the stored stack then follows
    // the selected tab.
    if (aspect == WndAspect::Items || aspect == WndAspect::Selection) {
        bar.setCurrentIndex(tabs.GetCurSel());
        SetPages(pages);
        return;
    }
    CQtBinding::Sync(aspect);
}

CQtSliderBinding::CQtSliderBinding(CQtWindowHost& host, CSliderCtrl& slider, QWidget* parentArea)
    : CQtBinding(host, slider, new QSlider(parentArea)), slider(slider) {
    auto& bar = static_cast<QSlider&>(*Widget());
    bar.setTracking(false); // a drag is one move, at its end
    bar.setTickPosition(QSlider::TicksBelow);
    connect(&bar, &QSlider::valueChanged, this, [this](int value) {
        UserInput([this, value] { this->slider.UserMoveTo(value); }, {WndAspect::Value});
    });
}

void CQtSliderBinding::Sync(WndAspect aspect) {
    auto& bar = static_cast<QSlider&>(*Widget());
    if (aspect == WndAspect::Value || aspect == WndAspect::Format) {
        bar.setOrientation(slider.IsVertical() ? Qt::Vertical : Qt::Horizontal);
        // The range goes in before the position, because QSlider clamps a value to its current
        // range: moving from 0..10 to 0..100 with position 50, the reverse order would leave the
        // slider at 10.
        bar.setRange(slider.GetRangeMin(), slider.GetRangeMax());
        bar.setSingleStep(slider.GetLineSize());
        bar.setPageStep(slider.GetPageSize());
        // At least 1, because QSlider takes an interval of 0 as a request to choose the spacing
        // itself.
        bar.setTickInterval(std::max(1, slider.GetPageSize()));
        bar.setValue(slider.GetPos());
        return;
    }
    CQtBinding::Sync(aspect);
}

CQtPickerBinding::CQtPickerBinding(CQtWindowHost& host, CDateTimeCtrl& picker, QWidget* parentArea)
    : CQtBinding(host, picker, new QDateTimeEdit(parentArea)), picker(picker) {
    auto& edit = static_cast<QDateTimeEdit&>(*Widget());
    // UTC has no daylight saving changes, so no time of day is skipped or repeated while editing.
    edit.setTimeSpec(Qt::UTC);
    connect(&edit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& shown) {
        UserInput([this, shown] { this->picker.UserSetTime(FromQDateTime(shown)); }, {WndAspect::Value});
    });
}

// True for the keys that edit the date fields: those listed, and keys that type a visible
// character. Shift does not matter.
bool CQtPickerBinding::IsNativeKey(const QKeyEvent& event) const {
    constexpr int kFieldKeys[] = {Qt::Key_Up,   Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                                  Qt::Key_Home, Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown,
                                  Qt::Key_Backspace, Qt::Key_Delete};
    // Tested first, so Ctrl+Left is refused although Left is in the list.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    const QString text = event.text();
    // Return and Tab produce control characters, which isPrint rejects; a space counts as
    // printable and so is excluded by name.
    return std::find(std::begin(kFieldKeys), std::end(kFieldKeys), event.key()) != std::end(kFieldKeys) ||
           (!text.isEmpty() && text[0].isPrint() && text[0] != ' ');
}

void CQtPickerBinding::Sync(WndAspect aspect) {
    auto& edit = static_cast<QDateTimeEdit&>(*Widget());
    if (aspect == WndAspect::Format) {
        // Without a format from the model the day comes first: 1 May 2024 shows as 01.05.2024.
        edit.setDisplayFormat(picker.GetFormat().empty() ? QStringLiteral("dd.MM.yyyy") : ToQString(picker.GetFormat()));
    } else if (aspect == WndAspect::Value) {
        edit.setDateTime(ToQDateTime(picker.GetTime()));
    } else {
        CQtBinding::Sync(aspect);
    }
}

CQtProgressBinding::CQtProgressBinding(CQtWindowHost& host, CProgressCtrl& progress, QWidget* parentArea)
    : CQtBinding(host, progress, new QProgressBar(parentArea)), progress(progress) {
    static_cast<QProgressBar&>(*Widget()).setTextVisible(false);
}

void CQtProgressBinding::Sync(WndAspect aspect) {
    auto& bar = static_cast<QProgressBar&>(*Widget());
    if (aspect == WndAspect::Value) {
        // An upper limit below the lower one is raised to it: 10 and 5 give 10..10. The range
        // precedes the value because QProgressBar ignores a value outside its range, such as 150
        // while it still ends at 100.
        bar.setRange(progress.GetLower(), std::max(progress.GetLower(), progress.GetUpper()));
        bar.setValue(progress.GetPos());
        return;
    }
    CQtBinding::Sync(aspect);
}
