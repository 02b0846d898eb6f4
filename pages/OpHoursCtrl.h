// pages/OpHoursCtrl.h: the operating hours of one day on two clock faces, toggled by hour, half or quarter hour.
#pragma once

#include "model/Schedule.h"
#include "pages/OpHoursGeometry.h"
#include "ui/CustomCtrl.h"

#include <string_view>

class CInputPropPage;

// Shows the 96 quarter-hour flags of a day as slices of two clock faces (0-12 h and 12-24 h);
// an operating quarter shows inverted. A click on a cell of the hour, half-hour or quarter-hour
// ring toggles the 4, 2 or 1 quarters under it, each on its own, when the button came up on the
// cell it went down on; a pressed cell shows inverted until then. The button in the top-left
// corner sets one period in the adjust dialog. The owner page hears of every changed quarter
// (`OnOpHoursChanged`), and once of an adjusted period. The pointer names what it is over.
//
// Points to (not owned): the owner page, the flags (changed in place).
class COpHoursCtrl : public CCustomCtrl {
public:
    static constexpr int kDialsId = 441;
    static constexpr int kDisabledDialsId = 443;
    static constexpr std::string_view kHandCursor = "Handcursor";
    static constexpr std::string_view kHourCursor = "Hourcursor";
    static constexpr std::string_view kHalfHourCursor = "HalfHourcursor";
    static constexpr std::string_view kQuarterHourCursor = "QuarterHourcursor";

    // Binds the control to the page's control `controlId` (taking its place the first time) and
    // the flags.
    void Init(int controlId, CInputPropPage& owner, CDaySchedule& flags);
    // Points the control at another flag array and redraws it.
    void SetData(CDaySchedule& flags);
    // The adjust dialog on the flags' period: 1 when OK rewrote the flags, 0 after Cancel.
    int Adjust();

    void OnLButtonDown(CPoint point, unsigned flags) override;
    void OnLButtonUp(CPoint point, unsigned flags) override;
    std::string_view GetCursorShape(CPoint point) const override;
    void OnPaint(CCanvas& canvas) override;

private:
    enum class Part { None, Button, Hour, HalfHour, Quarter };
    struct CHit {
        Part part = Part::None;
        int index = -1;
    };
    // The button first, then the hour, half-hour and quarter cells in index order.
    CHit HitTest(CPoint point) const;
    // Inverts `count` flags from `first`, telling the owner after each.
    void Toggle(int first, int count);
    // The period the dialog opens with: a single period past midnight as it is, else from the
    // first set quarter to the end of the last one (0 and 0 when none is set).
    void GetOpeningPeriod(float& start, float& end) const;

    CInputPropPage* owner = nullptr;
    CDaySchedule* flags = nullptr;
    int subclassed = 0;
    OpHoursGeometry::CRegions regions;
    int pressedHour = -1;
    int pressedHalfHour = -1;
    int pressedQuarter = -1;
};
