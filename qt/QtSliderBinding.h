// qt/QtSliderBinding.h: the slider.
#pragma once

#include "qt/QtBinding.h"

class CSliderCtrl;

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
