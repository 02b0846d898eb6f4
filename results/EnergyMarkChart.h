// results/EnergyMarkChart.h: the older energy-label scale: seven bars A to G and the figure's grade.
#pragma once

#include "results/ChartFrame.h"
#include "results/EnergyGrade.h"
#include "results/EnergyMarkTexts.h"
#include "results/GraphicsItem.h"

#include <array>
#include <string>

// The main program never makes it, but files may hold it and the viewer draws it. Its title is
// fixed; its stream holds the figure and the limits.
class CEnergyMarkChart : public CGraphicsItem {
public:
    static constexpr int kGrades = 7; // A to G
    CEnergyMarkChart() { title = kEnergyMarkTitle; }

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stores figure and limits and grades the figure strictly (a figure on a limit takes the
    // next grade).
    void Set(float figure, const CGradeLimits& limits);

    // Stored layout: figure; limits A to F (7 floats). No base part, no letter.
    void Serialize(CArchive& ar) override;

    float GetFigure() const { return figure; }
    const CGradeLimits& GetLimits() const { return limits; }
    const std::string& GetGradeLetter() const { return gradeLetter; }

    // Viewer: seven coloured bars and an arrow at the grade   (EnergyMarkChartDraw.cpp)
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    void Draw(CCanvas& canvas, const CRect& visible) override;

private:
    // " <= 50,00 kWh/m²" … " > 175,00 kWh/m²": row `row`'s limit, drawn on its bar; all of them.
    std::string RowLimit(int row) const;
    std::array<std::string, kGrades> RowLimits() const;
    std::string FigureText() const;
    void DrawRow(CCanvas& canvas, int left, int rowTop, int row, bool building) const;

    CGradeLimits limits{};
    float figure = 0;        // [kWh/m²]
    std::string gradeLetter; // "A" to "G", set by Set; not stored

    // Viewer layout, set by Layout
    CTitleHeights heights;  // [device units] of the title in the three fonts
    CFittedText shownTitle; // as drawn, and its font: smaller, or cut, where the page is narrower
    int titleHeight = 0;    // [device units] of the title as drawn
    int rowHeight = 0;      // [device units] the unit m of the bars: a bar's height and length step
};
