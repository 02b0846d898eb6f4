// results/ScaledItemView.h: another view's millimetres and fonts, made smaller by one factor.
#pragma once

#include "results/ItemView.h"

// How the texts of an item made smaller follow its scale.
enum class TextScaling {
    // None below kSmallestReadableTenthsPt (one smaller of its own keeps its size), and the title
    // at its own size (or its title scale's): what the page does wherever the item then fits.
    Readable,
    // Every text, the title too, by the item's scale: for an item that fits the page no other way.
    Proportional,
};

// What an item that does not fit its page is laid out and drawn with: the page's view with every
// length in millimetres and every font size times the same factor, so that the item keeps its
// proportions, its texts as its TextScaling says. Nothing is owned.
class CScaledItemView : public IItemView {
public:
    void SetView(const IItemView* newView) { view = newView; }
    void SetScale(double newScale) { scale = newScale; }
    double GetScale() const { return scale; }
    void SetTextScaling(TextScaling newScaling) { scaling = newScaling; }
    TextScaling GetTextScaling() const { return scaling; }
    // The title's own factor, 1 but where a page has no room for it at its own font: with readable
    // texts the title is that much smaller (no smaller than kSmallestReadableTenthsPt), whatever the
    // item's scale; in proportion it follows the smaller of the two.
    void SetTitleScale(double newScale) { titleScale = newScale; }
    double GetTitleScale() const { return titleScale; }

    int MmToDeviceX(double mm) const override { return view->MmToDeviceX(mm * scale); }
    int MmToDeviceY(double mm) const override { return view->MmToDeviceY(mm * scale); }
    // The view's fonts, each scaled to the nearest tenth of a point.
    const CReportFonts& GetFonts() const override;
    int GetUnitsPerInch() const override { return view->GetUnitsPerInch(); }
    const CFontSpec& GetTitleFont() const override;
    int GetRoomWidth() const override { return view->GetRoomWidth(); }

private:
    CFontSpec Scaled(const CFontSpec& font) const;

    const IItemView* view = nullptr; // link: the page's view, not owned
    double scale = 1;
    double titleScale = 1;
    TextScaling scaling = TextScaling::Readable;
    mutable CReportFonts fonts; // made anew from the view's at every call: a font dialog may change them
    mutable CFontSpec titleFont;
};
