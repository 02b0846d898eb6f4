// results/BarChart.h: a bar chart: one group of series values per category, legend and value axis.
#pragma once

#include "platform/Colour.h"
#include "results/Bar.h"
#include "results/ChartScale.h"
#include "results/FittedText.h"
#include "results/GraphicsItem.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Owns its bars (one per category, in label order); every bar holds one value per series. The
// chart stores its whole scale (range, step, label format, plot height); the viewer only lays
// it out and draws it.
class CBarChart : public CGraphicsItem {
public:
    CBarChart() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Replaces title, bars, legend and scale. One series per legend text; `values` are grouped
    // by category: entry i × S + s belongs to category i and series s.
    void SetBars(std::string_view title, std::string_view axisTitle,
                 const std::vector<std::string>& categoryLabels, const std::vector<std::string>& legend,
                 std::span<const COLORREF> seriesColours, float plotHeight, float axisMinimum,
                 float axisMaximum, std::span<const float> values, float axisStep,
                 std::string_view valueFormat);

    // Stored layout: base part; bars; value-axis title; value format; minimum, maximum, step,
    // plot height; bar count; series count S; legend (S texts); the S series colours.
    void Serialize(CArchive& ar) override;

    const std::vector<std::unique_ptr<CBar>>& GetBars() const { return bars; }
    const std::vector<std::string>& GetLegend() const { return legend; }
    const std::vector<COLORREF>& GetSeriesColours() const { return seriesColours; }
    const std::string& GetAxisTitle() const { return axisTitle; }
    const std::string& GetValueFormat() const { return valueFormat; }
    float GetAxisMinimum() const { return axisMinimum; }
    float GetAxisMaximum() const { return axisMaximum; }
    float GetAxisStep() const { return axisStep; }
    float GetPlotHeight() const { return plotHeight; }

    // Viewer: value axis with gridlines, stacked bars, legend, text form    (BarChartDraw.cpp)
    // The value-axis labels from the scale; loading runs it.
    void MakeAxisLabels();
    const std::vector<std::string>& GetAxisLabels() const { return axisLabels; }
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    // Made smaller, its plot keeps the width offered: its texts do not shrink below 5 pt, so the
    // plot has that room first.
    bool KeepsWidthWhenSmaller() const override { return true; }
    void Draw(CCanvas& canvas, const CRect& visible) override;
    std::string GetText() const override;
    const CRect& GetPlot() const { return plot; }
    int GetZeroLineY() const { return zeroY; }

private:
    void SerializeSeries(CArchive& ar);
    int Slot(const CRect& area) const;
    std::vector<CLabelSpan> CategorySpans(CCanvas& canvas) const;
    void SpaceLabels(CCanvas& canvas);
    void DrawBars(CCanvas& canvas, const CRect& area, int zero) const;
    void FitTexts(CCanvas& canvas);
    std::size_t LegendRows() const;
    int LegendTextLeft(const CRect& area) const;
    void DrawAxes(CCanvas& canvas, const CRect& area, int zero) const;
    void DrawLegend(CCanvas& canvas, const CRect& area) const;

    std::vector<std::unique_ptr<CBar>> bars;
    std::vector<std::string> legend; // one per series
    std::string axisTitle;
    std::string valueFormat;             // printf format of the value-axis labels
    std::vector<COLORREF> seriesColours; // one per series
    float axisMinimum = 0;               // value-axis range and label step, in the values' unit
    float axisMaximum = 0;
    float axisStep = 0;
    float plotHeight = 0; // [mm]

    // Viewer layout, set by MakeAxisLabels and Layout
    std::vector<std::string> axisLabels;
    CFittedText shownTitle;            // as drawn, and its font: smaller, or cut, where the page is narrower
    CFontSpec textFont;                // of every text but the title
    CFittedText shownAxisTitle;        // as drawn left of the plot, and its font
    CFittedLines shownLegend;          // the legend's texts as drawn, and their font
    CRect plot;                        // [device units] page space
    int textHeight = 0;                // [device units] a line of textFont
    int zeroY = 0;                     // [device units] page space, y of value 0
    int gap2Y = 0;                     // [device units] 2 mm down
    int legendDrop = 0;                // [device units] 2 mm down, or half a line where more
    int axisPenWidth = 0;              // [device units] 0.5 mm across
    int gap2X = 0;                     // [device units] 2 mm across: label gap and swatch width
    int gridPenWidth = 1;              // [device units] 0.1 mm across, at least 1
    std::size_t axisLabelInterval = 1; // every how many value-axis labels are shown
    std::size_t categoryInterval = 1;  // every how many bars' labels are shown

    // [device units] page space, across: where the bars' labels lie, measured once by Layout
    std::vector<CLabelSpan> categorySpans;
};
