// results/PieSlice.h: one sector of a pie chart: name, share of the whole and colour.
#pragma once

#include "platform/Colour.h"
#include "platform/Object.h"
#include "ui/Canvas.h"

#include <string>
#include <string_view>

class CPieSlice : public CObject {
public:
    CPieSlice() = default;
    CPieSlice(std::string_view name, COLORREF colour, float share);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stored layout: name; share; colour. Loading also makes the label.
    void Serialize(CArchive& ar) override;

    const std::string& GetName() const { return name; }
    float GetShare() const { return share; }
    COLORREF GetColour() const { return colour; }
    // The name and the share in per cent with one decimal and a decimal comma: "Sol 25,3 %".
    const std::string& GetLabel() const { return label; }

    // Viewer (PieSliceDraw.cpp)
    // Whether the slice has a sector and a label: a share too thin to see (or no number) has none.
    bool IsDrawn() const;
    // Where the slice lies, relative to the pie box of radii (rx, ry): it starts at `running`
    // and `turned` (the fraction of the circle already used); both move on past it. `gap` is
    // how far outside the circle the label sits.
    void Layout(float& turned, CPoint& running, CSize radii, CSize gap);
    // Where the label of `size` lies at its anchor, relative to the pie box.
    CRect LabelBox(CSize size) const;
    // The label moved down by `drop` (up where below 0), or left out: the legend carries it.
    void PlaceLabel(bool shown, int drop);
    // Off a label before it, a label on the circle's left half moves down and one on its right half
    // up: the way the slices run on that side.
    bool MovesLabelDown() const { return alignX == TextAlignX::Right; }
    bool IsLabelShown() const { return labelShown; }
    // The label where it was placed and the sector in `pieBox`. A slice without a sector draws
    // nothing.
    void Draw(CCanvas& canvas, const CRect& pieBox) const;
    CPoint GetLabelAnchor() const { return labelAnchor; }
    CPoint GetArcStart() const { return arcStart; }
    CPoint GetArcEnd() const { return arcEnd; }
    TextAlignX GetLabelAlignX() const { return alignX; }
    TextAlignY GetLabelAlignY() const { return alignY; }

private:
    void MakeLabel();

    float share = 0; // fraction of the whole pie (1 = all of it)
    COLORREF colour = 0;
    std::string name;
    std::string label;

    // Viewer layout, relative to the pie box [device units]
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Bottom;
    CPoint labelAnchor;
    int labelDrop = 0;       // how far the label moved down off others (up where below 0)
    bool labelShown = false; // whether a label has its place
    CPoint arcStart;
    CPoint arcEnd;
};
