// model/ElementMakers.h: making a new element of a type code below a parent, for the clipboard-text readers.
#pragma once

#include <functional>
#include <map>

class CInputPage;

// Makes a new element of its class with the class's defaults, appends it to `parent`'s children
// and returns it.
using CElementMaker = std::function<CInputPage&(CInputPage& parent)>;

// Program-wide state, reached through CAppContext::State<CElementMakers>(). Each element class
// registers the maker of its type code, so that a container reading clipboard text builds
// children of classes it does not know.
class CElementMakers {
public:
    // Registers `maker` for `type`, in place of any earlier one.
    void Register(int type, CElementMaker maker);
    // The new element of `type` below `parent`; null when no maker is registered for it.
    CInputPage* Make(int type, CInputPage& parent) const;
    // As Make, the element named by its kind's title (NameByTypeTitle).
    CInputPage* MakeTitled(int type, CInputPage& parent) const;

private:
    std::map<int, CElementMaker> makers;
};

// Names `element` by its kind's title: a system an import makes for a zone, which the file
// does not name, as a run refuses elements without a name.
void NameByTypeTitle(CInputPage& element);
