// pages/ShownValues.h: what a page shows of a value that an item of the component database gives
// unless the value is the user's own, and what its element takes back of it.
#pragma once

#include "pages/InputPropPage.h"

#include <functional>

class CWindow;
struct CConstructionData;
struct CGroundInputs;
struct CWindowInputs;

// Whether an item's value is in force: an item is chosen and the value is not the user's own.
template <class Item> bool ItemInForce(int own, const Item* item) {
    return own == 0 && item != nullptr;
}

// The item's value while the item is in force: the value the element uses, which the greyed
// field shows. Otherwise the typed value, which the field offers for editing.
template <class Item, class Get> float ShownValue(int own, const Item* item, float typed, Get get) {
    return ItemInForce(own, item) ? static_cast<float>(std::invoke(get, *item)) : typed;
}

// What a take-back stores of such a value from field `id` of `page`, which shows `onPage`: the
// element's `held` value while the item is in force and the field still shows what the fill
// wrote (the item's value was only shown); the field's value once a pick, an own value switched
// on or off, or typing has changed it.
inline float TakenValue(const CInputPropPage& page, int id, bool itemInForce, float onPage, float held) {
    return itemInForce && page.ShowsAsFilled(id) ? held : onPage;
}

// The records with the shown values in place of the typed ones.
CConstructionData ShownConstruction(CConstructionData record);
CGroundInputs ShownGround(CGroundInputs ground);
// A window's sizes and flags with its pane, frame and shading values as shown (January's factors:
// the page shows one value for the year).
CWindowInputs ShownWindowInputs(const CWindow& window);
