// envelope/WindowIfc.cpp: a window of an IFC wall or roof.
#include "envelope/Window.h"

#include "model/IfcMissingValues.h"
#include "model/IfcView.h"

#include <string>

// A size the model leaves out ("$") reads as 0: the window keeps its default size, to be entered.
void CWindow::ImportIfc(const IIfcFillingView& window, CIfcMissingValues& missing) {
    SetName(IfcNameOrLabel(window));
    inputs.size.number = 1;
    const auto take = [this, &window, &missing](float read, float& size, const char* what) {
        if (read > 0.0f && kSizeRange.Contains(read)) {
            size = read;
        } else {
            missing.Add(*this, what + window.GetLabel());
        }
    };
    take(window.GetOverallHeight(), inputs.size.height, "Høyde for ");
    take(window.GetOverallWidth(), inputs.size.width, "Bredde for ");
}
