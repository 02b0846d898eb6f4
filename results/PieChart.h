// results/PieChart.h: a pie chart: sectors of a total, and a legend of texts and formatted values.
#pragma once

#include "platform/Colour.h"
#include "results/FittedText.h"
#include "results/GraphicsItem.h"
#include "results/PieSlice.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Owns its slices. The legend lists one text and one formatted value per row; its last row is
// the total of which the slices are shares.
class CPieChart : public CGraphicsItem {
public:
    // Most rows a legend holds, built or stored: a row for each slice and the total, and a pie
    // whose slices are all nil may keep its rows. The reports' longest legend has ten rows.
    static constexpr std::size_t kMaxLegendRows = 64;

    CPieChart() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Both builders replace title, slices and legend. Legend row i shows `legend[i]` and
    // values[i] formatted with formats[i] and a decimal comma; the last row is the total.
    // Slice j has name j, colour j and the share values[j] ÷ total (0 when the total is 0).
    // SetSlices makes one slice per slice name; SetSlicesNamed one per legend row but the total.
    void SetSlices(std::string_view title, const std::vector<std::string>& legend,
                   const std::vector<std::string>& sliceNames, std::span<const COLORREF> colours,
                   std::span<const float> values, const std::vector<std::string>& formats, float radius);
    void SetSlicesNamed(std::string_view title, const std::vector<std::string>& legend,
                        const std::vector<std::string>& sliceNames, std::span<const COLORREF> colours,
                        std::span<const float> values, const std::vector<std::string>& formats, float radius);

    // Stored layout: slices; legend texts; legend values; title; radius. No base part.
    void Serialize(CArchive& ar) override;

    const std::vector<std::unique_ptr<CPieSlice>>& GetSlices() const { return slices; }
    const std::vector<std::string>& GetLegendTexts() const { return legendTexts; }
    const std::vector<std::string>& GetLegendValues() const { return legendValues; }
    float GetRadius() const { return radius; }

    // Viewer: frame, title band, sectors with their labels, legend, text form (PieChartDraw.cpp)
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    void Draw(CCanvas& canvas, const CRect& visible) override;
    std::string GetText() const override;
    // The circle's box relative to the item's top-left corner.
    const CRect& GetPieBox() const { return pieBox; }

private:
    void MeasureLabels(CCanvas& canvas);
    void FitLegend(CCanvas& canvas, int itemWidth);
    void LayoutSlices();
    void PlaceLabels(CCanvas& canvas, const CRect& room);
    void DrawFrame(CCanvas& canvas, const CRect& box) const;
    void DrawLegend(CCanvas& canvas, const CRect& box) const;

    void Fill(std::string_view title, const std::vector<std::string>& legend,
              const std::vector<std::string>& sliceNames, std::size_t sliceCount,
              std::span<const COLORREF> colours, std::span<const float> values,
              const std::vector<std::string>& formats, float radius);

    float radius = 0; // [mm]; the reports pass 40
    std::vector<std::unique_ptr<CPieSlice>> slices;
    std::vector<std::string> legendTexts;
    std::vector<std::string> legendValues; // one per legend text, formatted with a decimal comma

    // Viewer layout [device units], set by Layout
    CRect pieBox;           // relative to the item's top-left corner
    CFittedText shownTitle; // as drawn, and its font: smaller, or cut, where the page is narrower
    int titleBand = 0;      // the title's band down from the item's top, its frame inside it
    CFittedLines shownLegend; // the legend's texts as drawn, each beside its value
    int labelWidth = 0;     // the widest slice label
    int lineHeight = 0;     // a slice label's height: a legend row
    CSize radii;            // the radius across and down
    int gap2X = 0;          // 2 mm across
    int textMarginX = 0;    // a title's and the legend's texts from the frame (TextMarginX)
    int gap2Y = 0;          // 2 mm down
    int titleMargin = 0;    // 0.5 mm down, at least a unit, above the title (and below it, or more)
    int penWidth = 0;       // 0.3 mm down: the outline pen and the gap under each legend row
    int legendFoot = 0;     // under the last legend row: that gap, or where more, room for the frame
};
