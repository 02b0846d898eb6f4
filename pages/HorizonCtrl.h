// pages/HorizonCtrl.h: the sky in front of a building element as 200 cells the user marks as obstructed.
#pragma once

#include "platform/Colour.h"
#include "ui/CustomCtrl.h"

#include <array>
#include <cstdint>

class CInputPropPage;

// Ten rows of twenty slanted cells over the page's picture of the sky, row 0 at the bottom, each
// row with a button at one of its ends. A click toggles a cell, dragging with the button held
// toggles each cell the pointer enters, and a row's button, released where it was pressed,
// toggles the whole row. The control edits its own copy of the cells, which the owner reads back;
// the owner hears of every change (`OnCtrlChanged`). Set cells are filled black, grey while the
// control is disabled.
//
// Points to (not owned): the owner page.
class CHorizonCtrl : public CCustomCtrl {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 20;
    static constexpr int kCells = kRows * kColumns;
    using CCells = std::array<std::int32_t, kCells>;

    // The pressed look of the row buttons, rows 0 to 9.
    static constexpr std::array<int, kRows> kPressedButtonIds{248, 249, 250, 255, 254, 253, 252, 251, 256, 257};
    static constexpr CSize kButtonSize{19, 14}; // [px]
    static constexpr COLORREF kSetColour = RGB(0, 0, 0);
    static constexpr COLORREF kDisabledSetColour = RGB(128, 128, 128);
    // Row buttons in client pixels, alternating left and right of the grid from row 0.
    static constexpr std::array<CRect, kRows> kButtonRects{{{3, 154, 21, 167},
                                                            {225, 149, 243, 160},
                                                            {3, 134, 21, 146},
                                                            {225, 129, 243, 140},
                                                            {3, 114, 21, 126},
                                                            {225, 109, 243, 120},
                                                            {3, 94, 21, 106},
                                                            {225, 88, 243, 100},
                                                            {3, 74, 21, 86},
                                                            {225, 69, 243, 80}}};

    // The four corners of cell k: top left, bottom left, bottom right, top right.
    static std::array<CPoint, 4> CellCorners(int k);
    // Where a click finds cell k: the rectangle from its first corner to its third.
    static CRect CellHitRect(int k);

    // Binds the control to the page's control `controlId` (taking its place the first time)
    // and copies the owner's cells.
    void Init(int controlId, CInputPropPage& owner, const CCells& source);
    // 1 when cell k (0-199) is set, else 0.
    int GetCell(int k) const { return cells[static_cast<std::size_t>(k)] != 0 ? 1 : 0; }

    void OnLButtonDown(CPoint point, unsigned flags) override;
    void OnLButtonUp(CPoint point, unsigned flags) override;
    void OnMouseMove(CPoint point, unsigned flags) override;
    void OnPaint(CCanvas& canvas) override;

private:
    // The first cell, in index order, whose hit rectangle holds the point; -1 when none.
    static int FindCell(CPoint point);
    void Invert(int k);
    void Changed();

    CInputPropPage* owner = nullptr;
    CCells cells{};                        // the control's own copy, 1 = set
    std::array<int, kRows> pressed{};      // row button i is down
    int subclassed = 0;
    int lastToggled = -1;                  // by a click or a drag
};
