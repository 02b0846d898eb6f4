// pages/CalendarCtrl.h: one month of the year as a calendar sheet, whose days the user marks as closed.
#pragma once

#include "ui/CustomCtrl.h"

#include <array>
#include <cstdint>

// Twelve masks, one per month from January: bit d set = day d + 1 is no operating day.
using CCalendarMasks = std::array<std::uint32_t, 12>;
// The controls that show each month's count of operating days.
using CCalendarCountIds = std::array<int, 12>;

// Shows the month on a sheet of 6 weeks × 7 days, Monday first, in a year whose first of
// January is a Friday and whose February has 28 days. A click on a day toggles it, a click on a
// weekday's header toggles each of that weekday's days of the month, the arrows page through the
// months without wrapping. A click counts where the button went down and came up on the same day,
// header or arrow. After every toggle the owner hears of it (`OnCtrlChanged`, when it is a
// property page) and the shown month's count of operating days is written into its count control.
//
// Points to (not owned): the owner, the masks (changed in place), the count-control ids.
class CCalendarCtrl : public CCustomCtrl {
public:
    // Bitmaps: the sheets, the pressed arrows and headers, the days in their two looks.
    static constexpr int kSheetId = 278;
    static constexpr int kDisabledSheetId = 355;
    static constexpr int kPressedPreviousId = 353;
    static constexpr int kPressedNextId = 354;
    static constexpr int kFirstPressedHeaderId = 356;  // Monday; Sunday is 362
    static constexpr int kFirstClosedDayId = 279;      // day 1; day d is 278 + d
    static constexpr CSize kSheetSize{230, 175};       // [px]
    static constexpr CSize kTitleSize{76, 16};         // [px]
    static constexpr CSize kArrowSize{17, 16};         // [px]
    static constexpr CSize kHeaderSize{30, 14};        // [px]
    static constexpr CSize kDaySize{30, 21};           // [px]
    // The operating look of days 1 to 31.
    static constexpr std::array<int, 31> kOpenDayIds{340, 329, 318, 315, 314, 313, 312, 311, 310, 339, 338,
                                                     337, 336, 335, 334, 333, 332, 331, 330, 328, 327, 326,
                                                     325, 324, 323, 322, 321, 320, 319, 317, 316};

    struct CMonth {
        int firstCell; // the column of day 1 in the first week
        int days;
        int titleId;   // bitmap of the month's name
    };
    static constexpr std::array<CMonth, 12> kMonths{{{4, 31, 342},
                                                     {0, 28, 351},
                                                     {0, 31, 352},
                                                     {3, 30, 343},
                                                     {5, 31, 344},
                                                     {1, 30, 345},
                                                     {3, 31, 347},
                                                     {6, 31, 346},
                                                     {2, 30, 341},
                                                     {4, 31, 348},
                                                     {0, 30, 349},
                                                     {2, 31, 350}}};

    // Layout in client pixels.
    static constexpr CRect kPreviousRect{7, 6, 23, 21};
    static constexpr CRect kTitleRect{79, 6, 154, 21};
    static constexpr CRect kNextRect{207, 6, 222, 21};
    static constexpr int kCells = 42;
    // Column c: 0 Monday to 6 Sunday.
    static constexpr CRect HeaderRect(int c) { return {31 * c + 7, 23, 31 * c + 36, 36}; }
    static constexpr CRect CellRect(int cell) {
        const int c = cell % 7;
        const int top = 38 + 22 * (cell / 7);
        return {31 * c + 7, top, 31 * c + 36, top + 20};
    }

    // Binds the control to the owner's control `controlId` (taking its place the first time),
    // its masks and count controls (null: none), showing `month` (January when outside 0..11).
    void Init(int controlId, CWnd& owner, CCalendarMasks& masks, const CCalendarCountIds* countIds, int month);
    // Tells the owner of a change and writes the shown month's count.
    void NotifyOwner();
    int GetMonth() const { return month; }

    void OnLButtonDown(CPoint point, unsigned flags) override;
    void OnLButtonUp(CPoint point, unsigned flags) override;
    void OnPaint(CCanvas& canvas) override;

private:
    const CMonth& Shown() const { return kMonths[static_cast<std::size_t>(month)]; }
    // The shown month's day in `cell`, 1-based; 0 when the cell holds none.
    int DayInCell(int cell) const;
    void ToggleDay(int day);
    void ToggleWeekday(int column);
    void ReleaseAll();

    CWnd* owner = nullptr;
    int month = 0;
    CCalendarMasks* masks = nullptr;
    const CCalendarCountIds* countIds = nullptr;
    int subclassed = 0;
    int nextPressed = 0;
    int previousPressed = 0;
    int pressedCell = -1;
    int pressedWeekday = -1;
};
