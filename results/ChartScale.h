// results/ChartScale.h: axis labels and value-to-device mapping shared by the charts.
#pragma once

#include "ui/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// The labels of an axis from `minimum` to `maximum` every `step`, the value accumulated in
// single precision; `format` comes from a file and goes through FormatDecimalComma. A scale that
// cannot be stepped (step not above 0, range below 0, anything not finite, or more labels than
// a page could show) has none; a range of 0 has its one label.
std::vector<std::string> MakeScaleLabels(std::string_view format, float minimum, float maximum, float step);

// A length in device units, integer part, saturated at ±1 000 000 so that a huge or infinite value still
// lies far outside the plot and nothing overflows; NaN counts as 0.
int ToDeviceUnits(double units);

// A stored length in millimetres made safe to convert: 0 when not finite, at most ±100 m.
double BoundedMm(float mm);

// Integer part of extent × value ÷ (maximum − minimum); 0 when that range is not above 0 or
// not finite, so that every value of such an axis sits at its start.
int ScaleOffset(int extent, float value, float minimum, float maximum);

// What a chart's values are clipped to: the plot widened by `penWidth` [device units] on every
// side, so that a line along an axis keeps its whole width and nothing reaches the labels,
// legend, header or footer around the plot.
CRect PlotClip(const CRect& plot, int penWidth);

// A plot in device units with the ranges of its two axes.
struct CPlotScale {
    CRect plot;
    float xMinimum = 0;
    float xMaximum = 0;
    float yMinimum = 0;
    float yMaximum = 0;

    // Where the point (x, y) lies; values beyond the ranges lie beyond the plot.
    CPoint Map(float x, float y) const;
};
