// results/Graph.cpp: the line-graph builder and its stored layout.
#include "results/Graph.h"

#include "platform/Archive.h"
#include "results/ItemChecks.h"

// Builds a line graph from parallel lists of names, colours and points, and stores or loads it.
// Both SetCurves and loading end in MakeAxisLabels, because the labels that layout and drawing use
// are derived from the scales and formats and are not stored.
constinit const CRuntimeClass CGraph::runtimeClass{"CGraph", 1, &CGraphicsItem::runtimeClass,
                                                   &CreateObject<CGraph>};

void CGraph::SetCurves(std::string_view newTitle, std::string_view newYAxisTitle,
                       std::string_view newXAxisTitle, const std::vector<std::string>& curveNames,
                       std::span<const COLORREF> colours, std::string_view newXLabelFormat,
                       std::string_view newYLabelFormat, std::string_view newXValueFormat,
                       std::string_view newYValueFormat, float newPlotHeight, float newXMinimum,
                       float newYMinimum, float newXMaximum, float newYMaximum,
                       std::span<const std::span<const float>> xValues,
                       std::span<const std::span<const float>> yValues, float newXStep, float newYStep) {
    // The loop below indexes all three lists by curve name, so their sizes are checked before
    // anything changes.
    RequireEntries(colours.size(), curveNames.size(), "curve colours");
    RequireEntries(xValues.size(), curveNames.size(), "curve x values");
    RequireEntries(yValues.size(), curveNames.size(), "curve y values");
    // Built aside, so an exception while making a curve leaves the graph with its old ones.
    std::vector<std::unique_ptr<CCurve>> made;
    made.reserve(curveNames.size());
    for (std::size_t i = 0; i < curveNames.size(); ++i) {
        made.push_back(std::make_unique<CCurve>(curveNames[i], colours[i], xValues[i], yValues[i]));
    }
    // Destroys the previous curves; pointers to them taken through GetCurves end here.
    curves = std::move(made);
    title = newTitle;
    yAxisTitle = newYAxisTitle;
    xAxisTitle = newXAxisTitle;
    xLabelFormat = newXLabelFormat;
    yLabelFormat = newYLabelFormat;
    xValueFormat = newXValueFormat;
    yValueFormat = newYValueFormat;
    plotHeight = newPlotHeight;
    xMinimum = newXMinimum;
    yMinimum = newYMinimum;
    xMaximum = newXMaximum;
    yMaximum = newYMaximum;
    xStep = newXStep;
    yStep = newYStep;
    // Needs the new formats, ranges and steps, so it follows their assignment.
    MakeAxisLabels();
}

void CGraph::Serialize(CArchive& ar) {
    SerializeObList(ar, curves);
    if (ar.IsStoring()) {
        // The order is the file layout and differs from SetCurves' parameters: the value formats
        // follow the ranges, and the plot height comes last. Both branches must change together.
        ar << title << yAxisTitle << xAxisTitle << xLabelFormat << yLabelFormat << xMinimum << yMinimum
           << xMaximum << yMaximum << xValueFormat << yValueFormat << xStep << yStep << plotHeight;
    } else {
        ar >> title >> yAxisTitle >> xAxisTitle >> xLabelFormat >> yLabelFormat >> xMinimum >> yMinimum >>
            xMaximum >> yMaximum >> xValueFormat >> yValueFormat >> xStep >> yStep >> plotHeight;
    }
    // The count trails the curves it describes, so it can only confirm the list already read, not
    // size it.
    SerializeCountOf(ar, curves.size(), "a graph whose curve count differs from its curves");
    if (ar.IsLoading()) {
        MakeAxisLabels();
    }
}
