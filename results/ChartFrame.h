// results/ChartFrame.h: what every chart draws first: the visible check, selection and title.
#pragma once

#include "ui/Canvas.h"

#include <optional>
#include <string>

struct CReportFonts;

// The item's rectangle `rect` (page space) moved into `visible`, after filling it pale yellow
// when `selectedOnScreen` and writing `title` centred at its top in the heading-2 font, which
// stays selected; nothing when the item lies outside `visible`.
std::optional<CRect> BeginChart(CCanvas& canvas, const CRect& rect, const CRect& visible,
                                bool selectedOnScreen, const CReportFonts& fonts, const std::string& title);

// The heights of one text in the body, heading-1 and heading-2 fonts [device units].
struct CTitleHeights {
    int body = 0;
    int heading1 = 0;
    int heading2 = 0;
};
CTitleHeights MeasureTitle(CCanvas& canvas, const CReportFonts& fonts, const std::string& title);
