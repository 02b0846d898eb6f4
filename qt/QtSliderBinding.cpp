// qt/QtSliderBinding.cpp: range, steps and the moves of the thumb.
#include "qt/QtSliderBinding.h"

#include "ui/SliderCtrl.h"

#include <QSlider>

#include <algorithm>

// Ties a QSlider to the model's slider in both directions. A changed value goes to the model as a
// user's move, and Sync copies orientation, range, steps and position back from the model.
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
        // The range comes before the position, because QSlider clamps a value to the range it has
        // at that moment.
        bar.setRange(slider.GetRangeMin(), slider.GetRangeMax());
        bar.setSingleStep(slider.GetLineSize());
        bar.setPageStep(slider.GetPageSize());
        // An interval of 0 would let Qt choose the tick spacing itself, so a page size of 0 gives
        // 1.
        bar.setTickInterval(std::max(1, slider.GetPageSize()));
        bar.setValue(slider.GetPos());
        return;
    }
    CQtBinding::Sync(aspect);
}
