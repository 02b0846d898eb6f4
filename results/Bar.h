// results/Bar.h: one category of a bar chart: its label and one value and colour per series.
#pragma once

#include "platform/Colour.h"
#include "platform/Object.h"
#include "ui/Geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCanvas;

class CBar : public CObject {
public:
    CBar() = default;
    // Copies the values and the first values.size() colours, one per series.
    CBar(std::string_view label, std::span<const COLORREF> colours, std::span<const float> values);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stored layout: label; n (int); the n values, then the n colours.
    void Serialize(CArchive& ar) override;

    const std::string& GetLabel() const { return label; }
    const std::vector<float>& GetValues() const { return values; }
    const std::vector<COLORREF>& GetColours() const { return colours; }

    // Viewer (BarDraw.cpp): the values stacked up and down from the zero line `zero` in the
    // column of `area` with the pen already selected; the chart clips them and writes the label.
    void Draw(CCanvas& canvas, const CRect& area, int zero, float minimum, float maximum) const;

private:
    std::string label;
    std::vector<COLORREF> colours; // one per series, as many as values
    std::vector<float> values;     // one per series, in the chart's unit
};
