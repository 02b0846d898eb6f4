// ui/ProgressCtrl.cpp: the progress bar.
#include "ui/ProgressCtrl.h"

#include <algorithm>

// Keeps the position inside the range. An upper bound below the lower one is raised to it, because
// std::clamp needs ordered bounds: 10 to 5 becomes 10 to 10.
void CProgressCtrl::SetRange(int newLower, int newUpper) {
    lower = newLower;
    upper = std::max(newLower, newUpper);
    pos = std::clamp(pos, lower, upper);
    Changed(WndAspect::Value);
}

int CProgressCtrl::SetPos(int position) {
    const int previous = pos;
    pos = std::clamp(position, lower, upper);
    if (pos != previous) {
        Changed(WndAspect::Value);
        RaiseChange(StateChange::ProgressPosition, Origin::Code);
    }
    return previous;
}
