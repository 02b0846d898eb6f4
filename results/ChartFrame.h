// results/ChartFrame.h: what every chart draws first: the visible check, selection and title.
#pragma once

#include "results/FittedText.h"
#include "ui/Canvas.h"

#include <optional>
#include <span>
#include <string>

struct CReportFonts;
class IItemView;

// The item's rectangle `rect` (page space) moved into `visible`, after filling it pale yellow
// when `selectedOnScreen` and writing `title` centred at its top in its font, which stays
// selected; nothing when the item lies outside `visible`.
std::optional<CRect> BeginChart(CCanvas& canvas, const CRect& rect, const CRect& visible,
                                bool selectedOnScreen, const CFittedText& title);

// A bar chart's or a graph's title in the title font of `view`, which it selects, for an item
// that begins at `left` [device units]: how much wider than `width` the item must be so that its
// title fits it, though not past the page's room, where the title is made smaller and, below 5 pt,
// cut short with "…" (`shown`, FitText), and how far its value axis's title and its plot move down
// so that the title lies over neither.
// They move by the title's height where the title, centred, reaches over the axis column that ends
// at `axisRight`; else only by what the title passes the two body lines (`bodyLine` each) that the
// plot leaves above it.
struct CChartTitle {
    int width = 0;
    int drop = 0;
    CFittedText shown;
};
// A title at the item's title font in an item `width` wide that keeps `margin` free on either side
// of it: the item widened to the title as far as the page's room, and the title fitted to the item
// less its margins beyond that (FitText, apart from the titles it shares its first `shared` bytes
// with); `drop` is left 0. The title's font stays selected.
CChartTitle FitTitle(CCanvas& canvas, const IItemView& view, const std::string& title, std::size_t shared,
                     int width, int margin = 0);
CChartTitle PlaceChartTitle(CCanvas& canvas, const IItemView& view, const std::string& title,
                            std::size_t shared, int left, int width, int axisRight, int bodyLine);

// The font of a chart's texts other than its title, selected: the body font of `view`, made
// smaller (as far as ReadableFont lets it) where the `lines` lines of it that the chart stacks
// above and below its plot would be taller than the plot, `plotHeight` [device units]: however
// large its texts, the plot has that room first.
CFontSpec ChartTextFont(CCanvas& canvas, const IItemView& view, int lines, int plotHeight);

// The heights of one text in the body, heading-1 and heading-2 fonts [device units].
struct CTitleHeights {
    int body = 0;
    int heading1 = 0;
    int heading2 = 0;
};
CTitleHeights MeasureTitle(CCanvas& canvas, const CReportFonts& fonts, const std::string& title);

// The widest of `texts` in the selected font [device units].
int WidestText(CCanvas& canvas, std::span<const std::string> texts);

// How much of an item `width` wide an axis title takes, in the selected font: its own width, but
// at most a quarter of the item, so that a long title or a large font leaves the plot its room;
// a longer title is made smaller and cut to it (FitAxisTitle).
int AxisTitleRoom(CCanvas& canvas, const std::string& axisTitle, int width);
