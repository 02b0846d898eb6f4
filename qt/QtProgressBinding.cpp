// qt/QtProgressBinding.cpp: range and position.
#include "qt/QtProgressBinding.h"

#include "ui/ProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

// Shows a progress control's range and position in a Qt progress bar without its percentage text.
CQtProgressBinding::CQtProgressBinding(CQtWindowHost& host, CProgressCtrl& progress, QWidget* parentArea)
    : CQtBinding(host, progress, new QProgressBar(parentArea)), progress(progress) {
    static_cast<QProgressBar&>(*Widget()).setTextVisible(false);
}

void CQtProgressBinding::Sync(WndAspect aspect) {
    auto& bar = static_cast<QProgressBar&>(*Widget());
    if (aspect == WndAspect::Value) {
        // QProgressBar ignores a value outside its range, so the range is set first. Limits of 10
        // and 5 become 10 to 10.
        bar.setRange(progress.GetLower(), std::max(progress.GetLower(), progress.GetUpper()));
        bar.setValue(progress.GetPos());
        return;
    }
    CQtBinding::Sync(aspect);
}
