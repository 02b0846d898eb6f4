// results/ScaledItemView.h: another view's millimetres and fonts, made smaller by one factor.
#pragma once

#include "results/ItemView.h"

// What an item that does not fit its page is laid out and drawn with: the page's view with every
// length in millimetres and every font size times the same factor, so that the item keeps its
// proportions. Nothing is owned.
class CScaledItemView : public IItemView {
public:
    void SetView(const IItemView* newView) { view = newView; }
    void SetScale(double newScale) { scale = newScale; }
    double GetScale() const { return scale; }

    int MmToDeviceX(double mm) const override { return view->MmToDeviceX(mm * scale); }
    int MmToDeviceY(double mm) const override { return view->MmToDeviceY(mm * scale); }
    // The view's fonts, each scaled to the nearest tenth of a point.
    const CReportFonts& GetFonts() const override;
    int GetUnitsPerInch() const override { return view->GetUnitsPerInch(); }

private:
    const IItemView* view = nullptr; // link: the page's view, not owned
    double scale = 1;
    mutable CReportFonts fonts; // made anew from the view's at every call: a font dialog may change them
};
