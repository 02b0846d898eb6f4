// ui/SliderCtrl.cpp: the slider.
#include "ui/SliderCtrl.h"

#include <algorithm>

// Keeps a slider position inside its range and reports its moves. Code goes through SetRange and
// SetPos, while drags and keys both end in UserStep, which clamps the target and raises the change
// with its scroll code. A user move finishes with an EndScroll step, so one gesture raises several
// changes.
void CSliderCtrl::SetRange(int minimum, int maximum, bool) {
    rangeMin = minimum;
    // A maximum below the minimum collapses the range: SetRange(10, 5) gives 10 to 10. std::clamp
    // needs its low bound not above its high one.
    rangeMax = std::max(minimum, maximum);
    pos = std::clamp(pos, rangeMin, rangeMax);
    Changed(WndAspect::Value);
}

void CSliderCtrl::SetPos(int position) {
    const int clamped = std::clamp(position, rangeMin, rangeMax);
    if (clamped != pos) {
        pos = clamped;
        Changed(WndAspect::Value);
        RaiseChange(StateChange::SliderPosition, Origin::Code, CNotify{.position = pos});
    }
}

void CSliderCtrl::UserStep(ScrollCode code, int position) {
    pos = std::clamp(position, rangeMin, rangeMax);
    // Reported even when the position stays put, since the scroll code still has to reach the
    // listener.
    Changed(WndAspect::Value);
    RaiseChange(StateChange::SliderPosition, Origin::User, CNotify{.scroll = code, .position = pos});
}

void CSliderCtrl::UserMoveTo(int position) {
    RequireUserInput();
    SetFocus();
    UserStep(ScrollCode::ThumbTrack, position);
    UserStep(ScrollCode::ThumbPosition, position);
    UserStep(ScrollCode::EndScroll, position);
}

void CSliderCtrl::OnKeyDown(const CKeyEvent& key) {
    if (!key.IsPlain()) {
        return;
    }
    struct Step {
        Key key;
        ScrollCode code;
        int target;
    };
    // Targets may lie outside the range, as UserStep clamps them: at 95 of 0 to 100 with a page of
    // 20, Page Down aims at 115 and lands on 100.
    const Step steps[] = {
        {Key::Left, ScrollCode::LineUp, pos - lineSize},
        {Key::Up, ScrollCode::LineUp, pos - lineSize},
        {Key::Right, ScrollCode::LineDown, pos + lineSize},
        {Key::Down, ScrollCode::LineDown, pos + lineSize},
        {Key::PageUp, ScrollCode::PageUp, pos - pageSize},
        {Key::PageDown, ScrollCode::PageDown, pos + pageSize},
        {Key::Home, ScrollCode::Top, rangeMin},
        {Key::End, ScrollCode::Bottom, rangeMax},
    };
    for (const Step& step : steps) {
        if (step.key == key.key) {
            RequireUserInput();
            UserStep(step.code, step.target);
            // Passes `pos` as it stands after the step, not the unclamped target.
            UserStep(ScrollCode::EndScroll, pos);
            return;
        }
    }
}

void CSliderCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CSliderCtrl::vertical, &CSliderCtrl::rangeMin, &CSliderCtrl::rangeMax,
                &CSliderCtrl::lineSize, &CSliderCtrl::pageSize, &CSliderCtrl::pos);
}
