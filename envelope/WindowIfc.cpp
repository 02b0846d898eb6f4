// envelope/WindowIfc.cpp: a window of an IFC wall.
#include "envelope/Window.h"

#include "model/IfcView.h"

void CWindow::ImportIfc(const IIfcFillingView& window) {
    SetName(window.GetName());
    inputs.size.number = 1;
    if (kSizeRange.Contains(window.GetOverallHeight())) {
        inputs.size.height = window.GetOverallHeight();
    }
    if (kSizeRange.Contains(window.GetOverallWidth())) {
        inputs.size.width = window.GetOverallWidth();
    }
}
