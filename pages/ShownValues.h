// pages/ShownValues.h: what a page shows of a value that an item of the component database gives
// unless the value is the user's own.
#pragma once

#include <functional>

class CWindow;
struct CConstructionData;
struct CGroundInputs;
struct CWindowInputs;

// The item's value while the item is in force (the value is not the user's own and an item is
// chosen): the value the element uses, which the greyed field shows. Otherwise the typed value,
// which the field offers for editing.
template <class Item, class Get> float ShownValue(int own, const Item* item, float typed, Get get) {
    return own == 0 && item != nullptr ? static_cast<float>(std::invoke(get, *item)) : typed;
}

// The records with the shown values in place of the typed ones.
CConstructionData ShownConstruction(CConstructionData record);
CGroundInputs ShownGround(CGroundInputs ground);
// A window's sizes and flags with its pane, frame and shading values as shown (January's factors:
// the page shows one value for the year).
CWindowInputs ShownWindowInputs(const CWindow& window);
