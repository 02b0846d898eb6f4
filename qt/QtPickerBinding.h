// qt/QtPickerBinding.h: the date/time picker.
#pragma once

#include "qt/QtBinding.h"

class CDateTimeCtrl;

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
