// model/ProjectConnections.cpp: re-linking the zone connections of a loaded project, and removing those
// whose other side is missing.
#include "model/Project.h"

#include "model/ChildIteration.h"
#include "model/ConnectionPartnerIndex.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/ZoneChildren.h"
#include "platform/Numbers.h"

namespace {

// A file may hold one side of a pair without the other: every operation on a connection reads
// its twin, so such a side cannot stay.
std::string RemoveUnpaired(CInputPage& zone, CConnectionPartnerIndex& partners) {
    std::string names;
    for (CInputPage* child : SnapshotOf(zone.GetChildren())) {
        auto* link = dynamic_cast<IZoneConnectionPartner*>(child);
        if (child->GetType() != ElementType::ZoneConnection || link == nullptr ||
            link->GetPartner() != nullptr) {
            continue;
        }
        names += (names.empty() ? "" : ", ") + child->GetNameText();
        partners.Forget(*child);
        zone.RemoveChild(child);
    }
    return names;
}

} // namespace

// A walk of the tree for each connection would make the load of a large building quadratic: the
// connections are indexed once.
template <class Step> void CProject::IndexConnectionsWhile(Step step) {
    if (connectionPartners != nullptr) {
        step();
        return;
    }
    connectionPartners = std::make_unique<CConnectionPartnerIndex>(*this);
    struct CIndexEnd {
        CProject& project;
        ~CIndexEnd() { project.connectionPartners.reset(); }
    } indexEnd{*this};
    step();
}

void CProject::ResolveLinks() {
    IndexConnectionsWhile([this] {
        ForEachChild(GetChildren(), [](CInputPage& child) {
            if (child.GetType() != ElementType::Zone) {
                child.ResolveLinks();
            }
        });
        ResolveZoneLinks(GetDocument());
    });
}

void CProject::ResolveZoneLinks(IElementDocument* shownTo) {
    std::string removed;
    IndexConnectionsWhile([this, &removed] {
        ForEachChild(GetChildren(), [this, &removed](CInputPage& child) {
            if (child.GetType() != ElementType::Zone) {
                return;
            }
            child.ResolveLinks();
            const std::string names = RemoveUnpaired(child, *connectionPartners);
            removed += (removed.empty() || names.empty() ? "" : ", ") + names;
        });
    });
    if (!removed.empty() && shownTo != nullptr) {
        shownTo->ShowMessage(FormatString(
            "Sonekoblingen %s mangler motparten i den andre sonen og er fjernet.", removed.c_str()));
    }
}

CInputPage* CProject::PairConnection(CZoneConnection& connection, CPairingNumbers numbers) {
    return connectionPartners != nullptr ? connectionPartners->PairWith(connection, numbers)
                                         : FindConnectionPartner(connection);
}
