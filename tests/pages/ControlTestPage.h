// A property page that holds the four custom controls as the element pages bind them: the
// calendar with a count field per month, the operating-hours dials, the horizon grid over a sky
// picture and a picture with three overlays. It counts the notifications it hears.
#pragma once

#include "app/DocumentViews.h"
#include "pages/CalendarCtrl.h"
#include "pages/HorizonCtrl.h"
#include "pages/InputPropPage.h"
#include "pages/OpHoursCtrl.h"
#include "pages/PictureCtrl.h"
#include "ui/DataExchange.h"

namespace pages_test {

inline constexpr int kCalendarId = 1525;
inline constexpr CCalendarCountIds kCountIds{2001, 2002, 2003, 2004, 2005, 2006,
                                             2007, 2008, 2009, 2010, 2011, 2012};
inline constexpr int kOpHoursId = 1881;
inline constexpr int kHorizonId = 1315;
inline constexpr int kPictureId = 1453;
inline constexpr int kLastEditId = 2020;
inline constexpr int kSkyPictureId = 227;
inline constexpr CSize kSkyPictureSize{246, 175};
inline constexpr CImage kBaseBitmap{240, 200, 120};
inline constexpr CImage kAlternativeBitmap{247, 200, 120};
inline const CPictureOverlay kOverlays[] = {
    {CImage{241, 40, 30}, CPoint(10, 20)},
    {CImage{242, 40, 30}, CPoint(60, 20)},
    {CImage{243, 40, 30}, CPoint(40, 30)},
};

inline constexpr auto kTestPageControls = WithNavigation({
    {PageControl::kName, ControlKind::Edit},
    {kCalendarId, ControlKind::Bitmap, "", 0, {}, -1, 0, CCalendarCtrl::kSheetId, CCalendarCtrl::kSheetSize},
    {2001, ControlKind::Edit},
    {2002, ControlKind::Edit},
    {2003, ControlKind::Edit},
    {2004, ControlKind::Edit},
    {2005, ControlKind::Edit},
    {2006, ControlKind::Edit},
    {2007, ControlKind::Edit},
    {2008, ControlKind::Edit},
    {2009, ControlKind::Edit},
    {2010, ControlKind::Edit},
    {2011, ControlKind::Edit},
    {2012, ControlKind::Edit},
    {kOpHoursId, ControlKind::Bitmap, "", 0, {}, -1, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
    {kHorizonId, ControlKind::Bitmap, "", 0, {}, -1, 0, kSkyPictureId, kSkyPictureSize},
    {kPictureId, ControlKind::Bitmap, "", 0, {}, -1, 0, kBaseBitmap.resourceId, {kBaseBitmap.width, kBaseBitmap.height}},
    {kLastEditId, ControlKind::Edit},
});
inline constexpr CDialogTemplate kTestPageTemplate{900, "Kontroller", {560, 420}, kTestPageControls, kDialogChild};

// The centre of a rectangle, where a test clicks.
inline CPoint Centre(const CRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The page view the page was made for; nothing here asks it anything.
class CNoInputView : public IInputView {
public:
    bool ShowItem(CInputPage*, bool) override { return true; }
    CInputPage* GetCurrentElement() override { return nullptr; }
    CInputPage* GetShownElement() const override { return nullptr; }
    void ForgetShownElement() override {}
    void SetTreeView(IElementTreeView*) override {}
};

class CControlTestPage : public CInputPropPage {
public:
    CControlTestPage(CUiContext& ui, IInputView& view) : CInputPropPage(ui, kTestPageTemplate, view, "test") {
        SetNoComment();
    }

    void OnCtrlChanged() override {
        ++ctrlChanges;
        CInputPropPage::OnCtrlChanged();
    }
    void OnOpHoursChanged() override {
        ++opHoursChanges;
        CInputPropPage::OnOpHoursChanged();
    }

    CCalendarCtrl calendar;
    COpHoursCtrl opHours;
    CHorizonCtrl horizon;
    CPictureCtrl picture;
    CCalendarMasks masks{};
    CDaySchedule flags{};
    CHorizonCtrl::CCells sourceCells{};
    int ctrlChanges = 0;
    int opHoursChanges = 0;

protected:
    // Every fill binds the calendar and the horizon again; the dials once, then only their flags.
    void DoDataExchange(CDataExchange& dx) override {
        CInputPropPage::DoDataExchange(dx);
        if (dx.saveAndValidate) {
            return;
        }
        calendar.Init(kCalendarId, *this, masks, &kCountIds, -1);
        if (opHoursBound) {
            opHours.SetData(flags);
        } else {
            opHours.Init(kOpHoursId, *this, flags);
            opHoursBound = true;
        }
        horizon.Init(kHorizonId, *this, sourceCells);
        picture.Init(*this, kPictureId, kBaseBitmap, kAlternativeBitmap, kOverlays);
    }

private:
    bool opHoursBound = false;
};

} // namespace pages_test
