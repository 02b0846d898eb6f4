// The custom controls and the keyboard: none is a tab stop, and Tab leaves each of them.
#include "ControlPageFixture.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace pages_test;

TEST_F(ControlPageTest, TabPassesOverTheCustomControlsAndLeavesThem) {
    const struct {
        int control;
        int next;
    } cases[] = {
        {kCalendarId, kCountIds[0]},
        {kOpHoursId, kLastEditId},
        {kHorizonId, kLastEditId},
        {kPictureId, kLastEditId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        CWnd& control = User().Find(c.control);
        EXPECT_FALSE(control.IsTabStop());
        EXPECT_FALSE(control.WantsKey(CKeyEvent{Key::Tab}));
        control.SetFocus();
        User().Tab();
        EXPECT_EQ(host.GetFocusWindow(), &User().Find(c.next));
    }
    User().Find(kCountIds[11]).SetFocus();
    User().Tab();
    EXPECT_EQ(host.GetFocusWindow(), &User().Find(kLastEditId));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
