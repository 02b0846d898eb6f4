// results/BarChart.h: a bar chart: one group of series values per category, legend and value axis.
#pragma once

#include "platform/Colour.h"
#include "results/Bar.h"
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
    void SetBars(std::string_view title, std::string_view axisTitle, const std::vector<std::string>& categoryLabels,
                 const std::vector<std::string>& legend, std::span<const COLORREF> seriesColours, float plotHeight,
                 float axisMinimum, float axisMaximum, std::span<const float> values, float axisStep,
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

private:
    void SerializeSeries(CArchive& ar);

    std::vector<std::unique_ptr<CBar>> bars;
    std::vector<std::string> legend; // one per series
    std::string axisTitle;
    std::string valueFormat;           // printf format of the value-axis labels
    std::vector<COLORREF> seriesColours; // one per series
    float axisMinimum = 0;             // value-axis range and label step, in the values' unit
    float axisMaximum = 0;
    float axisStep = 0;
    float plotHeight = 0; // [mm]
};
