// results/ChartScale.h: axis labels and value-to-device mapping shared by the charts.
#pragma once

#include "ui/Geometry.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The labels of an axis from `minimum` to `maximum` every `step`, the value accumulated in
// single precision; `format` comes from a file and goes through FormatDecimalComma. A scale that
// cannot be stepped (step not above 0, range below 0, anything not finite, or more labels than
// a page could show) has none; a range of 0 has its one label.
std::vector<std::string> MakeScaleLabels(std::string_view format, float minimum, float maximum, float step);

// Where the labels of an axis `extent` long lie from its start [device units]: label i at the
// value i × step, accumulated in single precision as the labels' values are.
std::vector<int> LabelOffsets(std::size_t count, int extent, float step, float minimum, float maximum);

// What a label's box covers along its axis [device units].
struct CLabelSpan {
    int from = 0;
    int to = 0;
};

// The span of a label `extent` long centred at `at`, as a canvas centres text.
CLabelSpan CentredSpan(int at, int extent);

// Every how many labels an axis shows so that those it shows do not run together: the smallest
// of 1, 2, 5, 10, 20, 50, … at which each label shown, from the first on, lies at least `gap`
// from the next one shown. The labels lie in order along the axis, either way.
std::size_t LabelInterval(std::span<const CLabelSpan> labels, int gap);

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
