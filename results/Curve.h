// results/Curve.h: one line of a line graph: name, colour and its points.
#pragma once

#include "platform/Colour.h"
#include "platform/Object.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCanvas;
struct CPlotScale;
struct CRect;

class CCurve : public CObject {
public:
    CCurve() = default;
    // Copies the points; `x` and `y` hold one value per point each.
    CCurve(std::string_view name, COLORREF colour, std::span<const float> x, std::span<const float> y);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stored layout: name; colour; n (int); the n x values, then the n y values.
    void Serialize(CArchive& ar) override;

    const std::string& GetName() const { return name; }
    COLORREF GetColour() const { return colour; }
    const std::vector<float>& GetX() const { return x; }
    const std::vector<float>& GetY() const { return y; }

    // Viewer (CurveDraw.cpp)
    // The curve as a line numbered `number` every few points, and its legend entry: a line
    // along the bottom of `legend` with the number on it (the graph writes the name to its right).
    // A number on the line stands over its point, moved into the
    // plot as far as it must to stand off the axes; it is left out where the plot has no room for
    // it or where it would meet one in `marksTaken` (those the graph's curves drew before), to
    // which each drawn is added. Where none of those every few points has room, the number stands
    // once at the first point along the line in the plot that has room over it, beside it or
    // under it.
    void Draw(CCanvas& canvas, const CPlotScale& scale, const CRect& legend, int penWidth, int number,
              std::vector<CRect>& marksTaken) const;
    // Three lines: the name; the x-axis title and the x values; the y-axis title and the y values.
    void GetText(std::string& text, const std::string& yAxisTitle, const std::string& xAxisTitle,
                 const std::string& yFormat, const std::string& xFormat) const;

private:
    std::string name;
    COLORREF colour = 0;
    std::vector<float> x; // in the graph's x unit, as many as y
    std::vector<float> y; // in the graph's y unit
};
