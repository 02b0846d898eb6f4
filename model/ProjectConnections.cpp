// model/ProjectConnections.cpp: re-linking the zone connections of a loaded project, and removing those
// whose other side is missing.
#include "model/Project.h"

#include "model/ChildIteration.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/ZoneChildren.h"
#include "platform/Numbers.h"

namespace {

// A file may hold one side of a pair without the other: every operation on a connection reads
// its twin, so such a side cannot stay.
std::string RemoveUnpaired(CInputPage& zone) {
    std::string names;
    for (CInputPage* child : SnapshotOf(zone.GetChildren())) {
        auto* link = dynamic_cast<IZoneConnectionPartner*>(child);
        if (child->GetType() != ElementType::ZoneConnection || link == nullptr ||
            link->GetPartner() != nullptr) {
            continue;
        }
        names += (names.empty() ? "" : ", ") + child->GetNameText();
        zone.RemoveChild(child);
    }
    return names;
}

} // namespace

void CProject::ResolveLinks() {
    ForEachChild(GetChildren(), [](CInputPage& child) {
        if (child.GetType() != ElementType::Zone) {
            child.ResolveLinks();
        }
    });
    ResolveZoneLinks(GetDocument());
}

void CProject::ResolveZoneLinks(IElementDocument* shownTo) {
    std::string removed;
    ForEachChild(GetChildren(), [&removed](CInputPage& child) {
        if (child.GetType() != ElementType::Zone) {
            return;
        }
        child.ResolveLinks();
        const std::string names = RemoveUnpaired(child);
        removed += (removed.empty() || names.empty() ? "" : ", ") + names;
    });
    if (!removed.empty() && shownTo != nullptr) {
        shownTo->ShowMessage(FormatString(
            "Sonekoblingen %s mangler motparten i den andre sonen og er fjernet.", removed.c_str()));
    }
}
