// model/ElementCreators.h: making a new element of a type code at its place below a parent, as the user
// inserts it.
#pragma once

#include <functional>
#include <map>

class CInputPage;
class IElementDocument;

// Makes a new element of its class as the user inserts it, with the class's defaults and a new
// id from `document`, right after the child of `parent` whose subtree holds the element with
// `afterId` (at the end when none does, or `afterId` is -1), and returns it.
using CElementCreator =
    std::function<CInputPage&(IElementDocument* document, CInputPage& parent, int afterId)>;

// Program-wide state, reached through CAppContext::State<CElementCreators>(), beside the makers
// the clipboard-text readers use (CElementMakers), which only append. The insert commands make
// their elements through it by type code, so that they name no element class.
class CElementCreators {
public:
    // Registers `creator` for `type`, in place of any earlier one.
    void Register(int type, CElementCreator creator);
    // The new element of `type`; null when no creator is registered for it.
    CInputPage* Create(int type, IElementDocument* document, CInputPage& parent, int afterId) const;

private:
    std::map<int, CElementCreator> creators;
};
