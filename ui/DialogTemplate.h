// ui/DialogTemplate.h: dialogs and pages as data: their controls with id, kind, caption and place.
#pragma once

#include "ui/ControlKind.h"
#include "ui/Geometry.h"

#include <optional>
#include <span>
#include <string_view>

// The ids of the standard buttons and of statics that need none.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDC_STATIC = -1;

// One control. The order of a template's controls is the tab order; `kGroup` starts a group
// (radio buttons from one `kGroup` to the next form a radio group).
struct CControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    std::string_view caption{};
    unsigned style = 0;          // ControlStyle flags
    std::optional<CRect> rect{}; // [dialog units], where the template fixes a place
    int tabIndex = -1;           // the tab of the dialog's tab control that shows the control
    int groupBoxId = 0;          // the group box the control stands in
    int imageId = 0;             // bitmap or icon statics: the resource shown
    CSize imageSize{};           // [px] of that resource
};

// A rectangle in dialog units from the x, y, width and height that resource templates give.
constexpr std::optional<CRect> Dlu(int x, int y, int cx, int cy) {
    return CRect(x, y, x + cx, y + cy);
}

enum DialogStyle : unsigned {
    kDialogChild = 0x1,     // a page or a dialog inside another window
    kDialogNoCaption = 0x2, // no title bar (the progress window)
};

struct CDialogTemplate {
    int id = 0;
    std::string_view caption{};
    CSize size{}; // [dialog units]
    std::span<const CControlTemplate> controls{};
    unsigned style = 0;               // DialogStyle flags
    std::optional<CPoint> position{}; // [dialog units] where the template places the window
};

// Pixels of a rectangle in dialog units: x × base width / 4, y × base height / 8.
constexpr CRect MapDialogRect(const CRect& dlu, CSize baseUnits) {
    return CRect(dlu.left * baseUnits.cx / 4, dlu.top * baseUnits.cy / 8, dlu.right * baseUnits.cx / 4,
                 dlu.bottom * baseUnits.cy / 8);
}
