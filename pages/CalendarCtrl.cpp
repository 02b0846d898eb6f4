// pages/CalendarCtrl.cpp: the month calendar: paging, toggling days and weekdays, painting.
#include "pages/CalendarCtrl.h"

#include "pages/InputPropPage.h"
#include "ui/Canvas.h"

#include <bit>
#include <string>

namespace {

// Turns mouse clicks into flipped bits of the owner's twelve month masks and paints the shown
// month from them. Button down records the arrow, weekday header or day that was hit; button up
// acts on that record only over the same target, then clears it. Both kinds of toggle end in
// NotifyOwner, so the owner and the count text follow the mask. Init has to bind the masks before
// a day or weekday can be toggled.
CImage Bitmap(int id, CSize size) {
    return CImage{id, size.cx, size.cy};
}

} // namespace

void CCalendarCtrl::Init(int controlId, CWnd& newOwner, CCalendarMasks& newMasks, const CCalendarCountIds* newCountIds,
                         int newMonth) {
    owner = &newOwner;
    // A later Init rebinds masks, count ids and month, but the window is subclassed only once.
    if (subclassed == 0) {
        SubclassDlgItem(controlId, newOwner);
        subclassed = 1;
    }
    masks = &newMasks;
    countIds = newCountIds;
    month = newMonth >= 0 && newMonth <= 11 ? newMonth : 0;
    pressedCell = -1;
    pressedWeekday = -1;
    nextPressed = 0;
    previousPressed = 0;
    Invalidate();
}

// January has firstCell 4: cell 4 gives day 1, cell 3 gives 0, and cell 35 would be day 32, so it
// gives 0 too.
int CCalendarCtrl::DayInCell(int cell) const {
    const int day = cell - Shown().firstCell + 1;
    return day >= 1 && day <= Shown().days ? day : 0;
}

void CCalendarCtrl::OnLButtonDown(CPoint point, unsigned) {
    if (kNextRect.PtInRect(point)) {
        nextPressed = 1;
        Invalidate();
        return;
    }
    if (kPreviousRect.PtInRect(point)) {
        previousPressed = 1;
        Invalidate();
        return;
    }
    for (int c = 0; c < 7; ++c) {
        if (HeaderRect(c).PtInRect(point)) {
            pressedWeekday = c;
            Invalidate();
            return;
        }
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (CellRect(cell).PtInRect(point) && DayInCell(cell) != 0) {
            pressedCell = cell;
            return;
        }
    }
}

void CCalendarCtrl::OnLButtonUp(CPoint point, unsigned) {
    if (kNextRect.PtInRect(point)) {
        month += nextPressed != 0 && month < 11 ? 1 : 0;
        Invalidate();
    } else if (kPreviousRect.PtInRect(point)) {
        month -= previousPressed != 0 && month > 0 ? 1 : 0;
        Invalidate();
    } else if (pressedWeekday >= 0 && HeaderRect(pressedWeekday).PtInRect(point)) {
        ToggleWeekday(pressedWeekday);
    } else if (pressedCell >= 0 && CellRect(pressedCell).PtInRect(point)) {
        ToggleDay(DayInCell(pressedCell));
    }
    // Clears the records even when nothing was hit, so a press dragged elsewhere cannot complete
    // on a later release.
    ReleaseAll();
}

void CCalendarCtrl::ReleaseAll() {
    pressedCell = -1;
    pressedWeekday = -1;
    nextPressed = 0;
    previousPressed = 0;
}

// Each day of the column on its own: a column of mixed days becomes its complement.
void CCalendarCtrl::ToggleWeekday(int column) {
    std::uint32_t& mask = (*masks)[static_cast<std::size_t>(month)];
    // Steps a week at a time from the first row. For Mondays in January, cell 0 lies before day 1
    // and is skipped; cells 7, 14, 21 and 28 flip days 4, 11, 18 and 25.
    for (int cell = column; cell < Shown().firstCell + Shown().days; cell += 7) {
        if (cell >= Shown().firstCell) {
            mask ^= 1u << (cell - Shown().firstCell);
        }
    }
    NotifyOwner();
    Invalidate();
}

void CCalendarCtrl::ToggleDay(int day) {
    (*masks)[static_cast<std::size_t>(month)] ^= 1u << (day - 1);
    NotifyOwner();
    Invalidate();
}

// Only the month's own days count: a bit past its last day closes nothing.
void CCalendarCtrl::NotifyOwner() {
    if (auto* page = dynamic_cast<CInputPropPage*>(owner)) {
        page->OnCtrlChanged();
    }
    if (countIds == nullptr || owner == nullptr) {
        return;
    }
    const int days = Shown().days;
    // Shifting a 32-bit one by 32 is undefined, hence the guard. 30 days give thirty low ones.
    const std::uint32_t ownDays = days >= 32 ? ~0u : (1u << days) - 1u;
    const int count = days - std::popcount((*masks)[static_cast<std::size_t>(month)] & ownDays);
    if (CWnd* control = owner->GetDlgItem((*countIds)[static_cast<std::size_t>(month)])) {
        control->SetWindowText(std::to_string(count));
    }
}

void CCalendarCtrl::OnPaint(CCanvas& canvas) {
    CStatic::OnPaint(canvas);
    if (!IsWindowEnabled()) {
        CopyBitmap(canvas, Bitmap(kDisabledSheetId, kSheetSize), GetClientRect());
        return;
    }
    CopyBitmap(canvas, Bitmap(Shown().titleId, kTitleSize), kTitleRect);
    if (previousPressed != 0) {
        CopyBitmap(canvas, Bitmap(kPressedPreviousId, kArrowSize), kPreviousRect);
    }
    if (nextPressed != 0) {
        CopyBitmap(canvas, Bitmap(kPressedNextId, kArrowSize), kNextRect);
    }
    if (pressedWeekday >= 0) {
        CopyBitmap(canvas, Bitmap(kFirstPressedHeaderId + pressedWeekday, kHeaderSize), HeaderRect(pressedWeekday));
    }
    // Before Init there are no masks, and each day is painted as open.
    const std::uint32_t mask = masks != nullptr ? (*masks)[static_cast<std::size_t>(month)] : 0u;
    for (int day = 1; day <= Shown().days; ++day) {
        const bool closed = (mask >> (day - 1) & 1u) != 0;
        // Closed days have consecutive ids, open ones need the table: day 3 is 281 when closed and
        // 318 when open.
        const int id = closed ? kFirstClosedDayId + day - 1 : kOpenDayIds[static_cast<std::size_t>(day - 1)];
        CopyBitmap(canvas, Bitmap(id, kDaySize), CellRect(Shown().firstCell + day - 1));
    }
}
