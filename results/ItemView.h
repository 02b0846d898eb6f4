// results/ItemView.h: what the viewer gives result items to lay out and draw with.
#pragma once

#include "ui/Canvas.h"

// The smallest the page makes a table's body text where it makes the table smaller; a table too
// wide for the band cuts its long texts short rather than go below it.
inline constexpr int kSmallestBodyTextTenthsPt = 60; // 6 pt: print still read without effort
// The smallest the page makes any text where it makes an item smaller: read without a magnifier.
inline constexpr int kSmallestReadableTenthsPt = 50; // 5 pt

// A canvas measures a line a whole number of units high, its ascent and its descent each rounded,
// and a print draws the font at its exact size: the text may reach this much below the line
// [device units]. A rule or a frame under a text keeps off that much more.
inline constexpr int kLineRoundingUnits = 2;

// The three fonts every item draws with; the viewer's font dialog may change them.
struct CReportFonts {
    CFontSpec body{"Arial", 100};
    CFontSpec heading2{"Arial", 120};
    CFontSpec heading1{"Arial", 280};
};

// `font` `factor` times as large, to the nearest tenth of a point, but where that is smaller than
// kSmallestReadableTenthsPt that size, or its own where its own is smaller still.
CFontSpec ReadableFont(CFontSpec font, double factor);

// The view an item is laid out for: sizes in millimetres become device units of the current
// output (screen or printer), horizontally and vertically apart.
class IItemView {
public:
    virtual ~IItemView() = default;
    virtual int MmToDeviceX(double mm) const = 0;
    virtual int MmToDeviceY(double mm) const = 0;
    virtual const CReportFonts& GetFonts() const = 0;
    // The units of an inch in which the layout's texts are measured and drawn, whatever its scale.
    virtual int GetUnitsPerInch() const = 0;
    // The font of an item's title: the heading-2 font at its own size, whatever the page makes the
    // rest of the item.
    virtual const CFontSpec& GetTitleFont() const { return GetFonts().heading2; }
    // The room between the page's side margins, which no item's title makes it pass [device units].
    virtual int GetRoomWidth() const = 0;
};

// A canvas draws a font a whole number of its units high, the nearest to its size. The scale that
// makes a font of `fontTenthsPt` as small as a floor of `floorTenthsPt` (1 where it is no larger),
// rounded toward the floor: on a canvas of `unitsPerInch`, text at that scale is drawn no smaller
// than the floor.
double ScaleDownTo(int floorTenthsPt, int fontTenthsPt, int unitsPerInch);
