// The operating-hours control on a page: its rings and cells, what a click on each ring toggles,
// the adjust dialog's period, the pointer's shapes, and what it paints.
#include "ControlPageFixture.h"
#include "PolygonCentroid.h"

#include "pages/AdjustDlg.h"
#include "ui/CursorShape.h"
#include "ui/SliderCtrl.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace pages_test;
using namespace OpHoursGeometry;

// Simulated presses, releases and moves go to the control at centroids taken from its region
// polygons, and the results are read from the page's flags, its count of change notices and the
// log of a recording canvas. A flag index counts quarter hours from midnight, so 28 is 07:00, and
// an hour, half-hour or quarter cell covers four, two or one of them. The page lasts for a whole
// test, so the loops that click clear the flags, and the counter where it is checked, before each
// case. Steps inside the adjust dialog are queued before the click that opens it.
class OpHoursCtrlTest : public ControlPageTest {
protected:
    // The flags that are set.
    std::vector<int> SetFlags() const {
        // Filled in ascending order, so tests can compare it directly with a list of indices. Any
        // nonzero flag counts as set.
        std::vector<int> set;
        for (int i = 0; i < kQuarters; ++i) {
            if (page.flags[static_cast<std::size_t>(i)] != 0) {
                set.push_back(i);
            }
        }
        return set;
    }
    // Both ends of a range are included: {28, 67} sets 40 quarters, 07:00 up to 17:00. Earlier
    // flags are cleared first, so an empty list leaves none set.
    void SetOnly(std::initializer_list<std::pair<int, int>> ranges) {
        page.flags.fill(0);
        for (const auto& [first, last] : ranges) {
            for (int i = first; i <= last; ++i) {
                page.flags[static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    // Takes a count where SetOnly takes a last index: Range(28, 40) lists the same quarters as
    // SetOnly({{28, 67}}).
    static std::vector<int> Range(int first, int count) {
        std::vector<int> range(static_cast<std::size_t>(count));
        std::iota(range.begin(), range.end(), first);
        return range;
    }

    // Tests take both their click points and their expected polygons from here, so a changed shape
    // moves the two together. The fixed coordinates further down are what tie the shapes to actual
    // pixels.
    const CRegions regions = MakeRegions();
};

// No pixel of the control lies in two cells, nor in a cell and the button.
TEST_F(OpHoursCtrlTest, TheRingsDoNotOverlap) {
    // The three clickable rings are gathered here. The slices stay out, since they are the shapes
    // used to paint operating quarters.
    std::vector<const CPolygon*> all;
    for (const CPolygon& cell : regions.hours) {
        all.push_back(&cell);
    }
    for (const CPolygon& cell : regions.halfHours) {
        all.push_back(&cell);
    }
    for (const CPolygon& cell : regions.quarters) {
        all.push_back(&cell);
    }
    std::vector<std::pair<CRect, const CPolygon*>> cells; // each with the box around its corners
    for (const CPolygon* cell : all) {
        // Starts inside out, with left and top at the far edge and right and bottom at 0, so the
        // first corner already replaces the starting values.
        CRect box(kSize.cx, kSize.cy, 0, 0);
        for (CPoint p : *cell) {
            // PtInRect leaves out the right and bottom edges, so the + 1 keeps the outermost
            // corner pixels inside the box. Without it the filter below could skip a pixel that
            // the polygon holds.
            box = CRect(std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + 1),
                        std::max(box.bottom, p.y + 1));
        }
        cells.emplace_back(box, cell);
    }
    int shared = 0;
    for (int y = 0; y < kSize.cy; ++y) {
        for (int x = 0; x < kSize.cx; ++x) {
            int holders = kAdjustButton.PtInRect({x, y}) ? 1 : 0;
            for (const auto& [box, cell] : cells) {
                // The cheap box test comes first because every pixel is tried against every cell;
                // the polygon test runs only for the few cells whose box holds the pixel.
                holders += box.PtInRect({x, y}) && PolygonContains(*cell, {x, y}) ? 1 : 0;
            }
            // Counts pixels, not pairs of cells: a pixel held by three cells adds 1.
            shared += holders > 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(shared, 0);
}

// A click at each cell's centroid toggles exactly the quarters under that cell.
TEST_F(OpHoursCtrlTest, AClickOnEachCellTogglesTheQuartersUnderIt) {
    // The rings are copied into vectors so that one loop can walk rings of different lengths. The
    // last column is how many quarters one cell of the ring covers.
    const struct {
        const char* ring;
        const std::vector<CPolygon> cells;
        int quarters;
    } rings[] = {
        {"hours", {regions.hours.begin(), regions.hours.end()}, 4},
        {"half hours", {regions.halfHours.begin(), regions.halfHours.end()}, 2},
        {"quarters", {regions.quarters.begin(), regions.quarters.end()}, 1},
    };
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.cells.size(); ++i) {
            SCOPED_TRACE(testing::Message() << ring.ring << " " << i);
            page.flags.fill(0);
            Click(kOpHoursId, Centroid(ring.cells[i]));
            // Cell i starts at quarter i times the ring's width: half hour 15 gives Range(30, 2),
            // quarters 30 and 31. As the flags were cleared, a neighbour toggled by mistake would
            // show up as an extra index.
            EXPECT_EQ(SetFlags(), Range(static_cast<int>(i) * ring.quarters, ring.quarters));
        }
    }
}

// The cells the dial pictures are drawn around: each one's centroid lies in the cell it names; each
// slice holds its own centroid.
TEST_F(OpHoursCtrlTest, TheCentroidOfEachTellingCellHitsTheCellItNames) {
    // These corners are written out in pixels instead of being taken from the regions, so a
    // shifted or renumbered dial fails here even if its cells still agree with each other. Hour 12
    // is hour 0 moved 193 pixels to the right, onto the second dial.
    const struct {
        const char* name;
        std::vector<CPoint> cell;
        int first;
        int count;
    } cases[] = {
        {"hour 0", {{96, 36}, {113, 38}, {129, 45}, {125, 51}, {111, 45}, {96, 43}, {96, 36}}, 0, 4},
        {"hour 3", {{167, 109}, {165, 126}, {157, 144}, {150, 140}, {157, 124}, {160, 109}, {167, 109}}, 12, 4},
        {"hour 12", {{289, 36}, {306, 38}, {322, 45}, {318, 51}, {304, 45}, {289, 43}, {289, 36}}, 48, 4},
        {"half hour 0", {{96, 29}, {114, 31}, {112, 37}, {96, 35}, {96, 29}}, 0, 2},
        {"quarter 0", {{96, 21}, {105, 21}, {104, 28}, {96, 28}, {96, 21}}, 0, 1},
        {"quarter 12", {{186, 109}, {185, 117}, {177, 116}, {177, 109}, {186, 109}}, 12, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.flags.fill(0);
        Click(kOpHoursId, Centroid(c.cell));
        EXPECT_EQ(SetFlags(), Range(c.first, c.count));
    }
    // Each triangle has a dial's centre as one corner, (95, 106) for quarters 0 and 12 and (288,
    // 106) for quarter 48. Slice 0 averages to about (97.7, 66), just right of the vertical
    // through the first centre.
    const struct {
        const char* name;
        std::vector<CPoint> slice;
        int quarter;
    } slices[] = {
        {"slice 0", {{95, 46}, {95, 106}, {103, 46}}, 0},
        {"slice 12", {{158, 107}, {95, 106}, {158, 116}}, 12},
        {"slice 48", {{288, 46}, {288, 106}, {296, 46}}, 48},
    };
    for (const auto& s : slices) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(PolygonContains(regions.slices[static_cast<std::size_t>(s.quarter)], Centroid(s.slice)));
    }
    // The slices are thin towards the centre, where a centroid could miss its own shape, so each
    // one is tried as well as the three samples above.
    for (int k = 0; k < kQuarters; ++k) {
        SCOPED_TRACE(testing::Message() << "slice " << k);
        EXPECT_TRUE(PolygonContains(regions.slices[static_cast<std::size_t>(k)],
                                    Centroid(regions.slices[static_cast<std::size_t>(k)])));
    }
}

// Each quarter on its own: a partly operating hour becomes its complement, told four times.
TEST_F(OpHoursCtrlTest, AClickInvertsEachQuarterOnItsOwnAndTellsThePageOfEach) {
    const struct {
        const char* ring;
        CPoint at;
        std::vector<int> before;
        std::vector<int> after;
    } cases[] = {
        {"hour 7", Centroid(regions.hours[7]), {28, 30}, {29, 31}},
        {"half hour 15", Centroid(regions.halfHours[15]), {30}, {31}},
        {"quarter 50", Centroid(regions.quarters[50]), {50}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ring);
        page.flags.fill(0);
        for (int i : c.before) {
            page.flags[static_cast<std::size_t>(i)] = 1;
        }
        page.opHoursChanges = 0;
        Click(kOpHoursId, c.at);
        EXPECT_EQ(SetFlags(), c.after);
        // Each quarter under the cell is set either before or after the click, never both, so the
        // two sizes add up to the cell's width: 2 + 2 for hour 7, 1 + 1 for half hour 15, 1 + 0
        // for quarter 50.
        EXPECT_EQ(page.opHoursChanges, static_cast<int>(c.before.size() + c.after.size()));
    }
}

// A press marks its cell by inverting it, and the outcome depends on where the button comes up.
// Another cell of the same ring drops the press, a cell of another ring leaves it pending, and a
// point outside the cells drops it. None of these changes a flag or tells the page.
TEST_F(OpHoursCtrlTest, APressCountsOnlyWhenReleasedOnTheSameCell) {
    const CPoint hour3 = Centroid(regions.hours[3]);
    // The log line that inverting hour 3 produces, recorded on a separate canvas so that the test
    // need not spell out the format. No flag is set during this test, so no operating slice adds
    // invert lines of its own.
    const std::string hour3Inverted = Lines(
        [&] {
            CRecordingCanvas canvas;
            canvas.InvertPolygon(regions.hours[3]);
            return canvas.GetLog();
        }(),
        "invert")[0];

    Press(kOpHoursId, hour3);
    EXPECT_TRUE(Contains(Paint(page.opHours), hour3Inverted));
    Release(kOpHoursId, Centroid(regions.hours[4]));
    EXPECT_TRUE(SetFlags().empty());
    EXPECT_FALSE(Contains(Paint(page.opHours), hour3Inverted)) << "the press is let go";

    Press(kOpHoursId, hour3);
    Release(kOpHoursId, Centroid(regions.halfHours[9]));
    EXPECT_TRUE(SetFlags().empty());
    EXPECT_TRUE(Contains(Paint(page.opHours), hour3Inverted)) << "another ring keeps the press";
    // The centre of the first dial belongs to no ring, so this release ends the press that the
    // half-hour ring left pending.
    Release(kOpHoursId, CPoint(95, 106));
    EXPECT_FALSE(Contains(Paint(page.opHours), hour3Inverted));
    EXPECT_EQ(page.opHoursChanges, 0);
}

// The dialog opens on the flags' period; OK fills the day from the sliders, Cancel changes nothing.
TEST_F(OpHoursCtrlTest, TheAdjustButtonSetsOnePeriodFromTheDialog) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> before;
        const char* start;
        const char* end;
        std::function<void(CUserDriver&)> act;
        std::vector<int> after;
        int changes;
    };
    const auto ok = [](CUserDriver& user) { user.Click(IDOK); };
    // Equal start and end times mean the full day, so OK on an untouched dialog with nothing set
    // turns on all 96 quarters.
    std::vector<int> wholeDay = Range(0, 96);
    std::vector<int> night = Range(0, 24);
    // 22:00 to 06:00 wraps past midnight into quarters 88 to 95 and 0 to 23. The low ones come
    // first here because SetFlags lists indices in ascending order.
    for (int i = 88; i < 96; ++i) {
        night.push_back(i);
    }
    // The dialog knows a single period. Quarters 4 to 7 and 40 to 43 therefore open as 01:00 to
    // 11:00, and OK also fills the gap between them, giving 4 to 43. An accepted dialog tells the
    // page once however many quarters change, unlike a click on a ring.
    const Case cases[] = {
        {"the first quarter", {{0, 0}}, "00:00", "00:15", ok, {0}, 1},
        {"nothing set", {}, "00:00", "00:00", ok, wholeDay, 1},
        {"a night past midnight", {{88, 95}, {0, 23}}, "22:00", "06:00", ok, night, 1},
        {"two periods", {{4, 7}, {40, 43}}, "01:00", "11:00", ok, Range(4, 40), 1},
        {"cancelled", {{4, 7}, {40, 43}}, "01:00", "11:00", [](CUserDriver& user) { user.Click(IDCANCEL); },
         {4, 5, 6, 7, 40, 41, 42, 43}, 0},
        {"moved to 22:00 and 06:00", {{28, 67}}, "07:00", "17:00",
         [](CUserDriver& user) {
             user.Slide(CAdjustDlg::kStartSliderId, 88);
             user.Slide(CAdjustDlg::kEndSliderId, 24);
             EXPECT_EQ(user.Find(CAdjustDlg::kStartTextId).GetWindowText(), "22:00");
             EXPECT_EQ(user.Find(CAdjustDlg::kEndTextId).GetWindowText(), "06:00");
             user.Click(IDOK);
         },
         night, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOnly(c.before);
        page.opHoursChanges = 0;
        // Queued before the press because the dialog opens and closes within the click; steps
        // added afterwards would come too late. The check that nothing is pending shows that the
        // dialog did open and run them.
        test.Then([&c](CUserDriver& user) {
            EXPECT_EQ(user.Find(CAdjustDlg::kStartTextId).GetWindowText(), c.start);
            EXPECT_EQ(user.Find(CAdjustDlg::kEndTextId).GetWindowText(), c.end);
            c.act(user);
        });
        Press(kOpHoursId, Centre(kAdjustButton));
        Release(kOpHoursId, Centre(kAdjustButton));
        EXPECT_EQ(test.Script().Pending(), 0u);
        EXPECT_EQ(SetFlags(), c.after);
        EXPECT_EQ(page.opHoursChanges, c.changes);
    }
}

// Slider positions are quarter counts from 0 to 96, and a page step of 4 is one hour. The end
// position is the first quarter after the period: flags 28 to 67 open at 28 and 68. Position 37 is
// nine hours and one quarter, hence 09:15.
TEST_F(OpHoursCtrlTest, TheAdjustDialogCountsInQuarterHours) {
    test.Then([](CUserDriver& user) {
        auto& start = user.Find<CSliderCtrl>(CAdjustDlg::kStartSliderId);
        EXPECT_EQ(start.GetRangeMin(), 0);
        EXPECT_EQ(start.GetRangeMax(), 96);
        EXPECT_EQ(start.GetLineSize(), 1);
        EXPECT_EQ(start.GetPageSize(), 4);
        EXPECT_EQ(start.GetPos(), 28);
        EXPECT_EQ(user.Find<CSliderCtrl>(CAdjustDlg::kEndSliderId).GetPos(), 68);
        user.Slide(CAdjustDlg::kStartSliderId, 37);
        EXPECT_EQ(user.Find(CAdjustDlg::kStartTextId).GetWindowText(), "09:15");
        // Help leaves the dialog open, so the script still has to cancel it for the click below to
        // return.
        user.Click(kHelpButtonId);
        user.Click(IDCANCEL);
    });
    SetOnly({{28, 67}});
    Click(kOpHoursId, Centre(kAdjustButton));
    ASSERT_EQ(test.Help().GetTopics().size(), 1u);
    EXPECT_EQ(test.Help().GetTopics()[0], test.Ui().GetHelpFilePath());
}

// Each ring has its own shape and the button shows a hand. The arrow is checked at two points off
// the cells: the centre of the first dial and a spot near the lower right corner.
TEST_F(OpHoursCtrlTest, ThePointerNamesWhatItIsOver) {
    const struct {
        CPoint at;
        std::string_view shape;
    } cases[] = {
        {Centre(kAdjustButton), COpHoursCtrl::kHandCursor},
        {Centroid(regions.hours[13]), COpHoursCtrl::kHourCursor},
        {Centroid(regions.halfHours[2]), COpHoursCtrl::kHalfHourCursor},
        {Centroid(regions.quarters[95]), COpHoursCtrl::kQuarterHourCursor},
        {{95, 106}, kArrowCursor},
        {{455, 195}, kArrowCursor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shape));
        User().Mouse(kOpHoursId, MouseAction::Move, c.at);
        EXPECT_EQ(page.opHours.GetCursorShape(c.at), c.shape);
    }
}

TEST_F(OpHoursCtrlTest, PaintsEachOperatingQuarterAsAnInvertedSlice) {
    SetOnly({{28, 67}});
    const std::vector<std::string> log = Paint(page.opHours);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "image 441 460x200 0,0 460,200");
    CRecordingCanvas expected;
    for (int k = 28; k <= 67; ++k) {
        expected.InvertPolygon(regions.slices[static_cast<std::size_t>(k)]);
    }
    // The whole list is compared, so the 40 slices must come in ascending order, with none
    // missing, repeated or added. The background image has to be drawn before them.
    EXPECT_EQ(Lines(log, "invert"), expected.GetLog());
}

