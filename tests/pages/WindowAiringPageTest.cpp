// The window-airing page: the round trip, the months and modes that enable the percentages,
// the number of openings, refusals and difference frames.
#include "ZoneChildPageFixture.h"

#include "pages/WindowAiringPage.h"
#include "ventilation/WindowAiring.h"

#include <functional>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Drives the page of one window-airing element by clicking, sliding and typing, then compares what
// the page shows with what the element holds. The fixture adds the element below the zone; a test
// sets its values, shows it, acts on controls by id and leaves by showing the project, which is
// when the page's content is checked and written back. Page().values gives a look at what the page
// holds before that moment. Months and tabs are counted from 0.
constexpr int kHeight = 1327;
constexpr int kNumber = 1328;
constexpr int kHinged = 2136;
constexpr int kAngle = 1329;
constexpr int kFirstMonth = 1483;
constexpr int kLastMonth = 1486;
constexpr int kOutdoorMode = 1436;
constexpr int kFrequencyMode = 1437;
constexpr int kTemperatureMode = 1438;
constexpr int kStartTemp = 1490;
constexpr int kEndTemp = 1395;
// Indexed by month, January first. January's id does not run on into the others, so an id cannot
// be computed from the month and has to be looked up here.
constexpr int kShares[] = {1489, 1384, 1385, 1386, 1387, 1388, 1389, 1390, 1391, 1392, 1393, 1394};

class WindowAiringPageTest : public ZoneChildPageTest {
protected:
    WindowAiringPageTest() : airing(Add<CWindowAiring>("Vinduslufting")) {}
    CWindowAiringPage& Page() {
        return static_cast<CWindowAiringPage&>(view.GetPage(ElementType::WindowAiring));
    }

    CWindowAiring& airing;
};

TEST_F(WindowAiringPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    CWindowAiringValues values = airing.GetValues();
    values.openingArea = 1.25f;
    values.openingHeight = 0.75f;
    values.number = 3;
    values.hinged = 1;
    values.openingAngle = 12.5f;
    values.inputMode = AiringMode::kTemperature;
    values.monthlyShare = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5f};
    // Month 10 is November, and a last month of 1 carries the period over the new year to
    // February.
    values.firstMonth = 10;
    values.lastMonth = 1;
    values.startTemp = 25.5f;
    values.endTemp = 22.5f;
    FillSchedule(values.schedule, 9, 15.25f);
    airing.SetValues(values);
    Show(airing);
    EXPECT_EQ(Text(kNumber), "3");
    EXPECT_EQ(Text(1484), "November");
    // The element is emptied behind the open page, so the comparison at the end succeeds only if
    // leaving writes the values back. Without this line a page that wrote nothing would pass as
    // well.
    airing.SetValues(CWindowAiringValues{});
    User().SelectTab(kTabs, 3);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(airing.GetValues(), values);
}

TEST_F(WindowAiringPageTest, ThePercentagesOfTheAiringMonthsAreUsableInTheMonthlyModeOnly) {
    CWindowAiringValues values = airing.GetValues();
    values.inputMode = AiringMode::kFrequency;
    airing.SetValues(values);
    Show(airing);
    User().SelectTab(kTabs, 1);
    User().Slide(kFirstMonth, 10);
    User().Slide(kLastMonth, 1);
    User().SelectTab(kTabs, 2);
    for (std::size_t m = 0; m < 12; ++m) {
        // The period 10 to 1 wraps around the year, hence the "or": months 10, 11, 0 and 1 are
        // usable, months 2 to 9 are not.
        EXPECT_EQ(Enabled(kShares[m]), m >= 10 || m <= 1) << m;
    }
    EXPECT_FALSE(Enabled(kStartTemp));
    // Typed while November's field is still usable. The mode clicks below grey the field with 120
    // left in it, which is what the first attempt to leave is refused for.
    User().Type(kShares[10], "120");
    User().Click(kTemperatureMode);
    EXPECT_TRUE(Enabled(kStartTemp));
    EXPECT_TRUE(Enabled(kEndTemp));
    User().Click(kOutdoorMode);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_FALSE(Enabled(kShares[m])) << m;
    }
    EXPECT_FALSE(Enabled(kStartTemp));
    // Disabled, yet checked.
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Prosent åpen i driftstiden", "0,000 - 100,000"));
    // The monthly mode has to come back before November's share can be corrected. Returning to the
    // outdoor mode then shows that the 30 is stored even though the mode in force does not use it.
    User().Click(kFrequencyMode);
    User().Type(kShares[10], "30");
    User().Click(kOutdoorMode);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(airing.GetValues().inputMode, AiringMode::kOutdoor);
    EXPECT_EQ(airing.GetValues().firstMonth, 10);
    EXPECT_EQ(airing.GetValues().monthlyShare[10], 30.0f);
}

