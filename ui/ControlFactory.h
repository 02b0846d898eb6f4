// ui/ControlFactory.h: makes the controls of a dialog template.
#pragma once

#include "ui/DialogTemplate.h"
#include "ui/Wnd.h"

#include <memory>

class CControlFactory {
public:
    // The control that a template line describes, created, with its id, caption, styles and
    // (when the template gives one) its place in pixels for the dialog base units.
    static std::unique_ptr<CWnd> Create(const CControlTemplate& line, CSize baseUnits);
    // All controls of a template as children of `window`, in template order.
    static void CreateAll(CWnd& window, const CDialogTemplate& dialog, CSize baseUnits);
};