// Flags are set first so that the exact log proves something: an enabled control would add 40
// inverted slices, a disabled one draws only image 441 and then image 443 within a clip. The
// driver refuses the click by throwing, and the flags stay as they were.
TEST_F(OpHoursCtrlTest, ADisabledControlShowsItsGreyDialsAloneAndTakesNoClick) {
    SetOnly({{28, 67}});
    page.opHours.EnableWindow(false);
    EXPECT_EQ(Paint(page.opHours),
              (std::vector<std::string>{"image 441 460x200 0,0 460,200", "clip 0,0 460,200",
                                        "image 443 460x200 0,0 460,200", "unclip"}));
    EXPECT_THROW(Click(kOpHoursId, Centroid(regions.hours[7])), CUserInputRefused);
    EXPECT_EQ(SetFlags(), Range(28, 40));
}

// The page points the control at its own flags on every fill.
TEST_F(OpHoursCtrlTest, SetDataPointsTheControlAtOtherFlags) {
    CDaySchedule other{};
    page.opHours.SetData(other);
    Click(kOpHoursId, Centroid(regions.quarters[3]));
    // The click lands in the schedule handed over, not in a copy, and the page's own flags are no
    // longer touched.
    EXPECT_EQ(other[3], 1);
    EXPECT_TRUE(SetFlags().empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