TEST_F(WindowAiringPageTest, TheNumberOfOpeningsIsCutWhileTypingAndMustBeWholeOnLeaving) {
    struct Case {
        const char* typed;
        int live;
        const char* message; // "": accepted
    };
    // The live number is what the page holds before leaving: "2,7" is cut to 2 at once, while 0
    // and 1001 get through because the limits apply on leaving. The accepted row comes last, since
    // the closing check expects its 1000 in the element.
    const Case cases[] = {
        {"2,7", 2, "Feil ved inntasting. Verdien '2,7' for \"Antall like åpninger\" er ikke et helt tall"},
        {"0", 0, "Inndatafeil: Legg inn et heltall mellom 1 og 1000."},
        {"1001", 1001, "Inndatafeil: Legg inn et heltall mellom 1 og 1000."},
        {"1000", 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Show(airing);
        User().Type(kNumber, c.typed);
        EXPECT_EQ(Page().values.number, c.live);
        const bool accepted = *c.message == '\0';
        EXPECT_EQ(Leaves(), accepted);
        EXPECT_EQ(TakeMessage(), c.message);
        // A refused page stays open, so it is corrected to 4 and left before the next row shows
        // the element again.
        if (!accepted) {
            User().Type(kNumber, "4");
            ASSERT_TRUE(Leaves());
            EXPECT_EQ(airing.GetValues().number, 4);
        }
    }
    EXPECT_EQ(airing.GetValues().number, 1000);
}

TEST_F(WindowAiringPageTest, AnOpeningHeightWithinTheTypingRangeIsRefusedAboveItsLeaveRange) {
    Show(airing);
    User().Type(kHeight, "50");
    // 50 passes the check made while typing and is already in the page's values; only the narrower
    // range on leaving, up to 10, stops it and puts the focus back on the field.
    EXPECT_EQ(Page().values.openingHeight, 50.0f);
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Åpningshøyde", "0,000 - 10,000"));
    EXPECT_TRUE(HasFocus(kHeight));
}

TEST_F(WindowAiringPageTest, TheAngleIsUsableForAHingedWindowOnly) {
    Show(airing);
    // The new window is not hinged, so a single click on kHinged is enough to switch the angle on.
    EXPECT_FALSE(Enabled(kAngle));
    EXPECT_FALSE(Enabled(2137));
    User().Click(kHinged);
    EXPECT_TRUE(Enabled(kAngle));
    User().Type(kAngle, "45");
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(airing.GetValues().hinged, 1);
    EXPECT_EQ(airing.GetValues().openingAngle, 45.0f);
}

TEST_F(WindowAiringPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CWindowAiringValues&)> model;
        std::function<void(CWindowAiringValues&)> copy;
        int frame; // 0: none
        int tab;
    };
    const auto none = [](CWindowAiringValues&) {};
    // The first function changes the values both elements start from, the second those of the copy
    // alone. With the model on temperature and the copy on outdoor, frame 2562 appears: it marks
    // the mode the copy has, not the one the model has.
    const Case cases[] = {
        {"none", none, none, 0, 0},
        {"area", none, [](CWindowAiringValues& v) { v.openingArea += 0.01f; }, 2566, 0},
        {"height", none, [](CWindowAiringValues& v) { v.openingHeight += 0.1f; }, 2567, 0},
        {"number", none, [](CWindowAiringValues& v) { v.number = 2; }, 2568, 0},
        {"angle of a window that is not hinged", none, [](CWindowAiringValues& v) { v.openingAngle = 30; }, 0,
         0},
        {"hinged", none, [](CWindowAiringValues& v) { v.hinged = 1; }, 2569, 0},
        {"last month", none, [](CWindowAiringValues& v) { v.lastMonth = 9; }, 2557, 1},
        {"outdoor mode against the temperature mode",
         [](CWindowAiringValues& v) { v.inputMode = AiringMode::kTemperature; },
         [](CWindowAiringValues& v) { v.inputMode = AiringMode::kOutdoor; }, 2562, 2},
        {"monthly mode against the outdoor mode",
         [](CWindowAiringValues& v) { v.inputMode = AiringMode::kOutdoor; },
         [](CWindowAiringValues& v) { v.inputMode = AiringMode::kFrequency; }, 2563, 2},
        {"a percentage", none, [](CWindowAiringValues& v) { v.monthlyShare[5] += 1; }, 2564, 2},
        {"temperatures outside their mode", none, [](CWindowAiringValues& v) { v.startTemp += 1; }, 0, 0},
    };
    // No row expects 2565; it is listed so that it is checked to stay hidden too.
    const int frames[] = {2566, 2567, 2568, 2569, 2557, 2562, 2563, 2564, 2565};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CWindowAiringValues modelValues = airing.GetValues();
        // Set before the row's own change, so that a row can override it. In this mode a changed
        // share is framed, while a changed start temperature or the angle of a window that is not
        // hinged is not.
        modelValues.inputMode = AiringMode::kFrequency;
        c.model(modelValues);
        CWindowAiring& model = Add<CWindowAiring>("Modell");
        model.SetValues(modelValues);
        CWindowAiring& copy = AddCopy(model, [&](CWindowAiring& element) {
            CWindowAiringValues values = element.GetValues();
            // The element already holds the model's values here, so a step such as += 0.01f is a
            // difference from the model.
            c.copy(values);
            element.SetValues(values);
        });
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 4);
        // Goes back to the first tab so that the next row's copy does not open on the tab this one
        // ended on.
        User().SelectTab(kTabs, 0);
        view.ShowItem(project, false);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
