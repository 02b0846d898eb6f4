// results/EnergyMark2Chart.h: the energy-label scale: grades A to G against the heating-mark share.
#pragma once

#include "results/EnergyGrade.h"
#include "results/FittedText.h"
#include "results/GraphicsItem.h"

#include <array>
#include <string>

// The item the energy-label run stores after its header: the building's figure, graded against
// the six limits, and the share of electric and fossil heating that the viewer places in one of
// five columns. Its title is fixed; its stream holds numbers only.
class CEnergyMark2Chart : public CGraphicsItem {
public:
    static constexpr int kRows = 7;    // grades A to G
    static constexpr int kColumns = 5; // heating-mark classes, worst first

    CEnergyMark2Chart();

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stores figure, share and limits and grades the figure (a figure on a limit takes that grade).
    void Set(float figure, float heatingShare, const CGradeLimits& limits);

    // Stored layout: figure; heating share; limits A to F (8 floats). No base part, no letter.
    // Loading also makes the labels.
    void Serialize(CArchive& ar) override;

    float GetFigure() const { return figure; }
    float GetHeatingShare() const { return heatingShare; }
    const CGradeLimits& GetLimits() const { return limits; }
    const std::string& GetGradeLetter() const { return gradeLetter; }
    // "A <= 50,00 kWh/m²" … "F <= …", "G > …"; ">= 82,5 %", then "< 82,5 %" … "< 30,0 %".
    const std::array<std::string, kRows>& GetRowLabels() const { return rowLabels; }
    const std::array<std::string, kColumns>& GetColumnLabels() const { return columnLabels; }

    // Viewer: the grid of grades and classes with the house marker   (EnergyMark2ChartDraw.cpp)
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    void Draw(CCanvas& canvas, const CRect& visible) override;
    // The building's row (grade A = 0; a figure on a limit takes that grade) and column.
    int FindGrade() const;
    int FindColumn() const;
    const CRect& GetGrid() const { return grid; }

private:
    void MakeLabels();
    // "Beregnet levert energi …" and "Sum andel …" with the figure and the share.
    std::array<std::string, 2> FigureLines() const;
    void SizeMarker(CSize letter);
    void DrawGrid(CCanvas& canvas, const CRect& box, const CRect& area) const;
    void DrawMarker(CCanvas& canvas, const CRect& area) const;

    CGradeLimits limits{};
    float figure = 0;        // [kWh/m²]
    std::string gradeLetter; // "A" to "G", set by Set; not stored
    float heatingShare = 0;  // share of electric and fossil heating in the net heating demand [%]
    std::array<std::string, kColumns> columnLabels;
    std::array<std::string, kRows> rowLabels;

    // Viewer layout, set by Layout [device units]
    int gridPenWidth = 1;   // 0.1 mm across, at least 1
    int textHeight = 0;     // a body line
    int captionDrop = 0;    // from the item's top to the row-axis caption's
    CFittedText shownTitle; // as drawn, and its font: smaller, or cut, where the page is narrower
    CRect grid;             // page space
    CRect marker;           // the house's walls, 10 mm × 7 mm or as its letter needs, centred on the origin
    int roof = 0;           // how far the roof's ridge rises above the walls
};
