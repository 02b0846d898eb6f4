// envelope/ZoneConnectionEditing.cpp: the zone connection as a node of the tree: deletion and undo,
// adoption, copies, re-linking after a load, validation.
#include "envelope/ZoneConnection.h"

#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"

#include <algorithm>

namespace {

constexpr int kWarning = 1;

bool IsWaitingWithItsZone(const CInputPage& element) {
    return element.GetParent() != nullptr && element.GetParent()->IsDeleted() != 0;
}

} // namespace

// The twin goes too, also when this side goes with its zone: a side facing a deleted zone would
// stop every run and be left out of the saved file. Undo of either side, or of the zone, brings
// both back (Undelete).
void CZoneConnection::Delete() {
    CConstrPage::Delete();
    if (twin != nullptr && twin->IsDeleted() == 0) {
        twin->Delete();
    }
}

// A zone that comes back brings back the partners its connections took along, the last one taken
// first, so that each takes its old place among the children of its zone.
void CZoneConnection::Undelete() {
    CConstrPage::Undelete();
    if (!IsWaitingWithItsZone(*this)) {
        RestoreTwin();
        return;
    }
    const auto& siblings = GetParent()->GetChildren();
    const auto first = std::ranges::find_if(siblings, [](const auto& child) {
        return dynamic_cast<const CZoneConnection*>(child.get()) != nullptr;
    });
    if (first == siblings.end() || first->get() != this) {
        return;
    }
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        if (auto* connection = dynamic_cast<CZoneConnection*>(sibling->get())) {
            connection->RestoreTwin();
        }
    }
}

void CZoneConnection::RestoreTwin() {
    if (twin != nullptr && twin->IsDeleted() != 0 && !IsWaitingWithItsZone(*twin)) {
        twin->Undelete();
    }
}

void CZoneConnection::Adopt(CInputPage* newParent, IElementDocument* newDocument) {
    CConstrPage::Adopt(newParent, newDocument);
    pairingNumber = DrawPairingNumber();
    if (twin != nullptr) {
        twin->partnerNumber = pairingNumber;
    }
}

CInputPage* CZoneConnection::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    CZoneConnection& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyConnectionTo(copy);
    copy.connectedZone = connectedZone;
    return &copy;
}

CInputPage* CZoneConnection::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CZoneConnection& copy = Create(newDocument, *newParent, afterId);
    CopyConnectionTo(copy);
    copy.connectedZone = copy.ChooseConnectedZone(*newParent, connectedZone);
    if (copy.connectedZone == nullptr) {
        newParent->RemoveChild(&copy);
        return nullptr;
    }
    copy.pairingNumber = copy.DrawPairingNumber();
    copy.MakeTwin();
    return &copy;
}

// The copy's pending layer is the twin's layer, so that a twin made from the copy faces the
// other zone as the source's twin does.
void CZoneConnection::CopyConnectionTo(CZoneConnection& copy) const {
    CopyConstructionTo(copy);
    copy.type = type;
    copy.UseWindowType(windowType);
    copy.opening = opening;
    copy.transfer = transfer;
    copy.SetPendingLayer(GetTwinLayerSide());
}

// A connection loaded from an archive finds its twin by the numbers both sides stored. Copies
// below measures are paired by their measure instead.
void CZoneConnection::ResolveLinks() {
    if (twin != nullptr || IsMeasureCopy()) {
        return;
    }
    CProject* project = FindProject();
    auto* found = project != nullptr
                      ? dynamic_cast<CZoneConnection*>(project->PairConnection(*this, GetPairingNumbers()))
                      : nullptr;
    if (found == nullptr) {
        return;
    }
    LinkTwin(*found);
    if (connectedZone == nullptr) {
        connectedZone = dynamic_cast<CZone*>(found->GetParent());
    }
    if (GetDocument() != nullptr) {
        GetDocument()->ReserveConnectionNumber(pairingNumber);
        GetDocument()->ReserveConnectionNumber(partnerNumber);
    }
}

// Files are not trusted: only another unpaired connection in another zone whose numbers match
// both ways answers, so that no connection becomes its own twin or takes one from a pair.
CInputPage* CZoneConnection::FindConnectionPartner(CZoneConnection& connection) {
    auto* asker = dynamic_cast<CZone*>(connection.GetParent());
    const bool matches = &connection != this && twin == nullptr && !IsMeasureCopy() &&
                         pairingNumber == connection.partnerNumber &&
                         partnerNumber == connection.pairingNumber;
    if (!matches || asker == nullptr || asker == GetParent() ||
        dynamic_cast<CZone*>(GetParent()) == nullptr) {
        return nullptr;
    }
    LinkTwin(connection);
    connectedZone = asker;
    return this;
}

int CZoneConnection::Validate(CErrorList& errors, int mode) {
    int reported = ReportIf(GetNameText().empty(), *this, errors, ZoneConnectionMessage::kNoName, kWarning);
    reported |= ReportIf(FacesDeletedZone(), *this, errors, ZoneConnectionMessage::kZoneDeleted);
    if (type == kWindow) {
        CConstructionData data;
        GetConstructionData(data);
        return reported | ReportIf(data.ownConstruction == 0 && windowType == nullptr, *this, errors,
                                   ZoneConnectionMessage::kNoWindowType);
    }
    return reported | CConstrPage::Validate(errors, mode);
}
