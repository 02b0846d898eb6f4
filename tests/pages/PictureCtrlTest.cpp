// The picture control on a page: bound once, the alternative picture alone or the base with its
// overlays in order, and a repaint before SetVisible returns.
#include "ControlPageFixture.h"

#include "ui/WndObserver.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace pages_test;

using PictureCtrlTest = ControlPageTest;

// Paints the picture control into a recording canvas and compares the log, one line for each image
// drawn. The control comes from the fixture already bound to its pictures, and a later Init with
// other images changes nothing in the log. SetNormalState chooses between base and alternative,
// and SetVisible takes the overlay flags and asks for a repaint at once, which an observer can
// carry out.
TEST_F(PictureCtrlTest, ASecondInitKeepsTheFirstPictures) {
    const CPictureOverlay other[] = {{CImage{500, 10, 10}, CPoint(0, 0)}};
    page.picture.Init(page, kPictureId, CImage{498, 10, 10}, CImage{499, 10, 10}, other);
    const int all[] = {1, 1, 1};
    page.picture.SetVisible(all);
    EXPECT_EQ(Paint(page.picture), (std::vector<std::string>{"image 240 200x120 0,0 200,120",
                                                              "image 241 40x30 10,20 50,50",
                                                              "image 242 40x30 60,20 100,50",
                                                              "image 243 40x30 40,30 80,60"}));
}

TEST_F(PictureCtrlTest, ShowsTheVisibleOverlaysInOrderOrTheAlternativeAlone) {
    // With normal at 1 the base 240 is drawn first and then each flagged overlay, so {1, 0, 1}
    // gives 240, 241, 243. With normal at 0 the flags do not matter and 247 stands alone.
    const struct {
        const char* name;
        int normal;
        std::array<int, 3> visible;
        std::vector<std::string> log;
    } cases[] = {
        {"nothing on", 1, {0, 0, 0}, {"image 240 200x120 0,0 200,120"}},
        {"the last covers the first",
         1,
         {1, 0, 1},
         {"image 240 200x120 0,0 200,120", "image 241 40x30 10,20 50,50", "image 243 40x30 40,30 80,60"}},
        {"the other state", 0, {1, 1, 1}, {"image 247 200x120 0,0 200,120"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.picture.SetNormalState(c.normal);
        page.picture.SetVisible(c.visible);
        EXPECT_EQ(Paint(page.picture), c.log);
    }
}

// What a backend does when a window asks to be painted at once.
class CPaintNow : public IWndObserver {
public:
    void OnWndChanged(CWnd& window, WndAspect aspect) override {
        if (aspect == WndAspect::PaintNow) {
            // Clearing first leaves only the latest paint in the log.
            canvas.ClearLog();
            PaintWindow(window, canvas);
        }
    }
    void OnWndDestroyed(CWnd&) override {}
    CRecordingCanvas canvas;
};

TEST_F(PictureCtrlTest, SetVisiblePaintsBeforeItReturnsAndTakesOneFlagPerOverlay) {
    CPaintNow backend;
    page.picture.SetObserver(&backend);
    const int second[] = {0, 1, 0};
    page.picture.SetVisible(second);
    EXPECT_EQ(backend.canvas.GetLog(),
              (std::vector<std::string>{"image 240 200x120 0,0 200,120", "image 242 40x30 60,20 100,50"}));
    EXPECT_FALSE(page.picture.IsInvalidated());
    const int two[] = {1, 1};
    // The control has three overlays, so two flags are refused with an exception.
    EXPECT_THROW(page.picture.SetVisible(two), std::logic_error);
    // The observer is a local object and the control belongs to the fixture, so it is detached
    // before it goes out of scope.
    page.picture.SetObserver(nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
