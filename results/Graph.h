// results/Graph.h: a line graph: curves over a common x/y plot with titled, scaled axes.
#pragma once

#include "platform/Colour.h"
#include "results/Curve.h"
#include "results/FittedText.h"
#include "results/GraphicsItem.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Owns its curves, drawn and numbered in list order. The graph stores the scale of both axes,
// the label formats, the formats of its text copy and the plot height.
class CGraph : public CGraphicsItem {
public:
    CGraph() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Replaces title, curves and scale: one curve per name, with colour i and the points of
    // xValues[i] and yValues[i].
    void SetCurves(std::string_view title, std::string_view yAxisTitle, std::string_view xAxisTitle,
                   const std::vector<std::string>& curveNames, std::span<const COLORREF> colours,
                   std::string_view xLabelFormat, std::string_view yLabelFormat,
                   std::string_view xValueFormat, std::string_view yValueFormat, float plotHeight,
                   float xMinimum, float yMinimum, float xMaximum, float yMaximum,
                   std::span<const std::span<const float>> xValues,
                   std::span<const std::span<const float>> yValues, float xStep, float yStep);

    // Stored layout: curves; title; y-axis title; x-axis title; x-label format; y-label format;
    // x minimum, y minimum, x maximum, y maximum; x-value format; y-value format; x step,
    // y step, plot height; curve count. No base part.
    void Serialize(CArchive& ar) override;

    const std::vector<std::unique_ptr<CCurve>>& GetCurves() const { return curves; }
    const std::string& GetYAxisTitle() const { return yAxisTitle; }
    const std::string& GetXAxisTitle() const { return xAxisTitle; }
    const std::string& GetXLabelFormat() const { return xLabelFormat; }
    const std::string& GetYLabelFormat() const { return yLabelFormat; }
    const std::string& GetXValueFormat() const { return xValueFormat; }
    const std::string& GetYValueFormat() const { return yValueFormat; }
    float GetXMinimum() const { return xMinimum; }
    float GetYMinimum() const { return yMinimum; }
    float GetXMaximum() const { return xMaximum; }
    float GetYMaximum() const { return yMaximum; }
    float GetXStep() const { return xStep; }
    float GetYStep() const { return yStep; }
    float GetPlotHeight() const { return plotHeight; }

    // Viewer: gridlines, axes, numbered curves, legend, text form            (GraphDraw.cpp)
    // The axis labels from the scales; loading runs it.
    void MakeAxisLabels();
    const std::vector<std::string>& GetXLabels() const { return xLabels; }
    const std::vector<std::string>& GetYLabels() const { return yLabels; }
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    // Made smaller, its plot keeps the width offered: its texts do not shrink below 5 pt, so the
    // plot has that room first.
    bool KeepsWidthWhenSmaller() const override { return true; }
    void Draw(CCanvas& canvas, const CRect& visible) override;
    std::string GetText() const override;
    const CRect& GetPlot() const { return plot; }

private:
    void SpaceLabels(CCanvas& canvas);
    void FitTexts(CCanvas& canvas);
    void DrawAxes(CCanvas& canvas, const CRect& area, int axisTitleTop) const;
    void DrawNames(CCanvas& canvas, const CRect& area) const;
    void DrawYScale(CCanvas& canvas, const CRect& area) const;
    void DrawXScale(CCanvas& canvas, const CRect& area) const;

    std::vector<std::unique_ptr<CCurve>> curves;
    std::string yAxisTitle;   // at the top of the value axis, such as a unit in brackets
    std::string xAxisTitle;   // at the end of the x axis
    std::string xLabelFormat; // printf formats of the axis labels
    std::string yLabelFormat;
    std::string xValueFormat; // printf formats of the values in the text copy
    std::string yValueFormat;
    float xMinimum = 0; // axis ranges and label steps, in the curves' units
    float yMinimum = 0;
    float xMaximum = 0;
    float yMaximum = 0;
    float xStep = 0;
    float yStep = 0;
    float plotHeight = 0; // [mm]

    // Viewer layout, set by MakeAxisLabels and Layout
    std::vector<std::string> xLabels;
    std::vector<std::string> yLabels;
    CFittedText shownTitle; // as drawn, and its font: smaller, or cut, where the page is narrower
    CFontSpec textFont;     // of every text but the title
    CFittedText shownYAxisTitle; // as drawn beside the plot, and its font
    CFittedText shownXAxisTitle;
    CFittedLines shownNames; // the curves' names in the legend, and their font
    CRect plot;             // [device units] page space
    int textHeight = 0;     // [device units] a line of textFont
    int titleDrop = 0;      // [device units] the y-axis title and the plot under a title that meets them
    int gap2Y = 0;          // [device units] 2 mm down
    int labelDrop = 0;      // [device units] from the x axis down to the x labels' top
    int gap2X = 0;          // [device units] 2 mm across: tick length
    int legendLine = 0;     // [device units] 2 mm across, or the widest curve number where wider
    int axisPenWidth = 0;   // [device units] 0.5 mm across, also the curves' pen
    int gridPenWidth = 1;   // [device units] 0.1 mm across, at least 1
    std::size_t xLabelInterval = 1; // every how many labels an axis shows
    std::size_t yLabelInterval = 1;
};
