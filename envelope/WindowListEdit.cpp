// envelope/WindowListEdit.cpp: what the list-editing dialog shows of a window and sets on many at once.
#include "envelope/Window.h"

namespace {

constexpr const char* kOwnValue = "Egendefinert";

// Any nonzero flag wins over the item's name, even when an item is still linked.
std::string LabelOf(int own, const std::string& itemName) {
    return own != 0 ? kOwnValue : itemName;
}

} // namespace

std::string CWindow::GetGlazingLabel() const {
    const CWindowGlazing& g = inputs.glazing;
    // A given total U-value covers pane and frame together, so one word replaces the two-part
    // label.
    if (g.totalUValueGiven != 0) {
        return kOwnValue;
    }
    return LabelOf(g.ownWindowType, GetWindowTypeName()) + " / " + LabelOf(g.ownFrame, GetFrameName());
}

std::string CWindow::GetShadingLabel() const {
    const CWindowShading& s = inputs.shading;
    // Only the flag of the shading kind in use counts: with variable shading, ownConstShading has
    // no effect here.
    if (s.variable != 0) {
        return LabelOf(s.ownVarShading, GetVarShadingName());
    }
    return LabelOf(s.ownConstShading, GetConstShadingName());
}

void CWindow::SetGlazingData(const CWindowGlazing& record) {
    // Changes a copy of all the inputs, so size, shading and projections go back to SetInputs
    // unchanged.
    CWindowInputs values = inputs;
    values.glazing = record;
    SetInputs(values);
}

void CWindow::SetShadingData(const CWindowShading& record) {
    CWindowInputs values = inputs;
    values.shading = record;
    SetInputs(values);
}

void CWindow::GetAreas(float& area, float& paneArea, float& frameArea, float& perimeter) const {
    const CWindowPane pane = GetPane();
    area = pane.area;
    paneArea = pane.paneArea;
    // The frame is the remainder: 2.0 m² with 1.5 m² of pane leaves 0.5 m².
    frameArea = pane.area - pane.paneArea;
    perimeter = pane.perimeter;
}
