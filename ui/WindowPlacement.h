// ui/WindowPlacement.h: where a top-level window stands: shown normally, minimised or maximised.
#pragma once

#include "ui/Geometry.h"

enum ShowCommand : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

// The ten values that settings keep of a window's placement.
struct CWindowPlacement {
    unsigned flags = 0;
    int showCmd = SW_SHOWNORMAL;
    CPoint minPosition{-1, -1};
    CPoint maxPosition{-1, -1};
    CRect normalPosition{};

    friend bool operator==(const CWindowPlacement&, const CWindowPlacement&) = default;
};
