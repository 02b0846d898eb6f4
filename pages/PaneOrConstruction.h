// pages/PaneOrConstruction.h: what the construction combo of a partition or zone connection
// holds: a pane for a window, a construction for the other types.
#pragma once

#include <string>

class CConstruction;
class CDatabaseItem;
class CWindowType;

// The page keeps both items while the type changes; the type says which one the combo shows.
struct CPaneOrConstruction {
    CConstruction* construction = nullptr; // not owned
    CWindowType* pane = nullptr;           // not owned

    // The name the combo selects for a window (`window`) or another type; empty without an item.
    std::string Name(bool window) const;
    // `selected` becomes the pane of a window or the construction of another type.
    void Take(CDatabaseItem* selected, bool window);
    // The U-value of the item the type uses [W/(m²K)]; false without one.
    bool GetUValue(bool window, float& value) const;
    // What the page shows: that item's U-value while it is in force (the value is not the user's
    // `own`), else the `typed` one [W/(m²K)].
    float ShownUValue(bool window, int own, float typed) const;
    // Whether that item's U-value is in force: it is chosen and the value is not the user's `own`.
    bool IsInForce(bool window, int own) const {
        return own == 0 && (window ? pane != nullptr : construction != nullptr);
    }
};
