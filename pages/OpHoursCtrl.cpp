// pages/OpHoursCtrl.cpp: the operating-hours control: hit testing, toggling, the adjust dialog, painting.
#include "pages/OpHoursCtrl.h"

#include "pages/AdjustDlg.h"
#include "pages/InputPropPage.h"
#include "ui/Canvas.h"

namespace {

using namespace OpHoursGeometry;

// The first region of `cells` that holds the point; -1 when none does.
template <std::size_t N> int FindCell(const std::array<CPolygon, N>& cells, CPoint point) {
    for (std::size_t i = 0; i < N; ++i) {
        if (PolygonContains(cells[i], point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

void COpHoursCtrl::Init(int controlId, CInputPropPage& newOwner, CDaySchedule& newFlags) {
    owner = &newOwner;
    // The control is taken over only once; a later Init just binds the new owner and flags and
    // drops a half-finished press.
    if (subclassed == 0) {
        SubclassDlgItem(controlId, newOwner);
        subclassed = 1;
    }
    regions = MakeRegions();
    flags = &newFlags;
    pressedHour = -1;
    pressedHalfHour = -1;
    pressedQuarter = -1;
    Invalidate();
}

void COpHoursCtrl::SetData(CDaySchedule& newFlags) {
    // Only the pointer is changed, so the caller's array must live as long as the control shows
    // it.
    flags = &newFlags;
    Invalidate();
}

COpHoursCtrl::CHit COpHoursCtrl::HitTest(CPoint point) const {
    if (kAdjustButton.PtInRect(point)) {
        return {Part::Button, 0};
    }
    if (const int h = FindCell(regions.hours, point); h >= 0) {
        return {Part::Hour, h};
    }
    if (const int j = FindCell(regions.halfHours, point); j >= 0) {
        return {Part::HalfHour, j};
    }
    // The index is also the slot of the day: 53 is 13:15 to 13:30, on the right dial. The slices
    // inside the rings are not tested, so a click on one gives Part::None.
    if (const int k = FindCell(regions.quarters, point); k >= 0) {
        return {Part::Quarter, k};
    }
    return {};
}

void COpHoursCtrl::OnLButtonDown(CPoint point, unsigned) {
    const CHit hit = HitTest(point);
    switch (hit.part) {
    case Part::Button:
        // Adjust rewrites the flags without going through Toggle, so the owner is told here, once,
        // and not after Cancel.
        if (Adjust() == 1) {
            owner->OnOpHoursChanged();
        }
        break;
    case Part::Hour:
        pressedHour = hit.index;
        break;
    case Part::HalfHour:
        pressedHalfHour = hit.index;
        break;
    case Part::Quarter:
        pressedQuarter = hit.index;
        break;
    case Part::None:
        return;
    }
    Invalidate();
}

// A release on another ring than the press toggles nothing and keeps that press; a release
// outside every cell lets go of every press.
void COpHoursCtrl::OnLButtonUp(CPoint point, unsigned) {
    const CHit hit = HitTest(point);
    switch (hit.part) {
    case Part::Hour:
        if (hit.index == pressedHour) {
            // An hour covers four slots: hour 7 toggles slots 28 to 31, 07:00 to 08:00. Half hour
            // 15 likewise toggles slots 30 and 31.
            Toggle(4 * hit.index, 4);
        }
        pressedHour = -1;
        break;
    case Part::HalfHour:
        if (hit.index == pressedHalfHour) {
            Toggle(2 * hit.index, 2);
        }
        pressedHalfHour = -1;
        break;
    case Part::Quarter:
        if (hit.index == pressedQuarter) {
            Toggle(hit.index, 1);
        }
        pressedQuarter = -1;
        break;
    case Part::Button:
    case Part::None:
        // With no cell pressed nothing shown has changed, so the repaint is skipped.
        if (pressedHour < 0 && pressedHalfHour < 0 && pressedQuarter < 0) {
            return;
        }
        pressedHour = pressedHalfHour = pressedQuarter = -1;
        break;
    }
    Invalidate();
}

// Each quarter flips by itself, so a mixed hour is mirrored and not made uniform: 1,1,0,0 becomes
// 0,0,1,1. The owner is called between the flips and sees the steps on the way, here 0,0,0,0 after
// the second.
void COpHoursCtrl::Toggle(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        int& flag = (*flags)[static_cast<std::size_t>(i)];
        flag = flag != 0 ? 0 : 1;
        owner->OnOpHoursChanged();
    }
}

std::string_view COpHoursCtrl::GetCursorShape(CPoint point) const {
    switch (HitTest(point).part) {
    case Part::Button:
        return kHandCursor;
    case Part::Hour:
        return kHourCursor;
    case Part::HalfHour:
        return kHalfHourCursor;
    case Part::Quarter:
        return kQuarterHourCursor;
    case Part::None:
        return CCustomCtrl::GetCursorShape(point);
    }
    return CCustomCtrl::GetCursorShape(point);
}

// Flags of one period past midnight (on at 00:00 and at 23:45) open with that period, so that
// OK without a change keeps them.
void COpHoursCtrl::GetOpeningPeriod(float& start, float& end) const {
    GetXmlSchedulePeriod(*flags, start, end);
    if (start > end) {
        return;
    }
    // Otherwise the outer limits are used, and gaps between them are not shown in the dialog.
    // Operation 08:00-12:00 and 13:00-17:00 has first slot 32 and last slot 67, which opens as 8
    // to 17.
    start = 0;
    end = 0;
    for (int i = 0; i < kSlotsPerDay; ++i) {
        if ((*flags)[static_cast<std::size_t>(i)] != 0) {
            start = static_cast<float>(i) * 0.25f;
            break;
        }
    }
    for (int k = kSlotsPerDay - 1; k >= 0; --k) {
        if ((*flags)[static_cast<std::size_t>(k)] != 0) {
            // The period ends where the slot ends, hence k + 1: the last slot of the day, 95,
            // gives 24.
            end = static_cast<float>(k + 1) * 0.25f;
            break;
        }
    }
}

int COpHoursCtrl::Adjust() {
    CAdjustDlg dialog(Ui(), &GetTopLevel());
    GetOpeningPeriod(dialog.startHour, dialog.endHour);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    // The bound array is rewritten in place; telling the owner is left to the caller, which knows
    // from the answer 1 that it changed.
    FillSchedule(*flags, dialog.startHour, dialog.endHour);
    return 1;
}

void COpHoursCtrl::OnPaint(CCanvas& canvas) {
    CStatic::OnPaint(canvas);
    // A disabled control shows its own picture and returns before any flag or press is drawn.
    if (!IsWindowEnabled()) {
        CopyBitmap(canvas, CImage{kDisabledDialsId, kSize.cx, kSize.cy}, GetClientRect());
        return;
    }
    // Inverting works on what is already drawn, so the picture must come first. The slices end at
    // radius 60 and the rings start at 63, so a pressed cell does not invert a slice back.
    for (int k = 0; k < kQuarters; ++k) {
        if (flags != nullptr && (*flags)[static_cast<std::size_t>(k)] != 0) {
            canvas.InvertPolygon(regions.slices[static_cast<std::size_t>(k)]);
        }
    }
    if (pressedHour >= 0) {
        canvas.InvertPolygon(regions.hours[static_cast<std::size_t>(pressedHour)]);
    }
    if (pressedHalfHour >= 0) {
        canvas.InvertPolygon(regions.halfHours[static_cast<std::size_t>(pressedHalfHour)]);
    }
    if (pressedQuarter >= 0) {
        canvas.InvertPolygon(regions.quarters[static_cast<std::size_t>(pressedQuarter)]);
    }
}
