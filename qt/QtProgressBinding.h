// qt/QtProgressBinding.h: the progress bar.
#pragma once

#include "qt/QtBinding.h"

// Mirrors a progress control's range and position one way, from the model to a Qt progress bar.
class CProgressCtrl;

class CQtProgressBinding : public CQtBinding {
public:
    CQtProgressBinding(CQtWindowHost& host, CProgressCtrl& progress, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    CProgressCtrl& progress;
};
