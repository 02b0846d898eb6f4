// The horizon control on a page: its cells' shapes, clicks, drags and row buttons on its own copy
// of the cells, and what it paints.
#include "ControlPageFixture.h"

#include <numeric>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace pages_test;

class HorizonCtrlTest : public ControlPageTest {
protected:
    std::vector<int> SetCells() const {
        std::vector<int> set;
        for (int k = 0; k < CHorizonCtrl::kCells; ++k) {
            if (page.horizon.GetCell(k) != 0) {
                set.push_back(k);
            }
        }
        return set;
    }
    static CPoint CellCentre(int k) { return Centre(CHorizonCtrl::CellHitRect(k)); }
    void Move(CPoint point, unsigned flags = MK_LBUTTON) { User().Mouse(kHorizonId, MouseAction::Move, point, flags); }
};

TEST_F(HorizonCtrlTest, TheTellingCellsHaveTheirCorners) {
    using Corners = std::array<CPoint, 4>;
    const struct {
        int cell;
        Corners corners;
    } cases[] = {
        {0, {{{24, 154}, {24, 162}, {32, 157}, {32, 149}}}},
        {1, {{{34, 147}, {34, 155}, {42, 151}, {42, 143}}}},
        {19, {{{214, 151}, {214, 159}, {222, 166}, {222, 158}}}},
        {20, {{{24, 144}, {24, 152}, {32, 147}, {32, 139}}}},
        {199, {{{214, 61}, {214, 69}, {222, 76}, {222, 68}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CHorizonCtrl::CellCorners(c.cell), c.corners);
    }
}

// The centre of each cell's hit rectangle finds that cell and no earlier one; a second click
// restores it.
TEST_F(HorizonCtrlTest, AClickOnEachCellTogglesThatCellOnly) {
    for (int k = 0; k < CHorizonCtrl::kCells; ++k) {
        SCOPED_TRACE(k);
        page.ctrlChanges = 0;
        Click(kHorizonId, CellCentre(k));
        ASSERT_EQ(SetCells(), std::vector<int>{k});
        EXPECT_EQ(page.ctrlChanges, 1);
        Click(kHorizonId, CellCentre(k));
        ASSERT_TRUE(SetCells().empty());
    }
}

TEST_F(HorizonCtrlTest, ARowButtonTogglesItsRowWhenReleasedOnIt) {
    const CPoint row3 = Centre(CHorizonCtrl::kButtonRects[3]);
    page.sourceCells[60] = 1;
    page.sourceCells[79] = 1;
    page.horizon.Init(kHorizonId, page, page.sourceCells);
    Press(kHorizonId, row3);
    Release(kHorizonId, CPoint(123, 10));
    Press(kHorizonId, CPoint(123, 10));
    Release(kHorizonId, row3);
    EXPECT_EQ(SetCells(), (std::vector<int>{60, 79}));
    EXPECT_EQ(page.ctrlChanges, 0);

    Click(kHorizonId, row3);
    std::vector<int> inverted(18);
    std::iota(inverted.begin(), inverted.end(), 61);
    EXPECT_EQ(SetCells(), inverted);
    EXPECT_EQ(page.ctrlChanges, 1);
}

// A drag toggles each cell it enters once, a cell entered again after another once more.
TEST_F(HorizonCtrlTest, ADragTogglesEachCellItEnters) {
    Press(kHorizonId, CellCentre(5));
    Move(CellCentre(5) + CPoint(1, 0));
    Move(CellCentre(6));
    Move(CellCentre(6) + CPoint(1, 0));
    Move(CellCentre(7));
    EXPECT_EQ(SetCells(), (std::vector<int>{5, 6, 7}));
    Move(CellCentre(6));
    Release(kHorizonId, CellCentre(6));
    EXPECT_EQ(SetCells(), (std::vector<int>{5, 7}));
    EXPECT_EQ(page.ctrlChanges, 4);
    Move(CellCentre(9), 0);
    EXPECT_EQ(SetCells(), (std::vector<int>{5, 7})) << "a move without the button toggles nothing";
}

// The control edits its own copy; the owner reads the result back from it.
TEST_F(HorizonCtrlTest, TheOwnersCellsStayAsTheyWere) {
    page.sourceCells[100] = 1;
    page.horizon.Init(kHorizonId, page, page.sourceCells);
    Click(kHorizonId, CellCentre(100));
    Click(kHorizonId, CellCentre(101));
    EXPECT_EQ(page.sourceCells[100], 1);
    EXPECT_EQ(page.sourceCells[101], 0);
    EXPECT_EQ(SetCells(), std::vector<int>{101});
}

// Disabled (a run holds the page), the set cells still show, in grey, and no button pressed.
TEST_F(HorizonCtrlTest, PaintsSetCellsBlackAndAPressedButtonWhilePressedGreyWhenDisabled) {
    Click(kHorizonId, CellCentre(0));
    Click(kHorizonId, CellCentre(199));
    Press(kHorizonId, Centre(CHorizonCtrl::kButtonRects[3]));
    struct Case {
        bool enabled;
        std::string brush;
        bool pressedButton;
    };
    for (const Case& c :
         {Case{true, "brush rgb(0,0,0)", true}, Case{false, "brush rgb(128,128,128)", false}}) {
        SCOPED_TRACE(c.enabled ? "enabled" : "disabled");
        page.horizon.EnableWindow(c.enabled);
        const std::vector<std::string> log = Paint(page.horizon);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "image 227 246x175 0,0 246,175");
        EXPECT_EQ(Contains(log, "image 255 19x14 225,129 244,143"), c.pressedButton);
        EXPECT_TRUE(Contains(log, c.brush));
        EXPECT_EQ(Lines(log, "polygon"),
                  (std::vector<std::string>{"polygon 24,154 24,162 32,157 32,149", "polygon 214,61 214,69 222,76 222,68"}));
    }
    page.horizon.EnableWindow(true);
    Release(kHorizonId, CPoint(123, 10));
    EXPECT_TRUE(Lines(Paint(page.horizon), "image 255").empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
