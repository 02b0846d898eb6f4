// The button that takes Tab and Enter itself, in the place of the climate page's "Neste side >>".
#include "PageFixture.h"

#include "pages/EnterButton.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kLocations = 1000;

class EnterButtonTest : public PageTest {
protected:
    EnterButtonTest() {
        button.SubclassDlgItem(PageControl::kNext, view.GetPage(1));
        button.SetFocus();
    }

    CEnterButton button;
};

TEST_F(EnterButtonTest, TabAndShiftTabMoveOnThroughThePagesTabStops) {
    struct Case {
        bool shift;
        int landsOn;
    };
    // Backwards the disabled "<< Forrige side" and the title are skipped, wrapping to "Hjelp".
    for (const Case& c : {Case{false, kLocations}, Case{true, PageControl::kHelp}}) {
        SCOPED_TRACE(c.shift ? "Shift+Tab" : "Tab");
        button.SetFocus();
        User().Tab(c.shift);
        EXPECT_TRUE(view.GetPage(1).GetDlgItem(c.landsOn)->HasFocus());
    }
    EXPECT_EQ(view.GetShownElement(), climate);
}

TEST_F(EnterButtonTest, EnterAndSpaceClickItWhereAPlainPageButtonIgnoresEnter) {
    User().Enter();
    EXPECT_EQ(view.GetShownElement(), project);
    EXPECT_EQ(tree.GetSelectedItem(), project->GetTreeItem());

    User().Find(PageControl::kNext).SetFocus(); // the project page's own button
    User().Enter();
    EXPECT_EQ(view.GetShownElement(), project);

    view.ShowItem(climate, true);
    button.SetFocus();
    User().Press(Key::Space);
    EXPECT_EQ(view.GetShownElement(), project);
}

TEST_F(EnterButtonTest, OtherKeysStayWithTheButton) {
    for (Key key : {Key::Escape, Key::Down, Key::Right}) {
        SCOPED_TRACE(static_cast<int>(key));
        User().Press(key);
        EXPECT_TRUE(button.HasFocus());
        EXPECT_EQ(view.GetShownElement(), climate);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
