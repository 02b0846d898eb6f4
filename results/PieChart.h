// results/PieChart.h: a pie chart: sectors of a total, and a legend of texts and formatted values.
#pragma once

#include "platform/Colour.h"
#include "results/GraphicsItem.h"
#include "results/PieSlice.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Owns its slices. The legend lists one text and one formatted value per row; its last row is
// the total of which the slices are shares.
class CPieChart : public CGraphicsItem {
public:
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

private:
    void Fill(std::string_view title, const std::vector<std::string>& legend,
              const std::vector<std::string>& sliceNames, std::size_t sliceCount, std::span<const COLORREF> colours,
              std::span<const float> values, const std::vector<std::string>& formats, float radius);

    float radius = 0; // [mm]; the reports pass 40
    std::vector<std::unique_ptr<CPieSlice>> slices;
    std::vector<std::string> legendTexts;
    std::vector<std::string> legendValues; // one per legend text, formatted with a decimal comma
};
