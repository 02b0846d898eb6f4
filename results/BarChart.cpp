// results/BarChart.cpp: the bar-chart builder and its stored layout.
#include "results/BarChart.h"

#include "platform/Archive.h"
#include "results/ItemChecks.h"

// Fills a bar chart from its caller's data and stores or loads it. SetBars checks the counts, cuts
// the flat value array into one CBar per category and then replaces the content; Serialize writes
// or reads the same parts in one fixed order, leaving the series to SerializeSeries. The axis
// labels are not stored, so both ways of filling the chart end by deriving them from the scale
// through MakeAxisLabels.
constinit const CRuntimeClass CBarChart::runtimeClass{"CBarChart", 1, &CGraphicsItem::runtimeClass,
                                                      &CreateObject<CBarChart>};

void CBarChart::SetBars(std::string_view newTitle, std::string_view newAxisTitle,
                        const std::vector<std::string>& categoryLabels,
                        const std::vector<std::string>& newLegend, std::span<const COLORREF> newColours,
                        float newPlotHeight, float newMinimum, float newMaximum,
                        std::span<const float> values, float newStep, std::string_view newValueFormat) {
    const std::size_t series = newLegend.size();
    // Both counts are checked before any slicing, because first() and subspan() need the entries
    // to be there.
    RequireEntries(newColours.size(), series, "series colours");
    RequireEntries(values.size(), categoryLabels.size() * series, "bar values");
    const std::span<const COLORREF> colours = newColours.first(series);
    std::vector<std::unique_ptr<CBar>> made;
    made.reserve(categoryLabels.size());
    for (std::size_t i = 0; i < categoryLabels.size(); ++i) {
        // With 3 categories and 2 series, category 1 takes the values at 2 and 3.
        made.push_back(
            std::make_unique<CBar>(categoryLabels[i], colours, values.subspan(i * series, series)));
    }
    // The chart's members change only from here on, after every bar has been built, so a failure
    // while building leaves the old content whole.
    title = newTitle;
    axisTitle = newAxisTitle;
    bars = std::move(made);
    legend = newLegend;
    seriesColours.assign(colours.begin(), colours.end());
    plotHeight = newPlotHeight;
    axisMinimum = newMinimum;
    axisMaximum = newMaximum;
    axisStep = newStep;
    valueFormat = newValueFormat;
    MakeAxisLabels();
}

void CBarChart::Serialize(CArchive& ar) {
    CGraphicsItem::Serialize(ar);
    // The bars come before the series part because loading checks them against the series count.
    SerializeObList(ar, bars);
    if (ar.IsStoring()) {
        ar << axisTitle << valueFormat << axisMinimum << axisMaximum << axisStep << plotHeight;
    } else {
        ar >> axisTitle >> valueFormat >> axisMinimum >> axisMaximum >> axisStep >> plotHeight;
    }
    SerializeCountOf(ar, bars.size(), "a bar chart whose bar count differs from its bars");
    SerializeSeries(ar);
    if (ar.IsLoading()) {
        MakeAxisLabels();
    }
}

// Series count, legend and colours. Loading also checks that every bar holds a value per
// series, which the viewer reads without looking.
void CBarChart::SerializeSeries(CArchive& ar) {
    if (ar.IsStoring()) {
        const auto series = static_cast<std::int32_t>(legend.size());
        ar << series;
        SerializeStringArray(ar, legend, legend.size());
        SerializeUInts(ar, seriesColours, series);
        return;
    }
    const std::int32_t series = ar.ReadInt();
    // A negative count is refused before the cast, which would turn -1 into a huge size.
    RequireStored(series >= 0, "a bar chart with a negative series count");
    const auto seriesCount = static_cast<std::size_t>(series);
    for (const auto& bar : bars) {
        RequireStored(bar->GetValues().size() >= seriesCount, "a bar with fewer values than the chart's series");
    }
    // Each series has a legend text (at least its length byte) and a colour.
    ar.Require(seriesCount, 1 + sizeof(std::uint32_t));
    SerializeStringArray(ar, legend, seriesCount);
    RequireStored(legend.size() == seriesCount, "a bar chart whose legend differs from its series count");
    SerializeUInts(ar, seriesColours, series);
}
