// The calendar control on a page: where each month's days lie, what a click on a day, a weekday's
// header and the arrows does, the operating-day counts, and what it paints.
#include "ControlPageFixture.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace pages_test;

// The tests act through mouse clicks and read the page's masks, change counter and count fields.
// Positions come from the control's own rectangles, so the helpers need no pixel numbers.
class CalendarCtrlTest : public ControlPageTest {
protected:
    // Pages forward with the next arrow from January.
    void ShowMonth(int month) {
        // One click per month, so it needs a calendar that still shows January. A failed ASSERT in
        // here returns from this helper only; the calling test goes on.
        for (int m = 0; m < month; ++m) {
            Click(kCalendarId, Centre(CCalendarCtrl::kNextRect));
        }
        ASSERT_EQ(page.calendar.GetMonth(), month);
    }
    void ClickCell(int cell) { Click(kCalendarId, Centre(CCalendarCtrl::CellRect(cell))); }
    void ClickHeader(int column) { Click(kCalendarId, Centre(CCalendarCtrl::HeaderRect(column))); }
    // Day d is bit d - 1: Days({1, 31}) sets bits 0 and 30. A set bit marks a closed day.
    static std::uint32_t Days(std::initializer_list<int> days) {
        std::uint32_t mask = 0;
        for (int day : days) {
            mask |= 1u << (day - 1);
        }
        return mask;
    }
};

TEST_F(CalendarCtrlTest, AClickOnADayTogglesThatDayOnly) {
    // Cells count from the top left, with Monday first, and a day's cell is the column of the 1st
    // plus day - 1. January begins on a Friday, column 4, so the 31st is cell 34; August begins in
    // column 6, which takes its 31st to cell 36 in a sixth week.
    const struct {
        int month;
        int day;
        int cell;
    } cases[] = {{0, 1, 4}, {0, 31, 34}, {7, 31, 36}, {1, 28, 27}, {8, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " day " << c.day);
        page.calendar.Init(kCalendarId, page, page.masks, &kCountIds, c.month);
        page.masks = {};
        page.ctrlChanges = 0;
        ClickCell(c.cell);
        // The other eleven months are zero here, so a click that reached another month's mask
        // would be noticed.
        CCalendarMasks expected{};
        expected[static_cast<std::size_t>(c.month)] = Days({c.day});
        EXPECT_EQ(page.masks, expected);
        EXPECT_EQ(page.ctrlChanges, 1);
        // The second click on the same cell must restore the empty mask, which shows a toggle and
        // not a mere setting of the bit.
        ClickCell(c.cell);
        EXPECT_EQ(page.masks, CCalendarMasks{});
    }
}

