// The page view hands the focus on to the page control that last had it.
#include "PageFixture.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kLocations = 1000;

class InputViewFocusTest : public PageTest {
protected:
    CWnd& Comment() { return *view.GetPage(1).GetDlgItem(PageControl::kComment); }
};

TEST_F(InputViewFocusTest, TheFocusComingToTheViewGoesBackToThePageControlThatHadIt) {
    struct Case {
        const char* via;
        int control;
        CWnd* between;
    };
    for (const Case& c : {Case{"the tree", PageControl::kComment, &tree},
                          Case{"straight to the view", kLocations, nullptr}}) {
        SCOPED_TRACE(c.via);
        CWnd& control = *view.GetPage(1).GetDlgItem(c.control);
        control.SetFocus();
        if (c.between != nullptr) {
            c.between->SetFocus();
        }
        view.SetFocus();
        EXPECT_TRUE(control.HasFocus());
    }
}

TEST_F(InputViewFocusTest, TheViewKeepsTheFocusWhenNoShownControlCanTakeItBack) {
    view.SetFocus();
    EXPECT_TRUE(view.HasFocus()); // nothing had it before

    Comment().SetFocus();
    tree.SetFocus();
    view.ShowItem(project, true); // the climate page and its comment field are hidden now
    view.SetFocus();
    EXPECT_TRUE(view.HasFocus());

    tree.SetFocus();
    view.ShowItem(climate, true);
    view.SetFocus();
    EXPECT_TRUE(view.HasFocus()); // the hidden field was forgotten, not kept for later
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
