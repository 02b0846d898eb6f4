// results/PieChart.cpp: the pie-chart builders and the stored layout.
#include "results/PieChart.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "results/ItemChecks.h"

#include <algorithm>

// Both builders pass through Fill, which checks the arguments, formats the legend's values and
// turns the raw values into shares. Serialize stores those finished texts and slices rather than
// the raw values, so a loaded chart is not formatted or divided again. Either way the same five
// members are filled, and the viewer's layout starts from them.
constinit const CRuntimeClass CPieChart::runtimeClass{"CPieChart", 1, &CGraphicsItem::runtimeClass,
                                                      &CreateObject<CPieChart>};

void CPieChart::SetSlices(std::string_view newTitle, const std::vector<std::string>& legend,
                          const std::vector<std::string>& sliceNames, std::span<const COLORREF> colours,
                          std::span<const float> values, const std::vector<std::string>& formats, float newRadius) {
    Fill(newTitle, legend, sliceNames, sliceNames.size(), colours, values, formats, newRadius);
}

void CPieChart::SetSlicesNamed(std::string_view newTitle, const std::vector<std::string>& legend,
                               const std::vector<std::string>& sliceNames, std::span<const COLORREF> colours,
                               std::span<const float> values, const std::vector<std::string>& formats,
                               float newRadius) {
    // An empty legend is handled apart because size() - 1 would wrap round to a huge count. A
    // legend of 4 rows gives 3 slices, and slice names beyond those are ignored.
    const std::size_t sliceCount = legend.empty() ? 0 : legend.size() - 1;
    Fill(newTitle, legend, sliceNames, sliceCount, colours, values, formats, newRadius);
}

// A total of 0 gives shares of 0: a share must never be NaN or infinite, since the viewer turns
// shares into angles and label positions.
void CPieChart::Fill(std::string_view newTitle, const std::vector<std::string>& legend,
                     const std::vector<std::string>& sliceNames, std::size_t sliceCount,
                     std::span<const COLORREF> colours, std::span<const float> values,
                     const std::vector<std::string>& formats, float newRadius) {
    // The checks come before any indexing and before any member changes, so refused arguments
    // leave the chart as it was.
    RequireEntries(sliceNames.size(), sliceCount, "slice names");
    RequireEntries(colours.size(), sliceCount, "slice colours");
    // Legend rows and slices both read `values` from index 0, so it must cover the longer of the
    // two: 3 legend rows and 5 slices need 5 values.
    RequireEntries(values.size(), std::max(legend.size(), sliceCount), "pie values");
    RequireEntries(formats.size(), legend.size(), "legend formats");
    // Here the limit stands as what is given and the legend as what is needed, so this throws
    // above kMaxLegendRows, the same limit Serialize sets.
    RequireEntries(kMaxLegendRows, legend.size(), "legend rows a pie may hold");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        texts.push_back(FormatDecimalComma(formats[i], static_cast<double>(values[i])));
    }
    // The total is the last legend row's value, not a sum made here: values 30, 10 and 40 with
    // three legend rows and two slices give shares of 0.75 and 0.25.
    const float total = legend.empty() ? 0.0f : values[legend.size() - 1];
    std::vector<std::unique_ptr<CPieSlice>> made;
    for (std::size_t j = 0; j < sliceCount; ++j) {
        const float share = total == 0.0f ? 0.0f : values[j] / total;
        made.push_back(std::make_unique<CPieSlice>(sliceNames[j], colours[j], share));
    }
    title = newTitle;
    legendTexts = legend;
    legendValues = std::move(texts);
    slices = std::move(made);
    radius = newRadius;
}

void CPieChart::Serialize(CArchive& ar) {
    SerializeObList(ar, slices);
    SerializeStringArray(ar, legendTexts, kMaxLegendRows);
    SerializeStringArray(ar, legendValues, kMaxLegendRows);
    if (ar.IsStoring()) {
        ar << title << radius;
        return;
    }
    ar >> title >> radius;
    // Text i and value i form one legend row, so the lists must match. The number of slices is not
    // compared, since SetSlices lets it differ from the legend's.
    RequireStored(legendTexts.size() == legendValues.size(),
                  "a pie chart whose legend texts and values differ in number");
}
