// Custom controls: a control of the page's own in place of a template static, with mouse
// input in pixels and painting on a canvas.
#include "ExchangeDialog.h"

#include "ui/CustomCtrl.h"
#include "ui/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// A 2 x 1 grid of 20-pixel cells; a press and a release on the same cell toggles it.
class CGridCtrl : public CCustomCtrl {
public:
    bool cells[2] = {false, false};
    std::vector<CPoint> moves;
    int notified = 0;

    void OnLButtonDown(CPoint point, unsigned) override { pressed = Cell(point); }
    void OnLButtonUp(CPoint point, unsigned) override {
        if (pressed >= 0 && Cell(point) == pressed) {
            cells[pressed] = !cells[pressed];
            ++notified;
            Invalidate();
        }
        pressed = -1;
    }
    void OnMouseMove(CPoint point, unsigned flags) override {
        if (flags & MK_LBUTTON) {
            moves.push_back(point);
        }
    }
    void OnPaint(CCanvas& canvas) override {
        CStatic::OnPaint(canvas);
        for (int i = 0; i < 2; ++i) {
            if (cells[i]) {
                canvas.FillRect(CRect(i * 20, 0, i * 20 + 20, 20), RGB(0, 0, 0));
            }
        }
    }

private:
    int Cell(CPoint point) const {
        return point.y >= 0 && point.y < 20 && point.x >= 0 && point.x < 40 ? point.x / 20 : -1;
    }
    int pressed = -1;
};

constexpr CControlTemplate kControls[] = {
    {10, ControlKind::Bitmap, "", 0, Dlu(4, 8, 40, 20), -1, 0, 441, {460, 200}},
};
constexpr CDialogTemplate kTemplate{400, "Egen kontroll", {100, 60}, kControls};

class CustomCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.Create();
        grid.SubclassDlgItem(10, dialog);
    }
    CUiTestContext test;
    CDialog dialog{test.Ui(), kTemplate};
    CGridCtrl grid;
};

TEST_F(CustomCtrlTest, TakesTheTemplatesPlaceAndItsBitmap) {
    EXPECT_EQ(dialog.GetDlgItem(10), &grid);
    EXPECT_TRUE(grid.HasCustomPaint());
    EXPECT_EQ(grid.GetImage().resourceId, 441);
    // Placed from dialog units (6 x 13 base units), sized by its bitmap.
    EXPECT_EQ(grid.GetWindowRect(), CRect(6, 13, 466, 213));
    EXPECT_EQ(grid.GetClientRect(), CRect(0, 0, 460, 200));
    dialog.MoveWindow(CRect(100, 50, 400, 150));
    EXPECT_EQ(grid.ClientToScreen({460, 200}), CPoint(566, 263)); // its bottom-right corner
}

TEST_F(CustomCtrlTest, TakesMouseInputInClientPixels) {
    CUserDriver user(test.Ui(), dialog);
    user.ClickAt(10, {25, 5});
    EXPECT_TRUE(grid.cells[1]);
    user.Mouse(10, MouseAction::LeftDown, {5, 5});
    user.Mouse(10, MouseAction::Move, {15, 5}, MK_LBUTTON);
    user.Mouse(10, MouseAction::Move, {35, 5});
    user.Mouse(10, MouseAction::LeftUp, {25, 5}); // released on another cell: nothing
    EXPECT_FALSE(grid.cells[0]);
    EXPECT_EQ(grid.moves, std::vector<CPoint>{CPoint(15, 5)});
    EXPECT_EQ(grid.notified, 1);
    grid.EnableWindow(false);
    EXPECT_THROW(user.ClickAt(10, {5, 5}), CUserInputRefused);
}

TEST_F(CustomCtrlTest, PaintsItsBitmapThenItsOwnMarks) {
    CUserDriver(test.Ui(), dialog).ClickAt(10, {5, 5});
    EXPECT_TRUE(grid.IsInvalidated());
    CRecordingCanvas canvas;
    PaintWindow(grid, canvas);
    EXPECT_FALSE(grid.IsInvalidated());
    EXPECT_EQ(canvas.GetLog(),
              (std::vector<std::string>{"image 441 460x200 0,0 460,200", "fill 0,0 20,20 rgb(0,0,0)"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