// Each day of the column on its own, also in a column whose first week has no day.
TEST_F(CalendarCtrlTest, AClickOnAWeekdaysHeaderTogglesEachOfItsDaysInTheMonth) {
    // `before` and `after` are the month's mask around one click. In the mixed column Saturday the
    // 13th is cleared while the 6th, 20th and 27th are set, and Sunday the 14th keeps its bit
    // because it lies in another column.
    const struct {
        const char* name;
        int month;
        int column;
        std::uint32_t before;
        std::uint32_t after;
    } cases[] = {
        {"Saturdays of March", 2, 5, 0, Days({6, 13, 20, 27})},
        {"Mondays of January", 0, 0, 0, Days({4, 11, 18, 25})},
        {"a mixed column", 2, 5, Days({13, 14}), Days({6, 14, 20, 27})},
        {"Sundays of August", 7, 6, 0, Days({1, 8, 15, 22, 29})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.calendar.Init(kCalendarId, page, page.masks, &kCountIds, c.month);
        page.masks = {};
        page.masks[static_cast<std::size_t>(c.month)] = c.before;
        page.ctrlChanges = 0;
        ClickHeader(c.column);
        EXPECT_EQ(page.masks[static_cast<std::size_t>(c.month)], c.after);
        // The whole column is reported as one change, not as one per day.
        EXPECT_EQ(page.ctrlChanges, 1);
    }
}

// Presses and releases on different parts: cell to cell, header to header, and between the arrow
// and the title in both directions. None may change a mask, the month or the change counter.
TEST_F(CalendarCtrlTest, AClickCountsOnlyWhereTheButtonWentDownAndCameUp) {
    Press(kCalendarId, Centre(CCalendarCtrl::CellRect(4)));
    Release(kCalendarId, Centre(CCalendarCtrl::CellRect(5)));
    Press(kCalendarId, Centre(CCalendarCtrl::HeaderRect(1)));
    Release(kCalendarId, Centre(CCalendarCtrl::HeaderRect(2)));
    Press(kCalendarId, Centre(CCalendarCtrl::kNextRect));
    Release(kCalendarId, Centre(CCalendarCtrl::kTitleRect));
    Press(kCalendarId, Centre(CCalendarCtrl::kTitleRect));
    Release(kCalendarId, Centre(CCalendarCtrl::kNextRect));
    Click(kCalendarId, Centre(CCalendarCtrl::CellRect(0))); // no day of January there
    EXPECT_EQ(page.masks, CCalendarMasks{});
    EXPECT_EQ(page.ctrlChanges, 0);
    EXPECT_EQ(page.calendar.GetMonth(), 0);
}

TEST_F(CalendarCtrlTest, TheArrowsStopAtJanuaryAndDecember) {
    Click(kCalendarId, Centre(CCalendarCtrl::kPreviousRect));
    EXPECT_EQ(page.calendar.GetMonth(), 0);
    ShowMonth(11);
    Click(kCalendarId, Centre(CCalendarCtrl::kNextRect));
    EXPECT_EQ(page.calendar.GetMonth(), 11);
    Click(kCalendarId, Centre(CCalendarCtrl::kPreviousRect));
    EXPECT_EQ(page.calendar.GetMonth(), 10);
    // Paging alters no mask, so the page is not told of a change.
    EXPECT_EQ(page.ctrlChanges, 0);
}

TEST_F(CalendarCtrlTest, AMonthOutsideTheYearShowsJanuary) {
    // Valid months are 0 to 11. A month that is too large, such as 12, goes to January like -1
    // does and is not limited to December.
    for (const auto& [month, shown] : {std::pair{-1, 0}, {12, 0}, {5, 5}, {11, 11}}) {
        SCOPED_TRACE(month);
        page.calendar.Init(kCalendarId, page, page.masks, &kCountIds, month);
        EXPECT_EQ(page.calendar.GetMonth(), shown);
    }
}

// After a toggle the shown month's count is written; a bit past the month's last day counts not.
TEST_F(CalendarCtrlTest, TheShownMonthsOperatingDaysAreCountedAfterEveryChange) {
    // The click toggles day 1 before the count. In the first case it completes the mask and no day
    // is open; in the second it leaves bit 30, which June with its 30 days does not have, so 30
    // remain; in the third three closed days leave 27.
    const struct {
        const char* name;
        std::uint32_t before;
        const char* count;
    } cases[] = {
        {"every bit of June set", ~Days({1}), "0"},
        {"only bit 30 of June set", Days({1, 31}), "30"},
        {"three closed days", Days({1, 3, 4, 5}), "27"},
    };
    ShowMonth(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the page's masks without a new Init(), since the control works on
        // them and sees the change at the next click.
        page.masks[5] = c.before;
        ClickCell(1); // June 1st: toggled, then counted
        EXPECT_EQ(User().Find(kCountIds[5]).GetWindowText(), c.count);
        // May was passed on the way to June, yet its field stays untouched: paging alone writes no
        // count.
        EXPECT_EQ(User().Find(kCountIds[4]).GetWindowText(), "");
    }
}

TEST_F(CalendarCtrlTest, PaintsTheMonthsTitleAndEachDayByItsBit) {
    page.masks[0] = Days({1, 31});
    const std::vector<std::string> log = Paint(page.calendar);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "image 278 230x175 0,0 230,175");
    // Each bitmap at its own size under a clip of its rectangle.
    const struct {
        const char* clip;
        const char* image;
    } expected[] = {
        {"clip 79,6 154,21", "image 342 76x16 79,6 155,22"},    // "Januar"
        {"clip 131,38 160,58", "image 279 30x21 131,38 161,59"}, // day 1, closed
        {"clip 162,38 191,58", "image 329 30x21 162,38 192,59"}, // day 2, open
        {"clip 193,126 222,146", "image 309 30x21 193,126 223,147"}, // day 31, closed
        {"clip 162,126 191,146", "image 317 30x21 162,126 192,147"}, // day 30, open
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.image);
        const auto at = std::find(log.begin(), log.end(), e.clip);
        ASSERT_NE(at, log.end());
        // Both following entries must exist before they are read below.
        ASSERT_LT(at + 2, log.end());
        EXPECT_EQ(*(at + 1), e.image);
        EXPECT_EQ(*(at + 2), "unclip");
    }
    EXPECT_EQ(Lines(log, "image ").size(), 1u + 1u + 31u) << "sheet, title and the days";
    EXPECT_TRUE(Lines(log, "image 35").empty()) << "no pressed arrow or header";
    EXPECT_TRUE(Lines(log, "image 36").empty()) << "no pressed header";
}

// A pressed part has its own bitmap, painted over the sheet until the button comes up.
TEST_F(CalendarCtrlTest, PressedArrowsAndHeadersShowOnlyWhilePressed) {
    const struct {
        CRect where;
        const char* image;
    } cases[] = {
        {CCalendarCtrl::kNextRect, "image 354 17x16 207,6 224,22"},
        {CCalendarCtrl::kPreviousRect, "image 353 17x16 7,6 24,22"},
        {CCalendarCtrl::HeaderRect(5), "image 361 30x14 162,23 192,37"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        Press(kCalendarId, Centre(c.where));
        EXPECT_TRUE(Contains(Paint(page.calendar), c.image));
        // Released on the title, so the press does not count as a click and the next case still
        // starts from January with no day toggled.
        Release(kCalendarId, Centre(CCalendarCtrl::kTitleRect));
        EXPECT_FALSE(Contains(Paint(page.calendar), c.image));
    }
}

// The grey sheet covers the normal one, and neither the title nor the days are drawn, although day
// 1 is marked closed.
TEST_F(CalendarCtrlTest, ADisabledCalendarShowsItsGreySheetAlone) {
    page.masks[0] = Days({1});
    page.calendar.EnableWindow(false);
    EXPECT_EQ(Paint(page.calendar),
              (std::vector<std::string>{"image 278 230x175 0,0 230,175", "clip 0,0 230,175",
                                        "image 355 230x175 0,0 230,175", "unclip"}));
    // The simulated user refuses to click a disabled window by throwing, so the input does not
    // reach the calendar.
    EXPECT_THROW(Click(kCalendarId, Centre(CCalendarCtrl::CellRect(4))), CUserInputRefused);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
