// ui/ProgressCtrl.h: the progress bar.
#pragma once

#include "ui/Wnd.h"

// A progress bar: range and position; it never notifies.
class CProgressCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::ProgressBar; }

    void SetRange(int lower, int upper);
    int GetLower() const { return lower; }
    int GetUpper() const { return upper; }
    // Clamped into the range; returns the previous position.
    int SetPos(int position);
    int GetPos() const { return pos; }
    void SetStep(int step) { this->step = step; }
    int GetStep() const { return step; }

private:
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;
};
